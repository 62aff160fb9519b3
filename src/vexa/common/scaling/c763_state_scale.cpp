// The scale factors and polyphase filters of the two axes.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "vexa/common/numeric.h"
#include "vexa/common/scaling/c763_state.h"
#include "vexa/common/scaling/c763_writes.h"

using namespace vexa::c763;
using vexa::SaturatingCast;

namespace {

struct RomSet {
  int32_t number;
  int32_t cutoff;
  int32_t secondary;
};

// clang-format off
constexpr RomSet VEXA_C763_LUTset[] = {
    {0, 20, 0}, {1, 20, 50},
    {2, 30, 0}, {3, 30, 50},
    {4, 40, 0}, {5, 40, 50},
    {6, 50, 0}, {7, 50, 50},
    {8, 60, 0}, {9, 60, 25}, {10, 60, 50}, {11, 60, 75},
    {12, 70, 0}, {13, 70, 25}, {14, 70, 50}, {15, 70, 75}, {16, 70, 100},
    {17, 75, 0}, {18, 75, 25}, {19, 75, 50}, {20, 75, 75}, {21, 75, 100},
    {22, 80, 0}, {23, 80, 25}, {24, 80, 50}, {25, 80, 75}, {26, 80, 100},
    {27, 85, 0}, {28, 85, 25}, {29, 85, 50}, {30, 85, 75}, {31, 85, 100},
    {32, 90, 0}, {33, 90, 40}, {34, 90, 80}, {35, 90, 120}, {36, 90, 160}, {37, 90, 200},
    {38, 95, 0}, {39, 95, 40}, {40, 95, 80}, {41, 95, 120}, {42, 95, 160}, {43, 95, 200},
    {44, 100, 40}, {45, 100, 80}, {46, 100, 120}, {47, 100, 160}, {48, 100, 200},
    {49, 110, 40}, {50, 110, 80}, {51, 110, 120}, {52, 110, 160}, {53, 110, 200},
    {54, 120, 40}, {55, 120, 80}, {56, 120, 120}, {57, 120, 160}, {58, 120, 200},
    {59, 130, 40}, {60, 130, 80}, {61, 130, 120}, {62, 130, 160}, {63, 130, 200},
};
// clang-format on

constexpr int32_t kFullCutoff = 100;
constexpr int32_t kMaxSecondary = 200;
constexpr int32_t kFallbackRomSet = 44;
constexpr int64_t kTooFar = 1000;

constexpr size_t kPhases = 8;
constexpr int32_t kUnityGain = 64;
constexpr size_t kSixTapBytes = 24;
constexpr size_t kEightTapBytes = 32;

// The sum of each phase of the filter that is symmetric about `half[centre]`.
template <typename Sum, typename Tap>
std::array<Sum, kPhases> PhaseSums(const Tap* half, size_t centre) {
  std::array<Sum, kPhases> sums = {};
  for (size_t i = 0; i <= 2 * centre; ++i) sums[i % kPhases] += half[i <= centre ? i : 2 * centre - i];
  return sums;
}

// A sinc under a linear taper. The short forms of π/8 and π are part of the design: exact ones move coefficients.
double Response(size_t distance, size_t reach, double bandwidth, double taper) {
  constexpr double kCentreOffset = 0.0001;
  constexpr double kMinWeight = 0.01;
  const double x = distance == 0 ? kCentreOffset : -static_cast<double>(distance);
  const double weight = 1.0 - taper / static_cast<double>(reach) * static_cast<double>(distance);
  return std::sin(x * 0.392699 * bandwidth) / x / 3.141592 / bandwidth * (weight < kMinWeight ? 0.0 : weight);
}

// Works on `size` + 1 taps, from the outermost, which is 0 and is not stored in the chip, to the centre.
QazStatus DesignFilter(size_t size, double bandwidth, double taper, int32_t* taps) {
  if (!taps) return QAZ_STATUS_NULL;

  std::array<double, kEightTapBytes + 1> response = {};
  for (size_t i = 1; i <= size; ++i) response[i] = Response(size - i, size, bandwidth, taper);
  const auto gains = PhaseSums<double>(response.data(), size);
  for (size_t i = 0; i <= size; ++i) {
    const double gain = gains[i % kPhases];
    taps[i] = gain == 0.0 ? 0 : SaturatingCast<int32_t>(response[i] * kUnityGain / gain);
  }

  // What truncation took from a phase goes to its innermost tap. The middle phase holds that tap twice.
  constexpr size_t kMiddlePhase = kPhases / 2;
  const auto sums = PhaseSums<int64_t>(taps, size);
  for (size_t phase = 0; phase <= kMiddlePhase; ++phase) {
    const int64_t lack = (kUnityGain - sums[phase]) / (phase == kMiddlePhase ? 2 : 1);
    taps[size - phase] = static_cast<int32_t>(taps[size - phase] + lack);
  }
  for (const int64_t sum : PhaseSums<int64_t>(taps, size)) {
    if (sum != kUnityGain) return QAZ_STATUS_FAIL;
  }

  for (size_t i = 0; i < size; ++i) taps[i] = static_cast<uint8_t>(taps[i + 1]);
  return QAZ_STATUS_SUCCESS;
}

// The shrink stage of an axis, at the chip's input, or its zoom stage, at the output.
struct Stage {
  VEXA_C763ParamID control;
  VEXA_C763ParamID step;
  VEXA_C763ParamID firstCoefficient;
  size_t coefficients;
  VEXA_C763ParamID romSet;
  VEXA_C763ParamID tableSelect;
  uint32_t table;
};

struct Axis {
  Stage zoom;
  Stage shrink;
  VEXA_C763ParamID compensation;
};

constexpr Axis kHorizontal = {
    .zoom = {VEXA_C763Param_HZOOMCT, VEXA_C763Param_HZSCL, VEXA_C763Param_HZLUT_0, kEightTapBytes,
             VEXA_C763Param_SELCOEFSET_HZOOM, VEXA_C763Param_SELLUT_HZOOM, 0x81},
    .shrink = {VEXA_C763Param_HSHRNKCT, VEXA_C763Param_HSSCL, VEXA_C763Param_HSLUT_0, kSixTapBytes,
               VEXA_C763Param_SELCOEFSET_HSHRINK, VEXA_C763Param_SELLUT_HSHRINK, 0x83},
    .compensation = VEXA_C763Param_IHSHCMP,
};

constexpr Axis kVertical = {
    .zoom = {VEXA_C763Param_VZOOMCT, VEXA_C763Param_VZSCL, VEXA_C763Param_VZLUT_0, kSixTapBytes,
             VEXA_C763Param_SELCOEFSET_VZOOM, VEXA_C763Param_SELLUT_VZOOM, 0x80},
    .shrink = {VEXA_C763Param_VSHRNKCT, VEXA_C763Param_VSSCL, VEXA_C763Param_VSLUT_0, kSixTapBytes,
               VEXA_C763Param_SELCOEFSET_VSHRINK, VEXA_C763Param_SELLUT_VSHRINK, 0x82},
    .compensation = VEXA_C763Param_IVSHCMP,
};

constexpr uint32_t kStageOff = 0;
constexpr uint32_t kStageOn = 0x07;
constexpr uint32_t kStageOnWithRom = 0x47;
constexpr uint32_t kShrinkAdjustment = 2;
constexpr uint32_t kUnitStep = 65536;

// The filter for one scale, as the ROM's sets are chosen and as one is computed.
struct Filter {
  int32_t cutoff;
  int32_t secondary;
  double bandwidth;
  double taper;
};

Filter ShrinkFilter(double scale) {
  const auto percent = SaturatingCast<int32_t>(scale * 100.0 + 0.5);
  return {.cutoff = percent, .secondary = percent, .bandwidth = scale, .taper = 0.5};
}

Filter ZoomFilter(double scale) {
  return {.cutoff = kFullCutoff,
          .secondary = SaturatingCast<int32_t>(scale * 50.0 + 50.5),
          .bandwidth = scale > 1.2 ? 1.0 : scale,
          .taper = 0.3};
}

// A step has 16 bits, so the one nearest to unity is a little less.
uint32_t RoundedStep(double step) { return SaturatingCast<uint16_t>(step + 0.5); }

// The inverse of the scale in 64ths, by way of whole per cent.
uint32_t Compensation(uint32_t step) {
  return step == 0 ? 0 : std::min<uint32_t>(100 * kUnitStep / step * kUnityGain / 100, UINT8_MAX);
}

// The filter of a stage that is about to start: a ROM set, or coefficients designed for it. Only the design can fail;
// its coefficients are loaded all the same.
QazStatus LoadFilter(VexaC763State& state, const Stage& stage, const Filter& filter, bool useRom) {
  if (useRom) {
    const int32_t set = state.FindBestROMScalerFilterMatch(filter.cutoff, filter.secondary);
    std::ignore = WriteEach(state, {{stage.romSet, set}, {stage.tableSelect, stage.table}});
    return QAZ_STATUS_SUCCESS;
  }
  int32_t taps[kEightTapBytes + 1] = {};
  const QazStatus designed = DesignFilter(stage.coefficients, filter.bandwidth, filter.taper, taps);
  for (size_t i = 0; i < stage.coefficients; ++i) {
    std::ignore = WriteEach(state, {{Element(stage.firstCoefficient, i), taps[i]}});
  }
  return designed;
}

// The chip takes a stage's control off on either side of its step.
QazStatus ScaleAxis(VexaC763State& state, const Axis& axis, double scale, bool useRom) {
  const uint32_t on = useRom ? kStageOnWithRom : kStageOn;
  if (scale < 1.0) {
    const uint32_t step = RoundedStep(scale * kUnitStep);
    std::ignore =
        WriteEach(state, {{axis.zoom.control, kStageOff}, {axis.zoom.step, 0}, {axis.zoom.control, kStageOff}});
    const QazStatus designed = LoadFilter(state, axis.shrink, ShrinkFilter(scale), useRom);
    std::ignore = WriteEach(state, {{axis.shrink.step, step},
                                    {axis.compensation, Compensation(step)},
                                    {VEXA_C763Param_SHRNKADJ, kShrinkAdjustment},
                                    {axis.shrink.control, on}});
    return designed;
  }
  std::ignore = WriteEach(state, {{axis.shrink.control, kStageOff},
                                  {axis.shrink.step, 0},
                                  {axis.compensation, 0},
                                  {axis.shrink.control, kStageOff}});
  if (!(scale > 1.0)) {
    std::ignore = WriteEach(state, {{axis.zoom.control, kStageOff}, {axis.zoom.step, 0}});
    return QAZ_STATUS_SUCCESS;
  }
  const QazStatus designed = LoadFilter(state, axis.zoom, ZoomFilter(scale), useRom);
  std::ignore = WriteEach(state, {{axis.zoom.step, RoundedStep(kUnitStep / scale)}, {axis.zoom.control, on}});
  return designed;
}

// Among the sets that `eligible` accepts, the first whose `column` is nearest to `wanted`; null if all are far off.
template <typename Eligible>
const RomSet* NearestRomSet(int32_t RomSet::*column, int32_t wanted, Eligible eligible) {
  const RomSet* nearest = nullptr;
  int64_t least = kTooFar;
  for (const RomSet& set : VEXA_C763_LUTset) {
    const int64_t distance = std::abs(int64_t{wanted} - set.*column);
    if (eligible(set) && distance < least) {
      nearest = &set;
      least = distance;
    }
  }
  return nearest;
}

}  // namespace

