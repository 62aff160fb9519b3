#pragma once

#include <cstdint>

#include "vexa/device/tracks/effect_track_widget.h"
#include "vexa/sequencer/ring_track.h"

using VexaEffectWidgetInfo = vexa::TrackWidgetInfo<VexaEffectTrackWidget>;

struct VexaEffectTrackStatus {
  uint32_t effectLevel = 0;  ///< Effects that are queued and have not run yet.
  uint32_t lastEffectNumber = 0;
  uint32_t currentEffectNumber = 0;
  uint32_t currentSlot = 0;
  VexaSequencerTimes times = {};
};

namespace vexa {

struct EffectSlot : TrackSlot {
  uint32_t effectNumber = 0;  ///< kNoNumber until the slot holds an effect.
  int32_t effectStatus = 0;   ///< QAZ_STATUS_UNKNOWN until the effect has run.
  bool effectFlushed = false;
  bool effectComplete = false;            ///< Run or flushed.
  _VexaRegSequenceTask* tasks = nullptr;  ///< The track's run, borrowed from the sequencer.

  static constexpr auto kNumber = &EffectSlot::effectNumber;
  static constexpr auto kStatus = &EffectSlot::effectStatus;
  static constexpr auto kFlushed = &EffectSlot::effectFlushed;
  static constexpr auto kComplete = &EffectSlot::effectComplete;
};

}  // namespace vexa

/// Changes the settings of processing blocks on exact frames. An effect is the state of the blocks at the moment of its
/// transfer, and takes one slot.
class VexaEffectTrack : public vexa::RingTrack<VexaEffectTrackWidget, vexa::EffectSlot> {
 public:
  VexaEffectTrack();
  ~VexaEffectTrack() override;

  /// On at first: the blocks set their own mode for the sequence.
  virtual QazStatus SetWidgetSetupMode(bool setup);
  virtual bool GetWidgetSetupMode();

  /// On at first: a slot runs only with an effect in it. With it off the slots repeat what the blocks wrote at Prepare.
  virtual QazStatus SetTransferMode(bool transfer);
  virtual bool GetTransferMode();

  /// Queues an effect, even if a block fails, and gives its number unless the pointer is null. It does not wait: it
  /// fails if no slot is free.
  virtual QazStatus TransferEffect(uint32_t* effectNumber);
  /// Waits for a free slot.
  virtual QazStatus WaitForCompleteEffect(uint32_t timeoutMs);

  /// `status` is QAZ_STATUS_UNKNOWN until the effect has run. It is known until the next one of its slot has run.
  virtual QazStatus GetEffectStatus(uint32_t effectNumber, QazStatus& status);
  virtual QazStatus GetTrackStatus(VexaEffectTrackStatus& status);

  uint32_t GetTrackFlags() override;
  bool TaskInitRequired() override;
  bool TaskWriteRequired() override;
  QazStatus TaskInit(uint32_t slot, _VexaRegSequenceTask* tasks) override;

  void AdvanceTransferSlot() { Advance(mTransferSlot); }
  void AdvanceCompleteSlot() { Advance(mCompleteSlot); }

 protected:
  QazStatus GetWidgetNumTasks(VexaEffectTrackWidget& widget, uint32_t& count) override;
  QazStatus GetWidgetPipelineDepth(VexaEffectTrackWidget& widget, uint32_t& depth) override;
  QazStatus ReleaseWidget(VexaEffectTrackWidget& widget) override;
  bool WaitsForTransfers() const override;
  QazStatus OnPrepare(int64_t clockRate, int64_t clockScale) override;
  void OnSlotValid(SlotInfo& slot, const VexaSequencerData& data) override;
  void OnSlotDone(SlotInfo& slot, const VexaSequencerData& data) override;
  void OnFlush(const VexaSequencerData& data, SlotInfo& end) override;

  bool mWidgetSetupMode = true;
  bool mTransferMode = true;

  // The ring's numbers, in the words of this track.
  uint32_t& mLastEffectNumber = mLastNumber;
  uint32_t& mCurrentEffectNumber = mCurrentNumber;
};
