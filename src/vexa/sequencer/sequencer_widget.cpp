#include "vexa/sequencer/sequencer_widget.h"

#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/device/features/device_features.h"
#include "vexa/sequencer/sequencer_registers.h"

using namespace vexa::sequencer;

QazStatus VexaSequencerWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  if (!mFeatures->QueryExist(VEXA_Feature_VirtualRegisterBase) || !HasInstance(VEXA_Feature_SequencerVirtual)) {
    return QAZ_STATUS_NO_FEATURE;
  }
  BindVirtualRegisters(VEXA_Feature_SequencerVirtual);
  return BindRegisters(VEXA_Feature_SequencerWidget, VEXA_Feature_VirtualRegisterBase);
}

QazStatus VexaSequencerWidget::SetTrackConfig(uint32_t track, uint32_t id, VexaSequencerTrackType type,
                                              uint32_t advance, bool read, bool write, bool transfer) {
  if (track >= kTrackCount) return QAZ_STATUS_RANGE;
  const uint32_t word = kTrackId.Pack(id) | kTrackType.Pack(vexa::RowOrFirst(kTrackTypes, type).value) |
                        kTrackAdvance.Pack(advance) | kTrackRead.Pack(read) | kTrackWrite.Pack(write) |
                        kTrackTransfer.Pack(transfer);
  return vexa::SuccessUnlessFailed(mBank.Write(kTrackConfig.Moved(track * kTrackStride), word));
}

QazStatus VexaSequencerWidget::SetTrackState(uint32_t track, uint32_t validSlot, uint32_t completeSlot,
                                             uint32_t slotCount, uint32_t dropCount) {
  if (track >= kTrackCount || slotCount == 0) return QAZ_STATUS_RANGE;
  const uint32_t queueDepth = (validSlot + slotCount - completeSlot) % slotCount;
  const uint32_t word = kTrackDropCount.Pack(dropCount) | kTrackValidSlot.Pack(validSlot) |
                        kTrackCompleteSlot.Pack(completeSlot) | kTrackQueueDepth.Pack(queueDepth);
  return vexa::SuccessUnlessFailed(mBank.Write(kTrackState.Moved(track * kTrackStride), word));
}

QazStatus VexaSequencerWidget::BuildRegisterIndex() {
  Describe(kSequence, {kSequenceId, kMode});
  Describe(kConfig, {kSlots, kPipelineDepth, kTasks});
  Describe(kStatus, {kState, kCurrentSlot, kValidSlot, kQueueDepth});
  for (const vexa::Register& reg : kTimesAndCounters) Describe(reg);
  for (uint32_t track = 0; track < kTrackCount; ++track) {
    Describe(kTrackConfig.Moved(track * kTrackStride),
             {kTrackId, kTrackType, kTrackAdvance, kTrackRead, kTrackWrite, kTrackTransfer});
    Describe(kTrackState.Moved(track * kTrackStride),
             {kTrackDropCount, kTrackValidSlot, kTrackCompleteSlot, kTrackQueueDepth});
  }
  return QAZ_STATUS_SUCCESS;
}
