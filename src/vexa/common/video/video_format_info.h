#pragma once

#include <cstdint>

#include "vexa/common/video/video_format.h"
#include "vexa/common/video/video_rate.h"
#include "vexa/common/video/video_standard.h"

/// Whether the value is one of its enumeration, other than Unknown.
bool CheckVideoFormat(VexaVideoFormat format);
bool CheckVideoRate(VexaVideoRate rate);
bool CheckPixelRate(VexaPixelRate rate);

/// The properties of video formats, frame rates and pixel rates. Unless noted, a value that fails its check, and a
/// search that finds nothing, give 0 (Unknown, false). Samples and lines are numbered from 1.
class VexaVideoFormatInfo {
 public:
  VexaVideoFormatInfo() = delete;

  static uint32_t GetImageWidth(VexaVideoFormat format);
  static uint32_t GetImageHeight(VexaVideoFormat format);
  static uint32_t GetImagePixelStart(VexaVideoFormat format);
  static uint32_t GetImageField1LineStart(VexaVideoFormat format);
  static uint32_t GetImageField2LineStart(VexaVideoFormat format);

  /// The tall frame also holds the lines of vertical blanking above the image. Not every format has one.
  static uint32_t GetTallHeight(VexaVideoFormat format);
  static uint32_t GetTallField1LineStart(VexaVideoFormat format);
  static uint32_t GetTallField2LineStart(VexaVideoFormat format);

  static uint32_t GetNumberOfChannels(VexaVideoFormat format);
  static VexaVideoChannelMap GetVideoChannelMap(VexaVideoFormat format);
  static bool IsSDIFormat(VexaVideoFormat format);
  /// The line structure of one of the format's channels.
  static VexaVideoStandard GetVideoStandard(VexaVideoFormat format);
  static VexaVideoRate GetFrameRate(VexaVideoFormat format);
  static VexaPixelRate GetPixelRate(VexaVideoFormat format);
  static VexaVideoScan GetVideoScan(VexaVideoFormat format);

  /// The lowest SDI format that matches, so PsF wins over progressive.
  static VexaVideoFormat GetVideoFormat(uint32_t width, uint32_t height, VexaVideoRate rate, VexaVideoScan scan);
  /// The lowest format that matches.
  static VexaVideoFormat GetVideoFormat(VexaVideoStandard standard, VexaVideoRate rate, uint32_t channels);
  /// The lowest format that matches. Here the height comes first.
  static VexaVideoFormat GetVideoFormat(uint32_t height, uint32_t width, uint32_t channels, VexaVideoRate rate,
                                        VexaVideoScan scan, VexaVideoStandard standard, VexaVideoChannelMap map);

  /// The Quad format whose links carry `format`; `format` itself if there is none.
  static VexaVideoFormat GetQuadFormat(VexaVideoFormat format);
  /// The format on one link of a Quad or SID format; any other format gives itself.
  static VexaVideoFormat GetSingleFormat(VexaVideoFormat format);
  /// The 1920 or 3840 wide counterpart of a 2048 or 4096 wide format.
  static VexaVideoFormat GetCropFormat(VexaVideoFormat format);
  /// The HDMI counterpart of a progressive Quad or SID format.
  static VexaVideoFormat Get4KHDMIFormat(VexaVideoFormat format);
  /// The HDMI format at half the rate of a Quad format above 30 frames per second.
  static VexaVideoFormat Get4KHDMIHalfFormat(VexaVideoFormat format);
  /// The SID counterpart of a Quad format; PsF becomes progressive.
  static VexaVideoFormat Get4KSIDFormat(VexaVideoFormat format);
  /// The Quad counterpart of a SID format.
  static VexaVideoFormat Get4KQuadFormat(VexaVideoFormat format);

  static bool isSD(VexaVideoFormat format);
  static bool isHD(VexaVideoFormat format);          ///< 1280x720 or 1920x1080.
  static bool is2K(VexaVideoFormat format);          ///< 2048x1080 or 2048x1556, but not LVDS.
  static bool isPsF(VexaVideoFormat format);         ///< False for every SD format.
  static bool isInterlaced(VexaVideoFormat format);  ///< False for every SD format; see GetVideoScan.
  static bool isQuad(VexaVideoFormat format);        ///< Quad or SID.
  static bool isSID(VexaVideoFormat format);
  static bool isSIDDualLink(VexaVideoFormat format);   ///< SID at up to 30 frames per second.
  static bool is4KInterleave(VexaVideoFormat format);  ///< The `_Int` formats.
  static bool is1080p3G(VexaVideoFormat format);       ///< 1920x1080p from 48 (not 47.95) frames per second.
  static bool is2K3G(VexaVideoFormat format);          ///< 2048x1080p from 47.95 frames per second.

  /// A rate is scale / duration, in frames per second or in hertz.
  static uint32_t GetVideoRateScale(VexaVideoRate rate);
  static uint32_t GetVideoRateDuration(VexaVideoRate rate);
  static uint64_t GetPixelRateScale(VexaPixelRate rate);
  static uint64_t GetPixelRateDuration(VexaPixelRate rate);
  static double ConvertVideoRateToTicksPerSecond(VexaVideoRate rate);
  static double ConvertPixelRateToTicksPerSecond(VexaPixelRate rate);

  /// The rate of exactly this fraction, which is not reduced: 60 / 1 is a rate, 60000 / 1000 is none.
  static VexaVideoRate GetVideoRate(uint32_t scale, uint32_t duration);
  static VexaPixelRate GetPixelRate(unsigned long long scale, unsigned long long duration);

  /// The rate within about 0.01 of a measured one. 14.98 and 15 are not recognised.
  static VexaVideoRate ConvertTicksPerSecondToVideoRate(double framesPerSecond);
  /// The clock within about 10 kHz of a measured one.
  static VexaPixelRate ConvertTicksPerSecondToPixelRate(double hertz);
};
