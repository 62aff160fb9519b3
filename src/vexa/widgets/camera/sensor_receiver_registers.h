/*
 * Lays out the registers of a sensor receiver: resets and line count, error status, frame counts,
 * the vertical window, dither, matte colours, and the full field and per-channel corrections. Each
 * field is cut from the register declared just above it, with its bit range, its label and, for
 * some, the names of its values. A Correction describes a group of four registers together with
 * the way a number is coded in them.
 */
#pragma once

#include <array>

#include "vexa/device/registers/field.h"

namespace vexa::sensor_receiver {

inline constexpr NamedValue kResetStates[] = {{0, "Normal Mode"}, {1, "Reset"}};
inline constexpr NamedValue kResolutions[] = {{0, "2160 Lines"}, {1, "3072 Lines"}};
inline constexpr NamedValue kAlignmentModes[] = {{0, "Alignment Normal Mode"}, {1, "Enabled"}};
inline constexpr NamedValue kErrorResets[] = {{0, "Reset Error Clear"}, {1, "Reset Error Count"}};

// The resolution and alignment mode bits share this register with the resets, so a write of the
// whole word for a reset has to carry bits 4 and 8 along.
inline constexpr Register kReset{0, "Reset"};
inline constexpr Field kPllReset = kReset.Bit(0, "PLL Reset");
inline constexpr Field kFifoReset = kReset.Bit(1, "FIFO Reset");
inline constexpr Field kAlignerReset = kReset.Bit(2, "Aligner Reset", kResetStates);
inline constexpr Field kReceiverReset = kReset.Bit(3, "Receiver Reset");
inline constexpr Field k3072Lines = kReset.Bit(4, "Vertical Resolution", kResolutions);
inline constexpr Field kAlignmentMode = kReset.Bit(8, "Alignment Mode", kAlignmentModes);

inline constexpr Register kErrorStatus{1, "Error Status"};
inline constexpr Field kAligners = kErrorStatus.Bits(0, 15, "Aligner Status").Decimal();
inline constexpr Field kErrorCount = kErrorStatus.Bits(16, 23, "Error Count");
inline constexpr Field kErrorReset = kErrorStatus.Bit(31, "Error Reset", kErrorResets);

inline constexpr Register kFrameTrigger = Register{2, "FrameTriggerCount"}.Decimal();
inline constexpr Register kFrameOffset = Register{3, "FrameOffsetCount"}.Decimal();

inline constexpr Register kWindow{4, "Vertical ROI"};
// Ten bits reach 1023, enough for a window of 2160 lines anywhere in 3072, where the last start is
// 3072 - 2160 = 912.
inline constexpr Field kWindowStart = kWindow.Bits(0, 9, "Vertical ROI StartOffset");
inline constexpr Field kWindowLines = kWindow.Bits(16, 27, "Vertical ROI LineCount");

inline constexpr Register kDither{5, "DitherControl"};
inline constexpr Field kDataEnable = kDither.Bits(0, 3, "LSBDataEnable");
inline constexpr Field kDitherEnable = kDither.Bits(4, 7, "LSBDitherEnable");
inline constexpr Field kDitherShift = kDither.Bits(8, 11, "DitherBitShift");
inline constexpr Field kColorMode = kDither.Bit(12, "ColorMode", kDisableEnable);
inline constexpr Field kColorData = kDither.Bits(16, 27, "ColorData");
inline constexpr Field kDataShift = kDither.Bits(28, 30, "DataBitShift");
inline constexpr Field kMatteEnable = kDither.Bit(31, "MatteEnable");

// Twelve bits for a colour and two colours to a word: a red of 0x123 and a green1 of 0x456 give
// 0x04560123.
inline constexpr Register kMatte0{6, "MatteColor0"};
inline constexpr Field kMatteRed = kMatte0.Bits(0, 11, "Red");
inline constexpr Field kMatteGreen1 = kMatte0.Bits(16, 27, "Green1");

inline constexpr Register kMatte1{7, "MatteColor1"};
inline constexpr Field kMatteGreen2 = kMatte1.Bits(0, 11, "Green2");
inline constexpr Field kMatteBlue = kMatte1.Bits(16, 27, "Blue");

/// By field, then by line.
inline constexpr Register kFullFieldAddresses[2][2] = {
    {{16, "FullField1 Line1 Address"}, {17, "FullField1 Line2 Address"}},
    {{18, "FullField2 Line1 Address"}, {19, "FullField2 Line2 Address"}},
};

inline constexpr Register kFullField{20, "FullFieldControl"};
inline constexpr Field kCorrectionDisable = kFullField.Bit(0, "CorrectDisable");
inline constexpr Field kMemoryDisable = kFullField.Bit(1, "MemoryDisable");

inline constexpr Register kDitherScale{31, "DitherScale"};

// The same order as that of the matte fields above.
inline constexpr std::array kChannelNames = {"Red", "Green1", "Green2", "Blue"};

/// Four registers in a row, one for each channel. Those that hold a real number do so as sign and magnitude.
struct Correction {
  Register first;
  double scale = 1;
  // The bit that marks a negative number, above the magnitude; 0 for a group that has no sign.
  uint32_t signBit = 0;
};

// At 2048 steps to one, -1.5 has the magnitude 3072, and with bit 22 set the register holds
// 0x400C00.
inline constexpr Correction kBlackOffset{.first = {23, "BlackOffset"}, .scale = 2048, .signBit = 1 << 22};
inline constexpr Correction kBlackSubtract{.first = {32, "BlackSubtract"}, .scale = 16, .signBit = 1 << 15};
// There is no sign bit, so a negative factor cannot be expressed; 1.5 is held as 6144.
inline constexpr Correction kScaleMultiply{.first = {36, "ScaleMultiply"}, .scale = 4096};
inline constexpr Correction kWhiteBalance{.first = {40, "WhiteBalance"}, .scale = 4096};
inline constexpr Correction kDigitalGain{.first = {44, "DigitalGain"}, .scale = 4096};
inline constexpr Correction kRoundingAdder{.first = {48, "RoundingAdder"}, .scale = 16, .signBit = 1 << 15};
// This group and the next two keep the defaults, a scale of 1 and no sign, so they hold plain
// integers.
inline constexpr Correction kBarrelShifter{.first = {52, "BarrelShifter"}};
inline constexpr Correction kLowClip{.first = {56, "LowClip"}};
inline constexpr Correction kHighClip{.first = {60, "HighClip"}};

// A virtual register, and so distinct from kReset, which has the same number 0.
inline constexpr Register kFullFieldState = Register{0, "FullField State"}.Virtual();

}  // namespace vexa::sensor_receiver
