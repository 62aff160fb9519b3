/*
 * Maps the four registers that the mixer keyer widget programs, each with its bit fields, and
 * gives the code for each enumeration value that a field takes. The widget passes the fields and
 * code tables to its register bank to read and write, and the registers with their fields to
 * Describe for the register index. Name tables and code tables share numbers, so a new code needs
 * an entry in both.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/pipeline/mixer_keyer_widget.h"

namespace vexa::mixer_keyer {

inline constexpr NamedValue kSelectNames[] = {
    {0, "LayerOff"}, {1, "ThisChannel"},      {2, "AlternateChannel"},      {3, "StillStore"},
    {4, "Black"},    {5, "ThisChannelBlack"}, {6, "AlternateChannelBlack"}, {7, "StillStoreBlack"}};
// The eight codes fill a three-bit layer field, so each value such a field can hold has an entry
// here.
inline constexpr auto kSelectCodes = MakeCodeTable<VexaMixerKeyerLayerSelect>({
    {VEXA_MixerKeyerLayerSelect_LayerOff, 0},
    {VEXA_MixerKeyerLayerSelect_ThisChannel, 1},
    {VEXA_MixerKeyerLayerSelect_AlternateChannel, 2},
    {VEXA_MixerKeyerLayerSelect_StillStore, 3},
    {VEXA_MixerKeyerLayerSelect_Black, 4},
    {VEXA_MixerKeyerLayerSelect_ThisChannelBlack, 5},
    {VEXA_MixerKeyerLayerSelect_AlternateChannelBlack, 6},
    {VEXA_MixerKeyerLayerSelect_StillStoreBlack, 7},
});

inline constexpr NamedValue kFormatNames[] = {{0, "422"}, {1, "444"}};
inline constexpr auto kFormatCodes = MakeCodeTable<VexaMixerKeyerPixelFormat>({
    {VEXA_MixerKeyerPixelFormat_422, 0},
    {VEXA_MixerKeyerPixelFormat_444, 1},
});

inline constexpr NamedValue kKeyBusNames[] = {{0, "KeyBus K A"}, {1, "KeyBus Y G"}};

// Top on ThisChannel, middle on LayerOff, bottom on Black and format 444 together give 0x1104.
inline constexpr Register kPriority{0, "SourcePrioritySelect"};
inline constexpr Field kTopLayer = kPriority.Bits(8, 10, "TopLayerSelect", kSelectNames);
inline constexpr Field kMiddleLayer = kPriority.Bits(4, 6, "MiddleLayerSelect", kSelectNames);
inline constexpr Field kBottomLayer = kPriority.Bits(0, 2, "BottomLayerSelect", kSelectNames);
inline constexpr Field kPixelFormat = kPriority.Bit(12, "PixelFormat", kFormatNames);

inline constexpr Register kMatteLuma = Register{1, "BackgroundMatteGeneratorLuma"}.Decimal();
inline constexpr Field kMatteY = kMatteLuma.Bits(0, 15, "BkgdMatteGenY");

// Cr takes the upper half: Cr 0x1234 with Cb 0x5678 makes 0x12345678.
inline constexpr Register kMatteChroma = Register{2, "BackgroundMatteGeneratorChroma"}.Decimal();
inline constexpr Field kMatteCb = kMatteChroma.Bits(0, 15, "BkgdMatteGenCb");
inline constexpr Field kMatteCr = kMatteChroma.Bits(16, 31, "BkgdMatteGenCr");

// Each key has a seven-bit select with its bus bit directly above. SetInputSelects relies on this:
// an eight-bit key code of 0x85 gives select 5 and bus 1.
inline constexpr Register kInputSelect{63, "InputSelect"};
inline constexpr Field kBgKey = kInputSelect.Bits(0, 6, "BackgroundKey");
inline constexpr Field kBgKeyBus = kInputSelect.Bit(7, "BackgroundKeyBus");
inline constexpr Field kBgVideo = kInputSelect.Bits(8, 15, "BackgroundVideo");
inline constexpr Field kFgKey = kInputSelect.Bits(16, 22, "ForegroundKey");
inline constexpr Field kFgKeyBus = kInputSelect.Bit(23, "ForegroundKeyBus", kKeyBusNames);
inline constexpr Field kFgVideo = kInputSelect.Bits(24, 31, "ForegroundVideo");

}  // namespace vexa::mixer_keyer
