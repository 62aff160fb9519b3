#pragma once

#include <cstdint>

#include "vexa/common/video/video_format.h"

namespace vexa::hdmi {

/// The raster that a block makes for its transmitter chip. Every value is in pixel clocks, the vertical ones too.
struct ClockedRaster {
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  uint32_t hFrontPorch = 0;
  uint32_t hSync = 0;
  uint32_t hBackPorch = 0;
  uint32_t hActive = 0;
  uint32_t hTotal = 0;
  uint32_t vFrontPorch1 = 0;
  uint32_t vFrontPorch2 = 0;
  uint32_t vSync = 0;
  uint32_t vBackPorch = 0;
  uint32_t vBlanking1 = 0;
  uint32_t vBlanking2 = 0;
  uint32_t vActive = 0;
  uint32_t vTotal = 0;
  uint32_t field2Offset = 0;
};

}  // namespace vexa::hdmi
