/*
 * Holds the bit masks and code tables that tie the library's enumerators to bytes 1 to 4 of an SDI
 * payload identifier. An encoder ORs table codes and masks into each byte and finds rows by id, by
 * picture rate or by byte-1 code; a decoder finds the same rows by id to get a rate, color space
 * and sampling. Ids and codes are distinct within each table, so either column works as a key. The
 * masks of byte 3 overlap, so that byte can be read only once byte 1 has named the interface.
 */
#pragma once

#include <cstdint>

#include "vexa/common/video/sdi_payload.h"
#include "vexa/common/video/video_rate.h"

namespace vexa::payload {

// Byte 2.
inline constexpr uint8_t kProgressiveTransport = 0x80;
inline constexpr uint8_t kProgressivePicture = 0x40;
// Two bits, so values 0 to 3: a value of 2 shifted by kTransferShift gives 0x20.
inline constexpr uint8_t kTransferMask = 0x30;
inline constexpr int kTransferShift = 4;
inline constexpr uint8_t kRateMask = 0x0F;

// Byte 3. The 16x9 flag and the high bit of the colorimetry code trade places from one interface to another.
inline constexpr uint8_t kAspectGroupA = 0x80;
// Same bit as kAspectGroupA, so a set bit 7 tells nothing until the interface is known.
inline constexpr uint8_t kSplitColorimetryHigh = 0x80;
inline constexpr uint8_t kHorizontal2048 = 0x40;
inline constexpr uint8_t kAspectGroupB = 0x20;
inline constexpr uint8_t kColorimetryHigh = 0x20;
inline constexpr uint8_t kColorimetryLow = 0x10;
inline constexpr uint8_t kSamplingMask = 0x0F;

// Byte 4. The channel or link number has two bits, or three where there are eight to tell apart.
inline constexpr int kNumberShift = 6;
// Eight numbers need bits 7 to 5: number 5 becomes 0xA0 here, whereas a shift of 6 would push its
// top bit out of the byte and leave 0x40, the same as number 1.
inline constexpr int kWideNumberShift = 5;
inline constexpr uint8_t kBitDepthMask = 0x03;

struct Standard {
  VexaVPIDStandard id;
  uint8_t code;
  uint8_t channels;  // 0 where the code does not tell.
  // The bit of byte 3 that says 16x9, or 0 where the row names none. AspectAndColorimetry picks
  // the bit from the transport without reading this column, so the two have to agree.
  uint8_t aspectFlag;
};

// Up to 30 both rates are equal; above that the second is half the first, as 59.94 splits into two
// streams of 29.97.
struct Rate {
  VexaVPIDFrameRate id;
  uint8_t code;
  VexaVideoRate pictureRate;
  VexaVideoRate dualStreamRate;  // Of each of two streams that share the picture.
};

struct Sampling {
  VexaVPIDSampling id;
  uint8_t code;
  VexaVideoColorSpace colorSpace;
  VexaVideoSampling sampling;  // What the signal is taken for: 4:2:0 passes as 4:2:2.
};

struct BitDepth {
  VexaVPIDBitDepth id;
  uint8_t code;
};

// clang-format off
inline constexpr Standard kStandards[] = {
    {VEXA_VPIDStandard_SD,            0x81, 1, kAspectGroupA},
    {VEXA_VPIDStandard_SD_DualLink,   0x82, 2, kAspectGroupA},
    {VEXA_VPIDStandard_SD_540M,       0x83, 1, 0},
    {VEXA_VPIDStandard_720,           0x84, 1, 0},
    {VEXA_VPIDStandard_1080,          0x85, 1, kAspectGroupB},
    {VEXA_VPIDStandard_SD_1485M,      0x86, 2, kAspectGroupA},
    {VEXA_VPIDStandard_1080_DualLink, 0x87, 2, kAspectGroupB},
    {VEXA_VPIDStandard_720_3Ga,       0x88, 1, 0},
    {VEXA_VPIDStandard_1080_3Ga,      0x89, 1, kAspectGroupA},
    {VEXA_VPIDStandard_1080_3Gb,      0x8A, 2, kAspectGroupB},
    {VEXA_VPIDStandard_2x720_3Gb,     0x8B, 2, 0},
    {VEXA_VPIDStandard_2x1080_3Gb,    0x8C, 2, kAspectGroupB},
    {VEXA_VPIDStandard_2xSD_3Gb,      0x8D, 2, 0},
    {VEXA_VPIDStandard_1080_Dual3Ga,  0x94, 0, 0},
    {VEXA_VPIDStandard_1080_Dual3Gb,  0x95, 0, 0},
    {VEXA_VPIDStandard_2160_Dual3Gb,  0x96, 4, kAspectGroupB},
    {VEXA_VPIDStandard_2160_Quad3Ga,  0x97, 4, kAspectGroupA},
    {VEXA_VPIDStandard_2160_Quad3Gb,  0x98, 4, kAspectGroupB},
    {VEXA_VPIDStandard_FourLinks,     0x90, 4, kAspectGroupB},
    {VEXA_VPIDStandard_EightLinks,    0xA0, 8, kAspectGroupB},
    {VEXA_VPIDStandard_6G_Mode1,      0xC0, 4, kAspectGroupA},
    {VEXA_VPIDStandard_6G_Mode2,      0xC1, 2, kAspectGroupA},
    {VEXA_VPIDStandard_12G_Mode1,     0xCE, 4, kAspectGroupA},
};

// The codes do not rise with the rate: 4 means 47.95 yet lies between 24 and 25. Rows are
// therefore found by column value, not by index.
inline constexpr Rate kRates[] = {
    {VEXA_VPIDFrameRate_2398, 2,  VEXA_VideoRate_2398, VEXA_VideoRate_2398},
    {VEXA_VPIDFrameRate_2400, 3,  VEXA_VideoRate_2400, VEXA_VideoRate_2400},
    {VEXA_VPIDFrameRate_2500, 5,  VEXA_VideoRate_2500, VEXA_VideoRate_2500},
    {VEXA_VPIDFrameRate_2997, 6,  VEXA_VideoRate_2997, VEXA_VideoRate_2997},
    {VEXA_VPIDFrameRate_3000, 7,  VEXA_VideoRate_3000, VEXA_VideoRate_3000},
    {VEXA_VPIDFrameRate_4795, 4,  VEXA_VideoRate_4795, VEXA_VideoRate_2398},
    {VEXA_VPIDFrameRate_4800, 8,  VEXA_VideoRate_4800, VEXA_VideoRate_2400},
    {VEXA_VPIDFrameRate_5000, 9,  VEXA_VideoRate_5000, VEXA_VideoRate_2500},
    {VEXA_VPIDFrameRate_5994, 10, VEXA_VideoRate_5994, VEXA_VideoRate_2997},
    {VEXA_VPIDFrameRate_6000, 11, VEXA_VideoRate_6000, VEXA_VideoRate_3000},
};

// The first row is also what SamplingOf falls back to, so 4:2:2 has to stay on top. Codes 7, 11 to
// 13 and 15 have no row.
inline constexpr Sampling kSamplings[] = {
    {VEXA_VPIDSampling_422_YCbCr,   0,  VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_422},
    {VEXA_VPIDSampling_444_YCbCr,   1,  VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_444},
    {VEXA_VPIDSampling_444_GBR,     2,  VEXA_VideoColorSpace_RGB,    VEXA_VideoSampling_444},
    {VEXA_VPIDSampling_420_YCbCr,   3,  VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_422},
    {VEXA_VPIDSampling_4224_YCbCrA, 4,  VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_4224},
    {VEXA_VPIDSampling_4444_YCbCrA, 5,  VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_4444},
    {VEXA_VPIDSampling_4444_GBRA,   6,  VEXA_VideoColorSpace_RGB,    VEXA_VideoSampling_4444},
    {VEXA_VPIDSampling_4224_YCbCrD, 8,  VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_4224},
    {VEXA_VPIDSampling_4444_YCbCrD, 9,  VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_4444},
    {VEXA_VPIDSampling_4444_GBRD,   10, VEXA_VideoColorSpace_RGB,    VEXA_VideoSampling_4444},
    {VEXA_VPIDSampling_444_XYZ,     14, VEXA_VideoColorSpace_XYZ,    VEXA_VideoSampling_444},
};

inline constexpr BitDepth kBitDepths[] = {
    {VEXA_VPIDBitDepth_8Bit,  0},
    {VEXA_VPIDBitDepth_10Bit, 1},
    {VEXA_VPIDBitDepth_12Bit, 2},
};
// clang-format on

}  // namespace vexa::payload
