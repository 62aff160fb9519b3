/*
 * Keeps a table of 32-bit values for a contiguous range of input levels, fills it from curves or
 * arrays, and composes or reverses tables. Init comes first: it sets the range and allocates, and
 * GenerateLut refuses to run without a table. Entry 0 belongs to the lowest level, which may be
 * negative. Writes outside the range fail while reads are clamped to it, and Compose relies on
 * that. The black and white levels steer the curves and do not limit the range.
 */
#include "vexa/common/color/video_lut.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "vexa/common/numeric.h"
#include "vexa/common/status.h"

using vexa::SaturatingCast;

namespace {

// The most entries whose bytes a 32-bit processor can count. The limit is the same everywhere.
constexpr uint32_t kMaxEntries = 0x3FFFFFFF;

// ITU-R BT.709: a straight line near black, a power curve above it.
constexpr double kRec709Slope = 4.5;
// Both knees mark the same point, since 4.5 × 0.018 = 0.081: one is measured in linear light, the
// other in the coded signal.
constexpr double kRec709LinearKnee = 0.018;
constexpr double kRec709CodedKnee = 0.081;
constexpr double kRec709Gain = 1.099;
constexpr double kRec709Offset = 0.099;
constexpr double kRec709Exponent = 0.45;

}  // namespace

VexaVideoLut::VexaVideoLut(const VexaVideoLut& other) { *this = other; }

VexaVideoLut::VexaVideoLut(const VexaVideoLut* other) {
  if (other) *this = *other;
}

VexaVideoLut& VexaVideoLut::operator=(const VexaVideoLut& other) {
  // Needed because AllocLutMemory frees the old table before the copy, which would destroy the
  // source of a self-assignment.
  if (this == &other) return *this;
  mMinInputLevel = other.mMinInputLevel;
  mMaxInputLevel = other.mMaxInputLevel;
  mBlackInputLevel = other.mBlackInputLevel;
  mWhiteInputLevel = other.mWhiteInputLevel;
  mPreset = other.mPreset;
  if (!other.mLut) {
    std::ignore = FreeLutMemory();
  } else if (QazSucceeded(AllocLutMemory(other.mNumEntries)) && mLut) {
    // The levels have been copied by now, so if the allocation fails this object has the range of
    // `other` but no table, and its accessors return QAZ_STATUS_NULL.
    std::copy_n(other.mLut.get(), std::min(mNumEntries, other.mNumEntries), mLut.get());
  }
  return *this;
}

VexaVideoLut::~VexaVideoLut() = default;

// The two levels may come in either order: (4095, 0) and (0, 4095) both give 4096 entries. Black
// and white are reset to the ends of the range, so SetBlackWhiteInputLevel must come afterwards.
QazStatus VexaVideoLut::Init(int32_t level1, int32_t level2) {
  mBlackInputLevel = mMinInputLevel = std::min(level1, level2);
  mWhiteInputLevel = mMaxInputLevel = std::max(level1, level2);
  return AllocLutMemory(static_cast<uint32_t>(std::min<int64_t>(LevelCount(), UINT32_MAX)));
}

template <typename Curve>
void VexaVideoLut::Fill(Curve curve) {
  // A 64-bit counter can step past a highest level of INT32_MAX, where a 32-bit one would overflow
  // before the loop ended.
  for (int64_t next = mMinInputLevel; next <= mMaxInputLevel; ++next) {
    const auto level = static_cast<int32_t>(next);
    std::ignore = SetLUTValueForInputLevel(level, curve(level));
  }
}

