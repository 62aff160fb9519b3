/*
 * Looks up the scaler raster of a video format in two tables: the format's family gives the
 * picture and quadrant sizes, and its frame rate gives the clocks per line. Both lookups must
 * succeed before a member is written, so a failed call leaves the earlier raster in place.
 */
#include "vexa/common/scaling/scaler_4k_defines.h"

#include "vexa/common/table.h"
#include "vexa/common/video/video_format_info.h"

namespace {

// Within a family the interlaced and PsF formats come before the progressive ones.
struct Family {
  // FamilyOf tests ranges of the enumeration, so no format of another family may have a value
  // between a family's first and last.
  VexaVideoFormat first;
  VexaVideoFormat firstProgressive;
  VexaVideoFormat last;
  uint32_t imagePixels;
  uint32_t imageLines;
  // Half of the image's width and height for the two Quad families, and the whole image for the
  // others.
  uint32_t quadrantPixels;
  uint32_t quadrantTotalLines;
  uint32_t quadrantActiveLines;
  uint32_t leadIn;
};

// clang-format off
constexpr Family kFamilies[] = {
    {VEXA_VideoFormat_1280x720p_2398,         VEXA_VideoFormat_1280x720p_2398,       VEXA_VideoFormat_1280x720p_6000,       1280,  720, 1280,  750,  720, 30},
    {VEXA_VideoFormat_1920x1080i_2500,        VEXA_VideoFormat_1920x1080p_2398,      VEXA_VideoFormat_1920x1080p_6000,      1920, 1080, 1920, 1125, 1080, 45},
    {VEXA_VideoFormat_2048x1080i_2500,        VEXA_VideoFormat_2048x1080p_2398,      VEXA_VideoFormat_2048x1080p_6000,      2048, 1080, 2048, 1080, 1080, 45},  // Not 1125 lines.
    {VEXA_VideoFormat_3840x2160psf_2398_Quad, VEXA_VideoFormat_3840x2160p_2398_Quad, VEXA_VideoFormat_3840x2160p_6000_Quad, 3840, 2160, 1920, 1125, 1080, 45},
    {VEXA_VideoFormat_4096x2160p_2398_Quad,   VEXA_VideoFormat_4096x2160p_2398_Quad, VEXA_VideoFormat_4096x2160p_6000_Quad, 4096, 2160, 2048, 1125, 1080, 45},
};
// clang-format on

struct LineLength {
  VexaVideoRate rate;
  uint32_t framesPerSecond;
  // At 148.5 MHz a line lasts 148500000 / (frames x total lines) clocks: 24 frames of 750 lines
  // give 8250, and 24 of 1125 lines give 5500. The fractional rates share these counts, because
  // their clock is slower by the same 1.001.
  uint32_t clocks720;
  uint32_t clocks1080;
};

// clang-format off
constexpr LineLength kLineLengths[] = {
    {VEXA_VideoRate_2398, 24, 8250, 5500},
    {VEXA_VideoRate_2400, 24, 8250, 5500},
    {VEXA_VideoRate_2500, 25, 7920, 5280},
    {VEXA_VideoRate_2997, 30, 6600, 4400},
    {VEXA_VideoRate_3000, 30, 6600, 4400},
    {VEXA_VideoRate_4795, 48,    0, 2750},
    {VEXA_VideoRate_4800, 48,    0, 2750},
    {VEXA_VideoRate_5000, 50, 3960, 2640},
    {VEXA_VideoRate_5994, 60, 3300, 2200},
    {VEXA_VideoRate_6000, 60, 3300, 2200},
};
// clang-format on

const Family* FamilyOf(VexaVideoFormat format) {
  for (const Family& family : kFamilies) {
    if (vexa::IsBetween(format, family.first, family.last)) return &family;
  }
  return nullptr;
}

}  // namespace

bool Scaler4kDefines::IsScalerFormat(VexaVideoFormat format) { return FamilyOf(format) != nullptr; }

void Scaler4kDefines::setBextonScalerRasterParameters(VexaVideoFormat format) {
  const Family* family = FamilyOf(format);
  const LineLength* line = vexa::FindRow(kLineLengths, &LineLength::rate, VexaVideoFormatInfo::GetFrameRate(format));
  if (!family || !line) return;

  // Where the first format is itself progressive, as with 1280x720, this is false for the whole
  // family.
  mInterlaced = format < family->firstProgressive;
  mImageActivePixels = family->imagePixels;
  mImageActiveLines = family->imageLines;
  mFramesPerSecond = line->framesPerSecond;
  mQuadrantTotalClocks = family->imageLines == 720 ? line->clocks720 : line->clocks1080;
  mQuadrantActivePixels = family->quadrantPixels;
  mQuadrantTotalLines = family->quadrantTotalLines;
  mQuadrantActiveLines = family->quadrantActiveLines;
  mQuadrantLeadIn = family->leadIn;
}
