/*
 * Ties the modes of the analog output DACs to the picture formats and signal types that they
 * serve, as constant tables. kModeCodes carries a mode to the hardware's code and back.
 * kSelections tells which mode a format and a type need, through SelectMode, and also leads from a
 * mode back to its type and format. kVerifications is the narrower list against which a mode
 * already set is checked. A new mode needs a row in kModeCodes before it can be written, and a row
 * in kSelections before a format can select it.
 */
#pragma once

#include <algorithm>
#include <initializer_list>

#include "vexa/common/code_table.h"
#include "vexa/widgets/analog/analog_video_out_widget.h"

namespace vexa::analog_out {

// The enum's values are not the hardware's codes, so a mode must pass through this table in both
// directions: Component576iRGB is 5 in the enum and 6 in the register. Codes 4, 5 and 8 have no
// row, and neither has None. Encoding None therefore finds nothing, and reading one of those codes
// gives None.
inline constexpr auto kModeCodes = MakeCodeTable<VexaAnalogVideoOutDACMode>({
    {VEXA_AnalogVideoOutDACMode_Component480iRGB, 0},
    {VEXA_AnalogVideoOutDACMode_Component480iSMPTE, 1},
    {VEXA_AnalogVideoOutDACMode_Component480iBetacam, 2},
    {VEXA_AnalogVideoOutDACMode_Component480iBetacamJapan, 3},
    {VEXA_AnalogVideoOutDACMode_Component576iRGB, 6},
    {VEXA_AnalogVideoOutDACMode_Component576iSMPTE, 7},
    {VEXA_AnalogVideoOutDACMode_Component1080i2997_30RGB, 9},
    {VEXA_AnalogVideoOutDACMode_Component1080psf2398_24RGB, 10},
    {VEXA_AnalogVideoOutDACMode_Component720p50RGB, 11},
    {VEXA_AnalogVideoOutDACMode_Component1080i2997_30SMPTE, 12},
    {VEXA_AnalogVideoOutDACMode_Component1080psf2398_24SMPTE, 13},
    {VEXA_AnalogVideoOutDACMode_Component720p60SMPTE, 14},
    {VEXA_AnalogVideoOutDACMode_Component1080p2398_24SMPTE, 15},
    {VEXA_AnalogVideoOutDACMode_Component1080p2997_30SMPTE, 16},
    {VEXA_AnalogVideoOutDACMode_Component1080p25SMPTE, 17},
    {VEXA_AnalogVideoOutDACMode_Component720p50SMPTE, 18},
    {VEXA_AnalogVideoOutDACMode_Component1080i25SMPTE, 19},
    {VEXA_AnalogVideoOutDACMode_Component1080i25RGB, 20},
    {VEXA_AnalogVideoOutDACMode_Component720p60RGB, 21},
    {VEXA_AnalogVideoOutDACMode_Composite480iWSetup, 22},
    {VEXA_AnalogVideoOutDACMode_Composite480iNoSetup, 23},
    {VEXA_AnalogVideoOutDACMode_Composite576i, 24},
    {VEXA_AnalogVideoOutDACMode_Composite480iPALM, 25},
});

// A DAC mode, with the output type and the formats that it serves.
struct ModeUse {
  // The comparison is exact, so each rate that a mode serves needs an entry of its own: 29.97 and
  // 30 are two formats. An empty list serves nothing.
  constexpr bool Has(VexaVideoFormat format) const { return std::ranges::count(formats, format) > 0; }

