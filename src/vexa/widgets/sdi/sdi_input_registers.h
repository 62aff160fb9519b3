#pragma once

#include "vexa/widgets/crop_2k.h"
#include "vexa/widgets/sdi/sdi_codes.h"
#include "vexa/widgets/sdi/sdi_raster_registers.h"

namespace vexa::sdi_input {

// clang-format off
inline constexpr NamedValue kRasterNames[] = {
    {sdi::raster::k1080i, "1080i"},
    {sdi::raster::k720p, "720p"},
    {sdi::raster::k480i, "480i"},
    {sdi::raster::k576i, "576i"},
    {sdi::raster::k1080p, "1080p"},
    {sdi::raster::k2K1556, "2Kx1556"},
    {sdi::raster::k2K1080p, "2Kx1080p"},
    {sdi::raster::k2K1080i, "2Kx1080i"},
};
inline constexpr NamedValue kFormatNames[] = {
    {0, "1035i 3000"},
    {1, "1080i 2500"},
    {2, "1080ipsf 3000"},
    {3, "1080ipsf 2500"},
    {4, "1080p 3000"},
    {5, "1080p 2500"},
    {6, "1080p 2400"},
    {7, "720p 6000"},
    {8, "1080sf 2400"},
    {9, "720p 5000"},
    {10, "720p 3000"},
    {11, "720p 2500"},
    {12, "720p 2400"},
    {13, "1080p 6000"},
    {14, "1080p 5000"},
    // The same codes on an SD signal.
    {0, "NTSC 422"},
    {1, "Invalid1"},
    {2, "NTSC16x9 422"},
    {3, "NTSC 444"},
    {4, "PAL 422"},
    {5, "Invalid2"},
    {6, "PAL16x9 422"},
    {7, "PAL 444"},
};
// clang-format on
inline constexpr NamedValue kTriggerNames[] = {{0, "Normal"}, {1, "Trigger"}};
inline constexpr NamedValue kLockNames[] = {{0, "RXLockInvalid"}, {1, "RXLockValid"}};
inline constexpr NamedValue kModeLockNames[] = {{0, "ModeInvalid"}, {1, "ModeValid"}};
inline constexpr NamedValue kPllNames[] = {{0, "GTXPLLUnlocked"}, {1, "GTXPLLLocked"}};
inline constexpr NamedValue kLevelBNames[] = {{sdi::kLevelA, "LevelA"}, {sdi::kLevelB, "LevelB"}};
inline constexpr NamedValue kVpidANames[] = {{0, "RXAVpidInvalid"}, {1, "RXAVpidValid"}};
inline constexpr NamedValue kVpidBNames[] = {{0, "RXBVpidInvalid"}, {1, "RXBVpidValid"}};
inline constexpr NamedValue kCrcNames[] = {{0, "None"}, {1, "Detected"}};
inline constexpr NamedValue kBadFieldNames[] = {{0, "FieldOK"}, {1, "Detected"}};

/// What the first three generations all have, though not in the same places.
struct Layout {
  uint32_t controlOffset = 0;
  Register status;
  uint32_t pllBit = 0;
  uint32_t badFieldBit = 0;
  uint32_t vpidOffset = 0;
  uint32_t vBlankOffset = 0;
  crop_2k::Window crop;

  Register control{controlOffset, "RXControl1"};
  Field clearErrors = control.Bit(0, "ClrErrors", kTriggerNames);
  Field reset = control.Bit(28, "RXReset", sdi::kNormalReset);

  Field rxm = status.Bit(16, "RXm", sdi::kRxmNames);
  Field locked = status.Bit(17, "RXLocked", kLockNames);
  Field pllLocked = status.Bit(pllBit, "GTXPLLLocked", kPllNames);
  Field mode = status.Bits(20, 21, "RXMode", sdi::kModeNames);
  Field level = status.Bit(22, "LevelB", kLevelBNames);
  Field vpidAValid = status.Bit(24, "RXAVpidValid", kVpidANames);
  Field vpidBValid = status.Bit(25, "RXBVpidValid", kVpidBNames);
  Field badField = status.Bit(badFieldBit, "BadField", kBadFieldNames);

  Register vpidA{vpidOffset, "RXVpid1"};
  Register vpidB{vpidOffset + 1, "RXVpid2"};

  Register vBlankSize{vBlankOffset, "VBlankSize"};
  Field vBlankField1 = vBlankSize.Bits(0, 5, "F1");
  Field vBlankField2 = vBlankSize.Bits(16, 21, "F2");
};

/// The lines of vertical blanking before each field.
struct VBlankSize {
  VexaVideoStandard standard;
  uint32_t field1;
  uint32_t field2;
};

// clang-format off
inline constexpr VBlankSize kVBlankSizes[] = {
    {VEXA_VideoStandard_486i,    20, 19},
    {VEXA_VideoStandard_576i,    24, 25},
    {VEXA_VideoStandard_720p,    30, 0},
    {VEXA_VideoStandard_1080i,   22, 23},
    {VEXA_VideoStandard_1080p,   45, 0},
    {VEXA_VideoStandard_2k1080i, 22, 23},
    {VEXA_VideoStandard_2k1080p, 45, 0},
};
// clang-format on

// The first and second generations.

inline constexpr Layout kLayout{
    .controlOffset = 2,
    .status = {3, "RXStatus1"},
    .pllBit = 19,
    .badFieldBit = 27,
    .vpidOffset = 4,
    .vBlankOffset = 36,
    .crop = {25},
};
inline constexpr Field kFrameRate = kLayout.status.Bits(0, 3, "FrameRate", sdi::kRateNames);
inline constexpr Field kVidStd = kLayout.status.Bits(8, 10, "VidStd", kRasterNames);
inline constexpr Field kFormat = kLayout.status.Bits(12, 15, "RXFormat", kFormatNames);
inline constexpr Field kModeLocked = kLayout.status.Bit(18, "ModeLocked", kModeLockNames);
inline constexpr Field kCrcError = kLayout.status.Bit(26, "CRCError", kCrcNames);

inline constexpr sdi::RasterLayout kRaster{.first = 18};
inline constexpr Register kCropMode = Register{0, "VideoCropMode"}.Virtual();

}  // namespace vexa::sdi_input
