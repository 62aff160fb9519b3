/*
 * Holds the standard timings as a compile-time array in which the value of a format is the index
 * of its row. Two builder functions turn the short argument lists of the rows into full records:
 * one fills in what the computer timings have in common, the other what the HDMI timings have in
 * common. The assertion at the end checks the number of rows but not their order, so a row in the
 * wrong place still compiles and gives its format the timing of another. A format must be within 0
 * to 64 before it is used as an index.
 */
#pragma once

#include <cstdint>
#include <iterator>

#include "vexa/common/display/vesa_configuration.h"

namespace vexa::vesa {

// The identifiers of a timing in the display standards, kept apart from the timing because they
// describe a table row and not a signal that a caller can edit. The defaults mean that no code
// exists. Computer rows fill the first four fields by position, so a change in the field order
// changes what their numbers mean.
struct Codes {
  // Set in each computer row and left at 0 in the HDMI rows and the unknown one.
  uint8_t dmt = 0;
  // Two bytes in one number with the first byte on top: 0x3140 is the byte 0x31 followed by 0x40.
  // A cast to a byte array on a little-endian machine would swap them, so take them out with
  // shifts. Several computer rows have 0 here, among them the 1280x768 ones and those with reduced
  // blanking, so test for 0 before use.
  uint16_t standard = 0;
  // Three bytes in the low 24 bits, so the top byte is 0: 0x7F1C21 stands for 0x7F, 0x1C, 0x21 in
  // that order. Shift by 16, 8 and 0 to get them out.
  uint32_t cvt = 0;
  // True in the five `_RB` rows. Their horizontal blanking is 160 pixels: 1440 - 1280 for
  // 1280x768, where the normal row of the same size and nominal rate has 1664 - 1280 = 384. The
  // shorter line is what lowers the pixel frequency from 79.5 to 68.25 MHz.
  bool reducedBlanking = false;
  // Comes last so that the four-value lists of the computer rows leave it at 0. The HDMI rows set
  // it by name.
  uint8_t vic = 0;
};

// One table entry. It is an aggregate with defaults for all but the label, which is why the
// unknown row can be written as its label alone and still get a complete timing.
struct Row {
  // Points to a string literal, which lives as long as the program, so nobody frees it. The text
  // is for display and doesn't follow the enumerator names exactly: the 1080-line progressive
  // labels have a `p` after the height and the 720-line ones don't.
  const char* label;
  // In the unknown row the totals, active sizes and frequencies are all 0, so code that divides by
  // one of them has to deal with that row first.
  VesaTiming timing{};
  Codes codes{};
};

constexpr Row Computer(VexaVesaFormat format, const char* label, VesaAxis h, VesaAxis v, double megahertz,
                       Codes codes) {
  // The scan, the clocks per pixel and the pixel aspect ratio aren't named, so they take the
  // defaults of `VesaTiming`: progressive, 1 and 1. A change to those defaults would change these
  // rows as well. Designated initializers must follow the declaration order, so reordering the
  // fields of `VesaTiming` stops this from compiling.
  return {label,
          {.format = format,
           .h = h,
           .v = v,
           .pixelFrequency = megahertz,
           .protocol = VEXA_VesaProtocol_DVI,
           .colorimetry = VEXA_VesaColorimetry_ITU709,
           .quantization = VEXA_VesaRGBQuantization_Full},
          codes};
}

// Builds an HDMI row. `megahertz` counts pixels and not link clocks: 720x480i has 13.5 MHz and 2
// clocks per pixel, so its link runs at 27 MHz and its line of 858 pixels takes 1716 clocks. For
// an interlaced scan `v` holds the shorter first field, so the field rate doesn't follow from
// `v.total` alone. The 262 lines plus 263 in the second field make 525 per frame, or 262.5 on
// average, and 15.734 kHz / 262.5 gives 59.94 Hz.
constexpr Row Television(VexaVesaFormat format, const char* label, VesaAxis h, VesaAxis v, double megahertz,
                         VexaVideoScan scan, uint32_t clocksPerPixel, VexaVesaColorimetry colorimetry, uint8_t vic) {
  // Limited range and the HDMI protocol are the same for each of these rows, while the colorimetry
  // differs and so is a parameter. In the codes only the VIC is named; the others stay 0 and
  // reduced blanking stays false.
  return {label,
          {.format = format,
           .h = h,
           .v = v,
           .scan = scan,
           .pixelFrequency = megahertz,
           .clocksPerPixel = clocksPerPixel,
           .protocol = VEXA_VesaProtocol_HDMI,
           .colorimetry = colorimetry,
           .quantization = VEXA_VesaRGBQuantization_Limited},
          {.vic = vic}};
}

// Short names that keep a table row on one line. The polarity is part of each axis because the two
// can differ: the reduced blanking rows have a positive horizontal and a negative vertical sync,
// and the normal 1280x768 rows have the reverse.
inline constexpr auto kPos = VEXA_VesaSyncPolarity_Positive;
inline constexpr auto kNeg = VEXA_VesaSyncPolarity_Negative;
inline constexpr auto kProgressive = VEXA_VideoScan_Progressive;
// Used by the 576-line and 1080-line interlaced rows.
inline constexpr auto kTopFirst = VEXA_VideoScan_TopFieldFirst;
// Only the 480-line interlaced row starts with the bottom field. Code that weaves fields into
// frames must read the scan of the row and not assume one order for all interlaced formats.
inline constexpr auto kBottomFirst = VEXA_VideoScan_BottomFieldFirst;
// Goes with the HDMI rows of 480 and 576 lines, interlaced or not.
inline constexpr auto k601 = VEXA_VesaColorimetry_ITU601;
// Goes with the HDMI rows of 720 and 1080 lines. The computer rows get the same colorimetry from
// their builder, whatever their size.
inline constexpr auto k709 = VEXA_VesaColorimetry_ITU709;

// Indexed by format. An axis is {total, active, front porch, sync, polarity, frequency}.
// clang-format off
inline constexpr Row kFormats[] = {
    {"Unknown"},

    Computer(VEXA_VesaFormat_640x480_60,      "VGA 640x480 60Hz",          {800,  640,  16,  96,  kNeg, 31.469},  {525,  480,  10, 2, kNeg, 59.94},  25.18,  {0x04, 0x3140, 0,        false}),
    Computer(VEXA_VesaFormat_640x480_72,      "VGA 640x480 72Hz",          {832,  640,  24,  40,  kNeg, 37.861},  {520,  480,  9,  3, kNeg, 72.809}, 31.5,   {0x05, 0x314C, 0,        false}),
    Computer(VEXA_VesaFormat_640x480_75,      "VGA 640x480 75Hz",          {840,  640,  16,  64,  kNeg, 37.5},    {500,  480,  1,  3, kNeg, 75},     31.5,   {0x06, 0x314F, 0,        false}),
    Computer(VEXA_VesaFormat_640x480_85,      "VGA 640x480 85Hz",          {832,  640,  56,  56,  kNeg, 43.269},  {509,  480,  1,  3, kNeg, 85.008}, 36,     {0x07, 0x3159, 0,        false}),
    Computer(VEXA_VesaFormat_800x600_56,      "SVGA 800x600 56Hz",         {1024, 800,  24,  72,  kPos, 35.156},  {625,  600,  1,  2, kPos, 56.25},  36,     {0x08, 0,      0,        false}),
    Computer(VEXA_VesaFormat_800x600_60,      "SVGA 800x600 60Hz",         {1056, 800,  40,  128, kPos, 37.879},  {628,  600,  1,  4, kPos, 60.317}, 40,     {0x09, 0x4540, 0,        false}),
    Computer(VEXA_VesaFormat_800x600_72,      "SVGA 800x600 72Hz",         {1040, 800,  56,  120, kPos, 48.077},  {666,  600,  37, 6, kPos, 72.188}, 50,     {0x0A, 0x454C, 0,        false}),
    Computer(VEXA_VesaFormat_800x600_75,      "SVGA 800x600 75Hz",         {1056, 800,  16,  80,  kPos, 46.875},  {625,  600,  1,  3, kPos, 75},     49.5,   {0x0B, 0x454F, 0,        false}),
    Computer(VEXA_VesaFormat_800x600_85,      "SVGA 800x600 85Hz",         {1048, 800,  32,  64,  kPos, 53.674},  {631,  600,  1,  3, kPos, 85.061}, 56.25,  {0x0C, 0x4559, 0,        false}),
    Computer(VEXA_VesaFormat_1024x768_60,     "XGA 1024x768 60Hz",         {1344, 1024, 24,  136, kNeg, 48.363},  {806,  768,  3,  6, kNeg, 60.004}, 65,     {0x10, 0x6140, 0,        false}),
    Computer(VEXA_VesaFormat_1024x768_70,     "XGA 1024x768 70Hz",         {1328, 1024, 24,  136, kNeg, 56.476},  {806,  768,  3,  6, kNeg, 70.069}, 75,     {0x11, 0x614A, 0,        false}),
    Computer(VEXA_VesaFormat_1024x768_75,     "XGA 1024x768 75Hz",         {1312, 1024, 16,  96,  kPos, 60.023},  {800,  768,  1,  3, kPos, 75.029}, 78.75,  {0x12, 0x614F, 0,        false}),
    Computer(VEXA_VesaFormat_1024x768_85,     "XGA 1024x768 85Hz",         {1376, 1024, 48,  96,  kPos, 68.677},  {808,  768,  1,  3, kPos, 84.997}, 94.5,   {0x13, 0x6159, 0,        false}),
    Computer(VEXA_VesaFormat_1152x864_75,     "XGA+ 1152x864 75Hz",        {1600, 1152, 64,  128, kPos, 67.5},    {900,  864,  1,  3, kPos, 75},     108,    {0x15, 0x714F, 0,        false}),
    Computer(VEXA_VesaFormat_1280x768_60_RB,  "WXGA 1280x768 60Hz (RB)",   {1440, 1280, 48,  32,  kPos, 47.396},  {790,  768,  3,  7, kNeg, 59.995}, 68.25,  {0x16, 0,      0x7F1C21, true}),
    Computer(VEXA_VesaFormat_1280x768_60,     "WXGA 1280x768 60Hz",        {1664, 1280, 64,  128, kNeg, 47.776},  {798,  768,  3,  7, kPos, 59.87},  79.5,   {0x17, 0,      0x7F1C28, false}),
    Computer(VEXA_VesaFormat_1280x768_75,     "WXGA 1280x768 75Hz",        {1696, 1280, 80,  128, kNeg, 60.289},  {805,  768,  3,  7, kPos, 74.893}, 102.25, {0x18, 0,      0x7F1C44, false}),
    Computer(VEXA_VesaFormat_1280x768_85,     "WXGA 1280x768 85Hz",        {1712, 1280, 80,  136, kNeg, 68.633},  {809,  768,  3,  7, kPos, 84.837}, 117.5,  {0x19, 0,      0x7F1C62, false}),
    Computer(VEXA_VesaFormat_1280x800_60,     "WXGA 1280x800 60Hz",        {1680, 1280, 72,  128, kNeg, 49.702},  {831,  800,  3,  6, kPos, 59.81},  83.5,   {0x1C, 0x8100, 0x8F1828, false}),
    Computer(VEXA_VesaFormat_1280x800_75,     "WXGA 1280x800 75Hz",        {1696, 1280, 80,  128, kNeg, 62.795},  {838,  800,  3,  6, kPos, 74.934}, 106.5,  {0x1D, 0x810F, 0x8F1844, false}),
    Computer(VEXA_VesaFormat_1280x800_85,     "WXGA 1280x800 85Hz",        {1712, 1280, 80,  136, kNeg, 71.554},  {843,  800,  3,  6, kPos, 84.88},  122.5,  {0x1E, 0x8119, 0x8F1862, false}),
    Computer(VEXA_VesaFormat_1280x960_60,     "SXGA- 1280x960 60Hz",       {1800, 1280, 96,  112, kPos, 60},      {1000, 960,  1,  3, kPos, 60},     108,    {0x20, 0x8140, 0,        false}),
    Computer(VEXA_VesaFormat_1280x960_85,     "SXGA- 1280x960 85Hz",       {1728, 1280, 64,  160, kPos, 85.938},  {1011, 960,  1,  3, kPos, 85.002}, 148.5,  {0x21, 0x8159, 0,        false}),
    Computer(VEXA_VesaFormat_1280x1024_60,    "SXGA 1280x1024 60Hz",       {1688, 1280, 48,  112, kPos, 63.981},  {1066, 1024, 1,  3, kPos, 60.02},  108,    {0x23, 0x8180, 0,        false}),
    Computer(VEXA_VesaFormat_1280x1024_75,    "SXGA 1280x1024 75Hz",       {1688, 1280, 16,  144, kPos, 79.976},  {1066, 1024, 1,  3, kPos, 75.025}, 135,    {0x24, 0x818F, 0,        false}),
    Computer(VEXA_VesaFormat_1280x1024_85,    "SXGA 1280x1024 85Hz",       {1728, 1280, 64,  160, kPos, 91.146},  {1072, 1024, 1,  3, kPos, 85.024}, 157.5,  {0x25, 0x8199, 0,        false}),
    Computer(VEXA_VesaFormat_1360x768_60,     "WXGA 1360x768 60Hz",        {1792, 1360, 64,  112, kPos, 47.712},  {795,  768,  3,  6, kPos, 60.015}, 85.5,   {0x27, 0,      0,        false}),
    Computer(VEXA_VesaFormat_1400x1050_60_RB, "SXGA+ 1400x1050 60Hz (RB)", {1560, 1400, 48,  32,  kPos, 64.744},  {1080, 1050, 3,  4, kNeg, 59.948}, 101,    {0x29, 0,      0x0C2021, true}),
    Computer(VEXA_VesaFormat_1400x1050_60,    "SXGA+ 1400x1050 60Hz",      {1864, 1400, 88,  144, kNeg, 65.317},  {1089, 1050, 3,  4, kPos, 59.978}, 121.75, {0x2A, 0x9040, 0x0C2028, false}),
    Computer(VEXA_VesaFormat_1400x1050_75,    "SXGA+ 1400x1050 75Hz",      {1896, 1400, 104, 144, kNeg, 82.278},  {1099, 1050, 3,  4, kPos, 74.867}, 156,    {0x2B, 0x904F, 0x0C2044, false}),
    Computer(VEXA_VesaFormat_1400x1050_85,    "SXGA+ 1400x1050 85Hz",      {1912, 1400, 104, 152, kNeg, 93.881},  {1105, 1050, 3,  4, kPos, 84.96},  179.5,  {0x2C, 0x9059, 0x0C2062, false}),
    Computer(VEXA_VesaFormat_1440x900_60_RB,  "WXGA+ 1440x900 60Hz (RB)",  {1600, 1440, 48,  32,  kPos, 55.469},  {926,  900,  3,  6, kNeg, 59.901}, 88.75,  {0x2E, 0,      0xC11821, true}),
    Computer(VEXA_VesaFormat_1440x900_60,     "WXGA+ 1440x900 60Hz",       {1904, 1440, 80,  152, kNeg, 55.935},  {934,  900,  3,  6, kPos, 59.887}, 106.5,  {0x2F, 0x9500, 0xC11828, false}),
    Computer(VEXA_VesaFormat_1440x900_75,     "WXGA+ 1440x900 75Hz",       {1936, 1440, 96,  152, kNeg, 70.635},  {942,  900,  3,  6, kPos, 74.867}, 136.75, {0x30, 0x950F, 0xC11844, false}),
    Computer(VEXA_VesaFormat_1440x900_85,     "WXGA+ 1440x900 85Hz",       {1952, 1440, 104, 152, kNeg, 80.43},   {948,  900,  3,  6, kPos, 84.96},  157,    {0x31, 0x9519, 0xC11868, false}),
    Computer(VEXA_VesaFormat_1600x1200_60,    "UXGA 1600x1200 60Hz",       {2160, 1600, 64,  192, kPos, 75},      {1250, 1200, 1,  3, kPos, 60},     162,    {0x33, 0xA940, 0,        false}),
    Computer(VEXA_VesaFormat_1600x1200_65,    "UXGA 1600x1200 65Hz",       {2160, 1600, 64,  192, kPos, 81.25},   {1250, 1200, 1,  3, kPos, 65},     175.5,  {0x34, 0xA945, 0,        false}),
    Computer(VEXA_VesaFormat_1600x1200_70,    "UXGA 1600x1200 70Hz",       {2160, 1600, 64,  192, kPos, 87.5},    {1250, 1200, 1,  3, kPos, 70},     189,    {0x35, 0xA94A, 0,        false}),
    Computer(VEXA_VesaFormat_1600x1200_75,    "UXGA 1600x1200 75Hz",       {2160, 1600, 64,  192, kPos, 93.75},   {1250, 1200, 1,  3, kPos, 75},     202.5,  {0x36, 0xA94F, 0,        false}),
    Computer(VEXA_VesaFormat_1600x1200_85,    "UXGA 1600x1200 85Hz",       {2160, 1600, 64,  192, kPos, 106.25},  {1250, 1200, 1,  3, kPos, 85},     229.5,  {0x37, 0xA959, 0,        false}),
    Computer(VEXA_VesaFormat_1680x1050_60_RB, "WSXGA 1680x1050 60Hz (RB)", {1840, 1680, 48,  32,  kPos, 64.674},  {1080, 1050, 3,  6, kNeg, 59.883}, 119,    {0x39, 0,      0x0C2821, true}),
    Computer(VEXA_VesaFormat_1680x1050_60,    "WSXGA 1680x1050 60Hz",      {2240, 1680, 104, 176, kNeg, 65.29},   {1089, 1050, 3,  6, kPos, 59.954}, 146.25, {0x3A, 0xB300, 0x0C2828, false}),
    Computer(VEXA_VesaFormat_1680x1050_75,    "WSXGA 1680x1050 75Hz",      {2272, 1680, 120, 176, kNeg, 82.306},  {1099, 1050, 3,  6, kPos, 74.892}, 187,    {0x3B, 0xB30F, 0x0C2844, false}),
    Computer(VEXA_VesaFormat_1680x1050_85,    "WSXGA 1680x1050 85Hz",      {2288, 1680, 128, 176, kNeg, 93.859},  {1105, 1050, 3,  6, kPos, 84.941}, 214.75, {0x3C, 0xB319, 0x0C2868, false}),
    Computer(VEXA_VesaFormat_1920x1200_60_RB, "WUXGA 1920x1200 60Hz (RB)", {2080, 1920, 48,  32,  kPos, 74.038},  {1235, 1200, 3,  6, kNeg, 59.95},  154,    {0x44, 0,      0x572821, true}),
    Computer(VEXA_VesaFormat_1920x1200_60,    "WUXGA 1920x1200 60Hz",      {2592, 1920, 136, 200, kNeg, 74.556},  {1245, 1200, 3,  6, kPos, 59.885}, 193.25, {0x45, 0xD100, 0x572828, false}),
    Computer(VEXA_VesaFormat_1920x1200_75,    "WUXGA 1920x1200 75Hz",      {2608, 1920, 136, 208, kNeg, 94.038},  {1255, 1200, 3,  6, kPos, 74.93},  245.25, {0x46, 0xD10F, 0x572844, false}),
    Computer(VEXA_VesaFormat_1920x1200_85,    "WUXGA 1920x1200 85Hz",      {2624, 1920, 144, 208, kNeg, 107.184}, {1262, 1200, 3,  6, kPos, 84.932}, 281.25, {0x47, 0xD119, 0x572862, false}),

    Television(VEXA_VesaFormat_HDMI_720x480i_60,   "HDMI 720x480i 60Hz",   {858,  720,  19,   62, kNeg, 15.734}, {262,  240,  4, 3, kNeg, 59.94}, 13.5,  kBottomFirst, 2, k601, 6),
    Television(VEXA_VesaFormat_HDMI_720x480p_60,   "HDMI 720x480p 60Hz",   {858,  720,  16,   62, kNeg, 31.469}, {525,  480,  9, 6, kNeg, 59.94}, 27,    kProgressive, 1, k601, 2),
    Television(VEXA_VesaFormat_HDMI_720x576i_50,   "HDMI 720x576i 50Hz",   {864,  720,  12,   63, kNeg, 15.625}, {312,  288,  2, 3, kNeg, 50},    13.5,  kTopFirst,    2, k601, 21),
    Television(VEXA_VesaFormat_HDMI_720x576p_50,   "HDMI 720x576p 50Hz",   {864,  720,  12,   64, kNeg, 31.25},  {625,  576,  5, 5, kNeg, 50},    27,    kProgressive, 1, k601, 17),
    Television(VEXA_VesaFormat_HDMI_1280x720p_24,  "HDMI 1280x720 24Hz",   {3300, 1280, 1760, 40, kPos, 18},     {750,  720,  5, 5, kPos, 24},    59.4,  kProgressive, 1, k709, 60),
    Television(VEXA_VesaFormat_HDMI_1280x720p_25,  "HDMI 1280x720 25Hz",   {3960, 1280, 2420, 40, kPos, 18.75},  {750,  720,  5, 5, kPos, 25},    74.25, kProgressive, 1, k709, 61),
    Television(VEXA_VesaFormat_HDMI_1280x720p_30,  "HDMI 1280x720 30Hz",   {3300, 1280, 1760, 40, kPos, 22.5},   {750,  720,  5, 5, kPos, 30},    74.25, kProgressive, 1, k709, 62),
    Television(VEXA_VesaFormat_HDMI_1280x720p_50,  "HDMI 1280x720 50Hz",   {1980, 1280, 440,  40, kPos, 37.5},   {750,  720,  5, 5, kPos, 50},    74.25, kProgressive, 1, k709, 19),
    Television(VEXA_VesaFormat_HDMI_1280x720p_60,  "HDMI 1280x720 60Hz",   {1650, 1280, 110,  40, kPos, 45},     {750,  720,  5, 5, kPos, 60},    74.25, kProgressive, 1, k709, 4),
    Television(VEXA_VesaFormat_HDMI_1920x1080p_24, "HDMI 1920x1080p 24Hz", {2750, 1920, 638,  44, kPos, 27},     {1125, 1080, 4, 5, kPos, 24},    74.25, kProgressive, 1, k709, 32),
    Television(VEXA_VesaFormat_HDMI_1920x1080p_25, "HDMI 1920x1080p 25Hz", {2640, 1920, 528,  44, kPos, 28.125}, {1125, 1080, 4, 5, kPos, 25},    74.25, kProgressive, 1, k709, 33),
    Television(VEXA_VesaFormat_HDMI_1920x1080p_30, "HDMI 1920x1080p 30Hz", {2200, 1920, 88,   44, kPos, 33.75},  {1125, 1080, 4, 5, kPos, 30},    74.25, kProgressive, 1, k709, 34),
    Television(VEXA_VesaFormat_HDMI_1920x1080p_50, "HDMI 1920x1080p 50Hz", {2640, 1920, 528,  44, kPos, 56.25},  {1125, 1080, 4, 5, kPos, 50},    148.5, kProgressive, 1, k709, 31),
    Television(VEXA_VesaFormat_HDMI_1920x1080p_60, "HDMI 1920x1080p 60Hz", {2200, 1920, 88,   44, kPos, 67.5},   {1125, 1080, 4, 5, kPos, 60},    148.5, kProgressive, 1, k709, 16),
    Television(VEXA_VesaFormat_HDMI_1920x1080i_50, "HDMI 1920x1080i 50Hz", {2640, 1920, 528,  44, kPos, 28.125}, {562,  540,  2, 5, kPos, 50},    74.25, kTopFirst,    1, k709, 20),
    Television(VEXA_VesaFormat_HDMI_1920x1080i_60, "HDMI 1920x1080i 60Hz", {2200, 1920, 88,   44, kPos, 33.75},  {562,  540,  2, 5, kPos, 60},    74.25, kTopFirst,    1, k709, 5),
};
// clang-format on
static_assert(std::size(kFormats) == kVexaVesaFormatCount);

}  // namespace vexa::vesa
