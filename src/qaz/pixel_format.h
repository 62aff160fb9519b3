#pragma once

#include <cstdint>

/// The layouts of pixels in host memory.
enum QazPixelFormat : int32_t {
  QAZ_PixelFormat_Unknown = 0,
  QAZ_PixelFormat_YCbCr10 = 1,
  QAZ_PixelFormat_YCbCr8 = 2,
  QAZ_PixelFormat_ARGB8 = 3,
  QAZ_PixelFormat_RGBA8 = 4,
  QAZ_PixelFormat_RGB10 = 5,
  QAZ_PixelFormat_YUY28 = 6,
  QAZ_PixelFormat_ABGR8 = 7,
  QAZ_PixelFormat_RGB_DPX = 8,
  QAZ_PixelFormat_YCbCr_DPX = 9,
  QAZ_PixelFormat_DVCPRO = 10,
  QAZ_PixelFormat_ZEMQ = 11,
  QAZ_PixelFormat_HDV = 12,
  QAZ_PixelFormat_RGB8_PACK = 13,
  QAZ_PixelFormat_BGR8_PACK = 14,
  QAZ_PixelFormat_YCbCrA10 = 15,
  QAZ_PixelFormat_RGB_DPX_LE = 16,
  QAZ_PixelFormat_RGB12 = 17,
  QAZ_PixelFormat_PRORES = 18,
  QAZ_PixelFormat_PRORES_DVCPRO = 19,
  QAZ_PixelFormat_PRORES_HDV = 20,
  QAZ_PixelFormat_RGB10_PACK = 21,
  QAZ_PixelFormat_YCbCr12_444 = 22,
  QAZ_PixelFormat_YCbCr12_422 = 23,
  QAZ_PixelFormat_RGB16 = 24,
  QAZ_PixelFormat_YCbCr10_4K_LQ = 25,
  QAZ_PixelFormat_Bayer10_DPX_LJ = 26,
  QAZ_PixelFormat_Bayer12_DPX_LJ = 27,
  QAZ_PixelFormat_Bayer10_HS = 28,
  QAZ_PixelFormat_Bayer12_HS = 29,
};
