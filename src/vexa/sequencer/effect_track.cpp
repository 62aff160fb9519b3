#include "vexa/sequencer/effect_track.h"

#include "vexa/common/debug_units.h"
#include "vexa/sequencer/sequencer_reports.h"

namespace {

constexpr const char* kSource = "sequencer/effecttrack";
constexpr int kUnit = VEXA_DebugUnit_EffectTrack;
constexpr vexa::TrackReports kReports{.name = "VexaEffectTrack",
                                      .source = kSource,
                                      .unit = kUnit,
                                      .slotUnit = VEXA_DebugUnit_VideoTrackSlots,
                                      .countQuery = "NumTasksRequired",
                                      .statusQuery = "GetEffectStatus",
                                      .widget = "effect widget",
                                      .transferSlot = "transfer"};

}  // namespace

VexaEffectTrack::VexaEffectTrack() : RingTrack(VEXA_SequencerTrackType_Effect, kReports) {}

VexaEffectTrack::~VexaEffectTrack() { VexaEffectTrack::Release(); }

QazStatus VexaEffectTrack::SetWidgetSetupMode(bool setup) { return Configure(mWidgetSetupMode, setup); }
bool VexaEffectTrack::GetWidgetSetupMode() { return mWidgetSetupMode; }

QazStatus VexaEffectTrack::SetTransferMode(bool transfer) { return Configure(mTransferMode, transfer); }
bool VexaEffectTrack::GetTransferMode() { return mTransferMode; }

QazStatus VexaEffectTrack::TransferEffect(uint32_t* effectNumber) {
  QazStatus status = QAZ_STATUS_SUCCESS;
  {
    const QazAutoLock lock(mTrackLock);
    if (!IsServing() || !mTransferMode) return QAZ_STATUS_FAIL;
    SlotInfo& slot = TransferSlot();
    if (slot.sequencerOwned) {
      VEXA_SEQUENCER_ERROR(kSource, kUnit, "VexaEffectTrack::TransferEffect() no effect ready for transfer");
      return QAZ_STATUS_FAIL;
    }

    Renumber(slot, NextNumber());
    slot.effectComplete = slot.effectFlushed = false;
    slot.effectStatus = QAZ_STATUS_UNKNOWN;
    if (effectNumber != nullptr) *effectNumber = slot.effectNumber;
    VEXA_SEQUENCER_INFO(kSource, kUnit,
                        "VexaEffectTrack::TransferEffect() slot=%d currSlot=%d currEffect=%d lastEffect=%d", slot.slot,
                        mCurrentSlot, mCurrentNumber, mLastNumber);

    status = ForEachRun(slot.slot, slot.tasks, "VexaEffectTrack::QueueVideoBuffer() effect transfer failed",
                        [this](VexaEffectTrackWidget& widget, const SlotInfo& info, _VexaRegSequenceTask* run) {
                          return widget.WriteSequenceTasks(info.slot, mTrackAdvance, run);
                        });
    slot.sequencerOwned = true;
    AdvanceTransferSlot();
  }
  WakeSequencer();
  return status;
}

QazStatus VexaEffectTrack::WaitForCompleteEffect(uint32_t timeoutMs) {
  return WaitUntil(*mTrackEvent, mTransferMode, timeoutMs, [this] { return !TransferSlot().sequencerOwned; });
}

QazStatus VexaEffectTrack::GetEffectStatus(uint32_t effectNumber, QazStatus& status) {
  return LookUp(effectNumber, [&](const SlotInfo& slot) { status = QazStatus(slot.effectStatus); });
}

QazStatus VexaEffectTrack::GetTrackStatus(VexaEffectTrackStatus& status) {
  const QazAutoLock lock(mTrackLock);
  if (!IsServing()) return QAZ_STATUS_FAIL;
  status = {.effectLevel = CountSlots(&SlotInfo::sequencerOwned),
            .lastEffectNumber = mLastNumber,
            .currentEffectNumber = mCurrentNumber,
            .currentSlot = mCurrentSlot};
  vexa::CopyTimes(mTimes, status.times);
  return QAZ_STATUS_SUCCESS;
}

uint32_t VexaEffectTrack::GetTrackFlags() {
  const uint32_t direction = VEXA_SequencerTrackFlag_Write;
  return mTransferMode ? direction | VEXA_SequencerTrackFlag_Transfer : direction;
}

bool VexaEffectTrack::TaskInitRequired() { return true; }

// TaskWrite has nothing to do, but this has the sequencer send what TransferEffect wrote.
bool VexaEffectTrack::TaskWriteRequired() { return true; }

QazStatus VexaEffectTrack::TaskInit(uint32_t slot, _VexaRegSequenceTask* tasks) {
  const QazAutoLock lock(mTrackLock);
  if (slot < mSlotInfo.size()) mSlotInfo[slot].tasks = tasks;
  return ForEachRun(slot, tasks, "VexaEffectTrack::TaskInit() InitializeSequenceTasks failed",
                    [&](VexaEffectTrackWidget& widget, const SlotInfo&, _VexaRegSequenceTask* run) {
                      return widget.InitializeSequenceTasks(slot, mTrackAdvance, run);
                    });
}

QazStatus VexaEffectTrack::GetWidgetNumTasks(VexaEffectTrackWidget& widget, uint32_t& count) {
  return widget.GetSequenceNumTasks(count);
}

QazStatus VexaEffectTrack::GetWidgetPipelineDepth(VexaEffectTrackWidget& widget, uint32_t& depth) {
  return widget.GetSequencePipelineDepth(mTrackAdvance, depth);
}

QazStatus VexaEffectTrack::ReleaseWidget(VexaEffectTrackWidget& widget) {
  return widget.ReleaseSequence(mWidgetSetupMode, mSlotCount);
}

bool VexaEffectTrack::WaitsForTransfers() const { return mTransferMode; }

QazStatus VexaEffectTrack::OnPrepare(int64_t, int64_t) {
  PrepareWidgets([this](auto& widget) { return widget.PrepareSequence(mWidgetSetupMode, mSlotCount); });
  return QAZ_STATUS_SUCCESS;
}

void VexaEffectTrack::OnSlotValid(SlotInfo& slot, const VexaSequencerData&) { slot.effectStatus = QAZ_STATUS_UNKNOWN; }

void VexaEffectTrack::OnSlotDone(SlotInfo& slot, const VexaSequencerData&) {
  slot.effectComplete = true;
  Archive(slot);
  AdvanceCompleteSlot();
}

void VexaEffectTrack::OnFlush(const VexaSequencerData&, SlotInfo&) { SkipToNextLap(mTransferSlot); }
