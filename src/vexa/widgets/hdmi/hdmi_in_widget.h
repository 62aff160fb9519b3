#pragma once

#include <cstdint>

#include "vexa/common/display/vesa_format.h"
#include "vexa/common/video/video_rate.h"
#include "vexa/common/video/video_standard.h"
#include "vexa/device/registers/i2c_io.h"
#include "vexa/widgets/hdmi/hdmi_in_chip_base.h"
#include "vexa/widgets/hdmi/hdmi_in_types.h"

class VexaVesaConfiguration;

/// The receiver's own codes.
enum VexaHDMIInAudioMode : int32_t {
  VEXA_HDMIInAudioMode_Unknown = 0,
  VEXA_HDMIInAudioMode_Code0 = 1,
  VEXA_HDMIInAudioMode_Code1 = 2,
  VEXA_HDMIInAudioMode_Code2 = 3,
};

enum VexaHDMIInAudioLayout : int32_t {
  VEXA_HDMIInAudioLayout_Unknown = 0,
  VEXA_HDMIInAudioLayout_2Channel = 1,
  VEXA_HDMIInAudioLayout_Multichannel = 2,
};

enum VexaHDMIInDeepColorStatus : int32_t {
  VEXA_HDMIInDeepColorStatus_NoInput = 0,
  VEXA_HDMIInDeepColorStatus_Off = 1,
  VEXA_HDMIInDeepColorStatus_On = 2,
};

enum VexaHDMIInColorDepth : int32_t {
  VEXA_HDMIInColorDepth_Unknown = 0,
  VEXA_HDMIInColorDepth_8Bit = 1,
  VEXA_HDMIInColorDepth_10Bit = 2,
  VEXA_HDMIInColorDepth_12Bit = 3,
};

enum VexaHDMIInVideoFormatType : int32_t {
  VEXA_HDMIInVideoFormatType_NoInput = 1,
  VEXA_HDMIInVideoFormatType_Video = 2,  ///< A television raster.
  VEXA_HDMIInVideoFormatType_Computer = 3,
};

enum VexaHDMIInHD74vs27Mhz : int32_t {
  VEXA_HDMIInHD74vs27Mhz_Unknown = 0,
  VEXA_HDMIInHD74vs27Mhz_74Mhz = 1,
  VEXA_HDMIInHD74vs27Mhz_27Mhz = 2,
};

