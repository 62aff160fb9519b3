#pragma once

#include <cstdint>

/// A frame rate, named in hundredths of a frame per second. VexaVideoFormatInfo has the exact fractions.
enum VexaVideoRate : int32_t {
  VEXA_VideoRate_Unknown = 0,
  VEXA_VideoRate_1498 = 1,
  VEXA_VideoRate_1500 = 2,
  VEXA_VideoRate_2398 = 3,
  VEXA_VideoRate_2400 = 4,
  VEXA_VideoRate_2500 = 5,
  VEXA_VideoRate_2997 = 6,
  VEXA_VideoRate_3000 = 7,
  VEXA_VideoRate_4795 = 8,
  VEXA_VideoRate_4800 = 9,
  VEXA_VideoRate_5000 = 10,
  VEXA_VideoRate_5994 = 11,
  VEXA_VideoRate_6000 = 12,
  VEXA_VideoRate_9590 = 13,
  VEXA_VideoRate_9600 = 14,
  VEXA_VideoRate_10000 = 15,
  VEXA_VideoRate_11988 = 16,
  VEXA_VideoRate_12000 = 17,
};
inline constexpr int32_t kVexaVideoRateCount = 18;

/// A sample clock, named in hundredths of a megahertz.
enum VexaPixelRate : int32_t {
  VEXA_PixelRate_Unknown = 0,
  VEXA_PixelRate_1350 = 1,
  VEXA_PixelRate_2700 = 2,
  VEXA_PixelRate_7417 = 3,  ///< 74.25 / 1.001 MHz
  VEXA_PixelRate_7425 = 4,
  VEXA_PixelRate_14835 = 5,  ///< 148.5 / 1.001 MHz
  VEXA_PixelRate_14850 = 6,
  VEXA_PixelRate_29670 = 7,  ///< 297 / 1.001 MHz
  VEXA_PixelRate_29700 = 8,
};
inline constexpr int32_t kVexaPixelRateCount = 9;
