#pragma once

#include "vexa/device/widget.h"

/// The fast converter, which discards pixels at both ends of each line.
class VexaFastConverterWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Only the low 8 bits of a count are kept.
  virtual QazStatus SetLeftPixelDiscardCount(uint32_t pixels);
  virtual QazStatus GetLeftPixelDiscardCount(uint32_t& pixels);
  virtual QazStatus SetRightPixelDiscardCount(uint32_t pixels);
  virtual QazStatus GetRightPixelDiscardCount(uint32_t& pixels);

  virtual QazStatus SetVideoSourceA(VexaVideoSource source);
  virtual QazStatus GetVideoSourceA(VexaVideoSource& source);
  virtual QazStatus SetVideoSourceB(VexaVideoSource source);
  virtual QazStatus GetVideoSourceB(VexaVideoSource& source);
};
