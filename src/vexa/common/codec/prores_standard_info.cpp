/*
 * Answers questions about ProRes encoding from constant tables: how a frame splits into slices,
 * which slices each DCT engine processes, and how many bytes frames and slices take. A caller
 * first maps its video format to a standard, then passes that standard on with an engine number or
 * a quality. The standard comes from the DNx lookup by a cast, which ties the numbering of the two
 * enums together. One table is indexed by standard and the others are searched, and a miss yields
 * a row of zeros, so no function reports an error.
 */
#include "vexa/common/codec/prores_standard_info.h"

#include <span>

#include "vexa/common/codec/dnx_standard_info.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_format_info.h"

namespace {

// The number of engines for every standard, including those where some are idle. Callers can loop
// from 0 to 3 and let GetMemoryEnable tell which ones take part.
constexpr uint32_t kDctEngines = 4;

// The byte budgets of one quality within one standard.
struct Sizes {
  VexaProResQuality quality;
  uint32_t targetFrame;
  // Larger than targetFrame in every row. Buffers must be sized by this one, since a frame may go
  // past the target.
  uint32_t maximumFrame;
  // For Standard quality at 1080 lines, 591 * 1020 slices is 602820 bytes, just under the target
  // of 603337.
  uint32_t averageSlice;
  // averageSlice / 5, rounded down: 873 gives 174. Change the two together.
  uint32_t fifthSlice;
};

// One standard's picture size and slice count, with a view of the sizes for its qualities. The
// view points at a static array, so copying a row is cheap and cannot leave it dangling.
struct StandardRow {
  VexaProResStandard id;
  // Counts slices of up to 8 macroblocks of 16x16 pixels. 1920x1080 has 120 macroblocks across, so
  // 15 slices, and 68 rows: 15 * 68 = 1020. Interlaced fields round up separately: 243 lines make
  // 16 rows, so 486i has 2 * 16 * 7 = 224.
  uint32_t slices;
  uint32_t width;
  uint32_t height;
  std::span<const Sizes> sizes;
};

// The part of a frame that one engine processes: a range of slices, with the step from one slice
// row to the next.
struct EngineRow {
  VexaProResStandard standard;
  uint32_t engine;
  uint8_t memoryEnable;
  // Set for the two lower engines of a split frame. 2160 lines make 135 slice rows, which is odd,
  // so the middle row is shared: the upper engines end halfway through it and the lower ones start
  // there.
  uint8_t startOnHalfSlice;
  uint8_t endOnHalfSlice;
  // First slice of the share. In UHD, engine 2 starts at 2010 = 67 * 30, the left end of the
  // middle row, and engine 3 at 2025, 15 slices further right.
  uint32_t startSlice;
  // Inclusive, so an undivided frame ends at its slice count minus 1. UHD engine 0 ends at 2024 =
  // 67 * 30 + 14, the last slice of the left half in the middle row.
  uint32_t endSlice;
  // Slices that the engine takes from each row.
  uint32_t linePitch;
  // Distance between the starts of two rows. It equals linePitch where one engine does the whole
  // width and is twice that where two engines sit side by side: 15 and 30 in UHD.
  uint32_t lineIncrement;
  uint32_t field1Repeats;
};

// clang-format off
constexpr Sizes k486Sizes[] = {
    {VEXA_ProResQuality_Standard, 172798, 194644,  873, 174},
    {VEXA_ProResQuality_HQ,       260180, 292948, 1314, 262},
    {VEXA_ProResQuality_LT,       119745, 134959,  605, 121},
    {VEXA_ProResQuality_Proxy,     52129,  58891,  264,  52},
    {VEXA_ProResQuality_444,      391252, 440404, 1976, 395},
    {VEXA_ProResQuality_XQ,       585728, 659456, 2614, 522},
};
constexpr Sizes k576Sizes[] = {
    {VEXA_ProResQuality_Standard, 201701, 227188,  906, 181},
    {VEXA_ProResQuality_HQ,       303646, 341876, 1363, 272},
    {VEXA_ProResQuality_LT,       139806, 157556,  628, 125},
    {VEXA_ProResQuality_Proxy,     60920,  68809,  274,  54},
    {VEXA_ProResQuality_444,      456564, 513908, 2050, 410},
    {VEXA_ProResQuality_XQ,       684032, 770048, 2714, 542},
};
constexpr Sizes k720Sizes[] = {
    {VEXA_ProResQuality_Standard,  302070,  340300,  671, 134},
    {VEXA_ProResQuality_HQ,        454988,  512332, 1011, 202},
    {VEXA_ProResQuality_LT,        209228,  235852,  464,  92},
    {VEXA_ProResQuality_Proxy,      90899,  102732,  201,  40},
    {VEXA_ProResQuality_444,       684364,  770380, 1520, 304},
    {VEXA_ProResQuality_XQ,       1024000, 1155072, 2275, 455},
};
// Shared by 1080i, 1080p and 1080pHighRate: the budget is per frame, so neither scan nor rate
// changes it.
constexpr Sizes k1080Sizes[] = {
    {VEXA_ProResQuality_Standard,  603337,  679796,  591, 118},
    {VEXA_ProResQuality_HQ,        909172, 1023860,  891, 178},
    {VEXA_ProResQuality_LT,        417652,  470900,  409,  81},
    {VEXA_ProResQuality_Proxy,     180994,  204660,  177,  35},
    {VEXA_ProResQuality_444,      1367924, 1539956, 1341, 268},
    {VEXA_ProResQuality_XQ,       2048000, 2306048, 2007, 401},
};
constexpr Sizes k2kSizes[] = {
    {VEXA_ProResQuality_Standard,  690174,  777556,  634, 126},
    {VEXA_ProResQuality_HQ,       1039700, 1170772,  955, 191},
    {VEXA_ProResQuality_LT,        475362,  535892,  436,  87},
    {VEXA_ProResQuality_Proxy,     205936,  232788,  189,  37},
    {VEXA_ProResQuality_444,      1563988, 1760596, 1437, 287},
    {VEXA_ProResQuality_XQ,       2342912, 2637824, 2153, 430},
};
constexpr Sizes kUhdSizes[] = {
    {VEXA_ProResQuality_Standard, 2425028, 2732228,  598, 119},
    {VEXA_ProResQuality_HQ,       3652007, 4112580,  901, 180},
    {VEXA_ProResQuality_LT,       1678645, 1892548,  414,  82},
    {VEXA_ProResQuality_Proxy,     724732,  819396,  178,  35},
    {VEXA_ProResQuality_444,      5494297, 6185156, 1356, 271},
    {VEXA_ProResQuality_XQ,       8241152, 9277440, 2034, 406},
};
constexpr Sizes k4kSizes[] = {
    {VEXA_ProResQuality_Standard, 2586708, 2914388,  598, 119},
    {VEXA_ProResQuality_HQ,       3897428, 4388948,  902, 180},
    {VEXA_ProResQuality_LT,       1789353, 2017364,  414,  82},
    {VEXA_ProResQuality_Proxy,     773545,  874580,  179,  35},
    {VEXA_ProResQuality_444,      5863508, 6600788, 1357, 271},
    {VEXA_ProResQuality_XQ,       8794112, 9900032, 2035, 407},
};

// Indexed by VexaProResStandard, so the rows must stay in the order of the enum with none left
// out. The first row, all zeros with no sizes, answers for Unknown and for values outside the
// table.
constexpr StandardRow kStandards[] = {
    {VEXA_ProResStandard_Unknown,          0,    0,    0, {}},
    {VEXA_ProResStandard_486i,           224,  720,  486, k486Sizes},
    {VEXA_ProResStandard_576i,           252,  720,  576, k576Sizes},
    {VEXA_ProResStandard_720p,           450, 1280,  720, k720Sizes},
    {VEXA_ProResStandard_1080i,         1020, 1920, 1080, k1080Sizes},
    {VEXA_ProResStandard_1080p,         1020, 1920, 1080, k1080Sizes},
    {VEXA_ProResStandard_2k,            1088, 2048, 1080, k2kSizes},
    {VEXA_ProResStandard_1080pHighRate, 1020, 1920, 1080, k1080Sizes},
    {VEXA_ProResStandard_2kHighRate,    1088, 2048, 1080, k2kSizes},
    {VEXA_ProResStandard_UHD,           4050, 3840, 2160, kUhdSizes},
    {VEXA_ProResStandard_4k,            4320, 4096, 2160, k4kSizes},
};

// An engine without a row is idle.
constexpr EngineRow kEngines[] = {
    {VEXA_ProResStandard_486i,          0, 1, 0, 0,    0,  223,  7,  7, 13},
    {VEXA_ProResStandard_576i,          0, 1, 0, 0,    0,  251,  7,  7,  0},
    {VEXA_ProResStandard_720p,          0, 1, 0, 0,    0,  449, 10, 10,  0},
    {VEXA_ProResStandard_1080i,         0, 1, 0, 0,    0, 1019, 15, 15,  4},
    {VEXA_ProResStandard_1080p,         0, 1, 0, 0,    0, 1019, 15, 15,  8},
    {VEXA_ProResStandard_2k,            0, 1, 0, 0,    0, 1087, 16, 16,  8},
    {VEXA_ProResStandard_1080pHighRate, 0, 1, 0, 0,    0, 1019, 15, 15,  8},
    {VEXA_ProResStandard_2kHighRate,    0, 1, 0, 0,    0, 1087, 16, 16,  8},
    {VEXA_ProResStandard_UHD,           0, 1, 0, 1,    0, 2024, 15, 30,  0},
    {VEXA_ProResStandard_UHD,           1, 1, 0, 1,   15, 2039, 15, 30,  0},
    {VEXA_ProResStandard_UHD,           2, 1, 1, 0, 2010, 4034, 15, 30,  0},
    {VEXA_ProResStandard_UHD,           3, 1, 1, 0, 2025, 4049, 15, 30,  0},
    {VEXA_ProResStandard_4k,            0, 1, 0, 1,    0, 2159, 16, 32,  0},
    {VEXA_ProResStandard_4k,            1, 1, 0, 1,   16, 2175, 16, 32,  0},
    {VEXA_ProResStandard_4k,            2, 1, 1, 0, 2144, 4303, 16, 32,  0},
    {VEXA_ProResStandard_4k,            3, 1, 1, 0, 2160, 4319, 16, 32,  0},
};
// clang-format on

const StandardRow& RowOf(VexaProResStandard standard) { return vexa::RowOrFirst(kStandards, standard); }

EngineRow ShareOf(uint32_t engine, VexaProResStandard standard) {
  for (const EngineRow& row : kEngines) {
    if (row.standard == standard && row.engine == engine) return row;
  }
  // All zeros, which look like a share of slice 0 alone. Check GetMemoryEnable before using the
  // slice numbers of an engine.
  return {};
}

// Two steps: the standard picks a row, then its sizes are searched by quality. The Unknown row has
// an empty list, so the search fails there and zeros come back, as for an unknown quality.
Sizes SizesOf(VexaProResStandard standard, VexaProResQuality quality) {
  const Sizes* sizes = vexa::FindRow(RowOf(standard).sizes, &Sizes::quality, quality);
  return sizes ? *sizes : Sizes{};
}

}  // namespace

