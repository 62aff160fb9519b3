/*
 * Register map and code tables of the ghostbuster: modes and bypasses in register 0, an address
 * and data pair for the RealD table in 2 and 3, eighteen matrix coefficients from 4 to 21, and
 * both eyes' inputs in 63. The widget reaches the table and the matrices by computed position, so
 * the order of the coefficients matters.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/pipeline/ghostbuster_widget.h"

namespace vexa::ghostbuster {

inline constexpr NamedValue kModes[] = {{0, "Bypass"}, {1, "Dolby3D"}, {2, "RealDGhost"}};
// The field has two bits, and code 3 has no row, so it stands for no mode.
inline constexpr auto kModeCodes = MakeCodeTable<VexaGhostbuster3DProcessorMode>({
    {VEXA_Ghostbuster3DProcessorMode_Bypass, 0},
    {VEXA_Ghostbuster3DProcessorMode_Dolby3D, 1},
    {VEXA_Ghostbuster3DProcessorMode_RealDGhost, 2},
});

inline constexpr NamedValue kEdges[] = {{0, "FilterEdge Blanking"}, {1, "FilterEdge Extend"}};
inline constexpr auto kEdgeCodes = MakeCodeTable<VexaGhostbusterChromaFilterEdge>({
    {VEXA_GhostbusterChromaFilterEdge_Blanking, 0},
    {VEXA_GhostbusterChromaFilterEdge_Extend, 1},
});

inline constexpr NamedValue kFilters[] = {{0, "Full"}, {1, "Simple"}, {2, "Off"}};
// Off is a code of its own, 2, and not the zero value, which selects the full filter.
inline constexpr auto kFilterCodes = MakeCodeTable<VexaGhostbusterChromaFilterSelect>({
    {VEXA_GhostbusterChromaFilterSelect_Full, 0},
    {VEXA_GhostbusterChromaFilterSelect_Simple, 1},
    {VEXA_GhostbusterChromaFilterSelect_Off, 2},
});

inline constexpr NamedValue kGammaStates[] = {{0, "BypassGamma Off"}, {1, "BypassGamma On"}};
inline constexpr NamedValue kIncrementStates[] = {{0, "AddressAutoIncrement Off"}, {1, "AddressAutoIncrement On"}};

inline constexpr Register kMode{0, "Mode"};
inline constexpr Field kProcessorMode = kMode.Bits(0, 1, "Proc3DMode", kModes);
inline constexpr Field kRealDBypass = kMode.Bit(4, "RealDBypass", kOffOn);
inline constexpr Field kFilterEdge = kMode.Bit(8, "DecimatorFilterEdge", kEdges);
inline constexpr Field kFilter = kMode.Bits(12, 13, "DecimatorFilterMode", kFilters);
inline constexpr Field kGammaBypass = kMode.Bit(16, "BypassGammaLUTs", kGammaStates);
inline constexpr Field kCscBypass = kMode.Bit(20, "BypassCSC", kOffOn);
inline constexpr Field kChipscopeMode = kMode.Bits(28, 31, "ChipscopeMode");

inline constexpr Register kTableAddress{2, "RealD TableAddress"};
// Seven bits could address 128 entries, but the table has 96; the widget checks the bound, not the
// field.
inline constexpr Field kAddress = kTableAddress.Bits(0, 6, "RealD TableAddr");
inline constexpr Field kAutoIncrement = kTableAddress.Bit(8, "RealD AutoIncrement", kIncrementStates);

inline constexpr Register kTableData{3, "RealD TableData"};
inline constexpr Field kData = kTableData.Bits(0, 14, "RealD TableData");

// One register a coefficient: the left eye's matrix row by row, then the right eye's.
enum Coefficient : uint32_t { kRX, kRY, kRZ, kGX, kGY, kGZ, kBX, kBY, kBZ, kCoefficientCount };
inline constexpr Register kFirstCoefficient{4};
// A signed number of 27 bits, 24 of them after the binary point: 1.0 is 16777216, and the range
// runs from -4 to just under 4. This describes the first register; the others are reached by
// moving it.
inline constexpr Field kCoefficient = kFirstCoefficient.Bits(0, 26, "DolbyCSCCoef").FixedPoint(24);

inline constexpr Register kInputSelect{63, "InputSelect"};
inline constexpr Field kRightSource = kInputSelect.Bits(0, 7, "RightInputSelect");
inline constexpr Field kLeftSource = kInputSelect.Bits(8, 15, "LeftInputSelect");

}  // namespace vexa::ghostbuster
