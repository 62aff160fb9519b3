#pragma once

#include <cstdint>

#include "vexa/common/codec/dnx_vcid.h"
#include "vexa/common/video/video_format.h"

/// The video formats that the DNx codec treats alike.
enum VexaDNxStandard : int32_t {
  VEXA_DNxStandard_Unknown = 0,
  VEXA_DNxStandard_486i = 1,
  VEXA_DNxStandard_576i = 2,
  VEXA_DNxStandard_720p = 3,   ///< 50 to 60 frames per second.
  VEXA_DNxStandard_1080i = 4,  ///< Also PsF.
  VEXA_DNxStandard_1080p = 5,  ///< Up to 30 frames per second.
  VEXA_DNxStandard_2k = 6,     ///< 2048x1080 of any scan, up to 30 frames per second.
  VEXA_DNxStandard_1080pHighRate = 7,
  VEXA_DNxStandard_2kHighRate = 8,
  VEXA_DNxStandard_UHD = 9,
  VEXA_DNxStandard_4k = 10,
};

enum VexaDNxQuality : int32_t {
  VEXA_DNxQuality_Unknown = 0,
  VEXA_DNxQuality_HD220 = 1,  ///< 10-bit.
  VEXA_DNxQuality_HD145 = 2,  ///< 8-bit.
  VEXA_DNxQuality_HD36 = 3,   ///< 8-bit, for progressive and PsF pictures of 1080 lines only.
  VEXA_DNxQuality_HR444 = 4,
  VEXA_DNxQuality_HRHQX = 5,
  VEXA_DNxQuality_HRHQ = 6,
  VEXA_DNxQuality_HRSQ = 7,
  VEXA_DNxQuality_HRLB = 8,
};

/// Chooses and describes the compression ids of the DNx codec. Whatever has no answer gives 0 (Unknown, kVCID_None).
class VexaDNxStandardInfo {
 public:
  VexaDNxStandardInfo() = delete;

  static VexaDNxStandard GetDNxStandard(VexaVideoFormat format);
  /// The bytes to reserve for a compressed frame, which are the same for all.
  static uint32_t GetMaximumFrameSize(VexaDNxStandard standard, VexaDNxQuality quality);

  /// The DNxHR or the DNxHD id, as the quality decides.
  static uint32_t GetDNxVCID(VexaVideoFormat format, VexaDNxQuality quality, bool augmented);
  /// Goes by height and scan alone, so 2048x1080 gets the ids of 1920x1080.
  static uint32_t GetDNxHDVCID(VexaVideoFormat format, VexaDNxQuality quality);
  static uint32_t GetDNxHRVCID(VexaVideoFormat format, VexaDNxQuality quality, bool augmented);
  /// Adds the format's code from DNxHRRaster. An interlaced format, or one of another size, leaves the id as it is.
  static uint32_t GetDNxHRAugmentedVCID(uint32_t vcid, VexaVideoFormat format);

  /// In bytes, of a DNxHD or an augmented DNxHR id.
  static uint32_t GetDNxFrameSize(uint32_t vcid);
  /// In Mbit/s, of a DNxHD id.
  static uint32_t GetDNxBitRate(uint32_t vcid);
  /// Of an id without a raster code.
  static uint8_t GetDNxBitDepth(uint32_t vcid);
};

/// Clients need not call this: sVCIDPropertiesContainer is constant and complete from the start.
inline void InitializeDNXPropertiesContainer() {}
