/*
 * Translates between a video format and the counts of a sync generator. RasterOf builds the counts
 * from the tables of the format's standard, and FormatOf goes back from measured counts to a
 * format. The way back is not exact, since several formats can share a raster and the tables name
 * one for each.
 */
#include "vexa/widgets/pipeline/sync_gen_raster.h"

#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/video/video_standard_info.h"

namespace vexa::sync_gen {
namespace {

constexpr uint32_t k2kWidth = 2048;

// A row is found by its clocks per line. Where format2k is left out it repeats format, so the
// 750-line table gives the same answer for a width of 2048.
struct Line {
  uint32_t clocks;
  VexaVideoFormat format;
  VexaVideoFormat format2k = format;
};

// clang-format off
constexpr Line k750Lines[] = {
    {3300, VEXA_VideoFormat_1280x720p_5994},
    {3960, VEXA_VideoFormat_1280x720p_5000},
    {6600, VEXA_VideoFormat_1280x720p_2997},
    {7920, VEXA_VideoFormat_1280x720p_2500},
    {8250, VEXA_VideoFormat_1280x720p_2398},
};
// clang-format on

constexpr Line k1125InterlacedLines[] = {
    {4400, VEXA_VideoFormat_1920x1080i_2997, VEXA_VideoFormat_2048x1080psf_2997},
    {5280, VEXA_VideoFormat_1920x1080i_2500, VEXA_VideoFormat_2048x1080psf_2500},
    {5500, VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoFormat_2048x1080psf_2398},
};

// Clock counts such as 4400 occur in the interlaced table too, so the scan type must pick the
// table before the clocks are looked up.
constexpr Line k1125ProgressiveLines[] = {
    {2200, VEXA_VideoFormat_1920x1080p_5994, VEXA_VideoFormat_2048x1080p_5994},
    {2640, VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoFormat_2048x1080p_5000},
    {4400, VEXA_VideoFormat_1920x1080p_2997, VEXA_VideoFormat_2048x1080p_2997},
    {5280, VEXA_VideoFormat_1920x1080p_2500, VEXA_VideoFormat_2048x1080p_2500},
    {5500, VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_2048x1080p_2398},
};

}  // namespace

// 486p has half the line length of 486i, and 9428 4/7 halved is 4714 2/7, hence 4 and 2. Other
// standards get 0, for lines of whole clocks.
uint8_t CadenceOf(VexaVideoFormat format) {
  const VexaVideoStandard standard = VexaVideoFormatInfo::GetVideoStandard(format);
  if (standard == VEXA_VideoStandard_486i) return 4;
  return standard == VEXA_VideoStandard_486p ? 2 : 0;
}

Raster RasterOf(VexaVideoFormat format) {
  using Info = VexaVideoStandardInfo;
  const VexaVideoStandard standard = VexaVideoFormatInfo::GetVideoStandard(format);

  Raster raster;
  std::ignore = VexaInternalTransport(format).GetInternalWidth(raster.totalClocks);
  raster.cadence = CadenceOf(format);
  // Blanking begins at the count equal to the active width and lasts until the count returns to 0.
  raster.lineBlanking = {Info::GetActiveWidth(standard), 0};
  raster.progressive = Info::IsTransportProgressive(standard);
  raster.totalLines = Info::GetTotalHeight(standard);
  raster.fieldId = {Info::GetFIDTransitionLineHigh(standard), Info::GetFIDTransitionLineLow(standard)};

  // A span starts at the first blank line and ends at the first active one. With fields at 21 to
  // 560 and 584 to 1123, field 1 gets {1124, 21}, which runs over the end of the frame, and field
  // 2 gets {561, 584}.
  const uint32_t afterField1 = Info::GetField1ActiveLineEnd(standard) + 1;
  const uint32_t afterFrame = raster.progressive ? afterField1 : Info::GetField2ActiveLineEnd(standard) + 1;
  raster.field1Blanking = {afterFrame, Info::GetField1ActiveLineStart(standard)};
  // A progressive raster keeps the default {0, 0} for field 2.
  if (!raster.progressive) raster.field2Blanking = {afterField1, Info::GetField2ActiveLineStart(standard)};
  return raster;
}

// For 1125 progressive lines of 4400 clocks and width 2048 the result is 2048x1080p_2997. Totals
// of 525 and 625 lines are decided by the scan type alone, and 750 by the clocks alone.
VexaVideoFormat FormatOf(uint32_t totalClocks, uint32_t activeWidth, uint32_t totalLines, bool progressive) {
  const auto formatAmong = [&](const auto& lines) {
    const Line* line = FindRow(lines, &Line::clocks, totalClocks);
    if (line == nullptr) return VEXA_VideoFormat_Unknown;
    return activeWidth == k2kWidth ? line->format2k : line->format;
  };

  switch (totalLines) {
    case 525:
      return progressive ? VEXA_VideoFormat_720x486p_5994 : VEXA_VideoFormat_720x486i_2997;
    case 625:
      return progressive ? VEXA_VideoFormat_720x576p_5000 : VEXA_VideoFormat_720x576i_2500;
    case 750:
      return formatAmong(k750Lines);
    case 1125:
      return progressive ? formatAmong(k1125ProgressiveLines) : formatAmong(k1125InterlacedLines);
    default:
      return VEXA_VideoFormat_Unknown;
  }
}

}  // namespace vexa::sync_gen
