/*
 * Defines the numbers that name a picture format, its scan and the way its channels divide it. The
 * numbers are more than labels: VexaVideoFormatInfo tests ranges of them and lets the lowest match
 * win a search, and VexaVideoConfiguration puts the format in its state words. Reordering or
 * renumbering formats therefore changes the answers of those tests and the meaning of saved state.
 * The formats run without gaps from 0 to 253, in blocks by raster and suffix, and within a block
 * the rates do not fall.
 */
#pragma once

#include <cstdint>

/// A picture format: raster, scan and frame rate (2997 is 29.97 frames per second, so a `1080i_2997` has 59.94 fields).
/// VexaVideoFormatInfo has its properties. A suffix says how a large picture is divided, or which stage of a camera's
/// raw pipeline it belongs to:
///
///     _Quad                       four quadrants
///     _SID                        four channels in two-sample interleave division
///     _Int, _Dual, _HDMI          two channels of interleaved lines
///     _Split                      a left and a right half
///     _LVDS                       the cinema output
///     _CbSim, _ZvSen, _ZvSen10    raw, from a simulated or a real sensor
///     _CbFrm, _ZvFrm              raw, at the Bayer framer
///     _CbDeb, _ZvDeb, _ZvDebSplit raw, at the input of the de-Bayer block
enum VexaVideoFormat : int32_t {
  // Zero doubles as the answer of a search that found nothing, so it must not be given to a real
  // format. CheckVideoFormat rejects it.
  VEXA_VideoFormat_Unknown = 0,

  // isPsF and isInterlaced look for HD and 2K standards, so both are false for the SD formats from
  // here to 720x576p_5000, even for 720x486psf_2398 and 720x486i_2997. Use GetVideoScan to tell an
  // interlaced SD format from a progressive one.
  VEXA_VideoFormat_720x486psf_2398 = 1,
  VEXA_VideoFormat_720x486psf_2400 = 2,
  VEXA_VideoFormat_720x486psf_2997 = 3,
  VEXA_VideoFormat_720x486i_2997 = 4,
  VEXA_VideoFormat_720x486p_4795 = 5,
  VEXA_VideoFormat_720x486p_5994 = 6,

  VEXA_VideoFormat_720x576psf_2500 = 7,
  VEXA_VideoFormat_720x576i_2500 = 8,
  VEXA_VideoFormat_720x576p_5000 = 9,

  // isHD covers the numbers from here to 1920x1080p_6000, 10 to 35, without looking at the raster.
  // A format placed between them counts as HD, and one placed elsewhere does not.
  VEXA_VideoFormat_1280x720p_2398 = 10,
  VEXA_VideoFormat_1280x720p_2400 = 11,
  VEXA_VideoFormat_1280x720p_2500 = 12,
  VEXA_VideoFormat_1280x720p_2997 = 13,
  VEXA_VideoFormat_1280x720p_3000 = 14,
  VEXA_VideoFormat_1280x720p_5000 = 15,
  VEXA_VideoFormat_1280x720p_5994 = 16,
  VEXA_VideoFormat_1280x720p_6000 = 17,

  VEXA_VideoFormat_1920x1080i_2500 = 18,
  VEXA_VideoFormat_1920x1080i_2997 = 19,
  VEXA_VideoFormat_1920x1080i_3000 = 20,

  // These come before the progressive formats of the same raster and rate, and both kinds have a
  // progressive scan. A search by width, height, rate and scan takes the lowest match, so
  // 1920x1080 at 23.98 gives 21 from this block, not 26.
  VEXA_VideoFormat_1920x1080psf_2398 = 21,
  VEXA_VideoFormat_1920x1080psf_2400 = 22,
  VEXA_VideoFormat_1920x1080psf_2500 = 23,
  VEXA_VideoFormat_1920x1080psf_2997 = 24,
  VEXA_VideoFormat_1920x1080psf_3000 = 25,