VexaProResStandard VexaProResStandardInfo::GetProResStandard(VexaVideoFormat format) {
  // Has to come first: the DNx table places SID formats under UHD and 4k, and without this test
  // they would pass as supported.
  if (VexaVideoFormatInfo::isSID(format)) return VEXA_ProResStandard_Unknown;
  // Valid because both enums give the same number to the same standard, such as 4 for 1080i and 10
  // for 4k. Renumbering or extending one of them means doing the same to the other.
  return static_cast<VexaProResStandard>(VexaDNxStandardInfo::GetDNxStandard(format));
}

// For a standard with no engine sharing, this is one more than GetEndSliceNumber for engine 0, so
// the two tables must agree.
uint32_t VexaProResStandardInfo::GetNumSlices(VexaProResStandard standard) { return RowOf(standard).slices; }

uint32_t VexaProResStandardInfo::GetRasterHSize(VexaProResStandard standard) { return RowOf(standard).width; }

uint32_t VexaProResStandardInfo::GetRasterVSize(VexaProResStandard standard) { return RowOf(standard).height; }

uint32_t VexaProResStandardInfo::GetNumDCTEngines() { return kDctEngines; }

// 1 when the engine has a share of the frame, otherwise 0. At 1080p that is engine 0 alone; for
// UHD and 4k all four.
uint8_t VexaProResStandardInfo::GetMemoryEnable(uint32_t engine, VexaProResStandard standard) {
  return ShareOf(engine, standard).memoryEnable;
}

