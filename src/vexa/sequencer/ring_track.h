#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <optional>
#include <vector>

#include "qaz/event.h"
#include "qaz/lock.h"
#include "qaz/timer.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/sequencer/sequencer_reports.h"
#include "vexa/sequencer/sequencer_track.h"
#include "vexa/sequencer/slot_ring.h"

class VexaDevice;

namespace vexa {

/// The number of a slot that has held nothing yet.
inline constexpr uint32_t kNoNumber = 0xFFFFFFFF;

/// One widget of a track, with its place in the track's run of tasks.
template <typename Widget>
struct TrackWidgetInfo {
  Widget* widget = nullptr;
  uint32_t numTasks = 0;
  uint32_t taskIndex = 0;
  uint32_t pipelineDepth = 0;
};

/// What every kind of track knows about a slot. Each kind names the number of what the slot holds, the slot's status
/// and its two end flags in its own words, and points `kNumber`, `kStatus`, `kFlushed` and `kComplete` at them.
struct TrackSlot {
  uint32_t slot = 0;
  uint32_t sequencerOwned = 0;      ///< 1 while the sequencer holds the slot; 0 while it waits for the application.
  uint32_t sequencerSlotCount = 0;  ///< The driver's count word at the hand-over, then at the completion.
  VexaSequencerTimes times = {};
  bool numbered = false;  ///< The slot has held a number since its ring was made. One that has not matches none.
};

/// The slot of the tracks that move a buffer or exchange registers.
struct ExchangeSlot : TrackSlot {
  int32_t slotStatus = 0;  ///< QAZ_STATUS_UNKNOWN while pending.
  bool bufferFlushed = false;
  bool bufferComplete = false;

  static constexpr auto kStatus = &ExchangeSlot::slotStatus;
  static constexpr auto kFlushed = &ExchangeSlot::bufferFlushed;
  static constexpr auto kComplete = &ExchangeSlot::bufferComplete;
};

/// How one kind of track words its reports.
struct TrackReports {
  const char* name;
  const char* source;  ///< Of the track's unit, as "sequencer/videotrack".
  int unit;
  int slotUnit;  ///< For the reports at each hand-over and completion.
  const char* countQuery;
  const char* statusQuery;
  const char* widget;
  const char* transferSlot;
};

/// The core of every track of the library: its widgets, a ring of slots that passes between the application and the
/// sequencer, and the history of the last lap. What goes through the ring is numbered by a counter that is never reset.
///
/// The application calls Initialize, adds widgets and sets the modes, all of which a prepared track refuses with
/// QAZ_STATUS_FAIL. Transfers, waits and status queries give the same unless the track is prepared in ValidWait mode,
/// and when another thread releases it under them. One thread transfers at a time, and only while the sequencer exists
/// and is not in its Prepare. The widgets are borrowed until Release.
template <typename Widget, typename Slot>
class RingTrack : public VexaSequencerTrack {
 public:
  using SlotInfo = Slot;

  /// Drops any widgets that were added before.
  virtual QazStatus Initialize(VexaDevice* device);

  /// A widget may be added twice, and is then removed one entry at a time.
  virtual QazStatus AddWidget(Widget* widget);
  virtual QazStatus RemoveWidget(Widget* widget);

  /// By how many frames the track's tasks lead the slot's own frame.
  virtual QazStatus SetTrackAdvance(uint32_t advance) { return Configure(mTrackAdvance, advance); }
  uint32_t GetTrackAdvance() override { return mTrackAdvance; }

  uint32_t NumTasksRequired() override;
  uint32_t PipelineDepthRequired() override;
  bool SeqStateRequired() override { return true; }
  bool SlotValidRequired() override { return true; }
  bool SlotDoneRequired() override { return true; }
  QazStatus Prepare(VexaSequencerMode mode, uint32_t slotCount, int64_t clockRate, int64_t clockScale,
                    QazEvent* event) override;
  QazStatus Release() override;
  QazStatus Flush(VexaSequencerData* data) override;
  uint32_t TaskValid(uint32_t slot) override;
  QazStatus SequenceState(VexaSequencerData* data, VexaSequencerTrackData* trackData) override;
  QazStatus SlotValid(VexaSequencerData* data) override;
  QazStatus SlotDone(VexaSequencerData* data) override;