  VEXA_VideoFormat_1920x1080p_2398 = 26,
  VEXA_VideoFormat_1920x1080p_2400 = 27,
  VEXA_VideoFormat_1920x1080p_2500 = 28,
  VEXA_VideoFormat_1920x1080p_2997 = 29,
  VEXA_VideoFormat_1920x1080p_3000 = 30,
  // At 47.95 no PsF format competes in that search. is1080p3G starts one number later, at 32, and
  // leaves this format out.
  VEXA_VideoFormat_1920x1080p_4795 = 31,
  VEXA_VideoFormat_1920x1080p_4800 = 32,
  VEXA_VideoFormat_1920x1080p_5000 = 33,
  VEXA_VideoFormat_1920x1080p_5994 = 34,
  VEXA_VideoFormat_1920x1080p_6000 = 35,

  // is2K covers 36 to 58, from here to 2048x1556psf_2500, which takes in the interlaced, PsF and
  // progressive 2048x1080 formats as well as 2048x1556.
  VEXA_VideoFormat_2048x1080i_2500 = 36,
  VEXA_VideoFormat_2048x1080i_2997 = 37,
  VEXA_VideoFormat_2048x1080i_3000 = 38,

  VEXA_VideoFormat_2048x1080psf_2398 = 39,
  VEXA_VideoFormat_2048x1080psf_2400 = 40,
  VEXA_VideoFormat_2048x1080psf_2500 = 41,
  VEXA_VideoFormat_2048x1080psf_2997 = 42,
  VEXA_VideoFormat_2048x1080psf_3000 = 43,

  VEXA_VideoFormat_2048x1080p_2398 = 44,
  VEXA_VideoFormat_2048x1080p_2400 = 45,
  VEXA_VideoFormat_2048x1080p_2500 = 46,
  VEXA_VideoFormat_2048x1080p_2997 = 47,
  VEXA_VideoFormat_2048x1080p_3000 = 48,
  VEXA_VideoFormat_2048x1080p_4795 = 49,
  VEXA_VideoFormat_2048x1080p_4800 = 50,
  VEXA_VideoFormat_2048x1080p_5000 = 51,
  VEXA_VideoFormat_2048x1080p_5994 = 52,
  VEXA_VideoFormat_2048x1080p_6000 = 53,

  // 14.98 and 15 are rates that ConvertTicksPerSecondToVideoRate does not recognise, so a measured
  // frame rate cannot lead to this format or the next.
  VEXA_VideoFormat_2048x1556psf_1498 = 54,
  VEXA_VideoFormat_2048x1556psf_1500 = 55,
  VEXA_VideoFormat_2048x1556psf_2398 = 56,
  VEXA_VideoFormat_2048x1556psf_2400 = 57,
  VEXA_VideoFormat_2048x1556psf_2500 = 58,

  // Four channels halve both sides of the picture, so a quadrant here is 1920x1080.
  // GetSingleFormat gives the format on one link, and GetQuadFormat goes the other way.
  VEXA_VideoFormat_3840x2160psf_2398_Quad = 59,
  VEXA_VideoFormat_3840x2160psf_2400_Quad = 60,
  VEXA_VideoFormat_3840x2160psf_2500_Quad = 61,
  VEXA_VideoFormat_3840x2160psf_2997_Quad = 62,
  VEXA_VideoFormat_3840x2160psf_3000_Quad = 63,

  VEXA_VideoFormat_3840x2160p_2398_Quad = 64,
  VEXA_VideoFormat_3840x2160p_2400_Quad = 65,
  VEXA_VideoFormat_3840x2160p_2500_Quad = 66,
  VEXA_VideoFormat_3840x2160p_2997_Quad = 67,
  VEXA_VideoFormat_3840x2160p_3000_Quad = 68,
  VEXA_VideoFormat_3840x2160p_4795_Quad = 69,
  VEXA_VideoFormat_3840x2160p_4800_Quad = 70,
  VEXA_VideoFormat_3840x2160p_5000_Quad = 71,
  VEXA_VideoFormat_3840x2160p_5994_Quad = 72,
  VEXA_VideoFormat_3840x2160p_6000_Quad = 73,

  VEXA_VideoFormat_4096x2160psf_2398_Quad = 74,
  VEXA_VideoFormat_4096x2160psf_2400_Quad = 75,
  VEXA_VideoFormat_4096x2160psf_2500_Quad = 76,
  VEXA_VideoFormat_4096x2160psf_2997_Quad = 77,
  VEXA_VideoFormat_4096x2160psf_3000_Quad = 78,

