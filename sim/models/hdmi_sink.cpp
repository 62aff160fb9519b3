/*
 * Builds a 256-byte EDID from a display's abilities and plays the display at the end of the cable.
 * MakeEdid copies a fixed base block, appends an extension of tagged data blocks for an HDMI
 * display, and seals each half with its checksum. The sink keeps that EDID, and SCDC registers if
 * the display has them, behind the board's lock. Whether each of these optional members is filled
 * decides which devices answer.
 */
#include "sim/models/hdmi_sink.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace vexa::sim {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kBlockSize = 128;
constexpr size_t kExtensionCountByte = 126;
constexpr size_t kTimingOffsetByte = 2;
constexpr uint8_t kScdcSinkVersion = 0x01;

enum DataBlockTag : uint8_t { kAudioBlock = 1, kVideoBlock = 2, kVendorBlock = 3, kExtendedBlock = 7 };

// clang-format off
constexpr uint8_t kBaseBlock[] = {
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,              // Header
    0x4D, 0x2D, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x1E,  // Maker "SIM", product, serial number and date
    0x01, 0x03, 0x80, 0xA0, 0x5A, 0x78, 0x0A,                    // EDID 1.3, digital, 160 x 90 cm, gamma 2.2
    0xEE, 0x91, 0xA3, 0x54, 0x4C, 0x99, 0x26, 0x0F, 0x50, 0x54,  // BT.709 primaries
    0x20, 0x00, 0x00,                                            // 640x480 at 60 Hz
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,              // No standard timings
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,        // 1920x1080 at 60 Hz
    0x2C, 0x45, 0x00, 0x40, 0x84, 0x63, 0x00, 0x00, 0x1E,
};
// clang-format on

constexpr uint8_t BitIf(bool set, int bit) { return static_cast<uint8_t>(set << bit); }

void AppendDataBlock(Bytes& extension, DataBlockTag tag, const Bytes& payload) {
  // The tag takes the top three bits and the length the low five, so a payload may have at most 31
  // bytes. A vendor block of 10 bytes starts with 0x6A.
  extension.push_back(static_cast<uint8_t>(tag << 5 | payload.size()));
  for (const uint8_t byte : payload) extension.push_back(byte);
}

Bytes HdmiBlock(const Display& display) {
  // Counts the codes before the first 0, or all four if there is none. Four codes give 0x80 in the
  // block's last fixed byte.
  const auto vics = static_cast<uint8_t>(std::ranges::find(display.hdmiVics, 0) - display.hdmiVics.begin());
  const uint8_t depths =
      BitIf(display.deepColorY444, 3) | BitIf(display.deepColor30, 4) | BitIf(display.deepColor36, 5);
  // clang-format off
  Bytes block = {
      0x03, 0x0C, 0x00,                       // HDMI's identifier
      0x10, 0x00,                             // Physical address 1.0.0.0
      depths,
      300 / 5,                                // MHz
      0x20,                                   // Video codes follow,
      0x00, static_cast<uint8_t>(vics << 5),  // without 3-D.
  };
  // clang-format on
  for (size_t i = 0; i < vics; ++i) block.push_back(display.hdmiVics[i]);
  return block;
}

Bytes ForumBlock(const Display& display) {
  // These depth bits concern 4:2:0 only, so they stay 0 without it even if the display takes deep
  // colour otherwise.
  const uint8_t depths = display.yCbCr420 ? BitIf(display.deepColor30, 0) | BitIf(display.deepColor36, 1) : 0;
  // The HDMI Forum's identifier, version 1, 600 MHz, SCDC.
  return {0xD8, 0x5D, 0xC4, 0x01, 600 / 5, 0x80, depths};
}

Bytes Extension(const Display& display) {
  const uint8_t support = BitIf(display.yCbCr422, 4) | BitIf(display.yCbCr444, 5) | BitIf(display.audioChannels > 0, 6);
  Bytes extension = {0x02, 0x03, 0, support};                                   // CTA-861, revision 3
  AppendDataBlock(extension, kVideoBlock, {16, 31, 5, 20, 4, 19, 32, 33, 34});  // The HD formats
  if (display.audioChannels > 0) {
    // L-PCM at 32 to 48 kHz and 16 to 24 bits.
    AppendDataBlock(extension, kAudioBlock, {static_cast<uint8_t>(0x08 | (display.audioChannels - 1)), 0x07, 0x07});
  }
  AppendDataBlock(extension, kVendorBlock, HdmiBlock(display));
  if (display.scdc) AppendDataBlock(extension, kVendorBlock, ForumBlock(display));
  if (display.yCbCr420) AppendDataBlock(extension, kExtendedBlock, {0x0E, 96, 97});  // UHD at 50 and 60 Hz
  // Detailed timings would start here, and there are none, so this is the end of the data blocks:
  // 29 for kHdTelevision and 45 for kUhdTelevision. It can be filled in only once they are all
  // appended.
  extension[kTimingOffsetByte] = static_cast<uint8_t>(extension.size());
  return extension;
}

void Seal(std::span<uint8_t> block) {
  // Makes the bytes of the block sum to 0 modulo 256. The last byte is part of the sum, so it must
  // be 0 beforehand.
  block.back() = static_cast<uint8_t>(-std::accumulate(block.begin(), block.end(), 0));
}

}  // namespace

Edid MakeEdid(const Display& display) {
  Edid edid{};
  std::ranges::copy(kBaseBlock, edid.begin());
  if (display.hdmi) {
    // The count is covered by the base block's checksum, so it must be set before sealing.
    edid[kExtensionCountByte] = 1;
    std::ranges::copy(Extension(display), edid.begin() + kBlockSize);
  }
  Seal(std::span(edid).first(kBlockSize));
  // Without an extension this half is all zeros, and its checksum is 0 as well.
  Seal(std::span(edid).last(kBlockSize));
  return edid;
}

void HdmiSink::Plug(const Display& display) {
  const auto lock = mBoard.Lock();
  // This overload drops any SCDC registers, so they must be created after it. It also locks again,
  // so the board's lock has to allow nesting.
  Plug(MakeEdid(display));
  if (display.scdc) mScdc.emplace()[kScdcSinkVersion] = 1;
}

void HdmiSink::Plug(const Edid& edid) {
  const auto lock = mBoard.Lock();
  mEdid = edid;
  mScdc.reset();
  // Unplugging does not count, so a client can tell a quick replug from no change.
  ++mHotPlugs;
}

void HdmiSink::Unplug() {
  const auto lock = mBoard.Lock();
  mEdid.reset();
  mScdc.reset();
}

bool HdmiSink::IsPlugged() const {
  const auto lock = mBoard.Lock();
  return mEdid.has_value();
}

uint32_t HdmiSink::HotPlugCount() const {
  const auto lock = mBoard.Lock();
  return mHotPlugs;
}

std::optional<uint8_t> HdmiSink::Read(uint8_t device, uint8_t reg) const {
  const auto lock = mBoard.Lock();
  // An 8-bit register number cannot leave the 256-byte array.
  if (device == kEdidDevice && mEdid) return (*mEdid)[reg];
  if (device == kScdcDevice && mScdc) return (*mScdc)[reg];
  return std::nullopt;
}

bool HdmiSink::Write(uint8_t device, uint8_t reg, uint8_t value) {
  const auto lock = mBoard.Lock();
  if (device != kScdcDevice || !mScdc) return false;
  // A write to the version register is acknowledged but has no effect.
  if (reg != kScdcSinkVersion) (*mScdc)[reg] = value;
  return true;
}

}  // namespace vexa::sim
