/*
 * Describes the rasters of raw Bayer video and maps video formats onto them. GetBayerFormat turns
 * a video format into a Bayer format, and the getters then read that format's sizes from its row
 * of kBayerData through kFormats. GetDeBayerFormat goes from one video format to another and uses
 * its own table of runs. The tables are constant, so the calls share no changing state and need no
 * order beyond having a Bayer format to ask about.
 */
#include "vexa/common/video/bayer_format_info.h"

#include "vexa/common/video/video_format_run.h"
#include "vexa/common/vocabulary_table.h"

namespace {

// One direction of a raster.
struct Extent {
  // Leading means left in `across` and top in `down`, and trailing means right and bottom. The
  // rows of kBayerData fill these fields by position, so their order must not change alone.
  uint32_t leadingBlank;
  uint32_t leadingEdge;
  uint32_t image;
  uint32_t trailingEdge;
  uint32_t trailingBlank;

  // Adds all five parts. For UHD_CbFrm that is 4 + 8 + 3840 + 8 + 0 = 3860 across and 2 + 8 + 2160
  // + 8 + 0 = 2178 down, the size in the names of its video formats.
  uint32_t Total() const { return leadingBlank + leadingEdge + image + trailingEdge + trailingBlank; }
};

// The geometry of one Bayer format. The row for None is 0 throughout except for pixelsPerClock,
// which is 1.
struct BayerRow {
  VexaBayerFormat id;
  Extent across;
  Extent down;
  uint32_t bufferField1Start;
  uint32_t bufferField2Start;
  uint32_t pixelsPerClock;
  // The minimum edges are 4 in the ZvDeb and ZvDebSplit rows, whose extents have no edges of their
  // own, and 0 in the other rows.
  uint32_t minEdgeWidth;
  uint32_t minEdgeHeight;
};

// clang-format off
constexpr BayerRow kBayerData[] = {
    {VEXA_BayerFormat_None,          {0, 0,    0, 0, 0}, {0, 0,    0, 0, 0},    0, 0, 1, 0, 0},
    {VEXA_BayerFormat_UHD_CbFrm,     {4, 8, 3840, 8, 0}, {2, 8, 2160, 8, 0}, 2170, 0, 2, 0, 0},
    {VEXA_BayerFormat_UHD_CbSim,     {4, 8, 3840, 8, 0}, {2, 8, 2160, 8, 0},    0, 0, 1, 0, 0},
    {VEXA_BayerFormat_UHD_CbDeb,     {4, 8, 3840, 8, 0}, {2, 8, 2160, 8, 0},    0, 0, 1, 0, 0},
    {VEXA_BayerFormat_4k_CbFrm,      {4, 8, 4096, 8, 0}, {2, 8, 2160, 8, 0}, 2170, 0, 2, 0, 0},
    {VEXA_BayerFormat_4k_CbSim,      {4, 8, 4096, 8, 0}, {2, 8, 2160, 8, 0},    0, 0, 1, 0, 0},
    {VEXA_BayerFormat_4k_CbDeb,      {4, 8, 4096, 8, 0}, {2, 8, 2160, 8, 0},    0, 0, 1, 0, 0},
    {VEXA_BayerFormat_4k_ZvSen,      {0, 0, 4096, 0, 0}, {0, 0, 2160, 0, 0},    0, 0, 4, 0, 0},
    {VEXA_BayerFormat_UHD_ZvDeb,     {0, 0, 3840, 0, 0}, {0, 0, 2160, 0, 0},    0, 0, 1, 4, 4},
    {VEXA_BayerFormat_4k_ZvDeb,      {0, 0, 4096, 0, 0}, {0, 0, 2160, 0, 0},    0, 0, 1, 4, 4},
    {VEXA_BayerFormat_4k_ZvDebSplit, {0, 0, 4096, 0, 0}, {0, 0, 2160, 0, 0},    0, 0, 1, 4, 4},
    {VEXA_BayerFormat_UHD_ZvFrm,     {0, 0, 3840, 0, 0}, {0, 0, 2160, 0, 0},    0, 0, 2, 0, 0},
    {VEXA_BayerFormat_4k_ZvFrm,      {0, 0, 4096, 0, 0}, {0, 0, 2160, 0, 0},    0, 0, 2, 0, 0},
};

// Each row covers the video formats from its first to its last enumerator and gives the Bayer
// format they share. This relies on the numbering of VexaVideoFormat: a format added inside a
// run's range joins that run without any change here.
constexpr vexa::FormatRun<VexaBayerFormat> kRawFormats[] = {
    {VEXA_VideoFormat_3860x2178p_2398_CbFrm,      VEXA_VideoFormat_3860x2178p_3000_CbFrm,      VEXA_BayerFormat_UHD_CbFrm},
    {VEXA_VideoFormat_3860x2178p_2398_CbSim,      VEXA_VideoFormat_3860x2178p_3000_CbSim,      VEXA_BayerFormat_UHD_CbSim},
    {VEXA_VideoFormat_3860x2178p_2398_CbDeb,      VEXA_VideoFormat_3860x2178p_6000_CbDeb,      VEXA_BayerFormat_UHD_CbDeb},
    {VEXA_VideoFormat_4116x2178p_2398_CbFrm,      VEXA_VideoFormat_4116x2178p_3000_CbFrm,      VEXA_BayerFormat_4k_CbFrm},
    {VEXA_VideoFormat_4116x2178p_2398_CbSim,      VEXA_VideoFormat_4116x2178p_3000_CbSim,      VEXA_BayerFormat_4k_CbSim},
    {VEXA_VideoFormat_4116x2178p_2398_CbDeb,      VEXA_VideoFormat_4116x2178p_6000_CbDeb,      VEXA_BayerFormat_4k_CbDeb},
    {VEXA_VideoFormat_4096x2160p_2398_ZvSen,      VEXA_VideoFormat_4096x3072p_2400_ZvSen10,    VEXA_BayerFormat_4k_ZvSen},
    {VEXA_VideoFormat_3840x2160p_2398_ZvDeb,      VEXA_VideoFormat_3840x2160p_6000_ZvDeb,      VEXA_BayerFormat_UHD_ZvDeb},
    {VEXA_VideoFormat_4096x2160p_2398_ZvDeb,      VEXA_VideoFormat_4096x2160p_6000_ZvDeb,      VEXA_BayerFormat_4k_ZvDeb},
    {VEXA_VideoFormat_4096x2160p_2398_ZvDebSplit, VEXA_VideoFormat_4096x2160p_3000_ZvDebSplit, VEXA_BayerFormat_4k_ZvDebSplit},
    {VEXA_VideoFormat_3840x2160p_2398_ZvFrm,      VEXA_VideoFormat_3840x2160p_6000_ZvFrm,      VEXA_BayerFormat_UHD_ZvFrm},
    {VEXA_VideoFormat_4096x2160p_2398_ZvFrm,      VEXA_VideoFormat_4096x2160p_6000_ZvFrm,      VEXA_BayerFormat_4k_ZvFrm},
};

// The value is the output for the first format of the run; the others follow it rate by rate.
constexpr vexa::FormatRun<VexaVideoFormat> kDeBayerOutputs[] = {
    {VEXA_VideoFormat_3860x2178p_2398_CbDeb,      VEXA_VideoFormat_3860x2178p_3000_CbDeb,      VEXA_VideoFormat_3840x2160p_2398_Quad},
    {VEXA_VideoFormat_3860x2178p_5000_CbDeb,      VEXA_VideoFormat_3860x2178p_6000_CbDeb,      VEXA_VideoFormat_3840x2160p_5000_Quad},
    {VEXA_VideoFormat_4116x2178p_2398_CbDeb,      VEXA_VideoFormat_4116x2178p_3000_CbDeb,      VEXA_VideoFormat_4096x2160p_2398_Quad},
    {VEXA_VideoFormat_4116x2178p_5000_CbDeb,      VEXA_VideoFormat_4116x2178p_6000_CbDeb,      VEXA_VideoFormat_4096x2160p_5000_Quad},
    {VEXA_VideoFormat_3840x2160p_2398_ZvDeb,      VEXA_VideoFormat_3840x2160p_3000_ZvDeb,      VEXA_VideoFormat_3840x2160p_2398_Quad},
    {VEXA_VideoFormat_3840x2160p_5000_ZvDeb,      VEXA_VideoFormat_3840x2160p_6000_ZvDeb,      VEXA_VideoFormat_3840x2160p_5000_Quad},
    {VEXA_VideoFormat_4096x2160p_2398_ZvDeb,      VEXA_VideoFormat_4096x2160p_3000_ZvDeb,      VEXA_VideoFormat_4096x2160p_2398_Quad},
    {VEXA_VideoFormat_4096x2160p_5000_ZvDeb,      VEXA_VideoFormat_4096x2160p_6000_ZvDeb,      VEXA_VideoFormat_4096x2160p_5000_Quad},
    {VEXA_VideoFormat_4096x2160p_2398_ZvDebSplit, VEXA_VideoFormat_4096x2160p_3000_ZvDebSplit, VEXA_VideoFormat_4096x2160p_2398_Split},
};
// clang-format on

constexpr vexa::VocabularyTable kFormats{kBayerData, "VexaBayerFormatInfo::CheckFormat - bad format"};

}  // namespace

