/*
 * Describes the bit layout of the signal, raster, redriver, crop and pixel registers as
 * compile-time constants, and touches no hardware itself. Each register yields fields, and many of
 * the fields carry a table that names their values. The raster table also ties each half of a
 * register to a member of RasterTiming, so one loop can carry a whole raster between registers and
 * structure.
 */
#pragma once

#include "vexa/device/registers/field.h"
#include "vexa/widgets/hdmi/raster_table.h"

// The registers that the FPGA inputs and outputs lay out alike.
namespace vexa::hdmi_v4 {

enum DepthCode : int32_t { k8Bit = 0, k10Bit = 1, k12Bit = 2 };
// These are not the codes of the AVI infoframe, where RGB is 0 and YCbCr 4:2:2 is 1. Translate
// between the two by name, never by a cast.
enum ColorCode : int32_t { kYCbCr422 = 0, kRgb444 = 1, kYCbCr444 = 2, kYCbCr420 = 3 };

inline constexpr NamedValue kLowHigh[] = {{0, "Low"}, {1, "High"}};
inline constexpr NamedValue kDepths[] = {{k8Bit, "8bit"}, {k10Bit, "10bit"}, {k12Bit, "12bit"}};
inline constexpr NamedValue kColors[] = {
    {kYCbCr422, "YCbCr422"}, {kRgb444, "RGB444"}, {kYCbCr444, "YCbCr444"}, {kYCbCr420, "YCbCr420"}};
inline constexpr NamedValue kScans[] = {{0, "Interlaced"}, {1, "Progressive"}};
// HDMI is 0 here but 2 in VexaHDMIOutProtocol, so a protocol must be translated before it is
// packed.
inline constexpr NamedValue kInterfaces[] = {{0, "HDMI"}, {1, "DVI"}};
inline constexpr NamedValue kPolarities[] = {{0, "ActiveLow"}, {1, "ActiveHigh"}};
inline constexpr NamedValue kDeemphases[] = {{0, "0d0dB"}, {1, "3d5dB"}, {2, "6d0dB"}, {3, "9d5dB"}};
// The codes differ from those of the de-emphasis: 1 is 1d6dB here and 3d5dB there.
inline constexpr NamedValue kPreemphases[] = {{0, "0d0dB"}, {1, "1d6dB"}, {2, "3d5dB"}, {3, "6d0dB"}};
inline constexpr NamedValue kBoosts[] = {{0, "00d25dB"},  {1, "00d80dB"},  {2, "01d10dB"},  {3, "02d20dB"},
                                         {4, "04d10dB"},  {5, "07d10dB"},  {6, "09d00dB"},  {7, "10d30dB"},
                                         {8, "11d80dB"},  {9, "13d90dB"},  {10, "15d30dB"}, {11, "16d90dB"},
                                         {12, "17d90dB"}, {13, "19d20dB"}, {14, "20d50dB"}, {15, "22d20dB"}};

/// This and the raster registers hold what an input measures or an output makes, and each block names them itself.
inline constexpr Register kSignal = Unlisted(1);
inline constexpr Field kColorDepth = kSignal.Bits(0, 1, "ColorDepth", kDepths);
inline constexpr Field kColorSpace = kSignal.Bits(2, 3, "ColorSpace", kColors);
inline constexpr Field kScanMode = kSignal.Bit(4, "ScanMode", kScans);
inline constexpr Field kInterfaceMode = kSignal.Bit(5, "InterfaceMode", kInterfaces);
inline constexpr Field kSyncPolarity = kSignal.Bit(6, "SyncPolarity", kPolarities);

/// A register that holds two values of the raster.
struct RasterRegister {
  constexpr Field Low() const { return reg.Bits(0, 15, lowName).Decimal(); }
  constexpr Field High() const { return reg.Bits(16, 31, highName).Decimal(); }

  /// Its number among the registers that begin with kSignal.
  constexpr uint32_t Number() const { return reg.offset - kSignal.offset; }

  // The names and the member pointers run in parallel: `lowName` and `low` describe bits 0 to 15,
  // `highName` and `high` bits 16 to 31. Swapping only one pair would label a value wrongly.
  Register reg;
  const char* lowName;
  const char* highName;
  uint32_t hdmi::RasterTiming::*low;
  uint32_t hdmi::RasterTiming::*high;
};

using Timing = hdmi::RasterTiming;
// The offsets follow kSignal without a gap, so Number() runs from 1 to 7. An hDeStart of 192 and
// an hTotal of 2200 share register 3 as 2200 * 65536 + 192. Each value has 16 bits and can be
// 65535 at most.
inline constexpr RasterRegister kRasterRegisters[] = {
    {Unlisted(2), "HSyncStart", "HSyncEnd", &Timing::hSyncStart, &Timing::hSyncEnd},
    {Unlisted(3), "HDeStart", "HTotal", &Timing::hDeStart, &Timing::hTotal},
    {Unlisted(4), "VTransF1", "VTransF2", &Timing::vTransF1, &Timing::vTransF2},
    {Unlisted(5), "VSyncStartF1", "VSyncEndF1", &Timing::vSyncStartF1, &Timing::vSyncEndF1},
    {Unlisted(6), "VDeStartF1", "VDeStartF2", &Timing::vDeStartF1, &Timing::vDeStartF2},
    {Unlisted(7), "VSyncStartF2", "VSyncEndF2", &Timing::vSyncStartF2, &Timing::vSyncEndF2},
    {Unlisted(8), "VTotalF1", "VTotalF2", &Timing::vTotalF1, &Timing::vTotalF2},
};

// Bits 3, 6, 7, 10 and 11 belong to no field here.
inline constexpr Register kRedriverControl{15, "RedriverControl"};
inline constexpr Field kPower = kRedriverControl.Bit(0, "Power", kDisableEnable);
inline constexpr Field kPinMode = kRedriverControl.Bit(1, "PinMode", kDisableEnable);
inline constexpr Field kVODRange = kRedriverControl.Bit(2, "VODRange", kLowHigh);
inline constexpr Field kDeemphasis = kRedriverControl.Bits(4, 5, "Deemphasis", kDeemphases);
inline constexpr Field kPreemphasis = kRedriverControl.Bits(8, 9, "Preemphasis", kPreemphases);
inline constexpr Field kBoost = kRedriverControl.Bits(12, 15, "Boost", kBoosts);

inline constexpr Register kCropLocation{30, "CropLocation"};
inline constexpr Field kCropStart = kCropLocation.Bits(0, 15, "Start").Decimal();
// The end is the last column kept, not the one after it: 64 to 1983 makes 1983 - 64 + 1 = 1920
// columns, with 64 cut off at either side of 2048.
inline constexpr Field kCropEnd = kCropLocation.Bits(16, 31, "End").Decimal();

/// The middle 1920 of 2048 columns.
inline constexpr uint32_t kCenterCutWindow = kCropStart.Pack(64) | kCropEnd.Pack(1983);

inline constexpr Register kPixelControl{31, "PixelControl"};
inline constexpr Field kLineInterleave = kPixelControl.Bit(0, "LineInterleave", kDisableEnable);
inline constexpr Field kPixelInterleave = kPixelControl.Bit(1, "PixelInterleave", kDisableEnable);
inline constexpr Field k420Convert = kPixelControl.Bit(2, "420Convert", kDisableEnable);
// The switch for cropping sits apart from its window, which is in kCropLocation.
inline constexpr Field kCropMode = kPixelControl.Bit(3, "CropMode", kDisableEnable);

}  // namespace vexa::hdmi_v4
