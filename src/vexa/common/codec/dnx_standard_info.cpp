/*
 * Turns a video format and a quality into a DNx compression id, and an id into a frame size, bit
 * rate and bit depth, all by lookup in constant tables. Selection tries the DNxHR qualities first
 * and then the DNxHD ones, and a DNxHR id can also take on a code for its raster. That augmented
 * id is the key to the frame size, whereas the bit depth is found under the plain id, so a caller
 * that needs both has to keep both forms. The functions hold no state and can be called in any
 * order.
 */
#include "vexa/common/codec/dnx_standard_info.h"

#include "vexa/common/table.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/video/video_format_run.h"

namespace {

using FormatInfo = VexaVideoFormatInfo;

// 8388608 bytes, more than twice the largest frame in sVCIDPropertiesContainer (3887104 bytes). A
// larger frame added there must still fit.
constexpr uint32_t kMaximumFrameSize = 8 * 1024 * 1024;

// The ids of one DNxHD quality, a column for each raster and scan. kVCID_None in a column means
// that the quality does not exist there.
struct DnxHdRow {
  VexaDNxQuality quality;
  uint32_t progressive720;
  uint32_t progressive1080;
  uint32_t interlaced1080;
};

// One id is enough for a DNxHR quality, because the raster is added to the id afterwards.
struct DnxHrRow {
  VexaDNxQuality quality;
  uint32_t vcid;
};

// Kept apart from the frame sizes because the depth does not depend on the raster: one row here
// serves a DNxHR id at every size.
struct BitDepthRow {
  uint32_t vcid;
  uint8_t bits;
};

// clang-format off
constexpr vexa::FormatRun<VexaDNxStandard> kStandards[] = {
    {VEXA_VideoFormat_720x486i_2997,          VEXA_VideoFormat_720x486i_2997,        VEXA_DNxStandard_486i},
    {VEXA_VideoFormat_720x576i_2500,          VEXA_VideoFormat_720x576i_2500,        VEXA_DNxStandard_576i},
    {VEXA_VideoFormat_1280x720p_5000,         VEXA_VideoFormat_1280x720p_6000,       VEXA_DNxStandard_720p},
    {VEXA_VideoFormat_1920x1080i_2500,        VEXA_VideoFormat_1920x1080psf_3000,    VEXA_DNxStandard_1080i},
    {VEXA_VideoFormat_1920x1080p_2398,        VEXA_VideoFormat_1920x1080p_3000,      VEXA_DNxStandard_1080p},
    {VEXA_VideoFormat_1920x1080p_4795,        VEXA_VideoFormat_1920x1080p_6000,      VEXA_DNxStandard_1080pHighRate},
    {VEXA_VideoFormat_2048x1080i_2500,        VEXA_VideoFormat_2048x1080p_3000,      VEXA_DNxStandard_2k},
    {VEXA_VideoFormat_2048x1080p_4795,        VEXA_VideoFormat_2048x1080p_6000,      VEXA_DNxStandard_2kHighRate},
    {VEXA_VideoFormat_3840x2160psf_2398_Quad, VEXA_VideoFormat_3840x2160p_3000_Quad, VEXA_DNxStandard_UHD},
    {VEXA_VideoFormat_3840x2160p_5000_Quad,   VEXA_VideoFormat_3840x2160p_6000_Quad, VEXA_DNxStandard_UHD},
    {VEXA_VideoFormat_4096x2160psf_2398_Quad, VEXA_VideoFormat_4096x2160p_3000_Quad, VEXA_DNxStandard_4k},
    {VEXA_VideoFormat_4096x2160p_5000_Quad,   VEXA_VideoFormat_4096x2160p_6000_Quad, VEXA_DNxStandard_4k},
    {VEXA_VideoFormat_3840x2160p_2398_SID,    VEXA_VideoFormat_3840x2160p_6000_SID,  VEXA_DNxStandard_UHD},
    {VEXA_VideoFormat_4096x2160p_2398_SID,    VEXA_VideoFormat_4096x2160p_6000_SID,  VEXA_DNxStandard_4k},
};

// HD36 has an id for progressive 1080 alone, so with 720 lines or an interlaced scan it ends in
// kVCID_None.
constexpr DnxHdRow kDnxHdIds[] = {
    {VEXA_DNxQuality_HD220, kVCID_720p_220_10bit, kVCID_1080p_220_10bit, kVCID_1080i_220_10bit},
    {VEXA_DNxQuality_HD145, kVCID_720p_145_8bit,  kVCID_1080p_145_8bit,  kVCID_1080i_145_8bit},
    {VEXA_DNxQuality_HD36,  kVCID_None,           kVCID_1080p_36_8bit,   kVCID_None},
};

// These qualities must not appear in kDnxHdIds as well: GetDNxVCID looks here first, and the DNxHD
// row would be out of its reach.
constexpr DnxHrRow kDnxHrIds[] = {
    {VEXA_DNxQuality_HR444, kVCID_RI_444},
    {VEXA_DNxQuality_HRHQX, kVCID_RI_HQX},
    {VEXA_DNxQuality_HRHQ,  kVCID_RI_HQ},
    {VEXA_DNxQuality_HRSQ,  kVCID_RI_SQ},
    {VEXA_DNxQuality_HRLB,  kVCID_RI_LB},
};

// The keys carry no raster code. A new id needs a row here as well as in sVCIDPropertiesContainer,
// or its depth reads as 0.
constexpr BitDepthRow kBitDepths[] = {
    {kVCID_1080i_Dbg_145_10bit, 10},
    {kVCID_1080i_Dbg_220_10bit, 10},
    {kVCID_1080p_220_10bit,     10},
    {kVCID_1080p_Dbg_145_10bit, 10},
    {kVCID_1080p_145_8bit,       8},
    {kVCID_1080p_220_8bit,       8},
    {kVCID_1080i_Dbg_145_8bit,   8},
    {kVCID_1080i_Dbg_220_8bit,   8},
    {kVCID_1080i_220_10bit,     10},
    {kVCID_1080i_145_8bit,       8},
    {kVCID_1080i_220_8bit,       8},
    {kVCID_1080i_1440_145_8bit,  8},
    {kVCID_720p_220_10bit,      10},
    {kVCID_720p_220_8bit,        8},
    {kVCID_720p_145_8bit,        8},
    {kVCID_1080p_36_8bit,        8},
    {kVCID_RI_444,              10},
    {kVCID_RI_HQX,              10},
    {kVCID_RI_HQ,                8},
    {kVCID_RI_SQ,                8},
    {kVCID_RI_LB,                8},
};
// clang-format on

DNXFrameType FrameOf(uint32_t vcid) {
  // The key must match in full, raster code included. A plain DNxHR id equals the one for
  // 1920x1080, since that code is 0, so plain kVCID_RI_HQX gives 909312 bytes whatever the real
  // picture size.
  const auto* row = vexa::FindRow(sVCIDPropertiesContainer, &DNXPropertiesType::vcid, vcid);
  return row ? row->frame : DNXFrameType{};
}

}  // namespace

