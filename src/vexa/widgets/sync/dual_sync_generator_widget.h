#pragma once

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"

enum VexaDualSyncGeneratorOutput : int32_t {
  VEXA_DualSyncGeneratorOutput_1 = 0,
  VEXA_DualSyncGeneratorOutput_2 = 1,
};

enum VexaDualSyncGeneratorReferenceSource : int32_t {
  VEXA_DualSyncGeneratorReferenceSource_None = 0,
  VEXA_DualSyncGeneratorReferenceSource_External = 1,
  VEXA_DualSyncGeneratorReferenceSource_FreeRun = 2,
  VEXA_DualSyncGeneratorReferenceSource_SDIIn1 = 3,
  VEXA_DualSyncGeneratorReferenceSource_SDIIn2 = 4,
  VEXA_DualSyncGeneratorReferenceSource_FiberIn1 = 5,
  VEXA_DualSyncGeneratorReferenceSource_FiberIn2 = 6,
  VEXA_DualSyncGeneratorReferenceSource_HDMIIn1 = 7,
  VEXA_DualSyncGeneratorReferenceSource_CompositeIn1 = 8,
  VEXA_DualSyncGeneratorReferenceSource_ComponentIn1 = 9,
};

enum VexaDualSyncGeneratorProgressiveMode : int32_t {
  VEXA_DualSyncGeneratorProgressiveMode_Interlaced = 0,
  VEXA_DualSyncGeneratorProgressiveMode_Progressive = 1,
  VEXA_DualSyncGeneratorProgressiveMode_Invalid = 2,  ///< The read failed.
};

enum VexaDualSyncGeneratorSystemSourceClock : int32_t {
  VEXA_DualSyncGeneratorSystemSourceClock_148p35 = 0,  ///< 148.5/1.001 MHz.
  VEXA_DualSyncGeneratorSystemSourceClock_148p5 = 1,
  VEXA_DualSyncGeneratorSystemSourceClock_Invalid = 2,  ///< The read failed.
};

enum VexaDualSyncGeneratorTwoFrameCadenceDetectSelect : int32_t {
  VEXA_DualSyncGeneratorTwoFrameCadenceDetectSelect_Off = 0,
  VEXA_DualSyncGeneratorTwoFrameCadenceDetectSelect_VP1 = 1,
  VEXA_DualSyncGeneratorTwoFrameCadenceDetectSelect_VP2 = 2,
  VEXA_DualSyncGeneratorTwoFrameCadenceDetectSelect_Invalid = 3,  ///< Only read back.
};

/// Times two outputs from one reference, and the colour framing of the analog output. An output out of range gives
/// QAZ_STATUS_BAD_PARAM.
class VexaDualSyncGeneratorWidget : public VexaWidget {
 public:
  using Output = VexaDualSyncGeneratorOutput;

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// QAZ_STATUS_NO_FEATURE for a source that the board lacks.
  virtual QazStatus SetReferenceSource(VexaDualSyncGeneratorReferenceSource source);
  virtual QazStatus GetReferenceSource(VexaDualSyncGeneratorReferenceSource& source);

  /// Sets the output's rate and scan, and the system clock, which all outputs share. Verify only compares them.
  virtual QazStatus SetDestinationConfiguration(Output output, const VexaVideoConfiguration* configuration);
  virtual QazStatus VerifyForDestinationConfiguration(Output output, const VexaVideoConfiguration* configuration,
                                                      bool& matches);
  virtual QazStatus SetDestinationFormat(Output output, VexaVideoFormat format);
  virtual QazStatus VerifyForDestinationFormat(Output output, VexaVideoFormat format, bool& matches);

  /// 14.98 to 60, but not 47.95 or 48. Any other is set as no rate.
  virtual QazStatus SetFrameRate(Output output, VexaVideoRate rate);
  virtual QazStatus GetFrameRate(Output output, VexaVideoRate& rate);
  virtual QazStatus SetProgressiveMode(Output output, VexaDualSyncGeneratorProgressiveMode mode);
  virtual QazStatus GetProgressiveMode(Output output, VexaDualSyncGeneratorProgressiveMode& mode);
  virtual QazStatus SetSystemSourceClock(VexaDualSyncGeneratorSystemSourceClock clock);
  virtual QazStatus GetSystemSourceClock(VexaDualSyncGeneratorSystemSourceClock& clock);

  /// The delay against the reference within one frame: lines and pixels of the configuration's raster plus system
  /// clocks, any of them negative. The getter is told the clocks, and may be some pixels off at 525 lines.
  virtual QazStatus SetOutputPixelOffset(Output output, const VexaVideoConfiguration* configuration, int lines,
                                         int pixels, int clocks);
  /// Sets the delay to `current`, in system clocks, moved by lines and clocks. `moved` is that sum, not yet wrapped.
  virtual QazStatus AdjustOutputPixelOffset(Output output, const VexaVideoConfiguration* configuration, int lines,
                                            int clocks, int& moved, int current);
  virtual QazStatus GetOutputPixelOffset(Output output, const VexaVideoConfiguration* configuration, int& lines,
                                         int& pixels, int clocks);
  /// A further delay of 0 to 15 frames.
  virtual QazStatus SetOutputFrameOffset(Output output, uint32_t frames);
  virtual QazStatus GetOutputFrameOffset(Output output, uint32_t& frames);

  /// The first format with the reference's height, rate and scan; none if there is no reference.
  virtual QazStatus GetExternalReferenceConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetExternalReferenceFormat(VexaVideoFormat& format);

  virtual QazStatus SetColorFieldManualUpdateEnable(bool enable);
  virtual QazStatus GetColorFieldManualUpdateEnable(bool& enable);
  virtual QazStatus SetColorFieldAutoUpdateEnable(bool enable);
  virtual QazStatus GetColorFieldAutoUpdateEnable(bool& enable);
  virtual QazStatus SetAnalogSubcarrierReset(bool enable);
  virtual QazStatus GetAnalogSubcarrierReset(bool& enable);

  /// In 1/512 pixel, of which the hardware resolves 1/56.
  virtual QazStatus SetAnalogSubPixelDelay(uint32_t delay);
  virtual QazStatus GetAnalogSubPixelDelay(uint32_t& delay);

  virtual QazStatus GetColorFieldID(uint8_t& field);
  /// True for a set bit, which the register description names PAL.
  virtual QazStatus GetAnalogIsNTSC(bool& ntsc);

  virtual QazStatus SetTwoFrameCadenceDetectSelect(VexaDualSyncGeneratorTwoFrameCadenceDetectSelect select);
  virtual QazStatus GetTwoFrameCadenceDetectSelect(VexaDualSyncGeneratorTwoFrameCadenceDetectSelect& select);

 private:
  void DescribeRateAndScan(uint32_t output);
};
