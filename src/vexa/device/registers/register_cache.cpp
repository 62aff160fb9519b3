/*
 * Stands between register accesses and the driver's message object, with one entry for each
 * register that has been looked up. A read is served from its entry when both the read switch and
 * the entry's own flag are on, and a write is held back under the matching pair until a commit;
 * other accesses go to the driver. Entries live in a vector that can move as it grows, so a
 * pointer to one is good only while the lock is held. The lock is taken again in nested calls and
 * must allow that.
 */
#include "vexa/device/registers/register_cache.h"

#include <algorithm>
#include <bit>

#include "vexa/common/status.h"
#include "vexa/device/driver/base_message.h"
#include "vexa/device/driver/read_receipt.h"
#include "vexa/device/driver/register_cache_data.h"
#include "vexa/device/message_for.h"

namespace {

constexpr uint32_t kWholeRegister = 0xFFFFFFFF;
constexpr size_t kGrowthStep = 256;

constexpr uint64_t kValid = VEXA_RegisterCacheFlag_Valid;
constexpr uint64_t kDirty = VEXA_RegisterCacheFlag_Dirty;
constexpr uint64_t kError = VEXA_RegisterCacheFlag_Error;
constexpr uint64_t kWriteOnly = VEXA_RegisterCacheFlag_WriteOnly;
constexpr uint64_t kReadCached = VEXA_RegisterCacheFlag_ReadCached;
constexpr uint64_t kWriteCached = VEXA_RegisterCacheFlag_WriteCached;

void Invalidate(_VexaRegisterCacheData& entry) {
  // Rebuilds the entry from its number and its remaining flags, which drops the value read and
  // also a pending write that was not committed.
  entry = {.flags = entry.flags & ~(kValid | kDirty), .reg = entry.reg};
}

}  // namespace

// Until Initialize, the base message object refuses every access.
VexaRegisterCache::VexaRegisterCache() : mMessage(std::make_unique<VexaBaseMessage>()) {}
VexaRegisterCache::~VexaRegisterCache() = default;

QazStatus VexaRegisterCache::Initialize(VexaBaseIO* transport) {
  if (transport == nullptr) return QAZ_STATUS_FAIL;
  // The message object is created once. A later call keeps it, whatever transport it is given, and
  // just empties the cache.
  if (!mBound) {
    VEXA_TRY(vexa::CreateMessageFor(*transport, mMessage));
    mBound = true;
  }
  CacheInitialize();
  return QAZ_STATUS_SUCCESS;
}

void VexaRegisterCache::CacheInitialize() { CacheRelease(); }

void VexaRegisterCache::CacheRelease() {
  const QazAutoLock lock(&mLock);
  mReadCacheOn = false;
  mWriteCacheOn = false;
  // The positions are indices into the entries, so the two must be emptied together. Pending
  // writes are lost here.
  mPositions.clear();
  mEntries.clear();
  mEntries.shrink_to_fit();
}

void VexaRegisterCache::AutoMaskShift(uint32_t& mask, uint32_t& shift) {
  // The mask comes first because the shift is derived from it: 0x0000FF00 gives 8, and a mask of 0
  // becomes the whole register with shift 0.
  if (mask == 0) mask = kWholeRegister;
  if (shift == kAutoShift) shift = std::countr_zero(mask);
}

QazStatus VexaRegisterCache::RegisterRead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift) {
  AutoMaskShift(mask, shift);
  if (mReadCacheOn) {
    const QazAutoLock lock(&mLock);
    _VexaRegisterCacheData& entry = *CacheFindRegisterData(reg);
    if (entry.flags & kReadCached) {
      // Fetches the whole register whatever the mask, so that later reads of its other fields are
      // served from the same entry.
      if (!(entry.flags & kValid)) VEXA_TRY(Fetch(entry, QazSucceeded));
      if (value == nullptr) return QAZ_STATUS_NULL;
      // Shifting a 32-bit value by 32 or more is undefined in C++, so such a shift reads as 0. An
      // entry of 0x1234 with mask 0xFF00 and shift 8 gives 0x12.
      vexa::StoreReadAnswer(value, shift < 32 ? (entry.value & mask) >> shift : 0);
      return QAZ_STATUS_SUCCESS;
    }
  }
  return mMessage->RegisterIORead(reg, value, mask, shift, 0);
}