  // A mode has at most one row in each table, so a search by mode has one possible answer.
  VexaAnalogVideoOutDACMode mode;
  // Holds 1 to 4 for a component type and 5 to 7 for a composite one, so one integer comparison
  // tells the rows of both enums apart.
  int32_t type;  // Component and composite types share one numbering.
  // The list refers to an array that it does not own; for the constant tables below, that array
  // lasts as long as the table. A composite row must have an entry, because GetCompositeFormat
  // reports the first one as the format in use.
  std::initializer_list<VexaVideoFormat> formats;
};

// The types are kept as int32_t so that the values of two unrelated enums fit the one type field
// of ModeUse.
inline constexpr int32_t kRgb = VEXA_AnalogComponentOutType_RGB;
inline constexpr int32_t kSmpte = VEXA_AnalogComponentOutType_SMPTE;
inline constexpr int32_t kBetacam = VEXA_AnalogComponentOutType_Betacam;
inline constexpr int32_t kBetacamJapan = VEXA_AnalogComponentOutType_BetacamJapan;
// This type and the two after it must stay consecutive, with kNoSetup lowest and kPalM highest,
// because IsComposite tests a range.
inline constexpr int32_t kNoSetup = VEXA_AnalogCompositeOutType_NoSetup;
inline constexpr int32_t kWithSetup = VEXA_AnalogCompositeOutType_WithSetup;
inline constexpr int32_t kPalM = VEXA_AnalogCompositeOutType_PALM;

// The mode lookups in analog_video_out_widget.cpp also name this format and the next directly,
// since the SD formats have rules of their own there.
inline constexpr VexaVideoFormat k486i2997 = VEXA_VideoFormat_720x486i_2997;
inline constexpr VexaVideoFormat k576i2500 = VEXA_VideoFormat_720x576i_2500;
inline constexpr VexaVideoFormat k720p5000 = VEXA_VideoFormat_1280x720p_5000;
inline constexpr VexaVideoFormat k720p5994 = VEXA_VideoFormat_1280x720p_5994;
inline constexpr VexaVideoFormat k720p6000 = VEXA_VideoFormat_1280x720p_6000;
inline constexpr VexaVideoFormat k1080i2500 = VEXA_VideoFormat_1920x1080i_2500;
inline constexpr VexaVideoFormat k1080i2997 = VEXA_VideoFormat_1920x1080i_2997;
inline constexpr VexaVideoFormat k1080i3000 = VEXA_VideoFormat_1920x1080i_3000;
inline constexpr VexaVideoFormat k1080psf2398 = VEXA_VideoFormat_1920x1080psf_2398;
inline constexpr VexaVideoFormat k1080psf2400 = VEXA_VideoFormat_1920x1080psf_2400;
// In kSelections this format and the next share a mode with 1080i at the same rates. Their absence
// from kVerifications means that a mode chosen for them does not verify afterwards.
inline constexpr VexaVideoFormat k1080psf2997 = VEXA_VideoFormat_1920x1080psf_2997;
inline constexpr VexaVideoFormat k1080psf3000 = VEXA_VideoFormat_1920x1080psf_3000;
// The 1080p formats have rows for SMPTE alone, so asking for them as RGB selects None.
inline constexpr VexaVideoFormat k1080p2398 = VEXA_VideoFormat_1920x1080p_2398;
inline constexpr VexaVideoFormat k1080p2400 = VEXA_VideoFormat_1920x1080p_2400;
inline constexpr VexaVideoFormat k1080p2500 = VEXA_VideoFormat_1920x1080p_2500;
inline constexpr VexaVideoFormat k1080p2997 = VEXA_VideoFormat_1920x1080p_2997;
inline constexpr VexaVideoFormat k1080p3000 = VEXA_VideoFormat_1920x1080p_3000;

// What a type and a format select.
inline constexpr ModeUse kSelections[] = {
    {VEXA_AnalogVideoOutDACMode_Component480iRGB, kRgb, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Component480iSMPTE, kSmpte, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Component480iBetacam, kBetacam, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Component480iBetacamJapan, kBetacamJapan, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Component576iRGB, kRgb, {k576i2500}},
    {VEXA_AnalogVideoOutDACMode_Component576iSMPTE, kSmpte, {k576i2500}},
    {VEXA_AnalogVideoOutDACMode_Component1080i2997_30RGB, kRgb, {k1080i2997, k1080i3000, k1080psf2997, k1080psf3000}},
    {VEXA_AnalogVideoOutDACMode_Component1080psf2398_24RGB, kRgb, {k1080psf2398, k1080psf2400}},
    {VEXA_AnalogVideoOutDACMode_Component720p50RGB, kRgb, {k720p5000}},
    {VEXA_AnalogVideoOutDACMode_Component1080i2997_30SMPTE,
     kSmpte,
     {k1080i2997, k1080i3000, k1080psf2997, k1080psf3000}},
    {VEXA_AnalogVideoOutDACMode_Component1080psf2398_24SMPTE, kSmpte, {k1080psf2398, k1080psf2400}},
    {VEXA_AnalogVideoOutDACMode_Component720p60SMPTE, kSmpte, {k720p5994, k720p6000}},
    {VEXA_AnalogVideoOutDACMode_Component1080p2398_24SMPTE, kSmpte, {k1080p2398, k1080p2400}},
    {VEXA_AnalogVideoOutDACMode_Component1080p2997_30SMPTE, kSmpte, {k1080p2997, k1080p3000}},
    {VEXA_AnalogVideoOutDACMode_Component1080p25SMPTE, kSmpte, {k1080p2500}},
    {VEXA_AnalogVideoOutDACMode_Component720p50SMPTE, kSmpte, {k720p5000}},
    {VEXA_AnalogVideoOutDACMode_Component1080i25SMPTE, kSmpte, {k1080i2500}},
    {VEXA_AnalogVideoOutDACMode_Component1080i25RGB, kRgb, {k1080i2500}},
    {VEXA_AnalogVideoOutDACMode_Component720p60RGB, kRgb, {k720p5994, k720p6000}},
    {VEXA_AnalogVideoOutDACMode_Composite480iWSetup, kWithSetup, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Composite480iNoSetup, kNoSetup, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Composite576i, kNoSetup, {k576i2500}},
    {VEXA_AnalogVideoOutDACMode_Composite480iPALM, kPalM, {k486i2997}},
};

// What verification accepts, which is less.
inline constexpr ModeUse kVerifications[] = {
    {VEXA_AnalogVideoOutDACMode_Component480iRGB, kRgb, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Component480iSMPTE, kSmpte, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Component480iBetacam, kBetacam, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Component480iBetacamJapan, kBetacamJapan, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Component576iRGB, kRgb, {k576i2500}},
    {VEXA_AnalogVideoOutDACMode_Component576iSMPTE, kSmpte, {k576i2500}},
    {VEXA_AnalogVideoOutDACMode_Component1080i2997_30RGB, kRgb, {k1080i2997, k1080i3000}},
    {VEXA_AnalogVideoOutDACMode_Component1080psf2398_24RGB, kRgb, {k1080psf2398, k1080psf2400}},
    {VEXA_AnalogVideoOutDACMode_Component720p50RGB, kRgb, {k720p5000}},
    {VEXA_AnalogVideoOutDACMode_Component1080i2997_30SMPTE, kSmpte, {k1080i2997, k1080i3000}},
    {VEXA_AnalogVideoOutDACMode_Component1080psf2398_24SMPTE, kSmpte, {k1080psf2398, k1080psf2400}},
    {VEXA_AnalogVideoOutDACMode_Component720p60SMPTE, kSmpte, {k720p6000}},
    {VEXA_AnalogVideoOutDACMode_Component720p50SMPTE, kSmpte, {k720p5000}},
    {VEXA_AnalogVideoOutDACMode_Component1080i25SMPTE, kSmpte, {k1080i2500}},
    {VEXA_AnalogVideoOutDACMode_Component1080i25RGB, kRgb, {k1080i2500}},
    {VEXA_AnalogVideoOutDACMode_Component720p60RGB, kRgb, {k720p5994, k720p6000}},
    {VEXA_AnalogVideoOutDACMode_Composite480iWSetup, kWithSetup, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Composite480iNoSetup, kNoSetup, {k486i2997}},
    {VEXA_AnalogVideoOutDACMode_Composite576i, kNoSetup, {k576i2500}},
    {VEXA_AnalogVideoOutDACMode_Composite480iPALM, kPalM, {k486i2997}},
};

// Takes in 5, 6 and 7. The component types 1 to 4 and the composite type None, which is 0, fall
// outside.
constexpr bool IsComposite(int32_t type) { return type >= kNoSetup && type <= kPalM; }

// None if there is no such mode.
constexpr VexaAnalogVideoOutDACMode SelectMode(VexaVideoFormat format, int32_t type) {
  // A type and a format occur together in at most one row, so the order of the rows does not
  // affect the result. For 720p at 59.94 and type 2 the search ends at Component720p60SMPTE, while
  // 1080p at 25 and type 1 matches nothing.
  for (const ModeUse& use : kSelections) {
    if (use.type == type && use.Has(format)) return use.mode;
  }
  // The caller decides what None means, as it can come from a type that does not suit the format
  // or from a format that has no row.
  return VEXA_AnalogVideoOutDACMode_None;
}

}  // namespace vexa::analog_out
