// The blocks that a mode chooses from a table: the deinterlacer's detectors, edge enhancement and noise reduction.

#include <algorithm>

#include "vexa/common/assign.h"
#include "vexa/common/numeric.h"
#include "vexa/common/scaling/c763_mode_tables.h"
#include "vexa/common/scaling/c763_state.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_configuration.h"

using namespace vexa::c763;
using vexa::Assign;

namespace {

constexpr ModeRow<3> kPulldownModes[] = {{VEXA_C763Param_PDCTRL2, {0, 8, 24}}};

PulldownColumn PulldownColumnOf(VexaVideoFormat format) {
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  VexaInternalTransport(format).GetVideoStandard(standard);
  if (standard == VEXA_VideoStandard_486i) return kPulldown486i;
  return standard == VEXA_VideoStandard_576i ? kPulldown576i : kPulldownOther;
}

struct EdgeEnhancer {
  VEXA_C763ParamID control;  // The bits that turn it on, and below them the gain.
  uint32_t on;
  uint32_t maxGain;
  VEXA_C763ParamID firstCurvePoint;
};

constexpr EdgeEnhancer kHEnhancer = {VEXA_C763Param_HEGCT, 0x80, 0x3F, VEXA_C763Param_HEGVAL_0};
constexpr EdgeEnhancer kVEnhancer = {VEXA_C763Param_VEGCT, 0xF0, 0x0F, VEXA_C763Param_VEGVAL_0};
constexpr double kEdgeGainSteps = 16.0;

// By mode.
constexpr uint8_t kEdgeCurves[][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {16, 48, 80, 112, 144, 176, 208, 208},
    {32, 64, 96, 128, 160, 192, 224, 224},
    {63, 95, 127, 159, 191, 223, 255, 255},
};

template <size_t kRows>
QazStatus WriteEnhancer(VexaC763State& state, const EdgeEnhancer& enhancer,
                        const ModeRow<std::size(kEdgeCurves)> (&modes)[kRows], int32_t mode, double gain) {
  VEXA_TRY(WriteMode(state, modes, mode));
  size_t point = 0;
  for (const uint8_t level : kEdgeCurves[mode]) {
    VEXA_TRY(Write(state, {{Element(enhancer.firstCurvePoint, point++), level}}));
  }
  const uint32_t steps = std::min(vexa::SaturatingCast<uint32_t>(gain * kEdgeGainSteps), enhancer.maxGain);
  return Write(state, {{enhancer.control, mode == 0 ? 0 : enhancer.on | steps}});
}

}  // namespace

QazStatus VexaC763State::SetPulldownMode(VEXA_C763PulldownMode mode, bool deferCalculation) {
  mPulldownMode = mode;
  return Recalculate(&VexaC763State::CalculatePulldownModeRegisters, deferCalculation);
}

QazStatus VexaC763State::GetPulldownMode(VEXA_C763PulldownMode& mode) const { return Assign(mode, mPulldownMode); }

QazStatus VexaC763State::CalculatePulldownModeRegisters() {
  VEXA_TRY(WriteMode(*this, kPulldownModes, mPulldownMode));
  if (mPulldownMode == VEXA_C763PulldownMode_Off) {
    return Write(*this, {{VEXA_C763Param_IPADJCT, 0}, {VEXA_C763Param_PDCTRL1, 0}});
  }
  return WriteMode(*this, kPulldownThresholds, PulldownColumnOf(mSourceVideoFormat));
}

QazStatus VexaC763State::SetDeinterlaceCombMode(VEXA_C763DeinterlaceCombMode mode, bool deferCalculation) {
  mDeinterlaceCombMode = mode;
  return Recalculate(&VexaC763State::CalculateDeinterlaceCombModeRegisters, deferCalculation);
}

QazStatus VexaC763State::GetDeinterlaceCombMode(VEXA_C763DeinterlaceCombMode& mode) const {
  return Assign(mode, mDeinterlaceCombMode);
}

QazStatus VexaC763State::CalculateDeinterlaceCombModeRegisters() {
  return WriteMode(*this, kCombModes, mDeinterlaceCombMode);
}

QazStatus VexaC763State::SetDeinterlaceDiagFilter(VEXA_C763DeinterlaceDiagFilter filter, bool deferCalculation) {
  mDeinterlaceDiagFilter = filter;
  return Recalculate(&VexaC763State::CalculateDeinterlaceDiagFilterRegisters, deferCalculation);
}

QazStatus VexaC763State::GetDeinterlaceDiagFilter(VEXA_C763DeinterlaceDiagFilter& filter) const {
  return Assign(filter, mDeinterlaceDiagFilter);
}

QazStatus VexaC763State::CalculateDeinterlaceDiagFilterRegisters() {
  return WriteMode(*this, kDiagonalFilters, mDeinterlaceDiagFilter);
}

