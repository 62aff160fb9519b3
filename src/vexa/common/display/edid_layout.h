#pragma once

#include <cstdint>

// Where VESA E-EDID, CTA-861 and HDMI put things in an EDID. Private to the library.
namespace vexa::edid {

inline constexpr uint8_t kBaseBlock = 0;
inline constexpr uint8_t kExtensionBlock = 1;  // The only one within reach.
inline constexpr uint8_t kNoBlock = 255;
inline constexpr uint8_t kBlockSize = 128;

constexpr bool IsExtension(uint8_t block) { return block != kBaseBlock && block != kNoBlock; }
constexpr bool IsReadable(uint8_t block, uint8_t reg) { return block <= kExtensionBlock && reg < kBlockSize; }
constexpr bool Bit(uint32_t value, uint32_t bit) { return (value >> bit & 1) != 0; }

inline constexpr uint8_t edidExtensionsRegAddr = 126;  // In the base block.
inline constexpr uint8_t edidExtensionTagRegAddr = 0;
inline constexpr uint8_t edidExtensionRevisionRegAddr = 1;
inline constexpr uint8_t edidExtensionChecksumRegAddr = 127;

// The CTA-861 extension.
inline constexpr uint8_t kTimingOffsetByte = 2;  // Where the detailed timings follow the data blocks; 0 for none.
inline constexpr uint8_t kSupportByte = 3;
enum SupportBit : uint32_t { kYCbCr422Bit = 4, kYCbCr444Bit = 5, kBasicAudioBit = 6, kUnderscanBit = 7 };
inline constexpr uint8_t kFirstDataBlock = 4;
inline constexpr uint8_t kDefaultDataBlockEnd = 126;

constexpr uint8_t DataBlockTag(uint8_t header) { return header >> 5; }
constexpr uint8_t DataBlockLength(uint8_t header) { return header & 0x1F; }

// The HDMI vendor-specific data block. Its header is byte 0.
inline constexpr uint8_t CEA861_VendorSpecific_IEEECode_HDMI_ls = 0x03;
inline constexpr uint8_t CEA861_VendorSpecific_IEEECode_HDMI_mid = 0x0C;
inline constexpr uint8_t CEA861_VendorSpecific_IEEECode_HDMI_ms = 0x00;
inline constexpr uint8_t kDeepColorByte = 6;
enum DeepColorBit : uint32_t { kDeepY444Bit = 3, kDeep30Bit = 4, kDeep36Bit = 5, kDeep48Bit = 6 };
inline constexpr uint8_t kMaxTMDSClockByte = 7;
inline constexpr uint8_t kContentByte = 8;  // Bits 0 to 3 are the content types; the others announce what follows.
enum PresenceBit : uint32_t { kHDMIVideoBit = 5, kInterlacedLatencyBit = 6, kLatencyBit = 7 };

constexpr uint8_t HDMIVICCount(uint8_t lengths) { return lengths >> 5; }

// The HDMI Forum vendor-specific data block.
inline constexpr uint8_t CEA861_VendorSpecific_IEEECode_HF_ls = 0xD8;
inline constexpr uint8_t CEA861_VendorSpecific_IEEECode_HF_mid = 0x5D;
inline constexpr uint8_t CEA861_VendorSpecific_IEEECode_HF_ms = 0xC4;
inline constexpr uint8_t kMaxCharacterRateByte = 5;
inline constexpr uint8_t kForumSupportByte = 6;
enum ForumSupportBit : uint32_t {
  kOSDDisparityBit = 0,
  kDualViewBit = 1,
  kIndependentViewBit = 2,
  kLte340ScrambleBit = 3,
  kReadRequestBit = 6,
  kSCDCBit = 7,
};
inline constexpr uint8_t kDeepColor420Byte = 7;
enum DeepColor420Bit : uint32_t { kDeep420_30Bit = 0, kDeep420_36Bit = 1, kDeep420_48Bit = 2 };

inline constexpr uint32_t kTMDSStepMHz = 5;

}  // namespace vexa::edid
