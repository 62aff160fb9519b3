// Any samples as a line of vertical interval time code.

#include <vector>

#include "tests/fuzz/waveform.h"
#include "vexa/common/anc/ancillary_data_timecode_vitc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  VexaAncillaryData_Timecode_VITC packet;
  vexa::fuzz::ParseDamagedLine(packet, data, size);

  // The decoder follows the edges, so the input also serves as the lengths of low and high runs.
  std::vector<uint8_t> runs;
  for (size_t i = 0; i < size; ++i) runs.insert(runs.end(), data[i], i % 2 == 0 ? 16 : 192);
  runs.resize(VexaAncillaryData_VITC_PayloadSize);
  packet.SetPayloadData(runs.data(), runs.size());
  packet.ParsePayloadData();
  return 0;
}
