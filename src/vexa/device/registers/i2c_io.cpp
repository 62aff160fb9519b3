/*
 * Writes an external chip's registers and reads them back through the two registers of an I2C
 * master. A write first takes the bus from the background read cycle, then selects the
 * sub-address, puts the byte in the data register and waits for the write to end; a list repeats
 * those last steps for each item. Both then start the cycle again. A read skips the bus handling
 * and takes the data register as it stands. The lock has to admit its own thread a second time,
 * since Reset takes it again from inside other operations.
 */
#include "vexa/device/registers/i2c_io.h"

#include "qaz/time.h"
#include "vexa/device/registers/i2c_registers.h"

namespace {

using vexa::Field;
using namespace vexa::i2c;

constexpr int kWriteBusyLooks = 5;
constexpr int kI2cBusyLooks = 300;
constexpr uint32_t kMsBetweenLooks = 1;

constexpr int kMaxListItems = 256;
constexpr uint8_t kFinalItem = 1;

// Where the read cycle is left when no register is of interest.
constexpr uint8_t kParkedSubAddress = 0xFF;

}  // namespace

VexaI2cIo::~VexaI2cIo() = default;

QazStatus VexaI2cIo::Initialize(VexaRegisterCache* cache, uint32_t controlRegister, uint8_t deviceAddress) {
  const QazAutoLock lock(&mLock);
  // The control register is the bank's base, which puts the data register at offset 1. A null
  // cache is stored as well, and later operations then give QAZ_STATUS_NULL.
  mBank = {cache, controlRegister};
  mDeviceAddress = deviceAddress;
  return cache ? QAZ_STATUS_SUCCESS : QAZ_STATUS_NULL;
}

QazStatus VexaI2cIo::Start() {
  const QazAutoLock lock(&mLock);
  QazStatus status = TakeBus();
  if (status == QAZ_STATUS_SUCCESS) status = WaitForWriteNotBusy();
  if (status == QAZ_STATUS_SUCCESS) status = Select(0, ReadCycle::kRunning);
  return status;
}

QazStatus VexaI2cIo::RegisterWrite(uint8_t subAddress, uint8_t value) {
  const QazAutoLock lock(&mLock);
  QazStatus status = TakeBus();
  if (status == QAZ_STATUS_SUCCESS) status = SendByte(subAddress, value);
  if (status == QAZ_STATUS_SUCCESS) status = WaitForWriteNotBusy();
  if (status == QAZ_STATUS_SUCCESS) status = Select(0, ReadCycle::kRunning);
  return status;
}

QazStatus VexaI2cIo::MultiRegisterWrite(const VEXA_I2cIoRegisterLoadItem* items) {
  if (items == nullptr) return QAZ_STATUS_NULL;

  const QazAutoLock lock(&mLock);
  QazStatus status = TakeBus();
  bool ended = false;
  for (int i = 0; status == QAZ_STATUS_SUCCESS && !ended && i < kMaxListItems; ++i) {
    status = SendByte(items[i].subAddress, items[i].value);
    // A reset clears the device address; the Select for the next item puts it back.
    if (status == QAZ_STATUS_SUCCESS) status = ResetUnless(WaitForWriteNotBusy());
    ended = items[i].last == kFinalItem;
  }
  if (status != QAZ_STATUS_SUCCESS) return status;

  status = Select(kParkedSubAddress, ReadCycle::kRunning);
  // A failure to park the read cycle outranks the missing final item.
  return ended || QazFailed(status) ? status : QAZ_STATUS_RANGE;
}

QazStatus VexaI2cIo::RegisterRead(uint8_t subAddress, uint8_t& value) {
  const QazAutoLock lock(&mLock);
  // This also ends a pause: a read after DisableReadCycle sets the cycle going again.
  const QazStatus status = Select(subAddress, ReadCycle::kRunning);
  return status == QAZ_STATUS_SUCCESS ? mBank.Exact().Read(kDataIn, value) : status;
}

