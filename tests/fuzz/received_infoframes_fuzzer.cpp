// Any 256 bytes as a receiver chip's infoframe map.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "vexa/device/registers/i2c_io.h"
#include "vexa/widgets/hdmi/received_infoframes.h"
#include "vexa/widgets/hdmi/video_codes.h"

namespace {

using namespace vexa::hdmi_in_chip;

struct InfoFrameMap : VexaI2cIo {
  // Needs no range check: an eight-bit address can't exceed 255, the last of the 256 bytes.
  QazStatus RegisterRead(uint8_t subAddress, uint8_t& value) override {
    value = bytes[subAddress];
    return QAZ_STATUS_SUCCESS;
  }

  std::array<uint8_t, 256> bytes{};
};

// Whether both infoframes were valid.
bool Decode(InfoFrameMap& map) {
  VEXA_HDMI_AVI_Params avi;
  // The status is kept for the end, because the parameters must be fit to describe even after a
  // failed decode.
  const QazStatus aviStatus = DecodeAviInfoFrame(map, {}, avi);
  DescribeAvi(avi);
  if (vexa::hdmi::TimingOfVic(avi.vic) >= kVexaVesaFormatCount) std::abort();

  VexaHDMI_3D_FORMAT format3D{};
  VexaHDMI4KStatus status4K{};
  const QazStatus vendorStatus = DecodeVendorInfoFrame(map, {}, format3D, status4K, [](const std::string&) {});
  // Unknown is not allowed as an outcome, so the decoder must settle the 4K status for a bad
  // infoframe as well.
  if (*NameOf(format3D) == '\0' || status4K == VEXA_HDMI4KStatus_Unknown) std::abort();
  return QazSucceeded(aviStatus) && QazSucceeded(vendorStatus);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InfoFrameMap map;
  std::copy_n(data, std::min(size, map.bytes.size()), map.bytes.begin());
  Decode(map);

  // Again with valid headers, so that every input also reaches the fields.
  map.bytes[0xE0] = 0x82;
  // The AVI header starts at 0xE0 with type 0x82 and version 2, the vendor one at 0xEC with type
  // 0x81 and version 1.
  map.bytes[0xE1] = 2;
  map.bytes[0xEC] = 0x81;
  map.bytes[0xED] = 1;
  // With both headers valid, no content of the fields may make either decode fail.
  if (!Decode(map)) std::abort();
  return 0;
}
