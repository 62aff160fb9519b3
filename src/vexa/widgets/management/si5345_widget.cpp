/*
 * Drives the Si5345 through the FPGA block in front of it: resets it, reads single chip registers,
 * and loads a configuration from a list or from ROM. Reads and loads first poll the ready bit,
 * then set up an address or count, and then raise a strobe in the control register. The sequences
 * are built from the single-field accessors further down, which go straight to the register bank.
 * Status bits pass through one helper that turns them into enums with an Unknown state for failed
 * reads.
 */
#include "vexa/widgets/management/si5345_widget.h"

#include "qaz/time.h"
#include "vexa/widgets/management/si5345_registers.h"

using namespace vexa::si5345;

namespace {

// Bounds a whole list, since ConfigureSi5345 sends its entries without looking at the FIFO's full
// bit between them.
constexpr uint32_t kFifoDepth = 512;
constexpr int kReadyLooks = 10;
constexpr uint32_t kMsAfterBusyLook = 100;

// Page 0x0B and offset 0x24 give 0x0B24. The page is promoted to int before the shift, so its bits
// are not lost.
constexpr uint32_t ChipAddress(uint8_t page, uint8_t offset) { return page << 8 | offset; }

// Turns one status bit into a two-valued enum. The caller says which value stands for a clear bit
// and which for a set one, so active-low bits need no special case.
template <typename State>
QazStatus ReadState(const vexa::RegisterBank& bank, const vexa::Field& bit, State& state, State ifClear, State ifSet) {
  // Value 0 is Unknown in the enums used here. Setting it before the read keeps a failed read from
  // leaving an old state behind.
  state = State{};
  bool set = false;
  const QazStatus status = bank.Read(bit, set);
  if (QazSucceeded(status)) state = set ? ifSet : ifClear;
  return status;
}

}  // namespace

// The base class comes first and the banks are bound after it. The status returned on success is
// the one the base class gave; binding the virtual registers does not affect it.
QazStatus VexaSi5345Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  const QazStatus base = VexaWidget::Initialize(control, instance);
  VEXA_TRY(base);
  VEXA_TRY(BindRegisters(VEXA_Feature_Si5345Widget));
  BindVirtualRegisters(VEXA_Feature_Si5345Virtual);
  return base;
}

QazStatus VexaSi5345Widget::InitializeHardware() { return ResetHardware(false); }

// Raises the reset bit and does not lower it again, as the block clears its strobes itself. If the
// write fails, its status comes back at once, even with `wait`.
QazStatus VexaSi5345Widget::ResetHardware(bool wait) {
  const QazStatus reset = SetSi5345Reset(true);
  return QazSucceeded(reset) && wait ? CheckDeviceBusySynch() : reset;
}

// Whatever is not Ready counts as busy. On a failed read `busy` keeps the caller's value, so check
// the status first.
QazStatus VexaSi5345Widget::CheckDeviceBusy(bool& busy) {
  auto state = VEXA_Si5345DeviceStatus_Unknown;
  const QazStatus status = GetDeviceStatus(state);
  if (QazSucceeded(status)) busy = state != VEXA_Si5345DeviceStatus_Ready;
  return status;
}

// Polls up to ten times and sleeps 100 ms after each busy look, so QAZ_STATUS_TIMEOUT comes after
// about 10 x 100 = 1000 ms. A failed read ends the wait at once instead of being tried again.
QazStatus VexaSi5345Widget::CheckDeviceBusySynch() {
  for (int look = 0; look < kReadyLooks; ++look) {
    // Starts as true so that an overriding CheckDeviceBusy that succeeds without setting it is not
    // taken for ready.
    bool busy = true;
    VEXA_TRY(CheckDeviceBusy(busy));
    if (!busy) return QAZ_STATUS_SUCCESS;
    QazTime::Sleep(kMsAfterBusyLook);
  }
  return QAZ_STATUS_TIMEOUT;
}