QazStatus VexaC763State::SetHScaleRegisters(double scale) {
  return ScaleAxis(*this, kHorizontal, scale, mUseROMScalerFilters);
}

QazStatus VexaC763State::SetVScaleRegisters(double scale) {
  return ScaleAxis(*this, kVertical, scale, mUseROMScalerFilters);
}

int32_t VexaC763State::FindBestROMScalerFilterMatch(int32_t cutoff, int32_t secondary) {
  const RomSet* byCutoff = NearestRomSet(&RomSet::cutoff, cutoff, [](const RomSet&) { return true; });
  const int32_t chosen = byCutoff ? byCutoff->cutoff : kFullCutoff;
  const RomSet* best = NearestRomSet(&RomSet::secondary, std::min(secondary, kMaxSecondary),
                                     [chosen](const RomSet& set) { return set.cutoff == chosen; });
  return best ? best->number : kFallbackRomSet;
}

QazStatus VexaC763State::CalcLUT6(double bandwidth, double taper, int32_t* coefficients) {
  return DesignFilter(kSixTapBytes, bandwidth, taper, coefficients);
}

QazStatus VexaC763State::CalcLUT8(double bandwidth, double taper, int32_t* coefficients) {
  return DesignFilter(kEightTapBytes, bandwidth, taper, coefficients);
}
