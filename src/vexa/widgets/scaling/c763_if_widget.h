#pragma once

#include "vexa/common/video/video_format.h"
#include "vexa/device/widget.h"

class VexaVideoConfiguration;

enum VexaC763IfPixelFormat : int32_t {
  VEXA_C763IfPixelFormat_Unknown = 0,
  VEXA_C763IfPixelFormat_YC422 = 1,
  VEXA_C763IfPixelFormat_GBR444 = 2,
  VEXA_C763IfPixelFormat_YCbCr444 = 3,
};

enum VexaC763IfInputVideoMode : int32_t {
  VEXA_C763IfInputVideoMode_Unknown = 0,
  VEXA_C763IfInputVideoMode_Not525i = 1,
  VEXA_C763IfInputVideoMode_525i = 2,
};

enum VexaC763IfInputVideoSource : int32_t {
  VEXA_C763IfInputVideoSource_Unknown = 0,
  VEXA_C763IfInputVideoSource_Video = 1,
  VEXA_C763IfInputVideoSource_HDMI = 2,
};

enum VexaC763IfHDMIClockRate : int32_t {
  VEXA_C763IfHDMIClockRate_Unknown = 0,
  VEXA_C763IfHDMIClockRate_Single = 1,
  VEXA_C763IfHDMIClockRate_Double = 2,
};

enum VexaC763IfOutputBypass : int32_t {
  VEXA_C763IfOutputBypass_Unknown = 0,
  VEXA_C763IfOutputBypass_Normal = 1,
  VEXA_C763IfOutputBypass_Bypass = 2,
};

enum VexaC763IfOutputSyncMode : int32_t {
  VEXA_C763IfOutputSyncMode_Unknown = 0,
  VEXA_C763IfOutputSyncMode_Locked = 1,
  VEXA_C763IfOutputSyncMode_FreeRun = 2,
};

/// The FPGA block around an external C763 video processor: it tells the chip what arrives and times what leaves. The
/// chip's own registers belong to VexaC763Widget.
///
/// A setter refuses an Unknown or unlisted enumerator with QAZ_STATUS_RANGE, and cuts a number to the width of its
/// field.
class VexaC763IfWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetInputPixelFormat(VexaC763IfPixelFormat format);
  virtual QazStatus GetInputPixelFormat(VexaC763IfPixelFormat& format);
  virtual QazStatus SetInputVideoMode(VexaC763IfInputVideoMode mode);
  virtual QazStatus GetInputVideoMode(VexaC763IfInputVideoMode& mode);
  virtual QazStatus SetInputVideoSource(VexaC763IfInputVideoSource source);
  virtual QazStatus GetInputVideoSource(VexaC763IfInputVideoSource& source);
  virtual QazStatus SetHDMIInputClockRate(VexaC763IfHDMIClockRate rate);
  virtual QazStatus GetHDMIInputClockRate(VexaC763IfHDMIClockRate& rate);
  /// Each field has up to 63 lines of blanking, and up to 7 extra ones.
  virtual QazStatus SetVBlankingWidthField1(uint32_t lines);
  virtual QazStatus GetVBlankingWidthField1(uint32_t& lines);
  virtual QazStatus SetInputVideoNumLinesExtraBlankingF1(uint8_t lines);
  virtual QazStatus GetInputVideoNumLinesExtraBlankingF1(uint8_t& lines);
  virtual QazStatus SetVBlankingWidthField2(uint32_t lines);
  virtual QazStatus GetVBlankingWidthField2(uint32_t& lines);
  virtual QazStatus SetInputVideoNumLinesExtraBlankingF2(uint8_t lines);
  virtual QazStatus GetInputVideoNumLinesExtraBlankingF2(uint8_t& lines);

  /// Sets the video mode and both blanking widths for an interlaced format. It also sets the output's total lines to
  /// those of the input, so it comes before SetOutputConfiguration.
  virtual QazStatus SetInputConfiguration(VexaVideoFormat format);
  virtual QazStatus SetInputConfiguration(const VexaVideoConfiguration* config);

  virtual QazStatus SetOutputPixelFormat(VexaC763IfPixelFormat format);
  virtual QazStatus GetOutputPixelFormat(VexaC763IfPixelFormat& format);
  virtual QazStatus SetOutputBypass(VexaC763IfOutputBypass bypass);
  virtual QazStatus GetOutputBypass(VexaC763IfOutputBypass& bypass);
  virtual QazStatus SetOutputSyncMode(VexaC763IfOutputSyncMode mode);
  virtual QazStatus GetOutputSyncMode(VexaC763IfOutputSyncMode& mode);
  /// Clocks of the board's pipeline in a line.
  virtual QazStatus SetOutputHTotalClocks(uint32_t clocks);
  virtual QazStatus GetOutputHTotalClocks(uint32_t& clocks);

  /// Sets the clocks, pixels, lines and cadence of a format. The horizontal offset stays.
  virtual QazStatus SetOutputConfiguration(VexaVideoFormat format);
  virtual QazStatus SetOutputConfiguration(const VexaVideoConfiguration* config);

  virtual QazStatus SetOutputHActivePixels(uint32_t pixels);
  virtual QazStatus GetOutputHActivePixels(uint32_t& pixels);
  virtual QazStatus SetOutputVTotalLines(uint32_t lines);
  virtual QazStatus GetOutputVTotalLines(uint32_t& lines);
  virtual QazStatus SetOutputVBlankingLines(uint32_t lines);
  virtual QazStatus GetOutputVBlankingLines(uint32_t& lines);
  virtual QazStatus SetOutputHOffset(uint32_t offset);
  virtual QazStatus GetOutputHOffset(uint32_t& offset);
  /// A code from 0 to 7. Only the 525-line formats need one other than 0.
  virtual QazStatus SetOutputHCadence(uint8_t cadence);
  virtual QazStatus GetOutputHCadence(uint8_t& cadence);

  /// The input, as a crosspoint code or as a source.
  virtual QazStatus SetSourceSelect(uint8_t code);
  virtual QazStatus SetC763_InputSelect(VexaVideoSource source);
  virtual QazStatus GetSourceSelect(uint8_t& code);
  virtual QazStatus GetC763_InputSelect(VexaVideoSource& source);
};