// A free function, not a member of VexaBayerFormatInfo, that asks the same kFormats table the
// getters read.
bool CheckFormat(VexaBayerFormat format) { return kFormats.Has(format); }

// The frame rate is lost here, as all rates of a run share one Bayer format. A video format
// outside the runs gives None, which has its own row in kBayerData.
VexaBayerFormat VexaBayerFormatInfo::GetBayerFormat(VexaVideoFormat format) {
  const auto* run = vexa::FindRun(kRawFormats, format);
  return run ? run->value : VEXA_BayerFormat_None;
}

// Covers the CbDeb, ZvDeb and ZvDebSplit formats only. Other raw formats, such as CbFrm or ZvSen,
// have a Bayer format but give Unknown here.
VexaVideoFormat VexaBayerFormatInfo::GetDeBayerFormat(VexaVideoFormat format) {
  const auto* run = vexa::FindRun(kDeBayerOutputs, format);
  // Carries the offset within the input run over to the output: the format two places after
  // 3860x2178p_2398_CbDeb gives the one two places after 3840x2160p_2398_Quad. Both enumerations
  // must therefore list their rates in the same order without gaps. The sum is an integer, hence
  // the cast.
  return run ? static_cast<VexaVideoFormat>(run->value + (format - run->first)) : VEXA_VideoFormat_Unknown;
}

