/*
 * Converts audio gain between half-decibel steps, register codes and decibels as a float. One
 * table serves both directions: a step picks its row by position, and a code is searched for.
 * Compile-time checks keep row position, gain and code in agreement, which the lookups rely on.
 * Both lookups give an empty optional for input that the table lacks, so a caller must test the
 * answer.
 */
#include "vexa/widgets/audio/gain_table.h"

#include "vexa/common/numeric.h"
#include "vexa/common/table.h"

namespace vexa {

// Six decibels are twelve rows: each code is 128 x 10^(gain / 20), rounded.
// clang-format off
constexpr GainTableType gainTable[gainTableSize] = {
    {.gainValue = -18.0f, .registerValue = 16},
    {.gainValue = -17.5f, .registerValue = 17},
    {.gainValue = -17.0f, .registerValue = 18},
    {.gainValue = -16.5f, .registerValue = 19},
    {.gainValue = -16.0f, .registerValue = 20},
    {.gainValue = -15.5f, .registerValue = 21},
    {.gainValue = -15.0f, .registerValue = 23},
    {.gainValue = -14.5f, .registerValue = 24},
    {.gainValue = -14.0f, .registerValue = 26},
    {.gainValue = -13.5f, .registerValue = 27},
    {.gainValue = -13.0f, .registerValue = 29},
    {.gainValue = -12.5f, .registerValue = 30},
    {.gainValue = -12.0f, .registerValue = 32},
    {.gainValue = -11.5f, .registerValue = 34},
    {.gainValue = -11.0f, .registerValue = 36},
    {.gainValue = -10.5f, .registerValue = 38},
    {.gainValue = -10.0f, .registerValue = 40},
    {.gainValue = -9.5f, .registerValue = 43},
    {.gainValue = -9.0f, .registerValue = 45},
    {.gainValue = -8.5f, .registerValue = 48},
    {.gainValue = -8.0f, .registerValue = 51},
    {.gainValue = -7.5f, .registerValue = 54},
    {.gainValue = -7.0f, .registerValue = 57},
    {.gainValue = -6.5f, .registerValue = 61},
    {.gainValue = -6.0f, .registerValue = 64},
    {.gainValue = -5.5f, .registerValue = 68},
    {.gainValue = -5.0f, .registerValue = 72},
    {.gainValue = -4.5f, .registerValue = 76},
    {.gainValue = -4.0f, .registerValue = 81},
    {.gainValue = -3.5f, .registerValue = 86},
    {.gainValue = -3.0f, .registerValue = 91},
    {.gainValue = -2.5f, .registerValue = 96},
    {.gainValue = -2.0f, .registerValue = 102},
    {.gainValue = -1.5f, .registerValue = 108},
    {.gainValue = -1.0f, .registerValue = 114},
    {.gainValue = -0.5f, .registerValue = 121},
    {.gainValue = 0.0f, .registerValue = 128},
    {.gainValue = 0.5f, .registerValue = 136},
    {.gainValue = 1.0f, .registerValue = 144},
    {.gainValue = 1.5f, .registerValue = 152},
    {.gainValue = 2.0f, .registerValue = 161},
    {.gainValue = 2.5f, .registerValue = 171},
    {.gainValue = 3.0f, .registerValue = 181},
    {.gainValue = 3.5f, .registerValue = 192},
    {.gainValue = 4.0f, .registerValue = 203},
    {.gainValue = 4.5f, .registerValue = 215},
    {.gainValue = 5.0f, .registerValue = 228},
    {.gainValue = 5.5f, .registerValue = 241},
    {.gainValue = 6.0f, .registerValue = 255},
    {.gainValue = 6.5f, .registerValue = 271},
    {.gainValue = 7.0f, .registerValue = 287},
    {.gainValue = 7.5f, .registerValue = 304},
    {.gainValue = 8.0f, .registerValue = 322},
    {.gainValue = 8.5f, .registerValue = 341},
    {.gainValue = 9.0f, .registerValue = 361},
    {.gainValue = 9.5f, .registerValue = 382},
    {.gainValue = 10.0f, .registerValue = 405},
    {.gainValue = 10.5f, .registerValue = 429},
    {.gainValue = 11.0f, .registerValue = 454},
    {.gainValue = 11.5f, .registerValue = 481},
    {.gainValue = 12.0f, .registerValue = 510},
    {.gainValue = 12.5f, .registerValue = 540},
    {.gainValue = 13.0f, .registerValue = 572},
    {.gainValue = 13.5f, .registerValue = 606},
    {.gainValue = 14.0f, .registerValue = 642},
    {.gainValue = 14.5f, .registerValue = 680},
    {.gainValue = 15.0f, .registerValue = 720},
    {.gainValue = 15.5f, .registerValue = 762},
    {.gainValue = 16.0f, .registerValue = 808},
    {.gainValue = 16.5f, .registerValue = 855},
    {.gainValue = 17.0f, .registerValue = 906},
    {.gainValue = 17.5f, .registerValue = 960},
    {.gainValue = 18.0f, .registerValue = 1017},
};
// clang-format on

// Each row is its step's gain, and the codes rise strictly, so that a code names one row.
static_assert([] {
  // Evaluated by the compiler, so a misplaced row stops the build instead of giving a wrong gain
  // at run time.
  for (uint32_t row = 0; row < gainTableSize; ++row) {
    // Exact comparison works because multiples of 0.5 have exact float values. Row 36, for one,
    // must be 0 dB.
    if (gainTable[row].gainValue != GainConversions::ConvertGainIntToFloat(int32_t(row) + kMinAudioGain)) return false;
    // Row 0 has no predecessor to compare with. Equal codes are refused as well, since DecodeGain
    // could then find only one of the two gains.
    if (row > 0 && gainTable[row].registerValue <= gainTable[row - 1].registerValue) return false;
  }
  return true;
}());

std::optional<uint32_t> EncodeGain(int32_t gain) {
  // Keeps the index below from going negative or past the last row.
  if (!IsBetween(gain, kMinAudioGain, kMaxAudioGain)) return std::nullopt;
  // The difference is the number of half decibels from the table's start: 0 dB is row 36 and gives
  // 128, 6 dB is row 48 and gives 255.
  return gainTable[gain - kMinAudioGain].registerValue;
}

// Only codes in the table are decoded, with no rounding to a neighbour: 128 gives the step for 0
// dB, while 22, between the rows for 21 and 23, gives nothing.
std::optional<int32_t> DecodeGain(uint32_t code) {
  const GainTableType* row = FindRow(gainTable, &GainTableType::registerValue, code);
  if (row == nullptr) return std::nullopt;
  // The row's distance from the start, plus the lowest gain, undoes the subtraction in EncodeGain.
  return static_cast<int32_t>(row - gainTable) + kMinAudioGain;
}

int32_t GainConversions::ConvertGainFloatToInt(float gainDb) {
  // Doubling gives half decibels, and the 0.5 added away from zero makes a cast that drops the
  // fraction round to the nearest step: 3.3 dB becomes 7.1 and then 7, and -3.3 dB becomes -7. The
  // result may lie outside the table; EncodeGain is what refuses it.
  return SaturatingCast<int32_t>(static_cast<double>(gainDb * 2) + (gainDb > 0 ? 0.5 : -0.5));
}

}  // namespace vexa
