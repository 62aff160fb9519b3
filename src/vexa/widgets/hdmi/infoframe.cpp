/*
 * Builds the infoframes that an output sends. Each function lays out a payload in wire order and
 * hands it to the InfoFrame constructor, which adds the header and the checksum. The size of the
 * payload array becomes the length sent, so bytes left out of an initializer still go out as
 * zeros.
 */
#include "vexa/widgets/hdmi/infoframe.h"

#include <algorithm>

#include "vexa/common/display/edid_layout.h"

namespace vexa::hdmi {

InfoFrame::InfoFrame(InfoFrameType type, uint8_t version, std::span<const uint8_t> payload) {
  const size_t length = std::min(payload.size(), kMaxPayloadSize);
  mBytes = {static_cast<uint8_t>(type), version, static_cast<uint8_t>(length)};
  mSize = kPayloadIndex + length;
  std::copy_n(payload.begin(), length, mBytes.begin() + kPayloadIndex);
  // Has to come last: Bytes() depends on mSize, and the sum needs the finished payload with the
  // checksum's own place still 0.
  mBytes[kChecksumIndex] = InfoFrameChecksum(Bytes());
}

// For BT.709 at 16:9 the second byte is 2 << 6 | 2 << 4 | 8 = 0xA8.
InfoFrame AviInfoFrame(const AviContent& content) {
  constexpr uint8_t kActiveFormatAsPicture = 8;
  const std::array<uint8_t, 13> payload = {
      static_cast<uint8_t>(content.encoding << 5),
      static_cast<uint8_t>(content.colorimetry << 6 | content.aspect << 4 | kActiveFormatAsPicture),
      static_cast<uint8_t>(content.extendedColorimetry << 4 | content.rgbRange << 2),
      content.vic,
      content.pixelsTwice,
  };
  return {InfoFrameType::kAvi, 2, payload};
}

InfoFrame VendorInfoFrame(uint8_t hdmiVic) {
  constexpr uint8_t kExtendedResolution = 0x20;
  const uint8_t payload[] = {edid::CEA861_VendorSpecific_IEEECode_HDMI_ls,
                             edid::CEA861_VendorSpecific_IEEECode_HDMI_mid,
                             edid::CEA861_VendorSpecific_IEEECode_HDMI_ms, kExtendedResolution, hdmiVic};
  return {InfoFrameType::kVendorSpecific, 1, payload};
}

InfoFrame AudioInfoFrame(bool eightChannels) {
  constexpr uint8_t kFrontPair = 0x00;
  constexpr uint8_t kEightSpeakers = 0x13;
  const uint8_t lastChannel = eightChannels ? 7 : 1;
  const std::array<uint8_t, 10> payload = {lastChannel, 0, 0, eightChannels ? kEightSpeakers : kFrontPair};
  return {InfoFrameType::kAudio, 1, payload};
}

// Exactly 8 and 16 characters are copied, with no stop at a terminator, so shorter texts must be
// padded beforehand, as PaddedName does.
InfoFrame ProductInfoFrame(const char* vendor, const char* product, uint8_t sourceInformation) {
  std::array<uint8_t, cVendorNameSize + cProductNameSize + 1> payload{};
  std::copy_n(vendor, cVendorNameSize, payload.begin());
  std::copy_n(product, cProductNameSize, payload.begin() + cVendorNameSize);
  payload.back() = sourceInformation;
  return {InfoFrameType::kProductDescription, 1, payload};
}

InfoFrame DynamicRangeInfoFrame(const VexaHDRInfoFrameData& data) {
  std::array<uint8_t, 26> payload = {data.eotf, data.descriptor};
  size_t next = 2;
  // Green, blue, red is the order on the wire. Twelve values of two bytes, low byte first, fill
  // the 26 bytes exactly; 1000 goes out as 0xE8, 0x03.
  for (const uint16_t value :
       {data.green.x, data.green.y, data.blue.x, data.blue.y, data.red.x, data.red.y, data.white.x, data.white.y,
        data.maxLuminance, data.minLuminance, data.maxCLL, data.maxFALL}) {
    payload[next++] = static_cast<uint8_t>(value);
    payload[next++] = static_cast<uint8_t>(value >> 8);
  }
  return {InfoFrameType::kDynamicRange, 1, payload};
}

}  // namespace vexa::hdmi
