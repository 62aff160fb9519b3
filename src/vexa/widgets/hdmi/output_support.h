#pragma once

#include <cstdint>

#include "vexa/common/audio/audio_format.h"
#include "vexa/common/display/display_id.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format_info.h"

// Small things that the 4K outputs and the FPGA outputs have in common.
namespace vexa::hdmi {

/// Whether the format is one of the 2160-line rasters of HDMI itself.
inline bool IsQuadFormat(VexaVideoFormat format) {
  return IsOneOf(VexaVideoFormatInfo::GetVideoStandard(format), VEXA_VideoStandard_UHD_HDMI,
                 VEXA_VideoStandard_4k_HDMI);
}

/// A centre cut leaves a format without a narrower partner as it is.
inline VexaVideoFormat SentFormat(VexaVideoFormat format, bool centerCut) {
  const VexaVideoFormat cropped = VexaVideoFormatInfo::GetCropFormat(format);
  return centerCut && cropped != VEXA_VideoFormat_Unknown ? cropped : format;
}

/// The most bits of the source that the sink takes in 4:4:4.
inline VexaVideoBitDepth DeepColorDepth(const VexaVideoConfiguration& source,
                                        const VexaDisplayIDSinkVideoStatus& sink) {
  if (source.IsDepth12Bit() && sink.deepColor36) return VEXA_VideoBitDepth_12Bit;
  if ((source.IsDepth12Bit() || source.IsDepth10Bit()) && sink.deepColor30) return VEXA_VideoBitDepth_10Bit;
  return VEXA_VideoBitDepth_8Bit;
}

constexpr bool FillsEightChannels(VexaAudioFormat format) {
  return IsOneOf(format, VEXA_AudioFormat_8Channel_48kHz, VEXA_AudioFormat_16Channel_48kHz);
}

// Texts for reports.

constexpr const char* YesNo(bool flag) { return flag ? "y" : "n"; }

const char* AudioFormatText(VexaAudioFormat format);
/// For a VexaHDMI4kAudioMode or a VexaHDMIOutV4AudioMode, which are numbered alike.
const char* AudioModeText(int32_t mode);

/// Reports the 256 bytes of the EDID, if anybody listens. A byte that cannot be read shows as 0.
void DumpEdid(const char* className, VexaDisplayID::RegisterCallback read, void* context);
/// The same, naming `source` as the reporting unit.
void DumpEdid(const char* className, VexaDisplayID::RegisterCallback read, void* context, const char* source);

}  // namespace vexa::hdmi
