#pragma once

#include <optional>

#include "vexa/common/color/csc_matrix.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/csc_types.h"

// Which matrix and pixel formats take a picture from one colour space to another.
namespace vexa::matrix {

/// The range of RGB at one end of a matrix. YCbCr always has the SMPTE range.
enum class RgbRange { kSMPTE, kFull };

struct Conversion {
  VexaCSCMatrix_Preset preset = VEXA_CSCMatrix_Preset_Unity;
  VexaCSCPixelFormat inputFormat = VEXA_CSCPixelFormat_Unknown;
  VexaCSCPixelFormat outputFormat = VEXA_CSCPixelFormat_Unknown;
  VexaVideoColorSpace outputSpace = VEXA_VideoColorSpace_Unknown;
};

/// None unless both spaces are BT.601, BT.709 or RGB.
std::optional<Conversion> ConversionBetween(VexaVideoColorSpace from, RgbRange fromRange, VexaVideoColorSpace to,
                                            RgbRange toRange);

/// A 4:2:2 picture to RGB and any other from RGB to 4:2:2, by BT.601 in standard definition and by BT.709 above it.
Conversion ConversionBySampling(const VexaVideoConfiguration& input, RgbRange range);

}  // namespace vexa::matrix
