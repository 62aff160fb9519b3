#pragma once

#include "vexa/device/registers/field.h"
#include "vexa/widgets/hdmi/raster_table.h"

namespace vexa::hdmi_in_v4 {

enum DepthCode : int32_t { k8Bit = 0, k10Bit = 1, k12Bit = 2 };
enum ColorCode : int32_t { kYCbCr422 = 0, kRgb444 = 1, kYCbCr444 = 2, kYCbCr420 = 3 };

inline constexpr NamedValue kFalseTrue[] = {{0, "False"}, {1, "True"}};
inline constexpr NamedValue kLowHigh[] = {{0, "Low"}, {1, "High"}};
inline constexpr NamedValue kDividers[] = {{0, "None"}, {1, "2"}};
inline constexpr NamedValue kDepths[] = {{k8Bit, "8bit"}, {k10Bit, "10bit"}, {k12Bit, "12bit"}};
inline constexpr NamedValue kColors[] = {
    {kYCbCr422, "YCbCr422"}, {kRgb444, "RGB444"}, {kYCbCr444, "YCbCr444"}, {kYCbCr420, "YCbCr420"}};
inline constexpr NamedValue kScans[] = {{0, "Interlaced"}, {1, "Progressive"}};
inline constexpr NamedValue kInterfaces[] = {{0, "HDMI"}, {1, "DVI"}};
inline constexpr NamedValue kPolarities[] = {{0, "ActiveLow"}, {1, "ActiveHigh"}};
inline constexpr NamedValue kBanks[] = {{0, "Bank0"}, {1, "Bank1"}};
inline constexpr NamedValue kDeemphases[] = {{0, "0d0dB"}, {1, "3d5dB"}, {2, "6d0dB"}, {3, "9d5dB"}};
inline constexpr NamedValue kPreemphases[] = {{0, "0d0dB"}, {1, "1d6dB"}, {2, "3d5dB"}, {3, "6d0dB"}};
inline constexpr NamedValue kBoosts[] = {{0, "00d25dB"},  {1, "00d80dB"},  {2, "01d10dB"},  {3, "02d20dB"},
                                         {4, "04d10dB"},  {5, "07d10dB"},  {6, "09d00dB"},  {7, "10d30dB"},
                                         {8, "11d80dB"},  {9, "13d90dB"},  {10, "15d30dB"}, {11, "16d90dB"},
                                         {12, "17d90dB"}, {13, "19d20dB"}, {14, "20d50dB"}, {15, "22d20dB"}};
inline constexpr NamedValue kOversamplingModes[] = {{0, "None"}, {1, "Asynchronous"}, {2, "Synchronous"}};

inline constexpr uint32_t kDeemphasis3d5dB = 1;
inline constexpr uint32_t kBoost1d1dB = 2;
inline constexpr uint32_t kBoost4d1dB = 4;

inline constexpr Register kVideoControl{0, "VideoControl"};
inline constexpr Field kScrambleDetect = kVideoControl.Bit(0, "ScrambleDetect", kFalseTrue);
inline constexpr Field kDescrambleMode = kVideoControl.Bit(1, "DescrambleMode", kDisableEnable);
inline constexpr Field kSCDCRateDetect = kVideoControl.Bit(2, "SCDCRateDetect", kLowHigh);
inline constexpr Field kSCDCRateMode = kVideoControl.Bit(3, "SCDCRateMode", kLowHigh);
inline constexpr Field k420Mode = kVideoControl.Bit(5, "420Mode", kDisableEnable);
inline constexpr Field kPixelsPerClock = kVideoControl.Bits(8, 10, "PixelsPerClock");
inline constexpr Field kHSyncDivide = kVideoControl.Bit(12, "HSyncDivide", kDividers);
inline constexpr Field kFormatLock = kVideoControl.Bit(15, "FormatLock", kDisableEnable);
inline constexpr Field kLineRate = kVideoControl.Bits(16, 20, "LineRate", hdmi::kLineRateNames);
inline constexpr Field kDeserializerLock = kVideoControl.Bits(24, 26, "DeserializerLock");  // One bit a lane.
inline constexpr Field kInputLock = kVideoControl.Bit(27, "InputLock");
inline constexpr Field kHDMI5vDetect = kVideoControl.Bit(28, "HDMI5vDetect");
inline constexpr Field kHotPlugDetect = kVideoControl.Bit(29, "HotPlugDetect");
inline constexpr Field kResetDone = kVideoControl.Bit(30, "ResetDone");
inline constexpr Field kReset = kVideoControl.Bit(31, "Reset");

inline constexpr Register kVideoDetect0{1, "VideoDetect0"};
inline constexpr Field kColorDepth = kVideoDetect0.Bits(0, 1, "ColorDepth", kDepths);
inline constexpr Field kColorSpace = kVideoDetect0.Bits(2, 3, "ColorSpace", kColors);
inline constexpr Field kScanMode = kVideoDetect0.Bit(4, "ScanMode", kScans);
inline constexpr Field kInterfaceMode = kVideoDetect0.Bit(5, "InterfaceMode", kInterfaces);
inline constexpr Field kSyncPolarity = kVideoDetect0.Bit(6, "SyncPolarity", kPolarities);

/// A register that holds two values of the measured raster.
struct RasterRegister {
  constexpr Field Low() const { return reg.Bits(0, 15, lowName).Decimal(); }
  constexpr Field High() const { return reg.Bits(16, 31, highName).Decimal(); }

