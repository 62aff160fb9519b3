// The blocks that a mode chooses from a table: the deinterlacer's detectors, edge enhancement and noise reduction.

#include <algorithm>
#include <iterator>
#include <tuple>

#include "vexa/common/assign.h"
#include "vexa/common/numeric.h"
#include "vexa/common/scaling/c763_mode_tables.h"
#include "vexa/common/scaling/c763_state.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_configuration.h"

using namespace vexa::c763;
using vexa::Assign;

namespace {

// The column is the pulldown mode itself, whereas the other pulldown tables are read by video
// standard. Off is not looked up here, because its case writes 0 directly.
constexpr ModeRow<3> kPulldownModes[] = {{VEXA_C763Param_PDCTRL2, {0, 8, 24}}};

// The status of the lookup is dropped, so `standard` starts as Unknown: a format for which no
// standard comes back ends in kPulldownOther, as does every standard except 486i and 576i.
PulldownColumn PulldownColumnOf(VexaVideoFormat format) {
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  VexaInternalTransport(format).GetVideoStandard(standard);
  if (standard == VEXA_VideoStandard_486i) return kPulldown486i;
  return standard == VEXA_VideoStandard_576i ? kPulldown576i : kPulldownOther;
}

// Describes one direction of edge enhancement, so that WriteCurve and WriteGain serve both.
// `maxGain` must not overlap `on`, because WriteGain joins the two with a bitwise or.
// `firstCurvePoint` is the first of the eight parameters that take a curve.
struct EdgeEnhancer {
  VEXA_C763ParamID control;  // The bits that turn it on, and below them the gain.
  uint32_t on;
  uint32_t maxGain;
  VEXA_C763ParamID firstCurvePoint;
};

constexpr EdgeEnhancer kHEnhancer = {VEXA_C763Param_HEGCT, 0x80, 0x3F, VEXA_C763Param_HEGVAL_0};
constexpr EdgeEnhancer kVEnhancer = {VEXA_C763Param_VEGCT, 0xF0, 0x0F, VEXA_C763Param_VEGVAL_0};
// One step of the gain field is 1/16. The horizontal field therefore ends at 63 / 16 = 3.9375 and
// the vertical one at 15 / 16 = 0.9375, so a vertical gain of 1.0 already meets the limit.
constexpr double kEdgeGainSteps = 16.0;

// By mode.
constexpr uint8_t kEdgeCurves[][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {16, 48, 80, 112, 144, 176, 208, 208},
    {32, 64, 96, 128, 160, 192, 224, 224},
    {63, 95, 127, 159, 191, 223, 255, 255},
};

// `mode` is one of kEdgeCurves.
void WriteCurve(VexaC763State& state, const EdgeEnhancer& enhancer, int32_t mode) {
  // The curve is indexed without a check, so both callers first run WriteMode with the same mode
  // and leave if that fails. Mode 0 still writes its eight zeros, which clears the curve of an
  // earlier mode.
  size_t point = 0;
  for (const uint8_t level : kEdgeCurves[mode]) {
    std::ignore = state.SetParameter(Element(enhancer.firstCurvePoint, point++), level, kAllBits, 0);
  }
}

// The limit keeps a large gain from spilling into the `on` bits. A horizontal gain of 1.5 gives 24
// steps, or 0x80 | 0x18 = 0x98; a vertical gain of 2.0 gives 32 steps, cut to 15, or 0xFF. Mode 0
// clears the whole parameter and ignores the gain.
void WriteGain(VexaC763State& state, const EdgeEnhancer& enhancer, int32_t mode, double gain) {
  const uint32_t steps = std::min(vexa::SaturatingCast<uint32_t>(gain * kEdgeGainSteps), enhancer.maxGain);
  std::ignore = state.SetParameter(enhancer.control, mode == 0 ? 0 : enhancer.on | steps, kAllBits, 0);
}

}  // namespace

// The mode is stored before anything checks it, so GetPulldownMode returns even a value that the
// calculation then rejects. The other setters here keep the same order: store, then Recalculate.
QazStatus VexaC763State::SetPulldownMode(VEXA_C763PulldownMode mode, bool deferCalculation) {
  mPulldownMode = mode;
  return Recalculate(&VexaC763State::CalculatePulldownModeRegisters, deferCalculation);
}

