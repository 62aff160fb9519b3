/*
 * Names the registers and bit fields of HDMI inputs whose receiver chip spreads its registers over
 * several I2C maps. The FPGA block's fields sit in 32-bit registers. The chip's are byte addresses
 * that mean something only together with the selected map, so an address such as 0x07 names a
 * different register in each map. A widget therefore selects a map first and then uses the
 * constants of that map's section. The chip's raster measurements have counterparts in the block's
 * registers 10 to 14. Nested namespaces hold what differs between the two kinds of input.
 */
#pragma once

#include "vexa/device/registers/i2c_registers.h"
#include "vexa/widgets/hdmi/hdmi_in_chip.h"

// The two receiver chips with several maps, and their FPGA blocks.
namespace vexa::hdmi_in_chip::multi_map {

/// Each map answers at an I2C address of its own.
enum Map : uint8_t {
  kIoMap = 0x4C,
  kHdmiMap = 0x34,
  kCecMap = 0x40,
  kCpMap = 0x22,
  kRepeaterMap = 0x32,
  kEdidMap = 0x36,
  kDpllMap = 0x26,
  kInfoFrameMap = 0x3E,
};

/// HDMI's 3D_Structure.
enum Structure3D : uint8_t {
  kFramePacking = 0,
  kFieldAlternative = 1,
  kLineAlternative = 2,
  kSideBySideFull = 3,
  kLeftAndDepth = 4,
  kLeftDepthAndGraphics = 5,
  kTopAndBottom = 6,
  // Code 7 has no entry, so kStructures has eight rows for codes up to 8, and the position of a
  // row is not always its code.
  kSideBySideHalf = 8,
};

// The block.

inline constexpr NamedValue kMaps[] = {
    {kIoMap, "IO RegisterBank"},     {kHdmiMap, "HDMI RegisterBank"},           {kCecMap, "CEC RegisterBank"},
    {kCpMap, "CP RegisterBank"},     {kRepeaterMap, "Repeater RegisterBank"},   {kEdidMap, "EDID RegisterBank"},
    {kDpllMap, "DPLL RegisterBank"}, {kInfoFrameMap, "InfoFrame RegisterBank"},
};
inline constexpr NamedValue kStructures[] = {
    {kFramePacking, "3D FramePacking"},
    {kFieldAlternative, "FieldAlternative"},
    {kLineAlternative, "LineAlternative"},
    {kSideBySideFull, "SideBySideFull"},
    {kLeftAndDepth, "L Depth"},
    {kLeftDepthAndGraphics, "L D G"},
    {kTopAndBottom, "TopBottom"},
    {kSideBySideHalf, "SideBySideHalf"},
};
inline constexpr NamedValue kRamStates[] = {{0, "1RamDataBusy"}, {1, "1RamDataReady"}};
inline constexpr NamedValue k4KStates[] = {{0, "Non4kVideoInput"}, {1, "4kVideoInput"}};
inline constexpr NamedValue k3DStates[] = {{0, "Non3DVideoInput"}, {1, "3DVideoInput"}};
inline constexpr NamedValue kFramePackedModes[] = {{1, "3DFP Enable"}, {0, "3DFP Disable"}};
inline constexpr NamedValue kScans[] = {{0, "Interlaced"}, {1, "Progressive"}};
inline constexpr NamedValue kDetected4K{k4K, "DetectedVideoStandard4K"};

/// A read cycle copies the whole selected map into the block's RAM.
inline constexpr Field kRamDataStatus = i2c::kControl.Bit(28, "1RamDataStatus", kRamStates);
// With a sleep of kRamPollMs after each look, the widget looks about 20 times before it gives up.
inline constexpr uint32_t kRamTimeoutMs = 200;
inline constexpr uint32_t kRamPollMs = 10;

inline constexpr Field k3DStructure = kVideoSetup.Bits(20, 23, "3Dstructure", kStructures);
inline constexpr Field k4KStatus = kVideoSetup.Bit(28, "4Kstatus", k4KStates);
inline constexpr Field kFrameType = kVideoSetup.Bit(29, "FrameType", kFrameTypes);
inline constexpr Field k3DStatus = kVideoSetup.Bit(30, "3Dstatus", k3DStates);
inline constexpr Field k3DFramePackedMode = kVideoSetup.Bit(31, "3DFramePackedMode", kFramePackedModes);

inline constexpr Field kProgressive = kVideoStatus.Bit(19, "Progressive", kScans);

// The widget copies the chip's measurements into these.
inline constexpr Register kHorizontalMeasurements = Register{10, "HorizontalMeasurements"}.Decimal();
// The total goes in the low half and the active count in the high half: 2200 total and 1920 active
// pixels make 0x07800898. The registers that follow pair their values in the same way.
inline constexpr Field kHTotalPixelsPerLine = kHorizontalMeasurements.Bits(0, 15, "HTotalPixelsPerLine");
inline constexpr Field kHActivePixelsPerLine = kHorizontalMeasurements.Bits(16, 31, "HActivePixelsPerLine");
inline constexpr Register kHBlankingMeasurements = Register{11, "HBlankingMeasurements"}.Decimal();
inline constexpr Field kHFrontPorchPixels = kHBlankingMeasurements.Bits(0, 15, "HFrontPorchPixels");
inline constexpr Field kHBackPorchPixels = kHBlankingMeasurements.Bits(16, 31, "HBackPorchPixels");
inline constexpr Register kHBlankingMeasurements1 = Register{12, "HBlankingMeasurements1"}.Decimal();
inline constexpr Field kHSyncPixels = kHBlankingMeasurements1.Bits(0, 15, "HSyncPixels");
inline constexpr Field kHBlankingPixels = kHBlankingMeasurements1.Bits(16, 31, "HBlankingPixels");
inline constexpr Register kVerticalMeasurementsField0 = Register{13, "VerticalMeasurementsField0"}.Decimal();
inline constexpr Field kVTotalLinesField0 = kVerticalMeasurementsField0.Bits(0, 15, "VTotalLinesField0");
inline constexpr Field kVActiveLinesField0 = kVerticalMeasurementsField0.Bits(16, 31, "VActiveLinesField0");
inline constexpr Register kVerticalMeasurementsField1 = Register{14, "VerticalMeasurementsField1"}.Decimal();
inline constexpr Field kVTotalLinesField1 = kVerticalMeasurementsField1.Bits(0, 15, "VTotalLinesField1");
inline constexpr Field kVActiveLinesField1 = kVerticalMeasurementsField1.Bits(16, 31, "VActiveLinesField1");

// The chip's IO map.

inline constexpr uint8_t kOutputColor = 0x02;
inline constexpr Field kRgbOutput = ChipBit(kOutputColor, 1);
inline constexpr uint8_t kOutputFormat = 0x03;
inline constexpr uint8_t kYCbCrFormat = 0x82;
inline constexpr uint8_t kRgbFormat = 0x42;
inline constexpr uint8_t kYCbCr4KFormat = 0x95;
inline constexpr uint8_t kRgb4KFormat = 0x54;

inline constexpr uint8_t kOutputPolarities = 0x06;
inline constexpr uint8_t kInvertedClockPolarities = 0xA7;

inline constexpr uint8_t kOutputClock = 0x19;
// Five bits give phases 0 to 31. kSingleClock and kDoubledClock leave these bits clear, so a phase
// can be ORed in: phase 18 with kSingleClock gives 0x80 | 0x12 = 0x92.
inline constexpr Field kClockPhase = ChipBits(kOutputClock, 0, 4);
inline constexpr uint8_t kSingleClock = 0x80;
inline constexpr uint8_t kDoubledClock = 0xC0;

inline constexpr uint8_t kInfoFrameStatus = 0x60;
inline constexpr Field kAviReceived = ChipBit(kInfoFrameStatus, 0);
inline constexpr Field kVsiReceived = ChipBit(kInfoFrameStatus, 4);

inline constexpr uint8_t clockDetectRegAddr = 0x6A;
inline constexpr Field kDeLocked = ChipBit(clockDetectRegAddr, 0);
inline constexpr Field kVSyncLocked = ChipBit(clockDetectRegAddr, 1);
inline constexpr Field kClockPresent = ChipBit(clockDetectRegAddr, 4);
inline constexpr Field clockDetectTMDSA = ChipBit(clockDetectRegAddr, 6);  // The PLL is locked.

inline constexpr Field kSourcePresent = ChipBit(0x6F, 0);

/// A flag that stays until the same bit of another register is written.
struct Event {
  Field flag;
  // A register address, not a mask. The mask comes from flag: kLockTransition is read in bit 6 of
  // 0x6B, so it is cleared by writing 0x40 to 0x6C.
  uint8_t acknowledge;
};
inline constexpr Event kLockTransition{ChipBit(0x6B, 6), 0x6C};
inline constexpr Event kNewTmdsFrequency{ChipBit(0x83, 1), 0x85};

inline constexpr uint8_t kChipReset = 0xFF;
// The widget writes this to kChipReset in the IO map and then sleeps before it loads any list,
// since a reset would undo values loaded earlier.
inline constexpr uint8_t kResetAll = 0x80;

// Its HDMI map.

inline constexpr Field kHdmiMode = ChipBit(0x05, 7);

// Shares its register with the high bits of kChipHActive. The width takes bits 0 to 4 and these
// flags lie above them: 0xA7 followed by 0x80 has both filters locked and a width of 0x0780 =
// 1920. Without the mask the pair would read as 0xA780 = 42880.
inline constexpr uint8_t detected_deFilterLocked_RegAddr = 0x07;
inline constexpr Field deFilterLocked = ChipBit(detected_deFilterLocked_RegAddr, 5);
inline constexpr Field vFilterLocked = ChipBit(detected_deFilterLocked_RegAddr, 7);

// Also holds, in bits 0 to 4, the high part of the second entry of kChipVActive, so a comparison
// of the whole byte would mix the line count with the flags.
inline constexpr uint8_t detectedInterlaced_RegAddr = 0x0B;
inline constexpr Field interlacedMask = ChipBit(detectedInterlaced_RegAddr, 5);
inline constexpr Field kDeepColor = ChipBits(detectedInterlaced_RegAddr, 6, 7);

/// A measurement in two registers, of which the first has the high byte.
constexpr Field Pixels(uint8_t reg) { return ChipBits(reg, 0, 12); }
constexpr Field Lines(uint8_t reg) { return ChipBits(reg, 0, 12); }
// The chip counts half lines here, so the field starts at bit 1 and yields whole lines: a raw 2250
// becomes 1125. An odd count loses its half, so a raw 1125 becomes 562.
constexpr Field HalfLines(uint8_t reg) { return ChipBits(reg, 1, 13); }

inline constexpr Field kChipHActive = Pixels(0x07);
inline constexpr Field kChipHTotal = Pixels(0x1E);
inline constexpr Field kChipHFrontPorch = Pixels(0x20);
inline constexpr Field kChipHSync = Pixels(0x22);
inline constexpr Field kChipHBackPorch = Pixels(0x24);
// The entries start two registers apart because each value fills two: 0x09 with 0x0A, then 0x0B
// with 0x0C. The vertical values below are paired in the same way.
inline constexpr Field kChipVActive[] = {Lines(0x09), Lines(0x0B)};
inline constexpr Field kChipVTotal[] = {HalfLines(0x26), HalfLines(0x28)};
inline constexpr Field kChipVFrontPorch[] = {HalfLines(0x2A), HalfLines(0x2C)};
inline constexpr Field kChipVSync[] = {HalfLines(0x2E), HalfLines(0x30)};
inline constexpr Field kChipVBackPorch[] = {HalfLines(0x32), HalfLines(0x34)};

inline constexpr uint8_t kDereplicator = 0x41;
inline constexpr Field kDereplicatorSetting = ChipBits(kDereplicator, 0, 4);
inline constexpr uint8_t kDereplicatorOff = 0x00;
inline constexpr uint8_t kDropEverySecondPixel = 0x11;

// A raw 19008 is 19008 / 128 = 148.5 MHz.
inline constexpr uint8_t kTmdsFrequency = 0x51;  // Two registers, in 128ths of a megahertz.

// Its repeater map.

inline constexpr uint8_t kEdidEnable = 0x74;  // Hot plug follows it.

namespace v2 {

inline constexpr NamedValue kVideoMaps[] = {{0, "422 10Bit"}, {1, "444 10Bit"}};
inline constexpr NamedValue k420States[] = {{0, "420Disable"}, {1, "420Enable"}};
inline constexpr NamedValue kCropStates[] = {{0, "CropDisabled"}, {1, "CropEnabled"}};
inline constexpr NamedValue kChipStates[] = {{0, "Reset"}, {1, "Release"}};

inline constexpr Field kVideoMap = kVideoSetup.Bits(2, 3, "VideoMap", kVideoMaps);
inline constexpr Field k420Enable = kVideoSetup.Bit(4, "420Enable", k420States);

inline constexpr Register kVideoCrop{16, "VideoCrop"};
// Start and stop have twelve bits each, so neither can pass 4095. Start 100 and stop 1820 with the
// crop enabled make 0x0171C064.
inline constexpr Field kStartCrop = kVideoCrop.Bits(0, 11, "StartCrop");
inline constexpr Field kStopCrop = kVideoCrop.Bits(12, 23, "StopCrop");
inline constexpr Field kEnableCrop = kVideoCrop.Bit(24, "EnableCrop", kCropStates);

inline constexpr Register kChipControl{18, "ChipControl"};
inline constexpr Field kChipControlRun = kChipControl.Bit(0, "ChipControlRun", kChipStates);

inline constexpr Register kRetimerDelay{19, "RetimerDelay"};
// The address belongs to no real register, so this must not be read or written. The name is taken
// from kRetimerDelay to keep both entries the same.
inline constexpr Register kVirtualRetimerDelay = Register{0xFFFFFFFF, kRetimerDelay.name}.Virtual();  // Only listed.

}  // namespace v2

namespace adv7619 {

inline constexpr NamedValue kSecondMasterDevices[] = {{kIoMap, "HDMI IO Register"}};

/// This block's FrameType has the opposite sense.
inline constexpr NamedValue kInvertedFrameTypes[] = {{1, "Progressive"}, {0, "Interlaced"}};
// The bit and the name are those of kFrameType; only the names of the values are swapped. Code
// that writes the bit for this block must swap too: 1 for a progressive picture.
inline constexpr Field kProgressiveFrameType = kFrameType.Values(kInvertedFrameTypes);

inline constexpr Field kVParametersValid = ChipBits(detected_deFilterLocked_RegAddr, 4, 6);  // If any is set.
// Takes one bit more than kChipHTotal at the same address, which raises the largest total from
// 8191 to 16383 pixels.
inline constexpr Field kWideHTotal = ChipBits(kChipHTotal.offset, 0, 13);

}  // namespace adv7619

}  // namespace vexa::hdmi_in_chip::multi_map