  Register reg;
  const char* lowName;
  const char* highName;
  uint32_t hdmi::RasterTiming::*low;
  uint32_t hdmi::RasterTiming::*high;
};

using Timing = hdmi::RasterTiming;
inline constexpr RasterRegister kRasterRegisters[] = {
    {{2, "VideoDetect1"}, "HSyncStart", "HSyncEnd", &Timing::hSyncStart, &Timing::hSyncEnd},
    {{3, "VideoDetect2"}, "HDeStart", "HTotal", &Timing::hDeStart, &Timing::hTotal},
    {{4, "VideoDetect3"}, "VTransF1", "VTransF2", &Timing::vTransF1, &Timing::vTransF2},
    {{5, "VideoDetect4"}, "VSyncStartF1", "VSyncEndF1", &Timing::vSyncStartF1, &Timing::vSyncEndF1},
    {{6, "VideoDetect5"}, "VDeStartF1", "VDeStartF2", &Timing::vDeStartF1, &Timing::vDeStartF2},
    {{7, "VideoDetect6"}, "VSyncStartF2", "VSyncEndF2", &Timing::vSyncStartF2, &Timing::vSyncEndF2},
    {{8, "VideoDetect7"}, "VTotalF1", "VTotalF2", &Timing::vTotalF1, &Timing::vTotalF2},
};

inline constexpr Register kAuxControl{9, "AuxControl"};
inline constexpr Field kAuxActive = kAuxControl.Bit(0, "AuxActive", kBanks);
inline constexpr Field kAuxRead = kAuxControl.Bit(1, "AuxRead", kBanks);
inline constexpr Field kAuxWrite = kAuxControl.Bit(2, "AuxWrite", kBanks);
inline constexpr Field kBank0Count = kAuxControl.Bits(8, 15, "Bank0Count");
inline constexpr Field kBank1Count = kAuxControl.Bits(16, 23, "Bank1Count");

inline constexpr Register kReceiverStatus{10, "ReceiverStatus"};
inline constexpr Field kErrorCount = kReceiverStatus.Bits(0, 23, "ErrorCount").Decimal();

inline constexpr Register kAuxPacketIgnore[] = {
    {11, "AuxPacketIgnore0"}, {12, "AuxPacketIgnore1"}, {13, "AuxPacketIgnore2"}, {14, "AuxPacketIgnore3"}};

inline constexpr Register kRedriverControl{15, "RedriverControl"};
inline constexpr Field kPower = kRedriverControl.Bit(0, "Power", kDisableEnable);
inline constexpr Field kPinMode = kRedriverControl.Bit(1, "PinMode", kDisableEnable);
inline constexpr Field kVODRange = kRedriverControl.Bit(2, "VODRange", kLowHigh);
inline constexpr Field kDeemphasis = kRedriverControl.Bits(4, 5, "Deemphasis", kDeemphases);
inline constexpr Field kPreemphasis = kRedriverControl.Bits(8, 9, "Preemphasis", kPreemphases);
inline constexpr Field kBoost = kRedriverControl.Bits(12, 15, "Boost", kBoosts);

inline constexpr Register kRefClockFrequency{16, "RefClockFrequency"};
inline constexpr Register kTMDSClockFrequency{17, "TMDSClockFrequency"};  // Hz
inline constexpr Register kRxClockFrequency{18, "RxClockFrequency"};

inline constexpr Register kRxOversampling{19, "RxOversampling"};
inline constexpr Field kRatioFraction = kRxOversampling.Bits(0, 9, "RatioFraction");
inline constexpr Field kRatioInteger = kRxOversampling.Bits(10, 13, "RatioInteger");
inline constexpr Field kOversamplingMode = kRxOversampling.Bits(16, 17, "Mode", kOversamplingModes);

inline constexpr Register kCropLocation{30, "CropLocation"};
inline constexpr Field kCropStart = kCropLocation.Bits(0, 15, "Start").Decimal();
inline constexpr Field kCropEnd = kCropLocation.Bits(16, 31, "End").Decimal();

inline constexpr Register kPixelControl{31, "PixelControl"};
inline constexpr Field kLineInterleave = kPixelControl.Bit(0, "LineInterleave", kDisableEnable);
inline constexpr Field kPixelInterleave = kPixelControl.Bit(1, "PixelInterleave", kDisableEnable);
inline constexpr Field k420Convert = kPixelControl.Bit(2, "420Convert", kDisableEnable);
inline constexpr Field kCropMode = kPixelControl.Bit(3, "CropMode", kDisableEnable);
inline constexpr Field kHLineFilter = kPixelControl.Bit(4, "HLineFilter", kDisableEnable);
inline constexpr Field kClockRatio = kPixelControl.Bits(8, 11, "ClockRatio");

inline constexpr Register kVirtualPixelControl = Register{0xFFFFFFFF, "PixelControl"}.Virtual();  // Only listed.
inline constexpr Register kVideoConfiguration = Register{0, "VideoConfiguration"}.Virtual();
inline constexpr Register kHDMIConfiguration = Register{16, "HDMIConfiguration"}.Virtual();
inline constexpr Register kAudioFormat = Register{48, "AudioFormat"}.Virtual();
inline constexpr Register kHDMIFormat = Register{49, "HDMIFormat"}.Virtual();
inline constexpr Register kVideoCropMode = Register{50, "VideoCropMode"}.Virtual();
inline constexpr Register kDefaultVideoRange = Register{52, "DefaultVideoRange"}.Virtual();
inline constexpr Register kVideoHMax = Register{53, "VideoHMax"}.Virtual();
inline constexpr Register kVideoVMax = Register{54, "VideoVMax"}.Virtual();

}  // namespace vexa::hdmi_in_v4
