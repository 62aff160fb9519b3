#pragma once

#include <cstdint>

#include "vexa/device/tracks/register_track_data.h"
#include "vexa/device/tracks/register_track_widget.h"
#include "vexa/sequencer/ring_track.h"

using VexaRegisterWidgetInfo = vexa::TrackWidgetInfo<VexaRegisterTrackWidget>;

namespace vexa {

struct RegisterSlot : ExchangeSlot {
  uint32_t syncNumber = 0;  ///< kNoNumber until the slot holds an exchange.
  void* context = nullptr;
  bool writeDone = false;
  bool readDone = false;
  _VexaRegSequenceTask* taskRun = nullptr;  ///< The track's run, borrowed from the sequencer.

  static constexpr auto kNumber = &RegisterSlot::syncNumber;
};

}  // namespace vexa

/// Writes and reads registers on exact frames. Each slot is one exchange, whose sync number modulo the slot count is
/// the slot. With neither sync mode the slots repeat what the widgets wrote at Prepare.
///
/// One thread may write while another reads.
class VexaRegisterTrack : public vexa::RingTrack<VexaRegisterTrackWidget, vexa::RegisterSlot> {
 public:
  VexaRegisterTrack();
  ~VexaRegisterTrack() override;

  /// On at first: the blocks set their own mode for the sequence.
  virtual QazStatus SetWidgetSetupMode(bool setup);
  virtual bool GetWidgetSetupMode();

  /// A slot runs only after TransferWriteData has given it its data.
  virtual QazStatus SetSyncWriteMode(bool syncWrite);
  virtual bool GetSyncWriteMode();

  /// A slot is used again only after TransferReadData has collected its results.
  virtual QazStatus SetSyncReadMode(bool syncRead);
  virtual bool GetSyncReadMode();

  /// Neither waits: they fail if no slot is ready. Every widget is called, and the first one's failure is given, but
  /// the slot is handed over all the same. `data` may be null.
  virtual QazStatus TransferWriteData(VexaRegisterTrackData* data);
  virtual QazStatus TransferReadData(VexaRegisterTrackData* data);
  virtual QazStatus WaitForWriteData(uint32_t timeoutMs);
  virtual QazStatus WaitForReadData(uint32_t timeoutMs);

  /// An exchange is known until the next one of its slot is complete.
  virtual QazStatus GetRegisterDataStatus(uint32_t syncNumber, VexaRegisterTrackSyncStatus& status);
  virtual QazStatus GetTrackStatus(VexaRegisterTrackStatus& status);

  uint32_t GetTrackFlags() override;
  bool TaskInitRequired() override;
  bool TaskWriteRequired() override;
  bool TaskReadRequired() override;
  QazStatus TaskInit(uint32_t slot, _VexaRegSequenceTask* tasks) override;

  void LoadSlotStatus(const SlotInfo* slot, VexaRegisterTrackSyncStatus& status);
  uint32_t NextSyncNumber(uint32_t slot);
  void AdvanceWriteSlot() { Advance(mTransferSlot); }
  void AdvanceReadSlot() { Advance(mCompleteSlot); }

 protected:
  QazStatus GetWidgetNumTasks(VexaRegisterTrackWidget& widget, uint32_t& count) override;
  QazStatus GetWidgetPipelineDepth(VexaRegisterTrackWidget& widget, uint32_t& depth) override;
  QazStatus ReleaseWidget(VexaRegisterTrackWidget& widget) override;
  bool WaitsForTransfers() const override;
  QazStatus OnPrepare(int64_t clockRate, int64_t clockScale) override;
  bool OnTaskValid(SlotInfo& slot) override;
  void OnSlotDone(SlotInfo& slot, const VexaSequencerData& data) override;
  void OnSlotFlushed(SlotInfo& slot, bool queued) override;
  void WakeWaiters() override;
  /// Keeps the slot count, the ring's places and the last sync number.
  void OnRelease() override {}

  bool mWidgetSetupMode = true;
  bool mSyncWriteMode = false;
  bool mSyncReadMode = false;

  // The ring's places and numbers, in the words of this track.
  uint32_t& mWriteSlot = mTransferSlot;
  uint32_t& mReadSlot = mCompleteSlot;
  uint32_t& mSyncCount = mTransferCount;
  uint32_t& mLastSyncNumber = mLastNumber;
  uint32_t& mCurrentSyncNumber = mCurrentNumber;

 private:
  using WidgetTransfer = decltype(&VexaRegisterTrackWidget::WriteSequenceTasks);

  bool CanWrite() const;
  bool CanRead() const;
  QazStatus Exchange(WidgetTransfer transfer, const SlotInfo& slot, VexaRegisterTrackData& data);
  void Queue(SlotInfo& slot);
  void Complete(SlotInfo& slot);

  QazEvent mReadEvent;  // The reader's own, so that it cannot clear a signal that is meant for the writer.
};
