#pragma once

#include <cstdint>

#include "vexa/common/video/video_format.h"

namespace vexa::sync_gen {

struct Span {
  uint32_t start = 0;
  uint32_t end = 0;
};

/// What a sync generator counts: clocks of the internal pixel rate, and lines from 1.
struct Raster {
  uint32_t totalClocks = 0;
  uint8_t cadence = 0;
  Span lineBlanking;
  bool progressive = false;
  uint32_t totalLines = 0;
  Span field1Blanking;
  Span field2Blanking;
  Span fieldId;
};

/// The sevenths of a clock by which a line exceeds its whole clocks: 9428 4/7 for 486i, 4714 2/7 for 486p.
uint8_t CadenceOf(VexaVideoFormat format);

Raster RasterOf(VexaVideoFormat format);

/// Of the formats that share a raster, the one of the 1001 family, interlaced if 1920 wide and PsF if 2048.
/// Unknown if none has it.
VexaVideoFormat FormatOf(uint32_t totalClocks, uint32_t activeWidth, uint32_t totalLines, bool progressive);

}  // namespace vexa::sync_gen
