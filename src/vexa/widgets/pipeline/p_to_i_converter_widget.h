#pragma once

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"

/// Turns a 1080-line progressive picture into the interlaced picture of the same family of frame rates.
class VexaPtoIConverterWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Programs the output raster for this input, without turning the interlacer on. The input is 1920 or 2048 wide, at
  /// 25, 29.97 or 30 frames a second or twice that; any other gives QAZ_STATUS_UNSUPPORTED.
  virtual QazStatus SetConfiguration(const VexaVideoConfiguration* input);
  /// What this widget object last accepted. Other clients do not see it.
  virtual QazStatus GetConfiguration(VexaVideoConfiguration* input);
  virtual QazStatus GetOutputConfiguration(VexaVideoConfiguration* output);

  /// The output raster, with lines in the block's own numbering. A getter gives what the register cache gave, even
  /// when the read fails.
  virtual QazStatus SetVideoPhase(uint32_t horizontal, uint32_t vertical);
  virtual QazStatus GetVideoPhase(uint32_t& horizontal, uint32_t& vertical);
  virtual QazStatus SetHorizontalCadence(uint32_t cadence);
  virtual QazStatus GetHorizontalCadence(uint32_t& cadence);
  virtual QazStatus SetHorizontalTotalClocks(uint32_t clocks);
  virtual QazStatus GetHorizontalTotalClocks(uint32_t& clocks);
  virtual QazStatus SetHorizontalActivePixels(uint32_t pixels);
  virtual QazStatus GetHorizontalActivePixels(uint32_t& pixels);
  virtual QazStatus SetLinesPerFrame(uint32_t lines);
  virtual QazStatus GetLinesPerFrame(uint32_t& lines);
  virtual QazStatus SetField2VerticalBlankingStartLine(uint32_t line);
  virtual QazStatus GetField2VerticalBlankingStartLine(uint32_t& line);
  /// The lines at which the fields start.
  virtual QazStatus SetStartOfLines(uint32_t field1, uint32_t field2);
  virtual QazStatus GetStartOfLines(uint32_t& field1, uint32_t& field2);
  /// The lines at which their blanking ends.
  virtual QazStatus SetEndOfLines(uint32_t field1, uint32_t field2);
  virtual QazStatus GetEndOfLines(uint32_t& field1, uint32_t& field2);

  virtual QazStatus EnableInterlacer(bool enable);
  /// Reads bit 1, the blanking toggle, not the enable bit that EnableInterlacer writes.
  virtual QazStatus GetInterlacterEnableState(bool& enable);

 private:
  QazStatus WriteRaster(VexaVideoFormat format);

  VexaVideoConfiguration mInput;
  VexaVideoConfiguration mOutput;
};
