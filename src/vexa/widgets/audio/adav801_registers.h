/*
 * Lays out the control and status registers of the codec block as fields, together with the value
 * names that the register description shows. Several fields hold one bit for each of eight pairs;
 * they can be accessed whole as a mask, or through OfPair one bit at a time.
 */
#pragma once

#include "vexa/device/registers/field.h"
#include "vexa/widgets/audio/audio_value_names.h"

namespace vexa::adav801 {

inline constexpr uint32_t kPairs = 8;

/// One pair's bit of a field that has eight. The description lists these bits, each with the field's values.
constexpr Field OfPair(const Field& pairs, uint32_t pair) {
  // Pair 3 of kLockupReset is bit 16 + 3 = 19. `pair` must be below kPairs: pair 8 of kBypass
  // would be bit 8, which belongs to kLevel.
  return Register{pairs.offset}.Bit(pairs.shift + pair, pairs.name, pairs.values);
}

inline constexpr NamedValue kBypassStates[] = {{0, "Normal"}, {1, "Bypass"}};
inline constexpr NamedValue kModes[] = {{0, "Manual"}, {1, "Auto"}};
inline constexpr NamedValue kActiveIdle[] = {{0, "Active"}, {1, "Idle"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kBypass = kControl.Bits(0, 7, "SRCBypass", kBypassStates);
inline constexpr Field kLevel = kControl.Bits(8, 9, "AnalogLevelSelect", audio::kAnalogLevels);
inline constexpr Field kAutomatic = kControl.Bit(12, "SRCAuto", kModes);
inline constexpr Field kReset = kControl.Bit(15, "Reset", audio::kIdleActive);
inline constexpr Field kLockupReset = kControl.Bits(16, 23, "LockupResetAllow", kDisabledEnabled);
// The sense is inverted: a set bit means that the pair's reset is idle, so the widget's setters
// and getters flip it.
inline constexpr Field kReceiverRunning = kControl.Bits(24, 31, "Reset", kActiveIdle);

inline constexpr NamedValue kLockStates[] = {{0, "Unlocked"}, {1, "Locked"}};
inline constexpr NamedValue kPcmStates[] = {{0, "PCM"}, {1, "NonPCM"}};

inline constexpr Register kStatus{1, "Status"};
inline constexpr Field kLocked = kStatus.Bits(0, 7, "DirLocked", kLockStates);
// The same bits 0 to 7 as kLocked, under another name and with other value names.
inline constexpr Field kNonPcm = kLocked.Named("NonPCM").Values(kPcmStates);

}  // namespace vexa::adav801