QazStatus VexaI2cIo::Reset() {
  const QazAutoLock lock(&mLock);
  QazStatus status = SelectKeepingBank(0, ReadCycle::kPaused);
  if (status != QAZ_STATUS_SUCCESS) return status;

  // A bus that never goes idle is the very reason for a reset.
  std::ignore = WaitForI2cNotBusy();

  status = DriveReset(true);
  if (status == QAZ_STATUS_SUCCESS) status = DriveReset(false);
  // The waits in this method bypass ResetUnless, which would call Reset again from within itself.
  if (status == QAZ_STATUS_SUCCESS) status = WaitForI2cNotBusy();
  return status;
}

QazStatus VexaI2cIo::DisableReadCycle() {
  const QazAutoLock lock(&mLock);
  return SelectKeepingBank(kParkedSubAddress, ReadCycle::kPaused);
}

QazStatus VexaI2cIo::EnableReadCycle() {
  const QazAutoLock lock(&mLock);
  return SelectKeepingBank(kParkedSubAddress, ReadCycle::kRunning);
}

QazStatus VexaI2cIo::WaitForWriteNotBusy() { return WaitUntilClear(kWriteBusy, kWriteBusyLooks); }

QazStatus VexaI2cIo::WaitForI2cNotBusy() { return WaitUntilClear(kI2cBusy, kI2cBusyLooks); }

// Unlike vexa::Poll, this sleeps after the last look too.
QazStatus VexaI2cIo::WaitUntilClear(const Field& flag, int looks) {
  for (int i = 0; i < looks; ++i) {
    bool busy = false;
    VEXA_TRY(mBank.Read(flag, busy));
    if (!busy) return QAZ_STATUS_SUCCESS;
    QazTime::Sleep(kMsBetweenLooks);
  }
  return QAZ_STATUS_FAIL;
}

// A failed register read leads to a reset just as a busy flag does. The status of the reset
// replaces that of the poll, so the caller goes on if the reset worked.
QazStatus VexaI2cIo::ResetUnless(QazStatus poll) { return poll == QAZ_STATUS_SUCCESS ? poll : Reset(); }

// The read cycle shares the bus, so it is paused and left to finish before anything is written.
QazStatus VexaI2cIo::TakeBus() {
  QazStatus status = ResetUnless(WaitForWriteNotBusy());
  if (status == QAZ_STATUS_SUCCESS) status = Select(0, ReadCycle::kPaused);
  // A reset at this point leaves device address 0 selected, so callers must Select the chip again
  // before they use it.
  if (status == QAZ_STATUS_SUCCESS) status = ResetUnless(WaitForI2cNotBusy());
  return status;
}

QazStatus VexaI2cIo::SendByte(uint8_t subAddress, uint8_t value) {
  const QazStatus status = Select(subAddress, ReadCycle::kPaused);
  return status == QAZ_STATUS_SUCCESS ? mBank.Write(kDataOut, value) : status;
}

QazStatus VexaI2cIo::Select(uint8_t subAddress, ReadCycle cycle) {
  // One masked write changes address and cycle together and leaves the other control bits out.
  // Sub-address 0x10 of device 0x20, paused, gives the word 0x00012010 under the mask 0x0001FFFF.
  return mBank.WriteTogether(
      {{kSubAddr, subAddress}, {kDevAddrAndBank, mDeviceAddress}, {kReadDisable, cycle == ReadCycle::kPaused}});
}

QazStatus VexaI2cIo::SelectKeepingBank(uint8_t subAddress, ReadCycle cycle) {
  // The mask is 0x00017FFF here, so bit 15 stays out of the write and the top bit of the device
  // address falls away: 0xA0 goes out as 0x20.
  return mBank.WriteTogether(
      {{kSubAddr, subAddress}, {kDevAddr, mDeviceAddress}, {kReadDisable, cycle == ReadCycle::kPaused}});
}

QazStatus VexaI2cIo::DriveReset(bool asserted) {
  // The read cycle stays disabled in both steps: the word is 0x01010000 to assert the reset and
  // 0x00010000 to release it.
  const QazStatus status =
      mBank.WriteTogether({{kSubAddr, 0}, {kDevAddr, 0}, {kReadDisable, true}, {kReseti2c, asserted}});
  return status == QAZ_STATUS_SUCCESS ? WaitForWriteNotBusy() : status;
}
