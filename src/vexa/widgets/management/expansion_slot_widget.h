#pragma once

#include "vexa/device/widget.h"

/// One expansion slot: the sources of the four video buses that feed its card, and the Aurora link that carries them.
class VexaExpansionSlotWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetBusAVideoSource(VexaVideoSource source);
  virtual QazStatus GetBusAVideoSource(VexaVideoSource& source);
  virtual QazStatus SetBusBVideoSource(VexaVideoSource source);
  virtual QazStatus GetBusBVideoSource(VexaVideoSource& source);
  virtual QazStatus SetBusCVideoSource(VexaVideoSource source);
  virtual QazStatus GetBusCVideoSource(VexaVideoSource& source);
  virtual QazStatus SetBusDVideoSource(VexaVideoSource source);
  virtual QazStatus GetBusDVideoSource(VexaVideoSource& source);

  virtual QazStatus isBoardPresent(bool& present);
  /// The whole status register: 0x13F3F111 with a card in the slot and every lane up.
  virtual QazStatus GetAuroraStatus(uint32_t& status);
  /// Holds both directions in reset, or releases them. Either ends a power-down or loopback.
  virtual QazStatus SetAuroraReset(bool reset);
};
