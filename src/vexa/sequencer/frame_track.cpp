#include "vexa/sequencer/frame_track.h"

#include <algorithm>
#include <utility>

#include "vexa/common/debug_units.h"
#include "vexa/common/status.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/sequencer/sequencer_reports.h"

namespace {

constexpr const char* kSource = "sequencer/frametrack";
constexpr int kUnit = VEXA_DebugUnit_FrameTrack;
constexpr vexa::TrackReports kReports{.name = "VexaFrameTrack",
                                      .source = kSource,
                                      .unit = kUnit,
                                      .slotUnit = VEXA_DebugUnit_FrameTrackSlots,
                                      .countQuery = "TasksRequired",
                                      .statusQuery = "GetTrackBufferStatus",
                                      .widget = "frame buffer",
                                      .transferSlot = "dma"};

// Settles the size in the record and, when playing, in the slot.
VexaDmaTransferBuffer PlanBlock(VexaFrameTrackBuffer& buffer, vexa::FrameSlot& slot, bool capture) {
  if (capture && buffer.dataSize == 0) buffer.dataSize = slot.dataSize1;
  buffer.dataSize = std::min(buffer.dataSize, slot.deviceSize);
  if (!capture) {
    slot.dataSize1 = buffer.dataSize;
    slot.dataOffset1 = buffer.dataOffset;
  }
  return {capture ? VEXA_DmaTransferType_CardToSystem : VEXA_DmaTransferType_SystemToCard, buffer.hostBuffer,
          slot.deviceAddress, std::min(buffer.dataSize, buffer.hostBufferSize)};
}

}  // namespace

VexaFrameTrackTransfer::~VexaFrameTrackTransfer() = default;

void VexaFrameTrackTransfer::Clear() {
  bufferNumber = 0;
  context = nullptr;
}

void VexaFrameTrackBuffer::Clear() {
  VexaFrameTrackTransfer::Clear();
  hostBuffer = nullptr;
  hostBufferSize = dataSize = dataOffset = 0;
}

VexaFrameTrack::VexaFrameTrack() : VexaFrameTrack(VEXA_SequencerTrackType_Frame, Direction::kPlayback) {}

VexaFrameTrack::VexaFrameTrack(VexaSequencerTrackType type, Direction direction) : BufferTrack(type, kReports) {
  mCaptureMode = direction == Direction::kCapture;
}

VexaFrameTrack::~VexaFrameTrack() { VexaFrameTrack::Release(); }

QazStatus VexaFrameTrack::SetWidgetSetupMode(bool setup) { return Configure(mWidgetSetupMode, setup); }
bool VexaFrameTrack::GetWidgetSetupMode() { return mWidgetSetupMode; }

