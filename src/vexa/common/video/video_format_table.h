/*
 * Describes the geometry, scan, transport and clock of the video formats as compile-time data. A
 * Family holds what formats of one kind share, and a FormatRow joins one format id to a family, a
 * frame rate and a pixel rate. Formats of the same picture size get separate families as soon as
 * one shared property differs, be it the SDI flag, the channel count or the standard. The family
 * constants have to stand before cFormatData, because its rows copy them by value; a change to one
 * constant therefore reaches all the rows that name it.
 */
#pragma once

#include <cstdint>

#include "vexa/common/video/video_format.h"
#include "vexa/common/video/video_rate.h"
#include "vexa/common/video/video_standard.h"

namespace vexa::format_table {

/// What the formats that differ only in their rate have in common.
struct Family {
  // Samples per line of the whole picture, across all channels: a quad family has 3840 here, not
  // the 1920 of one quadrant. The family constants are initialised by position, so inserting or
  // swapping one of the uint32_t members would still compile and silently shift the numbers;
  // change the member order and the constants together.
  uint32_t width;
  // Lines of the whole frame. Interlaced and psf families count both fields, so 1080 stands for
  // two fields of 540 lines.
  uint32_t height;
  // Height of the raster that also takes in extra lines above the picture, for instance 1112 for
  // 1080. Zero means the family has none, and a few families repeat the plain height. Do not
  // assume it is at least height: the Dual families have 1080 here beside a height of 2160.
  uint32_t tallHeight;
  // Line number on which the picture starts in the first field, or in the frame where there is
  // just one field. For quad families it counts within one channel, which is why kUhdQuad has the
  // same 42 as k1080p.
  uint32_t field1Start;
  // Line number on which the second field starts. Zero means that the frame is not split in two,
  // so this member, and not scan, tells a psf family from a plain progressive one.
  uint32_t field2Start;
  // Start of the taller raster in the first field. The distance to field1Start is the number of
  // extra lines in that field: 21 - 5 = 16 for k1080i. It is zero wherever tallHeight is zero.
  uint32_t tallField1Start;
  // Second-field start of the taller raster, zero exactly where field2Start is zero. In k1080i it
  // adds 584 - 568 = 16 lines, which with the 16 of the first field make up 1112 - 1080 = 32.
  uint32_t tallField2Start;
  // How many channels carry the picture together. It goes with channelMap: Single has 1, Quad and
  // SID have 4, Split has 2, and Interleave has 2 except in the two ZvSen10 families, which have
  // 4. kNone has 1 as well, not 0.
  uint32_t channels;
  // Cannot be derived from the size or the standard: k720pSlow and k720p agree in everything else
  // and differ only here.
  bool sdi;
  // For multi-channel families this can be the standard of one channel and not of the whole
  // picture: kUhdQuad is 3840x2160 but has the 1080p standard. Different families also share a
  // standard, so it does not identify a family.
  VexaVideoStandard standard;
  // Order in which the lines are scanned. The psf families are progressive here although their
  // standard is an interlaced one, so read scan and standard together.
  VexaVideoScan scan;
  // How the picture is divided among the channels. kUhdQuad and kUhdSID have equal width, height,
  // channels and standard, and this member is what separates the two layouts.
  VexaVideoChannelMap channelMap;
};

// One format. Everything that does not depend on the rate comes from the family; the two rates are
// stored side by side because neither can be computed from the other.
struct FormatRow {
  // Kept in the row itself, so a row can be matched to its format without relying on where it
  // stands in the array.
  VexaVideoFormat id;
  // A copy and not a pointer, so a row is complete on its own and the table stays a plain
  // constant. To alter one format only, give it a new family; editing the existing constant alters
  // its siblings too.
  Family family;
  // Frames per second, also for interlaced formats: 1080i with 59.94 fields per second has the
  // 2997 id here.
  VexaVideoRate rate;
  // Pixel clock of one channel, not of the whole picture. At 30 frames kUhdQuad has four channels
  // at 74.25 MHz and kUhdInt two at 148.5 MHz, and both add up to 297 MHz.
  VexaPixelRate pixelRate;
};

// Short names keep the scan column of the families narrow. This one serves the psf families as
// well as the truly progressive ones.
constexpr VexaVideoScan kProgressive = VEXA_VideoScan_Progressive;
// Scan of the interlaced 576 and 1080 families, whose first field holds the top line of the
// picture.
constexpr VexaVideoScan kTopFirst = VEXA_VideoScan_TopFieldFirst;
// Used by k486i alone. Treating 486i like the other interlaced families would swap the two fields
// and displace the lines.
constexpr VexaVideoScan kBottomFirst = VEXA_VideoScan_BottomFieldFirst;

// Two widths differ from the formats' names: CbSim carries the total samples of a line, and 1440p is 2556 wide.
// clang-format off
//                                width height tall   F1    F2  tF1   tF2  ch. SDI    standard                          scan          map
constexpr Family kNone           {   0,     0,    0,   0,    0,   0,    0,  1, false, VEXA_VideoStandard_Unknown,       {},           VEXA_VideoChannelMap_Unknown};
// Progressive frames sent as two segments, hence a start for each field and the 486i standard. The
// taller raster adds 21 - 7 = 14 lines per field, 28 in all, which takes 486 to 514.
constexpr Family k486psf         { 720,   486,  514,  21,  283,   7,  269,  1, false, VEXA_VideoStandard_486i,          kProgressive, VEXA_VideoChannelMap_Single};
// Same lines as k486psf; what differs is the SDI flag and the scan, with the bottom field first.
constexpr Family k486i           { 720,   486,  514,  21,  283,   7,  269,  1, true,  VEXA_VideoStandard_486i,          kBottomFirst, VEXA_VideoChannelMap_Single};
// One field per frame, so both second-field starts are zero. There are no extra lines either: the
// tall height equals the height and both starts are 40.
constexpr Family k486p           { 720,   486,  486,  40,    0,  40,    0,  1, false, VEXA_VideoStandard_486p,          kProgressive, VEXA_VideoChannelMap_Single};
// The 625-line counterpart of k486psf. Each field gains 23 - 5 = 18 lines, and 576 + 2 x 18 = 612.
constexpr Family k576psf         { 720,   576,  612,  23,  336,   5,  318,  1, false, VEXA_VideoStandard_576i,          kProgressive, VEXA_VideoChannelMap_Single};
// Differs from k576psf in the SDI flag and the scan. Unlike k486i the top field comes first.
constexpr Family k576i           { 720,   576,  612,  23,  336,   5,  318,  1, true,  VEXA_VideoStandard_576i,          kTopFirst,    VEXA_VideoChannelMap_Single};
constexpr Family k576p           { 720,   576,  576,  40,    0,  40,    0,  1, false, VEXA_VideoStandard_576p,          kProgressive, VEXA_VideoChannelMap_Single};
// The rows up to 30 frames per second use this family, which has the SDI flag off. The 26 - 6 = 20
// extra lines give the tall height of 740.
constexpr Family k720pSlow       {1280,   720,  740,  26,    0,   6,    0,  1, false, VEXA_VideoStandard_720p,          kProgressive, VEXA_VideoChannelMap_Single};
// The rows from 50 frames per second upwards. When adding a 720p rate, choose between this and
// k720pSlow by whether the format is to count as SDI, since nothing else differs.
constexpr Family k720p           {1280,   720,  740,  26,    0,   6,    0,  1, true,  VEXA_VideoStandard_720p,          kProgressive, VEXA_VideoChannelMap_Single};
// The starts lie 584 - 21 = 563 lines apart, which is more than the 540 picture lines of a field
// because the blanking lines between the fields are counted too.
constexpr Family k1080i          {1920,  1080, 1112,  21,  584,   5,  568,  1, true,  VEXA_VideoStandard_1080i,         kTopFirst,    VEXA_VideoChannelMap_Single};
// Equal to k1080i but for the scan. Code that looks only at the standard takes the two for the
// same thing.
constexpr Family k1080psf        {1920,  1080, 1112,  21,  584,   5,  568,  1, true,  VEXA_VideoStandard_1080i,         kProgressive, VEXA_VideoChannelMap_Single};
constexpr Family k1080p          {1920,  1080, 1112,  42,    0,  10,    0,  1, true,  VEXA_VideoStandard_1080p,         kProgressive, VEXA_VideoChannelMap_Single};
// k1080i with 2048 samples per line. The line numbers are unchanged, and the wider picture has its
// own standard id.
constexpr Family k2k1080i        {2048,  1080, 1112,  21,  584,   5,  568,  1, true,  VEXA_VideoStandard_2k1080i,       kTopFirst,    VEXA_VideoChannelMap_Single};
// Relates to k2k1080i as k1080psf does to k1080i: only the scan changes.
constexpr Family k2k1080psf      {2048,  1080, 1112,  21,  584,   5,  568,  1, true,  VEXA_VideoStandard_2k1080i,       kProgressive, VEXA_VideoChannelMap_Single};
// Line layout of k1080p with the 2048 width. The 2k LVDS formats have the same picture size but
// use k2k1080pLVDS, whose starts and tall height differ.
constexpr Family k2k1080p        {2048,  1080, 1112,  42,    0,  10,    0,  1, true,  VEXA_VideoStandard_2k1080p,       kProgressive, VEXA_VideoChannelMap_Single};
// Two segments of 778 lines, starting 1201 - 211 = 990 lines apart. The extra lines are 211 - 195
// = 16 per segment, so 1556 + 32 = 1588. The family is not flagged as SDI.
constexpr Family k2k1556psf      {2048,  1556, 1588, 211, 1201, 195, 1185,  1, false, VEXA_VideoStandard_2k1556i,       kProgressive, VEXA_VideoChannelMap_Single};
// Four 1920x1080 psf quadrants. Width and height cover the whole picture, while the starts and the
// standard are those of k1080psf. The tall height is twice 1112, because two quadrants stand above
// each other.
constexpr Family kUhdPsfQuad     {3840,  2160, 2224,  21,  584,   5,  568,  4, true,  VEXA_VideoStandard_1080i,         kProgressive, VEXA_VideoChannelMap_Quad};
// Four quadrants laid out like k1080p: 2 x 1920 by 2 x 1080, with 2 x 1112 = 2224 for the tall
// raster.
constexpr Family kUhdQuad        {3840,  2160, 2224,  42,    0,  10,    0,  4, true,  VEXA_VideoStandard_1080p,         kProgressive, VEXA_VideoChannelMap_Quad};
// Quadrants of 2048x1080 in psf form, so the standard is 2k1080i while the scan is progressive.
constexpr Family k4kPsfQuad      {4096,  2160, 2224,  21,  584,   5,  568,  4, true,  VEXA_VideoStandard_2k1080i,       kProgressive, VEXA_VideoChannelMap_Quad};
constexpr Family k4kQuad         {4096,  2160, 2224,  42,    0,  10,    0,  4, true,  VEXA_VideoStandard_2k1080p,       kProgressive, VEXA_VideoChannelMap_Quad};
// Same picture, channel count and standard as kUhdQuad, but another channel map and no taller
// raster. Code that scales buffers by tallHeight has to deal with the zero first.
constexpr Family kUhdSID         {3840,  2160,    0,  42,    0,   0,    0,  4, true,  VEXA_VideoStandard_1080p,         kProgressive, VEXA_VideoChannelMap_SID};
// The 4096 form of kUhdSID; the standard becomes 2k1080p because each of the four channels is 2048
// wide.
constexpr Family k4kSID          {4096,  2160,    0,  42,    0,   0,    0,  4, true,  VEXA_VideoStandard_2k1080p,       kProgressive, VEXA_VideoChannelMap_SID};
// Two channels instead of four. Its rows therefore have pixel rates near 148.5 MHz at 24 to 30
// frames, where the quad rows have about 74.25 MHz, and the standard is one of its own.
constexpr Family kUhdInt         {3840,  2160,    0,  42,    0,   0,    0,  2, false, VEXA_VideoStandard_UHD_Int,       kProgressive, VEXA_VideoChannelMap_Interleave};
// Equal to kUhdInt apart from width and standard. k4k1080p also uses this standard, with one
// channel and half the height, so the standard does not settle the channel count.
constexpr Family k4kInt          {4096,  2160,    0,  42,    0,   0,    0,  2, false, VEXA_VideoStandard_4k_Int,        kProgressive, VEXA_VideoChannelMap_Interleave};
// The raster is larger than UHD on both axes: 3860 - 3840 = 20 more samples and 2178 - 2160 = 18
// more lines. Those 18 lines are part of height, not a tall raster.
constexpr Family kUhdCbFrm       {3860,  2178,    0,  33,    0,   0,    0,  2, false, VEXA_VideoStandard_UHD_CbFrm,     kProgressive, VEXA_VideoChannelMap_Interleave};
// For 23.98 and 24 frames. The line total depends on the rate at a fixed clock: 2750 samples x
// 1125 lines x 24 frames = 74'250'000, the scale of the 7425 pixel rate. That is why this kind of
// format needs several families where others need one.
constexpr Family kUhdCbSim2750   {2750,  2178,    0,  33,    0,   0,    0,  2, false, VEXA_VideoStandard_UHD_CbSim,     kProgressive, VEXA_VideoChannelMap_Interleave};
// For 25 frames: 2640 x 1125 x 25 = 74'250'000. Pairing this width with another frame rate would
// no longer match the pixel rate of the row.
constexpr Family kUhdCbSim2640   {2640,  2178,    0,  33,    0,   0,    0,  2, false, VEXA_VideoStandard_UHD_CbSim,     kProgressive, VEXA_VideoChannelMap_Interleave};
// For 29.97 and 30 frames: 2200 x 1125 x 30 = 74'250'000. The 29.97 row keeps the width and takes
// the 7417 pixel rate, since both rates shrink by the same 1000/1001.
constexpr Family kUhdCbSim2200   {2200,  2178,    0,  33,    0,   0,    0,  2, false, VEXA_VideoStandard_UHD_CbSim,     kProgressive, VEXA_VideoChannelMap_Interleave};
constexpr Family kUhdCbDeb       {3860,  2178,    0,  26,    0,   0,    0,  4, false, VEXA_VideoStandard_UHD_CbDeb,     kProgressive, VEXA_VideoChannelMap_Quad};
// The 4096 counterpart of kUhdCbFrm, larger by the same 20 samples and 18 lines: 4116 x 2178.
constexpr Family k4kCbFrm        {4116,  2178,    0,  33,    0,   0,    0,  2, false, VEXA_VideoStandard_4k_CbFrm,      kProgressive, VEXA_VideoChannelMap_Interleave};
// The line total follows from the frame rate and not from the picture width, so the number equals
// that of kUhdCbSim2750. Only the standard tells the two apart.
constexpr Family k4kCbSim2750    {2750,  2178,    0,  33,    0,   0,    0,  2, false, VEXA_VideoStandard_4k_CbSim,      kProgressive, VEXA_VideoChannelMap_Interleave};
// Serves the single 25-frame row. As with kUhdCbSim2640, the width is a line total and must not be
// used as the picture width of 4116.
constexpr Family k4kCbSim2640    {2640,  2178,    0,  33,    0,   0,    0,  2, false, VEXA_VideoStandard_4k_CbSim,      kProgressive, VEXA_VideoChannelMap_Interleave};
// Serves 29.97 and 30 frames. A new CbSim rate needs a family whose width times 1125 times the
// frame rate gives the clock in its row.
constexpr Family k4kCbSim2200    {2200,  2178,    0,  33,    0,   0,    0,  2, false, VEXA_VideoStandard_4k_CbSim,      kProgressive, VEXA_VideoChannelMap_Interleave};
// Differs from kUhdCbDeb in width and standard. The line start of 26 and the four-quadrant map are
// the same.
constexpr Family k4kCbDeb        {4116,  2178,    0,  26,    0,   0,    0,  4, false, VEXA_VideoStandard_4k_CbDeb,      kProgressive, VEXA_VideoChannelMap_Quad};
// Full 4096 width at half the height, on a single channel. The extra lines are those of k1080p,
// yet the rows use about 148.5 MHz already at 24 to 30 frames because each line is so much longer.
constexpr Family k4k1080p        {4096,  1080, 1112,  42,    0,  10,    0,  1, false, VEXA_VideoStandard_4k_Int,        kProgressive, VEXA_VideoChannelMap_Single};
// Used for 23.98 to 25 frames. The plain start and the tall start are both 21, so no extra lines
// precede the picture. The tall height of 1080 is half the full height.
constexpr Family k4kDual1125     {4096,  2160, 1080,  21,    0,  21,    0,  2, false, VEXA_VideoStandard_4k_Dual1125,   kProgressive, VEXA_VideoChannelMap_Interleave};
// Used for 29.97 and 30 frames. The geometry equals that of k4kDual1125 and the standard alone
// differs, so the row for a new rate must name the right one of the two; a mix-up would not show
// in any size.
constexpr Family k4kDual1100     {4096,  2160, 1080,  21,    0,  21,    0,  2, false, VEXA_VideoStandard_4k_Dual1100,   kProgressive, VEXA_VideoChannelMap_Interleave};
// The picture of k2k1080p without its extra lines: both starts are 21 and the tall height stays
// 1080. It has rows for 59.94 and 60 frames only.
constexpr Family k2k1080pLVDS    {2048,  1080, 1080,  21,    0,  21,    0,  1, false, VEXA_VideoStandard_2k_LVDS,       kProgressive, VEXA_VideoChannelMap_Single};
// Same numbers as kUhdInt under a separate standard. Its rows run up to 60 frames and hold the
// same two pixel rates throughout: 24, 30 and 60 frames all have 148.5 MHz. This is one case where
// the pixel rate does not grow with the frame rate.
constexpr Family kUhdHDMI        {3840,  2160,    0,  42,    0,   0,    0,  2, false, VEXA_VideoStandard_UHD_HDMI,      kProgressive, VEXA_VideoChannelMap_Interleave};
// Differs from kUhdHDMI in width and standard, and its rows follow the same pattern of rates.
constexpr Family k4kHDMI         {4096,  2160,    0,  42,    0,   0,    0,  2, false, VEXA_VideoStandard_4k_HDMI,       kProgressive, VEXA_VideoChannelMap_Interleave};
// The numbers are those of k4kHDMI; the standard separates them. The rows reach from 23.98 to 60
// frames, with 47.95 and 48 included, at an unchanging 148.35 or 148.5 MHz.
constexpr Family k4kZvSen        {4096,  2160,    0,  42,    0,   0,    0,  2, false, VEXA_VideoStandard_4k_ZvSen,      kProgressive, VEXA_VideoChannelMap_Interleave};
// Four channels where k4kZvSen has two, under the same standard and map. Code that has to know the
// channel count must read channels, as neither of the other two members gives it. The rows are 24,
// 119.88 and 120 frames.
constexpr Family k4kZvSen10      {4096,  2160,    0,  42,    0,   0,    0,  4, false, VEXA_VideoStandard_4k_ZvSen,      kProgressive, VEXA_VideoChannelMap_Interleave};
// Like k4kZvSen with 3072 lines, 912 more than 2160. The standard changes with the height, and 24
// frames is the only rate.
constexpr Family k4k3072pZvSen   {4096,  3072,    0,  42,    0,   0,    0,  2, false, VEXA_VideoStandard_4k3072_ZvSen,  kProgressive, VEXA_VideoChannelMap_Interleave};
// The four-channel variant of k4k3072pZvSen. Both have one row with equal frame and pixel rates,
// so channels is the only property by which the two formats differ.
constexpr Family k4k3072pZvSen10 {4096,  3072,    0,  42,    0,   0,    0,  4, false, VEXA_VideoStandard_4k3072_ZvSen,  kProgressive, VEXA_VideoChannelMap_Interleave};
constexpr Family kUhdZvDeb       {3840,  2160,    0,  36,    0,   0,    0,  4, false, VEXA_VideoStandard_UHD_ZvDeb,     kProgressive, VEXA_VideoChannelMap_Quad};
// The 4096 form of kUhdZvDeb. In both, the pixel rate goes from about 74.25 to about 148.5 MHz
// once the frame rate passes 30.
constexpr Family k4kZvDeb        {4096,  2160,    0,  36,    0,   0,    0,  4, false, VEXA_VideoStandard_4k_ZvDeb,      kProgressive, VEXA_VideoChannelMap_Quad};
// The picture of k4kZvDeb on two channels instead of four. For the same frame rate its rows hold
// twice the pixel rate: at 24 frames 2 x 148.5 and 4 x 74.25 both come to 297 MHz.
constexpr Family k4kZvDebSplit   {4096,  2160,    0,  36,    0,   0,    0,  2, false, VEXA_VideoStandard_4k_ZvDebSplit, kProgressive, VEXA_VideoChannelMap_Split};
// Agrees with k4kZvDebSplit in everything but the standard, the frame and pixel rates of its rows
// included. A change to the split geometry most likely concerns both.
constexpr Family k4kSplit        {4096,  2160,    0,  36,    0,   0,    0,  2, false, VEXA_VideoStandard_4k_Split,      kProgressive, VEXA_VideoChannelMap_Split};
// Carries the plain 1080p standard although the picture is 3840x2160 on two interleaved channels.
// Compared with kUhdInt, the standard is the one member that changes; the rows also have about
// 74.25 MHz at 24 to 30 frames where those of kUhdInt have 148.5.
constexpr Family kUhdZvFrm       {3840,  2160,    0,  42,    0,   0,    0,  2, false, VEXA_VideoStandard_1080p,         kProgressive, VEXA_VideoChannelMap_Interleave};
// The 4096 form of kUhdZvFrm, which moves the standard to 2k1080p. The rows of both families cover
// 23.98 to 60 frames and double the pixel rate above 30.
constexpr Family k4kZvFrm        {4096,  2160,    0,  42,    0,   0,    0,  2, false, VEXA_VideoStandard_2k1080p,       kProgressive, VEXA_VideoChannelMap_Interleave};
constexpr Family k1440pQuad      {2556,  1440, 1480,  26,    0,  10,    0,  4, true,  VEXA_VideoStandard_720p,          kProgressive, VEXA_VideoChannelMap_Quad};
// Same picture as k1440pQuad with the SID map, and like the other SID families it has no taller
// raster, so the tall height and tall start are zero.
constexpr Family k1440pSID       {2556,  1440,    0,  26,    0,   0,    0,  4, true,  VEXA_VideoStandard_720p,          kProgressive, VEXA_VideoChannelMap_SID};

// One row per format. The array bound makes a surplus row a compile error, but a forgotten one
// would by itself only leave a zero-filled row at the end, so add the row together with the
// enumerator. The 720-wide formats use 13.5 or 27 MHz at whatever frame rate they have. From 1280
// samples up, frame rates over 1001 go with the 7417 or 14835 pixel rate and whole ones with 7425
// or 14850. Thus 1080p at 59.94 has 14835 and at 60 has 14850, where 2200 x 1125 x 60 =
// 148'500'000.
inline constexpr FormatRow cFormatData[kVexaVideoFormatCount] = {
    {VEXA_VideoFormat_Unknown,                    kNone,           VEXA_VideoRate_Unknown, VEXA_PixelRate_Unknown},
    {VEXA_VideoFormat_720x486psf_2398,            k486psf,         VEXA_VideoRate_2398,    VEXA_PixelRate_1350},
    {VEXA_VideoFormat_720x486psf_2400,            k486psf,         VEXA_VideoRate_2400,    VEXA_PixelRate_1350},
    {VEXA_VideoFormat_720x486psf_2997,            k486psf,         VEXA_VideoRate_2997,    VEXA_PixelRate_1350},
    {VEXA_VideoFormat_720x486i_2997,              k486i,           VEXA_VideoRate_2997,    VEXA_PixelRate_1350},
    {VEXA_VideoFormat_720x486p_4795,              k486p,           VEXA_VideoRate_4795,    VEXA_PixelRate_2700},
    {VEXA_VideoFormat_720x486p_5994,              k486p,           VEXA_VideoRate_5994,    VEXA_PixelRate_2700},
    {VEXA_VideoFormat_720x576psf_2500,            k576psf,         VEXA_VideoRate_2500,    VEXA_PixelRate_1350},
    {VEXA_VideoFormat_720x576i_2500,              k576i,           VEXA_VideoRate_2500,    VEXA_PixelRate_1350},
    {VEXA_VideoFormat_720x576p_5000,              k576p,           VEXA_VideoRate_5000,    VEXA_PixelRate_2700},
    {VEXA_VideoFormat_1280x720p_2398,             k720pSlow,       VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_1280x720p_2400,             k720pSlow,       VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1280x720p_2500,             k720pSlow,       VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1280x720p_2997,             k720pSlow,       VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_1280x720p_3000,             k720pSlow,       VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1280x720p_5000,             k720p,           VEXA_VideoRate_5000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1280x720p_5994,             k720p,           VEXA_VideoRate_5994,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_1280x720p_6000,             k720p,           VEXA_VideoRate_6000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1920x1080i_2500,            k1080i,          VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1920x1080i_2997,            k1080i,          VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_1920x1080i_3000,            k1080i,          VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1920x1080psf_2398,          k1080psf,        VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_1920x1080psf_2400,          k1080psf,        VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1920x1080psf_2500,          k1080psf,        VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1920x1080psf_2997,          k1080psf,        VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_1920x1080psf_3000,          k1080psf,        VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1920x1080p_2398,            k1080p,          VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_1920x1080p_2400,            k1080p,          VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1920x1080p_2500,            k1080p,          VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1920x1080p_2997,            k1080p,          VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_1920x1080p_3000,            k1080p,          VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_1920x1080p_4795,            k1080p,          VEXA_VideoRate_4795,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_1920x1080p_4800,            k1080p,          VEXA_VideoRate_4800,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_1920x1080p_5000,            k1080p,          VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_1920x1080p_5994,            k1080p,          VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_1920x1080p_6000,            k1080p,          VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_2048x1080i_2500,            k2k1080i,        VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2048x1080i_2997,            k2k1080i,        VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_2048x1080i_3000,            k2k1080i,        VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2048x1080psf_2398,          k2k1080psf,      VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_2048x1080psf_2400,          k2k1080psf,      VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2048x1080psf_2500,          k2k1080psf,      VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2048x1080psf_2997,          k2k1080psf,      VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_2048x1080psf_3000,          k2k1080psf,      VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2048x1080p_2398,            k2k1080p,        VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_2048x1080p_2400,            k2k1080p,        VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2048x1080p_2500,            k2k1080p,        VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2048x1080p_2997,            k2k1080p,        VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_2048x1080p_3000,            k2k1080p,        VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2048x1080p_4795,            k2k1080p,        VEXA_VideoRate_4795,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_2048x1080p_4800,            k2k1080p,        VEXA_VideoRate_4800,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_2048x1080p_5000,            k2k1080p,        VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_2048x1080p_5994,            k2k1080p,        VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_2048x1080p_6000,            k2k1080p,        VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_2048x1556psf_1498,          k2k1556psf,      VEXA_VideoRate_1498,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_2048x1556psf_1500,          k2k1556psf,      VEXA_VideoRate_1500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2048x1556psf_2398,          k2k1556psf,      VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_2048x1556psf_2400,          k2k1556psf,      VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2048x1556psf_2500,          k2k1556psf,      VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160psf_2398_Quad,     kUhdPsfQuad,     VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3840x2160psf_2400_Quad,     kUhdPsfQuad,     VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160psf_2500_Quad,     kUhdPsfQuad,     VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160psf_2997_Quad,     kUhdPsfQuad,     VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3840x2160psf_3000_Quad,     kUhdPsfQuad,     VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_2398_Quad,       kUhdQuad,        VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3840x2160p_2400_Quad,       kUhdQuad,        VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_2500_Quad,       kUhdQuad,        VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_2997_Quad,       kUhdQuad,        VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3840x2160p_3000_Quad,       kUhdQuad,        VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_4795_Quad,       kUhdQuad,        VEXA_VideoRate_4795,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_4800_Quad,       kUhdQuad,        VEXA_VideoRate_4800,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_5000_Quad,       kUhdQuad,        VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_5994_Quad,       kUhdQuad,        VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_6000_Quad,       kUhdQuad,        VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160psf_2398_Quad,     k4kPsfQuad,      VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4096x2160psf_2400_Quad,     k4kPsfQuad,      VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160psf_2500_Quad,     k4kPsfQuad,      VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160psf_2997_Quad,     k4kPsfQuad,      VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4096x2160psf_3000_Quad,     k4kPsfQuad,      VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_2398_Quad,       k4kQuad,         VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4096x2160p_2400_Quad,       k4kQuad,         VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_2500_Quad,       k4kQuad,         VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_2997_Quad,       k4kQuad,         VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4096x2160p_3000_Quad,       k4kQuad,         VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_4795_Quad,       k4kQuad,         VEXA_VideoRate_4795,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_4800_Quad,       k4kQuad,         VEXA_VideoRate_4800,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5000_Quad,       k4kQuad,         VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5994_Quad,       k4kQuad,         VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_6000_Quad,       k4kQuad,         VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_2398_SID,        kUhdSID,         VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3840x2160p_2400_SID,        kUhdSID,         VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_2500_SID,        kUhdSID,         VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_2997_SID,        kUhdSID,         VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3840x2160p_3000_SID,        kUhdSID,         VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_4795_SID,        kUhdSID,         VEXA_VideoRate_4795,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_4800_SID,        kUhdSID,         VEXA_VideoRate_4800,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_5000_SID,        kUhdSID,         VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_5994_SID,        kUhdSID,         VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_6000_SID,        kUhdSID,         VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2398_SID,        k4kSID,          VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4096x2160p_2400_SID,        k4kSID,          VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_2500_SID,        k4kSID,          VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_2997_SID,        k4kSID,          VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4096x2160p_3000_SID,        k4kSID,          VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_4795_SID,        k4kSID,          VEXA_VideoRate_4795,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_4800_SID,        k4kSID,          VEXA_VideoRate_4800,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5000_SID,        k4kSID,          VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5994_SID,        k4kSID,          VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_6000_SID,        k4kSID,          VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_2398_Int,        kUhdInt,         VEXA_VideoRate_2398,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_2400_Int,        kUhdInt,         VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_2500_Int,        kUhdInt,         VEXA_VideoRate_2500,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_2997_Int,        kUhdInt,         VEXA_VideoRate_2997,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_3000_Int,        kUhdInt,         VEXA_VideoRate_3000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2398_Int,        k4kInt,          VEXA_VideoRate_2398,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_2400_Int,        k4kInt,          VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2500_Int,        k4kInt,          VEXA_VideoRate_2500,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2997_Int,        k4kInt,          VEXA_VideoRate_2997,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_3000_Int,        k4kInt,          VEXA_VideoRate_3000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3860x2178p_2398_CbFrm,      kUhdCbFrm,       VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3860x2178p_2400_CbFrm,      kUhdCbFrm,       VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3860x2178p_2500_CbFrm,      kUhdCbFrm,       VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3860x2178p_2997_CbFrm,      kUhdCbFrm,       VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3860x2178p_3000_CbFrm,      kUhdCbFrm,       VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3860x2178p_2398_CbSim,      kUhdCbSim2750,   VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3860x2178p_2400_CbSim,      kUhdCbSim2750,   VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3860x2178p_2500_CbSim,      kUhdCbSim2640,   VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3860x2178p_2997_CbSim,      kUhdCbSim2200,   VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3860x2178p_3000_CbSim,      kUhdCbSim2200,   VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3860x2178p_2398_CbDeb,      kUhdCbDeb,       VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3860x2178p_2400_CbDeb,      kUhdCbDeb,       VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3860x2178p_2500_CbDeb,      kUhdCbDeb,       VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3860x2178p_2997_CbDeb,      kUhdCbDeb,       VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3860x2178p_3000_CbDeb,      kUhdCbDeb,       VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3860x2178p_5000_CbDeb,      kUhdCbDeb,       VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3860x2178p_5994_CbDeb,      kUhdCbDeb,       VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3860x2178p_6000_CbDeb,      kUhdCbDeb,       VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4116x2178p_2398_CbFrm,      k4kCbFrm,        VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4116x2178p_2400_CbFrm,      k4kCbFrm,        VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4116x2178p_2500_CbFrm,      k4kCbFrm,        VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4116x2178p_2997_CbFrm,      k4kCbFrm,        VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4116x2178p_3000_CbFrm,      k4kCbFrm,        VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4116x2178p_2398_CbSim,      k4kCbSim2750,    VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4116x2178p_2400_CbSim,      k4kCbSim2750,    VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4116x2178p_2500_CbSim,      k4kCbSim2640,    VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4116x2178p_2997_CbSim,      k4kCbSim2200,    VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4116x2178p_3000_CbSim,      k4kCbSim2200,    VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4116x2178p_2398_CbDeb,      k4kCbDeb,        VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4116x2178p_2400_CbDeb,      k4kCbDeb,        VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4116x2178p_2500_CbDeb,      k4kCbDeb,        VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4116x2178p_2997_CbDeb,      k4kCbDeb,        VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4116x2178p_3000_CbDeb,      k4kCbDeb,        VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4116x2178p_5000_CbDeb,      k4kCbDeb,        VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4116x2178p_5994_CbDeb,      k4kCbDeb,        VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4116x2178p_6000_CbDeb,      k4kCbDeb,        VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x1080p_2398,            k4k1080p,        VEXA_VideoRate_2398,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x1080p_2400,            k4k1080p,        VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x1080p_2500,            k4k1080p,        VEXA_VideoRate_2500,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x1080p_2997,            k4k1080p,        VEXA_VideoRate_2997,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x1080p_3000,            k4k1080p,        VEXA_VideoRate_3000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2398_Dual,       k4kDual1125,     VEXA_VideoRate_2398,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_2400_Dual,       k4kDual1125,     VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2500_Dual,       k4kDual1125,     VEXA_VideoRate_2500,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2997_Dual,       k4kDual1100,     VEXA_VideoRate_2997,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_3000_Dual,       k4kDual1100,     VEXA_VideoRate_3000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_2048x1080p_5994_LVDS,       k2k1080pLVDS,    VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_2048x1080p_6000_LVDS,       k2k1080pLVDS,    VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_2398_HDMI,       kUhdHDMI,        VEXA_VideoRate_2398,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_2400_HDMI,       kUhdHDMI,        VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_2500_HDMI,       kUhdHDMI,        VEXA_VideoRate_2500,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_2997_HDMI,       kUhdHDMI,        VEXA_VideoRate_2997,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_3000_HDMI,       kUhdHDMI,        VEXA_VideoRate_3000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_5000_HDMI,       kUhdHDMI,        VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_5994_HDMI,       kUhdHDMI,        VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_6000_HDMI,       kUhdHDMI,        VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2398_HDMI,       k4kHDMI,         VEXA_VideoRate_2398,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_2400_HDMI,       k4kHDMI,         VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2500_HDMI,       k4kHDMI,         VEXA_VideoRate_2500,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2997_HDMI,       k4kHDMI,         VEXA_VideoRate_2997,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_3000_HDMI,       k4kHDMI,         VEXA_VideoRate_3000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5000_HDMI,       k4kHDMI,         VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5994_HDMI,       k4kHDMI,         VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_6000_HDMI,       k4kHDMI,         VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2398_ZvSen,      k4kZvSen,        VEXA_VideoRate_2398,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_2400_ZvSen,      k4kZvSen,        VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2500_ZvSen,      k4kZvSen,        VEXA_VideoRate_2500,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2997_ZvSen,      k4kZvSen,        VEXA_VideoRate_2997,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_3000_ZvSen,      k4kZvSen,        VEXA_VideoRate_3000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_4795_ZvSen,      k4kZvSen,        VEXA_VideoRate_4795,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_4800_ZvSen,      k4kZvSen,        VEXA_VideoRate_4800,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5000_ZvSen,      k4kZvSen,        VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5994_ZvSen,      k4kZvSen,        VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_6000_ZvSen,      k4kZvSen,        VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2400_ZvSen10,    k4kZvSen10,      VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_11988_ZvSen10,   k4kZvSen10,      VEXA_VideoRate_11988,   VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_12000_ZvSen10,   k4kZvSen10,      VEXA_VideoRate_12000,   VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x3072p_2400_ZvSen,      k4k3072pZvSen,   VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x3072p_2400_ZvSen10,    k4k3072pZvSen10, VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_2398_ZvDeb,      kUhdZvDeb,       VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3840x2160p_2400_ZvDeb,      kUhdZvDeb,       VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_2500_ZvDeb,      kUhdZvDeb,       VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_2997_ZvDeb,      kUhdZvDeb,       VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3840x2160p_3000_ZvDeb,      kUhdZvDeb,       VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_4795_ZvDeb,      kUhdZvDeb,       VEXA_VideoRate_4795,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_4800_ZvDeb,      kUhdZvDeb,       VEXA_VideoRate_4800,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_5000_ZvDeb,      kUhdZvDeb,       VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_5994_ZvDeb,      kUhdZvDeb,       VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_6000_ZvDeb,      kUhdZvDeb,       VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2398_ZvDeb,      k4kZvDeb,        VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4096x2160p_2400_ZvDeb,      k4kZvDeb,        VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_2500_ZvDeb,      k4kZvDeb,        VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_2997_ZvDeb,      k4kZvDeb,        VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4096x2160p_3000_ZvDeb,      k4kZvDeb,        VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_4795_ZvDeb,      k4kZvDeb,        VEXA_VideoRate_4795,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_4800_ZvDeb,      k4kZvDeb,        VEXA_VideoRate_4800,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5000_ZvDeb,      k4kZvDeb,        VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5994_ZvDeb,      k4kZvDeb,        VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_6000_ZvDeb,      k4kZvDeb,        VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2398_ZvDebSplit, k4kZvDebSplit,   VEXA_VideoRate_2398,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_2400_ZvDebSplit, k4kZvDebSplit,   VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2500_ZvDebSplit, k4kZvDebSplit,   VEXA_VideoRate_2500,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2997_ZvDebSplit, k4kZvDebSplit,   VEXA_VideoRate_2997,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_3000_ZvDebSplit, k4kZvDebSplit,   VEXA_VideoRate_3000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2398_Split,      k4kSplit,        VEXA_VideoRate_2398,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_2400_Split,      k4kSplit,        VEXA_VideoRate_2400,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2500_Split,      k4kSplit,        VEXA_VideoRate_2500,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2997_Split,      k4kSplit,        VEXA_VideoRate_2997,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_3000_Split,      k4kSplit,        VEXA_VideoRate_3000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_2398_ZvFrm,      kUhdZvFrm,       VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3840x2160p_2400_ZvFrm,      kUhdZvFrm,       VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_2500_ZvFrm,      kUhdZvFrm,       VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_2997_ZvFrm,      kUhdZvFrm,       VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_3840x2160p_3000_ZvFrm,      kUhdZvFrm,       VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_3840x2160p_4795_ZvFrm,      kUhdZvFrm,       VEXA_VideoRate_4795,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_4800_ZvFrm,      kUhdZvFrm,       VEXA_VideoRate_4800,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_5000_ZvFrm,      kUhdZvFrm,       VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_3840x2160p_5994_ZvFrm,      kUhdZvFrm,       VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_3840x2160p_6000_ZvFrm,      kUhdZvFrm,       VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_2398_ZvFrm,      k4kZvFrm,        VEXA_VideoRate_2398,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4096x2160p_2400_ZvFrm,      k4kZvFrm,        VEXA_VideoRate_2400,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_2500_ZvFrm,      k4kZvFrm,        VEXA_VideoRate_2500,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_2997_ZvFrm,      k4kZvFrm,        VEXA_VideoRate_2997,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_4096x2160p_3000_ZvFrm,      k4kZvFrm,        VEXA_VideoRate_3000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_4096x2160p_4795_ZvFrm,      k4kZvFrm,        VEXA_VideoRate_4795,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_4800_ZvFrm,      k4kZvFrm,        VEXA_VideoRate_4800,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5000_ZvFrm,      k4kZvFrm,        VEXA_VideoRate_5000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_4096x2160p_5994_ZvFrm,      k4kZvFrm,        VEXA_VideoRate_5994,    VEXA_PixelRate_14835},
    {VEXA_VideoFormat_4096x2160p_6000_ZvFrm,      k4kZvFrm,        VEXA_VideoRate_6000,    VEXA_PixelRate_14850},
    {VEXA_VideoFormat_2560x1440p_5000_Quad,       k1440pQuad,      VEXA_VideoRate_5000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2560x1440p_5994_Quad,       k1440pQuad,      VEXA_VideoRate_5994,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_2560x1440p_6000_Quad,       k1440pQuad,      VEXA_VideoRate_6000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2560x1440p_5000_SID,        k1440pSID,       VEXA_VideoRate_5000,    VEXA_PixelRate_7425},
    {VEXA_VideoFormat_2560x1440p_5994_SID,        k1440pSID,       VEXA_VideoRate_5994,    VEXA_PixelRate_7417},
    {VEXA_VideoFormat_2560x1440p_6000_SID,        k1440pSID,       VEXA_VideoRate_6000,    VEXA_PixelRate_7425},
};
// clang-format on

}  // namespace vexa::format_table