uint8_t VexaProResStandardInfo::GetStartOnHalfSlice(uint32_t engine, VexaProResStandard standard) {
  return ShareOf(engine, standard).startOnHalfSlice;
}

uint8_t VexaProResStandardInfo::GetEndOnHalfSlice(uint32_t engine, VexaProResStandard standard) {
  return ShareOf(engine, standard).endOnHalfSlice;
}

uint32_t VexaProResStandardInfo::GetStartSliceNumber(uint32_t engine, VexaProResStandard standard) {
  return ShareOf(engine, standard).startSlice;
}

uint32_t VexaProResStandardInfo::GetEndSliceNumber(uint32_t engine, VexaProResStandard standard) {
  return ShareOf(engine, standard).endSlice;
}

uint32_t VexaProResStandardInfo::GetSliceLinePitch(uint32_t engine, VexaProResStandard standard) {
  return ShareOf(engine, standard).linePitch;
}

uint32_t VexaProResStandardInfo::GetSliceLineIncrement(uint32_t engine, VexaProResStandard standard) {
  return ShareOf(engine, standard).lineIncrement;
}

uint32_t VexaProResStandardInfo::GetField1Repeats(uint32_t engine, VexaProResStandard standard) {
  return ShareOf(engine, standard).field1Repeats;
}

uint32_t VexaProResStandardInfo::GetTargetFrameSize(VexaProResStandard standard, VexaProResQuality quality) {
  return SizesOf(standard, quality).targetFrame;
}

// The greatest value is 9900032 bytes, for XQ at 4k. A result of 0 means an unknown standard or
// quality and is no basis for an allocation.
uint32_t VexaProResStandardInfo::GetMaximumFrameSize(VexaProResStandard standard, VexaProResQuality quality) {
  return SizesOf(standard, quality).maximumFrame;
}

uint32_t VexaProResStandardInfo::GetAverageSliceSize(VexaProResStandard standard, VexaProResQuality quality) {
  return SizesOf(standard, quality).averageSlice;
}

uint32_t VexaProResStandardInfo::GetFifthSliceSize(VexaProResStandard standard, VexaProResQuality quality) {
  return SizesOf(standard, quality).fifthSlice;
}
