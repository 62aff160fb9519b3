#pragma once

#include <array>
#include <memory>
#include <optional>

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"

class VexaInterruptControlWidget;

enum VEXA_SensorVerticalResolution : int32_t {
  VEXA_SensorVerticalResolution_2160 = 1,  ///< Reads 2160 lines, from the first.
  VEXA_SensorVerticalResolution_2164 = 2,  ///< Reads 2164 lines, from the third. So does any value not listed here.
  VEXA_SensorVerticalResolution_3072 = 3,  ///< The same window, with the receiver set for 3072 lines.
};

/// Receives the raw picture of the camera's sensor: brings up its link, triggers its frames, and corrects each of the
/// four Bayer channels. An operation on several registers stops at the first failure.
class VexaSensorReceiverWidget : public VexaWidget {
 public:
  VexaSensorReceiverWidget();
  ~VexaSensorReceiverWidget() override;

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Times the frame interrupt for 1080p at 23.98, without enabling it, and clears the frame offset.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Sets the frame trigger for the configuration's rate and enables the frame interrupt. QAZ_STATUS_BAD_PARAM for a
  /// format without a timing. The configuration is kept in this object only.
  QazStatus SetConfiguration(const VexaVideoConfiguration& configuration);
  QazStatus GetConfiguration(VexaVideoConfiguration& configuration);

  /// The instance of the interrupt control block that gives the frame interrupt; QAZ_STATUS_FAIL if there is none.
  virtual QazStatus GetInterruptControlIndex(uint32_t& index);

  /// Sets the read-out window and aligns the link, blocking for 0.1 to 0.6 s. QAZ_STATUS_NOT_READY if three attempts,
  /// each of which says why on the standard error stream, leave it unlocked or with errors.
  QazStatus Reset(VEXA_SensorVerticalResolution resolution);

  QazStatus ClearErrorCount();
  /// 0 after a failure.
  QazStatus GetErrorCount(uint32_t& count);
  /// 0xFFFF when all aligners are locked.
  QazStatus GetAlignerStatus(uint32_t& status);

  /// The trigger count is the length of a frame in clocks of 148.5 MHz, or of 148.5/1.001 MHz at a fractional rate.
  QazStatus SetFrameTriggerCount(uint32_t clocks);
  QazStatus GetFrameTriggerCount(uint32_t& clocks);
  QazStatus SetFrameOffsetCount(uint32_t clocks);
  QazStatus GetFrameOffsetCount(uint32_t& clocks);

  /// Turns every correction and the matte off.
  QazStatus ConfigurePassThrough();
  /// The same, with a matte of this colour in place of the picture.
  QazStatus ConfigureMatte(uint32_t red, uint32_t green1, uint32_t green2, uint32_t blue);

  /// The dither stage. The two enables are masks of 4 bits.
  QazStatus SetLSBDataEnable(uint32_t bits);
  QazStatus GetLSBDataEnable(uint32_t& bits);
  QazStatus SetLSBDitherEnable(uint32_t bits);
  QazStatus GetLSBDitherEnable(uint32_t& bits);
  QazStatus SetDitherBitShift(uint32_t shift);
  QazStatus GetDitherBitShift(uint32_t& shift);
  QazStatus SetDataBitShift(uint32_t shift);
  QazStatus GetDataBitShift(uint32_t& shift);
  QazStatus SetDitherScale(uint32_t scale);
  QazStatus GetDitherScale(uint32_t& scale);

  /// The colour data and each value of the matte have 12 bits.
  QazStatus SetColorModeEnable(bool enable);
  QazStatus GetColorModeEnable(bool& enable);
  QazStatus SetColorModeData(uint32_t data);
  QazStatus GetColorModeData(uint32_t& data);
  QazStatus SetMatteEnable(bool enable);
  QazStatus GetMatteEnable(bool& enable);
  QazStatus SetMatteColor(uint32_t red, uint32_t green1, uint32_t green2, uint32_t blue);
  QazStatus GetMatteColor(uint32_t& red, uint32_t& green1, uint32_t& green2, uint32_t& blue);

  /// A word that the clients of the device share, and that the library does not interpret.
  QazStatus SetFullFieldState(uint32_t state);
  QazStatus GetFullFieldState(uint32_t& state);
  QazStatus SetFullFieldCorrectionDisable(bool disable);
  QazStatus GetFullFieldCorrectionDisable(bool& disable);
  QazStatus SetFullFieldMemoryDisable(bool disable);
  QazStatus GetFullFieldMemoryDisable(bool& disable);
  /// QAZ_STATUS_BAD_PARAM unless field and line are each 0 or 1.
  QazStatus SetFullFieldAddress(uint32_t field, uint32_t line, uint32_t address);
  QazStatus GetFullFieldAddress(uint32_t field, uint32_t line, uint32_t& address);

  /// Signed, and truncated to steps of 1/2048 (the black offset) or 1/16. The caller keeps the magnitude below 2048.
  QazStatus SetBlackOffset(double red, double green1, double green2, double blue);
  QazStatus GetBlackOffset(double& red, double& green1, double& green2, double& blue);
  QazStatus SetBlackSubtract(double red, double green1, double green2, double blue);
  QazStatus GetBlackSubtract(double& red, double& green1, double& green2, double& blue);
  QazStatus SetRoundingAdder(double red, double green1, double green2, double blue);
  QazStatus GetRoundingAdder(double& red, double& green1, double& green2, double& blue);

  /// Factors, truncated to steps of 1/4096. A sign is dropped.
  QazStatus SetScaleMultiply(double red, double green1, double green2, double blue);
  QazStatus GetScaleMultiply(double& red, double& green1, double& green2, double& blue);
  QazStatus SetWhiteBalance(double red, double green1, double green2, double blue);
  QazStatus GetWhiteBalance(double& red, double& green1, double& green2, double& blue);
  QazStatus SetDigitalGain(double red, double green1, double green2, double blue);
  QazStatus GetDigitalGain(double& red, double& green1, double& green2, double& blue);

  QazStatus SetBarrelShifter(uint32_t red, uint32_t green1, uint32_t green2, uint32_t blue);
  QazStatus GetBarrelShifter(uint32_t& red, uint32_t& green1, uint32_t& green2, uint32_t& blue);
  QazStatus SetLowClip(uint32_t red, uint32_t green1, uint32_t green2, uint32_t blue);
  QazStatus GetLowClip(uint32_t& red, uint32_t& green1, uint32_t& green2, uint32_t& blue);
  QazStatus SetHighClip(uint32_t red, uint32_t green1, uint32_t green2, uint32_t blue);
  QazStatus GetHighClip(uint32_t& red, uint32_t& green1, uint32_t& green2, uint32_t& blue);

 private:
  struct Link;

  QazStatus AlignLink(uint32_t resolutionBit, Link& link);
  QazStatus MeasureLink(Link& link);
  QazStatus BypassCorrections(const std::optional<std::array<uint32_t, 4>>& matte);

  VexaVideoConfiguration mConfiguration;
  std::unique_ptr<VexaInterruptControlWidget> mInterruptControl;
  uint32_t mInterruptLine = 0;
};