QazStatus VexaFrameTrack::NextTrackBufferDeviceAddress(uint32_t& address, uint32_t& size) {
  const QazAutoLock lock(mTrackLock);
  if (!IsServing()) return QAZ_STATUS_FAIL;
  address = TransferSlot().deviceAddress;
  size = TransferSlot().deviceSize;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaFrameTrack::NextTrackBufferDataSize(uint32_t& size1, uint32_t& size2) {
  const QazAutoLock lock(mTrackLock);
  if (!IsServing()) return QAZ_STATUS_FAIL;
  size1 = TransferSlot().dataSize1;
  size2 = TransferSlot().dataSize2;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaFrameTrack::CheckTransfer() {
  if (!TakesTransfers()) return QAZ_STATUS_FAIL;
  return CheckTransferSlot("VexaFrameTrack::TransferTrackBuffer() no track buffer ready for transfer");
}

QazStatus VexaFrameTrack::TransferTrackBuffer(VexaFrameTrackTransfer* transfer) {
  if (transfer == nullptr) {
    // Refused here as any record is, so that a track's own list form is asked only for a slot it may hand over.
    {
      const QazAutoLock lock(mTrackLock);
      VEXA_TRY(CheckTransfer());
    }
    return TransferTrackBuffer(nullptr, nullptr, nullptr, nullptr);
  }

  VexaDmaTransferBuffer block;
  {
    const QazAutoLock lock(mTrackLock);
    VEXA_TRY(CheckTransfer());
    auto* buffer = dynamic_cast<VexaFrameTrackBuffer*>(transfer);
    if (buffer == nullptr) return QAZ_STATUS_FAIL;
    if (buffer->hostBuffer == nullptr) {
      VEXA_SEQUENCER_ERROR(kSource, kUnit, "VexaFrameTrack::TransferTrackBuffer() track buffer host address is NULL");
      return QAZ_STATUS_FAIL;
    }
    if (mWidgetList.empty()) return QAZ_STATUS_FAIL;
    block = PlanBlock(*buffer, TransferSlot(), mCaptureMode);
    PinTransferSlot();
  }

  std::list<VexaDmaTransferBase*> transfers{&block};
  return vexa::SuccessUnlessFailed(
      TransferTrackBuffer(&transfers, transfer->context, &transfer->bufferNumber, &transfer->status));
}

QazStatus VexaFrameTrack::TransferTrackBuffer(std::list<VexaDmaTransferBase*>* transfers, void* context,
                                              uint32_t* bufferNumber, VexaFrameTrackBufferStatus* status) {
  Transfer begun;
  {
    const QazAutoLock lock(mTrackLock);
    const std::optional<uint32_t> pinnedAt = std::exchange(mPinnedAt, std::nullopt);
    VEXA_TRY(CheckTransfer());
    if (pinnedAt && *pinnedAt != Generation()) return QAZ_STATUS_FAIL;
    if (!mCaptureMode) Renumber(TransferSlot(), NextNumber());
    if (bufferNumber != nullptr) *bufferNumber = TransferSlot().bufferNumber;
    begun = BeginTransfer(context);
  }

  VEXA_SEQUENCER_INFO(kSource, kUnit, "VexaFrameTrack::TransferTrackBuffer() transfer %s  slot %d", begun.Direction(),
                      begun.slot.slot);
  const QazStatus moved = Reported(RunList(transfers), "VexaFrameTrack::TransferTrackBuffer() frame dma failed");
  return FinishTransfer(begun, moved, [this, status](const SlotInfo& slot) {
    if (status != nullptr) LoadSlotStatus(&slot, *status);
  });
}

QazStatus VexaFrameTrack::RunList(const std::list<VexaDmaTransferBase*>* transfers) {
  if (transfers == nullptr || transfers->empty()) return QAZ_STATUS_SUCCESS;
  return mDmaIO != nullptr ? mDmaIO->DoDma(transfers) : QAZ_STATUS_NULL;
}

QazStatus VexaFrameTrack::WaitForTrackBuffer(uint32_t timeoutMs) { return WaitForTransferSlot(timeoutMs); }

QazStatus VexaFrameTrack::GetTrackBufferStatus(uint32_t bufferNumber, VexaFrameTrackBufferStatus& status) {
  return LookUp(bufferNumber, [&](const SlotInfo& slot) { LoadSlotStatus(&slot, status); });
}

QazStatus VexaFrameTrack::GetTrackStatus(VexaFrameTrackStatus& status) { return LoadTrackStatus(status); }

void VexaFrameTrack::LoadSlotStatus(const SlotInfo* slot, VexaFrameTrackBufferStatus& status) {
  if (slot == nullptr) return;
  slot->Load(status);
  status.deviceAddress = slot->deviceAddress;
}

QazStatus VexaFrameTrack::TaskInit(uint32_t slot, _VexaRegSequenceTask* tasks) {
  return ForEachRun(slot, tasks, "VexaFrameTrack::TaskInit() InitializeSequenceTasks failed",
                    [&](VexaFrameTrackWidget& widget, const SlotInfo&, _VexaRegSequenceTask* run) {
                      return widget.InitializeSequenceTasks(slot, mTrackAdvance, run);
                    });
}

QazStatus VexaFrameTrack::TaskWrite(uint32_t slot, _VexaRegSequenceTask* tasks) {
  return ForEachRun(slot, tasks, "VexaFrameTrack::TaskWrite() WriteSequenceTasks failed",
                    [&](VexaFrameTrackWidget& widget, const SlotInfo& info, _VexaRegSequenceTask* run) {
                      return widget.WriteSequenceTasks(slot, mTrackAdvance, info.dataOffset1, info.dataOffset2,
                                                       info.dataSize1, info.dataSize2, run);
                    });
}

QazStatus VexaFrameTrack::TaskRead(uint32_t slot, _VexaRegSequenceTask* tasks) {
  return ForEachRun(slot, tasks, "VexaFrameTrack::TaskRead() ReadSequenceTasks failed",
                    [&](VexaFrameTrackWidget& widget, SlotInfo& info, _VexaRegSequenceTask* run) {
                      return widget.ReadSequenceTasks(slot, mTrackAdvance, info.dataOffset1, info.dataOffset2,
                                                      info.dataSize1, info.dataSize2, run);
                    });
}

QazStatus VexaFrameTrack::GetWidgetNumTasks(VexaFrameTrackWidget& widget, uint32_t& count) {
  return widget.GetSequenceNumTasks(count);
}

QazStatus VexaFrameTrack::GetWidgetPipelineDepth(VexaFrameTrackWidget& widget, uint32_t& depth) {
  return widget.GetSequencePipelineDepth(mTrackAdvance, depth);
}

QazStatus VexaFrameTrack::ReleaseWidget(VexaFrameTrackWidget& widget) {
  return widget.ReleaseSequence(mCaptureMode, mWidgetSetupMode, mSlotCount);
}

QazStatus VexaFrameTrack::OnPrepare(int64_t, int64_t) {
  DealSlots();
  if (mWidgetList.empty()) return QAZ_STATUS_FAIL;
  PrepareWidgets([this](auto& widget) { return widget.PrepareSequence(mCaptureMode, mWidgetSetupMode, mSlotCount); });

  for (SlotInfo& slot : mSlotInfo) {
    VEXA_TRY(mWidgetList.front().widget->GetSequenceFrameBuffer(slot.slot, 0, slot.deviceAddress, slot.deviceSize));
    slot.dataSize1 = slot.deviceSize;
  }
  return QAZ_STATUS_SUCCESS;
}

void VexaFrameTrack::OnSlotValid(SlotInfo& slot, const VexaSequencerData& data) {
  BufferTrack::OnSlotValid(slot, data);
  if (mCaptureMode) Renumber(slot, NextNumber());
}

void VexaFrameTrack::OnFlush(const VexaSequencerData& data, SlotInfo&) {
  RewindLastNumber(data);
  SkipToNextLap(mTransferSlot);
}
