#pragma once

#include "vexa/common/color/color_bar_info.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"
#include "vexa/widgets/line_numbering.h"

inline constexpr uint32_t cMaxNumTestPattBuffers = 4;

/// Makes a picture by repeating lines that the host has drawn. Line buffer 0 starts each field, and buffers 1 to 3 take
/// over at their start lines.
///
/// Set the configuration, select a buffer with SetLineBuffer, and draw into it. Drawing is one register write for each
/// pixel, so the write cache must be off. A pixel's components `c1` to `c3` are 10-bit G, B, R or Y, Cb, Cr.
///
/// Blanking is cYUVBlack in every colour space. The alpha of the picture is the first component of cRGBWhiteFull100,
/// cRGBWhiteSMPTE100 or cYUVWhite100, and a black matte is cRGBBlackFull, cRGBBlackSMPTE or cYUVBlack, as the colour
/// space and range of the configuration choose.
class VexaTestSignalWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Programs the raster, the blanking and the alpha levels, and turns line buffers 1 to 3 off.
  virtual QazStatus SetVideoConfiguration(const VexaVideoConfiguration* configuration);
  /// Gives the configuration that any client set last, and draws for it from now on.
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration);

  // Drawing, in the colour space, range and sampling of the configuration.

  /// A matte is one channel wide.
  virtual QazStatus WriteBlackMatte();
  virtual QazStatus WriteColorMatte(uint32_t c1, uint32_t c2, uint32_t c3);
  /// Eight bars span the picture, at 75 % or 100 %. `segment` counts channel widths from its left edge.
  virtual QazStatus WriteColorBars(uint32_t segment, bool bars75);
  /// One array a component. QAZ_STATUS_RANGE for more pixels than the picture or a line buffer is wide.
  virtual QazStatus LoadBuffers(const uint32_t* c1, const uint32_t* c2, const uint32_t* c3, uint32_t count,
                                bool force444);
  virtual QazStatus LoadBuffers(const uint16_t* c1, const uint16_t* c2, const uint16_t* c3, uint32_t count,
                                bool force444);

  virtual QazStatus GetNumHWBuffers(uint32_t& count);
  virtual QazStatus GetHWBufferSize(uint32_t& pixels);
  virtual QazStatus SetBlankEnable(bool blank);
  virtual QazStatus GetBlankEnable(bool& blank);

  /// The buffer that is drawn into.
  virtual QazStatus SetLineBuffer(uint32_t buffer);
  virtual QazStatus GetLineBuffer(uint32_t& buffer);
  /// Buffer 0 is always enabled and starts at line 0: setting it does nothing. A buffer above 3 fails.
  virtual QazStatus SetLineBufferEnable(uint32_t buffer, bool enable);
  virtual QazStatus GetLineBufferEnable(uint32_t buffer, bool& enable);
  /// In the block's own numbering, whose line 1 is the first blanking line of field 1.
  virtual QazStatus SetLineBufferStartLine(uint32_t buffer, uint32_t field1Line, uint32_t field2Line);
  virtual QazStatus GetLineBufferStartLine(uint32_t buffer, uint32_t& field1Line, uint32_t& field2Line);

  /// Returns to the first pixel of the line.
  virtual QazStatus ResetLineAddress();
  /// Appends one pixel as it is.
  virtual QazStatus SetLineData(uint32_t c1, uint32_t c2, uint32_t c3);
  /// The pixel that is sent in blanking.
  virtual QazStatus SetBlankData(uint32_t c1, uint32_t c2, uint32_t c3);
  /// The alpha level in blanking and in the picture.
  virtual QazStatus SetAlphaData(uint32_t blank, uint32_t fill);

  /// Lines and clocks, blanking included.
  virtual QazStatus SetVideoHeight(uint32_t lines);
  virtual QazStatus GetVideoHeight(uint32_t& lines);
  virtual QazStatus SetVideoWidth(uint32_t clocks);
  virtual QazStatus GetVideoWidth(uint32_t& clocks);
  virtual QazStatus SetProgressive(bool progressive);
  virtual QazStatus GetProgressive(bool& progressive);
  virtual QazStatus SetActiveWidth(uint32_t pixels);
  virtual QazStatus GetActiveWidth(uint32_t& pixels);

  /// These are picture lines. They are renumbered for the block with the height and the blanking start of field 1 that
  /// this widget object was given, so those two come first.
  virtual QazStatus SetField1BlankLineStart(uint32_t line);
  virtual QazStatus GetField1BlankLineStart(uint32_t& line);
  virtual QazStatus SetField2BlankLineStart(uint32_t line);
  virtual QazStatus GetField2BlankLineStart(uint32_t& line);
  virtual QazStatus SetField1BlankLineEnd(uint32_t line);
  virtual QazStatus GetField1BlankLineEnd(uint32_t& line);
  virtual QazStatus SetField2BlankLineEnd(uint32_t line);
  virtual QazStatus GetField2BlankLineEnd(uint32_t& line);
  virtual QazStatus SetFIDTransitionLineLow(uint32_t line);
  virtual QazStatus GetFIDTransitionLineLow(uint32_t& line);
  virtual QazStatus SetFIDTransitionLineHigh(uint32_t line);
  virtual QazStatus GetFIDTransitionLineHigh(uint32_t& line);

  virtual QazStatus SetVideoHCadence(uint32_t cadence);
  virtual QazStatus GetVideoHCadence(uint32_t& cadence);
  virtual QazStatus SetVideoTimingVPhase(uint32_t phase);
  virtual QazStatus GetVideoTimingVPhase(uint32_t& phase);
  virtual QazStatus SetVideoTimingHPhase(uint32_t phase);
  virtual QazStatus GetVideoTimingHPhase(uint32_t& phase);

  /// Appends one pixel. In 4:2:2 both pixels of a pair take their chroma from the first.
  virtual QazStatus WriteLinePixel(bool is444, uint32_t c1, uint32_t c2, uint32_t c3);
  /// The offset of the control register of buffer 1, 2 or 3.
  virtual QazStatus GetLineBufferControlRegister(uint32_t buffer, uint32_t& offset);

 private:
  QazStatus WriteRaster(VexaVideoFormat format);
  QazStatus WriteLine(const vexa::Field& field, uint32_t line);
  QazStatus ReadLine(const vexa::Field& field, uint32_t& line);
  bool Is444() const;
  template <typename Component>
  QazStatus LoadPixels(const Component* c1, const Component* c2, const Component* c3, uint32_t count, bool force444);

  VexaVideoConfiguration mConfiguration;
  vexa::LineNumbering mLines;
  uint32_t mPixelCount = 0;  ///< Since ResetLineAddress.
  uint32_t mHeldChroma = 512;
};
