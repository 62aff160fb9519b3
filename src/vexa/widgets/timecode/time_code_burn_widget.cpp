#include "vexa/widgets/timecode/time_code_burn_widget.h"

#include "vexa/common/format.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/device/tracks/time_code_track_data.h"
#include "vexa/widgets/limited_write.h"
#include "vexa/widgets/timecode/time_code_burn_registers.h"

using namespace vexa::time_code_burn;
using vexa::Format;

namespace {

// Any other standard is taken for the first.
constexpr auto videoStandardToRegister = vexa::MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_1080i, 0},
    {VEXA_VideoStandard_720p, 1},
    {VEXA_VideoStandard_486i, 2},
    {VEXA_VideoStandard_576i, 3},
    {VEXA_VideoStandard_1080p, 4},
    {VEXA_VideoStandard_2k1556i, 5},
    {VEXA_VideoStandard_2k1080p, 6},
    {VEXA_VideoStandard_2k1080i, 7},
});

constexpr auto kVerticalCodes = vexa::MakeCodeTable<VexaTCBurnPosition>({
    {VEXA_TCBurnPosition_Bottom, 0},
    {VEXA_TCBurnPosition_BelowMiddle, 1},
    {VEXA_TCBurnPosition_AboveMiddle, 2},
    {VEXA_TCBurnPosition_Top, 3},
});

constexpr auto kHorizontalCodes = vexa::MakeCodeTable<VexaTCHorizontalBurnPosition>({
    {VEXA_TCHorizontalBurnPosition_Center, 0},
    {VEXA_TCHorizontalBurnPosition_Left, 1},
    {VEXA_TCHorizontalBurnPosition_Right, 2},
});

constexpr auto kModeCodes = vexa::MakeCodeTable<VexaTCBurnTransportMode>({
    {VEXA_TCBurnTransportMode_Stop, 0},
    {VEXA_TCBurnTransportMode_Pause, 1},
    {VEXA_TCBurnTransportMode_Play, 2},
    {VEXA_TCBurnTransportMode_FastForward, 3},
    {VEXA_TCBurnTransportMode_FastReverse, 4},
    {VEXA_TCBurnTransportMode_Record, 5},
});

constexpr uint32_t kUnavailable = 255;
constexpr uint32_t kLastSlot = 2;

constexpr VexaTCBurnPosition NearestEdge(VexaTCBurnPosition position) {
  return position <= VEXA_TCBurnPosition_BelowMiddle ? VEXA_TCBurnPosition_Bottom : VEXA_TCBurnPosition_Top;
}

constexpr QazStatus CheckNumber(uint32_t number, uint32_t count) {
  return number >= 1 && number <= count ? QAZ_STATUS_SUCCESS : QAZ_STATUS_RANGE;
}

}  // namespace

QazStatus VexaTimeCodeBurnWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_TimeCodeBurnWidget));
  BindVirtualRegisters(VEXA_Feature_TimeCodeBurnVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeBurnWidget::SetConfiguration(const VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  VEXA_TRY(VexaInternalTransport(configuration).GetVideoStandard(standard));
  VEXA_TRY(mBank.WriteTogether({
      {kStandard, videoStandardToRegister.Encode(standard).value_or(0)},
      {kSampling444, !configuration->IsSampling422()},
      {kRgb, configuration->IsColorSpaceRGB()},
  }));
  mConfiguration = *configuration;
  return StoreState(&mConfiguration, kConfiguration);
}

QazStatus VexaTimeCodeBurnWidget::GetConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(LoadState(&mConfiguration, kConfiguration));
  *configuration = mConfiguration;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeBurnWidget::SetBurnPosition(VexaTCBurnPosition position) {
  return mBank.WriteCode(kVertical, kVerticalCodes, position, QAZ_STATUS_FAIL);
}

QazStatus VexaTimeCodeBurnWidget::GetBurnPosition(VexaTCBurnPosition& position) {
  return mBank.ReadCode(kVertical, kVerticalCodes, position, QAZ_STATUS_FAIL);
}

QazStatus VexaTimeCodeBurnWidget::SetFullBurnPosition(VexaTCBurnPosition vertical,
                                                      VexaTCHorizontalBurnPosition horizontal) {
  const auto column = kHorizontalCodes.Encode(horizontal);
  if (!kVerticalCodes.Encode(vertical) || !column) return QAZ_STATUS_FAIL;
  VEXA_TRY(mBank.WriteCode(kVertical, kVerticalCodes, NearestEdge(vertical), QAZ_STATUS_FAIL));
  return mBank.Write(kHorizontal, *column);
}

QazStatus VexaTimeCodeBurnWidget::GetFullBurnPosition(VexaTCBurnPosition& vertical,
                                                      VexaTCHorizontalBurnPosition& horizontal) {
  VEXA_TRY(mBank.ReadCode(kVertical, kVerticalCodes, vertical, QAZ_STATUS_FAIL));
  vertical = NearestEdge(vertical);
  return mBank.ReadCode(kHorizontal, kHorizontalCodes, horizontal, QAZ_STATUS_FAIL);
}

QazStatus VexaTimeCodeBurnWidget::SetTransportMode(VexaTCBurnTransportMode mode) {
  return mBank.WriteCode(kTransportMode, kModeCodes, mode, QAZ_STATUS_FAIL);
}

QazStatus VexaTimeCodeBurnWidget::GetTransportMode(VexaTCBurnTransportMode& mode) {
  return mBank.ReadCode(kTransportMode, kModeCodes, mode, QAZ_STATUS_FAIL);
}

QazStatus VexaTimeCodeBurnWidget::SetBurnEnable(bool enable) { return mBank.Write(kOverlay, enable); }
QazStatus VexaTimeCodeBurnWidget::GetBurnEnable(bool& enable) { return mBank.Read(kOverlay, enable); }

QazStatus VexaTimeCodeBurnWidget::SetBottomBurnEnable(bool enable) { return mBank.Write(kBottomOverlay, enable); }
QazStatus VexaTimeCodeBurnWidget::GetBottomBurnEnable(bool& enable) { return mBank.Read(kBottomOverlay, enable); }

QazStatus VexaTimeCodeBurnWidget::SetAudioBarNumbersEnable(bool enable) { return mBank.Write(kBarsEnable, enable); }
QazStatus VexaTimeCodeBurnWidget::GetAudioBarNumbersEnable(bool& enable) { return mBank.Read(kBarsEnable, enable); }

QazStatus VexaTimeCodeBurnWidget::SetShow_S_BeforeSlotIndication(bool show) { return mBank.Write(kShowS, show); }
QazStatus VexaTimeCodeBurnWidget::GetShow_S_BeforeSlotIndication(bool& show) { return mBank.Read(kShowS, show); }

QazStatus VexaTimeCodeBurnWidget::SetTopLineMagnification(VexaTCBurnTopLineMagnification size) {
  return mBank.Write(kTopLineSize, size);
}
QazStatus VexaTimeCodeBurnWidget::GetTopLineMagnification(VexaTCBurnTopLineMagnification& size) {
  return mBank.Read(kTopLineSize, size);
}

QazStatus VexaTimeCodeBurnWidget::SetAudioBarSource(VexaTCBurnAudioBarSource source) {
  return mBank.Write(kBarSource, source);
}
QazStatus VexaTimeCodeBurnWidget::GetAudioBarSource(VexaTCBurnAudioBarSource& source) {
  return mBank.Read(kBarSource, source);
}

QazStatus VexaTimeCodeBurnWidget::SetCharacterSurround(uint32_t level) { return WriteLimited(mBank, kSurround, level); }
QazStatus VexaTimeCodeBurnWidget::GetCharacterSurround(uint32_t& level) { return mBank.Read(kSurround, level); }
QazStatus VexaTimeCodeBurnWidget::SetAudioBarUpdateRate(uint32_t rate) {
  return WriteLimited(mBank, kBarUpdateRate, rate);
}
QazStatus VexaTimeCodeBurnWidget::GetAudioBarUpdateRate(uint32_t& rate) { return mBank.Read(kBarUpdateRate, rate); }
QazStatus VexaTimeCodeBurnWidget::SetAudioBarDecay(uint32_t factor) { return WriteLimited(mBank, kBarDecay, factor); }
QazStatus VexaTimeCodeBurnWidget::GetAudioBarDecay(uint32_t& factor) { return mBank.Read(kBarDecay, factor); }

QazStatus VexaTimeCodeBurnWidget::SetTimeCode(uint32_t low, uint32_t high) {
  VEXA_TRY(mBank.Write(kTimeCodeLow, low));
  return mBank.Write(kTimeCodeHigh, high);
}

QazStatus VexaTimeCodeBurnWidget::SetStorageAsUnavailable(uint32_t state) {
  return SetStorageState(state, kUnavailable);
}

QazStatus VexaTimeCodeBurnWidget::SetStorageState(uint32_t state, uint32_t value) {
  VEXA_TRY(CheckNumber(state, kStateCount));
  uint32_t right = value % 10;
  uint32_t left = value / 10;
  if (left == 0) left = kSpace;
  if (value == kUnavailable) left = right = kDash;
  VEXA_TRY_EXACT(mBank.Write(Right(kStorage, state), right));
  return mBank.Write(Left(kStorage, state), left);
}

QazStatus VexaTimeCodeBurnWidget::GetStorageState(uint32_t state, uint32_t& codes) {
  VEXA_TRY(CheckNumber(state, kStateCount));
  uint32_t right = 0;
  uint32_t left = 0;
  VEXA_TRY_EXACT(mBank.Exact().Read(Right(kStorage, state), right));
  const QazStatus status = mBank.Read(Left(kStorage, state), left);
  if (QazFailed(status)) return status;
  codes = left << 4 | right;
  return status;
}

QazStatus VexaTimeCodeBurnWidget::SetStorageValidStates(uint32_t count) {
  return count <= kStateCount ? mBank.Write(kValidStates, count) : QAZ_STATUS_RANGE;
}

QazStatus VexaTimeCodeBurnWidget::GetStorageValidStates(uint32_t& count) { return mBank.Read(kValidStates, count); }

QazStatus VexaTimeCodeBurnWidget::SetStorageSlotIndication(uint32_t slot) {
  return mBank.Write(kSlot, slot <= kLastSlot ? slot : 0);
}

QazStatus VexaTimeCodeBurnWidget::GetStorageSlotIndication(uint32_t& slot) { return mBank.Read(kSlot, slot); }

QazStatus VexaTimeCodeBurnWidget::SetNumberOfAudioBars(uint32_t pair, uint32_t level) {
  VEXA_TRY(CheckNumber(pair, kPairCount));
  VEXA_TRY_EXACT(WriteLimited(mBank, Right(kAudioLevel, pair), level));
  return WriteLimited(mBank, Left(kAudioLevel, pair), level);
}

QazStatus VexaTimeCodeBurnWidget::GetNumberOfAudioBars(uint32_t pair, uint32_t& right, uint32_t& left) {
  VEXA_TRY(CheckNumber(pair, kPairCount));
  VEXA_TRY_EXACT(mBank.Exact().Read(Right(kAudioLevel, pair), right));
  return mBank.Read(Left(kAudioLevel, pair), left);
}

QazStatus VexaTimeCodeBurnWidget::SetVideoSource(VexaVideoSource source) { return WriteSource(kInput.source, source); }
QazStatus VexaTimeCodeBurnWidget::GetVideoSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kInput.source, source);
}

