/*
 * Register layout and code tables with which the crop and fill widget turns its enumerations into
 * bits: register 0 holds both rasters and the frame rate, register 1 the matte colour.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/pipeline/four_k_to_uhd_crop_fill_widget.h"

namespace vexa::crop_fill {

inline constexpr NamedValue kRasters[] = {{0, "UHD"}, {1, "4K"}};
// Unknown has no row, so no register value decodes to it. 4K is 2 in the enumeration but 1 in the
// register.
inline constexpr auto kRasterCodes = MakeCodeTable<VexaFourKtoUHDCropFill_UHD4K>({
    {VEXA_FourKtoUHDCropFill_UHD, 0},
    {VEXA_FourKtoUHDCropFill_4K, 1},
});

// The codes do not follow the order of speed: 50 comes last, at 8.
inline constexpr NamedValue kRateNames[] = {{0, "Invalid"}, {1, "60"}, {2, "5994"}, {3, "30"}, {4, "2997"},
                                            {5, "25"},      {6, "24"}, {7, "2398"}, {8, "50"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kInputFormat = kControl.Bit(0, "InputFormat", kRasters);
inline constexpr Field kOutputFormat = kControl.Bit(1, "OutputFormat", kRasters);
inline constexpr Field kFrameRate = kControl.Bits(8, 11, "FrameRate", kRateNames);

inline constexpr Register kMatte{1, "BkgdMatte"};
inline constexpr Field kMatteY = kMatte.Bits(0, 9, "MatteY");
inline constexpr Field kMatteCb = kMatte.Bits(10, 19, "MatteCb");
inline constexpr Field kMatteCr = kMatte.Bits(20, 29, "MatteCr");

}  // namespace vexa::crop_fill
