/*
 * Turns a handful of parameters into a 4096-entry table and saves, restores and checksums those
 * parameters. ConstructTable sends each entry through RampLevel, GetPowerFunction, the offset and
 * Limit, in that order. SetData, SetUnity and RestoreState change parameters only, so
 * ConstructTable must follow before the table reflects them.
 */
#include "vexa/common/color/lut_channel.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "vexa/common/numeric.h"
#include "vexa/common/status.h"

namespace {

// Both the last entry and the highest value of the table.
constexpr int32_t kMaxLevel = 4095;

// In the order of the first state words and of the checksum.
constexpr double VexaLUTData::*kParameters[] = {
    &VexaLUTData::gamma,  &VexaLUTData::whiteLevel, &VexaLUTData::blackLevel,
    &VexaLUTData::offset, &VexaLUTData::pivotInput, &VexaLUTData::pivotLevel,
};

// The six parameters take words 0 to 5, which puts the pivot switch at 6, the checksum at 7 and
// the size at 8. A new parameter shifts them all.
enum StateWord : uint32_t { kPivotEnableWord = std::size(kParameters), kChecksumWord, kStateSize };

uint32_t SinglePrecisionBits(double value) { return std::bit_cast<uint32_t>(static_cast<float>(value)); }

}  // namespace

VexaLUTChannel::VexaLUTChannel() { VexaLUTChannel::SetUnity(); }

// Parameters are compared in double precision, so a gamma of 0.45 no longer equals itself after a
// trip through the single-precision state words.
bool VexaLUTChannel::operator==(const VexaLUTChannel& other) const {
  const auto same = [&](auto parameter) { return mData.*parameter == other.mData.*parameter; };
  return std::ranges::all_of(kParameters, same) && same(&VexaLUTData::pivotEnable);
}

uint32_t VexaLUTChannel::GetStateSize() const { return kStateSize; }

uint32_t VexaLUTChannel::SaveState(uint32_t index) const {
  if (index < std::size(kParameters)) return SinglePrecisionBits(mData.*kParameters[index]);
  if (index == kPivotEnableWord) return mData.pivotEnable;
  return index == kChecksumWord ? mData.checksum : 0;
}

void VexaLUTChannel::RestoreState(uint32_t index, uint32_t value) {
  if (index < std::size(kParameters)) mData.*kParameters[index] = std::bit_cast<float>(value);
  if (index == kPivotEnableWord) mData.pivotEnable = value;
  if (index == kChecksumWord) mData.checksum = value;
}

void VexaLUTChannel::SetData(const VexaLUTData* data) {
  if (data) mData = *data;
}

void VexaLUTChannel::GetData(VexaLUTData& data) const { data = mData; }

void VexaLUTChannel::SetUnity() {
  mData = {.gamma = 1.0,
           .whiteLevel = kMaxLevel,
           .blackLevel = 0.0,
           .offset = 0.0,
           .pivotInput = kMaxLevel / 2.0,
           .pivotLevel = kMaxLevel / 2.0,
           .pivotEnable = 0,
           .checksum = mData.checksum};
}

void VexaLUTChannel::ConstructTable() {
  if (QazFailed(mTable.Init(kMaxLevel, 0))) return;
  for (int32_t entry = 0; entry <= kMaxLevel; ++entry) {
    // With a gamma of 2 and an otherwise unity setup, entry 2048 gives 2048² / 4095 = 1024.25,
    // stored as 1024. If black equals white, the curve divides 0 by 0, and the NaN passes through
    // Limit.
    const double value = Limit(GetPowerFunction(RampLevel(entry)) + mData.offset);
    std::ignore = mTable.SetLUTValueForInputLevel(entry, vexa::SaturatingCast<int32_t>(value));
  }
}

// Each slope is rounded before it is multiplied. Another order would move some of the truncated entries by one.
double VexaLUTChannel::RampLevel(double entry) const {
  const double black = mData.blackLevel;
  const double white = mData.whiteLevel;
  if (mData.pivotEnable == 0) return black + entry * ((white - black) / kMaxLevel);

  const double pivot = mData.pivotInput;
  // Taking the pivot itself in this branch keeps a pivot of 4095 from dividing by zero below. With
  // black 0 and a pivot from 1000 to 2000, entry 500 gives 1000.
  if (entry <= pivot) return black + entry * ((mData.pivotLevel - black) / pivot);
  return mData.pivotLevel + (entry - pivot) * ((white - mData.pivotLevel) / (kMaxLevel - pivot));
}

// Rotating after each byte makes the result depend on the order of the bytes. A gamma of 1.0,
// 0x3F800000, leads to 0x7E, 0x1FC, 0x3F8 and 0x7F0. Working on single precision keeps the
// checksum the same after a save and restore.
uint32_t VexaLUTChannel::GenerateChecksum() const {
  uint32_t sum = 0;
  for (const auto parameter : kParameters) {
    const uint32_t bits = SinglePrecisionBits(mData.*parameter);
    for (const int shift : {24, 16, 8, 0}) sum = std::rotl(sum + (bits >> shift & 0xFF), 1);
  }
  return sum + mData.pivotEnable;
}

void VexaLUTChannel::SetChecksum(uint32_t value) { mData.checksum = value; }

uint32_t VexaLUTChannel::GetChecksum() const { return mData.checksum; }

double VexaLUTChannel::GetPowerFunction(double level) const {
  // Keeps the base of the power from being negative. If white lies below black, every level leaves
  // here and the curve has no effect.
  if (level < mData.blackLevel || level > mData.whiteLevel) return level;
  const double span = mData.whiteLevel - mData.blackLevel;
  return std::pow((level - mData.blackLevel) / span, mData.gamma) * span + mData.blackLevel;
}

double VexaLUTChannel::Limit(double value) { return std::clamp<double>(value, 0, kMaxLevel); }

uint32_t VexaLUTChannel::Rotate(uint32_t value) { return std::rotl(value, 1); }
