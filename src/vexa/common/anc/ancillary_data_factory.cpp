/*
 * Finds the kind of a plain packet and builds the matching object, both from the kKinds table. A
 * client passes the guessed type to Create() and then parses the result itself.
 */
#include "vexa/common/anc/ancillary_data_factory.h"

#include "vexa/common/anc/kind_table.h"
#include "vexa/common/table.h"

using vexa::ancillary::KindRow;
using vexa::ancillary::kKinds;

VexaAncillaryData* VexaAncillaryDataFactory::Create(VexaAncillaryDataType type, const VexaAncillaryData* source) const {
  if (type == VEXA_AncillaryDataType_Unknown) {
    auto* packet = new VexaAncillaryData(source);
    packet->mType = type;  // Clients downcast by the type, so a plain packet must not keep that of its source.
    return packet;
  }
  const KindRow* kind = vexa::FindRow(kKinds, &KindRow::type, type);
  return kind ? kind->create(source) : nullptr;
}

VexaAncillaryDataType VexaAncillaryDataFactory::GuessAncillaryDataType(const VexaAncillaryData* packet) const {
  // The first match wins, so the table must stay in ascending order of type to give the lowest
  // one.
  for (const KindRow& kind : kKinds) {
    if (kind.recognize(packet) == kind.type) return kind.type;
  }
  return VEXA_AncillaryDataType_Unknown;
}
