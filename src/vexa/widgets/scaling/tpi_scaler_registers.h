#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::tpi_scaler {

inline constexpr NamedValue kModes[] = {{0, "FullBandwidth"}, {1, "MultiplexedChroma"}};
inline constexpr NamedValue kFilters[] = {{0, "21Tap"}, {1, "3Tap"}, {2, "Unity"}};
inline constexpr NamedValue kEdgeModes[] = {{0, "BlankingBlack"}, {1, "Extend"}, {2, "Bypass"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kLastChannel = kControl.Bits(0, 1, "NumberOfChannels");

inline constexpr uint32_t kChannelCount = 4;
inline constexpr Register kChannelControl{1, "Channel1Control"};
inline constexpr Field kMode = kChannelControl.Bit(0, "ChannelMode", kModes);
inline constexpr Field kHFilter = kChannelControl.Bits(4, 5, "ChannelHFilterSelect");
inline constexpr Field kVFilter = kChannelControl.Bits(8, 9, "ChannelVFilterSelect", kFilters);
inline constexpr Field kHEdgeMode = kChannelControl.Bits(12, 13, "ChannelHEdgeMode");
inline constexpr Field kVEdgeMode = kChannelControl.Bits(16, 17, "ChannelVEdgeMode", kEdgeModes);
inline constexpr Field kBlackLevel = kChannelControl.Bits(24, 31, "ChannelBlackLevel");

inline constexpr Register kSourceSelect{63, "SourceSelect"};
// The up-scaler has one source.
inline constexpr Field kSource = kSourceSelect.Bits(0, 7, "Source");
// The down-scaler has four.
inline constexpr Field kEvenLineEvenPixel = kSourceSelect.Bits(0, 7, "EvenLineEvenPixel");
inline constexpr Field kEvenLineOddPixel = kSourceSelect.Bits(8, 15, "EvenLineOddPixel");
inline constexpr Field kOddLineEvenPixel = kSourceSelect.Bits(16, 23, "OddLineEvenPixel");
inline constexpr Field kOddLineOddPixel = kSourceSelect.Bits(24, 31, "OddLineOddPixel");

}  // namespace vexa::tpi_scaler
