/*
 * Names the registers and fields of the four scaler FPGAs and the order in which the FPGAs are
 * indexed. The control group is split into fields because its bits are set one by one, while the
 * crop, scanner and ratio groups are plain words. Each group counts its offsets from 0 again, so
 * an offset means nothing without the base of its group.
 */
#pragma once

#include "vexa/device/registers/field.h"

// The registers of one scaler FPGA. Offsets count from the start of their group, which the board's features place.
namespace vexa::scaler_4k {

// LH and RH scale vertically, TH and BH horizontally. The first of each pair holds the control registers and the
// coefficients of both.
enum Fpga : uint32_t { kLH, kRH, kTH, kBH, kFpgaCount };
// Indexed by Fpga, so the order has to follow the enum.
inline constexpr const char* kFpgaNames[] = {"LH", "RH", "TH", "BH"};
// Loops over this list reach the control registers of both pairs: LH answers for the vertical
// scaling and TH for the horizontal.
inline constexpr Fpga kLeadFpgas[] = {kLH, kTH};

// There are two banks, 0 and 1. Applying this twice gives the first bank back.
constexpr uint32_t OtherBank(uint32_t bank) { return bank == 0 ? 1 : 0; }

// FPGA control.
inline constexpr Register kGlobalControl{0, "Global Control"};
// The bit has the opposite sense of a bypass switch: set means that the scaler is at work.
inline constexpr Field kNotBypass = kGlobalControl.Bit(0, "Scaler Not Bypass");
inline constexpr Field kImmediateMode = kGlobalControl.Bit(1, "Immediate Mode");
inline constexpr Field kActiveReadback = kGlobalControl.Bit(2, "Active readback");
// The bank being written and the bank being played are separate bits, so a new filter can be
// loaded into one bank while the other still plays.
inline constexpr Field kWriteBank = kGlobalControl.Bit(3, "CPU Write Bank");
inline constexpr Field kPlayoutBank = kGlobalControl.Bit(4, "Active Coeff Bank");
inline constexpr Field kInterlacedOutput = kGlobalControl.Bit(6, "Interlaced Output");

inline constexpr Register kGlobalStatus = Register{1, "Global Status"}.ReadOnly();
inline constexpr Register kFpgaVersion = Register{2, "FPGA Version"}.ReadOnly();
inline constexpr Register kScalerVersion = Register{3, "Scaler Version"}.ReadOnly();
inline constexpr Register kDnaHigh = Register{4, "Device DNA High"}.ReadOnly();
inline constexpr Register kDnaLow = Register{5, "Device DNA Low"}.ReadOnly();
inline constexpr Register kFuse = Register{6, "Device Fuse"}.ReadOnly();

inline constexpr Register kAuroraControl{8, "Aurora Control"};
inline constexpr Field kPowerDown = kAuroraControl.Bit(0, "PowerDown");
inline constexpr Field kResetTx = kAuroraControl.Bit(4, "Reset Tx");
inline constexpr Field kResetRx = kAuroraControl.Bit(8, "Reset Rx");
// Three bits, so the values run from 0 to 7.
inline constexpr Field kLoopback = kAuroraControl.Bits(12, 14, "Loopback").Decimal();

inline constexpr Register kAuroraStatus = Register{10, "Aurora Status"}.ReadOnly();
inline constexpr Field kTxChannelUp = kAuroraStatus.Bit(4, "Tx Channel Up");
inline constexpr Field kRxChannelUp = kAuroraStatus.Bit(8, "Rx Channel Up");
// Six bits for each direction, shown as one decimal number: with all six set it reads 63.
inline constexpr Field kTxLanesUp = kAuroraStatus.Bits(12, 17, "Tx Lane Up").Decimal();
inline constexpr Field kRxLanesUp = kAuroraStatus.Bits(20, 25, "Rx Lane Up").Decimal();

inline constexpr Register kFilterTaps = Register{11, "Filter Taps"}.ReadOnly();
inline constexpr Register kSubPixelResolution = Register{12, "SubPixel Resolution"}.ReadOnly();

inline constexpr Register kHSyncAdvance{13, "H Output Sync Advance"};
// Only the low 16 bits count, so the largest advance is 65535. The field borrows the register's
// name because it is the only one there.
inline constexpr Field kHAdvance = kHSyncAdvance.Bits(0, 15, kHSyncAdvance.name).Decimal();
inline constexpr Register kVSyncAdvance{14, "V Output Sync Advance"};
inline constexpr Field kVAdvance = kVSyncAdvance.Bits(0, 15, kVSyncAdvance.name).Decimal();

// The other groups are written whole, from a ScalerElementDvr; only the register description knows their fields.

// Either write-side input memory (WIM).
inline constexpr Register kCropStartColumn{0, "Crop Start Column"};
inline constexpr Register kCropEndColumn{1, "Crop End Column"};
inline constexpr Register kCropStartRow{2, "Crop Start Row"};
inline constexpr Register kCropEndRow{3, "Crop End Row"};
inline constexpr Register kBufferPointer{4, "Memory Buffer Pointer"};

// The read-side scanner (RSM).
inline constexpr Register kInitialRow{0, "Initial Row"};
inline constexpr Register kLastRow{1, "Last Row"};
inline constexpr Register kInitialColumn{2, "Initial Column"};
inline constexpr Register kLastColumn{3, "Last Column"};
// The numbering jumps from 3 to 8 here, so these offsets cannot be found by counting on from Last
// Column.
inline constexpr Register kHsBlankWidth{8, "HS Blank Width"};
inline constexpr Register kHsActiveWidth{9, "HS Active Width"};
inline constexpr Register kLsBlankWidth{10, "LS Blank Width"};
inline constexpr Register kLsActiveWidth{11, "LS Active Width"};
inline constexpr Register kSplitColumn{12, "Split Column"};

// Scaler control.
inline constexpr Register kScalingRatio{0, "Scaling Ratio"};
// Offset 1 is also Global Status, Crop End Column and Last Row in their groups; only the base
// tells them apart.
inline constexpr Register kInputStart{1, "Input Start"};
inline constexpr Register kInputStop{2, "Input Stop"};
inline constexpr Register kOutputStart{3, "Output Start"};
inline constexpr Register kOutputStop{4, "Output Stop"};

}  // namespace vexa::scaler_4k