// `p1` is the gamma of Power and the upper limit of Clip, and `p2` is the lower limit of Clip. An
// unknown preset leaves the entries alone but is still recorded.
QazStatus VexaVideoLut::GenerateLut(VexaVideoLut_Preset preset, double p1, double p2) {
  if (!mLut || mNumEntries == 0) return QAZ_STATUS_NULL;

  switch (preset) {
    case VEXA_VideoLut_Preset_Unity:
      Fill([](int32_t level) { return level; });
      break;
    case VEXA_VideoLut_Preset_Invert:
      // The level is taken as a double so that the subtraction cannot overflow; the cast then
      // limits the result.
      Fill([this](double level) { return SaturatingCast<int32_t>(mWhiteInputLevel - level); });
      break;
    case VEXA_VideoLut_Preset_Power:
      // A negative `p1` stands for the reciprocal gamma: -2.2 gives 1 / 2.2, about 0.4545.
      Fill([this, gamma = p1 < 0 ? -1.0 / p1 : p1](int32_t level) { return GetPowerFunction(level, gamma); });
      break;
    case VEXA_VideoLut_Preset_Clip:
      // With limits 940 and 64, level 10 gives 64, 500 stays and 1000 gives 940.
      Fill([high = SaturatingCast<int32_t>(p1), low = SaturatingCast<int32_t>(p2)](int32_t level) {
        return level < low ? low : std::min(level, high);
      });
      break;
    case VEXA_VideoLut_Preset_LinToRec709:
      Fill([this](int32_t level) { return ConvertLinToRec709(level); });
      break;
    case VEXA_VideoLut_Preset_Rec709ToLin:
      Fill([this](int32_t level) { return ConvertRec709ToLin(level); });
      break;
    default:
      break;
  }
  mPreset = preset;
  return QAZ_STATUS_SUCCESS;
}

