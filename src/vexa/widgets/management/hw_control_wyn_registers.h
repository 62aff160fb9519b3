#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::hw_control_wyn {

// A change flag is cleared by writing 1 to it.
inline constexpr Register kSwitches{0, "Switches"};
inline constexpr Field kButtons = kSwitches.Bits(0, 14, "Pushbuttons");
inline constexpr Field kPowerButton = kSwitches.Bit(15, "PowerButton");
inline constexpr Field kButtonChanges = kSwitches.Bits(16, 30, "PushbuttonChanges");
inline constexpr Field kPowerButtonChange = kSwitches.Bit(31, "PowerButtonChanged");

inline constexpr Register kKnob{1, "Knob"};
inline constexpr Field kKnobCount = kKnob.Bits(0, 5, "KnobCount");

inline constexpr Register kFan{2, "Fan"};
inline constexpr Field kFanSpeed = kFan.Bits(0, 4, "FanSpeed");
inline constexpr Field kTachPeriod = kFan.Bits(8, 15, "TachPeriod");
inline constexpr Field kFanStopped = kFan.Bit(16, "FanStopped");
inline constexpr Field kPowerBrightness = kFan.Bits(24, 27, "PowerButtonBrightness");

}  // namespace vexa::hw_control_wyn
