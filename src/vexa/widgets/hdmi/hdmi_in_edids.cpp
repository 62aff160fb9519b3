#include "vexa/widgets/hdmi/hdmi_in_edids.h"

#include <span>
#include <string_view>

#include "vexa/widgets/hdmi/infoframe.h"

// Sources in the field know these images, so they stay as they are, also where an EDID checker objects.
namespace vexa::hdmi_in_chip {
namespace {

constexpr size_t kBlockSize = 128;

using Descriptor = std::array<uint8_t, 18>;

constexpr uint8_t Byte(uint32_t value) { return static_cast<uint8_t>(value); }

struct Axis {
  uint32_t active;
  uint32_t blanking;
  uint32_t frontPorch;
  uint32_t sync;
  uint32_t millimeters;
};

constexpr Descriptor DetailedTiming(uint32_t tensOfKHz, const Axis& h, const Axis& v, uint8_t flags) {
  const auto highNibbles = [](uint32_t first, uint32_t second) { return Byte(first >> 8 << 4 | second >> 8); };
  // clang-format off
  return {Byte(tensOfKHz), Byte(tensOfKHz >> 8),
          Byte(h.active), Byte(h.blanking), highNibbles(h.active, h.blanking),
          Byte(v.active), Byte(v.blanking), highNibbles(v.active, v.blanking),
          Byte(h.frontPorch), Byte(h.sync), Byte(v.frontPorch << 4 | v.sync), Byte(h.frontPorch >> 8 << 6),
          Byte(h.millimeters), Byte(v.millimeters), highNibbles(h.millimeters, v.millimeters),
          0, 0, flags};
  // clang-format on
}

constexpr Descriptor Timing1080p60(uint32_t tensOfKHz, uint8_t flags) {
  return DetailedTiming(tensOfKHz, {1920, 280, 88, 44, 708}, {1080, 45, 4, 5, 398}, flags);
}

/// From 24 Hz, and 15 to 68 kHz.
constexpr Descriptor RangeLimits(uint8_t maxHz, uint32_t maxMHz) {
  return {0, 0, 0, 0xFD, 0, 24, maxHz, 15, 68, Byte(maxMHz / 10), 0, '\n', ' ', ' ', ' ', ' ', ' ', ' '};
}

constexpr Descriptor TextDescriptor(uint8_t tag, std::string_view text) {
  Descriptor descriptor = {0, 0, 0, tag, 0};
  for (size_t i = 0; 5 + i < descriptor.size(); ++i) descriptor[5 + i] = i < text.size() ? Byte(text[i]) : ' ';
  return descriptor;
}

constexpr Descriptor MonitorName(std::string_view name) { return TextDescriptor(0xFC, name); }

constexpr uint8_t kPositiveSyncs = 0x1E;
constexpr Descriptor kSerialNumber = TextDescriptor(0xFF, "0000000000000");
constexpr Descriptor kCinemaName = MonitorName("X9 IMB\n");
constexpr Descriptor k1080p24 = DetailedTiming(7425, {1920, 830, 638, 44, 800}, {1080, 45, 4, 5, 450}, kPositiveSyncs);
constexpr Descriptor k2160p24 =
    DetailedTiming(29700, {3840, 1660, 252, 88, 376}, {2160, 90, 8, 10, 301}, kPositiveSyncs);

// Both have YCbCr 4:4:4 and 4:2:2, and one native timing.
constexpr uint8_t kWithBasicAudio = 0x71;
constexpr uint8_t kWithoutAudio = 0x31;

/// An EDID 1.3 base block and a CTA-861 extension, as far as the images differ.
struct Content {
  uint8_t product;
  uint8_t week;
  uint32_t year;
  std::span<const uint8_t> standardTimings = {};
  std::array<Descriptor, 4> descriptors;
  uint8_t support = kWithBasicAudio;
  std::span<const uint8_t> dataBlocks;
  Descriptor extensionTiming = Timing1080p60(14850, 0x1F);
};

constexpr EdidList MakeEdid(const Content& content) {
  std::array<uint8_t, 2 * kBlockSize> bytes{};
  size_t size = 0;
  const auto append = [&](std::span<const uint8_t> run) {
    for (const uint8_t byte : run) bytes[size++] = byte;
  };
  const auto add = [&](std::initializer_list<uint8_t> run) { append(run); };
  const auto endBlock = [&](size_t first) {
    size = first + kBlockSize - 1;
    add({hdmi::InfoFrameChecksum(std::span(bytes).subspan(first, kBlockSize))});
  };

  add({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00});
  add({0x44, 0x3A, content.product, 0x00, 0x01, 0x01, 0x01, 0x01});  // "QAZ", product and serial number.
  add({content.week, Byte(content.year - 1990), 1, 3});
  add({0x80, 70, 39, 0x78, 0x0A});                                    // Digital, 70 cm by 39 cm, gamma 2.2, features.
  add({0xE6, 0x98, 0xA3, 0x54, 0x4A, 0x99, 0x26, 0x0F, 0x4B, 0x4E});  // Chromaticity.
  add({0x00, 0x00, 0x00});                                            // No established timings.
  append(content.standardTimings);
  for (size_t unused = content.standardTimings.size() / 2; unused < 8; ++unused) add({0x01, 0x01});
  for (const Descriptor& descriptor : content.descriptors) append(descriptor);
  add({1});  // Extensions.
  endBlock(0);

  add({0x02, 3, Byte(4 + content.dataBlocks.size()), content.support});
  append(content.dataBlocks);
  append(content.extensionTiming);
  endBlock(kBlockSize);

  EdidList list{};
  for (size_t i = 0; i < list.size(); ++i) list[i] = {Byte(i), bytes[i], i + 1 == list.size()};
  return list;
}

// The header of a data block of that many further bytes.
constexpr uint8_t Audio(uint8_t size) { return 0x20 | size; }
constexpr uint8_t Video(uint8_t size) { return 0x40 | size; }
constexpr uint8_t Vendor(uint8_t size) { return 0x60 | size; }
constexpr uint8_t Speakers(uint8_t size) { return 0x80 | size; }
constexpr uint8_t Extended(uint8_t size) { return 0xE0 | size; }

// The audio is always 8 channels of linear PCM at 48 kHz. A vendor block begins with HDMI's identifier and the address
// 1.0.0.0; deep colour and the fastest clock follow. Bit 7 of a video code marks it as native.
// clang-format off

// HD and 4K up to 30 Hz, 12 bits, side-by-side and top-and-bottom 3D.
constexpr uint8_t kBlocksI[] = {
    Video(21), 5, 20, 16, 31, 4, 19, 6, 21, 34, 33, 32, 62, 61, 60, 2, 17, 1, 93, 94, 95, 98,
    Vendor(18), 0x03, 0x0C, 0x00, 0x10, 0x00, 0x38, 0x3C, 0x20, 0xC0, 0x84, 1, 2, 3, 4, 0x01, 0x40, 0x3F, 0x3C,
    Audio(3), 0x0F, 0x04, 0x07,
    Speakers(3), 0x4F, 0x00, 0x00,
};

// HD only, up to 230 MHz.
constexpr uint8_t kBlocksG[] = {
    Video(14), 5, 20, 16, 31, 4, 19, 6, 21, 34, 33, 32, 2, 17, 1,
    Vendor(10), 0x03, 0x0C, 0x00, 0x10, 0x00, 0x38, 0x2E, 0x20, 0x80, 0x00,
};

// As the first, with frame-packed 3D.
constexpr uint8_t kBlocksB[] = {
    Video(13), 0x85, 0x94, 0x90, 0x9F, 0x84, 0x93, 0x86, 0x95, 0xA2, 0xA1, 0xA0, 0x82, 0x91,
    Audio(3), 0x0F, 0x04, 0x07,
    Speakers(3), 0x2F, 0x00, 0x00,
    Vendor(16), 0x03, 0x0C, 0x00, 0x10, 0x00, 0x38, 0x3C, 0x20, 0xA0, 0x82, 4, 3, 2, 1, 0x00, 0x49,
    0, 0, 0, 0,
};

// HD and 4K, which at 50 and 60 Hz is 4:2:0 only; 10 bits.
constexpr uint8_t kBlocksDunmo[] = {
    Video(16), 5, 20, 16, 31, 4, 19, 34, 33, 32, 62, 61, 60, 93, 94, 95, 98,
    Vendor(14), 0x03, 0x0C, 0x00, 0x10, 0x00, 0x10, 0x3C, 0x20, 0x00, 0x80, 1, 2, 3, 4,
    Audio(3), 0x0F, 0x04, 0x07,
    Speakers(3), 0x01, 0x00, 0x00,
    Extended(5), 0x0E, 96, 97, 101, 102,
};

// SD and HD, up to 150 MHz.
constexpr uint8_t kBlocksAdv7619[] = {
    Video(13), 0x90, 0x9F, 0x85, 0x94, 0x84, 0x93, 0x86, 0x95, 0xA2, 0xA1, 0xA0, 0x02, 0x11,
    Audio(3), 0x0F, 0x04, 0x07,
    Speakers(3), 0x2F, 0x00, 0x00,
    Vendor(7), 0x03, 0x0C, 0x00, 0x10, 0x00, 0x38, 0x1E,
};
// clang-format on

// 1920x1080, 1280x720 and 720x540, at 60 Hz.
constexpr uint8_t kStandardTimingsAdv7619[] = {0xD1, 0xC0, 0x81, 0xC0, 0x3B, 0x40};

constexpr EdidList init_edid_i = MakeEdid({.product = 0x22,
                                           .week = 44,
                                           .year = 2014,
                                           .descriptors = {k1080p24, RangeLimits(60, 300), kSerialNumber, kCinemaName},
                                           .dataBlocks = kBlocksI});

constexpr EdidList init_edid_g = MakeEdid({.product = 0x22,
                                           .week = 9,
                                           .year = 2012,
                                           .descriptors = {k1080p24, RangeLimits(60, 230), kSerialNumber, kCinemaName},
                                           .support = kWithoutAudio,
                                           .dataBlocks = kBlocksG});

constexpr EdidList init_edid_b = MakeEdid({.product = 0x22,
                                           .week = 9,
                                           .year = 2012,
                                           .descriptors = {k2160p24, RangeLimits(60, 300), kSerialNumber, kCinemaName},
                                           .dataBlocks = kBlocksB});

constexpr EdidList init_edid_dunmo =
    MakeEdid({.product = 0x27,
              .week = 46,
              .year = 2015,
              .descriptors = {k1080p24, RangeLimits(60, 300), kSerialNumber, MonitorName("Lumo Castrel\n")},
              .dataBlocks = kBlocksDunmo});

}  // namespace

constexpr std::array<EdidList, 4> init_edids = {init_edid_i, init_edid_g, init_edid_b, init_edid_dunmo};

constexpr EdidList init_7 = MakeEdid({.product = 0x25,
                                      .week = 22,
                                      .year = 2014,
                                      .standardTimings = kStandardTimingsAdv7619,
                                      .descriptors = {Timing1080p60(14835, kPositiveSyncs), RangeLimits(61, 150),
                                                      MonitorName("QAZ Morv1-X\n"), kSerialNumber},
                                      .dataBlocks = kBlocksAdv7619,
                                      .extensionTiming = Timing1080p60(14835, 0x00)});

}  // namespace vexa::hdmi_in_chip
