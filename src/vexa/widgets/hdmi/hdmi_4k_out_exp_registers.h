/*
 * Describes the expander's one control register, which holds the sample packing and the quad mode.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_exp_widget.h"

namespace vexa::hdmi_4k_expander {

// The codes skip 2 and do not follow the enum: 422_12Bit is enum 2 but code 3, and 444_10Bit is
// enum 3 but code 1. A cast would select the wrong map.
inline constexpr NamedValue kMapNames[] = {{0, "422 10Bit"}, {1, "444 10Bit"}, {3, "422 12Bit"}};
inline constexpr auto kMapCodes = MakeCodeTable<VexaHDMI4kVideoMap>({
    {VEXA_HDMI4kVideoMap_422_10Bit, 0},
    {VEXA_HDMI4kVideoMap_444_10Bit, 1},
    {VEXA_HDMI4kVideoMap_422_12Bit, 3},
});

inline constexpr NamedValue kModeNames[] = {{0, "Normal"}, {1, "Quad"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kVideoMap = kControl.Bits(0, 1, "VideoMap", kMapNames);
inline constexpr Field kVideoMode = kControl.Bit(2, "VideoMode", kModeNames);

}  // namespace vexa::hdmi_4k_expander
