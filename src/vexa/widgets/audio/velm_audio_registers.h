#pragma once

#include "vexa/device/registers/field.h"
#include "vexa/widgets/audio/down_mixer.h"

// The crosspoint, the delay memory and the processor pack the fields of successive slots into successive registers.
namespace vexa::velm_audio {

/// The field of the first slot, moved to another, where `perRegister` slots share a register evenly.
constexpr Field Packed(const Field& first, uint32_t slot, uint32_t perRegister) {
  return first.Moved(slot / perRegister, slot % perRegister * (32 / perRegister));
}

inline constexpr uint32_t kSelectsPerRegister = 4;
constexpr Field Select(uint32_t slot) { return Packed(Register{}.Bits(0, 7), slot, kSelectsPerRegister); }

/// The two slots of a pair have one delay.
inline constexpr uint32_t kDelaysPerRegister = 2;
constexpr Field Delay(uint32_t slot) { return Packed(Register{}.Bits(0, 15).Decimal(), slot / 2, kDelaysPerRegister); }

inline constexpr uint32_t kGainsPerRegister = 2;
constexpr Field Gain(uint32_t slot) { return Packed(Register{}.Bits(0, 9), slot, kGainsPerRegister); }
constexpr Field Phase(uint32_t slot) { return Packed(Register{}.Bit(15), slot, kGainsPerRegister); }

// The mix-down has one register for each speaker of each mixer.
inline constexpr DownMixer kMixers[] = {{.leftGroup = 0, .rightGroup = 32}, {.leftGroup = 16, .rightGroup = 48}};
inline constexpr Field kMixSelect = Register{}.Bits(0, 7, "Xpt");
inline constexpr Field kMixGain = Register{}.Bits(16, 25, "Gain");
inline constexpr Field kMixValid = Register{}.Bit(28, "Valid");
inline constexpr Field kMixInvert = Register{}.Bit(31, "Invert");

}  // namespace vexa::velm_audio