QazStatus VexaTimeCodeBurnWidget::PrepareSequence(bool syncWrite, bool syncRead, uint32_t, bool) {
  return syncWrite && !syncRead ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

QazStatus VexaTimeCodeBurnWidget::ReleaseSequence(bool, bool, uint32_t, bool) { return QAZ_STATUS_SUCCESS; }

QazStatus VexaTimeCodeBurnWidget::GetSequencePipelineDepth(bool, bool, uint32_t, uint32_t advance, uint32_t& depth) {
  depth = advance + 1;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeBurnWidget::GetSequenceNumTasks(bool, bool, uint32_t, uint32_t& count) {
  count = 2;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTimeCodeBurnWidget::WriteSequenceTasks(bool, bool, uint32_t, uint32_t, uint32_t advance,
                                                     _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) {
  return vexa::WriteTimeCodeTasks(tasks, advance + 1, mBank.Number(kTimeCodeLow), data);
}

QazStatus VexaTimeCodeBurnWidget::BuildRegisterIndex() {
  Describe(kControl, {kStandard, kSampling444, kTransportMode, kRgb, kVertical, kTopLineSize, kOverlay, kBottomOverlay,
                      kHorizontal, kBarsEnable, kBarSource, kSurround, kBarUpdateRate, kBarDecay});
  Describe(kTimeCodeLow);
  Describe(kTimeCodeHigh);

  Describe(kStorage);
  for (uint32_t state = 1; state <= kStateCount; ++state) {
    if (state == kStateCount) Describe(kStorage5);
    DescribeField(Right(kStorage, state).Named(Format("Storage State%u Right Digit", state).c_str()));
    DescribeField(Left(kStorage, state).Named(Format("Storage State%u Left Digit", state).c_str()));
  }
  for (const auto& field : {kValidStates, kSlot, kShowS}) DescribeField(field);

  Describe(kAudioLevel);
  for (uint32_t pair = 1; pair <= kPairCount; ++pair) {
    DescribeField(Right(kAudioLevel, pair).Named(Format("Audio%u Right", pair).c_str()));
    DescribeField(Left(kAudioLevel, pair).Named(Format("Audio%u Left", pair).c_str()));
  }
  for (const auto& level : kLevels) DescribeValue(level);  // Only the last field names them.

  Describe(kInput.reg, {kInput.source});
  Describe(kConfiguration);
  return QAZ_STATUS_SUCCESS;
}
