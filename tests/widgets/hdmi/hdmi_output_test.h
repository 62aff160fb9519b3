#pragma once

#include <numeric>
#include <vector>

#include "tests/support/widget_test.h"
#include "vexa/common/display/hdmi_configuration.h"
#include "vexa/common/video/video_configuration.h"

// Short ways to describe pictures in the tests of the HDMI outputs.
namespace vexa::test {

struct Coding {
  VexaVideoColorSpace colorSpace;
  VexaVideoSampling sampling;
  int bits;
  VexaVideoColorRange range = VEXA_VideoColorRange_Unknown;

  Coding In(VexaVideoColorRange other) const { return {colorSpace, sampling, bits, other}; }
};

inline Coding Rgb(int bits) { return {VEXA_VideoColorSpace_RGB, VEXA_VideoSampling_444, bits}; }
inline Coding Yuv444(int bits) { return {VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_444, bits}; }
inline Coding Yuv422(int bits) { return {VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_422, bits}; }
inline Coding Yuv420(int bits) { return {VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_420, bits}; }

template <typename Configuration>
Configuration Configured(VexaVideoFormat format, const Coding& coding) {
  Configuration configuration;
  configuration.SetVideoFormat(format);
  configuration.SetVideoColorSpace(coding.colorSpace);
  configuration.SetVideoColorRange(coding.range);
  configuration.SetVideoSampling(coding.sampling);
  configuration.SetVideoBitDepth(static_cast<VexaVideoBitDepth>((coding.bits - 6) / 2));
  return configuration;
}

inline VexaVideoConfiguration Source(VexaVideoFormat format, const Coding& coding = Yuv422(10)) {
  return Configured<VexaVideoConfiguration>(format, coding);
}

inline VexaHDMIConfiguration Hdmi(VexaVideoFormat format, const Coding& coding) {
  return Configured<VexaHDMIConfiguration>(format, coding);
}

inline VexaHDMIConfiguration Dvi(VexaVideoFormat format) {
  VexaHDMIConfiguration configuration = Hdmi(format, Rgb(8));
  configuration.SetDVIMode(true);
  return configuration;
}

MATCHER(SumsToZero, "") { return std::accumulate(arg.begin(), arg.end(), 0) % 256 == 0; }

}  // namespace vexa::test
