/*
 * Supplies the two lookup tables that turn a measured HDMI signal into a video format. The line
 * rate and the TMDS clock pick a clock class from the first, and that class limits which rows of
 * the raster table are compared with the measured raster. The class is thus the key that joins the
 * tables, and a new raster needs one that the clock table can answer. Rows may differ in nothing
 * else: 1920x1080p at 2997 and 3000 have equal timings and are told apart by class 7417 or 7425
 * alone. A variant of the raster table is derived at compile time.
 */
#pragma once

#include <array>
#include <cstdint>

#include "vexa/common/video/picture_coding.h"
#include "vexa/widgets/hdmi/raster_table.h"

namespace vexa::hdmi_in_v4 {

// A receiver classes a raster by the clock that it counts it with, so 4:2:0 needs no classes of its own. Their numbers
// stand for the 594 MHz rasters here.
inline constexpr VexaHDMIClockType kFullRate5994 = VEXA_HDMIClockType_HalfRate5994;
// Both names share their values with the half-rate classes, so a half-rate class must not be given
// another meaning in these tables. Here they label line rate 5940 and the rasters of 4400 or 5280
// pixels a line: 4400 x 2250 x 60 = 594,000,000 pixels a second. A source at that line rate with a
// clock of 148,500,000 Hz gets this class, and is then compared with the 2160-line rows at 50 and
// 60 frames whose horizontal values are not halved.
inline constexpr VexaHDMIClockType kFullRate6000 = VEXA_HDMIClockType_HalfRate6000;

// One clock class at one colour depth. GetClockData searches by line rate and then by the nearest
// tmdsHz, and the clock of the row it finds leads on to the rasters. The line rate is needed
// because the TMDS clock alone is ambiguous: 148,500,000 Hz stands both under line rate 1485 and
// under 5940, and 92,812,500 Hz both under 928 and under 3712.
struct ClockRow {
  // The answer of the search. It follows the pixels and not the rate on the cable, so the depths
  // of a class share it: 27,000,000, 33,750,000 and 40,500,000 Hz all lead to class 2700 and so to
  // the same rasters.
  VexaHDMIClockType clock;
  // Accounts for the ratio between a row and the 8-bit row of its class: 10 bits take 10 / 8 =
  // 1.25 times the rate and 12 bits take 12 / 8 = 1.5 times. From 74,250,000 Hz this gives
  // 92,812,500 and 111,375,000 Hz.
  VexaVideoBitDepth depth;
  // Selects the candidates: a row of another line rate is skipped however near its clock is. The
  // 1000/1001 clock and the whole clock share a line rate, such as 26,973,027 and 27,000,000 Hz
  // under kLineRate270, so two rows are left and tmdsHz decides between them.
  hdmi::LineRate lineRate;
  // Also the divisor of the error in GetClockData, so it must not be 0. Class 29700 shows the
  // quarter: at 10 bits 297,000,000 x 1.25 = 371,250,000 characters a second are above the limit,
  // and the row holds 371,250,000 / 4 = 92,812,500. At 8 bits the rate is below it, and the row
  // holds the full 297,000,000.
  uint32_t tmdsHz;  ///< A quarter of the character rate above 340 MHz.
};

// The two clocks of a line rate lie about 0.1 percent apart, so a measurement has to be better
// than half of that to land on the right one. At kLineRate1485 a reading of 148,471,808 Hz is
// 0.019 percent below 148,500,000 and 0.081 percent above 148,351,648, and class 14850 wins. The
// order of the rows matters to the search on a tie alone, where the earlier one stays, but the log
// names a row by its index, so moving rows changes what the logged numbers mean.
inline constexpr ClockRow cHDMIClockData[] = {
    {VEXA_HDMIClockType_2697, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate270, 26'973'027},
    {VEXA_HDMIClockType_2697, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate337, 33'716'284},
    {VEXA_HDMIClockType_2697, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate405, 40'459'540},
    {VEXA_HDMIClockType_2700, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate270, 27'000'000},
    {VEXA_HDMIClockType_2700, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate337, 33'750'000},
    {VEXA_HDMIClockType_2700, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate405, 40'500'000},
    {VEXA_HDMIClockType_7417, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate742, 74'175'824},
    {VEXA_HDMIClockType_7417, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate928, 92'719'780},
    {VEXA_HDMIClockType_7417, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate1113, 111'263'736},
    {VEXA_HDMIClockType_7425, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate742, 74'250'000},
    {VEXA_HDMIClockType_7425, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate928, 92'812'500},
    {VEXA_HDMIClockType_7425, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate1113, 111'375'000},
    {VEXA_HDMIClockType_14835, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate1485, 148'351'648},
    {VEXA_HDMIClockType_14835, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate1856, 185'439'560},
    {VEXA_HDMIClockType_14835, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate2227, 222'527'472},
    {VEXA_HDMIClockType_14850, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate1485, 148'500'000},
    {VEXA_HDMIClockType_14850, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate1856, 185'625'000},
    {VEXA_HDMIClockType_14850, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate2227, 222'750'000},
    {VEXA_HDMIClockType_29670, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate2970, 296'703'297},
    {VEXA_HDMIClockType_29700, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate2970, 297'000'000},
    {VEXA_HDMIClockType_29670, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate3712, 92'719'780},
    {VEXA_HDMIClockType_29670, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate4455, 111'263'736},
    {VEXA_HDMIClockType_29700, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate3712, 92'812'500},
    {VEXA_HDMIClockType_29700, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate4455, 111'375'000},
    {kFullRate5994, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate5940, 148'351'648},
    {kFullRate6000, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate5940, 148'500'000},
};

/// The rasters that the V4 input knows, as the receiver measures them. Deep colour does not change a receiver's
/// raster, and a 2160-line raster at a halved clock has halved horizontal values.
// clang-format off
inline constexpr auto kRasters = std::to_array<hdmi::RasterRow>({
    {VEXA_VideoFormat_720x486i_2997,          {  19,   81,  138,  858,   19,  448, 4,  7, 22, 285, 266, 269,  262,  525},   0, 0, VEXA_HDMIClockType_2700},
    {VEXA_VideoFormat_720x576i_2500,          {  12,   75,  144,  864,   12,  444, 2,  5, 24, 337, 314, 317,  312,  625},   0, 0, VEXA_HDMIClockType_2700},
    {VEXA_VideoFormat_1280x720p_5000,         { 440,  480,  700, 1980,  440,    0, 5, 10, 30,   0,   0,   0,  750,    0},  19, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1280x720p_5994,         { 110,  150,  370, 1650,  110,    0, 5, 10, 30,   0,   0,   0,  750,    0},   4, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_1280x720p_6000,         { 110,  150,  370, 1650,  110,    0, 5, 10, 30,   0,   0,   0,  750,    0},   4, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080i_2500,        { 528,  572,  720, 2640,  528, 1848, 2,  7, 22, 585, 564, 569,  562, 1125},  20, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080i_2997,        {  88,  132,  280, 2200,   88, 1188, 2,  7, 22, 585, 564, 569,  562, 1125},   5, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_1920x1080i_3000,        {  88,  132,  280, 2200,   88, 1188, 2,  7, 22, 585, 564, 569,  562, 1125},   5, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080p_2398,        { 638,  682,  830, 2750,  638,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  32, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_1920x1080p_2400,        { 638,  682,  830, 2750,  638,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  32, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080p_2500,        { 528,  572,  720, 2640,  528,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  33, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080p_2997,        {  88,  132,  280, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  34, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_1920x1080p_3000,        {  88,  132,  280, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  34, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080p_5000,        { 528,  572,  720, 2640,  528,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  31, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_1920x1080p_5994,        {  88,  132,  280, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  16, 0, VEXA_HDMIClockType_14835},
    {VEXA_VideoFormat_1920x1080p_6000,        {  88,  132,  280, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  16, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_2048x1080i_2500,        { 528,  572,  702, 2750,  528,    0, 2,  7, 22, 585, 564, 569,  562, 1125},   0, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_2048x1080i_2997,        {  88,  132,  152, 2200,   88, 1188, 2,  7, 22, 585, 564, 569,  562, 1125},   0, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_2048x1080i_3000,        {  88,  132,  152, 2200,   88, 1188, 2,  7, 22, 585, 564, 569,  562, 1125},   0, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_2048x1080p_2398,        { 638,  682,  702, 2750,  638,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_2048x1080p_2400,        { 638,  682,  702, 2750,  638,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_2048x1080p_2500,        { 528,  572,  592, 2640,  528,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_2048x1080p_2997,        {  88,  132,  152, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_2048x1080p_3000,        {  88,  132,  152, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_2048x1080p_5000,        { 528,  572,  592, 2640,  528,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_2048x1080p_5994,        {  88,  132,  152, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_14835},
    {VEXA_VideoFormat_2048x1080p_6000,        {  88,  132,  152, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_3840x2160p_2398_HDMI,   { 638,  682,  830, 2750,  638,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  93, 0, VEXA_HDMIClockType_14835},
    {VEXA_VideoFormat_3840x2160p_2400_HDMI,   { 638,  682,  830, 2750,  638,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  93, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_3840x2160p_2500_HDMI,   { 528,  572,  720, 2640,  528,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  96, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_3840x2160p_2997_HDMI,   {  88,  132,  280, 2200,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  97, 0, VEXA_HDMIClockType_14835},
    {VEXA_VideoFormat_3840x2160p_3000_HDMI,   {  88,  132,  280, 2200,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  97, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_3840x2160p_2398_HDMI,   {1276, 1364, 1660, 5500, 1276,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  93, 3, VEXA_HDMIClockType_29670},
    {VEXA_VideoFormat_3840x2160p_2400_HDMI,   {1276, 1364, 1660, 5500, 1276,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  93, 3, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_3840x2160p_2500_HDMI,   {1056, 1144, 1440, 5280, 1056,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  94, 2, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_3840x2160p_2997_HDMI,   { 176,  264,  560, 4400,  176,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  95, 1, VEXA_HDMIClockType_29670},
    {VEXA_VideoFormat_3840x2160p_3000_HDMI,   { 176,  264,  560, 4400,  176,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  95, 1, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_3840x2160p_5000_HDMI,   { 528,  572,  720, 2640,  528,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  96, 0, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_3840x2160p_5994_HDMI,   {  88,  132,  280, 2200,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  97, 0, VEXA_HDMIClockType_29670},
    {VEXA_VideoFormat_3840x2160p_6000_HDMI,   {  88,  132,  280, 2200,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  97, 0, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_3840x2160p_5000_HDMI,   {1056, 1144, 1440, 5280, 1056,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  96, 0, kFullRate6000},
    {VEXA_VideoFormat_3840x2160p_5994_HDMI,   { 176,  264,  560, 4400,  176,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  97, 0, kFullRate5994},
    {VEXA_VideoFormat_3840x2160p_6000_HDMI,   { 176,  264,  560, 4400,  176,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  97, 0, kFullRate6000},
    {VEXA_VideoFormat_4096x2160p_2398_HDMI,   { 510,  554,  702, 2750,  510,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  98, 0, VEXA_HDMIClockType_14835},
    {VEXA_VideoFormat_4096x2160p_2400_HDMI,   { 510,  554,  702, 2750,  510,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  98, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_4096x2160p_2500_HDMI,   { 484,  528,  592, 2640,  484,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  99, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_4096x2160p_2997_HDMI,   {  44,   88,  152, 2200,   44,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 100, 0, VEXA_HDMIClockType_14835},
    {VEXA_VideoFormat_4096x2160p_3000_HDMI,   {  44,   88,  152, 2200,   44,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 100, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_4096x2160p_2398_HDMI,   {1020, 1108, 1404, 5500, 1020,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  98, 4, VEXA_HDMIClockType_29670},
    {VEXA_VideoFormat_4096x2160p_2400_HDMI,   {1020, 1108, 1404, 5500, 1020,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  98, 4, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_4096x2160p_2500_HDMI,   { 968, 1056, 1184, 5280,  968,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  99, 0, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_4096x2160p_2997_HDMI,   {  88,  176,  304, 4400,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 100, 0, VEXA_HDMIClockType_29670},
    {VEXA_VideoFormat_4096x2160p_3000_HDMI,   {  88,  176,  304, 4400,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 100, 0, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_4096x2160p_5000_HDMI,   { 484,  528,  592, 2640,  484,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 101, 0, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_4096x2160p_5994_HDMI,   {  44,   88,  152, 2200,   44,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 102, 0, VEXA_HDMIClockType_29670},
    {VEXA_VideoFormat_4096x2160p_6000_HDMI,   {  44,   88,  152, 2200,   44,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 102, 0, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_4096x2160p_5000_HDMI,   { 968, 1056, 1184, 5280,  968,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 101, 0, kFullRate6000},
    {VEXA_VideoFormat_4096x2160p_5994_HDMI,   {  88,  176,  304, 4400,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 102, 0, kFullRate5994},
    {VEXA_VideoFormat_4096x2160p_6000_HDMI,   {  88,  176,  304, 4400,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 102, 0, kFullRate6000},
});
// clang-format on

/// Those of the V4_1_1 input.
inline constexpr auto kRevisedRasters = [] {
  // Copied because kRasters is constant; the lambda runs during compilation, so the result is a
  // constant table as well. Rows keep their order and number, and whatever is changed in kRasters
  // arrives here too. The loop has to take the rows by reference, or it would change copies of
  // them.
  auto rows = kRasters;
  for (hdmi::RasterRow& row : rows) {
    // The format is enough to find the row, as this one stands once in the table. It would not do
    // for the 2160-line formats, which have two rows each, in different clock classes and with
    // different horizontal values.
    if (row.format == VEXA_VideoFormat_2048x1080i_2500) row.timing.hTotal = 2740;
  }
  return rows;
}();

}  // namespace vexa::hdmi_in_v4
