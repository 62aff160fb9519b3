/*
 * Ties each packet type to its display name, a function that creates its class and one that
 * recognizes its packets. Code can thus search the rows by type, or try them in order on a packet,
 * without naming the classes. The table is built at compile time, and adding a kind takes one row
 * and its header.
 */
#pragma once

#include "vexa/common/anc/ancillary_data.h"
#include "vexa/common/anc/ancillary_data_cea608_line21.h"
#include "vexa/common/anc/ancillary_data_cea608_vanc.h"
#include "vexa/common/anc/ancillary_data_cea708.h"
#include "vexa/common/anc/ancillary_data_frame_status_info.h"
#include "vexa/common/anc/ancillary_data_smpte2016_3.h"
#include "vexa/common/anc/ancillary_data_smpte2051.h"
#include "vexa/common/anc/ancillary_data_smpte352.h"
#include "vexa/common/anc/ancillary_data_timecode_atc.h"
#include "vexa/common/anc/ancillary_data_timecode_vitc.h"

namespace vexa::ancillary {

// Plain function pointers and a literal's address, so a row owns nothing and can be a constant.
struct KindRow {
  VexaAncillaryDataType type;
  const char* name;
  VexaAncillaryData* (*create)(const VexaAncillaryData* source);
  VexaAncillaryDataType (*recognize)(const VexaAncillaryData* packet);
};

// The type and name are not checked against `Packet`, so a new row has to pair them correctly.
template <typename Packet>
constexpr KindRow RowOf(VexaAncillaryDataType type, const char* name) {
  // The lambda captures nothing, which lets it convert to a function pointer. `source` has the
  // base type, so a constructor that takes a `const Packet*` cannot be chosen.
  return {.type = type,
          .name = name,
          .create = [](const VexaAncillaryData* source) -> VexaAncillaryData* { return new Packet(source); },
          .recognize = Packet::RecognizeThisAncillaryData};
}

// Of two kinds that recognise a packet, the earlier one gets it.
// clang-format off
inline constexpr KindRow kKinds[] = {
    RowOf<VexaAncillaryData_Smpte2016_3>(VEXA_AncillaryDataType_Smpte2016_3, "SMPTE 2016-3 (AFD)"),
    RowOf<VexaAncillaryData_Timecode_ATC>(VEXA_AncillaryDataType_Timecode_ATC, "SMPTE 12 (ATC)"),
    RowOf<VexaAncillaryData_Timecode_VITC>(VEXA_AncillaryDataType_Timecode_VITC, "SMPTE 12 (VITC)"),
    RowOf<VexaAncillaryData_Cea708>(VEXA_AncillaryDataType_Cea708, "SMPTE 334 (CEA 708 Captions)"),
    RowOf<VexaAncillaryData_Cea608_Vanc>(VEXA_AncillaryDataType_Cea608_Vanc, "SMPTE 334 (CEA 608 Captions)"),
    RowOf<VexaAncillaryData_Cea608_Line21>(VEXA_AncillaryDataType_Cea608_Line21, "CEA 608 (Line 21 Captioning)"),
    RowOf<VexaAncillaryData_Smpte352>(VEXA_AncillaryDataType_Smpte352, "SMPTE 352 (Payload ID)"),
    RowOf<VexaAncillaryData_Smpte2051>(VEXA_AncillaryDataType_Smpte2051, "SMPTE 2051 (Two Frame Marker)"),
    RowOf<VexaAncillaryData_FrameStatusInfo524D>(VEXA_AncillaryDataType_FrameStatusInfo524D, "524D"),
    RowOf<VexaAncillaryData_FrameStatusInfo5251>(VEXA_AncillaryDataType_FrameStatusInfo5251, "5251"),
};
// clang-format on

}  // namespace vexa::ancillary
