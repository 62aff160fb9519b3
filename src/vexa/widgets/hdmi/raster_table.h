/*
 * Gives, at compile time, the raster of every format that the FPGA inputs and outputs share,
 * together with its infoframe codes and its pixel-clock class. The rows join the timing to the
 * clock class, and the line-rate codes name the speed of the link that results from clock and
 * colour depth. The 2160-line formats appear twice, so a search by format alone stops at the row
 * of the slower link, and code that wants the other row must also look at the clock class. All of
 * it is constant data without shared state.
 */
#pragma once

#include <array>
#include <cstdint>

#include "vexa/common/video/video_format.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/hdmi/raster_timing.h"

/// The pixel-clock class of a raster, in units of 10 kHz.
enum VexaHDMIClockType : int32_t {
  // The default of an empty row; no row of the table uses it.
  VEXA_HDMIClockType_None = 0,
  // Used by the 486i row alone.
  VEXA_HDMIClockType_2697 = 1,
  // Used by the 576i row alone. Its raster needs 864 x 625 x 25 = 13.5 MHz, and the class is twice
  // that, because HDMI sends each pixel of such a slow raster two times.
  VEXA_HDMIClockType_2700 = 2,
  // The 74.25 MHz rasters slowed by 1000/1001: 2200 x 1125 x 29.97 is about 74.176 MHz, cut to
  // 74.17.
  VEXA_HDMIClockType_7417 = 3,
  // Very different rasters meet here, since longer blanking makes up for a lower rate: 1980 x 750
  // x 50, 2640 x 1125 x 25 and 2750 x 1125 x 24 all give 74.25 MHz.
  VEXA_HDMIClockType_7425 = 4,
  // 1080p at 59.94: 2200 x 1125 x 59.94 is about 148.35 MHz.
  VEXA_HDMIClockType_14835 = 5,
  // 1080p at 50 and 60: 2640 x 1125 x 50 and 2200 x 1125 x 60 both give 148.5 MHz.
  VEXA_HDMIClockType_14850 = 6,
  // 2160p at 23.98 and 29.97 with 8 bits: 4400 x 2250 x 29.97 is about 296.7 MHz.
  VEXA_HDMIClockType_29670 = 7,
  // 2160p at 24, 25 and 30 with 8 bits: 5280 x 2250 x 25 gives 297 MHz.
  VEXA_HDMIClockType_29700 = 8,
  // Here the horizontal values of the row are halved, as 4:2:0 carries two pixels per clock: 2200
  // x 2250 x 59.94 is about 296.7 MHz, and 2200 - 280 leaves 1920 clocks for 3840 pixels.
  VEXA_HDMIClockType_HalfRate5994 = 9,   ///< 2160p 59.94 as 4:2:0.
  // The horizontal values are halved here too: 2640 x 2250 x 50 and 2200 x 2250 x 60 both give 297
  // MHz, half of what the full raster needs.
  VEXA_HDMIClockType_HalfRate6000 = 10,  ///< 2160p 50 and 60 as 4:2:0.
  // The timing equals that of the 29670 rows, so only this class tells the two apart. Deep colour
  // raises the lane rate, not the raster's size.
  VEXA_HDMIClockType_Deep29670 = 11,     ///< 2160p 23.98 and 29.97 with deep colour.
  // Likewise the timing of the 29700 rows. With 10 bits the lane rate grows from 2970 to 3712.5
  // MHz, with 12 bits to 4455 MHz.
  VEXA_HDMIClockType_Deep29700 = 12,     ///< 2160p 24, 25 and 30 with deep colour.
  // 2160p at 59.94 with the full horizontal values: 4400 x 2250 x 59.94 is about 593.4 MHz.
  VEXA_HDMIClockType_59340 = 13,
  // 2160p at 50 and 60 with the full horizontal values: 5280 x 2250 x 50 and 4400 x 2250 x 60 both
  // give 594 MHz.
  VEXA_HDMIClockType_59400 = 14,
};

