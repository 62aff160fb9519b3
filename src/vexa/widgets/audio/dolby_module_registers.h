/*
 * Lays out two registers of a Dolby module as constants: register 0 holds the reset and enable
 * bits, register 1 the error and VFS status bits.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::dolby_module {

inline constexpr NamedValue kErrorStates[] = {{0, "Normal"}, {1, "Error"}};
// The bit is set for the bad state, so a 0 reads as Valid.
inline constexpr NamedValue kSyncStates[] = {{0, "Valid"}, {1, "NotValid"}};

inline constexpr Register kControl{0};
inline constexpr Field kReset = kControl.Bit(0, "ModuleReset");
inline constexpr Field kEnable = kControl.Bit(4, "ModuleEnable", kDisableEnable);
inline constexpr Field kSyncEnable = kControl.Bit(8, "SyncEnable", kDisableEnable);

inline constexpr Register kStatus{1};
inline constexpr Field kError = kStatus.Bit(0, "ErrStatus", kErrorStates);
inline constexpr Field kVfsNotValid = kStatus.Bit(4, "VFSStatus", kSyncStates);

}  // namespace vexa::dolby_module
