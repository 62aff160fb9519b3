#pragma once

#include <cstdint>

#include "vexa/widgets/sdi/dual_link_widget.h"

enum VexaDualLinkInChromaType : int32_t {
  VEXA_DualLinkInChromaType_RGB = 1,
  VEXA_DualLinkInChromaType_YC = 2,
};

enum VexaDualLinkInResetState : int32_t {
  VEXA_DualLinkInResetState_Idle = 1,
  VEXA_DualLinkInResetState_Active = 2,
};

/// Rebuilds one picture from the two streams of a dual-link or 3G signal.
class VexaDualLinkInWidget : public VexaDualLinkWidget {
 public:
  VexaDualLinkInWidget();

  QazStatus BuildRegisterIndex() override;

  /// A null transport stands for single link or 3G level A, whichever carries the format. An unknown, 6G or 12G map
  /// gives QAZ_STATUS_UNSUPPORTED.
  virtual QazStatus SetConfiguration(const VexaVideoConfiguration* configuration, const VexaSDITransport* transport);

  virtual QazStatus SetChromaType(VexaDualLinkInChromaType type);
  virtual QazStatus GetChromaType(VexaDualLinkInChromaType& type);

  /// Pulses the reset bit.
  virtual QazStatus Reset();
  virtual QazStatus GetResetState(VexaDualLinkInResetState& state);

  /// Samples per line, blanking included. Only the low 12 bits are kept.
  virtual QazStatus SetOutputLineLength(uint32_t samples);
  virtual QazStatus GetOutputLineLength(uint32_t& samples);

  virtual QazStatus SetBlankingRGBValue(uint16_t value);
  virtual QazStatus GetBlankingRGBValue(uint16_t& value);
  virtual QazStatus SetBlankingAlphaValue(uint16_t value);
  virtual QazStatus GetBlankingAlphaValue(uint16_t& value);

  virtual QazStatus SetVideoSourceLinkA(VexaVideoSource source);
  virtual QazStatus GetVideoSourceLinkA(VexaVideoSource& source);
  virtual QazStatus SetVideoSourceLinkB(VexaVideoSource source);
  virtual QazStatus GetVideoSourceLinkB(VexaVideoSource& source);

  /// The code that selects the source on this widget's bus. Writes nothing.
  virtual QazStatus TranslateVideoSource(const VexaVideoSource& source, uint32_t& select);
};
