#pragma once

#include <cstdint>

#include "qaz/lock.h"
#include "qaz/status.h"
#include "vexa/device/registers/register_bank.h"

class VexaRegisterCache;

/// One element of a list for VexaI2cIo::MultiRegisterWrite.
struct VEXA_I2cIoRegisterLoadItem {
  uint8_t subAddress = 0;
  uint8_t value = 0;
  uint8_t last = 0;  ///< Exactly 1 marks the final item.
};
static_assert(sizeof(VEXA_I2cIoRegisterLoadItem) == 3);

/// Reaches one external chip through an FPGA block's I2C master: a control register and the data register after it.
/// Unless paused, the master keeps reading the selected register of the chip in the background: the read cycle.
///
/// Each operation runs whole before another thread's begins; two objects on one master do not exclude each other. A
/// master that stays busy (5 ms for a write, 300 ms for the bus) is reset, and the operation goes on if that works.
class VexaI2cIo {
 public:
  virtual ~VexaI2cIo();

  /// Borrows the cache. `deviceAddress` is the chip's 7-bit address, with the bank bit on top where the block has one.
  virtual QazStatus Initialize(VexaRegisterCache* cache, uint32_t controlRegister, uint8_t deviceAddress);

  /// Selects the chip on an idle bus and starts the read cycle on its register 0.
  virtual QazStatus Start();

  virtual QazStatus RegisterWrite(uint8_t subAddress, uint8_t value);

  /// Writes the items up to the final one. If none of the first 256 is, it writes those and gives QAZ_STATUS_RANGE.
  virtual QazStatus MultiRegisterWrite(const VEXA_I2cIoRegisterLoadItem* items);

  /// Selects the register and takes what the read cycle holds, without waiting for it.
  virtual QazStatus RegisterRead(uint8_t subAddress, uint8_t& value);

  /// Leaves the read cycle paused and no chip selected.
  virtual QazStatus Reset();

  virtual QazStatus DisableReadCycle();
  virtual QazStatus EnableReadCycle();

  /// These give QAZ_STATUS_FAIL when their time has run out.
  QazStatus WaitForWriteNotBusy();
  QazStatus WaitForI2cNotBusy();

 private:
  enum class ReadCycle { kRunning, kPaused };

  QazStatus WaitUntilClear(const vexa::Field& flag, int looks);
  QazStatus ResetUnless(QazStatus poll);
  QazStatus TakeBus();
  QazStatus SendByte(uint8_t subAddress, uint8_t value);
  QazStatus Select(uint8_t subAddress, ReadCycle cycle);
  QazStatus SelectKeepingBank(uint8_t subAddress, ReadCycle cycle);
  QazStatus DriveReset(bool asserted);

  vexa::RegisterBank mBank;
  uint8_t mDeviceAddress = 0;
  QazLock mLock;
};