/// The first HDMI input: a receiver chip that converts any picture to YCbCr 4:2:2, and an FPGA block that must be told
/// its raster. It detects 486i, 576i, 720p from 50 frames a second, 1080i and 1080p.
///
/// Whether there is an input is what the last PeriodicUpdate found; all else is read from the hardware when asked.
class VexaHDMIInWidget : public VexaHDMIInChipBase {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Keeps the chip and the block in step with the source. `changed` tells of a new standard, whose format the next
  /// call finds. While the block identifies no signal this gives QAZ_STATUS_FAIL, and the last results stay.
  virtual QazStatus PeriodicUpdate(bool& changed);
  /// What the last PeriodicUpdate found. Without a format only the configuration's format changes, to Unknown; the
  /// format is Unknown unless GetVideoConfiguration answers success itself.
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);
  virtual QazStatus GetInputDetected(bool& detected);

  // What the source sends.

  virtual QazStatus GetDVIvsHDMI(VexaHDMIInDVIvsHDMI& mode);
  /// QAZ_STATUS_RANGE for any other code, as with every deep-colour source.
  virtual QazStatus GetAudioMode(VexaHDMIInAudioMode& mode);
  virtual QazStatus GetAudioLayout(VexaHDMIInAudioLayout& layout);
  virtual QazStatus GetDetectedDeepColor(VexaHDMIInDeepColorStatus& status);
  virtual QazStatus GetDetectedColorDepth(VexaHDMIInColorDepth& depth);
  virtual QazStatus GetDetectedColorspace(VexaHDMIInColorspace& colorspace);
  /// With `useDefault`, a source that says nothing has what is usual for its raster.
  virtual QazStatus GetDetectedRGBQuantization(VexaVesaRGBQuantization& quantization, bool useDefault);
  virtual QazStatus GetDetectedColorimetry(VexaVesaColorimetry& colorimetry, bool useDefault);
  virtual QazStatus GetDetectedVideoFormatType(VexaHDMIInVideoFormatType& type);
  virtual QazStatus GetDetectedHdmiVICCode(uint8_t& vic);
  /// The vertical sync is given as 1 line, because the chip does not tell it from the back porch.
  virtual QazStatus GetDetectedVesaConfig(VexaVesaConfiguration& configuration);

  /// Copies from the 17 bytes of type, version, length and data. The range is moved and cut to lie within them.
  virtual QazStatus ReadAVIInfoFrameData(uint8_t* buffer, uint32_t first, uint32_t count);
  /// The same from the chip's 15 registers that describe the raster.
  virtual QazStatus ReadInputVideoDetectRegisters(uint8_t* buffer, uint32_t first, uint32_t count);
  /// Writes terminated names into 9 and 17 bytes. Without such an infoframe they are empty.
  virtual QazStatus ReadSPDInfoFrameData(uint8_t* vendorName, uint8_t* productDescription, uint8_t& sourceInformation);

  // What the block sees.

  /// Unknown while it identifies no signal, for which GetVideoStandard also gives QAZ_STATUS_FAIL.
  virtual QazStatus GetFrameRate(VexaVideoRate& rate);
  virtual QazStatus GetVideoStandard(VexaVideoStandard& standard);
  virtual QazStatus GetHVLocked(bool& locked);
  virtual QazStatus GetHD74vs27Mhz(VexaHDMIInHD74vs27Mhz& family);
  /// From the measured length of a frame.
  virtual QazStatus GetDetectedFrameRate(VexaVideoRate& rate);
  virtual QazStatus GetDetectedFrameRate(double& framesPerSecond);

  // The raster. Lines are those of a field: of the first unless one is named.

  virtual QazStatus IsProgressiveTransport(bool& progressive);
  virtual QazStatus GetDetectedSyncPolarity(VexaVesaSyncPolarity& horizontal, VexaVesaSyncPolarity& vertical);
  virtual QazStatus GetDetectedHTiming(uint32_t& total, uint32_t& active, uint32_t& frontPorch, uint32_t& syncWidth,
                                       uint32_t& backPorch);
  virtual QazStatus GetDetectedVTiming(uint32_t& total, uint32_t& active, uint32_t& frontPorch,
                                       uint32_t& syncPlusBackPorch);
  virtual QazStatus GetDetectedHTotalPixels(uint32_t& pixels);
  virtual QazStatus GetDetectedHActivePixels(uint32_t& pixels);
  /// Modulo 256, except in the 720-line and 1080-line rasters.
  virtual QazStatus GetDetectedHFrontPorchPixels(uint32_t& pixels);
  virtual QazStatus GetDetectedHSyncWidthPixels(uint32_t& pixels);
  virtual QazStatus GetDetectedVTotalLines(uint32_t& lines, bool field2);
  virtual QazStatus GetDetectedVActiveLines(uint32_t& lines);
  virtual QazStatus GetDetectedVFrontPorchLines(uint32_t& lines, bool field2);
  virtual QazStatus GetDetectedVSyncPlusBackPorchLines(uint32_t& lines, bool field2);
  /// Link clocks a pixel, 1 to 10.
  virtual QazStatus GetDetectedPixelRepetition(uint32_t& repetition);

  // Frequencies, which are 0 without a signal.

  /// The chip's rough estimate of the pixel clock.
  virtual QazStatus GetDetectedPixelFrequency(double& megahertz);
  /// The block's measurement of the link clock.
  virtual QazStatus GetFPGADetectedPixelFrequency(double& megahertz);
  virtual QazStatus GetDetectedHFrequency(double& kilohertz);
  /// Fields a second.
  virtual QazStatus GetDetectedVFrequency(double& hertz);
  /// The nominal frequency of a standard timing, else the measured one.
  virtual QazStatus GetDetectedStandardizedVFrequency(double& hertz);

  // The steps of PeriodicUpdate.

  /// `present` tells whether the chip measures any raster.
  QazStatus PollForVideoFormat(VexaVideoFormat& format, bool& present);
  QazStatus VideoFormatChanged(VexaVideoFormat format);
  QazStatus SetProgressiveDetected(bool progressive);
  QazStatus GetAudioSpdifError(bool& error);
  QazStatus ResetAudioSpdifError();
  QazStatus SetInputPixelDuplication(VexaVideoStandard& standard);
  QazStatus GetInputClockPresent(bool& present);
  QazStatus ResetInputDetection();
  /// What the chip converts from. RGB becomes BT.601 with `sd`, else BT.709.
  QazStatus SetInputColorspace(VexaHDMIInColorspace colorspace, bool sd);
  virtual QazStatus GetInputColorspace(VexaHDMIInColorspace& colorspace);

 private:
  QazStatus FollowColorspace();
  QazStatus PulseReset(uint8_t command);
  QazStatus DetectInterlacedLines(uint32_t& activeLines);
  QazStatus DivideByRepetition(double& frequency);
  /// `width` is the active width measured.
  QazStatus DetectVesaRaster(VexaVesaConfiguration& configuration, uint32_t& width);
  QazStatus DetectVesaFrequencies(VexaVesaConfiguration& configuration);
  /// Answers what its last read answered.
  QazStatus DetectVesaPicture(VexaVesaConfiguration& configuration, uint32_t width);

  VexaI2cIo mMainBus;
  VexaI2cIo mRGBSetupBus;  ///< To the map that holds the infoframes. Its read cycle pauses for writes to the other.
  VexaHDMIInColorspace mColorspace = VEXA_HDMIInColorspace_Unknown;
  bool mSdColorimetry = false;
  VexaVideoStandard mStandard = VEXA_VideoStandard_Unknown;
  bool mInputPresent = false;
};
