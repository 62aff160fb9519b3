#pragma once

#include "vexa/widgets/sdi/sdi_12g_codes.h"
#include "vexa/widgets/sdi/sdi_12g_input_widget.h"
#include "vexa/widgets/sdi/sdi_detection.h"

namespace vexa::sdi_12g::input {

using enum sdi::RateCode;
using enum sdi::ModeCode;
using enum sdi::LevelCode;
using enum sdi::RxmCode;
using sdi::regDC;

/// The first row that matches wins.
// clang-format off
inline constexpr VexaFormatDetect12G sHardwareFormat[] = {
  // format                                standard                    map                                   vidStd     rate   progr.  mode  level    rxm
    {VEXA_VideoFormat_3840x2160p_5000_SID, VEXA_VideoStandard_1080p,   VEXA_TransportMap_12G_Mode1,          k1080p,    k5000, true,   k12G, kLevelA, regDC},
    {VEXA_VideoFormat_3840x2160p_5994_SID, VEXA_VideoStandard_1080p,   VEXA_TransportMap_12G_Mode1,          k1080p,    k5994, true,   k12G, kLevelA, k1001},
    {VEXA_VideoFormat_3840x2160p_6000_SID, VEXA_VideoStandard_1080p,   VEXA_TransportMap_12G_Mode1,          k1080p,    k6000, true,   k12G, kLevelA, k1000},
    {VEXA_VideoFormat_4096x2160p_5000_SID, VEXA_VideoStandard_2k1080p, VEXA_TransportMap_12G_Mode1,          k2K1080p,  k5000, true,   k12G, kLevelA, regDC},
    {VEXA_VideoFormat_4096x2160p_5994_SID, VEXA_VideoStandard_2k1080p, VEXA_TransportMap_12G_Mode1,          k2K1080p,  k5994, true,   k12G, kLevelA, k1001},
    {VEXA_VideoFormat_4096x2160p_6000_SID, VEXA_VideoStandard_2k1080p, VEXA_TransportMap_12G_Mode1,          k2K1080p,  k6000, true,   k12G, kLevelA, k1000},
    {VEXA_VideoFormat_3840x2160p_2398_SID, VEXA_VideoStandard_1080p,   VEXA_TransportMap_6G_Mode1,           k1080p,    k2398, true,   k6G,  kLevelB, k1001},
    {VEXA_VideoFormat_3840x2160p_2400_SID, VEXA_VideoStandard_1080p,   VEXA_TransportMap_6G_Mode1,           k1080p,    k2400, true,   k6G,  kLevelB, k1000},
    {VEXA_VideoFormat_3840x2160p_2500_SID, VEXA_VideoStandard_1080p,   VEXA_TransportMap_6G_Mode1,           k1080p,    k2500, true,   k6G,  kLevelB, regDC},
    {VEXA_VideoFormat_3840x2160p_2997_SID, VEXA_VideoStandard_1080p,   VEXA_TransportMap_6G_Mode1,           k1080p,    k2997, true,   k6G,  kLevelB, k1001},
    {VEXA_VideoFormat_3840x2160p_3000_SID, VEXA_VideoStandard_1080p,   VEXA_TransportMap_6G_Mode1,           k1080p,    k3000, true,   k6G,  kLevelB, k1000},
    {VEXA_VideoFormat_4096x2160p_2398_SID, VEXA_VideoStandard_2k1080p, VEXA_TransportMap_6G_Mode1,           k2K1080p,  k2398, true,   k6G,  kLevelB, k1001},
    {VEXA_VideoFormat_4096x2160p_2400_SID, VEXA_VideoStandard_2k1080p, VEXA_TransportMap_6G_Mode1,           k2K1080p,  k2400, true,   k6G,  kLevelB, k1000},
    {VEXA_VideoFormat_4096x2160p_2500_SID, VEXA_VideoStandard_2k1080p, VEXA_TransportMap_6G_Mode1,           k2K1080p,  k2500, true,   k6G,  kLevelB, regDC},
    {VEXA_VideoFormat_4096x2160p_2997_SID, VEXA_VideoStandard_2k1080p, VEXA_TransportMap_6G_Mode1,           k2K1080p,  k2997, true,   k6G,  kLevelB, k1001},
    {VEXA_VideoFormat_4096x2160p_3000_SID, VEXA_VideoStandard_2k1080p, VEXA_TransportMap_6G_Mode1,           k2K1080p,  k3000, true,   k6G,  kLevelB, k1000},
    {VEXA_VideoFormat_1920x1080p_5000,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Ga_HighRate,       k1080p,    k5000, true,   k3G,  kLevelA, regDC},
    {VEXA_VideoFormat_1920x1080p_5994,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Ga_HighRate,       k1080p,    k5994, true,   k3G,  kLevelA, k1001},
    {VEXA_VideoFormat_1920x1080p_6000,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Ga_HighRate,       k1080p,    k6000, true,   k3G,  kLevelA, k1000},
    {VEXA_VideoFormat_2048x1080p_5000,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Ga_HighRate,       k2K1080p,  k5000, true,   k3G,  kLevelA, regDC},
    {VEXA_VideoFormat_2048x1080p_5994,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Ga_HighRate,       k2K1080p,  k5994, true,   k3G,  kLevelA, k1001},
    {VEXA_VideoFormat_2048x1080p_6000,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Ga_HighRate,       k2K1080p,  k6000, true,   k3G,  kLevelA, k1000},
    {VEXA_VideoFormat_1920x1080p_2398,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Gb_2xLowRate,      k1080p,    k2398, true,   k3G,  kLevelB, k1001},
    {VEXA_VideoFormat_1920x1080p_2400,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Gb_2xLowRate,      k1080p,    k2400, true,   k3G,  kLevelB, k1000},
    {VEXA_VideoFormat_1920x1080p_2500,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Gb_2xLowRate,      k1080p,    k2500, true,   k3G,  kLevelB, regDC},
    {VEXA_VideoFormat_1920x1080p_2997,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Gb_2xLowRate,      k1080p,    k2997, true,   k3G,  kLevelB, k1001},
    {VEXA_VideoFormat_1920x1080p_3000,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_3Gb_2xLowRate,      k1080p,    k3000, true,   k3G,  kLevelB, k1000},
    {VEXA_VideoFormat_2048x1080p_2398,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Gb_2xLowRate,      k2K1080p,  k2398, true,   k3G,  kLevelB, k1001},
    {VEXA_VideoFormat_2048x1080p_2400,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Gb_2xLowRate,      k2K1080p,  k2400, true,   k3G,  kLevelB, k1000},
    {VEXA_VideoFormat_2048x1080p_2500,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Gb_2xLowRate,      k2K1080p,  k2500, true,   k3G,  kLevelB, regDC},
    {VEXA_VideoFormat_2048x1080p_2997,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Gb_2xLowRate,      k2K1080p,  k2997, true,   k3G,  kLevelB, k1001},
    {VEXA_VideoFormat_2048x1080p_3000,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_3Gb_2xLowRate,      k2K1080p,  k3000, true,   k3G,  kLevelB, k1000},
    {VEXA_VideoFormat_1280x720p_2398,      VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      k720p,     k2398, true,   k3G,  kLevelB, k1001},
    {VEXA_VideoFormat_1280x720p_2400,      VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      k720p,     k2400, true,   k3G,  kLevelB, k1000},
    {VEXA_VideoFormat_1280x720p_2500,      VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      k720p,     k2500, true,   k3G,  kLevelB, regDC},
    {VEXA_VideoFormat_1280x720p_2997,      VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      k720p,     k2997, true,   k3G,  kLevelB, k1001},
    {VEXA_VideoFormat_1280x720p_3000,      VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      k720p,     k3000, true,   k3G,  kLevelB, k1000},
    {VEXA_VideoFormat_1280x720p_5000,      VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      k720p,     k5000, true,   k3G,  kLevelB, regDC},
    {VEXA_VideoFormat_1280x720p_5994,      VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      k720p,     k5994, true,   k3G,  kLevelB, k1001},
    {VEXA_VideoFormat_1280x720p_6000,      VEXA_VideoStandard_720p,    VEXA_TransportMap_3Gb_2xLowRate,      k720p,     k6000, true,   k3G,  kLevelB, k1000},
    {VEXA_VideoFormat_1920x1080p_4795,     VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Gb_HighRate,       k1080i,    k2398, true,   k3G,  kLevelB, k1001},
    {VEXA_VideoFormat_1920x1080p_4800,     VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Gb_HighRate,       k1080i,    k2400, true,   k3G,  kLevelB, k1000},
    {VEXA_VideoFormat_1920x1080p_5000,     VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Gb_HighRate,       k1080i,    k2500, true,   k3G,  kLevelB, regDC},
    {VEXA_VideoFormat_1920x1080p_5994,     VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Gb_HighRate,       k1080i,    k2997, true,   k3G,  kLevelB, k1001},
    {VEXA_VideoFormat_1920x1080p_6000,     VEXA_VideoStandard_1080i,   VEXA_TransportMap_3Gb_HighRate,       k1080i,    k3000, true,   k3G,  kLevelB, k1000},
    {VEXA_VideoFormat_2048x1080p_4795,     VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Gb_HighRate,       k2K1080i,  k2398, true,   k3G,  kLevelB, k1001},
    {VEXA_VideoFormat_2048x1080p_4800,     VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Gb_HighRate,       k2K1080i,  k2400, true,   k3G,  kLevelB, k1000},
    {VEXA_VideoFormat_2048x1080p_5000,     VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Gb_HighRate,       k2K1080i,  k2500, true,   k3G,  kLevelB, regDC},
    {VEXA_VideoFormat_2048x1080p_5994,     VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Gb_HighRate,       k2K1080i,  k2997, true,   k3G,  kLevelB, k1001},
    {VEXA_VideoFormat_2048x1080p_6000,     VEXA_VideoStandard_2k1080i, VEXA_TransportMap_3Gb_HighRate,       k2K1080i,  k3000, true,   k3G,  kLevelB, k1000},
    {VEXA_VideoFormat_1280x720p_2398,      VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, k720p,     k2398, true,   kHD,  regDC,   k1001},
    {VEXA_VideoFormat_1280x720p_2400,      VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, k720p,     k2400, true,   kHD,  regDC,   k1000},
    {VEXA_VideoFormat_1280x720p_2500,      VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, k720p,     k2500, true,   kHD,  regDC,   regDC},
    {VEXA_VideoFormat_1280x720p_2997,      VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, k720p,     k2997, true,   kHD,  regDC,   k1001},
    {VEXA_VideoFormat_1280x720p_3000,      VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, k720p,     k3000, true,   kHD,  regDC,   k1000},
    {VEXA_VideoFormat_1280x720p_5000,      VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, k720p,     k5000, true,   kHD,  regDC,   regDC},
    {VEXA_VideoFormat_1280x720p_5994,      VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, k720p,     k5994, true,   kHD,  regDC,   k1001},
    {VEXA_VideoFormat_1280x720p_6000,      VEXA_VideoStandard_720p,    VEXA_TransportMap_SingleLink_LowRate, k720p,     k6000, true,   kHD,  regDC,   k1000},
    {VEXA_VideoFormat_1920x1080psf_2398,   VEXA_VideoStandard_1080i,   VEXA_TransportMap_SingleLink_LowRate, k1080i,    k2398, true,   kHD,  regDC,   k1001},
    {VEXA_VideoFormat_1920x1080psf_2400,   VEXA_VideoStandard_1080i,   VEXA_TransportMap_SingleLink_LowRate, k1080i,    k2400, true,   kHD,  regDC,   k1000},
    {VEXA_VideoFormat_1920x1080i_2500,     VEXA_VideoStandard_1080i,   VEXA_TransportMap_SingleLink_LowRate, k1080i,    k2500, false,  kHD,  regDC,   regDC},
    {VEXA_VideoFormat_1920x1080i_2997,     VEXA_VideoStandard_1080i,   VEXA_TransportMap_SingleLink_LowRate, k1080i,    k2997, false,  kHD,  regDC,   k1001},
    {VEXA_VideoFormat_1920x1080i_3000,     VEXA_VideoStandard_1080i,   VEXA_TransportMap_SingleLink_LowRate, k1080i,    k3000, false,  kHD,  regDC,   k1000},
    {VEXA_VideoFormat_1920x1080p_2398,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_SingleLink_LowRate, k1080p,    k2398, true,   kHD,  regDC,   k1001},
    {VEXA_VideoFormat_1920x1080p_2400,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_SingleLink_LowRate, k1080p,    k2400, true,   kHD,  regDC,   k1000},
    {VEXA_VideoFormat_1920x1080p_2500,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_SingleLink_LowRate, k1080p,    k2500, true,   kHD,  regDC,   regDC},
    {VEXA_VideoFormat_1920x1080p_2997,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_SingleLink_LowRate, k1080p,    k2997, true,   kHD,  regDC,   k1001},
    {VEXA_VideoFormat_1920x1080p_3000,     VEXA_VideoStandard_1080p,   VEXA_TransportMap_SingleLink_LowRate, k1080p,    k3000, true,   kHD,  regDC,   k1000},
    {VEXA_VideoFormat_2048x1080psf_2398,   VEXA_VideoStandard_2k1080i, VEXA_TransportMap_SingleLink_LowRate, k2K1080i,  k2398, true,   kHD,  regDC,   k1001},
    {VEXA_VideoFormat_2048x1080psf_2400,   VEXA_VideoStandard_2k1080i, VEXA_TransportMap_SingleLink_LowRate, k2K1080i,  k2400, true,   kHD,  regDC,   k1000},
    {VEXA_VideoFormat_2048x1080psf_2500,   VEXA_VideoStandard_2k1080i, VEXA_TransportMap_SingleLink_LowRate, k2K1080i,  k2500, true,   kHD,  regDC,   regDC},
    {VEXA_VideoFormat_2048x1080psf_2997,   VEXA_VideoStandard_2k1080i, VEXA_TransportMap_SingleLink_LowRate, k2K1080i,  k2997, true,   kHD,  regDC,   k1001},
    {VEXA_VideoFormat_2048x1080psf_3000,   VEXA_VideoStandard_2k1080i, VEXA_TransportMap_SingleLink_LowRate, k2K1080i,  k3000, true,   kHD,  regDC,   k1000},
    {VEXA_VideoFormat_2048x1080p_2398,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_SingleLink_LowRate, k2K1080p,  k2398, true,   kHD,  regDC,   k1001},
    {VEXA_VideoFormat_2048x1080p_2400,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_SingleLink_LowRate, k2K1080p,  k2400, true,   kHD,  regDC,   k1000},
    {VEXA_VideoFormat_2048x1080p_2500,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_SingleLink_LowRate, k2K1080p,  k2500, true,   kHD,  regDC,   regDC},
    {VEXA_VideoFormat_2048x1080p_2997,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_SingleLink_LowRate, k2K1080p,  k2997, true,   kHD,  regDC,   k1001},
    {VEXA_VideoFormat_2048x1080p_3000,     VEXA_VideoStandard_2k1080p, VEXA_TransportMap_SingleLink_LowRate, k2K1080p,  k3000, true,   kHD,  regDC,   k1000},
    {VEXA_VideoFormat_720x486i_2997,       VEXA_VideoStandard_486i,    VEXA_TransportMap_SingleLink_LowRate, kSDRaster, k2997, false,  kSD,  regDC,   regDC},
    {VEXA_VideoFormat_720x576i_2500,       VEXA_VideoStandard_576i,    VEXA_TransportMap_SingleLink_LowRate, kSDRaster, k2500, false,  kSD,  regDC,   regDC},
};
// clang-format on

}  // namespace vexa::sdi_12g::input
