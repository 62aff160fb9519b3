/*
 * Gives names and bit positions to the mode, table and source registers that the look-up table
 * widget uses. Fields are cut from the registers defined here and from the shared matrix
 * registers, and many carry value names for describing the registers. The code tables translate
 * enumerations whose values differ from the register codes.
 */
#pragma once

#include "vexa/widgets/color/dual_matrix_lut_widget.h"
#include "vexa/widgets/matrix_stage.h"

namespace vexa::dual_matrix_lut {

inline constexpr NamedValue kWideEdges[] = {{0, "Black"}, {1, "Extend"}, {2, "OriginalBlkg"}, {3, "Mirror"}};
inline constexpr NamedValue kFalseTrue[] = {{0, "False"}, {1, "True"}};
// The enumeration keeps 0 for Unknown, so its values are one above the codes: On is 2 and is
// written as 1.
inline constexpr auto k4KModeCodes = MakeCodeTable<VexaLUT3D4KEnableMode>({
    {VEXA_LUT3D4KEnableMode_Off, 0},
    {VEXA_LUT3D4KEnableMode_On, 1},
});
inline constexpr auto kFirstWidgetCodes = MakeCodeTable<VexaLUT3D4KFirstWidget>({
    {VEXA_LUT3D4KFirstWidget_False, 0},
    {VEXA_LUT3D4KFirstWidget_True, 1},
});

inline constexpr Field kWideFilterEdge = matrix::kMode.Bits(8, 9, "ChromaFilterEdge", kWideEdges);
inline constexpr Field kInterpolator =
    matrix::kFilterSelect.Named("ChromaIntrpFilterSelect").Values(matrix::kLongFilters);
inline constexpr Field kDecimator = matrix::kMode.Bits(16, 17, "ChromaDecmtFilterSelect", matrix::kFilters);
inline constexpr Field k4KMode = matrix::kMode.Bit(28, "4KMode", kOffOn);
inline constexpr Field kFirstWidget = matrix::kMode.Bit(31, "4KFirstWidget", kFalseTrue);

inline constexpr NamedValue kLUTModes[] = {{0, "LUTBypass"}, {1, "LUTEnable"}};
inline constexpr NamedValue kBanks[] = {{0, "LUTBank0"}, {1, "LUTBank1"}};
inline constexpr NamedValue kChannels[] = {
    {0, "LUTWriteChannelNone"}, {1, "LUTWriteChannel0"},   {2, "LUTWriteChannel1"},
    {4, "LUTWriteChannel2"},    {7, "LUTWriteChannelAll"},
};
inline constexpr NamedValue kReset[] = {{1, "LUTAddressReset"}};

inline constexpr Register kLUTMode{14, "LUTMode"};
inline constexpr Field kLUTEnable = kLUTMode.Bit(0, "LUTEnable", kLUTModes);
inline constexpr Field kBankSelect0 = kLUTMode.Bit(4, "LUTBankSelect0");
inline constexpr Field kBankSelect1 = kLUTMode.Bit(5, "LUTBankSelect1");
inline constexpr Field kBankSelect2 = kLUTMode.Bit(6, "LUTBankSelect2", kBanks);
inline constexpr Field kWriteChannels = kLUTMode.Bits(8, 10, "LUTWriteChannelSelect", kChannels);
// The two reset bits share a register and a name. A widget is given its reset field through the
// constructor and describes only that one.
inline constexpr Field kLUT3DAddressReset = kLUTMode.Bit(12, "LUTAddressReset", kReset);
inline constexpr Field kProcAmpAddressReset = kLUTMode.Bit(16, "LUTAddressReset", kReset);

// One entry for each level from -512 to 1535: 1535 + 512 + 1 = 2048, which takes 11 address bits.
inline constexpr int32_t kEntries = 2048;
inline constexpr int32_t kMinLevel = -512;
inline constexpr int32_t kMaxLevel = 1535;
inline constexpr NamedValue kTableFacts[] = {
    {kEntries, "LUTSize"}, {kMinLevel, "MinLUTVideoLevel"}, {kMaxLevel, "MaxLUTVideoLevel"}};

inline constexpr Register kLUTData{15, "LUTDataWrite"};
inline constexpr Field kDataWord = kLUTData.Whole("LUTDataWrite").Values(kTableFacts).Decimal();
// Eleven bits hold the whole range in two's complement without overlap: 1535 is 0x5FF and -512 is
// 0x600.
inline constexpr Field kDataLevel = kLUTData.Bits(0, 10);
inline constexpr Field kDataExtra = kLUTData.Bits(11, 17);

inline constexpr Register kSource{63, "SourceSelect"};
inline constexpr Field kSourceSelect = kSource.Bits(0, 7, "SourceSelect");

}  // namespace vexa::dual_matrix_lut
