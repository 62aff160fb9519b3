#pragma once

#include "vexa/device/widget.h"

/// Lays a foreground picture over a background picture, through the foreground's alpha or a fixed level.
class VexaSimpleKeyerWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// The opacity of the whole key, 0 to 255.
  virtual QazStatus SetKeyOpacity(const uint8_t& opacity);
  virtual QazStatus GetKeyOpacity(uint8_t& opacity);

  /// While the override is enabled, its level stands in for the foreground's own alpha.
  virtual QazStatus SetForegroundAlphaOverrideEnabled(const bool& enabled);
  virtual QazStatus GetForegroundAlphaOverrideEnabled(bool& enabled);
  virtual QazStatus SetForegroundAlphaOverrideAlpha(const uint8_t& alpha);
  virtual QazStatus GetForegroundAlphaOverrideAlpha(uint8_t& alpha);

  virtual QazStatus SetForegroundInputSelect(const VexaVideoSource& source);
  virtual QazStatus GetForegroundInputSelect(VexaVideoSource& source);
  virtual QazStatus SetBackgroundInputSelect(const VexaVideoSource& source);
  virtual QazStatus GetBackgroundInputSelect(VexaVideoSource& source);
};