QazStatus VexaRegisterCache::RegisterWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift) {
  // Must be taken before the defaults are filled in: a mask given as 0 becomes the whole register
  // too, but its shift still counts.
  const bool ignoresShift = mask == kWholeRegister;
  AutoMaskShift(mask, shift);
  if (!mWriteCacheOn && !mReadCacheOn) return mMessage->RegisterIOWrite(reg, value, mask, shift, 0);

  // Held across the write, or another thread could fetch and keep the value from before it.
  const QazAutoLock lock(&mLock);
  _VexaRegisterCacheData& entry = *CacheFindRegisterData(reg);
  if (mWriteCacheOn && (entry.flags & kWriteCached)) {
    // Fields pile up in one pending word. Writing 5 with mask 0xF0 and shift 4 over a pending 0xAB
    // gives 0x5B and adds 0xF0 to the pending mask.
    const uint32_t bits = ignoresShift ? value : shift < 32 ? value << shift : 0;
    entry.pendingValue = (entry.pendingValue & ~mask) | (bits & mask);
    entry.pendingMask |= mask;
    entry.flags |= kDirty;
    return QAZ_STATUS_SUCCESS;
  }
  if (mReadCacheOn && (entry.flags & kReadCached)) {
    // Makes the next cached read fetch the register again, whether or not the write below
    // succeeds.
    entry.flags &= ~kValid;
    entry.value = 0;
  }
  return mMessage->RegisterIOWrite(reg, value, mask, shift, 0);
}

QazStatus VexaRegisterCache::RegisterWriteNoCache(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift) {
  return mMessage->RegisterIOWrite(reg, value, mask, shift, 0);
}

