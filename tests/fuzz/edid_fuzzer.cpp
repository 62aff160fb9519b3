// Any 256 bytes as a sink's EDID.

#include <algorithm>
#include <array>

#include "vexa/common/display/display_id.h"

namespace {

constexpr size_t kBlockSize = 128;
using Edid = std::array<uint8_t, 2 * kBlockSize>;

// The context is the array that Read registered. Register 5 of block 1 is byte 133; a block or
// register outside the two blocks gives an error and leaves the value alone.
QazStatus ReadByte(void* context, uint8_t block, uint8_t reg, uint8_t& value) {
  const Edid& edid = *static_cast<const Edid*>(context);
  if (block > 1 || reg >= kBlockSize) return QAZ_STATUS_RANGE;
  value = edid[block * kBlockSize + reg];
  return QAZ_STATUS_SUCCESS;
}

// The callback keeps a pointer to the array, which the caller owns and which outlives the display
// object.
void Read(Edid& edid) {
  VexaDisplayID display;
  display.SetRegisterCallback(ReadByte, &edid);
  display.UpdateStatus();

  VexaDisplayIDSinkVideoStatus video;
  VexaDisplayIDSinkAudioStatus audio;
  uint8_t index = 0;
  for (const uint8_t block : {0, 1}) {
    display.GetCEA861GlobalVideoSupportStatus(video, block);
    display.GetCEA861HDMIStatus(video, block);
    display.GetCEA861HFStatus(video, block);
    display.GetCEA861GlobalAudioSupportStatus(audio, block);
    display.GetCEA861IndexForHFVendorSpecificDataBlock(block, index);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Edid edid{};
  // A short input leaves the rest as zeros, and a long one is cut at 256 bytes.
  std::copy_n(data, std::min(size, edid.size()), edid.begin());
  Read(edid);

  // Again with one extension, a CTA-861 one, so that every input also reaches the data blocks.
  edid[126] = 1;
  // Byte 128 is the first of block 1, where an extension has its tag; byte 126 of the base block
  // counts the extensions.
  edid[128] = 2;
  Read(edid);
  return 0;
}
