// Any samples as a line 21.

#include "tests/fuzz/waveform.h"
#include "vexa/common/anc/ancillary_data_cea608_line21.h"

// An empty input leaves the packet as constructed, since ParseDamagedLine returns at once for it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  VexaAncillaryData_Cea608_Line21 packet;
  vexa::fuzz::ParseDamagedLine(packet, data, size);
  return 0;
}
