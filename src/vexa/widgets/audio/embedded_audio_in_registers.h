/*
 * Describes the registers of eight audio de-embedders, spaced evenly; the fields are given for the
 * first bank and moved by whole banks for the others.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::embedded_audio_in {

inline constexpr uint32_t kBanks = 8;
inline constexpr uint32_t kBankSize = 8;

// Banks count from 0 and SDI inputs from 1, so the odd banks 1, 3, 5 and 7 are inputs 2, 4, 6 and
// 8.
constexpr bool HasLinks(uint32_t bank) { return bank % 2 == 1; }

inline constexpr NamedValue kDefinitions[] = {{0, "HD"}, {1, "SD"}};
inline constexpr NamedValue kLinks[] = {{0, "LinkA"}, {1, "LinkB"}};
inline constexpr NamedValue kLinksOfSdi2[] = {{0, "LinkA"}, {1, "LinkPrevB"}};
inline constexpr NamedValue kPresence[] = {{0, "Absent"}, {1, "Present"}};

// Of the first bank.
inline constexpr Register kControl{0};
inline constexpr Field kStandardDefinition = kControl.Bit(0).Values(kDefinitions);
inline constexpr Field kLinkB = kControl.Bit(4).Values(kLinks);

inline constexpr Register kStatus{1};
constexpr Field GroupPresent(uint32_t group) { return kStatus.Bit(group).Values(kPresence); }

}  // namespace vexa::embedded_audio_in
