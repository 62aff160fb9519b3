/*
 * Maps the receiver's registers and their bit fields, for the code that programs the block and for
 * the register index. Each field is cut from its register with an inclusive bit range and may
 * carry names for its values. Hardware registers count from the block's base, while those marked
 * Virtual have a numbering of their own, so offset 0 occurs in both. Registers used but not
 * declared here, such as kSignal and kPixelControl, come in through the included header.
 */
#pragma once

#include "vexa/widgets/hdmi/hdmi_v4_registers.h"

namespace vexa::hdmi_in_v4 {

using namespace hdmi_v4;

inline constexpr NamedValue kFalseTrue[] = {{0, "False"}, {1, "True"}};
inline constexpr NamedValue kDividers[] = {{0, "None"}, {1, "2"}};
inline constexpr NamedValue kBanks[] = {{0, "Bank0"}, {1, "Bank1"}};
inline constexpr NamedValue kOversamplingModes[] = {{0, "None"}, {1, "Asynchronous"}, {2, "Synchronous"}};

inline constexpr uint32_t kDeemphasis3d5dB = 1;
inline constexpr uint32_t kBoost1d1dB = 2;
// The number is the code that goes into the field, not a level in dB.
inline constexpr uint32_t kBoost4d1dB = 4;

inline constexpr Register kVideoControl{0, "VideoControl"};
inline constexpr Field kScrambleDetect = kVideoControl.Bit(0, "ScrambleDetect", kFalseTrue);
inline constexpr Field kDescrambleMode = kVideoControl.Bit(1, "DescrambleMode", kDisableEnable);
inline constexpr Field kSCDCRateDetect = kVideoControl.Bit(2, "SCDCRateDetect", kLowHigh);
inline constexpr Field kSCDCRateMode = kVideoControl.Bit(3, "SCDCRateMode", kLowHigh);
// Goes together with k420Convert in the pixel control register; Program420 sets both alike.
inline constexpr Field k420Mode = kVideoControl.Bit(5, "420Mode", kDisableEnable);
// Holds the count itself, not a code: 4 in bits 8 to 10 makes 0x400 in the register.
inline constexpr Field kPixelsPerClock = kVideoControl.Bits(8, 10, "PixelsPerClock");
inline constexpr Field kHSyncDivide = kVideoControl.Bit(12, "HSyncDivide", kDividers);
inline constexpr Field kFormatLock = kVideoControl.Bit(15, "FormatLock", kDisableEnable);
inline constexpr Field kLineRate = kVideoControl.Bits(16, 20, "LineRate", hdmi::kLineRateNames);
// Locked means that all three bits are set, which reads as 7.
inline constexpr Field kDeserializerLock = kVideoControl.Bits(24, 26, "DeserializerLock");  // One bit a lane.
inline constexpr Field kInputLock = kVideoControl.Bit(27, "InputLock");
inline constexpr Field kHDMI5vDetect = kVideoControl.Bit(28, "HDMI5vDetect");
// Driven by the widget, which copies kHDMI5vDetect into it at every poll.
inline constexpr Field kHotPlugDetect = kVideoControl.Bit(29, "HotPlugDetect");
inline constexpr Field kResetDone = kVideoControl.Bit(30, "ResetDone");
inline constexpr Field kReset = kVideoControl.Bit(31, "Reset");

// The same register as kSignal under the name used here, so fields cut from kSignal apply to it.
inline constexpr Register kVideoDetect0 = kSignal.Named("VideoDetect0");

inline constexpr Register kAuxControl{9, "AuxControl"};
inline constexpr Field kAuxActive = kAuxControl.Bit(0, "AuxActive", kBanks);
inline constexpr Field kAuxRead = kAuxControl.Bit(1, "AuxRead", kBanks);
inline constexpr Field kAuxWrite = kAuxControl.Bit(2, "AuxWrite", kBanks);
inline constexpr Field kBank0Count = kAuxControl.Bits(8, 15, "Bank0Count");
inline constexpr Field kBank1Count = kAuxControl.Bits(16, 23, "Bank1Count");

inline constexpr Register kReceiverStatus{10, "ReceiverStatus"};
// With 24 bits it can hold up to 16777215.
inline constexpr Field kErrorCount = kReceiverStatus.Bits(0, 23, "ErrorCount").Decimal();

inline constexpr Register kAuxPacketIgnore[] = {
    {11, "AuxPacketIgnore0"}, {12, "AuxPacketIgnore1"}, {13, "AuxPacketIgnore2"}, {14, "AuxPacketIgnore3"}};

inline constexpr Register kRefClockFrequency{16, "RefClockFrequency"};
inline constexpr Register kTMDSClockFrequency{17, "TMDSClockFrequency"};  // Hz
inline constexpr Register kRxClockFrequency{18, "RxClockFrequency"};

inline constexpr Register kRxOversampling{19, "RxOversampling"};
inline constexpr Field kRatioFraction = kRxOversampling.Bits(0, 9, "RatioFraction");
inline constexpr Field kRatioInteger = kRxOversampling.Bits(10, 13, "RatioInteger");
inline constexpr Field kOversamplingMode = kRxOversampling.Bits(16, 17, "Mode", kOversamplingModes);

inline constexpr Field kHLineFilter = kPixelControl.Bit(4, "HLineFilter", kDisableEnable);
// Written as 0 for rasters wider than 2048, otherwise as 1 or 2.
inline constexpr Field kClockRatio = kPixelControl.Bits(8, 11, "ClockRatio");

inline constexpr Register kVirtualPixelControl = Register{0xFFFFFFFF, "PixelControl"}.Virtual();  // Only listed.
// The offsets from here on are what the processes agree on, so all of them have to use the same
// ones. This configuration has the 16 offsets below kHDMIConfiguration, and that one the 32 below
// kAudioFormat; a larger one would run into its neighbour.
inline constexpr Register kVideoConfiguration = Register{0, "VideoConfiguration"}.Virtual();
inline constexpr Register kHDMIConfiguration = Register{16, "HDMIConfiguration"}.Virtual();
inline constexpr Register kAudioFormat = Register{48, "AudioFormat"}.Virtual();
inline constexpr Register kHDMIFormat = Register{49, "HDMIFormat"}.Virtual();
inline constexpr Register kVideoCropMode = Register{50, "VideoCropMode"}.Virtual();
inline constexpr Register kDefaultVideoRange = Register{52, "DefaultVideoRange"}.Virtual();
// This and the next are read and written only for a receiver with tolerances.
inline constexpr Register kVideoHMax = Register{53, "VideoHMax"}.Virtual();
inline constexpr Register kVideoVMax = Register{54, "VideoVMax"}.Virtual();

}  // namespace vexa::hdmi_in_v4
