/*
 * Gives each frame buffer packing a number, which keys the property table in
 * pixel_format_info.cpp. The values run from 0 to 34 without gaps, and GetQazPixelFormat there
 * casts and offsets whole ranges of them, so renumbering or inserting in the middle changes its
 * results.
 */
#pragma once

#include <cstdint>

/// How a frame buffer packs pixels in card memory; see VexaPixelFormatInfo.
enum VexaPixelFormat : int32_t {
  VEXA_PixelFormat_Unknown = 0,
  VEXA_PixelFormat_YCbCr10 = 1,
  VEXA_PixelFormat_YCbCr8 = 2,
  VEXA_PixelFormat_ARGB8 = 3,
  VEXA_PixelFormat_RGBA8 = 4,
  VEXA_PixelFormat_RGB10 = 5,
  VEXA_PixelFormat_YUY28 = 6,
  VEXA_PixelFormat_ABGR8 = 7,
  VEXA_PixelFormat_RGB_DPX = 8,
  VEXA_PixelFormat_YCbCr_DPX = 9,
  VEXA_PixelFormat_DVCPRO = 10,
  VEXA_PixelFormat_ZEMQ = 11,
  VEXA_PixelFormat_HDV = 12,
  VEXA_PixelFormat_RGB8_PACK = 13,
  VEXA_PixelFormat_BGR8_PACK = 14,
  VEXA_PixelFormat_YCbCrA10 = 15,
  VEXA_PixelFormat_RGB_DPX_LE = 16,
  VEXA_PixelFormat_RGB12 = 17,
  VEXA_PixelFormat_PRORES = 18,
  VEXA_PixelFormat_PRORES_DVCPRO = 19,
  VEXA_PixelFormat_PRORES_HDV = 20,
  VEXA_PixelFormat_RGB10_PACK = 21,
  VEXA_PixelFormat_YCbCr12_444 = 22,
  VEXA_PixelFormat_YCbCr12_422 = 23,
  VEXA_PixelFormat_RGB16 = 24,
  VEXA_PixelFormat_YCbCr10_4K_LQ = 25,
  VEXA_PixelFormat_YCbCr_DPX_4K_LQ = 26,
  VEXA_PixelFormat_Bayer10_DPX_LJ = 27,
  VEXA_PixelFormat_Bayer12_DPX_LJ = 28,
  VEXA_PixelFormat_Bayer10_HS = 29,
  VEXA_PixelFormat_Bayer12_HS = 30,
  VEXA_PixelFormat_Bayer12_PACK_HS = 31,
  VEXA_PixelFormat_YCbCr10_422_LJ = 32,
  VEXA_PixelFormat_YCbCr12_422_BE = 33,
  VEXA_PixelFormat_Bayer12_PACK_BE = 34,
};
// One more than the highest value, 34. It sizes the property table, so a new format needs a new
// row there as well.
inline constexpr int32_t kVexaPixelFormatCount = 35;
