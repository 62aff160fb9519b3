/*
 * Lays out the legalizer's own settings in the mode register that it shares with the matrix code,
 * and places its three colour limiters. The code tables link the public enumerations to the
 * register's codes, and the named values label those codes in words.
 */
#pragma once

#include "vexa/widgets/color/dual_matrix_registers.h"
#include "vexa/widgets/color/rgb_legalizer_widget.h"
#include "vexa/widgets/matrix_stage.h"

namespace vexa::legalizer {

inline constexpr NamedValue k4KModes[] = {{0, "Off"}, {1, "Quadrants"}, {2, "2SI"}};
// Maps the public modes, which start at 1, to codes that start at 0. The field has two bits, so it
// can also hold 3, which has no entry here.
inline constexpr auto k4KModeCodes = MakeCodeTable<VexaRGBLegalizer4KMode>({
    {VEXA_RGBLegalizer4KMode_Off, 0},
    {VEXA_RGBLegalizer4KMode_Quadrants, 1},
    {VEXA_RGBLegalizer4KMode_2SI, 2},
});

inline constexpr auto kClipCodes = MakeCodeTable<VexaRGBLegalizerRGBClipMode>({
    {VEXA_RGBLegalizerRGBClipMode_Off, 0},
    {VEXA_RGBLegalizerRGBClipMode_On, 1},
});

inline constexpr NamedValue kFilters[] = {{0, "ChromaFilter Average"}, {1, "ChromaFilter None"}};
// Serves both the interpolator and the decimator. A clear bit means averaging, and a set bit means
// no filter.
inline constexpr auto kFilterCodes = MakeCodeTable<VexaRGBLegalizerChromaFilterSelect>({
    {VEXA_RGBLegalizerChromaFilterSelect_Average, 0},
    {VEXA_RGBLegalizerChromaFilterSelect_None, 1},
});

inline constexpr Field k4KMode = matrix::kMode.Bits(0, 1, "4KMode", k4KModes);
inline constexpr Field kClip = matrix::kMode.Bit(4, "RGBClip", kOffOn);
inline constexpr Field kInterpolator = matrix::kMode.Bit(12, "ChromaIntrpFilterSelect", kFilters);
inline constexpr Field kDecimator = matrix::kMode.Bit(16, "ChromaDecmtFilterSelect");

inline constexpr dual_matrix::Limiter kGLimiter{31};
inline constexpr dual_matrix::Limiter kBLimiter{32};
inline constexpr dual_matrix::Limiter kRLimiter{33};

}  // namespace vexa::legalizer
