/*
 * Names line layouts only, with no rates, so one value can serve several frame rates and sample
 * clocks. The numbers run without gaps from 0, in the same order as the rows of the table that
 * describes them.
 */
#pragma once

#include <cstdint>

/// The line structure of one channel's signal; see VexaVideoStandardInfo. The suffixes are those of VexaVideoFormat.
enum VexaVideoStandard : int32_t {
  VEXA_VideoStandard_Unknown = 0,
  VEXA_VideoStandard_486i = 1,
  VEXA_VideoStandard_486p = 2,
  VEXA_VideoStandard_576i = 3,
  VEXA_VideoStandard_576p = 4,
  VEXA_VideoStandard_720p = 5,
  VEXA_VideoStandard_1080i = 6,
  VEXA_VideoStandard_1080p = 7,
  VEXA_VideoStandard_2k1080i = 8,
  VEXA_VideoStandard_2k1080p = 9,
  VEXA_VideoStandard_2k1556i = 10,
  VEXA_VideoStandard_UHD_Int = 11,
  VEXA_VideoStandard_4k_Int = 12,
  VEXA_VideoStandard_UHD_CbFrm = 13,
  VEXA_VideoStandard_UHD_CbSim = 14,
  VEXA_VideoStandard_UHD_CbDeb = 15,
  VEXA_VideoStandard_4k_CbFrm = 16,
  VEXA_VideoStandard_4k_CbSim = 17,
  VEXA_VideoStandard_4k_CbDeb = 18,
  VEXA_VideoStandard_4k1080p = 19,
  VEXA_VideoStandard_4k_Dual1125 = 20,
  VEXA_VideoStandard_4k_Dual1100 = 21,
  VEXA_VideoStandard_2k_LVDS = 22,
  VEXA_VideoStandard_UHD_HDMI = 23,
  VEXA_VideoStandard_4k_HDMI = 24,
  VEXA_VideoStandard_UHD_ZvDeb = 25,
  VEXA_VideoStandard_4k_ZvSen = 26,
  VEXA_VideoStandard_4k3072_ZvSen = 27,
  VEXA_VideoStandard_4k_ZvDeb = 28,
  VEXA_VideoStandard_4k_ZvDebSplit = 29,
  VEXA_VideoStandard_4k_Split = 30,
};
// One more than the highest enumerator. It fixes the size of the standards table and is the limit
// handed over when a transport's standard is set, so it has to grow together with the enum.
inline constexpr int32_t kVexaVideoStandardCount = 31;
