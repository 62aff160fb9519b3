#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "qaz/status.h"

/// The static HDR metadata of CTA-861.3, in the order of its infoframe.
struct VexaHDRInfoFrameData {
  /// In units of 0.00002.
  struct Chromaticity {
    uint16_t x = 0;
    uint16_t y = 0;
  };

  uint8_t eotf = 0;
  uint8_t descriptor = 0;  ///< 0 for static metadata type 1.
  Chromaticity green = {};
  Chromaticity blue = {};
  Chromaticity red = {};
  Chromaticity white = {};
  uint16_t maxLuminance = 0;  ///< Of the mastering display, in cd/m2.
  uint16_t minLuminance = 0;  ///< In units of 0.0001 cd/m2.
  uint16_t maxCLL = 0;        ///< cd/m2
  uint16_t maxFALL = 0;       ///< cd/m2
};

// The infoframes of CTA-861 and HDMI, as every output sends them.
namespace vexa::hdmi {

/// The byte that makes `bytes` sum to 0 modulo 256.
constexpr uint8_t InfoFrameChecksum(std::span<const uint8_t> bytes) {
  uint32_t sum = 0;
  for (const uint8_t byte : bytes) sum += byte;
  return static_cast<uint8_t>(0 - sum);
}

enum class InfoFrameType : uint8_t {
  kVendorSpecific = 0x81,
  kAvi = 0x82,
  kProductDescription = 0x83,
  kAudio = 0x84,
  kDynamicRange = 0x87,
};

/// A finished infoframe: type, version, length, checksum and payload.
class InfoFrame {
 public:
  static constexpr size_t kChecksumIndex = 3;
  static constexpr size_t kPayloadIndex = 4;
  static constexpr size_t kMaxPayloadSize = 27;

  /// A payload beyond kMaxPayloadSize is cut.
  InfoFrame(InfoFrameType type, uint8_t version, std::span<const uint8_t> payload);

  std::span<const uint8_t> Bytes() const { return std::span(mBytes).first(mSize); }

 private:
  std::array<uint8_t, kPayloadIndex + kMaxPayloadSize> mBytes{};
  size_t mSize = 0;
};

/// What an AVI infoframe says, in its own codes. The active format is always that of the picture.
struct AviContent {
  enum Encoding : uint8_t { kRgb = 0, kYCbCr422 = 1, kYCbCr444 = 2, kYCbCr420 = 3 };
  enum Colorimetry : uint8_t { kNoColorimetry = 0, kBt601 = 1, kBt709 = 2, kExtendedColorimetry = 3 };
  enum ExtendedColorimetry : uint8_t { kNotExtended = 0, kBt2020ConstantLuminance = 5, kBt2020 = 6, kDciP3 = 7 };
  enum Aspect : uint8_t { k4x3 = 1, k16x9 = 2 };
  enum RgbRange : uint8_t { kDefaultRange = 0, kLimitedRange = 1, kFullRange = 2 };

  Encoding encoding = kRgb;
  Colorimetry colorimetry = kNoColorimetry;
  ExtendedColorimetry extendedColorimetry = kNotExtended;
  Aspect aspect = k16x9;
  RgbRange rgbRange = kDefaultRange;
  uint8_t vic = 0;           ///< The CTA-861 video identification code; 0 for a format without one.
  bool pixelsTwice = false;  ///< As the SD formats are sent.
};

/// A name of the source product description: `N` characters, padded with blanks.
template <size_t N>
class PaddedName {
 public:
  constexpr PaddedName() { Set(""); }

  /// A longer text is cut.
  constexpr QazStatus Set(const char* text) {
    if (text == nullptr) return QAZ_STATUS_NULL;
    for (size_t i = 0; i < N; ++i) mText[i] = *text != '\0' ? *text++ : ' ';
    return QAZ_STATUS_SUCCESS;
  }

  /// Writes the `N` characters and a terminating zero.
  constexpr QazStatus Get(char* text) const {
    if (text == nullptr) return QAZ_STATUS_NULL;
    for (const char character : mText) *text++ = character;
    return QAZ_STATUS_SUCCESS;
  }

  constexpr const char* Text() const { return mText.data(); }

 private:
  std::array<char, N + 1> mText{};
};

inline constexpr uint32_t cVendorNameSize = 8;
inline constexpr uint32_t cProductNameSize = 16;

struct SourceNames {
  PaddedName<cVendorNameSize> vendor;
  PaddedName<cProductNameSize> product;
};

InfoFrame AviInfoFrame(const AviContent& content);

/// HDMI's own vendor-specific infoframe, which announces a 2160-line format by its HDMI video code.
InfoFrame VendorInfoFrame(uint8_t hdmiVic);

/// Eight speakers, or else front left and right. Coding, rate and sample size are left to the stream.
InfoFrame AudioInfoFrame(bool eightChannels);

/// Takes cVendorNameSize and cProductNameSize characters, which need no terminator. `sourceInformation` is the kind
/// of device, 0 for unknown.
InfoFrame ProductInfoFrame(const char* vendor, const char* product, uint8_t sourceInformation);

InfoFrame DynamicRangeInfoFrame(const VexaHDRInfoFrameData& data);

}  // namespace vexa::hdmi
