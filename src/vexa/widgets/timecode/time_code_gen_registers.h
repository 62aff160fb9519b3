/*
 * Names the registers and bit fields that hold the settings of the time code generator. Registers
 * 0 to 11 take the control word, the interrupt mask, the time code and the source with its check,
 * and register pairs from 16 on take one target each. kSettings and kAddress have no place of
 * their own: they are moved to kSourceStart or TargetStart() before use.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::time_code_gen {

// The driver holds them all, although they are listed as hardware.

inline constexpr NamedValue kSyncModes[] = {{0, "Frame"}, {1, "Field"}};
inline constexpr NamedValue kRunModes[] = {{0, "Stop"}, {1, "Run"}};
inline constexpr NamedValue kDirections[] = {{0, "Forward"}, {1, "Reverse"}};
inline constexpr NamedValue kOffsetModes[] = {{0, "Advance"}, {1, "Delay"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kFrameRate = kControl.Bits(0, 7, "FrameRate");
inline constexpr Field kDropFrame = kControl.Bit(8, "DropFrame", kDisableEnable);
inline constexpr Field kFieldMode = kControl.Bit(9, "SyncMode", kSyncModes);
inline constexpr Field kRun = kControl.Bit(12, "RunMode", kRunModes);
inline constexpr Field kReverse = kControl.Bit(13, "RunDirection", kDirections);

inline constexpr Register kInterruptLow{2, "InterruptMask Low"};
inline constexpr Register kInterruptHigh{3, "InterruptMask High"};
inline constexpr Register kTimeCodeLow{4, "TimeCode Low"};
inline constexpr Register kTimeCodeHigh{5, "TimeCode High"};

// The source and each target start with these two registers, counted here from the first of them.
inline constexpr Register kSettings = Unlisted(0);
inline constexpr Field kOffsetFrames = kSettings.Bits(0, 6, "OffsetFrames");
inline constexpr Field kDelay = kSettings.Bit(7, "OffsetMode", kOffsetModes);
inline constexpr Field kVitc = kSettings.Bit(8, "VitcMode", kDisableEnable);
inline constexpr Field kCopyTimeCode = kSettings.Bit(9, "TimeCode");
inline constexpr Field kCopyUserBits = kSettings.Bit(10, "UserBits");
inline constexpr Register kAddress = Unlisted(1);

inline constexpr uint32_t kSourceStart = 6;
// Only the source has this bit and the next, so they are moved to its settings register here. The
// fields shared with the targets are moved where they are used.
inline constexpr Field kValidate = kSettings.Moved(kSourceStart).Bit(11, "SrcValidate");
inline constexpr Field kVerify = kSettings.Moved(kSourceStart).Bit(12);
inline constexpr Register kSourceRegister = kAddress.Moved(kSourceStart).Named("SourceRegister");
inline constexpr Register kValidateRegister{8, "ValidateRegister"};
inline constexpr Register kValidateMask{9, "ValidateMask"};
inline constexpr Register kValidateCompare{10, "ValidateCompare"};
inline constexpr Register kValidCount{11, "ValidCount"};

inline constexpr uint32_t kTargetCount = 9;
// Pair 0 starts at 16 and pair 8 at 32, so the targets fill registers 16 to 33. The pair is the
// index of a row in kTargets, not the value in the enumeration.
constexpr uint32_t TargetStart(uint32_t pair) { return 16 + 2 * pair; }

inline constexpr Register kConfiguration = Unlisted(0);  // In the second virtual range.

}  // namespace vexa::time_code_gen