 protected:
  /// The destructor of each kind calls Release, while it can still release the widgets.
  RingTrack(VexaSequencerTrackType type, const TrackReports& reports) : mReports(reports) { mTrackType = type; }

  // Where the kinds differ. All are called with the lock held.

  virtual QazStatus GetWidgetNumTasks(Widget& widget, uint32_t& count) = 0;
  virtual QazStatus GetWidgetPipelineDepth(Widget& widget, uint32_t& depth) = 0;
  virtual QazStatus ReleaseWidget(Widget& widget) = 0;
  /// Whether the slots wait for the application to pass mTransferSlot over them.
  virtual bool WaitsForTransfers() const = 0;
  /// Readies the new ring and the widgets.
  virtual QazStatus OnPrepare(int64_t clockRate, int64_t clockScale) = 0;
  /// Whether a free slot may go to the driver.
  virtual bool OnTaskValid(Slot& slot) { return slot.sequencerOwned || !WaitsForTransfers(); }
  virtual void OnSlotValid(Slot&, const VexaSequencerData&) {}
  virtual void OnSlotDone(Slot& slot, const VexaSequencerData& data) = 0;
  /// After the flush has marked the slot; `queued` tells whether the driver held it.
  virtual void OnSlotFlushed(Slot& /*slot*/, bool /*queued*/) {}
  /// After the flush has moved mTransferSlot. Its walk stopped at `end`.
  virtual void OnFlush(const VexaSequencerData& /*data*/, Slot& /*end*/) {}
  virtual void ReportSlotDone(const VexaSequencerData& data);
  /// What else Release forgets, after the current slot and its times. Most kinds forget the ring's places, the last
  /// number and the slot count; Prepare sets them again.
  virtual void OnRelease() { mTransferSlot = mCompleteSlot = mLastNumber = mSlotCount = 0; }
  virtual void WakeWaiters() { mTrackEvent->Signal(); }

  /// Gives the status, after reporting it behind the text if it is a failure.
  QazStatus Reported(QazStatus status, const char* failure) const {
    if (QazFailed(status)) VEXA_SEQUENCER_ERROR(mReports.source, mReports.unit, "%s  status %08x", failure, status);
    return status;
  }

  /// Not with the lock held, which the worker would wake up only to wait for.
  void WakeSequencer() {
    const QazAutoLock lock(&mEventLock);
    if (mSequencerEvent != nullptr) mSequencerEvent->Signal();
  }

  // These take the lock.

  template <typename Setting>
  QazStatus Configure(Setting& setting, Setting value) {
    const QazAutoLock lock(mTrackLock);
    if (mPrepared) return QAZ_STATUS_FAIL;
    setting = value;
    return QAZ_STATUS_SUCCESS;
  }

  /// Gives `use(slot)`, or QAZ_STATUS_RANGE if the ring has no such slot.
  template <typename Use>
  QazStatus WithSlot(uint32_t index, Use use) {
    const QazAutoLock lock(mTrackLock);
    return index < mSlotInfo.size() ? use(mSlotInfo[index]) : QAZ_STATUS_RANGE;
  }

  /// Calls `step(widget, slot, the widget's run of the tasks)` for each widget, and reports the failure that ends it.
  template <typename Step>
  QazStatus ForEachRun(uint32_t index, _VexaRegSequenceTask* tasks, const char* failure, Step step) {
    return WithSlot(index, [&](Slot& slot) {
      if (tasks == nullptr) return Reported(QAZ_STATUS_NULL, failure);
      for (const auto& info : mWidgetList) {
        VEXA_TRY(Reported(step(*info.widget, slot, tasks + info.taskIndex), failure));
      }
      return QAZ_STATUS_SUCCESS;
    });
  }