QazStatus VexaC763State::SetHEdgeEnhance(VEXA_C763HEdgeEnhanceMode mode, double gain, VEXA_C763HEdgeFilter filter,
                                         bool deferCalculation) {
  mHEdgeEnhanceMode = mode;
  mHEdgeEnhanceGain = gain;
  SetHEdgeFilter(mode == VEXA_C763HEdgeEnhanceMode_Off ? VEXA_C763HEdgeFilter_Off : filter, true);
  return Recalculate(&VexaC763State::CalculateHEdgeEnhanceRegisters, deferCalculation);
}

QazStatus VexaC763State::GetHEdgeEnhance(VEXA_C763HEdgeEnhanceMode& mode, double& gain,
                                         VEXA_C763HEdgeFilter& filter) const {
  mode = mHEdgeEnhanceMode;
  gain = mHEdgeEnhanceGain;
  return GetHEdgeFilter(filter);
}

QazStatus VexaC763State::CalculateHEdgeEnhanceRegisters() {
  VEXA_TRY(WriteEnhancer(*this, kHEnhancer, kHEdgeModes, mHEdgeEnhanceMode, mHEdgeEnhanceGain));
  std::ignore = CalculateHEdgeFilterRegisters();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::SetHEdgeFilter(VEXA_C763HEdgeFilter filter, bool deferCalculation) {
  mHEdgeFilter = filter;
  return Recalculate(&VexaC763State::CalculateHEdgeFilterRegisters, deferCalculation);
}

QazStatus VexaC763State::GetHEdgeFilter(VEXA_C763HEdgeFilter& filter) const { return Assign(filter, mHEdgeFilter); }

QazStatus VexaC763State::CalculateHEdgeFilterRegisters() { return WriteMode(*this, kHEdgeFilters, mHEdgeFilter); }

QazStatus VexaC763State::SetVEdgeEnhance(VEXA_C763VEdgeEnhanceMode mode, double gain, bool deferCalculation) {
  mVEdgeEnhanceMode = mode;
  mVEdgeEnhanceGain = gain;
  return Recalculate(&VexaC763State::CalculateVEdgeEnhanceRegisters, deferCalculation);
}

QazStatus VexaC763State::GetVEdgeEnhance(VEXA_C763VEdgeEnhanceMode& mode, double& gain) const {
  mode = mVEdgeEnhanceMode;
  gain = mVEdgeEnhanceGain;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::CalculateVEdgeEnhanceRegisters() {
  return WriteEnhancer(*this, kVEnhancer, kVEdgeModes, mVEdgeEnhanceMode, mVEdgeEnhanceGain);
}

QazStatus VexaC763State::SetBlockNoiseReduceMode(VEXA_C763BlockNoiseReduceMode mode, bool deferCalculation) {
  mBlockNoiseReduceMode = mode;
  return Recalculate(&VexaC763State::CalculateBlockNoiseReduceModeRegisters, deferCalculation);
}

QazStatus VexaC763State::GetBlockNoiseReduceMode(VEXA_C763BlockNoiseReduceMode& mode) const {
  return Assign(mode, mBlockNoiseReduceMode);
}

QazStatus VexaC763State::CalculateBlockNoiseReduceModeRegisters() {
  const bool progressive = VexaVideoConfiguration(mSourceVideoFormat).IsProgressive();
  VEXA_TRY(WriteMode(*this, kBlockNoiseModes, mBlockNoiseReduceMode));
  return WriteMode(*this, progressive ? kProgressiveBlockNoiseModes : kInterlacedBlockNoiseModes,
                   mBlockNoiseReduceMode);
}

QazStatus VexaC763State::SetTemporalNoiseReduceMode(VEXA_C763TemporalNoiseReduceMode mode, bool deferCalculation) {
  mTemporalNoiseReduceMode = mode;
  return Recalculate(&VexaC763State::CalculateTemporalNoiseReduceModeRegisters, deferCalculation);
}

QazStatus VexaC763State::GetTemporalNoiseReduceMode(VEXA_C763TemporalNoiseReduceMode& mode) const {
  return Assign(mode, mTemporalNoiseReduceMode);
}

QazStatus VexaC763State::CalculateTemporalNoiseReduceModeRegisters() {
  return WriteMode(*this, kTemporalNoiseModes, mTemporalNoiseReduceMode);
}

QazStatus VexaC763State::SetMosquitoNoiseReduceMode(VEXA_C763MosquitoNoiseReduceMode mode, bool deferCalculation) {
  mMosquitoNoiseReduceMode = mode;
  return Recalculate(&VexaC763State::CalculateMosquitoNoiseReduceModeRegisters, deferCalculation);
}

QazStatus VexaC763State::GetMosquitoNoiseReduceMode(VEXA_C763MosquitoNoiseReduceMode& mode) const {
  return Assign(mode, mMosquitoNoiseReduceMode);
}

QazStatus VexaC763State::CalculateMosquitoNoiseReduceModeRegisters() {
  return WriteMode(*this, kMosquitoNoiseModes, mMosquitoNoiseReduceMode);
}
