#pragma once

#include "vexa/widgets/camera/de_bayer_widget.h"

/// The second de-Bayer block, which also takes a frame in one channel or in a left and a right half.
///
/// It has delays and blank counts in place of edge sizes. The inherited operations on the edge width and height still
/// address the first generation's bits, where this block has its blank counts; the blank crop is its discard count.
class VexaDeBayerV2Widget : public VexaDeBayerWidget {
 public:
  QazStatus BuildRegisterIndex() override;

  QazStatus SetConfiguration(VexaFrameBufferConfiguration* configuration, bool crop) override;
  /// Also gives the bit depth of the raw pixel format.
  QazStatus GetOutputConfiguration(VexaVideoConfiguration* output) override;

  QazStatus SetColorPhase(VexaDeBayerColorPhase phase) override;
  QazStatus GetColorPhase(VexaDeBayerColorPhase& phase) override;

  virtual QazStatus SetHorizontalActiveDelay(uint32_t pixels);
  virtual QazStatus GetHorizontalActiveDelay(uint32_t& pixels);
  virtual QazStatus SetVerticalActiveDelay(uint32_t lines);
  virtual QazStatus GetVerticalActiveDelay(uint32_t& lines);

  virtual QazStatus SetHorizontalDiscardCount(uint32_t pixels);
  virtual QazStatus GetHorizontalDiscardCount(uint32_t& pixels);

  virtual QazStatus SetHorizontalBlankCount(uint32_t pixels);
  virtual QazStatus GetHorizontalBlankCount(uint32_t& pixels);
  virtual QazStatus SetVerticalBlankCount(uint32_t lines);
  virtual QazStatus GetVerticalBlankCount(uint32_t& lines);
};
