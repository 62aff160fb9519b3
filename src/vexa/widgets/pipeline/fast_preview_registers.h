/*
 * Lays out the fast preview's registers by reusing the fast converter's setup and input select
 * registers and giving the setup bits other meanings.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/widgets/pipeline/fast_converter_registers.h"
#include "vexa/widgets/pipeline/fast_preview_widget.h"

namespace vexa::fast_preview {

using fast_converter::kSetup;
using fast_converter::kSourceA;
using fast_converter::kSourceB;

inline constexpr NamedValue kPhases[] = {{0, "GreenBlue"}, {1, "BlueGreen"}, {2, "GreenRed"}, {3, "RedGreen"}};
inline constexpr auto kPhaseCodes = MakeCodeTable<VexaBayerColorPhase>({
    {VEXA_BayerColorPhase_GreenBlue, 0},
    {VEXA_BayerColorPhase_BlueGreen, 1},
    {VEXA_BayerColorPhase_GreenRed, 2},
    {VEXA_BayerColorPhase_RedGreen, 3},
});

// These fields lie within the bits the fast converter uses for its right discard count, so the two
// layouts cannot both apply to one block. RedGreen with averaging off and cropping on is 3 + 8 =
// 11.
inline constexpr Field kPhase = kSetup.Bits(0, 1, "BayerPhase", kPhases);
inline constexpr Field kGreenAverage = kSetup.Bit(2, "GreenAverage", kDisableEnable);
inline constexpr Field kCrop = kSetup.Bit(3, "CropEnable", kDisableEnable);

inline constexpr Register kInputSelect = fast_converter::kInputSelect.reg.Named("FastPreview InputSelect");

// Shares number 0 with kSetup; only the virtual marking keeps the two apart.
inline constexpr Register kConfiguration = Register{0, "VideoConfiguration"}.Virtual();

}  // namespace vexa::fast_preview
