// Any 256 bytes as the EDID that the transmitter chip presents.

#include <algorithm>
#include <array>

#include "vexa/widgets/hdmi/hdmi_out_widget.h"

namespace {

constexpr size_t kBlockSize = 128;

// Replaces the register access of the widget, so that its EDID parser reads the array below
// instead of a chip.
struct Output : VexaHDMIOutWidget {
  QazStatus GetEdidRegister(uint8_t block, uint8_t reg, uint8_t& value) override {
    // Both limits matter: register 200 of block 0 would otherwise read byte 72 of block 1.
    if (block > 1 || reg >= kBlockSize) return QAZ_STATUS_BAD_PARAM;
    value = edid[block * kBlockSize + reg];
    return QAZ_STATUS_SUCCESS;
  }

  std::array<uint8_t, 2 * kBlockSize> edid{};
};

void Read(Output& output) {
  VexaHDMIOutEDIDSinkVideoStatus video;
  VexaHDMIOutEDIDSinkAudioStatus audio;
  output.GetEDIDSinkDeviceVideoInfo(video);
  output.GetEDIDSinkDeviceAudioInfo(audio);
  // Holds for a failed query too, since the status is ignored and the count is checked as it was
  // left.
  if (audio.channels > 8) __builtin_trap();

  // Takes the first two occurrences, a high one and the largest that eight bits can hold.
  for (const uint8_t occurrence : {0, 1, 40, 255}) {
    uint8_t index = 0;
    uint8_t length = 0;
    VexaHDMIOutEDIDAudioFormatDescriptor descriptor;
    output.GetCEA861IndexForDataBlock(1, Output::VEXA_CEA861_DataBlockTag_Any,
                                      Output::VEXA_CEA861_DataBlockExtendedTag_None, occurrence, index, length);
    // The index must stay inside the block even if no such data block was found.
    if (index >= kBlockSize) __builtin_trap();
    output.GetCEA861ShortAudioDescriptor(Output::VEXA_CEA861_AudioFormat_Any, occurrence, descriptor, 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Output output;
  // Bytes that a short input doesn't reach stay zero.
  std::copy_n(data, std::min(size, output.edid.size()), output.edid.begin());
  Read(output);

  // Again with one extension, a CTA-861 one, so that every input also reaches the data blocks.
  output.edid[126] = 1;
  output.edid[128] = 2;
  Read(output);
  return 0;
}
