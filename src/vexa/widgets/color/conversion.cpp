/*
 * Chooses the matrix preset and pixel formats that take one colour space to another.
 * ConversionBetween reduces each end to a Coding and looks the pair up in kPresets;
 * ConversionBySampling first derives the two spaces from the picture and then calls it.
 */
#include "vexa/widgets/color/conversion.h"

#include "vexa/common/video/internal_transport.h"

namespace vexa::matrix {
namespace {

// These values index the rows and columns of kPresets, so their order must match the table. YUV709
// to full RGB is kPresets[1][3], VEXA_CSCMatrix_Preset_YUV709ToRGBFull.
enum Coding { k601, k709, kSMPTERGB, kFullRGB, kCodingCount };

// From the coding of the row to that of the column.
// clang-format off
constexpr VexaCSCMatrix_Preset kPresets[kCodingCount][kCodingCount] = {
    {VEXA_CSCMatrix_Preset_UnityYUVSMPTE,    VEXA_CSCMatrix_Preset_YUV601ToYUV709,   VEXA_CSCMatrix_Preset_YUV601ToRGBSMPTE,  VEXA_CSCMatrix_Preset_YUV601ToRGBFull},
    {VEXA_CSCMatrix_Preset_YUV709ToYUV601,   VEXA_CSCMatrix_Preset_UnityYUVSMPTE,    VEXA_CSCMatrix_Preset_YUV709ToRGBSMPTE,  VEXA_CSCMatrix_Preset_YUV709ToRGBFull},
    {VEXA_CSCMatrix_Preset_RGBSMPTEToYUV601, VEXA_CSCMatrix_Preset_RGBSMPTEToYUV709, VEXA_CSCMatrix_Preset_UnityYUVSMPTE,     VEXA_CSCMatrix_Preset_RGBSMPTEToRGBFull},
    {VEXA_CSCMatrix_Preset_RGBFullToYUV601,  VEXA_CSCMatrix_Preset_RGBFullToYUV709,  VEXA_CSCMatrix_Preset_RGBFullToRGBSMPTE, VEXA_CSCMatrix_Preset_Unity},
};
// clang-format on

std::optional<Coding> CodingOf(VexaVideoColorSpace space, RgbRange range) {
  if (space == VEXA_VideoColorSpace_YUV601) return k601;
  if (space == VEXA_VideoColorSpace_YUV709) return k709;
  // The range matters for RGB alone; the YCbCr codings above ignore it.
  if (space == VEXA_VideoColorSpace_RGB) return range == RgbRange::kFull ? kFullRGB : kSMPTERGB;
  return std::nullopt;
}

VexaCSCPixelFormat PixelFormatOf(VexaVideoColorSpace space) {
  // ConversionBetween calls this after CodingOf has accepted both spaces, so anything but RGB is
  // YCbCr here.
  return space == VEXA_VideoColorSpace_RGB ? VEXA_CSCPixelFormat_RGB444 : VEXA_CSCPixelFormat_YC422;
}

}  // namespace

std::optional<Conversion> ConversionBetween(VexaVideoColorSpace from, RgbRange fromRange, VexaVideoColorSpace to,
                                            RgbRange toRange) {
  const auto input = CodingOf(from, fromRange);
  const auto output = CodingOf(to, toRange);
  if (!input || !output) return std::nullopt;
  return Conversion{kPresets[*input][*output], PixelFormatOf(from), PixelFormatOf(to), to};
}

Conversion ConversionBySampling(const VexaVideoConfiguration& input, RgbRange range) {
  const bool sd = VexaInternalTransport(&input).IsVideoPixelRateSD();
  const VexaVideoColorSpace yuv = sd ? VEXA_VideoColorSpace_YUV601 : VEXA_VideoColorSpace_YUV709;
  // Dereferencing is sound because CodingOf knows all three spaces used here. A 4:2:2 picture
  // above SD with full range gives YUV709ToRGBFull.
  return input.IsSampling422() ? *ConversionBetween(yuv, range, VEXA_VideoColorSpace_RGB, range)
                               : *ConversionBetween(VEXA_VideoColorSpace_RGB, range, yuv, range);
}

}  // namespace vexa::matrix
