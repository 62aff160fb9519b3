/*
 * Describes the registers of two generations of the de-Bayer block, which share the register
 * numbers and many of the fields. Where they differ, the second has its own phase codes and fields
 * further down, some on bits that the first uses for something else. A widget must therefore pair
 * a field with the constants of its own generation.
 */
#pragma once

#include "vexa/widgets/camera/de_bayer_widget.h"
#include "vexa/widgets/input_select.h"

namespace vexa::de_bayer {

inline constexpr NamedValue kPhases[] = {{0, "RedGreen"}, {1, "GreenRed"}, {2, "BlueGreen"}, {3, "GreenBlue"}};
inline constexpr auto kPhaseCodes = MakeCodeTable<VexaDeBayerColorPhase>({
    {VEXA_DeBayerColorPhase_RedGreen, 0},
    {VEXA_DeBayerColorPhase_GreenRed, 1},
    {VEXA_DeBayerColorPhase_BlueGreen, 2},
    {VEXA_DeBayerColorPhase_GreenBlue, 3},
});

inline constexpr Register kControl{0, "BayerControl"};
inline constexpr Field kPhase = kControl.Bits(0, 1, "Phase", kPhases);
inline constexpr Field kBlankLeft = kControl.Bit(4, "BlankLeft");
inline constexpr Field kBlankRight = kControl.Bit(5, "BlankRight");
inline constexpr Field kBlankTop = kControl.Bit(6, "BlankTop");
inline constexpr Field kBlankBottom = kControl.Bit(7, "BlankBottom");
inline constexpr Field kEdgeHeight = kControl.Bits(8, 15, "VEdgeCount");
inline constexpr Field kDiscard = kControl.Bits(16, 23, "HBlankCount");
inline constexpr Field kEdgeWidth = kControl.Bits(24, 31, "HEdgeCount");

inline constexpr Register kHorizontal{1, "VideoH"};
// Thirteen bits, because a width of 4096 does not fit in twelve.
inline constexpr Field kActivePixels = kHorizontal.Bits(0, 12, "ActivePixels");

inline constexpr Register kVertical{2, "VideoV"};
inline constexpr Field kActiveLines = kVertical.Bits(0, 12, "ActiveLines");

inline constexpr Register kBlank{3, "Blank"};
inline constexpr Field kBlankValue = kBlank.Bits(0, 11, "Value");

inline constexpr InputSelect kInput{"DeBayer InputSelect"};

// What the second generation has instead.

inline constexpr NamedValue kV2Phases[] = {{0, "GreenBlue"}, {1, "BlueGreen"}, {2, "RedGreen"}, {3, "GreenRed"}};
// The phase sits in the same two bits as before, but its codes differ: RedGreen is 0 in the first
// table and 2 here.
inline constexpr auto kV2PhaseCodes = MakeCodeTable<VexaDeBayerColorPhase>({
    {VEXA_DeBayerColorPhase_GreenBlue, 0},
    {VEXA_DeBayerColorPhase_BlueGreen, 1},
    {VEXA_DeBayerColorPhase_RedGreen, 2},
    {VEXA_DeBayerColorPhase_GreenRed, 3},
});

// These are the low bits of kEdgeHeight, and those of kBlankLines the low bits of kEdgeWidth, so
// writing an edge size changes a blank count and the axes are swapped.
inline constexpr Field kBlankPixels = kControl.Bits(8, 11, "HBlankCount");
inline constexpr Field kBlankLines = kControl.Bits(24, 27, "VBlankCount");
inline constexpr Field kDelayPixels = kVertical.Bits(16, 20, "HDelayCount");
inline constexpr Field kDelayLines = kVertical.Bits(24, 28, "VDelayCount");

/// The edge and delay fields hold their size plus this.
inline constexpr uint32_t kEdgeBias = 2;

[[nodiscard]] inline QazStatus WriteEdge(const RegisterBank& bank, const Field& field, uint32_t size) {
  // A size of 8 is stored as 10. In the 5-bit delay fields the largest size that fits is 31 - 2 =
  // 29.
  return bank.Write(field, size + kEdgeBias);
}

[[nodiscard]] inline QazStatus ReadEdge(const RegisterBank& bank, const Field& field, uint32_t& size) {
  uint32_t count = 0;
  VEXA_TRY(bank.Read(field, count));
  // A field of 0 or 1 reads as size 0, where the plain subtraction would wrap.
  size = count < kEdgeBias ? 0 : count - kEdgeBias;
  return QAZ_STATUS_SUCCESS;
}

}  // namespace vexa::de_bayer
