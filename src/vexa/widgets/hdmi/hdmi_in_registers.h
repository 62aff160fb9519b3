/*
 * Gives the registers and codes that belong to the first kind of HDMI input alone: the fields of
 * its FPGA block, then the bytes of its receiver chip, which answers at two I2C addresses. Unlike
 * on the chips with several maps, raster values wider than a byte have their low byte first. The
 * block's clock counters supply what the chip's raster bytes cannot tell, such as whether a frame
 * rate is 59.94 or 60 Hz.
 */
#pragma once

#include "vexa/widgets/hdmi/hdmi_in_chip.h"

// What only the first HDMI input has.
namespace vexa::hdmi_in_chip::first {

// The block.

inline constexpr uint8_t kMainMap = 0x30;
inline constexpr uint8_t kRGBSetupMap = 0x34;
inline constexpr NamedValue kMainDevices[] = {{kMainMap, "HDMIChipMain"}};
inline constexpr NamedValue kRGBSetupDevices[] = {{kRGBSetupMap, "HDMIChipRGBSetup"}};

// The call takes a count, hence the 1 added to the code of the last row wanted. This holds only
// while the rows of kStandards lie in the order of their codes, from 0 on.
inline constexpr std::span<const NamedValue> kStandardsUpTo1080p = std::span(kStandards).first(k1080p + 1);
inline constexpr NamedValue kDetected525p{5, "DetectedVideoStandard525p"};
inline constexpr NamedValue kDetected625p{6, "DetectedVideoStandard625p"};
inline constexpr auto kDetectedStandardCodes = MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_1080i, k1080i},
    {VEXA_VideoStandard_720p, k720p},
    {VEXA_VideoStandard_486i, k525i},
    {VEXA_VideoStandard_576i, k625i},
    {VEXA_VideoStandard_1080p, k1080p},
    {VEXA_VideoStandard_486p, kDetected525p.value},
    {VEXA_VideoStandard_576p, kDetected625p.value},
});

inline constexpr NamedValue kCorrections[] = {{0, "ChromaFilterCorrection Off"}, {1, "ChromaFilterCorrection On"}};
inline constexpr NamedValue kClockRates[] = {{0, "HDMIClock 1x"}, {1, "HDMIClock 2x"}};
inline constexpr NamedValue kCorrectionHardware[] = {{0, "CorrectionHW NotAvailable"}, {1, "CorrectionHW Present"}};

inline constexpr Field kFrameType = kVideoSetup.Bit(24, "FrameType", kFrameTypes);
// The link clock is count * 27 / 2^19 MHz, so a count of 2883584 means 148.5 MHz.
inline constexpr Field kDviClockCount = Count(10, "DviClockCount", 22);  // Link clocks in 2^19 cycles of 27 MHz.
// A frame lasts 450000 cycles at 60 Hz and 450450 at 59.94 Hz, so a tolerance must stay well below
// 450 to keep the two apart.
inline constexpr Field kFPSClockCount = Count(11, "FPSClockCount", 21);  // Cycles of 27 MHz in a frame.

inline constexpr Register kChromaFilterCorrection{12, "ChromaFilterCorrection"};
inline constexpr Field kChromaFilterCorrectionEnable =
    kChromaFilterCorrection.Bit(0, "ChromaFilterCorrectionEnable", kCorrections);
inline constexpr Field kHDMIClockRate = kChromaFilterCorrection.Bit(4, "HDMIClockRate", kClockRates);
inline constexpr Field kChromaFilterCorrectionHWDetect =
    kChromaFilterCorrection.Bit(31, "ChromaFilterCorrectionHWDetect", kCorrectionHardware);

// The chip's main map.

inline constexpr uint8_t kResetControl = 0x12;
inline constexpr uint8_t kResetDetection = 0x1E;
inline constexpr uint8_t kResetSpdif = 0x06;
// This is not 0: bit 2 stays set when nothing is reset. The other two values contain it, 0x06 as
// 0x04 + 0x02 and 0x1E as 0x04 + 0x1A.
inline constexpr uint8_t kResetNothing = 0x04;