uint32_t VexaBayerFormatInfo::GetLeftBlankWidth(VexaBayerFormat format) { return kFormats[format].across.leadingBlank; }

uint32_t VexaBayerFormatInfo::GetLeftEdgeWidth(VexaBayerFormat format) { return kFormats[format].across.leadingEdge; }

uint32_t VexaBayerFormatInfo::GetImageWidth(VexaBayerFormat format) { return kFormats[format].across.image; }

uint32_t VexaBayerFormatInfo::GetRightEdgeWidth(VexaBayerFormat format) { return kFormats[format].across.trailingEdge; }

uint32_t VexaBayerFormatInfo::GetRightBlankWidth(VexaBayerFormat format) {
  return kFormats[format].across.trailingBlank;
}

// Blanks and edges are included, so 4k_CbFrm gives 4 + 8 + 4096 + 8 = 4116 where GetImageWidth
// gives 4096. For the Zv formats the two are equal.
uint32_t VexaBayerFormatInfo::GetTotalWidth(VexaBayerFormat format) { return kFormats[format].across.Total(); }

uint32_t VexaBayerFormatInfo::GetTopBlankHeight(VexaBayerFormat format) { return kFormats[format].down.leadingBlank; }

uint32_t VexaBayerFormatInfo::GetTopEdgeHeight(VexaBayerFormat format) { return kFormats[format].down.leadingEdge; }

uint32_t VexaBayerFormatInfo::GetImageHeight(VexaBayerFormat format) { return kFormats[format].down.image; }

uint32_t VexaBayerFormatInfo::GetBottomEdgeHeight(VexaBayerFormat format) { return kFormats[format].down.trailingEdge; }

uint32_t VexaBayerFormatInfo::GetBottomBlankHeight(VexaBayerFormat format) {
  return kFormats[format].down.trailingBlank;
}

// The vertical counterpart of GetTotalWidth: 2178 for the Cb formats and 2160 for the Zv ones.
uint32_t VexaBayerFormatInfo::GetTotalHeight(VexaBayerFormat format) { return kFormats[format].down.Total(); }

// Nonzero only for UHD_CbFrm and 4k_CbFrm, where it is 2170.
uint32_t VexaBayerFormatInfo::GetBufferField1Start(VexaBayerFormat format) {
  return kFormats[format].bufferField1Start;
}

// 0 in every row of the table.
uint32_t VexaBayerFormatInfo::GetBufferField2Start(VexaBayerFormat format) {
  return kFormats[format].bufferField2Start;
}

// At least 1 in every row, None included: 4 for ZvSen, 2 for the CbFrm and ZvFrm formats, and 1
// for the rest.
uint32_t VexaBayerFormatInfo::GetPixelsPerClock(VexaBayerFormat format) { return kFormats[format].pixelsPerClock; }

// Separate from the left and right edge widths: 4k_ZvDeb gives 4 here although both of its edges
// are 0, while 4k_CbDeb has edges of 8 and gives 0.
uint32_t VexaBayerFormatInfo::GetMinEdgeWidth(VexaBayerFormat format) { return kFormats[format].minEdgeWidth; }

uint32_t VexaBayerFormatInfo::GetMinEdgeHeight(VexaBayerFormat format) { return kFormats[format].minEdgeHeight; }