// Value i goes to input level i, so the highest level is one less than the count. The old table is
// gone once Init runs, even if a later step fails.
QazStatus VexaVideoLut::LoadLut(uint32_t count, const int16_t* values) {
  if (count != 0 && !values) return QAZ_STATUS_NULL;
  VEXA_TRY(Init(static_cast<int32_t>(count - 1), 0));
  for (uint32_t i = 0; i < count; ++i) VEXA_TRY(SetLUTValueForInputLevel(static_cast<int32_t>(i), values[i]));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoLut::GetNumEntries(uint32_t& count) const {
  count = mNumEntries;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoLut::GetMaxMinInputLevel(int32_t& max, int32_t& min) const {
  max = mMaxInputLevel;
  min = mMinInputLevel;
  return QAZ_STATUS_SUCCESS;
}

// Existing entries stay as they are; the new levels take effect with the next GenerateLut. They
// need not lie within the input range.
QazStatus VexaVideoLut::SetBlackWhiteInputLevel(int32_t black, int32_t white) {
  mBlackInputLevel = black;
  mWhiteInputLevel = white;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoLut::GetBlackWhiteInputLevel(int32_t& black, int32_t& white) const {
  black = mBlackInputLevel;
  white = mWhiteInputLevel;
  return QAZ_STATUS_SUCCESS;
}

// Both accessors check the size as well as the range: AllocLutMemory can leave fewer entries than levels.
QazStatus VexaVideoLut::SetLUTValueForInputLevel(int32_t level, int32_t value) {
  if (!mLut) return QAZ_STATUS_NULL;
  if (level < mMinInputLevel || level > mMaxInputLevel) return QAZ_STATUS_RANGE;
  // The difference is taken in 64 bits, as two 32-bit levels can lie further apart than an int32_t
  // can hold.
  const auto index = static_cast<uint32_t>(int64_t{level} - mMinInputLevel);
  if (index >= mNumEntries) return QAZ_STATUS_RANGE;
  mLut[index] = value;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoLut::GetLUTValueForInputLevel(int32_t level, int32_t& value) const {
  if (!mLut) return QAZ_STATUS_NULL;
  // Levels outside the range read the nearest end: in a table for 0 to 4095, level 5000 reads the
  // entry of 4095.
  const auto index = static_cast<uint32_t>(std::clamp<int64_t>(level, mMinInputLevel, mMaxInputLevel) - mMinInputLevel);
  if (index >= mNumEntries) return QAZ_STATUS_RANGE;
  value = mLut[index];
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoLut::AppendLUT(const VexaVideoLut& other) { return Compose(other, /*otherFirst=*/false); }

QazStatus VexaVideoLut::PrependLUT(const VexaVideoLut& other) { return Compose(other, /*otherFirst=*/true); }

// If this table maps 10 to 20 and `other` maps 20 to 7, appending maps 10 to 7. The range and the
// black and white levels remain those of this table. An output of the first table beyond the range
// of the second reads its end entry.
QazStatus VexaVideoLut::Compose(const VexaVideoLut& other, bool otherFirst) {
  uint32_t otherCount = 0;
  VEXA_TRY_EXACT(other.GetNumEntries(otherCount));
  if (!mLut || otherCount == 0) return QAZ_STATUS_NULL;

  // Results go to a separate table because both operands are read throughout the loop. It also
  // leaves this table unchanged after an error and lets `other` be this very object.
  VexaVideoLut composed;
  std::ignore = composed.Init(mMaxInputLevel, mMinInputLevel);  // Without a table its first write fails.
  std::ignore = composed.SetBlackWhiteInputLevel(mBlackInputLevel, mWhiteInputLevel);

  const VexaVideoLut& first = otherFirst ? other : *this;
  const VexaVideoLut& second = otherFirst ? *this : other;
  for (int64_t next = mMinInputLevel; next <= mMaxInputLevel; ++next) {
    const auto level = static_cast<int32_t>(next);
    int32_t value = 0;
    VEXA_TRY_EXACT(first.GetLUTValueForInputLevel(level, value));
    VEXA_TRY_EXACT(second.GetLUTValueForInputLevel(value, value));
    VEXA_TRY_EXACT(composed.SetLUTValueForInputLevel(level, value));
  }
  *this = composed;
  return QAZ_STATUS_SUCCESS;
}

// Builds the inverse by walking the inputs upwards and drawing a line between successive new
// highest outputs. Outputs 0, 2, 4, 4, 4 for levels 0 to 4 give 0, 0, 1, 1, 2.
QazStatus VexaVideoLut::ReverseLUT(const VexaVideoLut& source) {
  // The source is read while this table is overwritten, so reversing in place needs a copy.
  if (&source == this) return ReverseLUT(VexaVideoLut(source));

  uint32_t count = 0;
  VEXA_TRY(source.GetNumEntries(count));
  if (count == 0) return QAZ_STATUS_FAIL;

  *this = source;
  // Gives a starting value to the levels below 0, which the lines drawn from level 0 upwards do
  // not reach.
  std::ignore = GenerateLut(VEXA_VideoLut_Preset_Unity, 0.0, 0.0);

  int32_t highestOutput = 0;
  int32_t previousInput = mBlackInputLevel;
  // Level 0 has to be within the input range, or this write fails and ends the reversal.
  VEXA_TRY(SetLUTValueForInputLevel(highestOutput, previousInput));
  for (int64_t next = mMinInputLevel; next <= mMaxInputLevel; ++next) {
    const auto input = static_cast<int32_t>(next);
    int32_t output = 0;
    VEXA_TRY(source.GetLUTValueForInputLevel(input, output));
    VEXA_TRY(Interpolate(highestOutput, previousInput, output, input));
    // An output that does not exceed the highest so far writes nothing, so each level is set by
    // the first input to reach it. The input still advances, and the next line starts from there.
    highestOutput = std::max(highestOutput, output);
    previousInput = input;
  }
  // Outputs that the source did not reach rise in a line to the white level.
  return Interpolate(highestOutput, previousInput, mMaxInputLevel, mWhiteInputLevel);
}

// Writes a straight line to the levels above `fromLevel` up to `toLevel`, if there are any.
QazStatus VexaVideoLut::Interpolate(int32_t fromLevel, int32_t fromValue, int32_t toLevel, int32_t toValue) {
  const int64_t steps = int64_t{toLevel} - fromLevel;
  const int64_t rise = int64_t{toValue} - fromValue;
  // With no positive number of steps the loop is skipped, and with it the division. The last step
  // lands exactly on `toValue`.
  for (int64_t step = 1; step <= steps; ++step) {
    VEXA_TRY(SetLUTValueForInputLevel(static_cast<int32_t>(fromLevel + step),
                                      static_cast<int32_t>(fromValue + rise * step / steps)));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoLut::Clear() {
  mMinInputLevel = mMaxInputLevel = mBlackInputLevel = mWhiteInputLevel = 0;
  mPreset = VEXA_VideoLut_Preset_None;
  return FreeLutMemory();
}

QazStatus VexaVideoLut::AllocLutMemory(uint32_t count) {
  // The old table goes before the count is checked, so after a failure there is no table and the
  // entry count is 0.
  if (mLut) std::ignore = FreeLutMemory();
  if (count == 0 || count > kMaxEntries) return QAZ_STATUS_FAIL;
  // The trailing parentheses set the entries to zero, and nothrow turns a lack of memory into a
  // null pointer.
  mLut.reset(new (std::nothrow) int32_t[count]());
  if (!mLut) return QAZ_STATUS_FAIL;
  mNumEntries = count;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoLut::FreeLutMemory() {
  mLut.reset();
  mNumEntries = 0;
  return QAZ_STATUS_SUCCESS;
}

// With black 64, white 940 and a gamma of 2, level 502 lies halfway: 0.25 × 876 + 64 = 283.
int32_t VexaVideoLut::GetPowerFunction(int32_t level, double gamma) const {
  if (gamma == 0.0) return 0;
  if (mWhiteInputLevel == mBlackInputLevel) return mBlackInputLevel;

  const double black = mBlackInputLevel;
  const double span = mWhiteInputLevel - black;
  const double x = (level - black) / span;
  // The curve is mirrored below black, because a negative base with a fractional exponent would
  // give NaN.
  const double y = x < 0 ? -std::pow(-x, gamma) : std::pow(x, gamma);
  // The fraction is dropped before black is added, so rounding goes towards black on both sides.
  // In the example above, level 0 gives -4.67, cut to -4, and so 60; cutting after the addition
  // would give 59.
  const auto aboveBlack = static_cast<double>(SaturatingCast<int64_t>(span * y));
  return SaturatingCast<int32_t>(aboveBlack + black);
}

// For levels 0 to 4095, level 40 is on the straight part and gives 180, while 2048 is x = 0.5 and
// gives 0.7055 × 4096, cut to 2889.
int32_t VexaVideoLut::ConvertLinToRec709(int32_t level) const {
  const double x = level / static_cast<double>(LevelCount());
  if (x < kRec709LinearKnee) return ScaleToRange(kRec709Slope * x);
  return ScaleToRange(kRec709Gain * std::pow(x, kRec709Exponent) - kRec709Offset);
}

int32_t VexaVideoLut::ConvertRec709ToLin(int32_t level) const {
  const double x = level / static_cast<double>(LevelCount());
  // The test uses the coded knee because x is the coded signal here. Level 180 of 4096 goes back
  // to 40.
  if (x < kRec709CodedKnee) return ScaleToRange(x / kRec709Slope);
  return ScaleToRange(std::pow((x + kRec709Offset) / kRec709Gain, 1 / kRec709Exponent));
}

int64_t VexaVideoLut::LevelCount() const { return int64_t{mMaxInputLevel} - mMinInputLevel + 1; }

int32_t VexaVideoLut::ScaleToRange(double fraction) const {
  // A fraction of 1 gives the number of levels, 4096 for 0 to 4095, which is one too high until it
  // is clamped.
  const auto level = SaturatingCast<int32_t>(static_cast<double>(LevelCount()) * fraction);
  return std::clamp(level, mMinInputLevel, mMaxInputLevel);
}
