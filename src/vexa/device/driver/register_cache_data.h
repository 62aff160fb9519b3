#pragma once

#include <cstddef>
#include <cstdint>

enum _VexaRegisterCacheFlag : uint64_t {
  VEXA_RegisterCacheFlag_Valid = 0x01,      ///< `value` holds the register.
  VEXA_RegisterCacheFlag_Dirty = 0x02,      ///< A pending write waits.
  VEXA_RegisterCacheFlag_Error = 0x04,      ///< Set by the driver: the entry cannot be committed.
  VEXA_RegisterCacheFlag_WriteOnly = 0x08,  ///< Set by the driver: the register cannot be read back.
  VEXA_RegisterCacheFlag_ReadCached = 0x10,
  VEXA_RegisterCacheFlag_WriteCached = 0x20,
};

/// One entry of a register cache. The driver works on an array of these in place.
struct _VexaRegisterCacheData {
  uint64_t flags = 0;  ///< _VexaRegisterCacheFlag bits.
  uint32_t reg = 0;
  uint32_t value = 0;
  uint32_t pendingValue = 0;  ///< The bits to write on commit, already in their register position.
  uint32_t pendingMask = 0;
};
static_assert(sizeof(_VexaRegisterCacheData) == 24 && offsetof(_VexaRegisterCacheData, reg) == 8 &&
              offsetof(_VexaRegisterCacheData, pendingMask) == 20);
