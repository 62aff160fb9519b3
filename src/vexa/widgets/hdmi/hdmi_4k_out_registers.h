/*
 * Lays out the I2C, video setup, input select and stored-state registers that both generations of
 * the output share, with the code tables for their fields. Each generation adds its own fields to
 * kVideoSetup and its own stored words after the common ones. The name tables label the values
 * that the code tables and enums produce, so a code must be changed in both places.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/common/video/video_standard.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/frame_rate_codes.h"

// What both generations of the 4K HDMI output have.
namespace vexa::hdmi_4k {

enum I2cDevice : uint16_t { kChipDevice = 0x39, kEdidDevice = 0x50 };
inline constexpr NamedValue kDeviceNames[] = {{kChipDevice, "HDMI4kChip"}, {kEdidDevice, "HDMI4kEDID"}};

// Each write queues one I2C command.
inline constexpr Register kI2CWrite{0, "I2CWrite"};
// A write command is one word. To put 0x34 into register 0x12 of kChipDevice it is 0x39 << 16 |
// 0x12 << 8 | 0x34, or 0x00391234.
inline constexpr Field kWriteData = kI2CWrite.Bits(0, 7, "WriteData");
inline constexpr Field kWriteSubAddr = kI2CWrite.Bits(8, 15, "SubAddr");
inline constexpr Field kDevAddr = kI2CWrite.Bits(16, 22, "DevAddr", kDeviceNames);
inline constexpr Field kEDIDRequest = kI2CWrite.Bit(23, "EDIDRequest");
inline constexpr Field kFIFODepth = kI2CWrite.Bits(24, 31, "FIFODepth");

// Shows the EDID byte and the transmitter register that SubAddr names.
inline constexpr Register kI2CRead{1, "I2CRead"};
inline constexpr Field kReadSubAddr = kI2CRead.Bits(0, 7, "SubAddr");
inline constexpr Field kEDIDData = kI2CRead.Bits(8, 15, "EDIDData");
inline constexpr Field kI2CData = kI2CRead.Bits(16, 23, "I2CData");
inline constexpr Field kFIFOFull = kI2CRead.Bit(24, "FIFOFull");
inline constexpr Field kEDIDActive = kI2CRead.Bit(25, "EDIDActive");
inline constexpr Field kHDMIDetect = kI2CRead.Bit(27, "HDMIDetect");
inline constexpr Field kHotPlugCount = kI2CRead.Bits(28, 31, "HotPlugCount");

// The four digits are hundredths of a frame per second, so 2398 stands for 23.98.
inline constexpr NamedValue kRateNames[] = {
    {0, "FrameRate Invalid"}, {1, "FrameRate 6000"}, {2, "FrameRate 5994"},  {3, "FrameRate 3000"},
    {4, "FrameRate 2997"},    {5, "FrameRate 2500"}, {6, "FrameRate 2400"},  {7, "FrameRate 2398"},
    {8, "FrameRate 5000"},    {9, "FrameRate 4800"}, {10, "FrameRate 4795"},
};
// Adds the two rates near 48 to the common codes. Their values must match entries 9 and 10 of
// kRateNames.
inline constexpr auto frameRateToRegister = CommonRateCodesAnd({{VEXA_VideoRate_4800, 9}, {VEXA_VideoRate_4795, 10}});

// The first generation's field holds the first eight.
inline constexpr NamedValue kStandardNames[] = {{0, "1080i"}, {1, "720p"},   {2, "525i"},    {3, "625i"},
                                                {4, "1080p"}, {5, "1556i"},  {6, "2k1080p"}, {7, "2k1080i"},
                                                {8, "2160p"}, {9, "4k2160p"}};
// Keys count active lines where the names count total lines, so 486i maps to the code named 525i
// and 576i to 625i. No standard maps to code 5, 1556i.
inline constexpr auto videoStdToRegister = MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_1080i, 0},
    {VEXA_VideoStandard_720p, 1},
    {VEXA_VideoStandard_486i, 2},
    {VEXA_VideoStandard_576i, 3},
    {VEXA_VideoStandard_1080p, 4},
    {VEXA_VideoStandard_2k1080p, 6},
    {VEXA_VideoStandard_2k1080i, 7},
    {VEXA_VideoStandard_UHD_HDMI, 8},
    {VEXA_VideoStandard_4k_HDMI, 9},
});

// Bit 1 marks 12-bit depth, but bit 0 changes its meaning: it is set for 4:4:4 at 10 bits and for
// 4:2:2 at 12 bits. The codes therefore can't be put together from two flags; VideoMapOf picks
// them instead.
enum VideoMap : int32_t { kMap422_10Bit = 0, kMap444_10Bit = 1, kMap444_12Bit = 2, kMap422_12Bit = 3 };
inline constexpr NamedValue kMapNames[] = {{kMap422_10Bit, "422 10Bit"},
                                           {kMap444_10Bit, "444 10Bit"},
                                           {kMap444_12Bit, "444 12Bit"},
                                           {kMap422_12Bit, "422 12Bit"}};

constexpr VideoMap VideoMapOf(bool fullChroma, bool twelveBit) {
  if (fullChroma) return twelveBit ? kMap444_12Bit : kMap444_10Bit;
  return twelveBit ? kMap422_12Bit : kMap422_10Bit;
}

inline constexpr Register kVideoSetup{2, "VideoSetup"};
// Has no name here, because each generation gives it one with Named.
inline constexpr Field kFrameRate = kVideoSetup.Bits(16, 19).Values(kRateNames);
inline constexpr Field kCenterCut = kVideoSetup.Bit(23, "2kCenterCut", kDisableEnable);
inline constexpr Field kVideoMap = kVideoSetup.Bits(28, 29, "VideoMap", kMapNames);

inline constexpr Register kInputSelect = Register{63}.Decimal();

// Each select is eight bits wide, so `first` must be 0, 8, 16 or 24 for four of them to share the
// word.
constexpr Field SourceSelect(uint32_t first, const char* name) {
  return kInputSelect.Bits(first, first + 7, name).Described("Current input source widget").VideoSources();
}
inline constexpr Field kSourceA = SourceSelect(0, "InputSelect SourceA");
inline constexpr Field kSourceB = SourceSelect(8, "InputSelect SourceB");
inline constexpr Field kSourceC = SourceSelect(16, "InputSelect SourceC");
inline constexpr Field kSourceD = SourceSelect(24, "InputSelect SourceD");

// The three structures start 16 words apart, which is the most each may take before it runs into
// the next. Single words follow from 48, and each generation continues from 52 in its own way.
inline constexpr Register kStoredSource = Register{0, "VideoConfiguration"}.Virtual();
inline constexpr Register kStoredOutput = Register{16, "HDMIConfiguration"}.Virtual();
inline constexpr Register kStoredSink = Register{32, "DisplayID"}.Virtual();
inline constexpr Register kStoredAudioFormat = Register{48, "AudioFormat"}.Virtual();
inline constexpr Register kStoredAudioMode = Register{49, "HDMIMode"}.Virtual();
inline constexpr Register kStoredMute = Register{50, "AudioMute"}.Virtual();
inline constexpr Register kStoredCenterCut = Register{51, "VideoCropMode"}.Virtual();

}  // namespace vexa::hdmi_4k