  /// Waits until `ready()` holds, if the setting `mode` allows the wait. An event serves one waiter.
  template <typename Ready>
  QazStatus WaitUntil(QazEvent& event, const bool& mode, uint32_t timeoutMs, Ready ready);

  /// Calls `load(slot)` for the entry of the ring, or else of the history, that holds the number.
  template <typename Load>
  QazStatus LookUp(uint32_t number, Load load);

  void Advance(uint32_t& index) {
    const QazAutoLock lock(mTrackLock);
    if (!mSlotInfo.empty()) index = SlotAfter(index, mSlotCount);
  }

  /// Draws the next number, first moving the counter to `slot` in the next lap unless `onSlot(counter)` holds.
  template <typename OnSlot>
  uint32_t NextNumberFor(uint32_t slot, OnSlot onSlot) {
    const QazAutoLock lock(mTrackLock);
    if (mSlotCount != 0 && !onSlot(mTransferCount)) SkipToNextLap(slot);
    return NextNumber();
  }

  static uint32_t NumberOf(const Slot& slot) { return slot.*Slot::kNumber; }
  static void Renumber(Slot& slot, uint32_t number) {
    slot.*Slot::kNumber = number;
    slot.numbered = true;
  }
  static bool Holds(const Slot& slot, uint32_t number) { return slot.numbered && NumberOf(slot) == number; }

  // These need the lock.

  bool IsServing() const { return mPrepared && mMode != VEXA_SequencerMode_FreeRun; }
  Slot& TransferSlot() { return mSlotInfo[mTransferSlot]; }

  template <typename Predicate>
  uint32_t CountSlots(Predicate counts) const {
    return static_cast<uint32_t>(std::ranges::count_if(mSlotInfo, counts));
  }

  uint32_t NextNumber() { return mLastNumber = mTransferCount++; }
  void SkipToNextLap(uint32_t slot) { mTransferCount = (mTransferCount / mSlotCount + 1) * mSlotCount + slot; }

  /// Enters the slot, which should be the one at mCompleteSlot, in the history.
  void Archive(const Slot& slot);

  /// Calls `prepare(widget)` for each widget. A failure is only reported.
  template <typename Step>
  void PrepareWidgets(Step prepare) {
    for (const auto& info : mWidgetList) {
      if (const QazStatus status = prepare(*info.widget); QazFailed(status)) {
        VEXA_SEQUENCER_ERROR(mReports.source, mReports.unit, "%s::Prepare() prepare %s failed  status %08x",
                             mReports.name, mReports.widget, status);
      }
    }
  }

  const TrackReports& mReports;
  /// Re-entrant. Both live as long as the track, which cannot be copied or moved.
  QazLock* mTrackLock = &mOwnLock;
  QazEvent* mTrackEvent = &mOwnEvent;  ///< Signalled when a slot completes.

  std::list<TrackWidgetInfo<Widget>> mWidgetList;
  uint32_t mTrackAdvance = 0;
  VexaSequencerMode mMode = VEXA_SequencerMode_None;
  bool mPrepared = false;

  // These tell a call that let go of the lock what happened meanwhile.
  uint32_t mReleaseCount = 0;
  uint32_t mFlushCount = 0;

  std::vector<Slot> mSlotInfo;
  uint32_t mSlotCount = 0;     ///< Of the last Prepare; the kinds that keep it after Release say so.
  uint32_t mTransferSlot = 0;  ///< The next that the application fills or empties.
  uint32_t mCompleteSlot = 0;  ///< The next to enter the history.
  uint32_t mTransferCount = 0;
  uint32_t mLastNumber = 0;
  int64_t mClockRate = 0;  ///< As Prepare was given them.
  int64_t mClockScale = 0;

  // As of the last SequenceState.
  uint32_t mCurrentNumber = 0;
  uint32_t mCurrentSlot = 0;
  VexaSequencerTimes mTimes = {};

  std::vector<Slot> mSlotHistory;  ///< By number modulo mSlotHistoryCount.
  uint32_t mSlotHistoryCount = 0;  ///< Of the last Prepare, even when the history is gone.

