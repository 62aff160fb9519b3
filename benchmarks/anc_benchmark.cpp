// A packet should cost no more in a long list than in a short one.

#include <vector>

#include "benchmarks/comparison.h"
#include "vexa/common/anc/ancillary_data_cea608_vanc.h"
#include "vexa/common/anc/ancillary_data_timecode_atc.h"
#include "vexa/common/anc/ancillary_list.h"

namespace vexa::bench {
namespace {

// Time codes and captions in turn, as the extractor stores them.
std::vector<uint8_t> RawPackets(uint32_t count) {
  VexaAncillaryData_Timecode_ATC timeCode;
  VexaAncillaryData_Cea608_Vanc caption;
  timeCode.GeneratePayloadData();
  caption.GeneratePayloadData();
  VexaAncillaryList list;
  while (list.CountAncillaryData() < count) {
    list.AddAncillaryData(timeCode);
    list.AddAncillaryData(caption);
  }

  uint32_t field1Size = 0;
  uint32_t field2Size = 0;
  list.GetAncillaryDataTransmitSize(true, 0, field1Size, field2Size, nullptr, nullptr);
  std::vector<uint8_t> raw(field1Size);
  list.GetAncillaryDataTransmitData(true, 0, raw.data(), field1Size, nullptr, 0);
  return raw;
}

// An iteration is one packet.
template <uint32_t kPackets>
void ReceiveAndParse(benchmark::State& state) {
  const std::vector<uint8_t> raw = RawPackets(kPackets);
  VexaAncillaryList list;
  while (state.KeepRunningBatch(kPackets)) {
    list.Clear();
    const bool parsed = QazSucceeded(list.AddReceivedAncillaryData(raw.data(), raw.size())) &&
                        QazSucceeded(list.ParseAllAncillaryData()) && list.CountAncillaryData() == kPackets;
    if (!Require(state, parsed, "the packets did not parse")) break;
  }
}

const Comparison kAncParse("anc_parse", ReceiveAndParse<1000>, ReceiveAndParse<10>);

}  // namespace
}  // namespace vexa::bench