inline constexpr Field kClockPresent = ChipBit(0x14, 1);
inline constexpr Field kHdmiSignalling = ChipBit(0x15, 0);
inline constexpr Field kAudioLayout = ChipBit(0x15, 3);
inline constexpr Field kAudioMode = ChipBits(0x15, 4, 7);
inline constexpr Field kDeepColor = ChipBit(0x15, 6);
inline constexpr Field kPixelRepetition = ChipBits(0x17, 4, 5);
inline constexpr Field kSpdifError = ChipBit(0x32, 3);

inline constexpr uint8_t kFirstDetectRegister = 0x70;
inline constexpr uint32_t kDetectRegisterCount = 15;
inline constexpr Field kHSyncPositive = ChipBit(kFirstDetectRegister, 0);
inline constexpr Field kVSyncPositive = ChipBit(kFirstDetectRegister, 1);
inline constexpr Field kInterlaced = ChipBit(kFirstDetectRegister, 2);
inline constexpr Field kColorDepth = ChipBits(kFirstDetectRegister, 4, 7);

// The bits above 7 are in the next register. Lines are those of whichever field is passing.
inline constexpr Field kHTotalPixels = ChipBits(0x71, 0, 12);
inline constexpr Field kVTotalLines = ChipBits(0x73, 0, 12);
inline constexpr Field kHActivePixels = ChipBits(0x75, 0, 11);
inline constexpr Field kVActiveLines = ChipBits(0x77, 0, 10);
inline constexpr Field kHSyncPixels = ChipBits(0x7C, 0, 9);

inline constexpr Field kVSyncPlusBackPorchLines = ChipBits(0x79, 0, 5);
inline constexpr Field kVFrontPorchLines = ChipBits(0x7A, 0, 5);
// Holds only the low 8 bits, so a porch of 528 pixels reads 0x10. That can tell known formats
// apart but is no measurement.
inline constexpr Field kHFrontPorchLowByte = ChipBits(0x7B, 0, 7);

inline constexpr uint8_t kConversion = 0x80;
// These bits read back which conversion list was loaded. Test this one before kConverts444,
// because the RGB lists write 0x09 to 0x81 and so set that bit as well.
inline constexpr Field kConvertsRgb = ChipBit(kConversion, 0);
inline constexpr Field kConvertsFullRange = ChipBit(kConversion, 1);
inline constexpr Field kConverts444 = ChipBit(0x81, 0);
inline constexpr Field kPixelClockCount = ChipBits(0x8B, 0, 7);

// The chip's second map.

inline constexpr uint8_t kSpdHeader = 0x40;
inline constexpr uint8_t kSpdVendorName = 0x44;
inline constexpr uint8_t kSpdProductDescription = 0x4C;
inline constexpr uint8_t kSpdSourceInformation = 0x5C;

inline constexpr uint8_t kAviHeader = 0xA0;
// Data byte n of the infoframe is at 0xA3 + n, so the VIC, in data byte 4, is at 0xA7.
inline constexpr uint8_t kAviChecksum = 0xA3;
inline constexpr uint32_t kAviByteCount = 17;  // Without the checksum.
inline constexpr Field kAviEncoding = ChipBits(0xA4, 5, 7);
inline constexpr Field kAviColorimetry = ChipBits(0xA5, 6, 7);
inline constexpr Field kAviRgbRange = ChipBits(0xA6, 2, 3);
inline constexpr Field kAviExtendedColorimetry = ChipBits(0xA6, 4, 6);
inline constexpr Field kAviVic = ChipBits(0xA7, 0, 6);
inline constexpr Field kAviPixelRepetition = ChipBits(0xA8, 0, 3);

}  // namespace vexa::hdmi_in_chip::first
