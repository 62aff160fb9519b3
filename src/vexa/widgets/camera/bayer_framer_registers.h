/*
 * Lays out the framer's three registers and ties the public framing modes to their register codes,
 * for the widget to read, write and describe.
 */
#pragma once

#include "vexa/widgets/camera/bayer_framer_widget.h"

namespace vexa::bayer_framer {

inline constexpr NamedValue kModes[] = {{0, "Canon"}, {1, "QAZ"}};
// The enumerators are one above the codes, since 0 means Unknown there, so a mode has to pass
// through this table.
inline constexpr auto kModeCodes = MakeCodeTable<VexaBayerFramerMode>({
    {VEXA_BayerFramerMode_Canon, 0},
    {VEXA_BayerFramerMode_QAZ, 1},
});

inline constexpr Register kWidths{0, "VideoH"};
inline constexpr Field kActivePixels = kWidths.Bits(0, 11, "ActivePixels");
inline constexpr Field kTotalPixels = kWidths.Bits(16, 27, "TotalPixels");

inline constexpr Register kEdgeOffsets{1, "EdgeOffset"};
inline constexpr Field kLeftOffset = kEdgeOffsets.Bits(0, 11, "PixelLeft");
inline constexpr Field kRightOffset = kEdgeOffsets.Bits(16, 27, "PixelRight");

inline constexpr Register kEdgeSize{2, "EdgeSize"};
inline constexpr Field kEdgePixels = kEdgeSize.Bits(0, 3, "PixelCount");
inline constexpr Field kMode = kEdgeSize.Bit(8, "FramerMode", kModes);

}  // namespace vexa::bayer_framer