QazStatus VexaC763State::GetPulldownMode(VEXA_C763PulldownMode& mode) const { return Assign(mode, mPulldownMode); }

QazStatus VexaC763State::CalculatePulldownModeRegisters() {
  switch (mPulldownMode) {
    case VEXA_C763PulldownMode_Off:
      // The thresholds stay for the next time detection is on.
      std::ignore =
          WriteEach(*this, {{VEXA_C763Param_IPADJCT, 0}, {VEXA_C763Param_PDCTRL1, 0}, {VEXA_C763Param_PDCTRL2, 0}});
      return QAZ_STATUS_SUCCESS;
    case VEXA_C763PulldownMode_1:
    case VEXA_C763PulldownMode_2: {
      // The column comes from the source format, so these registers go stale when
      // mSourceVideoFormat changes and must then be calculated again.
      const PulldownColumn column = PulldownColumnOf(mSourceVideoFormat);
      std::ignore = WriteMode(*this, kPulldownControls, column);
      std::ignore = WriteMode(*this, kPulldownModes, mPulldownMode);
      // Only the status of the thresholds is returned; a failure in the two writes before it does
      // not stop the sequence.
      return WriteMode(*this, kPulldownThresholds, column);
    }
    default:
      // An unknown mode leaves the registers as they were.
      return QAZ_STATUS_RANGE;
  }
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

// Mode Off overrides the caller's filter, so GetHEdgeEnhance then reports Off and not the filter
// that was passed in.
QazStatus VexaC763State::SetHEdgeEnhance(VEXA_C763HEdgeEnhanceMode mode, double gain, VEXA_C763HEdgeFilter filter,
                                         bool deferCalculation) {
  mHEdgeEnhanceMode = mode;
  mHEdgeEnhanceGain = gain;
  // The filter's own calculation is deferred because CalculateHEdgeEnhanceRegisters writes the
  // filter as well; without that it could be written twice.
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
  // This goes first and can end the method, since the mode indexes kEdgeCurves further down.
  VEXA_TRY(WriteMode(*this, kHEdgeModes, mHEdgeEnhanceMode));
  std::ignore = CalculateHEdgeFilterRegisters();
  WriteCurve(*this, kHEnhancer, mHEdgeEnhanceMode);
  std::ignore = WriteMode(*this, kHEdgeActivity, mHEdgeEnhanceMode);
  // The control parameter with its enabling bits comes last, after the filter, curve and activity
  // values that it puts to use.
  WriteGain(*this, kHEnhancer, mHEdgeEnhanceMode, mHEdgeEnhanceGain);
  return QAZ_STATUS_SUCCESS;
}

// Called on its own, this does not look at the enhancement mode, so a filter can be chosen while
// enhancement is Off. The next SetHEdgeEnhance replaces it.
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
  // As in the horizontal case, a mode that fails here must not reach WriteCurve. The vertical side
  // has no filter or activity table.
  VEXA_TRY(WriteMode(*this, kVEdgeModes, mVEdgeEnhanceMode));
  WriteCurve(*this, kVEnhancer, mVEdgeEnhanceMode);
  WriteGain(*this, kVEnhancer, mVEdgeEnhanceMode, mVEdgeEnhanceGain);
  return QAZ_STATUS_SUCCESS;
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
  const int32_t mode = mBlockNoiseReduceMode;
  // The cast to unsigned catches negative modes too: -1 becomes 4294967295, far above the five
  // columns. The check stands here because this method reads the rows itself and does not go
  // through WriteMode.
  if (static_cast<uint32_t>(mode) >= std::size(kBlockNoiseModes[0].values)) return QAZ_STATUS_RANGE;
  for (const auto& row : kBlockNoiseModes) {
    // The second table holds only the parameters that differ for interlaced sources. A parameter
    // it lacks gives the end pointer, which `differs` keeps from being dereferenced, and the
    // common row is used instead.
    const auto* interlaced = std::ranges::find(kInterlacedBlockNoiseModes, row.id, &ModeRow<5>::id);
    const bool differs = !progressive && interlaced != std::end(kInterlacedBlockNoiseModes);
    std::ignore = SetParameter(row.id, (differs ? *interlaced : row).values[mode], kAllBits, 0);
  }
  return QAZ_STATUS_SUCCESS;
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
