#pragma once

#include "vexa/device/widget.h"

/// The boot block of the MorvU4K and Velm boards. It programs the serial flash from which the VCP, a second
/// programmable device, configures itself: Begin, erase, write the pages, End. One client at a time may do so.
/// Its messages go to standard error.
class VexaMorv2BootWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// 0 is a Morv2, 1 a Morv21.
  QazStatus GetProductID(uint32_t& id);

  /// Each gives false after a failure.
  QazStatus isVCPPresent(bool& present);
  QazStatus isVCPWriteFIFOFull(bool& full);
  QazStatus isVCPWriteFIFOEmpty(bool& empty);

  QazStatus VCPPower(bool on);
  /// Powers the VCP and keeps it away from its flash.
  QazStatus Begin();
  /// Lets the VCP configure itself, and does not wait for it.
  QazStatus End();

  QazStatus VCPWriteEnable(bool enable);
  /// Returns while the flash is still erasing.
  QazStatus VCPBulkEraseFlash();
  /// Adds a byte to the page in the write FIFO, which VCPCommitPage sends to the flash.
  QazStatus VCPWriteByte(uint8_t byte);
  QazStatus VCPCommitPage();
  /// Programs the page at byte address `page` × 256 with up to 256 bytes, filled up with 0xFF. Blocks for 7 to 65 ms.
  QazStatus VCPWritePage(uint8_t* data, uint16_t count, uint16_t page);

 private:
  QazStatus ReadFifoFlag(const char* operation, const vexa::Field& flag, bool& set);
  QazStatus FillFifo(const uint8_t* data, int count, int page);
  QazStatus AwaitEmptyFifo(int page);
};
