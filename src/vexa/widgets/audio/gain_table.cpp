#include "vexa/widgets/audio/gain_table.h"

#include "vexa/common/numeric.h"
#include "vexa/common/table.h"

namespace vexa {
namespace {

// Twelve steps, six decibels, a line.
// clang-format off
constexpr uint16_t kCodes[gainTableSize] = {
      16,  17,  18,  19,  20,  21,  23,  24,  26,  27,  29,  30,
      32,  34,  36,  38,  40,  43,  45,  48,  51,  54,  57,  61,
      64,  68,  72,  76,  81,  86,  91,  96, 102, 108, 114, 121,
     128, 136, 144, 152, 161, 171, 181, 192, 203, 215, 228, 241,
     255, 271, 287, 304, 322, 341, 361, 382, 405, 429, 454, 481,
     510, 540, 572, 606, 642, 680, 720, 762, 808, 855, 906, 960,
    1017,
};
// clang-format on

}  // namespace

constexpr std::array<GainTableType, gainTableSize> gainTable = [] {
  std::array<GainTableType, gainTableSize> rows;
  for (int32_t gain = kMinAudioGain; gain <= kMaxAudioGain; ++gain) {
    rows[gain - kMinAudioGain] = {GainConversions::ConvertGainIntToFloat(gain), kCodes[gain - kMinAudioGain]};
  }
  return rows;
}();

std::optional<uint32_t> EncodeGain(int32_t gain) {
  if (!IsBetween(gain, kMinAudioGain, kMaxAudioGain)) return std::nullopt;
  return gainTable[gain - kMinAudioGain].registerValue;
}

std::optional<int32_t> DecodeGain(uint32_t code) {
  const GainTableType* row = FindRow(gainTable, &GainTableType::registerValue, code);
  if (row == nullptr) return std::nullopt;
  return static_cast<int32_t>(row - gainTable.data()) + kMinAudioGain;
}

int32_t GainConversions::ConvertGainFloatToInt(float gainDb) {
  return SaturatingCast<int32_t>(static_cast<double>(gainDb * 2) + (gainDb > 0 ? 0.5 : -0.5));
}

}  // namespace vexa