  VEXA_VideoFormat_4096x2160p_2398_Quad = 79,
  VEXA_VideoFormat_4096x2160p_2400_Quad = 80,
  VEXA_VideoFormat_4096x2160p_2500_Quad = 81,
  VEXA_VideoFormat_4096x2160p_2997_Quad = 82,
  VEXA_VideoFormat_4096x2160p_3000_Quad = 83,
  VEXA_VideoFormat_4096x2160p_4795_Quad = 84,
  VEXA_VideoFormat_4096x2160p_4800_Quad = 85,
  VEXA_VideoFormat_4096x2160p_5000_Quad = 86,
  VEXA_VideoFormat_4096x2160p_5994_Quad = 87,
  VEXA_VideoFormat_4096x2160p_6000_Quad = 88,

  // SID has no PsF formats, so Get4KSIDFormat turns a PsF Quad format into a progressive one: both
  // 59 and 64 lead to 89.
  VEXA_VideoFormat_3840x2160p_2398_SID = 89,
  VEXA_VideoFormat_3840x2160p_2400_SID = 90,
  VEXA_VideoFormat_3840x2160p_2500_SID = 91,
  VEXA_VideoFormat_3840x2160p_2997_SID = 92,
  VEXA_VideoFormat_3840x2160p_3000_SID = 93,
  // From here the rates pass 30 frames per second, where isSIDDualLink turns false: 93 is dual
  // link, 94 is not.
  VEXA_VideoFormat_3840x2160p_4795_SID = 94,
  VEXA_VideoFormat_3840x2160p_4800_SID = 95,
  VEXA_VideoFormat_3840x2160p_5000_SID = 96,
  VEXA_VideoFormat_3840x2160p_5994_SID = 97,
  VEXA_VideoFormat_3840x2160p_6000_SID = 98,

  VEXA_VideoFormat_4096x2160p_2398_SID = 99,
  VEXA_VideoFormat_4096x2160p_2400_SID = 100,
  VEXA_VideoFormat_4096x2160p_2500_SID = 101,
  VEXA_VideoFormat_4096x2160p_2997_SID = 102,
  VEXA_VideoFormat_4096x2160p_3000_SID = 103,
  VEXA_VideoFormat_4096x2160p_4795_SID = 104,
  VEXA_VideoFormat_4096x2160p_4800_SID = 105,
  VEXA_VideoFormat_4096x2160p_5000_SID = 106,
  VEXA_VideoFormat_4096x2160p_5994_SID = 107,
  VEXA_VideoFormat_4096x2160p_6000_SID = 108,

  // Two channels halve the height, so one carries 3840x1080. is4KInterleave is a range test over
  // 109 to 118 and is false for the _Dual and _HDMI formats, although these interleave lines too.
  VEXA_VideoFormat_3840x2160p_2398_Int = 109,
  VEXA_VideoFormat_3840x2160p_2400_Int = 110,
  VEXA_VideoFormat_3840x2160p_2500_Int = 111,
  VEXA_VideoFormat_3840x2160p_2997_Int = 112,
  VEXA_VideoFormat_3840x2160p_3000_Int = 113,

  VEXA_VideoFormat_4096x2160p_2398_Int = 114,
  VEXA_VideoFormat_4096x2160p_2400_Int = 115,
  VEXA_VideoFormat_4096x2160p_2500_Int = 116,
  VEXA_VideoFormat_4096x2160p_2997_Int = 117,
  VEXA_VideoFormat_4096x2160p_3000_Int = 118,

  // This raster is 20 samples wider and 18 lines higher than 3840x2160, so a buffer sized for
  // 3840x2160 is too small for it. The 4116x2178 formats exceed 4096x2160 by the same amounts.
  VEXA_VideoFormat_3860x2178p_2398_CbFrm = 119,
  VEXA_VideoFormat_3860x2178p_2400_CbFrm = 120,
  VEXA_VideoFormat_3860x2178p_2500_CbFrm = 121,
  VEXA_VideoFormat_3860x2178p_2997_CbFrm = 122,
  VEXA_VideoFormat_3860x2178p_3000_CbFrm = 123,

