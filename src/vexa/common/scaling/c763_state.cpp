/*
 * Keeps the settings of one set-up and the map of parameter values that is worked out from them. A
 * setter ends in Recalculate, which runs the calculation of one block, while
 * CalculateC763Registers runs them all in a fixed order and reports failures. Values get into the
 * map through SetParameter, either whole or merged into the bits already there. For a download,
 * GetNumDownloadParameters starts a walk over the map and GetNextDownloadParameter takes one entry
 * at a time, so a state has a single walk in progress.
 */
#include "vexa/common/scaling/c763_state.h"

#include <span>
#include <tuple>

#include "vexa/common/assign.h"
#include "vexa/common/scaling/c763_writes.h"

using vexa::c763::Bits;
using vexa::c763::kAllBits;

namespace {

constexpr uint8_t kBlackLuma = 16;
constexpr uint8_t kGreyLuma = 128;
// Chroma codes are centred on 128, so this value in both Cb and Cr means no colour.
constexpr uint8_t kNoChroma = 128;

}  // namespace

// The member initialisers leave the modes at 0, which is Off. Clear turns them into Unset, so that
// a block nobody has set up is noticed.
VexaC763State::VexaC763State() { VexaC763State::Clear(); }

// The status of Init is lost here, as a constructor cannot return it.
VexaC763State::VexaC763State(VEXA_C763Preset preset) : VexaC763State() { VexaC763State::Init(preset); }

VexaC763State::~VexaC763State() = default;

bool VexaC763State::operator==(const VexaC763State& other) const {
  const auto settings = [](const VexaC763State& s) {
    // A new setting has to be added to this list, or states that differ in it compare equal. The
    // effective transform is a result and not an input, so two states with the same settings can
    // differ until both have been calculated. The gamma bank counts too: equal curves in different
    // banks are unequal.
    return std::tie(s.mSourceVideoFormat, s.mSourceSpecs, s.mDestinationVideoFormat, s.mDestinationSpecs,
                    s.mScalerTransform, s.mEffectiveTransform, s.mUseROMScalerFilters, s.mBorderCropMode,
                    s.mBorderCropLeft, s.mBorderCropRight, s.mBorderCropTop, s.mBorderCropBottom, s.mPulldownMode,
                    s.mDeinterlaceCombMode, s.mDeinterlaceDiagFilter, s.mHEdgeEnhanceMode, s.mHEdgeEnhanceGain,
                    s.mHEdgeFilter, s.mVEdgeEnhanceMode, s.mVEdgeEnhanceGain, s.mBlockNoiseReduceMode,
                    s.mTemporalNoiseReduceMode, s.mMosquitoNoiseReduceMode, s.mBackgroundMatteY, s.mBackgroundMatteC,
                    s.mBorderMatteY, s.mBorderMatteCb, s.mBorderMatteCr, s.mInputFillMatteEnable, s.mInputFillMatteY,
                    s.mInputFillMatteCb, s.mInputFillMatteCr, s.mOutputFillMatteEnable, s.mOutputFillMatteY,
                    s.mOutputFillMatteCb, s.mOutputFillMatteCr, s.mVidProcEnable, s.mVidProcYGain, s.mVidProcCGain,
                    s.mVidProcYOffset, s.mVidProcCOffset, s.mVidProcGamma, s.mGammaLutMode, s.mGammaLutBank,
                    s.mGammaLutSize, s.mKeystoneEnable, s.mKeystoneAngle);
  };
  return settings(*this) == settings(other);
}

void VexaC763State::Clear() {
  ResetProcessing();
  mParameterMap.clear();
  // Clearing the map invalidates an iterator to any of its entries. In the empty map this one
  // equals the end, so a walk stops at once.
  mDownloadPosition = mParameterMap.begin();
  // Only the format names are forgotten; the specs of both rasters keep their numbers.
  mSourceVideoFormat = mDestinationVideoFormat = VEXA_VideoFormat_Unknown;
  mAutoTransformMode = VEXA_C763AutoTransformMode_None;
  mUseROMScalerFilters = false;
  mBorderCropMode = VEXA_C763CropBorderMode_Unset;
  mPulldownMode = VEXA_C763PulldownMode_Unset;
  mDeinterlaceCombMode = VEXA_C763DeinterlaceCombMode_Unset;
  mDeinterlaceDiagFilter = VEXA_C763DeinterlaceDiagFilter_Unset;
  mHEdgeEnhanceMode = VEXA_C763HEdgeEnhanceMode_Unset;
  mHEdgeFilter = VEXA_C763HEdgeFilter_Unset;
  mVEdgeEnhanceMode = VEXA_C763VEdgeEnhanceMode_Unset;
  mBlockNoiseReduceMode = VEXA_C763BlockNoiseReduceMode_Unset;
  mTemporalNoiseReduceMode = VEXA_C763TemporalNoiseReduceMode_Unset;
  mMosquitoNoiseReduceMode = VEXA_C763MosquitoNoiseReduceMode_Unset;
}

