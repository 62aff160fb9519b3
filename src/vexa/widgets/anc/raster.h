#pragma once

#include <cstdint>

#include "vexa/widgets/sdi_signal.h"

namespace vexa::anc {

struct FieldLines {
  uint32_t first = 1;
  uint32_t firstActive = 0;
  uint32_t lastActive = 0;
  uint32_t blankingAfter = 0;  ///< Where the blanking that follows the field's active lines starts.
};

/// A transport's timing as the ancillary blocks count it. A progressive one has no active lines in field 2.
struct Raster {
  explicit Raster(const VexaSDITransport& transport);

  bool HasStandard() const { return totalLines != 0; }

  bool progressive = false;
  uint32_t totalLines = 0;
  uint32_t activeWidth = 0;
  uint32_t totalWidth = 0;  ///< 0 unless the standard and both rates are known.
  uint32_t hancFrontPorch = 0;
  FieldLines field1;
  FieldLines field2;

  /// The line before each transition of the field identifier.
  uint32_t fidHigh = 1;
  uint32_t fidLow = 1;

  sdi::PayloadLines payloadLines;
  bool payloadInChroma = false;
};

}  // namespace vexa::anc
