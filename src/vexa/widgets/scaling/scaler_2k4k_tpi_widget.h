#pragma once

#include "vexa/widgets/scaling/tpi_scaler_widget.h"

/// Doubles the width and the height of an HD or 2K picture, which gives UHD or 4K.
class VexaScaler2k4kTPIWidget : public vexa::TpiScalerWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetSource(VexaVideoSource source);
  virtual QazStatus GetSource(VexaVideoSource& source);
};