  VEXA_VideoFormat_3860x2178p_2398_CbSim = 124,
  VEXA_VideoFormat_3860x2178p_2400_CbSim = 125,
  VEXA_VideoFormat_3860x2178p_2500_CbSim = 126,
  VEXA_VideoFormat_3860x2178p_2997_CbSim = 127,
  VEXA_VideoFormat_3860x2178p_3000_CbSim = 128,

  VEXA_VideoFormat_3860x2178p_2398_CbDeb = 129,
  VEXA_VideoFormat_3860x2178p_2400_CbDeb = 130,
  VEXA_VideoFormat_3860x2178p_2500_CbDeb = 131,
  VEXA_VideoFormat_3860x2178p_2997_CbDeb = 132,
  VEXA_VideoFormat_3860x2178p_3000_CbDeb = 133,
  VEXA_VideoFormat_3860x2178p_5000_CbDeb = 134,
  VEXA_VideoFormat_3860x2178p_5994_CbDeb = 135,
  VEXA_VideoFormat_3860x2178p_6000_CbDeb = 136,

  VEXA_VideoFormat_4116x2178p_2398_CbFrm = 137,
  VEXA_VideoFormat_4116x2178p_2400_CbFrm = 138,
  VEXA_VideoFormat_4116x2178p_2500_CbFrm = 139,
  VEXA_VideoFormat_4116x2178p_2997_CbFrm = 140,
  VEXA_VideoFormat_4116x2178p_3000_CbFrm = 141,

  VEXA_VideoFormat_4116x2178p_2398_CbSim = 142,
  VEXA_VideoFormat_4116x2178p_2400_CbSim = 143,
  VEXA_VideoFormat_4116x2178p_2500_CbSim = 144,
  VEXA_VideoFormat_4116x2178p_2997_CbSim = 145,
  VEXA_VideoFormat_4116x2178p_3000_CbSim = 146,

  VEXA_VideoFormat_4116x2178p_2398_CbDeb = 147,
  VEXA_VideoFormat_4116x2178p_2400_CbDeb = 148,
  VEXA_VideoFormat_4116x2178p_2500_CbDeb = 149,
  VEXA_VideoFormat_4116x2178p_2997_CbDeb = 150,
  VEXA_VideoFormat_4116x2178p_3000_CbDeb = 151,
  VEXA_VideoFormat_4116x2178p_5000_CbDeb = 152,
  VEXA_VideoFormat_4116x2178p_5994_CbDeb = 153,
  VEXA_VideoFormat_4116x2178p_6000_CbDeb = 154,

  // A picture of this size equals one channel of a two-channel 4096x2160 format, whose height is
  // halved to 1080.
  VEXA_VideoFormat_4096x1080p_2398 = 155,
  VEXA_VideoFormat_4096x1080p_2400 = 156,
  VEXA_VideoFormat_4096x1080p_2500 = 157,
  VEXA_VideoFormat_4096x1080p_2997 = 158,
  VEXA_VideoFormat_4096x1080p_3000 = 159,

  VEXA_VideoFormat_4096x2160p_2398_Dual = 160,
  VEXA_VideoFormat_4096x2160p_2400_Dual = 161,
  VEXA_VideoFormat_4096x2160p_2500_Dual = 162,
  VEXA_VideoFormat_4096x2160p_2997_Dual = 163,
  VEXA_VideoFormat_4096x2160p_3000_Dual = 164,

  VEXA_VideoFormat_2048x1080p_5994_LVDS = 165,
  VEXA_VideoFormat_2048x1080p_6000_LVDS = 166,

  // The HDMI formats skip 47.95 and 48 frames per second, so a Quad format at those rates has no
  // HDMI counterpart at its own rate.
  VEXA_VideoFormat_3840x2160p_2398_HDMI = 167,
  VEXA_VideoFormat_3840x2160p_2400_HDMI = 168,
  VEXA_VideoFormat_3840x2160p_2500_HDMI = 169,
  VEXA_VideoFormat_3840x2160p_2997_HDMI = 170,
  VEXA_VideoFormat_3840x2160p_3000_HDMI = 171,
  VEXA_VideoFormat_3840x2160p_5000_HDMI = 172,
  VEXA_VideoFormat_3840x2160p_5994_HDMI = 173,
  VEXA_VideoFormat_3840x2160p_6000_HDMI = 174,

