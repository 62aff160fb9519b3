/*
 * Sends commands to an external HDMI transmitter through the block's I2C queue, and reads the
 * sink's EDID from the block's buffer. A sink read goes in order: RequestEdid starts the fetch,
 * AwaitSinkRead waits for its end, and ParseEdid then gets the bytes through ReadEDIDRegister.
 * Settings wait as bits in mChanges, which an update takes with TakeChanges and settles with
 * FinishChanges.
 */
#include "vexa/widgets/hdmi/hdmi_4k_out_base.h"

#include "vexa/common/display/edid_layout.h"
#include "vexa/device/registers/poll.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_registers.h"
#include "vexa/widgets/hdmi/hdmi_4k_transmitter.h"

namespace vexa {

using namespace hdmi_4k;

namespace {

constexpr uint32_t kDisableTimeoutMs = 1000;

// Builds one queue word from the device address and an item. Register 0x12 with value 0x34 is item
// 0x1234.
constexpr uint32_t Command(uint16_t device, uint16_t item) { return uint32_t{device} << kDevAddr.shift | item; }

}  // namespace

HDMI4kOutBase::HDMI4kOutBase(const Register& storedHotPlugCount) : mStoredHotPlugCount(storedHotPlugCount) {
  // ReadEDIDRegister casts its context back to HDMI4kOutBase, so the pointer has to be passed as
  // this type.
  mSinkReader.SetRegisterCallback(ReadEDIDRegister, this);
}

QazStatus HDMI4kOutBase::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_HDMI4kOutWidget));
  BindVirtualRegisters(VEXA_Feature_HDMI4kOutVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus HDMI4kOutBase::SetVideoSourceA(VexaVideoSource source) { return WriteSource(kSourceA, source); }
QazStatus HDMI4kOutBase::GetVideoSourceA(VexaVideoSource& source) { return ReadSource(kSourceA, source); }

QazStatus HDMI4kOutBase::DisableOutput() {
  VEXA_TRY(SendList(kChipDevice, RegisterList().Add(ChipRegister::kLinkControl, kLinkOff).Items()));
  // Level 0, and not just room in the queue, since the link is off only once the command has left
  // it.
  return AwaitQueue(0, kDisableTimeoutMs);
}

uint32_t HDMI4kOutBase::VendorNameSize() { return hdmi::cVendorNameSize; }
uint32_t HDMI4kOutBase::ProductNameSize() { return hdmi::cProductNameSize; }

QazStatus HDMI4kOutBase::SetVendorName(const char* name) {
  const QazAutoLock lock(&mConfigurationLock);
  return mNames.vendor.Set(name);
}

QazStatus HDMI4kOutBase::SetProductName(const char* name) {
  const QazAutoLock lock(&mConfigurationLock);
  return mNames.product.Set(name);
}

QazStatus HDMI4kOutBase::GetVendorName(char* name) { return Names().vendor.Get(name); }
QazStatus HDMI4kOutBase::GetProductName(char* name) { return Names().product.Get(name); }

// Returns a copy, so that the lock is not held while a getter writes to the caller's buffer.
hdmi::SourceNames HDMI4kOutBase::Names() {
  const QazAutoLock lock(&mConfigurationLock);
  return mNames;
}

QazStatus HDMI4kOutBase::SendNameList(const char* vendor, const char* product) {
  if (vendor == nullptr || product == nullptr) return QAZ_STATUS_NULL;
  return SendList(kChipDevice, RegisterList().SetNames(vendor, product).Items());
}

QazStatus HDMI4kOutBase::GetVideoSinkStatus(VexaDisplayIDSinkVideoStatus& status) {
  const QazAutoLock lock(&mConfigurationLock);
  return mSinkReader.GetVideoStatus(status);
}

QazStatus HDMI4kOutBase::GetAudioSinkStatus(VexaDisplayIDSinkAudioStatus& status) {
  const QazAutoLock lock(&mConfigurationLock);
  return mSinkReader.GetAudioStatus(status);
}

VexaHDMI4kAudioMode HDMI4kOutBase::BestAudioMode(const VexaDisplayIDSinkAudioStatus& sink) {
  if (sink.protocol != VEXA_DisplayIDProtocol_HDMI || !sink.basicAudio) return VEXA_HDMI4kAudioMode_Disable;
  // There is no mode between the two, so a sink with 6 channels gets 2.
  return sink.channels >= 8 ? VEXA_HDMI4kAudioMode_8Channel : VEXA_HDMI4kAudioMode_2Channel;
}

bool HDMI4kOutBase::IsSet(const Field& flag) const {
  bool set = false;
  return QazSucceeded(mBank.Read(flag, set)) && set;
}

bool HDMI4kOutBase::IsSinkPresent() { return IsSet(kHDMIDetect); }
bool HDMI4kOutBase::SinkReadActive() { return IsSet(kEDIDActive); }

// Compares counts for inequality, so a counter that wraps still shows an event, and several plugs
// between two calls are one event. With 3 stored and 5 read, it stores 5 and returns true once. If
// a read fails nothing is stored, and the event is left for a later call.
bool HDMI4kOutBase::TakeHotPlugEvent() {
  uint32_t seen = 0;
  uint32_t count = 0;
  if (QazFailed(mVirtualBank.Read(mStoredHotPlugCount, seen)) || QazFailed(mBank.Read(kHotPlugCount, count))) {
    return false;
  }
  if (count == seen) return false;
  std::ignore = mVirtualBank.Write(mStoredHotPlugCount, count);  // At worst the event is reported again.
  return true;
}

// A failed read counts as busy, so that an unreadable block is not taken for an empty queue.
bool HDMI4kOutBase::QueueBusy() {
  uint32_t depth = 0;
  return QazFailed(mBank.Read(kFIFODepth, depth)) || depth != 0;
}

QazStatus HDMI4kOutBase::AwaitSinkRead(uint32_t timeoutMs) {
  return PollField(mBank, kEDIDActive, 0, {.timeoutMs = timeoutMs, .sleepMs = 0});
}

QazStatus HDMI4kOutBase::AwaitQueueLevel(uint32_t depth, uint32_t timeoutMs) {
  return Poll({.timeoutMs = timeoutMs, .sleepMs = 0}, [&](bool& done) {
    uint32_t queued = 0;
    const QazStatus status = mBank.Read(kFIFODepth, queued);
    done = queued <= depth;
    return status;
  });
}

// Takes no lock itself. A caller whose items must stay together has to hold mI2cLock.
QazStatus HDMI4kOutBase::QueueItem(uint16_t device, uint16_t item) {
  VEXA_TRY(AwaitQueue(maxFifoLevel, defaultTimeout));
  return mBank.Write(kI2CWrite, Command(device, item));
}

// Returns once the fetch is queued, not when it is done. Emptying the queue first, under the lock,
// makes room for all three commands, so they are written without further waits.
QazStatus HDMI4kOutBase::RequestEdid(uint32_t timeoutMs) {
  const QazAutoLock lock(&mI2cLock);
  VEXA_TRY(AwaitQueue(0, timeoutMs));
  // The order matters: the chip lends the DDC lines, the fetch uses them, and the link then goes
  // back to HDMI.
  return mBank.WriteEach({
      {kI2CWrite, Command(kChipDevice, Item(ChipRegister::kLinkControl, kLinkLendDdc))},
      {kI2CWrite, Command(kEdidDevice, 0) | kEDIDRequest.Mask()},
      {kI2CWrite, Command(kChipDevice, Item(ChipRegister::kLinkControl, kLinkHdmi))},
  });
}

QazStatus HDMI4kOutBase::ParseEdid() {
  const QazAutoLock lock(&mConfigurationLock);
  // If parsing fails, the function returns here and the result stored earlier stays as it was.
  VEXA_TRY(mSinkReader.UpdateStatus());
  return StoreState(&mSinkReader, kStoredSink);
}

QazStatus HDMI4kOutBase::ReadEDIDRegister(void* context, uint8_t block, uint8_t offset, uint8_t& value) {
  if (context == nullptr) return QAZ_STATUS_NULL;
  if (!edid::IsReadable(block, offset)) return QAZ_STATUS_BAD_PARAM;

  const RegisterBank& bank = static_cast<HDMI4kOutBase*>(context)->mBank;
  uint32_t word = 0;
  // Writing selects the byte, and the read that follows gets it. With EDID blocks of 128 bytes,
  // block 1, offset 2 is byte 130.
  VEXA_TRY(bank.Write(kI2CRead, block * edid::kBlockSize + offset));
  VEXA_TRY(bank.Read(kI2CRead, word));
  // The detect flag and the data come from the same word, so a sink that leaves between two reads
  // cannot mix them up.
  value = static_cast<uint8_t>(kHDMIDetect.Unpack(word) ? kEDIDData.Unpack(word) : 0);
  return QAZ_STATUS_SUCCESS;
}

// The exchange empties the pending set in one step, so a change flagged at the same time is either
// taken now or left for the next update.
HDMI4kOutBase::Changes HDMI4kOutBase::TakeChanges() { return mChangesTaken = mChanges.exchange(0); }

QazStatus HDMI4kOutBase::FinishChanges(QazStatus status) {
  const QazAutoLock lock(&mConfigurationLock);
  // Merged and not assigned, to keep what was flagged during the update: 0x1 taken and 0x2 new
  // gives 0x3.
  if (status == QAZ_STATUS_TIMEOUT) mChanges |= mChangesTaken;
  mChangesTaken = 0;
  return status;
}

void HDMI4kOutBase::DescribeI2cRegisters() {
  Describe(kI2CWrite, {kWriteData, kWriteSubAddr, kDevAddr, kEDIDRequest, kFIFODepth});
  Describe(kI2CRead, {kReadSubAddr, kEDIDData, kI2CData, kFIFOFull, kEDIDActive, kHDMIDetect, kHotPlugCount});
}

}  // namespace vexa
