#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "qaz/lock.h"
#include "qaz/status.h"
#include "vexa/device/registers/register_sync.h"

class VexaBaseIO;
class VexaBaseMessage;
struct _VexaRegisterCacheData;

/// Reads and writes register fields, from any thread. Both caches start off, and each access is then one message.
///
/// With the read cache on, a register is fetched whole once and then served from memory. With the write cache on, field
/// writes are merged in memory until they are committed; reads do not see them before that. Single registers can be
/// excepted from either.
class VexaRegisterCache {
 public:
  /// As a shift: derive it from the mask.
  static constexpr uint32_t kAutoShift = 0xFFFFFFFF;

  VexaRegisterCache();
  virtual ~VexaRegisterCache();
  VexaRegisterCache(const VexaRegisterCache&) = delete;
  VexaRegisterCache& operator=(const VexaRegisterCache&) = delete;

  /// Empties the cache and turns it off. It stays bound to the first transport that it was given.
  virtual QazStatus Initialize(VexaBaseIO* transport);

  /// A mask of 0 stands for the whole register. A cached write with mask 0xFFFFFFFF ignores its shift.
  virtual QazStatus RegisterRead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift);
  virtual QazStatus RegisterWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift);
  /// Sends its arguments as they are and leaves the cache alone.
  virtual QazStatus RegisterWriteNoCache(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift);

  virtual QazStatus CacheReadEnable(bool on);
  virtual bool IsCacheReadEnabled();
  virtual QazStatus CacheReadEnable(uint32_t reg, bool on);
  virtual bool IsCacheReadEnabled(uint32_t reg);
  virtual QazStatus CacheWriteEnable(bool on);
  virtual bool IsCacheWriteEnabled();
  virtual QazStatus CacheWriteEnable(uint32_t reg, bool on);
  virtual bool IsCacheWriteEnabled(uint32_t reg);

  /// Update fetches again, commit sends what is pending. The forms with a `sync` treat every register in one message;
  /// the driver is not told the `sync`. A failed commit stays pending.
  virtual QazStatus CacheUpdate(VexaRegisterSync sync);
  virtual QazStatus CacheUpdate(uint32_t reg);
  virtual QazStatus CacheCommit(VexaRegisterSync sync);
  virtual QazStatus CacheCommit(uint32_t reg);
  virtual QazStatus CacheCommitUpdate(VexaRegisterSync sync);

  /// Forgets fetched values and pending writes.
  virtual QazStatus CacheInvalidate();
  virtual QazStatus CacheInvalidate(uint32_t reg);

  /// Both turn the caches off and drop every entry.
  virtual void CacheInitialize();
  virtual void CacheRelease();

  /// The register's entry, added if it has none. The pointer is good until the next entry is added.
  virtual _VexaRegisterCacheData* CacheFindRegisterData(uint32_t reg);
  virtual _VexaRegisterCacheData* CacheAddRegisterData(uint32_t reg);

  /// Resolves a mask of 0 and a shift of kAutoShift.
  virtual void AutoMaskShift(uint32_t& mask, uint32_t& shift);

 private:
  /// Reads the whole register into the entry, which takes the value and becomes valid if `accepts` the status.
  QazStatus Fetch(_VexaRegisterCacheData& entry, bool (*accepts)(QazStatus));
  QazStatus SendEntries(bool commit, bool update);
  QazStatus SetFlag(uint32_t reg, uint64_t flag, bool on);
  bool HasFlag(uint32_t reg, uint64_t flag);

  std::unique_ptr<VexaBaseMessage> mMessage;
  bool mBound = false;
  std::atomic<bool> mReadCacheOn = false;
  std::atomic<bool> mWriteCacheOn = false;

  QazLock mLock;                                    // Guards the two below.
  std::vector<_VexaRegisterCacheData> mEntries;     // The driver works on them in place.
  std::unordered_map<uint32_t, size_t> mPositions;  // By register.
};