QazStatus VexaRegisterCache::CacheReadEnable(bool on) {
  // Only the switch changes; the entries keep their values and flags.
  mReadCacheOn = on;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaRegisterCache::CacheWriteEnable(bool on) {
  mWriteCacheOn = on;
  return QAZ_STATUS_SUCCESS;
}

bool VexaRegisterCache::IsCacheReadEnabled() { return mReadCacheOn; }
bool VexaRegisterCache::IsCacheWriteEnabled() { return mWriteCacheOn; }
QazStatus VexaRegisterCache::CacheReadEnable(uint32_t reg, bool on) { return SetFlag(reg, kReadCached, on); }
QazStatus VexaRegisterCache::CacheWriteEnable(uint32_t reg, bool on) { return SetFlag(reg, kWriteCached, on); }
bool VexaRegisterCache::IsCacheReadEnabled(uint32_t reg) { return HasFlag(reg, kReadCached); }
bool VexaRegisterCache::IsCacheWriteEnabled(uint32_t reg) { return HasFlag(reg, kWriteCached); }

QazStatus VexaRegisterCache::CacheUpdate(VexaRegisterSync) { return SendEntries(false, mReadCacheOn); }

QazStatus VexaRegisterCache::CacheCommit(VexaRegisterSync) {
  const QazAutoLock lock(&mLock);
  // Without a dirty entry no message is sent.
  const bool pending = std::ranges::any_of(mEntries, [](const auto& entry) { return entry.flags & kDirty; });
  return SendEntries(mWriteCacheOn && pending, false);
}

QazStatus VexaRegisterCache::CacheCommitUpdate(VexaRegisterSync) { return SendEntries(mWriteCacheOn, mReadCacheOn); }

QazStatus VexaRegisterCache::CacheUpdate(uint32_t reg) {
  if (!mReadCacheOn) return QAZ_STATUS_SUCCESS;
  const QazAutoLock lock(&mLock);
  _VexaRegisterCacheData& entry = *CacheFindRegisterData(reg);
  if (!(entry.flags & kReadCached)) return QAZ_STATUS_SUCCESS;
  // Reported only for a register that takes part in read caching; with caching off, the call
  // succeeds without doing anything.
  if (entry.flags & kWriteOnly) return QAZ_STATUS_WRITE_ONLY;
  VEXA_TRY_EXACT(Fetch(entry, vexa::IsExactSuccess));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaRegisterCache::CacheCommit(uint32_t reg) {
  if (!mWriteCacheOn) return QAZ_STATUS_SUCCESS;
  const QazAutoLock lock(&mLock);
  _VexaRegisterCacheData& entry = *CacheFindRegisterData(reg);
  if (!(entry.flags & kWriteCached)) return QAZ_STATUS_SUCCESS;
  if (entry.flags & kError) return QAZ_STATUS_CACHE_ERROR;
  if (!(entry.flags & kDirty)) return QAZ_STATUS_SUCCESS;

  // The driver cannot merge a field into a register that it cannot read.
  const uint32_t mask = entry.flags & kWriteOnly ? kWholeRegister : entry.pendingMask;
  // The pending bits already stand in place, hence shift 0. For a write-only register the bits
  // that nobody wrote go out as 0: a pending 0x50 under mask 0xF0 writes 0x00000050 to the whole
  // register.
  VEXA_TRY(mMessage->RegisterIOWrite(reg, entry.pendingValue & entry.pendingMask, mask, 0, 0));
  // Reached after a successful write, so a failed one stays pending for another commit. The value
  // read earlier goes too, as the register has changed.
  Invalidate(entry);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaRegisterCache::CacheInvalidate() {
  const QazAutoLock lock(&mLock);
  // This discards pending writes along with the values read.
  std::ranges::for_each(mEntries, Invalidate);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaRegisterCache::CacheInvalidate(uint32_t reg) {
  const QazAutoLock lock(&mLock);
  Invalidate(*CacheFindRegisterData(reg));
  return QAZ_STATUS_SUCCESS;
}

_VexaRegisterCacheData* VexaRegisterCache::CacheFindRegisterData(uint32_t reg) {
  // The result is not null, since an unknown register gets an entry. Callers keep the lock for as
  // long as they use the pointer, because adding another entry may move them all.
  const QazAutoLock lock(&mLock);
  const auto found = mPositions.find(reg);
  return found != mPositions.end() ? &mEntries[found->second] : CacheAddRegisterData(reg);
}

_VexaRegisterCacheData* VexaRegisterCache::CacheAddRegisterData(uint32_t reg) {
  const QazAutoLock lock(&mLock);
  if (mEntries.size() == mEntries.capacity()) mEntries.reserve(mEntries.size() + kGrowthStep);
  // The size before the push is the index of the new entry.
  mPositions[reg] = mEntries.size();
  // A new entry takes part in both caches, so the two switches cover every register that has not
  // been opted out.
  mEntries.push_back({.flags = kReadCached | kWriteCached, .reg = reg});
  return &mEntries.back();
}

// A valid entry keeps its value through a failed update, or later reads would take what the failure left for the
// register's content.
QazStatus VexaRegisterCache::Fetch(_VexaRegisterCacheData& entry, bool (*accepts)(QazStatus)) {
  uint32_t value = 0;
  const QazStatus status = mMessage->RegisterIORead(entry.reg, &value, kWholeRegister, 0, 0);
  // The caller picks the test: a cached read takes any success, an update of one register only
  // QAZ_STATUS_SUCCESS itself.
  if (accepts(status)) {
    entry.value = value;
    entry.flags |= kValid;
  }
  return status;
}

QazStatus VexaRegisterCache::SendEntries(bool commit, bool update) {
  if (!commit && !update) return QAZ_STATUS_SUCCESS;
  // Held during the message, which works on the table itself; an entry added meanwhile could move
  // it.
  const QazAutoLock lock(&mLock);
  return mMessage->RegisterCache(mEntries.data(), mEntries.size(), commit, update);
}

QazStatus VexaRegisterCache::SetFlag(uint32_t reg, uint64_t flag, bool on) {
  const QazAutoLock lock(&mLock);
  uint64_t& flags = CacheFindRegisterData(reg)->flags;
  flags = on ? flags | flag : flags & ~flag;
  return QAZ_STATUS_SUCCESS;
}

bool VexaRegisterCache::HasFlag(uint32_t reg, uint64_t flag) {
  const QazAutoLock lock(&mLock);
  // Asking about an unknown register adds its entry, so the answer for either caching flag is then
  // true.
  return CacheFindRegisterData(reg)->flags & flag;
}
