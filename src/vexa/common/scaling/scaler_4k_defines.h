#pragma once

#include <cstdint>

#include "vexa/common/video/video_format.h"

/// The raster of a video format as the scaler FPGAs count it. A 4K picture is four quadrants; a smaller one is one.
class Scaler4kDefines {
 public:
  /// The scalers take 720 and 1080 line formats and the Quad formats, except 4096x2160 PsF.
  static bool IsScalerFormat(VexaVideoFormat format);

  /// Sets every parameter. Any other than a scaler format changes nothing.
  void setBextonScalerRasterParameters(VexaVideoFormat format);

  void setBextonScalerInterlaceMode(bool interlaced) { mInterlaced = interlaced; }
  void setBextonScalerFramesPerSec(uint32_t frames) { mFramesPerSecond = frames; }
  void setBextonScalerImageActivePixels(uint32_t pixels) { mImageActivePixels = pixels; }
  void setBextonScalerQuadrantTotalclocks(uint32_t clocks) { mQuadrantTotalClocks = clocks; }
  void setBextonScalerQuadrantActivePixels(uint32_t pixels) { mQuadrantActivePixels = pixels; }
  void setBextonScalerQuadrantTotalLines(uint32_t lines) { mQuadrantTotalLines = lines; }
  void setBextonScalerQuadrantActiveLines(uint32_t lines) { mQuadrantActiveLines = lines; }
  void setBextonScalerQuadrantVLeadinDly(uint32_t lines) { mQuadrantLeadIn = lines; }

  /// Also true for PsF.
  bool getBextonScalerInterlaceMode() const { return mInterlaced; }
  uint32_t getBextonScalerFramesPerSec() const { return mFramesPerSecond; }
  uint32_t getBextonScalerImageActivePixels() const { return mImageActivePixels; }
  uint32_t getBextonScalerImageActiveLines() const { return mImageActiveLines; }
  /// The length of a line in cycles of the 148.5 (or 148.5 / 1.001) MHz clock.
  uint32_t getBextonScalerQuadrantTotalclocks() const { return mQuadrantTotalClocks; }
  uint32_t getBextonScalerQuadrantActivePixels() const { return mQuadrantActivePixels; }
  uint32_t getBextonScalerQuadrantTotalLines() const { return mQuadrantTotalLines; }
  uint32_t getBextonScalerQuadrantActiveLines() const { return mQuadrantActiveLines; }
  uint32_t getBextonScalerQuadrantVLeadinDly() const { return mQuadrantLeadIn; }

 private:
  bool mInterlaced = false;
  uint32_t mImageActivePixels = 0;
  uint32_t mImageActiveLines = 0;
  uint32_t mFramesPerSecond = 0;
  uint32_t mQuadrantTotalClocks = 0;
  uint32_t mQuadrantActivePixels = 0;
  uint32_t mQuadrantTotalLines = 0;
  uint32_t mQuadrantActiveLines = 0;
  uint32_t mQuadrantLeadIn = 0;
};
