/*
 * Lays out the registers of the test signal generator: what the hardware offers, the pixel port of
 * the line buffers, the colour and alpha of blanking, the start lines of each extra buffer, and
 * the raster timing. The widget fills a raster from a video format and a picture from the line
 * buffers. Two things stand apart: the fields of the buffer controls belong to no register until
 * they are moved, and the configuration register is virtual.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::test_signal {

inline constexpr NamedValue kBlankNames[] = {{0, "Normal"}, {1, "Blank"}};
inline constexpr NamedValue kResetNames[] = {{0, "Normal"}, {1, "Reset"}};
inline constexpr NamedValue kScanNames[] = {{0, "Interlaced"}, {1, "Progressive"}};

inline constexpr Register kHardwareStatus{0, "HardwareStatus"};
inline constexpr Field kNumBuffers = kHardwareStatus.Bits(0, 3, "NumBuffers");
// A number of address bits, not of pixels; GetHWBufferSize works out the size from it.
inline constexpr Field kHActiveBits = kHardwareStatus.Bits(8, 11, "NumHActiveBits");
inline constexpr Field kHTotalBits = kHardwareStatus.Bits(16, 19, "NumHTotalBits");
inline constexpr Field kVTotalBits = kHardwareStatus.Bits(25, 28, "NumVTotalBits");

inline constexpr Register kConfig{1, "Config"};
inline constexpr Field kBlankOut = kConfig.Bit(0, "BlankOut", kBlankNames);
// Two bits choose among four buffers: buffer 0 and the three that have control registers.
inline constexpr Field kBufferSelect = kConfig.Bits(24, 25, "LineBufferSelect");
inline constexpr Field kAddressReset = kConfig.Bit(28, "AddressReset", kResetNames);

// Three components of ten bits with red lowest and green highest. Bit 30 is unused, and bit 31
// marks the word for writing.
inline constexpr Register kLineData{2, "LineBufferData"};
inline constexpr Field kRed = kLineData.Bits(0, 9, "Red");
inline constexpr Field kBlue = kLineData.Bits(10, 19, "Blue");
inline constexpr Field kGreen = kLineData.Bits(20, 29, "Green");
inline constexpr Field kWriteEnable = kLineData.Bit(31, "WriteEnable", kDisableEnable);

/// A pixel, laid out as in kLineData.
inline constexpr Register kColorBlank{3, "ColorBlank"};

inline constexpr Register kAlpha{4, "AlphaBlank"};
inline constexpr Field kBlankAlpha = kAlpha.Bits(0, 9, "Blank");
inline constexpr Field kFillAlpha = kAlpha.Bits(10, 19, "Fill");

/// Line buffer 0 has no control register.
inline constexpr Register kBufferControls[] = {{5, "LineBuffer1"}, {6, "LineBuffer2"}, {7, "LineBuffer3"}};
/// Fields to be moved to the offset of one of those.
inline constexpr Field kField1StartLine = Unlisted(0).Bits(0, 14, "F1StartLine");
// Each start line has 15 bits, which leaves bit 31 free for the enable.
inline constexpr Field kField2StartLine = Unlisted(0).Bits(16, 30, "F2StartLine");
inline constexpr Field kBufferEnable = Unlisted(0).Bit(31, "BufferEnable");

inline constexpr Register kPhase = Register{11, "VideoTimingPhase"}.Decimal();
inline constexpr Field kHPhase = kPhase.Bits(0, 15, "HPhase");
inline constexpr Field kVPhase = kPhase.Bits(16, 31, "VPhase");

inline constexpr Register kTimingMode{12, "VideoTimingMode"};
inline constexpr Field kProgressive = kTimingMode.Bit(0, "ScanMode", kScanNames);
// Holds sevenths of a clock, 0 to 6, which fit in three bits.
inline constexpr Field kHCadence = kTimingMode.Bits(12, 14, "HCadence");

inline constexpr Register kHParams = Register{13, "VideoTimingHParams"}.Decimal();
inline constexpr Field kTotalWidth = kHParams.Bits(0, 15, "TotalWidth");
inline constexpr Field kActiveWidth = kHParams.Bits(16, 31, "ActiveWidth");

inline constexpr Register kVParams = Register{14, "VideoTimingVParams"}.Decimal();
inline constexpr Field kTotalHeight = kVParams.Bits(0, 15, "TotalHeight");

inline constexpr Register kBlankStart = Register{15, "VideoTimingVBlankStart"}.Decimal();
// There is no field here for the start of field 1's blanking; the widget keeps that line in
// memory.
inline constexpr Field kField2BlankStart = kBlankStart.Bits(0, 15, "Field2Line");

inline constexpr Register kBlankEnd = Register{16, "VideoTimingVBlankEnd"}.Decimal();
inline constexpr Field kField2BlankEnd = kBlankEnd.Bits(0, 15, "Field2Line");
inline constexpr Field kField1BlankEnd = kBlankEnd.Bits(16, 31, "Field1Line");

inline constexpr Register kFieldId = Register{17, "VideoTimingFieldID"}.Decimal();
// The line where the field ID goes high is in the low half and named for field 2; the line where
// it goes low is in the high half and named for field 1.
inline constexpr Field kFidHigh = kFieldId.Bits(0, 15, "Field2Line");
inline constexpr Field kFidLow = kFieldId.Bits(16, 31, "Field1Line");

// Shares offset 0 with kHardwareStatus without clashing, because virtual registers are bound
// separately. It is the key under which the widget stores its configuration.
inline constexpr Register kConfiguration = Register{0, "VideoConfiguration"}.Virtual();

}  // namespace vexa::test_signal
