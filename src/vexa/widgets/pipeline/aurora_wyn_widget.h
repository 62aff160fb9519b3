#pragma once

#include "vexa/device/widget.h"

/// One end of the four-lane Aurora link that carries video between two FPGAs of a board. To bring the link up, a client
/// sets and clears the full reset and then polls the channel's status.
class VexaAuroraWynWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// The link stays in reset until this is called with false.
  virtual QazStatus SetFullReset(bool reset);

  virtual QazStatus GetChannelUpStatus(bool& up);
  virtual QazStatus GetLane0UpStatus(bool& up);
  virtual QazStatus GetLane1UpStatus(bool& up);
  virtual QazStatus GetLane2UpStatus(bool& up);
  virtual QazStatus GetLane3UpStatus(bool& up);

  virtual QazStatus SetInput1Source(VexaVideoSource source);
  virtual QazStatus GetInput1Source(VexaVideoSource& source);
  virtual QazStatus SetInput2Source(VexaVideoSource source);
  virtual QazStatus GetInput2Source(VexaVideoSource& source);
  virtual QazStatus SetInput3Source(VexaVideoSource source);
  virtual QazStatus GetInput3Source(VexaVideoSource& source);
  virtual QazStatus SetInput4Source(VexaVideoSource source);
  virtual QazStatus GetInput4Source(VexaVideoSource& source);

  /// The same inputs by crosspoint code.
  virtual QazStatus SetInput1XptDirect(uint8_t code);
  virtual QazStatus GetInput1XptDirect(uint8_t& code);
  virtual QazStatus SetInput2XptDirect(uint8_t code);
  virtual QazStatus GetInput2XptDirect(uint8_t& code);
  virtual QazStatus SetInput3XptDirect(uint8_t code);
  virtual QazStatus GetInput3XptDirect(uint8_t& code);
  virtual QazStatus SetInput4XptDirect(uint8_t code);
  virtual QazStatus GetInput4XptDirect(uint8_t& code);

 private:
  QazStatus SelectSource(QazStatus (VexaAuroraWynWidget::*setCode)(uint8_t), VexaVideoSource source);
  QazStatus FindSource(QazStatus (VexaAuroraWynWidget::*getCode)(uint8_t&), VexaVideoSource& source);
};
