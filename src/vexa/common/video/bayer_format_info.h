#pragma once

#include <cstdint>

#include "vexa/common/video/video_format.h"

/// A raw camera raster. The suffixes are those of VexaVideoFormat.
enum VexaBayerFormat : int32_t {
  VEXA_BayerFormat_None = 0,
  VEXA_BayerFormat_UHD_CbFrm = 1,
  VEXA_BayerFormat_UHD_CbSim = 2,
  VEXA_BayerFormat_UHD_CbDeb = 3,
  VEXA_BayerFormat_4k_CbFrm = 4,
  VEXA_BayerFormat_4k_CbSim = 5,
  VEXA_BayerFormat_4k_CbDeb = 6,
  VEXA_BayerFormat_4k_ZvSen = 7,
  VEXA_BayerFormat_UHD_ZvDeb = 8,
  VEXA_BayerFormat_4k_ZvDeb = 9,
  VEXA_BayerFormat_4k_ZvDebSplit = 10,
  VEXA_BayerFormat_UHD_ZvFrm = 11,
  VEXA_BayerFormat_4k_ZvFrm = 12,
};

/// Whether the value is a Bayer format, other than None.
bool CheckFormat(VexaBayerFormat format);

/// The geometry of the raw rasters: an image, around it the edge that the de-Bayer filter reads, and around that blank
/// photosites. A value that fails CheckFormat gives 0.
class VexaBayerFormatInfo {
 public:
  VexaBayerFormatInfo() = delete;

  /// None for a format that is not raw.
  static VexaBayerFormat GetBayerFormat(VexaVideoFormat format);
  /// The format of the colour picture that the de-Bayer block makes of a raw one; Unknown if it takes no such input.
  static VexaVideoFormat GetDeBayerFormat(VexaVideoFormat format);

  /// In pixels, from left to right.
  static uint32_t GetLeftBlankWidth(VexaBayerFormat format);
  static uint32_t GetLeftEdgeWidth(VexaBayerFormat format);
  static uint32_t GetImageWidth(VexaBayerFormat format);
  static uint32_t GetRightEdgeWidth(VexaBayerFormat format);
  static uint32_t GetRightBlankWidth(VexaBayerFormat format);
  static uint32_t GetTotalWidth(VexaBayerFormat format);

  /// In lines, from top to bottom.
  static uint32_t GetTopBlankHeight(VexaBayerFormat format);
  static uint32_t GetTopEdgeHeight(VexaBayerFormat format);
  static uint32_t GetImageHeight(VexaBayerFormat format);
  static uint32_t GetBottomEdgeHeight(VexaBayerFormat format);
  static uint32_t GetBottomBlankHeight(VexaBayerFormat format);
  static uint32_t GetTotalHeight(VexaBayerFormat format);

  static uint32_t GetBufferField1Start(VexaBayerFormat format);
  static uint32_t GetBufferField2Start(VexaBayerFormat format);
  static uint32_t GetPixelsPerClock(VexaBayerFormat format);
  static uint32_t GetMinEdgeWidth(VexaBayerFormat format);
  static uint32_t GetMinEdgeHeight(VexaBayerFormat format);
};
