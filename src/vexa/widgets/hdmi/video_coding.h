#pragma once

#include "vexa/common/display/hdmi_configuration.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/common/video/picture_coding.h"
#include "vexa/common/video/video_format.h"

namespace vexa::hdmi {

/// What a VexaVideoConfiguration and a VexaHDMIConfiguration have in common, as plain values.
struct VideoCoding {
  template <typename Configuration>
  [[nodiscard]] QazStatus ReadFrom(const Configuration* configuration) {
    if (configuration == nullptr) return QAZ_STATUS_NULL;
    VEXA_TRY(configuration->GetVideoFormat(format));
    VEXA_TRY(configuration->GetVideoColorSpace(colorSpace));
    VEXA_TRY(configuration->GetVideoColorRange(range));
    VEXA_TRY(configuration->GetVideoSampling(sampling));
    return configuration->GetVideoBitDepth(depth);
  }

  template <typename Configuration>
  [[nodiscard]] QazStatus WriteTo(Configuration& configuration) const {
    VEXA_TRY(configuration.SetVideoFormat(format));
    VEXA_TRY(configuration.SetVideoColorSpace(colorSpace));
    VEXA_TRY(configuration.SetVideoColorRange(range));
    VEXA_TRY(configuration.SetVideoSampling(sampling));
    return configuration.SetVideoBitDepth(depth);
  }

  /// As WriteTo, but the other settings of `output` return to their defaults.
  [[nodiscard]] QazStatus Replace(VexaHDMIConfiguration& output, bool dvi) const {
    VexaHDMIConfiguration fresh;
    VEXA_TRY(WriteTo(fresh));
    VEXA_TRY(fresh.SetDVIMode(dvi));
    output = fresh;
    return QAZ_STATUS_SUCCESS;
  }

  constexpr bool IsRgb() const { return colorSpace == VEXA_VideoColorSpace_RGB; }

  /// Only Is444 admits a key channel.
  constexpr bool Is420() const { return sampling == VEXA_VideoSampling_420; }
  constexpr bool Is422() const { return sampling == VEXA_VideoSampling_422; }
  constexpr bool Is444() const { return IsOneOf(sampling, VEXA_VideoSampling_444, VEXA_VideoSampling_4444); }

  constexpr bool Is10Bit() const { return depth == VEXA_VideoBitDepth_10Bit; }
  constexpr bool Is12Bit() const { return depth == VEXA_VideoBitDepth_12Bit; }
  constexpr bool IsDeep() const { return Is10Bit() || Is12Bit(); }

  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  VexaVideoColorSpace colorSpace = VEXA_VideoColorSpace_Unknown;
  VexaVideoColorRange range = VEXA_VideoColorRange_Unknown;
  VexaVideoSampling sampling = VEXA_VideoSampling_Unknown;
  VexaVideoBitDepth depth = VEXA_VideoBitDepth_Unknown;
};

/// What every sink takes.
inline constexpr VideoCoding kBasicCoding{
    .colorSpace = VEXA_VideoColorSpace_RGB, .sampling = VEXA_VideoSampling_444, .depth = VEXA_VideoBitDepth_8Bit};

template <typename Configuration>
bool HasFormat(const Configuration& configuration) {
  VexaVideoFormat format{};
  return QazSucceeded(configuration.GetVideoFormat(format)) && format != VEXA_VideoFormat_Unknown;
}

}  // namespace vexa::hdmi
