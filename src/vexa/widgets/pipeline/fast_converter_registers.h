#pragma once

#include "vexa/widgets/input_select.h"

// The fast converter and the fast preview are one design, with other fields in the setup register.
namespace vexa::fast_converter {

inline constexpr Register kSetup{0, "VideoSetup"};
inline constexpr Field kRightDiscard = kSetup.Bits(0, 7, "RightPixelDiscard");
inline constexpr Field kLeftDiscard = kSetup.Bits(8, 15, "LeftPixelDiscard");

inline constexpr InputSelect kInputSelect{"FastConverter InputSelect", "InputSelect SourceA"};
inline constexpr Field kSourceA = kInputSelect.source;
inline constexpr Field kSourceB = kSourceA.Moved(0, 8).Named("InputSelect SourceB");

}  // namespace vexa::fast_converter
