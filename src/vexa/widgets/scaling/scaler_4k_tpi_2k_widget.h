#pragma once

#include "vexa/widgets/scaling/tpi_scaler_widget.h"

/// Halves the width and the height of a UHD or 4K picture that arrives as four interleaved sub-images.
class VexaScaler4kTPI2kWidget : public vexa::TpiScalerWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetEvenLineEvenPixelSource(VexaVideoSource source);
  virtual QazStatus GetEvenLineEvenPixelSource(VexaVideoSource& source);
  virtual QazStatus SetEvenLineOddPixelSource(VexaVideoSource source);
  virtual QazStatus GetEvenLineOddPixelSource(VexaVideoSource& source);
  virtual QazStatus SetOddLineEvenPixelSource(VexaVideoSource source);
  virtual QazStatus GetOddLineEvenPixelSource(VexaVideoSource& source);
  virtual QazStatus SetOddLineOddPixelSource(VexaVideoSource source);
  virtual QazStatus GetOddLineOddPixelSource(VexaVideoSource& source);
};
