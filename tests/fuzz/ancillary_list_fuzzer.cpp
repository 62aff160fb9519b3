// Any bytes as the buffer of an extractor.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

#include "qaz/time_base.h"
#include "qaz/time_code.h"
#include "vexa/common/anc/ancillary_data_factory.h"
#include "vexa/common/anc/ancillary_data_timecode.h"
#include "vexa/common/anc/ancillary_list.h"

namespace {

// Asks for the size first and then fills a heap buffer of exactly that size, so a packet written
// beyond the announced size leaves the block and is caught.
std::vector<uint8_t> Transmit(const VexaAncillaryList& list) {
  uint32_t size = 0;
  uint32_t field2Size = 0;
  list.GetAncillaryDataTransmitSize(true, 0, size, field2Size, nullptr, nullptr);
  std::vector<uint8_t> raw(size);
  list.GetAncillaryDataTransmitData(true, 0, raw.data(), size, nullptr, 0);
  return raw;
}

// A client may ask the factory for a kind that the packet is not.
void ParseAsEveryKind(const VexaAncillaryData& source) {
  // Runs over each value from 0 to the last kind, not over enumerators, so a gap in the numbering
  // would reach the factory too.
  for (int32_t type = 0; type <= VEXA_AncillaryDataType_FrameStatusInfo5251; ++type) {
    const std::unique_ptr<VexaAncillaryData> packet(
        VexaAncillaryDataFactory().Create(static_cast<VexaAncillaryDataType>(type), &source));
    packet->ParsePayloadData();
    // Kinds with no time code give a null pointer here and skip the conversion. 60000/1001 is
    // 59.94 frames per second.
    if (const auto* timeCode = dynamic_cast<const VexaAncillaryData_Timecode*>(packet.get())) {
      QazTimeCode frame;
      timeCode->GetTimecode(frame, QazTimeBase(60000, 1001));
    }
    // Writes the payload again from whatever fields the parse left behind, even if the parse
    // failed.
    packet->GeneratePayloadData();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  VexaAncillaryList list;
  list.SetAnalogAncillaryDataTypeForLine(14, VEXA_AncillaryDataType_Timecode_VITC);
  list.SetAnalogAncillaryDataTypeForLine(21, VEXA_AncillaryDataType_Cea608_Line21);
  list.AddReceivedAncillaryData(data, size);
  list.ParseAllAncillaryData();
  std::ostringstream text;
  list.AppendDebugString(text, true);
  if (const VexaAncillaryData* first = list.GetAncillaryDataAtIndex(0)) ParseAsEveryKind(*first);

  // Whatever was received, but for analog lines without samples, can be sent on as well-formed packets.
  const auto packets = *list.GetAncillaryDataList();
  // Walks a copy of the pointer list, since deleting a packet changes the list's own.
  for (VexaAncillaryData* packet : packets) {
    if (packet->GetDataCoding() == VEXA_AncillaryDataCoding_Analog && packet->GetDC() == 0) {
      list.DeleteAncillaryData(packet);
    }
  }
  list.SortListByLocation();
  const std::vector<uint8_t> sent = Transmit(list);
  list.Clear();
  // The list was cleared, so only its own output is read back. An empty transmission is skipped;
  // any other must be accepted.
  if (!sent.empty() && QazFailed(list.AddReceivedAncillaryData(sent.data(), sent.size()))) std::abort();
  return 0;
}
