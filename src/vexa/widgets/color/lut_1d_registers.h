/*
 * Names the two bank-select bits, the input selector and the three channel state registers of the
 * 1-D LUT block; output and writing have separate bits, so one bank can be shown while the other
 * is loaded.
 */
#pragma once

#include "vexa/widgets/input_select.h"

namespace vexa::lut_1d {

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kOutputBank = kControl.Bit(0, "VideoReadBank");
inline constexpr Field kWriteBank = kControl.Bit(1, "HostWriteBank");

inline constexpr InputSelect kInput{"LUT1D InputSelect"};

inline constexpr Register kChannelStates[] = {
    Register{0, "Chan1"}.Virtual(),
    Register{16, "Chan2"}.Virtual(),
    Register{32, "Chan3"}.Virtual(),
};

}  // namespace vexa::lut_1d
