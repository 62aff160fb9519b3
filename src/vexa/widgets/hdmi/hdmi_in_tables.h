/*
 * Holds the constant tables with which the first HDMI input sets up its receiver chip and
 * recognizes what it receives. The start-up list writes some registers, such as 0x11, more than
 * once, so its rows must not be sorted or merged. Bytes read from stdRegAddrs point to a standard
 * in stdItems, and those from formatRegAddrs then point to a format in formatItems. The parameter
 * tables are keyed by that standard or format. Computer timings are found by size and frequency
 * instead.
 */
#pragma once

#include "vexa/common/display/vesa_format.h"
#include "vexa/widgets/hdmi/hdmi_in_chip.h"

namespace vexa::hdmi_in_chip::first {

// Expects the width without pixel repetition: the 1440 that videoStdToParams gives for 486i and
// 576i is not an SD width here.
constexpr bool IsSdWidth(uint32_t activePixels) { return activePixels == 720 || activePixels == 640; }

// clang-format off
/// The start-up values of the main map.
inline constexpr auto init = LoadList({
    {0x16, 0x00}, {0xE3, 0xE5}, {0x24, 0x00}, {0x25, 0x00}, {0x26, 0x00}, {0xA0, 0xC0}, {0xB5, 0x07}, {0x20, 0x00},
    {0xC4, 0xF8}, {0xC6, 0x05}, {0xA0, 0x00}, {0xA2, 0x50}, {0xC3, 0x09}, {0x11, 0x04}, {0x11, 0x00}, {0x11, 0x01},
    {0x10, 0x11}, {0x11, 0x04}, {0x12, 0x00}, {0x13, 0x00}, {0x16, 0x00}, {0x17, 0x07}, {0x18, 0x00}, {0x19, 0x00},
    {0x1A, 0x80}, {0x20, 0x00}, {0x21, 0x00}, {0x22, 0x38}, {0x23, 0x00}, {0x24, 0x00}, {0x25, 0x00}, {0x26, 0x00},
    {0x31, 0x00}, {0x32, 0x00}, {0x33, 0x00}, {0x34, 0xA0}, {0x35, 0x01}, {0x36, 0x80}, {0x37, 0x00}, {0x3E, 0x10},
    {0x3F, 0x00}, {0x40, 0x03}, {0x41, 0xFF}, {0x42, 0xF3}, {0x43, 0x3F}, {0x44, 0x17}, {0x45, 0xFF}, {0x46, 0xFF},
    {0x47, 0x07}, {0x50, 0xEC}, {0x51, 0xEC}, {0x52, 0x28}, {0x53, 0x20}, {0x80, 0x00}, {0x81, 0x00}, {0x82, 0x00},
    {0x83, 0x00}, {0x84, 0x00}, {0x85, 0x03}, {0x86, 0x00}, {0x87, 0x80}, {0x88, 0x10}, {0x89, 0x80}, {0x8A, 0x00},
    {0xA0, 0x00}, {0xA1, 0xDF}, {0xA2, 0x50}, {0xA3, 0x00}, {0xA4, 0x00}, {0xA5, 0x00}, {0xA9, 0x00}, {0xAA, 0x00},
    {0xAB, 0x00}, {0xB3, 0x01}, {0xB4, 0x92}, {0xBC, 0x00}, {0xC1, 0x55}, {0xC3, 0x09}, {0xC4, 0xF8}, {0xB5, 0x07},
    {0xC6, 0x1D}, {0xCC, 0x20}, {0xCD, 0x00}, {0xCE, 0x00}, {0xE2, 0x0C}, {0xE5, 0x51}, {0xE6, 0x8C}, {0xE7, 0x44},
    {0xEC, 0x00}, {0x17, 0x07},
});

// Each conversion list sets all of 0x80, 0x81 and 0x83, so one can follow another without
// leftovers. In 0x80 the RGB lists set bit 0, add 0x02 for full range and 0x10 for 709: full range
// with 709 gives 0x01 + 0x02 + 0x10 = 0x13.
inline constexpr auto loadColorspaceRGBLtd_to_YCbCr422_601 = LoadList({{0x80, 0x01}, {0x81, 0x09}, {0x83, 0x02}});
inline constexpr auto loadColorspaceRGBLtd_to_YCbCr422_709 = LoadList({{0x80, 0x11}, {0x81, 0x09}, {0x83, 0x02}});
inline constexpr auto loadColorspaceRGBFull_to_YCbCr422_601 = LoadList({{0x80, 0x03}, {0x81, 0x09}, {0x83, 0x02}});
inline constexpr auto loadColorspaceRGBFull_to_YCbCr422_709 = LoadList({{0x80, 0x13}, {0x81, 0x09}, {0x83, 0x02}});
inline constexpr auto loadColorspaceYCbCr422_to_YCbCr422 = LoadList({{0x80, 0x00}, {0x81, 0x00}, {0x83, 0x00}});
// 0x81 gets the same 0x09 as for RGB, since this input also has to lose half its chroma samples.
// 0x80 stays clear because the color is YCbCr already.
inline constexpr auto loadColorspaceYCbCr444_to_YCbCr422 = LoadList({{0x80, 0x00}, {0x81, 0x09}, {0x83, 0x00}});
inline constexpr auto loadNormalPixelMode = LoadList({{0x17, 0x07}});
inline constexpr auto loadRepeatedPixelMode = LoadList({{0x17, 0x17}});

// The third number is total pixels less active pixels less front porch: 2200 - 1920 - 88 = 192 for
// 1080p at 60 Hz. The 486i and 576i rows count each pixel twice, so 486i has 2 * (858 - 720 - 19)
// = 238 and a width of 1440.
inline constexpr StandardParams videoStdToParams[] = {
    {VEXA_VideoStandard_486i,  k525i,  238, 1440},
    {VEXA_VideoStandard_576i,  k625i,  264, 1440},
    {VEXA_VideoStandard_720p,  k720p,  260, 1280},
    {VEXA_VideoStandard_1080i, k1080i, 192, 1920},
    {VEXA_VideoStandard_1080p, k1080p, 192, 1920},
};

// The last two numbers are the pixel clocks in the active lines of each field: 2200 * 1080 =
// 2376000 for 1080p at 60 Hz. Except for 486i, the first number is the lines of sync and back
// porch times the total pixels, less the front porch, plus 1: 41 * 2200 - 88 + 1 = 90113. The
// second is half a line more, 43913 + 1100 = 45013 for 1080i at 30 Hz. Progressive rows have 0 for
// the second field. SD rows count each pixel twice.
inline constexpr FormatParams videoFormatToParams[] = {
    {VEXA_VideoFormat_720x486i_2997,     27419, 28277,  418704,  416988},
    {VEXA_VideoFormat_720x576i_2500,     37993, 38857,  497664,  497664},
    {VEXA_VideoFormat_1280x720p_5000,    49061,     0, 1425600,       0},
    {VEXA_VideoFormat_1280x720p_5994,    41141,     0, 1188000,       0},
    {VEXA_VideoFormat_1280x720p_6000,    41141,     0, 1188000,       0},
    {VEXA_VideoFormat_1920x1080i_2500,   52273, 53593, 1425600, 1425600},
    {VEXA_VideoFormat_1920x1080i_2997,   43913, 45013, 1188000, 1188000},
    {VEXA_VideoFormat_1920x1080i_3000,   43913, 45013, 1188000, 1188000},
    {VEXA_VideoFormat_1920x1080p_2398,  112113,     0, 2970000,       0},
    {VEXA_VideoFormat_1920x1080p_2400,  112113,     0, 2970000,       0},
    {VEXA_VideoFormat_1920x1080p_2500,  107713,     0, 2851200,       0},
    {VEXA_VideoFormat_1920x1080p_2997,   90113,     0, 2376000,       0},
    {VEXA_VideoFormat_1920x1080p_3000,   90113,     0, 2376000,       0},
    {VEXA_VideoFormat_1920x1080p_5000,  107713,     0, 2851200,       0},
    {VEXA_VideoFormat_1920x1080p_5994,   90113,     0, 2376000,       0},
    {VEXA_VideoFormat_1920x1080p_6000,   90113,     0, 2376000,       0},
};

/// The detect registers that tell a standard: total lines, active pixels and active lines, in two bytes each, the lines
/// of sync and back porch, those of the front porch, and two bytes of horizontal sync.
inline constexpr std::array<uint8_t, 10> stdRegAddrs = {0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7C, 0x7D};

// The bytes are in the order of stdRegAddrs, low byte before high: 0x65, 0x04 is 0x0465 = 1125
// lines. An interlaced standard has four rows because the total lines and the front porch take two
// values each: 1080i shows 562 or 563 lines with a porch of 2 or 3.
struct StandardBytes {
  VexaVideoStandard standard;
  std::array<uint8_t, stdRegAddrs.size()> bytes;
};

/// The registers are read one by one while the fields alternate, so each byte may be that of any row of a standard.
inline constexpr StandardBytes stdItems[] = {
    {VEXA_VideoStandard_1080p, {0x65, 0x04, 0x80, 0x07, 0x38, 0x04, 0x29, 0x04, 0x2C, 0x00}},
    {VEXA_VideoStandard_1080i, {0x32, 0x02, 0x80, 0x07, 0x1C, 0x02, 0x14, 0x02, 0x2C, 0x00}},
    {VEXA_VideoStandard_1080i, {0x33, 0x02, 0x80, 0x07, 0x1C, 0x02, 0x14, 0x02, 0x2C, 0x00}},
    {VEXA_VideoStandard_1080i, {0x32, 0x02, 0x80, 0x07, 0x1C, 0x02, 0x14, 0x03, 0x2C, 0x00}},
    {VEXA_VideoStandard_1080i, {0x33, 0x02, 0x80, 0x07, 0x1C, 0x02, 0x14, 0x03, 0x2C, 0x00}},
    {VEXA_VideoStandard_720p,  {0xEE, 0x02, 0x00, 0x05, 0xD0, 0x02, 0x19, 0x05, 0x28, 0x00}},
    {VEXA_VideoStandard_576i,  {0x38, 0x01, 0xD0, 0x02, 0x20, 0x01, 0x16, 0x02, 0x3F, 0x00}},
    {VEXA_VideoStandard_576i,  {0x39, 0x01, 0xD0, 0x02, 0x20, 0x01, 0x16, 0x02, 0x3F, 0x00}},
    {VEXA_VideoStandard_576i,  {0x38, 0x01, 0xD0, 0x02, 0x20, 0x01, 0x16, 0x03, 0x3F, 0x00}},
    {VEXA_VideoStandard_576i,  {0x39, 0x01, 0xD0, 0x02, 0x20, 0x01, 0x16, 0x03, 0x3F, 0x00}},
    {VEXA_VideoStandard_486i,  {0x06, 0x01, 0xD0, 0x02, 0xF0, 0x00, 0x12, 0x04, 0x3E, 0x00}},
    {VEXA_VideoStandard_486i,  {0x07, 0x01, 0xD0, 0x02, 0xF0, 0x00, 0x12, 0x04, 0x3E, 0x00}},
    {VEXA_VideoStandard_486i,  {0x06, 0x01, 0xD0, 0x02, 0xF0, 0x00, 0x12, 0x05, 0x3E, 0x00}},
    {VEXA_VideoStandard_486i,  {0x07, 0x01, 0xD0, 0x02, 0xF0, 0x00, 0x12, 0x05, 0x3E, 0x00}},
};

/// Those that tell the formats of a standard apart: two bytes of total pixels, and the low byte of the front porch.
inline constexpr std::array<uint8_t, 3> formatRegAddrs = {0x71, 0x72, 0x7B};

struct FormatBytes {
  VexaVideoFormat format;
  std::array<uint8_t, formatRegAddrs.size()> bytes;
};

// Rows differ only within a standard, and not always there: 1080i at 25 Hz and 1080p at 25 and 50
// Hz all have 0x0A50 = 2640 total pixels and a porch byte of 0x10. So the standard has to be known
// first, and telling 25 from 50 Hz, or 59.94 from 60 Hz, takes a measured frame rate.
inline constexpr FormatBytes formatItems[] = {
    {VEXA_VideoFormat_720x486i_2997,    {0x5A, 0x03, 0x13}},
    {VEXA_VideoFormat_720x576i_2500,    {0x60, 0x03, 0x0C}},
    {VEXA_VideoFormat_1280x720p_5000,   {0xBC, 0x07, 0xB8}},
    {VEXA_VideoFormat_1280x720p_5994,   {0x72, 0x06, 0x6E}},
    {VEXA_VideoFormat_1280x720p_6000,   {0x72, 0x06, 0x6E}},
    {VEXA_VideoFormat_1920x1080i_2500,  {0x50, 0x0A, 0x10}},
    {VEXA_VideoFormat_1920x1080i_2997,  {0x98, 0x08, 0x58}},
    {VEXA_VideoFormat_1920x1080i_3000,  {0x98, 0x08, 0x58}},
    {VEXA_VideoFormat_1920x1080p_2398,  {0xBE, 0x0A, 0x7E}},
    {VEXA_VideoFormat_1920x1080p_2400,  {0xBE, 0x0A, 0x7E}},
    {VEXA_VideoFormat_1920x1080p_2500,  {0x50, 0x0A, 0x10}},
    {VEXA_VideoFormat_1920x1080p_2997,  {0x98, 0x08, 0x58}},
    {VEXA_VideoFormat_1920x1080p_3000,  {0x98, 0x08, 0x58}},
    {VEXA_VideoFormat_1920x1080p_5000,  {0x50, 0x0A, 0x10}},
    {VEXA_VideoFormat_1920x1080p_5994,  {0x98, 0x08, 0x58}},
    {VEXA_VideoFormat_1920x1080p_6000,  {0x98, 0x08, 0x58}},
};

/// A computer timing is known by its active size and a window on its vertical frequency. The first row that fits wins.
struct ComputerTiming {
  VexaVesaFormat format;
  uint32_t width;
  uint32_t height;
  // The upper end of the window. Rows of one size are in rising order of it, so a row takes what
  // the ones before it left: 800x600 at 72.2 Hz passes over 58 and 68 and stops at 73.5.
  double belowHz;
  // The default lies below any real frequency, so such a row has no lower limit.
  double aboveHz = -1;
  // A reduced blanking row has the same window as the normal 60 Hz row of its size and must stand
  // before it, or it would never be reached.
  bool positiveHSyncOnly = false;  ///< Which marks reduced blanking.
};

inline constexpr ComputerTiming kComputerTimings[] = {
    {VEXA_VesaFormat_640x480_60,        640,  480, 68},
    {VEXA_VesaFormat_640x480_72,        640,  480, 73.5},
    {VEXA_VesaFormat_640x480_75,        640,  480, 80},
    {VEXA_VesaFormat_640x480_85,        640,  480, 90},
    {VEXA_VesaFormat_800x600_56,        800,  600, 58},
    {VEXA_VesaFormat_800x600_60,        800,  600, 68},
    {VEXA_VesaFormat_800x600_72,        800,  600, 73.5},
    {VEXA_VesaFormat_800x600_75,        800,  600, 80},
    {VEXA_VesaFormat_800x600_85,        800,  600, 90},
    {VEXA_VesaFormat_1024x768_60,      1024,  768, 65},
    {VEXA_VesaFormat_1024x768_70,      1024,  768, 72.5},
    {VEXA_VesaFormat_1024x768_75,      1024,  768, 80},
    {VEXA_VesaFormat_1024x768_85,      1024,  768, 90},
    {VEXA_VesaFormat_1152x864_75,      1152,  864, 80, 70},
    {VEXA_VesaFormat_1280x768_60_RB,   1280,  768, 68, -1, true},
    {VEXA_VesaFormat_1280x768_60,      1280,  768, 68},
    {VEXA_VesaFormat_1280x768_75,      1280,  768, 80},
    {VEXA_VesaFormat_1280x768_85,      1280,  768, 90},
    {VEXA_VesaFormat_1280x800_60,      1280,  800, 68},
    {VEXA_VesaFormat_1280x800_75,      1280,  800, 80},
    {VEXA_VesaFormat_1280x800_85,      1280,  800, 90},
    {VEXA_VesaFormat_1280x960_60,      1280,  960, 70},
    {VEXA_VesaFormat_1280x960_85,      1280,  960, 95},
    {VEXA_VesaFormat_1280x1024_60,     1280, 1024, 68},
    {VEXA_VesaFormat_1280x1024_75,     1280, 1024, 80},
    {VEXA_VesaFormat_1280x1024_85,     1280, 1024, 90},
    {VEXA_VesaFormat_1360x768_60,      1360,  768, 65, 55},
    {VEXA_VesaFormat_1400x1050_60_RB,  1400, 1050, 68, -1, true},
    {VEXA_VesaFormat_1400x1050_60,     1400, 1050, 68},
    {VEXA_VesaFormat_1400x1050_75,     1400, 1050, 80},
    {VEXA_VesaFormat_1400x1050_85,     1400, 1050, 90},
    {VEXA_VesaFormat_1440x900_60_RB,   1440,  900, 68, -1, true},
    {VEXA_VesaFormat_1440x900_60,      1440,  900, 68},
    {VEXA_VesaFormat_1440x900_75,      1440,  900, 80},
    {VEXA_VesaFormat_1440x900_85,      1440,  900, 90},
    {VEXA_VesaFormat_1600x1200_60,     1600, 1200, 62.5},
    {VEXA_VesaFormat_1600x1200_65,     1600, 1200, 67.5},
    {VEXA_VesaFormat_1600x1200_70,     1600, 1200, 72.5},
    {VEXA_VesaFormat_1600x1200_75,     1600, 1200, 77.5},
    {VEXA_VesaFormat_1600x1200_85,     1600, 1200, 90},
    {VEXA_VesaFormat_1680x1050_60_RB,  1680, 1050, 68, -1, true},
    {VEXA_VesaFormat_1680x1050_60,     1680, 1050, 68},
    {VEXA_VesaFormat_1680x1050_75,     1680, 1050, 80},
    {VEXA_VesaFormat_1680x1050_85,     1680, 1050, 90},
    {VEXA_VesaFormat_1920x1200_60_RB,  1920, 1200, 68, -1, true},
    {VEXA_VesaFormat_1920x1200_60,     1920, 1200, 68},
    {VEXA_VesaFormat_1920x1200_75,     1920, 1200, 80},
    {VEXA_VesaFormat_1920x1200_85,     1920, 1200, 90},
};
// clang-format on

}  // namespace vexa::hdmi_in_chip::first
