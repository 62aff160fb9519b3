/*
 * Maps the converter's FPGA registers, and the 16-bit registers of the chip behind its SPI bridge,
 * to named bit fields. The widget hands the FPGA fields to its register bank as they are. The
 * fields in `chip` go another way: their offset is a sub-address for kSubAddress, and their bits
 * travel in the two halves of kData. A `chip` field must therefore not be given to the bank, where
 * its offset would select an FPGA register.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::ctl {

// Zero means present, so a variable that merely starts at zero looks like a module until the read
// has succeeded.
inline constexpr uint32_t kModulePresent = 0;
inline constexpr uint32_t kStandard720p = 1;
inline constexpr uint32_t kStandard1080p = 4;

// The sense is inverted: 1 turns reads off. SetSPIReadEnable and GetSPIReadEnable do the flipping.
inline constexpr NamedValue kReadNames[] = {{1, "DisableSPIRead"}, {0, "EnableSPIRead"}};
inline constexpr NamedValue kWriteBusyNames[] = {{1, "WriteBusy"}, {0, "WriteIdle"}};
inline constexpr NamedValue kBusBusyNames[] = {{1, "SPIBusy"}, {0, "SPIIdle"}};
inline constexpr Register kControlAndAddress{0, "ControlAndAddress"};
inline constexpr Field kSubAddress = kControlAndAddress.Bits(0, 7, "SPISubAddress");
inline constexpr Field kDisableRead = kControlAndAddress.Bit(16, "DisableSPIRead", kReadNames);
inline constexpr Field kWriteBusy = kControlAndAddress.Bit(20, "WriteBusy", kWriteBusyNames);
inline constexpr Field kBusBusy = kControlAndAddress.Bit(22, "SPIBusy", kBusBusyNames);
inline constexpr Field kResetBridge = kControlAndAddress.Bit(24, "ResetSPI");

inline constexpr Register kData{1, "SPIData"};
// Outgoing data uses the low half and incoming data the high half; each is as wide as one chip
// register.
inline constexpr Field kWriteData = kData.Bits(0, 15, "SPIWriteData").Decimal();
inline constexpr Field kReadData = kData.Bits(16, 31, "SPIReadData").Decimal();

// 1 means unlocked, so GetVideoUnlockedStatus passes the bit on without inverting it.
inline constexpr NamedValue kLockNames[] = {{0, "Locked"}, {1, "Unlock"}};
inline constexpr Register kLockStatus{56, "LockStatus"};
inline constexpr Field kUnlockStretch = kLockStatus.Bits(0, 7, "UnlockStretch");
inline constexpr Field kUnlocked = kLockStatus.Bit(16, "LockStatus", kLockNames);
inline constexpr Field kGreenFrameStatus = kLockStatus.Bit(20, "GreenFrameStatus");
inline constexpr Field kGreenFrameDetectEnable = kLockStatus.Bit(21, "GreenFrameDetectEnable");

inline constexpr NamedValue kScanNames[] = {{0, "Progressive"}, {1, "Interlaced"}};
inline constexpr Register kInputFormat{57, "InputFormat"};
inline constexpr Field kInputScan = kInputFormat.Bit(0, "InputScan", kScanNames);

inline constexpr NamedValue kModuleNames[] = {{kModulePresent, "Present"}, {7, "NotPresent"}};
inline constexpr Register kStatus{58, "Status"};
inline constexpr Field kModuleId = kStatus.Bits(0, 2, "ModuleID", kModuleNames);

inline constexpr Register kHorizontalFormat{59, "HorizontalFormat"};
inline constexpr Field kNumberOfClocks = kHorizontalFormat.Bits(0, 13, "NumberOfClocks");

inline constexpr Register kVerticalOffset{60, "VerticalOffset"};
inline constexpr Field kNumberOfLines = kVerticalOffset.Bits(0, 13, "NumberOfLines");

// The names are rates times a hundred: 2398 is 23.98 frames a second.
inline constexpr NamedValue kRateNames[] = {
    {1, "6000"}, {2, "5994"}, {3, "3000"}, {4, "2997"}, {5, "2500"}, {6, "2400"}, {7, "2398"}, {8, "5000"},
};
inline constexpr NamedValue kStandardNames[] = {{kStandard720p, "720p"}, {kStandard1080p, "1080p"}};
inline constexpr Register kOutputFormat{61, "OutputFormat"};
// With 1080p (4) at 23.98 (7) the two fields make 0x47.
inline constexpr Field kOutputFrameRate = kOutputFormat.Bits(0, 3, "OutputFrameRate", kRateNames);
inline constexpr Field kOutputStandard = kOutputFormat.Bits(4, 6, "OutputStandard", kStandardNames);

inline constexpr NamedValue kBypassNames[] = {{0, "NormalOperation"}, {1, "Converter"}};
inline constexpr Register kBypassControl{62, "Bypass"};
inline constexpr Field kBypass = kBypassControl.Bit(0, "Bypass", kBypassNames);

// The chip's 16-bit registers, by sub-address.
namespace chip {
inline constexpr Field kRevision = Unlisted(0).Bits(0, 15);
// Register 1 holds three input fields, which the widget fetches in separate reads, so they may
// stem from different moments.
inline constexpr Field kDetectedFormat = Unlisted(1).Bits(0, 5);
inline constexpr Field kInputFlag = Unlisted(1).Bit(7);
inline constexpr Field kInputTransport = Unlisted(1).Bits(8, 9);
inline constexpr Field kFirstOutputFlag = Unlisted(2).Bit(4);
inline constexpr Field kSecondOutputFlag = Unlisted(2).Bit(0);
inline constexpr Field kFormat = Unlisted(3).Bits(0, 5);
// The reset bits share register 3 with kFormat, so writing one of them goes through the merge in
// SendWord.
inline constexpr Field kResetReceiver = Unlisted(3).Bit(14);
inline constexpr Field kResetProcessor = Unlisted(3).Bit(15);
inline constexpr Field kSecondFormat = Unlisted(4).Bits(0, 5);
inline constexpr Field kTestPattern = Unlisted(4).Bit(8);
inline constexpr Field kFreeRun = Unlisted(5).Bit(0);
inline constexpr Field kPsfMode = Unlisted(5).Bit(8);
// This field fills the word, so writing it needs no read first.
inline constexpr Field kDetailEnhancement = Unlisted(6).Bits(0, 15);
}  // namespace chip

}  // namespace vexa::ctl