  /// The sequencer's clock event, borrowed from Prepare to Release; it is set and signalled under mEventLock.
  QazEvent* mSequencerEvent = nullptr;
  QazLock mEventLock;  ///< Once Release has returned, no transfer is still about to signal the event.

 private:
  QazLock mOwnLock;
  QazEvent mOwnEvent;

  static void StoreTimes(const VexaSequencerData& data, VexaSequencerTimes& times) {
    times[VEXA_SequencerTime_Run] = data.runTime;
    times[VEXA_SequencerTime_Interrupt] = data.interruptTime;
    times[VEXA_SequencerTime_Device] = data.deviceTime;
    times[VEXA_SequencerTime_System] = data.systemTime;
  }

  void SetSequencerEvent(QazEvent* event) {
    const QazAutoLock lock(&mEventLock);
    mSequencerEvent = event;
  }
};

template <typename Widget, typename Slot>
QazStatus RingTrack<Widget, Slot>::Initialize(VexaDevice*) {
  const QazAutoLock lock(mTrackLock);
  mWidgetList.clear();
  return QAZ_STATUS_SUCCESS;
}

template <typename Widget, typename Slot>
QazStatus RingTrack<Widget, Slot>::AddWidget(Widget* widget) {
  const QazAutoLock lock(mTrackLock);
  if (mPrepared) return QAZ_STATUS_FAIL;
  if (widget == nullptr) return QAZ_STATUS_NULL;
  mWidgetList.push_back({.widget = widget});
  return QAZ_STATUS_SUCCESS;
}

template <typename Widget, typename Slot>
QazStatus RingTrack<Widget, Slot>::RemoveWidget(Widget* widget) {
  const QazAutoLock lock(mTrackLock);
  if (mPrepared) return QAZ_STATUS_FAIL;
  if (widget == nullptr) return QAZ_STATUS_NULL;
  const auto found = std::ranges::find(mWidgetList, widget, &TrackWidgetInfo<Widget>::widget);
  if (found == mWidgetList.end()) return QAZ_STATUS_FAIL;
  mWidgetList.erase(found);
  return QAZ_STATUS_SUCCESS;
}

template <typename Widget, typename Slot>
uint32_t RingTrack<Widget, Slot>::NumTasksRequired() {
  const QazAutoLock lock(mTrackLock);
  uint32_t total = 0;
  for (auto& info : mWidgetList) {
    uint32_t count = 0;
    if (const QazStatus status = GetWidgetNumTasks(*info.widget, count); QazFailed(status)) {
      VEXA_SEQUENCER_ERROR(mReports.source, mReports.unit, "%s::%s() GetSequenceNumTasks failed  status %08x",
                           mReports.name, mReports.countQuery, status);
      return static_cast<uint32_t>(status);
    }
    info.numTasks = count;
    info.taskIndex = total;
    total += count;
  }
  return total;
}

template <typename Widget, typename Slot>
uint32_t RingTrack<Widget, Slot>::PipelineDepthRequired() {
  const QazAutoLock lock(mTrackLock);
  uint32_t deepest = 0;
  for (auto& info : mWidgetList) {
    uint32_t depth = 0;
    if (const QazStatus status = GetWidgetPipelineDepth(*info.widget, depth); QazFailed(status)) {
      VEXA_SEQUENCER_ERROR(mReports.source, mReports.unit,
                           "%s::PipelineRequired() GetSequencePipelineDepth failed  status %08x", mReports.name,
                           status);
      return static_cast<uint32_t>(status);
    }
    info.pipelineDepth = depth;
    deepest = std::max(deepest, depth);
  }
  return deepest;
}

template <typename Widget, typename Slot>
QazStatus RingTrack<Widget, Slot>::Prepare(VexaSequencerMode mode, uint32_t slotCount, int64_t clockRate,
                                           int64_t clockScale, QazEvent* event) {
  const QazAutoLock lock(mTrackLock);
  VEXA_TRY(Release());
  if (slotCount == 0) return QAZ_STATUS_RANGE;

  mMode = mode;
  mSlotCount = slotCount;
  mClockRate = clockRate;
  mClockScale = clockScale;
  mTransferSlot = mCompleteSlot = 0;
  SetSequencerEvent(event);
  VEXA_TRY(MakeRing(mSlotInfo, slotCount));
  mSlotHistoryCount = slotCount;
  if (mode != VEXA_SequencerMode_FreeRun) VEXA_TRY(MakeRing(mSlotHistory, slotCount));
  for (uint32_t i = 0; i < slotCount; ++i) {
    mSlotInfo[i].slot = i;
    mSlotInfo[i].*Slot::kNumber = kNoNumber;
  }
  mLastNumber = kNoNumber;

  VEXA_TRY(OnPrepare(clockRate, clockScale));
  mPrepared = true;
  return QAZ_STATUS_SUCCESS;
}

template <typename Widget, typename Slot>
QazStatus RingTrack<Widget, Slot>::Release() {
  const QazAutoLock lock(mTrackLock);
  if (mPrepared) {
    for (const auto& info : mWidgetList) {
      if (const QazStatus status = ReleaseWidget(*info.widget); QazFailed(status)) {
        VEXA_SEQUENCER_ERROR(mReports.source, mReports.unit, "%s::Release() release %s failed  status %08x",
                             mReports.name, mReports.widget, status);
      }
    }
  }

  mPrepared = false;
  ++mReleaseCount;
  SetSequencerEvent(nullptr);
  FreeRing(mSlotInfo);
  FreeRing(mSlotHistory);
  mCurrentNumber = mCurrentSlot = 0;
  std::ranges::fill(mTimes, 0);
  OnRelease();
  WakeWaiters();
  return QAZ_STATUS_SUCCESS;
}

template <typename Widget, typename Slot>
QazStatus RingTrack<Widget, Slot>::Flush(VexaSequencerData* data) {
  if (data == nullptr) return QAZ_STATUS_NULL;
  const QazAutoLock lock(mTrackLock);
  if (mSlotInfo.empty()) return QAZ_STATUS_SUCCESS;

  Slot& end = WalkFlushedSlots(mSlotInfo, *data, [this](Slot& slot) {
    if (slot.*Slot::kComplete) return;
    const bool queued = slot.sequencerOwned != 0;
    slot.sequencerOwned = 0;
    slot.*Slot::kFlushed = slot.*Slot::kComplete = true;
    OnSlotFlushed(slot, queued);
  });
  mTransferSlot = SlotAfterFlush(*data, mSlotCount);
  ++mFlushCount;
  OnFlush(*data, end);

  WakeWaiters();
  VEXA_SEQUENCER_INFO(mReports.source, mReports.unit, "%s::Flush() Flush  current %d  flush %d  %s %d", mReports.name,
                      data->slot, data->validSlot, mReports.transferSlot, mTransferSlot);
  return QAZ_STATUS_SUCCESS;
}

template <typename Widget, typename Slot>
uint32_t RingTrack<Widget, Slot>::TaskValid(uint32_t slot) {
  const QazAutoLock lock(mTrackLock);
  return slot < mSlotInfo.size() && OnTaskValid(mSlotInfo[slot]) ? 1 : 0;
}

template <typename Widget, typename Slot>
QazStatus RingTrack<Widget, Slot>::SequenceState(VexaSequencerData* data, VexaSequencerTrackData* trackData) {
  if (data == nullptr) return QAZ_STATUS_NULL;
  return WithSlot(data->slot, [&](const Slot& slot) {
    mCurrentNumber = NumberOf(slot);
    mCurrentSlot = slot.slot;
    StoreTimes(*data, mTimes);
    if (trackData != nullptr) {
      trackData->completeSlot = SlotBefore(mCompleteSlot, mSlotCount);
      trackData->validSlot = SlotBefore(WaitsForTransfers() ? mTransferSlot : trackData->completeSlot, mSlotCount);
    }
    return QAZ_STATUS_SUCCESS;
  });
}

template <typename Widget, typename Slot>
QazStatus RingTrack<Widget, Slot>::SlotValid(VexaSequencerData* data) {
  if (data == nullptr) return QAZ_STATUS_NULL;
  return WithSlot(data->slot, [&](Slot& slot) {
    StoreTimes(*data, slot.times);
    slot.sequencerSlotCount = data->slotCount;
    OnSlotValid(slot, *data);
    VEXA_SEQUENCER_INFO(mReports.source, mReports.slotUnit, "%s::SlotValid() slot %d  valid count %d  time %d",
                        mReports.name, data->slot, data->validCount, static_cast<int32_t>(data->interruptTime));
    return QAZ_STATUS_SUCCESS;
  });
}

template <typename Widget, typename Slot>
QazStatus RingTrack<Widget, Slot>::SlotDone(VexaSequencerData* data) {
  if (data == nullptr) return QAZ_STATUS_NULL;
  return WithSlot(data->slot, [&](Slot& slot) {
    slot.sequencerOwned = 0;
    slot.*Slot::kStatus = data->driverState < 0 ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS;
    StoreTimes(*data, slot.times);
    slot.sequencerSlotCount = data->slotCount;
    OnSlotDone(slot, *data);
    WakeWaiters();
    ReportSlotDone(*data);
    return QAZ_STATUS_SUCCESS;
  });
}

template <typename Widget, typename Slot>
void RingTrack<Widget, Slot>::ReportSlotDone(const VexaSequencerData& data) {
  VEXA_SEQUENCER_INFO(mReports.source, mReports.slotUnit,
                      "%s::SlotDone() slot %d  valid count %d  time %d  slot count %d", mReports.name, data.slot,
                      data.validCount, static_cast<int32_t>(data.interruptTime), data.slotCount);
}

template <typename Widget, typename Slot>
void RingTrack<Widget, Slot>::Archive(const Slot& slot) {
  if (slot.slot != mCompleteSlot) {
    VEXA_SEQUENCER_ERROR(mReports.source, mReports.unit, "%s::SlotDone() sequencer slot %d != track slot %d",
                         mReports.name, slot.slot, mCompleteSlot);
  }
  if (!mSlotHistory.empty()) mSlotHistory[NumberOf(slot) % mSlotHistoryCount] = slot;
}

template <typename Widget, typename Slot>
template <typename Ready>
QazStatus RingTrack<Widget, Slot>::WaitUntil(QazEvent& event, const bool& mode, uint32_t timeoutMs, Ready ready) {
  QazTimer timer;
  timer.Start();
  for (std::optional<uint32_t> releaseCount;; event.WaitForSignal(timeoutMs)) {
    const QazAutoLock lock(mTrackLock);
    if (!releaseCount) releaseCount = mReleaseCount;
    if (!IsServing() || !mode || *releaseCount != mReleaseCount) return QAZ_STATUS_FAIL;

    event.Clear();
    if (ready()) return QAZ_STATUS_SUCCESS;
    if (timer.Timeout(timeoutMs)) return QAZ_STATUS_TIMEOUT;
  }
}

// The counter outlives a sequence, so a number does not tell its slot and the whole ring is searched.
template <typename Widget, typename Slot>
template <typename Load>
QazStatus RingTrack<Widget, Slot>::LookUp(uint32_t number, Load load) {
  const QazAutoLock lock(mTrackLock);
  if (!IsServing()) return QAZ_STATUS_FAIL;

  const auto inRing = std::ranges::find_if(mSlotInfo, [number](const Slot& slot) { return Holds(slot, number); });
  const Slot* found = inRing != mSlotInfo.end() ? &*inRing : &mSlotHistory[number % mSlotHistoryCount];
  if (!Holds(*found, number)) {
    VEXA_SEQUENCER_ERROR(mReports.source, mReports.unit, "%s::%s() buffer number does not match  request %d  buffer %d",
                         mReports.name, mReports.statusQuery, number, NumberOf(*found));
    return QAZ_STATUS_FAIL;
  }
  load(*found);
  return QAZ_STATUS_SUCCESS;
}

}  // namespace vexa
