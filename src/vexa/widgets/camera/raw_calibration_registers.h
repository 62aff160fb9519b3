/*
 * Maps the control word, the level counts and the four colour sums of the calibration block, and
 * ties each sum to its member of VexaRawCalibrationData, so that the widget can loop over them.
 */
#pragma once

#include "vexa/widgets/camera/raw_calibration_widget.h"

namespace vexa::raw_calibration {

inline constexpr NamedValue kSources[] = {{0, "Upstream"}, {1, "Downstream"}};
// VEXA_RawCalibrationSource_Unknown has no code here, and so cannot be written.
inline constexpr auto kSourceCodes = MakeCodeTable<VexaRawCalibrationSource>({
    {VEXA_RawCalibrationSource_Upstream, 0},
    {VEXA_RawCalibrationSource_Downstream, 1},
});

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kBlackLevel = kControl.Bits(0, 11, "BlackLevel");
inline constexpr Field kSaturationLevel = kControl.Bits(16, 27, "SaturationLevel");
inline constexpr Field kSource = kControl.Bits(28, 31, "Source", kSources);

inline constexpr Register kHighBits{5, "AccumulationHigh"};

// A 34-bit sum in two parts: low has bits 0 to 31 and high the top two, so a low of 5 and a high
// of 2 make 8589934597.
struct Sum {
  Register low;
  Field high;
  uint64_t VexaRawCalibrationData::*member = nullptr;
};

inline constexpr Sum kSums[] = {
    {{1, "Green1AccumulationLSB"}, kHighBits.Bits(0, 1, "Green1MSB"), &VexaRawCalibrationData::green1Accumulation},
    {{2, "Green2AccumulationLSB"}, kHighBits.Bits(8, 9, "Green2MSB"), &VexaRawCalibrationData::green2Accumulation},
    {{3, "RedAccumulationLSB"}, kHighBits.Bits(16, 17, "RedMSB"), &VexaRawCalibrationData::redAccumulation},
    {{4, "BlueAccumulationLSB"}, kHighBits.Bits(24, 25, "BlueMSB"), &VexaRawCalibrationData::blueAccumulation},
};

inline constexpr Register kBlackCount{6, "BlackLevelCount"};
inline constexpr Register kSaturationCount{7, "SaturationLevelCount"};

}  // namespace vexa::raw_calibration
