/*
 * Describes the raster of a signal from one constant table with a row for each VexaVideoStandard
 * value. The plain getters pick a row through kStandards and return one field of it. Active height
 * and total width are worked out instead, the width also from the rate fractions of
 * VexaVideoFormatInfo. The progressive and field order tests go through GetTransportVideoScan, so
 * the scan column alone decides them. The data is constant, and no call depends on an earlier one.
 */
#include "vexa/common/video/video_standard_info.h"

#include "vexa/common/video/video_format_info.h"
#include "vexa/common/vocabulary_table.h"

namespace {

// The rows are filled by position, so the field order here must match the column heading of the
// table. Swapping two uint32_t fields would still compile and silently exchange their numbers. The
// array size is fixed by the enum's count: a surplus row fails to compile, while a lacking one
// leaves a zero-filled entry at the end.
struct StandardRow {
  VexaVideoStandard id;
  uint32_t activeWidth;
  // Counts the whole frame, with blanking and both fields: 1125 for 1080i as well as for 1080p.
  uint32_t totalLines;
  uint32_t field1PayloadLine;
  // Both ends of an active range are included, so 1080i has 21 to 560, which is 540 lines.
  uint32_t field1Start;
  uint32_t field1End;
  uint32_t field2PayloadLine;
  // Start and end are both 0 in the progressive rows.
  uint32_t field2Start;
  uint32_t field2End;
  uint32_t fidLow;
  uint32_t fidHigh;
  uint32_t alignmentLine;
  uint32_t field1SwitchingLine;
  uint32_t field2SwitchingLine;
  // Decides whether the second field's range counts towards the active height.
  VexaVideoScan scan;
};

// clang-format off
constexpr StandardRow cStandardData[kVexaVideoStandardCount] = {
  // standard                          width lines ID1  start1 end1   ID2  start2 end2  low high align sw1 sw2  scan
    {VEXA_VideoStandard_Unknown,          0,    0,   0,     0,    0,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Unknown},
    {VEXA_VideoStandard_486i,           720,  525,  13,    20,  263,  276,   283,  525,  4, 266,    4, 10, 273, VEXA_VideoScan_BottomFieldFirst},
    {VEXA_VideoStandard_486p,           720,  525,  13,    40,  525,    0,     0,    0,  0,   0,    7, 10,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_576i,           720,  625,   9,    23,  310,  322,   336,  623,  1, 313,    1,  6, 319, VEXA_VideoScan_TopFieldFirst},
    {VEXA_VideoStandard_576p,           720,  625,   9,    45,  620,    0,     0,    0,  0,   0,    1,  6, 319, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_720p,          1280,  750,  10,    26,  745,    0,     0,    0,  0,   0,    1,  7,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_1080i,         1920, 1125,  10,    21,  560,  572,   584, 1123,  1, 564,    1,  7, 569, VEXA_VideoScan_TopFieldFirst},
    {VEXA_VideoStandard_1080p,         1920, 1125,  10,    42, 1121,    0,     0,    0,  0,   0,    1,  7,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_2k1080i,       2048, 1125,  10,    21,  560,  572,   584, 1123,  1, 564,    1,  7, 569, VEXA_VideoScan_TopFieldFirst},
    {VEXA_VideoStandard_2k1080p,       2048, 1125,  10,    42, 1121,    0,     0,    0,  0,   0,    1,  7,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_2k1556i,       2048, 1980, 195,   211,  988, 1185,  1201, 1978,  1, 991,    1,  7,   0, VEXA_VideoScan_TopFieldFirst},
    {VEXA_VideoStandard_UHD_Int,       3840, 1125,   0,    42, 1121,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k_Int,        4096, 1125,   0,    42, 1121,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_UHD_CbFrm,     1920, 1125,   0,     0,    0,    0,     0,    0, 33,  37,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_UHD_CbSim,     1920, 1125,   0,    42, 1121,    0,     0,    0,  0,   0,    1,  7,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_UHD_CbDeb,     2100, 1125,   0,    26, 1121,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k_CbFrm,      2048, 1125,   0,     0,    0,    0,     0,    0, 33,  37,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k_CbSim,      2048, 1125,   0,    42, 1121,    0,     0,    0,  0,   0,    1,  7,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k_CbDeb,      2100, 1125,   0,    26, 1121,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k1080p,       4096, 1125,  10,    42, 1121,    0,     0,    0,  0,   0,    1,  7,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k_Dual1125,   4096, 1125,   0,    21, 1100,    0,     0,    0,  0,   0,    1,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k_Dual1100,   4096, 1100,   0,    21, 1100,    0,     0,    0,  0,   0,    1,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_2k_LVDS,       2048, 1100,   0,    21, 1100,    0,     0,    0,  0,   0,    1,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_UHD_HDMI,      3840, 1125,   0,    42, 1121,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k_HDMI,       4096, 1125,   0,    42, 1121,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_UHD_ZvDeb,     2100, 1125,   0,    36, 1121,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k_ZvSen,      2048, 1125,   0,    42, 1121,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k3072_ZvSen,  2048, 2250,   0,    42, 1577,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k_ZvDeb,      2100, 1125,   0,    36, 1121,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k_ZvDebSplit, 2100, 2250,   0,    36, 2201,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
    {VEXA_VideoStandard_4k_Split,      2048, 2250,   0,    42, 2201,    0,     0,    0,  0,   0,    0,  0,   0, VEXA_VideoScan_Progressive},
};
// clang-format on

constexpr vexa::VocabularyTable kStandards{cStandardData, "VexaVideoStandardInfo::CheckStandard - bad standard"};

// An EAV or SAV code is four words long: 3FF, 000, 000 and XYZ. The length does not vary by
// standard, so it is not a table column.
constexpr uint32_t kTrsWidth = 4;

}  // namespace

// Applies the same test as GetTRSWidth and GetActiveHeight, so all three agree on which values
// count as standards.
bool CheckStandard(VexaVideoStandard standard) { return kStandards.Has(standard); }

// The plain getters do no check of their own. The zero promised for an invalid value has to come
// from the table's subscript.
uint32_t VexaVideoStandardInfo::GetActiveWidth(VexaVideoStandard standard) { return kStandards[standard].activeWidth; }

// GetTotalWidth divides by this, so a zero here makes the width zero too.
uint32_t VexaVideoStandardInfo::GetTotalHeight(VexaVideoStandard standard) { return kStandards[standard].totalLines; }

uint32_t VexaVideoStandardInfo::GetField1PayloadIDLine(VexaVideoStandard standard) {
  return kStandards[standard].field1PayloadLine;
}

uint32_t VexaVideoStandardInfo::GetField1ActiveLineStart(VexaVideoStandard standard) {
  return kStandards[standard].field1Start;
}

uint32_t VexaVideoStandardInfo::GetField1ActiveLineEnd(VexaVideoStandard standard) {
  return kStandards[standard].field1End;
}

uint32_t VexaVideoStandardInfo::GetField2PayloadIDLine(VexaVideoStandard standard) {
  return kStandards[standard].field2PayloadLine;
}

uint32_t VexaVideoStandardInfo::GetField2ActiveLineStart(VexaVideoStandard standard) {
  return kStandards[standard].field2Start;
}

uint32_t VexaVideoStandardInfo::GetField2ActiveLineEnd(VexaVideoStandard standard) {
  return kStandards[standard].field2End;
}

uint32_t VexaVideoStandardInfo::GetFIDTransitionLineLow(VexaVideoStandard standard) {
  return kStandards[standard].fidLow;
}

uint32_t VexaVideoStandardInfo::GetFIDTransitionLineHigh(VexaVideoStandard standard) {
  return kStandards[standard].fidHigh;
}

uint32_t VexaVideoStandardInfo::GetAlignmentLine(VexaVideoStandard standard) {
  return kStandards[standard].alignmentLine;
}

uint32_t VexaVideoStandardInfo::GetField1SwitchingLine(VexaVideoStandard standard) {
  return kStandards[standard].field1SwitchingLine;
}

// An interlaced standard does not always have this line: 1080i gives 569, but 2k1556i gives 0.
uint32_t VexaVideoStandardInfo::GetField2SwitchingLine(VexaVideoStandard standard) {
  return kStandards[standard].field2SwitchingLine;
}

VexaVideoScan VexaVideoStandardInfo::GetTransportVideoScan(VexaVideoStandard standard) {
  return kStandards[standard].scan;
}

// An unknown scan gives false, so code that branches on this treats an invalid standard like an
// interlaced one.
bool VexaVideoStandardInfo::IsTransportProgressive(VexaVideoStandard standard) {
  return GetTransportVideoScan(standard) == VEXA_VideoScan_Progressive;
}

bool VexaVideoStandardInfo::IsTransportTopFieldFirst(VexaVideoStandard standard) {
  return vexa::IsOneOf(GetTransportVideoScan(standard), VEXA_VideoScan_TopFieldFirst, VEXA_VideoScan_Progressive);
}

bool VexaVideoStandardInfo::IsTransportBottomFieldFirst(VexaVideoStandard standard) {
  return GetTransportVideoScan(standard) == VEXA_VideoScan_BottomFieldFirst;
}

uint32_t VexaVideoStandardInfo::GetTRSWidth(VexaVideoStandard standard) {
  return kStandards.Has(standard) ? kTrsWidth : 0;
}

// Adds up inclusive line ranges, hence the + 1 for each field. For 1080i that is 560 - 21 + 1 =
// 540, plus 1123 - 584 + 1 = 540, giving 1080. For 1080p field 1 alone gives 1121 - 42 + 1 = 1080.
uint32_t VexaVideoStandardInfo::GetActiveHeight(VexaVideoStandard standard) {
  // Needed because of the + 1 terms: a row of zeros with an unknown scan would otherwise count as
  // 2 lines.
  if (!kStandards.Has(standard)) return 0;
  const StandardRow& row = kStandards[standard];
  const uint32_t field1 = row.field1End - row.field1Start + 1;
  return row.scan == VEXA_VideoScan_Progressive ? field1 : field1 + row.field2End - row.field2Start + 1;
}

// Divides the samples per second by the lines per second. At 74.25 MHz, 25 frames per second and
// 1125 lines, 74250000 / (25 * 1125) = 2640.
uint32_t VexaVideoStandardInfo::GetTotalWidth(VexaVideoStandard standard, VexaVideoRate rate, VexaPixelRate pixelRate) {
  using Rates = VexaVideoFormatInfo;
  // Both rates are fractions, so they are cross-multiplied and divided only once. Rounding then
  // happens at the end alone: 74.25 MHz at 30000/1001 frames per second and 1125 lines is 2202.2,
  // which becomes 2202.
  const uint64_t samples = Rates::GetPixelRateScale(pixelRate) * Rates::GetVideoRateDuration(rate);
  const uint64_t lines =
      Rates::GetPixelRateDuration(pixelRate) * Rates::GetVideoRateScale(rate) * GetTotalHeight(standard);
  // The divisor is 0 when the standard has no lines, and dividing by it would be undefined
  // behaviour.
  return lines == 0 ? 0 : static_cast<uint32_t>(samples / lines);
}
