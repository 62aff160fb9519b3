#pragma once

#include <cstdint>

namespace vexa::hdmi {

/// A raster as the FPGA inputs measure it and the outputs generate it. A line and a field begin with their blanking.
/// The values of field 2 are 0 in a progressive raster.
struct RasterTiming {
  bool operator==(const RasterTiming&) const = default;

  constexpr uint32_t ActiveWidth() const { return hTotal - hDeStart; }
  constexpr uint32_t ActiveLinesF1() const { return vTotalF1 - vDeStartF1; }
  constexpr uint32_t ActiveLinesF2() const { return vTotalF2 - vDeStartF2; }

  // Pixels.
  uint32_t hSyncStart = 0;
  uint32_t hSyncEnd = 0;
  uint32_t hDeStart = 0;  ///< The first active pixel.
  uint32_t hTotal = 0;
  uint32_t vTransF1 = 0;  ///< Where in the line the vertical sync changes.
  uint32_t vTransF2 = 0;

  // Lines.
  uint32_t vSyncStartF1 = 0;
  uint32_t vSyncEndF1 = 0;
  uint32_t vDeStartF1 = 0;  ///< The first active line.
  uint32_t vDeStartF2 = 0;
  uint32_t vSyncStartF2 = 0;
  uint32_t vSyncEndF2 = 0;
  uint32_t vTotalF1 = 0;  ///< Of field 1, or of a progressive frame.
  uint32_t vTotalF2 = 0;  ///< Of an interlaced frame.
};

}  // namespace vexa::hdmi