  VEXA_VideoFormat_4096x2160p_2398_HDMI = 175,
  VEXA_VideoFormat_4096x2160p_2400_HDMI = 176,
  VEXA_VideoFormat_4096x2160p_2500_HDMI = 177,
  VEXA_VideoFormat_4096x2160p_2997_HDMI = 178,
  VEXA_VideoFormat_4096x2160p_3000_HDMI = 179,
  VEXA_VideoFormat_4096x2160p_5000_HDMI = 180,
  VEXA_VideoFormat_4096x2160p_5994_HDMI = 181,
  VEXA_VideoFormat_4096x2160p_6000_HDMI = 182,

  VEXA_VideoFormat_4096x2160p_2398_ZvSen = 183,
  VEXA_VideoFormat_4096x2160p_2400_ZvSen = 184,
  VEXA_VideoFormat_4096x2160p_2500_ZvSen = 185,
  VEXA_VideoFormat_4096x2160p_2997_ZvSen = 186,
  VEXA_VideoFormat_4096x2160p_3000_ZvSen = 187,
  VEXA_VideoFormat_4096x2160p_4795_ZvSen = 188,
  VEXA_VideoFormat_4096x2160p_4800_ZvSen = 189,
  VEXA_VideoFormat_4096x2160p_5000_ZvSen = 190,
  VEXA_VideoFormat_4096x2160p_5994_ZvSen = 191,
  VEXA_VideoFormat_4096x2160p_6000_ZvSen = 192,

  // These can repeat a raster and rate, as 4096x2160p at 24 is also 184, so size, rate and scan do
  // not identify a sensor format. The five-digit rates are 119.88 and 120 frames per second.
  VEXA_VideoFormat_4096x2160p_2400_ZvSen10 = 193,
  VEXA_VideoFormat_4096x2160p_11988_ZvSen10 = 194,
  VEXA_VideoFormat_4096x2160p_12000_ZvSen10 = 195,

  // 4096x3072 is a 4:3 raster, 4096 / 4 * 3 = 3072, and is defined at 24 frames per second alone.
  VEXA_VideoFormat_4096x3072p_2400_ZvSen = 196,
  VEXA_VideoFormat_4096x3072p_2400_ZvSen10 = 197,

  VEXA_VideoFormat_3840x2160p_2398_ZvDeb = 198,
  VEXA_VideoFormat_3840x2160p_2400_ZvDeb = 199,
  VEXA_VideoFormat_3840x2160p_2500_ZvDeb = 200,
  VEXA_VideoFormat_3840x2160p_2997_ZvDeb = 201,
  VEXA_VideoFormat_3840x2160p_3000_ZvDeb = 202,
  VEXA_VideoFormat_3840x2160p_4795_ZvDeb = 203,
  VEXA_VideoFormat_3840x2160p_4800_ZvDeb = 204,
  VEXA_VideoFormat_3840x2160p_5000_ZvDeb = 205,
  VEXA_VideoFormat_3840x2160p_5994_ZvDeb = 206,
  VEXA_VideoFormat_3840x2160p_6000_ZvDeb = 207,

  VEXA_VideoFormat_4096x2160p_2398_ZvDeb = 208,
  VEXA_VideoFormat_4096x2160p_2400_ZvDeb = 209,
  VEXA_VideoFormat_4096x2160p_2500_ZvDeb = 210,
  VEXA_VideoFormat_4096x2160p_2997_ZvDeb = 211,
  VEXA_VideoFormat_4096x2160p_3000_ZvDeb = 212,
  VEXA_VideoFormat_4096x2160p_4795_ZvDeb = 213,
  VEXA_VideoFormat_4096x2160p_4800_ZvDeb = 214,
  VEXA_VideoFormat_4096x2160p_5000_ZvDeb = 215,
  VEXA_VideoFormat_4096x2160p_5994_ZvDeb = 216,
  VEXA_VideoFormat_4096x2160p_6000_ZvDeb = 217,

  VEXA_VideoFormat_4096x2160p_2398_ZvDebSplit = 218,
  VEXA_VideoFormat_4096x2160p_2400_ZvDebSplit = 219,
  VEXA_VideoFormat_4096x2160p_2500_ZvDebSplit = 220,
  VEXA_VideoFormat_4096x2160p_2997_ZvDebSplit = 221,
  VEXA_VideoFormat_4096x2160p_3000_ZvDebSplit = 222,

