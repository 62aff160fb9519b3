#pragma once

#include "vexa/common/anc/ancillary_data.h"

/// Turns a packet of no particular kind into an object of the right class. It has no state.
class VexaAncillaryDataFactory {
 public:
  virtual ~VexaAncillaryDataFactory() = default;

  /// A new packet of the class of `type`, filled from `source` (which may be null) but not parsed. The caller owns it.
  /// Null for a type that is not listed.
  virtual VexaAncillaryData* Create(VexaAncillaryDataType type, const VexaAncillaryData* source) const;

  /// The lowest type whose class recognises `packet`, or VEXA_AncillaryDataType_Unknown.
  virtual VexaAncillaryDataType GuessAncillaryDataType(const VexaAncillaryData* packet) const;
};