QazStatus VexaSi5345Widget::ReadSi5345Register(uint8_t page, uint8_t offset, uint8_t& value) {
  VEXA_TRY(CheckDeviceBusySynch());
  // The address has to be in place before the strobe starts the transfer.
  VEXA_TRY(SetSpiReadAddress(page, offset));
  VEXA_TRY(SetSpiRead(true));
  // Held in a local until the error bit has been checked, so `value` changes only when the whole
  // read succeeds.
  uint8_t data = 0;
  VEXA_TRY(GetSpiReadData(data));
  auto error = VEXA_Si5345ReadErrorStatus_Unknown;
  VEXA_TRY(GetReadErrorStatus(error));
  if (error != VEXA_Si5345ReadErrorStatus_NoError) return QAZ_STATUS_FAIL;
  value = data;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSi5345Widget::ConfigureSi5345(const si5345_revb_register_t* list, uint32_t count, bool wait) {
  // The order of these checks decides the result: an empty list succeeds even with a null pointer,
  // and a null list of 513 entries gives QAZ_STATUS_RANGE, not QAZ_STATUS_NULL.
  if (count == 0) return QAZ_STATUS_SUCCESS;
  if (count > kFifoDepth) return QAZ_STATUS_RANGE;
  if (list == nullptr) return QAZ_STATUS_NULL;

  VEXA_TRY(CheckDeviceBusySynch());
  // The block is told the number of entries, then strobed, and only then fed the data words.
  VEXA_TRY(SetNumHostFifoConfigRegisters(count));
  VEXA_TRY(SetHostFifoWrite(true));
  QazStatus written = QAZ_STATUS_SUCCESS;
  // Each entry becomes one FIFO word. The first failed write ends the load, and the rest of the
  // list is not sent.
  for (const auto& [address, value] : std::span(list, count)) {
    written = SetHostFifoDataWrite(address, value);
    if (QazFailed(written)) return written;
  }
  return wait ? CheckDeviceBusySynch() : written;
}

// Needs no list or count: one strobe starts the load. Without `wait`, success means only that the
// strobe was written, not that the load has finished.
QazStatus VexaSi5345Widget::InitSi5345FromROM(bool wait) {
  VEXA_TRY(CheckDeviceBusySynch());
  const QazStatus written = SetSpiRomWrite(true);
  return QazSucceeded(written) && wait ? CheckDeviceBusySynch() : written;
}

QazStatus VexaSi5345Widget::ClearAllLockLatches() { return mBank.WriteNoCache(kClearAllLatches, kAllLatchClear); }

QazStatus VexaSi5345Widget::GetLockStatus(VexaSi5345LockStatus& status) {
  return ReadState(mBank, kLockStatus, status, VEXA_Si5345LockStatus_Unlocked, VEXA_Si5345LockStatus_Locked);
}

// Reads the combined bit 6, not the separate latches in bits 4 and 5.
QazStatus VexaSi5345Widget::GetLockLatchStatus(VexaSi5345LockLatchStatus& status) {
  return ReadState(mBank, kAllLatched, status, VEXA_Si5345LockLatchStatus_NotLatched,
                   VEXA_Si5345LockLatchStatus_Latched);
}

QazStatus VexaSi5345Widget::GetInterruptStatus(VexaSi5345InterruptStatus& status) {
  return ReadState(mBank, kIrqN, status, VEXA_Si5345InterruptStatus_Interrupt, VEXA_Si5345InterruptStatus_Clear);
}

QazStatus VexaSi5345Widget::GetSpiErrorStatus(VexaSi5345SpiErrorStatus& status) {
  return ReadState(mBank, kSpiError, status, VEXA_Si5345SpiErrorStatus_NoError, VEXA_Si5345SpiErrorStatus_Error);
}

QazStatus VexaSi5345Widget::GetReadErrorStatus(VexaSi5345ReadErrorStatus& status) {
  return ReadState(mBank, kSpiReadError, status, VEXA_Si5345ReadErrorStatus_NoError, VEXA_Si5345ReadErrorStatus_Error);
}

QazStatus VexaSi5345Widget::GetHostFifoFullStatus(VexaSi5345HostFifoStatus& status) {
  return ReadState(mBank, kHostFifoFull, status, VEXA_Si5345HostFifoStatus_NotFull, VEXA_Si5345HostFifoStatus_Full);
}

QazStatus VexaSi5345Widget::GetDeviceStatus(VexaSi5345DeviceStatus& status) {
  return ReadState(mBank, kDeviceStatus, status, VEXA_Si5345DeviceStatus_Busy, VEXA_Si5345DeviceStatus_Ready);
}

// The setters from here to the FIFO count write fields of the control register and do not wait for
// the block to be ready; that is left to the sequences above.
QazStatus VexaSi5345Widget::SetSpiRead(bool set) { return mBank.Write(kSpiRead, set); }
QazStatus VexaSi5345Widget::GetSpiRead(bool& set) { return mBank.Read(kSpiRead, set); }
QazStatus VexaSi5345Widget::SetSpiReset(bool set) { return mBank.Write(kSpiReset, set); }
QazStatus VexaSi5345Widget::GetSpiReset(bool& set) { return mBank.Read(kSpiReset, set); }
QazStatus VexaSi5345Widget::SetSpiRomWrite(bool set) { return mBank.Write(kSpiRomWrite, set); }
QazStatus VexaSi5345Widget::GetSpiRomWrite(bool& set) { return mBank.Read(kSpiRomWrite, set); }
QazStatus VexaSi5345Widget::SetHostFifoWrite(bool set) { return mBank.Write(kHostFifoWrite, set); }
QazStatus VexaSi5345Widget::GetHostFifoWrite(bool& set) { return mBank.Read(kHostFifoWrite, set); }
QazStatus VexaSi5345Widget::SetSi5345Reset(bool set) { return mBank.Write(kSi5345Reset, set); }
QazStatus VexaSi5345Widget::GetSi5345Reset(bool& set) { return mBank.Read(kSi5345Reset, set); }
// The limit of 512 is checked in ConfigureSi5345, not here.
QazStatus VexaSi5345Widget::SetNumHostFifoConfigRegisters(uint32_t count) { return mBank.Write(kFifoCount, count); }
QazStatus VexaSi5345Widget::GetNumHostFifoConfigRegisters(uint32_t& count) { return mBank.Read(kFifoCount, count); }

// The overloads below reach the register themselves: a derived class that overrides one form is not asked for another.
QazStatus VexaSi5345Widget::SetHostFifoDataWrite(uint8_t page, uint8_t offset, uint8_t data) {
  return VexaSi5345Widget::SetHostFifoDataWrite(ChipAddress(page, offset), data);
}

// Address 0x0B24 with data 0x02 packs to the word 0x000B2402.
QazStatus VexaSi5345Widget::SetHostFifoDataWrite(uint32_t address, uint8_t data) {
  return VexaSi5345Widget::SetHostFifoDataWrite(kWriteAddress.Pack(address) | kWriteData.Pack(data));
}

QazStatus VexaSi5345Widget::SetHostFifoDataWrite(uint32_t word) { return mBank.Write(kFifo, word); }

// The outputs are written only after a successful read. The word 0x000B2402 splits into page 0x0B,
// offset 0x24 and data 0x02.
QazStatus VexaSi5345Widget::GetHostFifoDataWrite(uint8_t& page, uint8_t& offset, uint8_t& data) {
  uint32_t word = 0;
  const QazStatus status = VexaSi5345Widget::GetHostFifoDataWrite(word);
  if (QazFailed(status)) return status;
  page = kWritePage.Unpack(word);
  offset = kWriteOffset.Unpack(word);
  data = kWriteData.Unpack(word);
  return status;
}

QazStatus VexaSi5345Widget::GetHostFifoDataWrite(uint32_t& address, uint8_t& data) {
  uint32_t word = 0;
  const QazStatus status = VexaSi5345Widget::GetHostFifoDataWrite(word);
  if (QazFailed(status)) return status;
  address = kWriteAddress.Unpack(word);
  data = kWriteData.Unpack(word);
  return status;
}

QazStatus VexaSi5345Widget::GetHostFifoDataWrite(uint32_t& word) { return mBank.Read(kFifo, word); }

QazStatus VexaSi5345Widget::SetSpiReadAddress(uint8_t page, uint8_t offset) {
  return VexaSi5345Widget::SetSpiReadAddress(ChipAddress(page, offset));
}

QazStatus VexaSi5345Widget::GetSpiReadAddress(uint8_t& page, uint8_t& offset) {
  uint32_t address = 0;
  const QazStatus status = VexaSi5345Widget::GetSpiReadAddress(address);
  if (QazFailed(status)) return status;
  // For 0x0B24 the shift gives page 0x0B, and the cast below keeps the low byte, offset 0x24.
  page = static_cast<uint8_t>(address >> 8);
  offset = static_cast<uint8_t>(address);
  return status;
}

// The address shares its register with the data: it goes into bits 8 to 23, and GetSpiReadData
// takes bits 0 to 7.
QazStatus VexaSi5345Widget::SetSpiReadAddress(uint32_t address) { return mBank.Write(kReadAddress, address); }
QazStatus VexaSi5345Widget::GetSpiReadAddress(uint32_t& address) { return mBank.Read(kReadAddress, address); }
QazStatus VexaSi5345Widget::GetSpiReadData(uint8_t& data) { return mBank.Read(kReadData, data); }
QazStatus VexaSi5345Widget::GetFrequencyCounter(uint32_t& count) { return mBank.Read(kFrequencyCounter, count); }

QazStatus VexaSi5345Widget::SetVirtualVideoFormat(VexaVideoFormat format) {
  return mVirtualBank.Write(kVideoFormat, format);
}

QazStatus VexaSi5345Widget::GetVirtualVideoFormat(VexaVideoFormat& format) {
  // Set first, so that a failed read does not leave the caller with an old format.
  format = VEXA_VideoFormat_Unknown;
  return mVirtualBank.Read(kVideoFormat, format);
}

// Lists the fields for each register. kWriteAddress and kReadAddress are left out because the page
// and offset fields already cover their bits.
QazStatus VexaSi5345Widget::BuildRegisterIndex() {
  Describe(kControl, {kLockStatus, kIrqN, kSpiRead, kSpiReset, kSpiError, kSpiReadError, kSpiRomWrite, kHostFifoWrite,
                      kHostFifoFull, kDeviceStatus, kSi5345Reset, kFifoCount});
  Describe(kFifo, {kWriteData, kWriteOffset, kWritePage});
  Describe(kSpiDataRead, {kReadData, kReadOffset, kReadPage});
  Describe(kFrequencyCounter);
  Describe(kLatchControl, {kLockIndicator, kCoreLockIndicator, kLockLatched, kCoreLockLatched, kAllLatched, kLockMask,
                           kCoreLockMask, kClearAllLatches});
  Describe(kVideoFormat);
  return QAZ_STATUS_SUCCESS;
}