// Leaves the modes of the blocks and the parameter map alone, which Clear handles by itself.
void VexaC763State::ResetProcessing() {
  FreeGammaLutMemory();
  mScalerTransform.Clear();
  mEffectiveTransform.Clear();
  mBorderCropLeft = mBorderCropRight = mBorderCropTop = mBorderCropBottom = 0.0;
  mHEdgeEnhanceGain = mVEdgeEnhanceGain = 0.0;

  mBackgroundMatteY = mBorderMatteY = kBlackLuma;
  mBackgroundMatteC = mBorderMatteCb = mBorderMatteCr = kNoChroma;
  mInputFillMatteEnable = mOutputFillMatteEnable = false;
  mInputFillMatteY = mOutputFillMatteY = kGreyLuma;
  mInputFillMatteCb = mInputFillMatteCr = mOutputFillMatteCb = mOutputFillMatteCr = kNoChroma;

  mVidProcEnable = false;
  // Neutral values: with gains of 1, offsets of 0 and a gamma of 0, which stands for exponent 1,
  // switching the amplifier on does not alter the picture.
  mVidProcYGain = 1.0;
  mVidProcCGain = {1.0, 1.0};
  mVidProcYOffset = 0.0;
  mVidProcCOffset = {0.0, 0.0};
  mVidProcGamma = 0.0;

  mKeystoneEnable = false;
  mKeystoneAngle = 0.0;
}

QazStatus VexaC763State::Recalculate(Calculation calculation, bool deferCalculation) {
  // While a state is being filled in, a calculation may well fail for a mode that is yet to be set.
  if (!deferCalculation) std::ignore = (this->*calculation)();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaC763State::CalculateC763Registers() {
  // The order matters: the scaler transform narrows the windows that the two rasters have opened.
  VEXA_TRY(CalculateSourceVideoRegisters());
  VEXA_TRY(CalculateDestinationVideoRegisters());
  VEXA_TRY(CalculateScalerTransformRegisters());
  VEXA_TRY(CalculatePulldownModeRegisters());
  VEXA_TRY(CalculateDeinterlaceCombModeRegisters());
  VEXA_TRY(CalculateDeinterlaceDiagFilterRegisters());
  VEXA_TRY(CalculateHEdgeEnhanceRegisters());
  // The calculation before this one skips a filter that is not set; this call turns that case into
  // a failure.
  VEXA_TRY(CalculateHEdgeFilterRegisters());
  VEXA_TRY(CalculateVEdgeEnhanceRegisters());
  VEXA_TRY(CalculateBlockNoiseReduceModeRegisters());
  VEXA_TRY(CalculateTemporalNoiseReduceModeRegisters());
  VEXA_TRY(CalculateMosquitoNoiseReduceModeRegisters());
  VEXA_TRY(CalculateBackgroundMatteRegisters());
  VEXA_TRY(CalculateBorderMatteRegisters());
  VEXA_TRY(CalculateInputFillMatteRegisters());
  VEXA_TRY(CalculateOutputFillMatteRegisters());
  VEXA_TRY(CalculateVidProcRegisters());
  return CalculateKeystoneRegisters();
}

QazStatus VexaC763State::Init(const VEXA_C763PresetParam* params, uint32_t count) {
  if (!params) return QAZ_STATUS_NULL;
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (const auto& row : std::span(params, count)) {
    // The earlier status comes first, so a later failure does not replace it, and the loop goes on
    // after a bad row. If an identifier occurs twice, the later row wins.
    status = vexa::FirstFailure({status, SetParameter(row.id, row.value, kAllBits, 0)});
  }
  return status;
}

QazStatus VexaC763State::SetParameter(VEXA_C763ParamID id, uint32_t value, uint32_t mask, uint32_t shift) {
  const Bits bits{id, mask, shift};
  // This has to come before the map is indexed, which would add an entry for an unknown
  // identifier.
  if (!bits.IsValid()) return QAZ_STATUS_RANGE;
  uint32_t current = 0;
  // If the parameter is absent, GetParameter fails without touching `current`, which then stays 0.
  if (!bits.IsWhole()) std::ignore = GetParameter(id, current, kAllBits, 0);
  // For example, value 3 with mask 0xF0 and shift 4 turns 0x1205 into 0x1235. Adding an entry does
  // not invalidate the download position, but a walk already past that place will miss it.
  return vexa::Assign(mParameterMap[id], bits.Merge(current, value));
}

QazStatus VexaC763State::GetParameter(VEXA_C763ParamID id, uint32_t& value, uint32_t mask, uint32_t shift) const {
  const Bits bits{id, mask, shift};
  if (!bits.IsValid()) return QAZ_STATUS_RANGE;
  // A lookup by find adds nothing, so reading a parameter never causes it to be downloaded.
  const auto entry = mParameterMap.find(id);
  return entry == mParameterMap.end() ? QAZ_STATUS_FAIL : vexa::Assign(value, bits.Extract(entry->second));
}

QazStatus VexaC763State::GetNumDownloadParameters(uint32_t& count) {
  mDownloadPosition = mParameterMap.begin();
  return vexa::Assign(count, static_cast<uint32_t>(mParameterMap.size()));
}

QazStatus VexaC763State::GetNextDownloadParameter(VEXA_C763ParamID& id, uint32_t& value) {
  // Also the result if parameters were added to an empty map and GetNumDownloadParameters has not
  // been called since, because the position is still at the end.
  if (mDownloadPosition == mParameterMap.end()) return QAZ_STATUS_RANGE;
  std::tie(id, value) = *mDownloadPosition++;
  return QAZ_STATUS_SUCCESS;
}
