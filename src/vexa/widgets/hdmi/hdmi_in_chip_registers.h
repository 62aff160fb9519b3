/*
 * Lays out the registers of the FPGA block that set up a raster and report the detected one, with
 * the codes their fields hold. Registers 2 to 8 take the set-up and register 9 is the status.
 * Set-up and status share the codes for rate and standard, but the status knows two more rates.
 * The name tables serve the descriptions of the fields.
 */
#pragma once

#include "vexa/device/registers/field.h"
#include "vexa/widgets/frame_rate_codes.h"

// What the FPGA blocks behind the three receiver chips have in common.
namespace vexa::hdmi_in_chip {

enum VideoMode : int32_t { kHdMode = 0, kSdMode = 1, k3gMode = 2 };
// These values go into three-bit fields, so a further code must not exceed 7.
enum StandardCode : int32_t { k1080i = 0, k720p = 1, k525i = 2, k625i = 3, k1080p = 4, k4K = 5, kFramePacked = 6 };

inline constexpr auto frameRateToRegister = kCommonRateCodes;
// Only detection knows 15 and 14.98 Hz; codes 9 and 10 have no counterpart among the named values
// of the set-up field.
inline constexpr auto kDetectedRateCodes = CommonRateCodesAnd({{VEXA_VideoRate_1500, 9}, {VEXA_VideoRate_1498, 10}});

inline constexpr NamedValue kVideoModes[] = {{kHdMode, "HDSDI"}, {kSdMode, "SDSDI"}, {k3gMode, "3GSDI"}};
// Both frame-packed rasters have code 6, so the code alone does not tell 1470 lines from 2205.
inline constexpr NamedValue kStandards[] = {{k1080i, "1080i"},
                                            {k720p, "720p"},
                                            {k525i, "525i"},
                                            {k625i, "625i"},
                                            {k1080p, "1080p"},
                                            {k4K, "4K"},
                                            {kFramePacked, "1470pHDMIFP"},
                                            {kFramePacked, "2205pHDMIFP"}};
// The names are hundredths of a hertz: 2398 is 23.98 Hz. Order matters, because the set-up field
// takes the first eight entries; a rate that can only be detected belongs behind them.
inline constexpr NamedValue kRates[] = {{1, "6000"}, {2, "5994"}, {3, "3000"}, {4, "2997"}, {5, "2500"},
                                        {6, "2400"}, {7, "2398"}, {8, "5000"}, {9, "1500"}, {10, "1498"}};
// 4K and frame-packed are left out here; a widget that detects more adds its values through
// DescribeStatus.
inline constexpr NamedValue kDetectedStandards[] = {{k1080i, "DetectedVideoStandard1080i"},
                                                    {k720p, "DetectedVideoStandard720p"},
                                                    {k525i, "DetectedVideoStandard525i"},
                                                    {k625i, "DetectedVideoStandard625i"},
                                                    {k1080p, "DetectedVideoStandard1080p"}};
inline constexpr NamedValue kFrameTypes[] = {{0, "Progressive"}, {1, "Interlaced"}};
inline constexpr NamedValue kValidity[] = {{0, "Invalid"}, {1, "Valid"}};
inline constexpr NamedValue kLocks[] = {{0, "Unlocked"}, {1, "Locked"}};
inline constexpr NamedValue kClockFamilies[] = {{0, "27Mhz"}, {1, "74xxMhz"}};

/// The first I2C master is at the block's base.
inline constexpr uint32_t kSecondI2cMaster = 16;

// For example, 1080p at 60 Hz in 3G mode is rate 1, standard 4 and mode 2, together 0x00010402.
inline constexpr Register kVideoSetup{2, "VideoSetup"};
inline constexpr Field kVideoMode = kVideoSetup.Bits(0, 1, "VideoMode", kVideoModes);
inline constexpr Field kVideoStandard = kVideoSetup.Bits(8, 10, "VideoStandard", kStandards);
inline constexpr Field kFrameRate = kVideoSetup.Bits(16, 19, "FrameRate", std::span(kRates).first(8));

/// The one field of a register, which bears its name.
constexpr Field Count(uint32_t offset, const char* name, uint32_t width) {
  // The width must be at least 1, as 0 would wrap the last bit around; 16 gives bits 0 to 15.
  return Register{offset, name}.Bits(0, width - 1, name).Decimal();
}

// All in link clocks.
inline constexpr Field kHSyncDurationAndBackPorch = Count(3, "HSyncDurationAndBackPorch", 16);
inline constexpr Field kHActive = Count(4, "HActive", 16);
// The vertical counts need 32 bits because they are in clocks, not lines: 1080 lines of 2200
// clocks are 2,376,000, far beyond 16 bits.
inline constexpr Field kVSyncDurationAndBackPorchField1 = Count(5, "VSyncDurationAndBackPorchField1", 32);
inline constexpr Field kVSyncDurationAndBackPorchField2 = Count(6, "VSyncDurationAndBackPorchField2", 32);
inline constexpr Field kVActiveField1 = Count(7, "VActiveField1", 32);
inline constexpr Field kVActiveField2 = Count(8, "VActiveField2", 32);

// For example, 0x00070401 reads as 60 Hz, 1080p, valid, locked and 74 MHz family.
inline constexpr Register kVideoStatus{9, "VideoStatus"};
inline constexpr Field kDetectedFrameRate = kVideoStatus.Bits(0, 3, "DetectedFrameRate", kRates);
// Bears the same name as the field in VideoSetup, so only the register and the value names tell
// them apart.
inline constexpr Field kDetectedStandard = kVideoStatus.Bits(8, 10, "VideoStandard", kDetectedStandards);
inline constexpr Field kIdentValid = kVideoStatus.Bit(16, "IdentValid", kValidity);
inline constexpr Field kHVLocked = kVideoStatus.Bit(17, "HVLocked", kLocks);
inline constexpr Field kHD74vs27Mhz = kVideoStatus.Bit(18, "HD 74vs27Mhz", kClockFamilies);

}  // namespace vexa::hdmi_in_chip
