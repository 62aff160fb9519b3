#pragma once

#include <array>

#include "vexa/common/table.h"
#include "vexa/widgets/sdi/sdi_codes.h"
#include "vexa/widgets/sdi/sdi_detection.h"

// The detection tables of the first and second generations.
namespace vexa::sdi {

/// A signal, and the hardware codes by which it is known.
struct FormatRow {
  VexaVideoFormat videoFormat = VEXA_VideoFormat_Unknown;
  VexaVideoStandard videoStandard = VEXA_VideoStandard_Unknown;
  VexaTransportMap transportMap = VEXA_TransportMap_Unknown;
  uint32_t vidStd = 0;
  uint32_t frameRate = 0;
  uint32_t rxMode = 0;
  uint32_t level = 0;
};

// clang-format off
inline constexpr auto sHardwareFormatYUV = std::to_array<FormatRow>({
  // format                              standard                    map                                   vidStd            rate   mode  level
    {VEXA_VideoFormat_720x486i_2997,     VEXA_VideoStandard_486i,    VEXA_TransportMap_SingleLink_LowRate, raster::k480i,    k2997, kSD,  regDC},
    {VEXA_VideoFormat_720x576i_2500,     VEXA_VideoStandard_576i,    VEXA_TransportMap_SingleLink_LowRate, raster::k576i,    k2500, kSD,  regDC},
    {VEXA_VideoFormat_1280x720p_2398,    VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, raster::k720p,    k2398, kHD,  regDC},
    {VEXA_VideoFormat_1280x720p_2398,    VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      raster::k720p,    k2398, k3G,  kLevelB},
    {VEXA_VideoFormat_1280x720p_2400,    VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, raster::k720p,    k2400, kHD,  regDC},
    {VEXA_VideoFormat_1280x720p_2400,    VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      raster::k720p,    k2400, k3G,  kLevelB},
    {VEXA_VideoFormat_1280x720p_2500,    VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, raster::k720p,    k2500, kHD,  regDC},
    {VEXA_VideoFormat_1280x720p_2500,    VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      raster::k720p,    k2500, k3G,  kLevelB},
    {VEXA_VideoFormat_1280x720p_2997,    VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, raster::k720p,    k2997, kHD,  regDC},
    {VEXA_VideoFormat_1280x720p_2997,    VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      raster::k720p,    k2997, k3G,  kLevelB},
    {VEXA_VideoFormat_1280x720p_3000,    VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, raster::k720p,    k3000, kHD,  regDC},
    {VEXA_VideoFormat_1280x720p_3000,    VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      raster::k720p,    k3000, k3G,  kLevelB},
    {VEXA_VideoFormat_1280x720p_5000,    VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, raster::k720p,    k5000, kHD,  regDC},
    {VEXA_VideoFormat_1280x720p_5000,    VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      raster::k720p,    k5000, k3G,  kLevelB},
    {VEXA_VideoFormat_1280x720p_5994,    VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, raster::k720p,    k5994, kHD,  regDC},
    {VEXA_VideoFormat_1280x720p_5994,    VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      raster::k720p,    k5994, k3G,  kLevelB},
    {VEXA_VideoFormat_1280x720p_6000,    VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, raster::k720p,    k6000, kHD,  regDC},
    {VEXA_VideoFormat_1280x720p_6000,    VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      raster::k720p,    k6000, k3G,  kLevelB},
    {VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoStandard_1080i,   VEXA_TransportMap_SingleLink_LowRate, raster::k1080i,   k2398, kHD,  regDC},
    {VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Ga_4444_10Bit,     raster::k1080i,   k2398, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Gb_4444_10Bit,     raster::k1080i,   k2398, k3G,  kLevelB},
    {VEXA_VideoFormat_1920x1080psf_2400, VEXA_VideoStandard_1080i,   VEXA_TransportMap_SingleLink_LowRate, raster::k1080i,   k2400, kHD,  regDC},
    {VEXA_VideoFormat_1920x1080psf_2400, VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Ga_4444_10Bit,     raster::k1080i,   k2400, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080psf_2400, VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Gb_4444_10Bit,     raster::k1080i,   k2400, k3G,  kLevelB},
    {VEXA_VideoFormat_1920x1080i_2500,   VEXA_VideoStandard_1080i,   VEXA_TransportMap_SingleLink_LowRate, raster::k1080i,   k2500, kHD,  regDC},
    {VEXA_VideoFormat_1920x1080psf_2500, VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Ga_4444_10Bit,     raster::k1080i,   k2500, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080p_5000,   VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Gb_HighRate,       raster::k1080i,   k2500, k3G,  kLevelB},
    {VEXA_VideoFormat_1920x1080i_2997,   VEXA_VideoStandard_1080i,   VEXA_TransportMap_SingleLink_LowRate, raster::k1080i,   k2997, kHD,  regDC},
    {VEXA_VideoFormat_1920x1080psf_2997, VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Ga_4444_10Bit,     raster::k1080i,   k2997, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080p_5994,   VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Gb_HighRate,       raster::k1080i,   k2997, k3G,  kLevelB},
    {VEXA_VideoFormat_1920x1080i_3000,   VEXA_VideoStandard_1080i,   VEXA_TransportMap_SingleLink_LowRate, raster::k1080i,   k3000, kHD,  regDC},
    {VEXA_VideoFormat_1920x1080psf_3000, VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Ga_4444_10Bit,     raster::k1080i,   k3000, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080p_6000,   VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Gb_HighRate,       raster::k1080i,   k3000, k3G,  kLevelB},
    {VEXA_VideoFormat_1920x1080p_2398,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_SingleLink_LowRate, raster::k1080p,   k2398, kHD,  regDC},
    {VEXA_VideoFormat_1920x1080p_2398,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Ga_4444_10Bit,     raster::k1080p,   k2398, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080p_2398,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Gb_4444_10Bit,     raster::k1080p,   k2398, k3G,  kLevelB},
    {VEXA_VideoFormat_1920x1080p_2400,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_SingleLink_LowRate, raster::k1080p,   k2400, kHD,  regDC},
    {VEXA_VideoFormat_1920x1080p_2400,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Ga_4444_10Bit,     raster::k1080p,   k2400, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080p_2400,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Gb_4444_10Bit,     raster::k1080p,   k2400, k3G,  kLevelB},
    {VEXA_VideoFormat_1920x1080p_2500,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_SingleLink_LowRate, raster::k1080p,   k2500, kHD,  regDC},
    {VEXA_VideoFormat_1920x1080p_2500,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Ga_4444_10Bit,     raster::k1080p,   k2500, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080p_2500,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Gb_4444_10Bit,     raster::k1080p,   k2500, k3G,  kLevelB},
    {VEXA_VideoFormat_1920x1080p_2997,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_SingleLink_LowRate, raster::k1080p,   k2997, kHD,  regDC},
    {VEXA_VideoFormat_1920x1080p_2997,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Ga_4444_10Bit,     raster::k1080p,   k2997, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080p_2997,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Gb_4444_10Bit,     raster::k1080p,   k2997, k3G,  kLevelB},
    {VEXA_VideoFormat_1920x1080p_3000,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_SingleLink_LowRate, raster::k1080p,   k3000, kHD,  regDC},
    {VEXA_VideoFormat_1920x1080p_3000,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Ga_4444_10Bit,     raster::k1080p,   k3000, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080p_3000,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Gb_4444_10Bit,     raster::k1080p,   k3000, k3G,  kLevelB},
    {VEXA_VideoFormat_1920x1080p_5000,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Ga_HighRate,       raster::k1080p,   k5000, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080p_5994,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Ga_HighRate,       raster::k1080p,   k5994, k3G,  kLevelA},
    {VEXA_VideoFormat_1920x1080p_6000,   VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Ga_HighRate,       raster::k1080p,   k6000, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1080i, k2398, kHD,  regDC},
    {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Ga_4444_10Bit,     raster::k2K1080i, k2398, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Gb_4444_10Bit,     raster::k2K1080i, k2398, k3G,  kLevelB},
    {VEXA_VideoFormat_2048x1080psf_2400, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1080i, k2400, kHD,  regDC},
    {VEXA_VideoFormat_2048x1080psf_2400, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Ga_4444_10Bit,     raster::k2K1080i, k2400, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080psf_2400, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Gb_4444_10Bit,     raster::k2K1080i, k2400, k3G,  kLevelB},
    {VEXA_VideoFormat_2048x1080psf_2500, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1080i, k2500, kHD,  regDC},
    {VEXA_VideoFormat_2048x1080psf_2500, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Ga_4444_10Bit,     raster::k2K1080i, k2500, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080p_5000,   VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Gb_HighRate,       raster::k2K1080i, k2500, k3G,  kLevelB},
    {VEXA_VideoFormat_2048x1080psf_2997, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1080i, k2997, kHD,  regDC},
    {VEXA_VideoFormat_2048x1080psf_2997, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Ga_4444_10Bit,     raster::k2K1080i, k2997, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080p_5994,   VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Gb_HighRate,       raster::k2K1080i, k2997, k3G,  kLevelB},
    {VEXA_VideoFormat_2048x1080psf_3000, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1080i, k3000, kHD,  regDC},
    {VEXA_VideoFormat_2048x1080psf_3000, VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Ga_4444_10Bit,     raster::k2K1080i, k3000, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080p_6000,   VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Gb_HighRate,       raster::k2K1080i, k3000, k3G,  kLevelB},
    {VEXA_VideoFormat_2048x1080p_2398,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1080p, k2398, kHD,  regDC},
    {VEXA_VideoFormat_2048x1080p_2398,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Ga_4444_10Bit,     raster::k2K1080p, k2398, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080p_2398,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Gb_4444_10Bit,     raster::k2K1080p, k2398, k3G,  kLevelB},
    {VEXA_VideoFormat_2048x1080p_2400,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1080p, k2400, kHD,  regDC},
    {VEXA_VideoFormat_2048x1080p_2400,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Ga_4444_10Bit,     raster::k2K1080p, k2400, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080p_2400,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Gb_4444_10Bit,     raster::k2K1080p, k2400, k3G,  kLevelB},
    {VEXA_VideoFormat_2048x1080p_2500,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1080p, k2500, kHD,  regDC},
    {VEXA_VideoFormat_2048x1080p_2500,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Ga_4444_10Bit,     raster::k2K1080p, k2500, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080p_2500,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Gb_4444_10Bit,     raster::k2K1080p, k2500, k3G,  kLevelB},
    {VEXA_VideoFormat_2048x1080p_2997,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1080p, k2997, kHD,  regDC},
    {VEXA_VideoFormat_2048x1080p_2997,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Ga_4444_10Bit,     raster::k2K1080p, k2997, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080p_2997,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Gb_4444_10Bit,     raster::k2K1080p, k2997, k3G,  kLevelB},
    {VEXA_VideoFormat_2048x1080p_3000,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1080p, k3000, kHD,  regDC},
    {VEXA_VideoFormat_2048x1080p_3000,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Ga_4444_10Bit,     raster::k2K1080p, k3000, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080p_3000,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Gb_4444_10Bit,     raster::k2K1080p, k3000, k3G,  kLevelB},
    {VEXA_VideoFormat_2048x1080p_5000,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Ga_HighRate,       raster::k2K1080p, k5000, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080p_5994,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Ga_HighRate,       raster::k2K1080p, k5994, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1080p_6000,   VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Ga_HighRate,       raster::k2K1080p, k6000, k3G,  kLevelA},
    {VEXA_VideoFormat_2048x1556psf_2398, VEXA_VideoStandard_2k1556i, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1556,  k2398, kHD,  regDC},
    {VEXA_VideoFormat_2048x1556psf_2400, VEXA_VideoStandard_2k1556i, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1556,  k2400, kHD,  regDC},
    {VEXA_VideoFormat_2048x1556psf_2500, VEXA_VideoStandard_2k1556i, VEXA_TransportMap_SingleLink_LowRate, raster::k2K1556,  k2500, kHD,  regDC},
});
// clang-format on

/// Two interlaced streams on level B are either one 4:2:2 picture at twice their rate or one 4:4:4:4 picture at theirs.
struct LevelBReadings {
  VexaVideoFormat yuv;
  VexaVideoFormat rgb;
};

inline constexpr LevelBReadings kLevelBReadings[] = {
    {VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoFormat_1920x1080psf_2500},
    {VEXA_VideoFormat_1920x1080p_5994, VEXA_VideoFormat_1920x1080psf_2997},
    {VEXA_VideoFormat_1920x1080p_6000, VEXA_VideoFormat_1920x1080psf_3000},
    {VEXA_VideoFormat_2048x1080p_5000, VEXA_VideoFormat_2048x1080psf_2500},
    {VEXA_VideoFormat_2048x1080p_5994, VEXA_VideoFormat_2048x1080psf_2997},
    {VEXA_VideoFormat_2048x1080p_6000, VEXA_VideoFormat_2048x1080psf_3000},
};

inline constexpr auto sHardwareFormatRGB = [] {
  auto rows = sHardwareFormatYUV;
  for (FormatRow& row : rows) {
    if (row.transportMap != VEXA_TransportMap_3Gb_HighRate) continue;
    row.videoFormat = FindRow(kLevelBReadings, &LevelBReadings::yuv, row.videoFormat)->rgb;
    row.transportMap = VEXA_TransportMap_3Gb_4444_10Bit;
  }
  return rows;
}();

}  // namespace vexa::sdi