// The rate separates standards at 1080 lines (1080p and 1080pHighRate) but not at 2160, where
// several runs lead to the same UHD or 4k value.
VexaDNxStandard VexaDNxStandardInfo::GetDNxStandard(VexaVideoFormat format) {
  const auto* run = vexa::FindRun(kStandards, format);
  return run ? run->value : VEXA_DNxStandard_Unknown;
}

uint32_t VexaDNxStandardInfo::GetMaximumFrameSize(VexaDNxStandard, VexaDNxQuality) { return kMaximumFrameSize; }

uint32_t VexaDNxStandardInfo::GetDNxVCID(VexaVideoFormat format, VexaDNxQuality quality, bool augmented) {
  const uint32_t vcid = GetDNxHRVCID(format, quality, augmented);
  // No row of kDnxHrIds holds kVCID_None, so getting it here means that the quality is not a DNxHR
  // one. HD145 with a progressive 1080-line format misses in the first lookup and gets 1237 from
  // the second; augmented has no effect on it.
  return vcid != kVCID_None ? vcid : GetDNxHDVCID(format, quality);
}

uint32_t VexaDNxStandardInfo::GetDNxHDVCID(VexaVideoFormat format, VexaDNxQuality quality) {
  const auto* row = vexa::FindRow(kDnxHdIds, &DnxHdRow::quality, quality);
  if (!row) return kVCID_None;
  const uint32_t height = FormatInfo::GetImageHeight(format);
  // Answered before the scan is looked at, because 720 lines have a progressive id only.
  if (height == 720) return row->progressive720;
  if (height != 1080) return kVCID_None;
  return FormatInfo::GetVideoScan(format) == VEXA_VideoScan_Progressive ? row->progressive1080 : row->interlaced1080;
}

uint32_t VexaDNxStandardInfo::GetDNxHRVCID(VexaVideoFormat format, VexaDNxQuality quality, bool augmented) {
  const auto* row = vexa::FindRow(kDnxHrIds, &DnxHrRow::quality, quality);
  if (!row) return kVCID_None;
  // Without augmented the format plays no part, and the id is the same for every raster.
  return augmented ? GetDNxHRAugmentedVCID(row->vcid, format) : row->vcid;
}

// Expects a plain id. The code is OR-ed in, so a different code already present would mix with the
// new one.
uint32_t VexaDNxStandardInfo::GetDNxHRAugmentedVCID(uint32_t vcid, VexaVideoFormat format) {
  if (FormatInfo::GetVideoScan(format) != VEXA_VideoScan_Progressive) return vcid;
  for (const auto& [code, width, height] : DNxHRRaster) {
    // For example, kVCID_RI_HQX (0x4F7) with a progressive 3840x2160 format becomes 0x24F7. At
    // 1920x1080 the code is 0 and the id comes back unchanged.
    if (width == FormatInfo::GetImageWidth(format) && height == FormatInfo::GetImageHeight(format)) return vcid | code;
  }
  return vcid;
}

uint32_t VexaDNxStandardInfo::GetDNxFrameSize(uint32_t vcid) { return FrameOf(vcid).frameSize; }

uint32_t VexaDNxStandardInfo::GetDNxBitRate(uint32_t vcid) { return FrameOf(vcid).bitRate; }

// An augmented id such as 0x24F7 has no row and gives 0, so pass the id as it was before the
// raster code went in.
uint8_t VexaDNxStandardInfo::GetDNxBitDepth(uint32_t vcid) {
  const auto* row = vexa::FindRow(kBitDepths, &BitDepthRow::vcid, vcid);
  return row ? row->bits : 0;
}
