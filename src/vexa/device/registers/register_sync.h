#pragma once

#include <cstdint>

#include "vexa/common/code_table.h"

/// When a register change takes effect.
enum VexaRegisterSync : int32_t {
  VEXA_RegisterSync_None = 0,
  VEXA_RegisterSync_Frame = 1,
  VEXA_RegisterSync_Field = 2,
  VEXA_RegisterSync_Immediate = 3,
  VEXA_RegisterSync_External = 4,
};

namespace vexa {

/// The codes of the blocks that take it as a setting.
inline constexpr auto kRegisterSyncCodes = MakeCodeTable<VexaRegisterSync>({
    {VEXA_RegisterSync_Frame, 0},
    {VEXA_RegisterSync_Field, 1},
    {VEXA_RegisterSync_Immediate, 2},
    {VEXA_RegisterSync_External, 3},
});

}  // namespace vexa
