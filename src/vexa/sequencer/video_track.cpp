#include "vexa/sequencer/video_track.h"

#include "vexa/common/debug_units.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/sequencer/sequencer_reports.h"

namespace {

constexpr const char* kSource = "sequencer/videotrack";
constexpr int kUnit = VEXA_DebugUnit_VideoTrack;
constexpr vexa::TrackReports kReports{.name = "VexaVideoTrack",
                                      .source = kSource,
                                      .unit = kUnit,
                                      .slotUnit = VEXA_DebugUnit_VideoTrackSlots,
                                      .countQuery = "TasksRequired",
                                      .statusQuery = "GetVideoBufferStatus",
                                      .widget = "frame buffer",
                                      .transferSlot = "dma"};

}  // namespace

VexaVideoTrackTransfer::~VexaVideoTrackTransfer() = default;

void VexaVideoTrackTransfer::Clear() {
  hostBuffer = context = nullptr;
  hostBufferSize = bufferNumber = 0;
}

VexaVideoTrack::VexaVideoTrack() : BufferTrack(VEXA_SequencerTrackType_Video, kReports) {}

VexaVideoTrack::~VexaVideoTrack() { VexaVideoTrack::Release(); }

QazStatus VexaVideoTrack::SetWidgetSetupMode(bool setup) { return Configure(mWidgetSetupMode, setup); }
bool VexaVideoTrack::GetWidgetSetupMode() { return mWidgetSetupMode; }

QazStatus VexaVideoTrack::NextVideoBufferDeviceAddress(uint32_t& address) {
  const QazAutoLock lock(mTrackLock);
  if (!mPrepared) return QAZ_STATUS_FAIL;
  address = TransferSlot().deviceAddress;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoTrack::TransferVideoBuffer(VexaVideoTrackTransfer& transfer) {
  Transfer begun;
  {
    const QazAutoLock lock(mTrackLock);
    if (!TakesTransfers()) return QAZ_STATUS_FAIL;
    VEXA_TRY(CheckTransferSlot("VexaVideoTrack::TransferVideoBuffer() no frame buffer ready for transfer"));

    SlotInfo& slot = TransferSlot();
    slot.hostBuffer = transfer.hostBuffer;
    slot.hostBufferSize = transfer.hostBufferSize;
    if (!mCaptureMode) Renumber(slot, NextBufferNumber(slot.slot));
    transfer.bufferNumber = slot.bufferNumber;
    transfer.deviceAddress = slot.deviceAddress;
    begun = BeginTransfer(transfer.context);
  }

  const QazStatus moved = Reported(MovePicture(begun), "VexaVideoTrack::TransferVideoBuffer() frame dma failed");
  return FinishTransfer(begun, moved, [&](const SlotInfo& slot) { LoadSlotStatus(&slot, transfer.status); });
}

QazStatus VexaVideoTrack::MovePicture(const Transfer& transfer) {
  const SlotInfo& slot = transfer.slot;
  VEXA_SEQUENCER_INFO(kSource, kUnit,
                      "VexaVideoTrack::TransferVideoBuffer() transfer %s  slot %d  address %08x  size %d",
                      transfer.Direction(), slot.slot, slot.deviceAddress, slot.hostBufferSize);
  if (slot.hostBuffer == nullptr) return QAZ_STATUS_SUCCESS;
  if (slot.hostBufferSize == 0 || slot.hostBufferSize > slot.deviceSize) return QAZ_STATUS_BAD_PARAM;
  return vexa::MoveBlock(mDmaIO, transfer.toCard, slot.hostBuffer, slot.deviceAddress, slot.hostBufferSize);
}

QazStatus VexaVideoTrack::WaitForVideoBuffer(uint32_t timeoutMs) { return WaitForTransferSlot(timeoutMs); }

QazStatus VexaVideoTrack::GetVideoBufferStatus(uint32_t bufferNumber, VexaVideoTrackBufferStatus& status) {
  if (bufferNumber == vexa::kNoNumber) return QAZ_STATUS_FAIL;
  return LookUp(bufferNumber, [&](const SlotInfo& slot) { LoadSlotStatus(&slot, status); });
}

QazStatus VexaVideoTrack::GetTrackStatus(VexaVideoTrackStatus& status) { return LoadTrackStatus(status); }

void VexaVideoTrack::LoadSlotStatus(const SlotInfo* slot, VexaVideoTrackBufferStatus& status) {
  if (slot == nullptr) return;
  slot->Load(status);
  status.hostBuffer = slot->hostBuffer;
  status.hostBufferSize = slot->hostBufferSize;
  status.deviceAddress = slot->deviceAddress;
}

uint32_t VexaVideoTrack::NextBufferNumber(uint32_t slot) {
  return NextNumberFor(slot, [&](uint32_t counter) { return counter % mSlotCount == slot; });
}

bool VexaVideoTrack::TaskInitRequired() { return true; }

QazStatus VexaVideoTrack::TaskInit(uint32_t slot, _VexaRegSequenceTask* tasks) {
  return ForEachRun(slot, tasks, "VexaVideoTrack::TaskInit() WriteSequenceTasks failed",
                    [&](VexaVideoTrackWidget& widget, SlotInfo& info, _VexaRegSequenceTask* run) {
                      return widget.WriteSequenceTasks(slot, mTrackAdvance, info.deviceAddress, info.deviceSize, run);
                    });
}

QazStatus VexaVideoTrack::GetWidgetNumTasks(VexaVideoTrackWidget& widget, uint32_t& count) {
  return widget.GetSequenceNumTasks(count);
}

QazStatus VexaVideoTrack::GetWidgetPipelineDepth(VexaVideoTrackWidget& widget, uint32_t& depth) {
  return widget.GetSequencePipelineDepth(mTrackAdvance, depth);
}

QazStatus VexaVideoTrack::ReleaseWidget(VexaVideoTrackWidget& widget) {
  return widget.ReleaseSequence(mCaptureMode, mWidgetSetupMode);
}

QazStatus VexaVideoTrack::OnPrepare(int64_t, int64_t) {
  DealSlots();
  PrepareWidgets([this](auto& widget) { return widget.PrepareSequence(mCaptureMode, mWidgetSetupMode); });
  return QAZ_STATUS_SUCCESS;
}

void VexaVideoTrack::OnSlotValid(SlotInfo& slot, const VexaSequencerData& data) {
  BufferTrack::OnSlotValid(slot, data);
  if (mCaptureMode) Renumber(slot, NextBufferNumber(slot.slot));
}

void VexaVideoTrack::OnFlush(const VexaSequencerData& data, SlotInfo&) { RewindLastNumber(data); }