  VEXA_VideoFormat_4096x2160p_2398_Split = 223,
  VEXA_VideoFormat_4096x2160p_2400_Split = 224,
  VEXA_VideoFormat_4096x2160p_2500_Split = 225,
  VEXA_VideoFormat_4096x2160p_2997_Split = 226,
  VEXA_VideoFormat_4096x2160p_3000_Split = 227,

  VEXA_VideoFormat_3840x2160p_2398_ZvFrm = 228,
  VEXA_VideoFormat_3840x2160p_2400_ZvFrm = 229,
  VEXA_VideoFormat_3840x2160p_2500_ZvFrm = 230,
  VEXA_VideoFormat_3840x2160p_2997_ZvFrm = 231,
  VEXA_VideoFormat_3840x2160p_3000_ZvFrm = 232,
  VEXA_VideoFormat_3840x2160p_4795_ZvFrm = 233,
  VEXA_VideoFormat_3840x2160p_4800_ZvFrm = 234,
  VEXA_VideoFormat_3840x2160p_5000_ZvFrm = 235,
  VEXA_VideoFormat_3840x2160p_5994_ZvFrm = 236,
  VEXA_VideoFormat_3840x2160p_6000_ZvFrm = 237,

  VEXA_VideoFormat_4096x2160p_2398_ZvFrm = 238,
  VEXA_VideoFormat_4096x2160p_2400_ZvFrm = 239,
  VEXA_VideoFormat_4096x2160p_2500_ZvFrm = 240,
  VEXA_VideoFormat_4096x2160p_2997_ZvFrm = 241,
  VEXA_VideoFormat_4096x2160p_3000_ZvFrm = 242,
  VEXA_VideoFormat_4096x2160p_4795_ZvFrm = 243,
  VEXA_VideoFormat_4096x2160p_4800_ZvFrm = 244,
  VEXA_VideoFormat_4096x2160p_5000_ZvFrm = 245,
  VEXA_VideoFormat_4096x2160p_5994_ZvFrm = 246,
  VEXA_VideoFormat_4096x2160p_6000_ZvFrm = 247,

  // A quadrant here is 1280x720, half of 2560x1440 on both sides. The numbers lie outside 10 to
  // 35, so isHD is false although the channels have an HD raster.
  VEXA_VideoFormat_2560x1440p_5000_Quad = 248,
  VEXA_VideoFormat_2560x1440p_5994_Quad = 249,
  VEXA_VideoFormat_2560x1440p_6000_Quad = 250,

  VEXA_VideoFormat_2560x1440p_5000_SID = 251,
  VEXA_VideoFormat_2560x1440p_5994_SID = 252,
  VEXA_VideoFormat_2560x1440p_6000_SID = 253,
};
// One more than the highest number, because Unknown takes 0: 253 formats and Unknown. A format
// added at the end must raise it.
inline constexpr int32_t kVexaVideoFormatCount = 254;

enum VexaVideoScan : int32_t {
  VEXA_VideoScan_Unknown = 0,
  VEXA_VideoScan_Progressive = 1,  ///< Also the picture scan of every segmented-frame (PsF) format.
  // isInterlaced does not tell the two field orders apart, as its scan test merely excludes
  // Progressive. Read the scan itself where the order matters.
  VEXA_VideoScan_TopFieldFirst = 2,
  VEXA_VideoScan_BottomFieldFirst = 3,
};

/// How the channels of a format share the picture.
enum VexaVideoChannelMap : int32_t {
  VEXA_VideoChannelMap_Unknown = 0,
  VEXA_VideoChannelMap_Single = 1,
  // isQuad is no test for this value: it is also true for SID formats.
  VEXA_VideoChannelMap_Quad = 2,        ///< Quadrants.
  VEXA_VideoChannelMap_SID = 3,         ///< Two-sample interleave division.
  VEXA_VideoChannelMap_Interleave = 4,  ///< Interleaved lines.
  VEXA_VideoChannelMap_Split = 5,       ///< A left and a right half.
};
