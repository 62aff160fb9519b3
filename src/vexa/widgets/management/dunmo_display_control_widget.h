#pragma once

#include "vexa/device/widget.h"

/// Switches of the Dunmo board's display path. The state of its receivers, clocks and memories has no operations; the
/// register description lists it for direct access.
class VexaDunmoDisplayControlWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Holds the block in reset until it is called with false.
  virtual QazStatus Reset(bool reset);
  virtual QazStatus SetBackgroundToBlack(bool black);
  virtual QazStatus SetMixerOutputToBlack(bool black);
  virtual QazStatus FreezePointers(bool frozen);

 private:
  void DescribeReceiver(uint32_t receiver);
};