// What the FPGA inputs and outputs share.
namespace vexa::hdmi {

/// The codes of the LineRate field: the bit rate of one TMDS lane.
enum LineRate : int32_t {
  // The codes do not rise with the rate: 1 stands for 5940 and 5 for 270. Compare them for
  // equality only, never for faster or slower.
  kLineRateNone = 0,
  // TMDS sends ten bits for each eight-bit value, so with 8-bit colour a lane runs at ten times
  // the pixel clock: 594 MHz gives 5940.
  kLineRate5940 = 1,
  kLineRate2970 = 2,
  kLineRate1485 = 3,
  // 74.25 MHz x 10 is 742.5; the names drop the fraction.
  kLineRate742 = 4,
  kLineRate270 = 5,
  // The first of the rates for 10-bit colour, which are 10/8 of the 8-bit ones: 2970 x 1.25 =
  // 3712.5. In the same way 1485 leads to 1856, 742.5 to 928 and 270 to 337.
  kLineRate3712 = 6,
  kLineRate1856 = 7,
  kLineRate928 = 8,
  kLineRate337 = 9,
  // The first of the rates for 12-bit colour, which are 12/8 of the 8-bit ones: 2970 x 1.5 = 4455.
  // In the same way 1485 leads to 2227, 742.5 to 1113 and 270 to 405.
  kLineRate4455 = 10,
  kLineRate2227 = 11,
  kLineRate1113 = 12,
  kLineRate405 = 13,
  kLineRate556 = 14,
  kLineRate540 = 15,
  kLineRate250 = 16,
};

// Texts for printing the field. A code added to LineRate needs an entry here as well, since
// nothing ties the two lists together.
inline constexpr NamedValue kLineRateNames[] = {
    {kLineRateNone, "None"},    {kLineRate5940, "5940MHz"}, {kLineRate2970, "2970MHz"}, {kLineRate1485, "1485MHz"},
    {kLineRate742, "742MHz"},   {kLineRate270, "270MHz"},   {kLineRate3712, "3712MHz"}, {kLineRate1856, "1856MHz"},
    {kLineRate928, "928MHz"},   {kLineRate337, "337MHz"},   {kLineRate4455, "4455MHz"}, {kLineRate2227, "2227MHz"},
    {kLineRate1113, "1113MHz"}, {kLineRate405, "405MHz"},   {kLineRate556, "556MHz"},   {kLineRate540, "540MHz"},
    {kLineRate250, "250MHz"},
};

// The table fills these members by position, so a change of their order means a change of every
// row.
struct RasterRow {
  // Not a unique key: each 2160-line format has two rows.
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  // Also filled by position, and all its members have the same type, so swapping two of them in
  // RasterTiming would still compile while every row went wrong. As a check, 1080p at 60 has 2200
  // - 280 = 1920 active pixels and 1125 - 45 = 1080 active lines; 1080i at 30 has 562 - 22 = 540
  // lines in field 1 and 1125 - 585 = 540 in field 2.
  RasterTiming timing;
  // Does not tell a rate from its 1000/1001 neighbour: 1080p at 59.94 and at 60 both have 16. The
  // 2048-pixel rows have no code.
  uint8_t vic = 0;      ///< The CTA-861 video identification code, or 0.
  // Codes 1 to 4 cover 3840x2160 at 30, 25 and 24 and 4096x2160 at 24, with the 1000/1001 rates
  // sharing the code of their neighbour. The other formats have 0, among them 2160p at 50 and
  // above.
  uint8_t hdmiVic = 0;  ///< The code of HDMI's vendor-specific infoframe, or 0.
  // Together with the format this picks exactly one row, which the timing cannot do for the
  // deep-colour pairs.
  VexaHDMIClockType clock = VEXA_HDMIClockType_None;
};

/// The rasters as the V4 output sends them; the other blocks state where theirs differ. A 2160-line format has two
/// rows, that of the slower link first.
// clang-format off
inline constexpr auto cHDMIFormatData = std::to_array<RasterRow>({
    {VEXA_VideoFormat_720x486i_2997,         {  19,   81,  138,  858,   19,  448, 4,  7, 22, 285, 266, 269,  262,  525},   0, 0, VEXA_HDMIClockType_2697},
    {VEXA_VideoFormat_720x576i_2500,         {  12,   75,  144,  864,   12,  444, 2,  5, 24, 337, 314, 317,  312,  625},   0, 0, VEXA_HDMIClockType_2700},
    {VEXA_VideoFormat_1280x720p_5000,        { 440,  480,  700, 1980,  440,    0, 5, 10, 30,   0,   0,   0,  750,    0},  19, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1280x720p_5994,        { 110,  150,  370, 1650,  110,    0, 5, 10, 30,   0,   0,   0,  750,    0},   4, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_1280x720p_6000,        { 110,  150,  370, 1650,  110,    0, 5, 10, 30,   0,   0,   0,  750,    0},   4, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080i_2500,       { 528,  572,  720, 2640,  528, 1848, 2,  7, 22, 585, 564, 569,  562, 1125},  20, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080i_2997,       {  88,  132,  280, 2200,   88, 1188, 2,  7, 22, 585, 564, 569,  562, 1125},   5, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_1920x1080i_3000,       {  88,  132,  280, 2200,   88, 1188, 2,  7, 22, 585, 564, 569,  562, 1125},   5, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080p_2398,       { 638,  682,  830, 2750,  638,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  32, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_1920x1080p_2400,       { 638,  682,  830, 2750,  638,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  32, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080p_2500,       { 528,  572,  720, 2640,  528,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  33, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080p_2997,       {  88,  132,  280, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  34, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_1920x1080p_3000,       {  88,  132,  280, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  34, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_1920x1080p_5000,       { 528,  572,  720, 2640,  528,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  31, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_1920x1080p_5994,       {  88,  132,  280, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  16, 0, VEXA_HDMIClockType_14835},
    {VEXA_VideoFormat_1920x1080p_6000,       {  88,  132,  280, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},  16, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_2048x1080i_2500,       { 528,  572,  702, 2750,  528,    0, 2,  7, 22, 585, 564, 569,  562, 1125},   0, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_2048x1080i_2997,       {  88,  132,  152, 2200,   88, 1188, 2,  7, 22, 585, 564, 569,  562, 1125},   0, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_2048x1080i_3000,       {  88,  132,  152, 2200,   88, 1188, 2,  7, 22, 585, 564, 569,  562, 1125},   0, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_2048x1080p_2398,       { 638,  682,  702, 2750,  638,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_2048x1080p_2400,       { 638,  682,  702, 2750,  638,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_2048x1080p_2500,       { 528,  572,  592, 2640,  528,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_2048x1080p_2997,       {  88,  132,  152, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_7417},
    {VEXA_VideoFormat_2048x1080p_3000,       {  88,  132,  152, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_7425},
    {VEXA_VideoFormat_2048x1080p_5000,       { 528,  572,  592, 2640,  528,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_2048x1080p_5994,       {  88,  132,  152, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_14835},
    {VEXA_VideoFormat_2048x1080p_6000,       {  88,  132,  152, 2200,   88,    0, 4,  9, 45,   0,   0,   0, 1125,    0},   0, 0, VEXA_HDMIClockType_14850},
    {VEXA_VideoFormat_3840x2160p_2398_HDMI,  {1276, 1364, 1660, 5500, 1276,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  93, 3, VEXA_HDMIClockType_29670},
    {VEXA_VideoFormat_3840x2160p_2400_HDMI,  {1276, 1364, 1660, 5500, 1276,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  93, 3, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_3840x2160p_2500_HDMI,  {1056, 1144, 1440, 5280, 1056,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  94, 2, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_3840x2160p_2997_HDMI,  { 176,  264,  560, 4400,  176,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  95, 1, VEXA_HDMIClockType_29670},
    {VEXA_VideoFormat_3840x2160p_3000_HDMI,  { 176,  264,  560, 4400,  176,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  95, 1, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_3840x2160p_5000_HDMI,  { 528,  572,  720, 2640,  528,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  96, 0, VEXA_HDMIClockType_HalfRate6000},
    {VEXA_VideoFormat_3840x2160p_5994_HDMI,  {  88,  132,  280, 2200,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  97, 0, VEXA_HDMIClockType_HalfRate5994},
    {VEXA_VideoFormat_3840x2160p_6000_HDMI,  {  88,  132,  280, 2200,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  97, 0, VEXA_HDMIClockType_HalfRate6000},
    {VEXA_VideoFormat_3840x2160p_2398_HDMI,  {1276, 1364, 1660, 5500, 1276,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  93, 3, VEXA_HDMIClockType_Deep29670},
    {VEXA_VideoFormat_3840x2160p_2400_HDMI,  {1276, 1364, 1660, 5500, 1276,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  93, 3, VEXA_HDMIClockType_Deep29700},
    {VEXA_VideoFormat_3840x2160p_2500_HDMI,  {1056, 1144, 1440, 5280, 1056,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  94, 2, VEXA_HDMIClockType_Deep29700},
    {VEXA_VideoFormat_3840x2160p_2997_HDMI,  { 176,  264,  560, 4400,  176,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  95, 1, VEXA_HDMIClockType_Deep29670},
    {VEXA_VideoFormat_3840x2160p_3000_HDMI,  { 176,  264,  560, 4400,  176,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  95, 1, VEXA_HDMIClockType_Deep29700},
    {VEXA_VideoFormat_3840x2160p_5000_HDMI,  {1056, 1144, 1440, 5280, 1056,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  96, 0, VEXA_HDMIClockType_59400},
    {VEXA_VideoFormat_3840x2160p_5994_HDMI,  { 176,  264,  560, 4400,  176,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  97, 0, VEXA_HDMIClockType_59340},
    {VEXA_VideoFormat_3840x2160p_6000_HDMI,  { 176,  264,  560, 4400,  176,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  97, 0, VEXA_HDMIClockType_59400},
    {VEXA_VideoFormat_4096x2160p_2398_HDMI,  {1020, 1108, 1404, 5500, 1020,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  98, 4, VEXA_HDMIClockType_29670},
    {VEXA_VideoFormat_4096x2160p_2400_HDMI,  {1020, 1108, 1404, 5500, 1020,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  98, 4, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_4096x2160p_2500_HDMI,  { 968, 1056, 1184, 5280,  968,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  99, 0, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_4096x2160p_2997_HDMI,  {  88,  176,  304, 4400,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 100, 0, VEXA_HDMIClockType_29670},
    {VEXA_VideoFormat_4096x2160p_3000_HDMI,  {  88,  176,  304, 4400,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 100, 0, VEXA_HDMIClockType_29700},
    {VEXA_VideoFormat_4096x2160p_5000_HDMI,  { 484,  528,  592, 2640,  484,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 101, 0, VEXA_HDMIClockType_HalfRate6000},
    {VEXA_VideoFormat_4096x2160p_5994_HDMI,  {  44,   88,  152, 2200,   44,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 102, 0, VEXA_HDMIClockType_HalfRate5994},
    {VEXA_VideoFormat_4096x2160p_6000_HDMI,  {  44,   88,  152, 2200,   44,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 102, 0, VEXA_HDMIClockType_HalfRate6000},
    {VEXA_VideoFormat_4096x2160p_2398_HDMI,  {1020, 1108, 1404, 5500, 1020,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  98, 4, VEXA_HDMIClockType_Deep29670},
    {VEXA_VideoFormat_4096x2160p_2400_HDMI,  {1020, 1108, 1404, 5500, 1020,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  98, 4, VEXA_HDMIClockType_Deep29700},
    {VEXA_VideoFormat_4096x2160p_2500_HDMI,  { 968, 1056, 1184, 5280,  968,    0, 8, 18, 90,   0,   0,   0, 2250,    0},  99, 0, VEXA_HDMIClockType_Deep29700},
    {VEXA_VideoFormat_4096x2160p_2997_HDMI,  {  88,  176,  304, 4400,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 100, 0, VEXA_HDMIClockType_Deep29670},
    {VEXA_VideoFormat_4096x2160p_3000_HDMI,  {  88,  176,  304, 4400,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 100, 0, VEXA_HDMIClockType_Deep29700},
    {VEXA_VideoFormat_4096x2160p_5000_HDMI,  { 968, 1056, 1184, 5280,  968,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 101, 0, VEXA_HDMIClockType_59400},
    {VEXA_VideoFormat_4096x2160p_5994_HDMI,  {  88,  176,  304, 4400,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 102, 0, VEXA_HDMIClockType_59340},
    {VEXA_VideoFormat_4096x2160p_6000_HDMI,  {  88,  176,  304, 4400,   88,    0, 8, 18, 90,   0,   0,   0, 2250,    0}, 102, 0, VEXA_HDMIClockType_59400},
});
// clang-format on

}  // namespace vexa::hdmi
