/*
 * Moves the ancillary packets of two video fields between host buffers and a frame slot on the
 * card. Both track classes hand TransferFields a plan that checks the sizes, fills in the caller's
 * buffer and the slot, and sets up a DMA for each field that has data. The plan runs under the
 * track lock, and the DMAs run after that scope has ended. Capture takes sizes and offsets from
 * the slot, while playback packs the fields into it and records where they lie.
 */
#include "vexa/sequencer/anc_tracks.h"

#include <array>
#include <list>

#include "vexa/device/dma/dma_transfer.h"

namespace {

// In 64 bits, where the largest sizes round up.
constexpr uint64_t DmaSize(uint32_t dataSize, uint32_t alignMask) {
  // The mask must be a power of two minus 1. With mask 3, 5 bytes become 8. A size of 0xFFFFFFFF
  // becomes 0x100000000, which fails the callers' limit checks, where 32-bit arithmetic would wrap
  // to 0 and pass.
  return (uint64_t{dataSize} + alignMask) & ~uint64_t{alignMask};
}

}  // namespace

void VexaAncTrackBuffer::Clear() {
  VexaFrameTrackTransfer::Clear();
  field1Buffer = field2Buffer = nullptr;
  field1BufferSize = field1DataSize = field1DeviceAddress = 0;
  field2BufferSize = field2DataSize = field2DeviceAddress = 0;
}

namespace vexa {

// One video field, as the record and the slot have it.
struct AncTrack::Field {
  bool HasData() const { return host != nullptr && dataSize != 0; }

  // The DMA of `size` bytes, which the caller has found to fit.
  void Move(VexaDmaTransferType direction, uint32_t cardAddress, uint64_t size) {
    deviceAddress = cardAddress;
    dma = {direction, host, cardAddress, static_cast<uint32_t>(size)};
  }

  void* host;
  uint32_t hostSize;
  // The references bind to the caller's buffer and to the slot, so what a plan assigns here is
  // visible in both at once.
  uint32_t& dataSize;
  uint32_t& deviceAddress;
  uint32_t& slotOffset;
  uint32_t& slotSize;
  VexaDmaTransferBuffer& dma;
};

template <typename Plan>
QazStatus AncTrack::TransferFields(VexaAncTrackBuffer* buffer, const char* source, const char* notReady, Plan plan) {
  // Declared outside the locked scope because the transfer list below holds pointers to these
  // until the transfer call returns.
  std::array<VexaDmaTransferBuffer, 2> dmas;
  {
    const QazAutoLock lock(mTrackLock);
    if (!mPrepared || !mTransferMode) return QAZ_STATUS_FAIL;
    VEXA_TRY(CheckTransferSlot(notReady, source));

    if (buffer != nullptr) {
      if (mWidgetList.empty()) return QAZ_STATUS_FAIL;
      SlotInfo& slot = TransferSlot();
      // Aggregate initialization goes by position, so these values must keep the order of Field's
      // members.
      Fields fields{{{buffer->field1Buffer, buffer->field1BufferSize, buffer->field1DataSize,
                      buffer->field1DeviceAddress, slot.dataOffset1, slot.dataSize1, dmas[0]},
                     {buffer->field2Buffer, buffer->field2BufferSize, buffer->field2DataSize,
                      buffer->field2DeviceAddress, slot.dataOffset2, slot.dataSize2, dmas[1]}}};
      VEXA_TRY(plan(fields, slot));
      // Reached only when the plan succeeds, so a refused transfer leaves the slot unpinned and
      // can be tried again.
      PinTransferSlot();
    }
  }
  if (buffer == nullptr) return TransferTrackBuffer(nullptr, nullptr, nullptr, nullptr);

  std::list<VexaDmaTransferBase*> transfers;
  for (VexaDmaTransferBuffer& dma : dmas) {
    // A size of 0 marks a field that the plan chose not to move.
    if (dma.size != 0) transfers.push_back(&dma);
  }
  return TransferTrackBuffer(&transfers, buffer->context, &buffer->bufferNumber, &buffer->status);
}

}  // namespace vexa

VexaAncExtractorTrack::VexaAncExtractorTrack() : AncTrack(VEXA_SequencerTrackType_AncExtractor, Direction::kCapture) {}

bool VexaAncExtractorTrack::TaskInitRequired() { return true; }
bool VexaAncExtractorTrack::TaskReadRequired() { return true; }

QazStatus VexaAncExtractorTrack::NextTrackBufferDeviceAddress(uint32_t& address1, uint32_t& size1, uint32_t& address2,
                                                              uint32_t& size2) {
  const QazAutoLock lock(mTrackLock);
  if (!mPrepared) return QAZ_STATUS_FAIL;
  const SlotInfo& slot = TransferSlot();
  // The sizes are the packets' own, not rounded up as the DMA's are.
  address1 = slot.deviceAddress + slot.dataOffset1;
  size1 = slot.dataSize1;
  address2 = slot.deviceAddress + slot.dataOffset2;
  size2 = slot.dataSize2;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncExtractorTrack::TransferTrackBuffer(VexaAncTrackBuffer* buffer) {
  const auto plan = [this](Fields& fields, const SlotInfo& slot) {
    for (Field& field : fields) {
      const uint64_t size = DmaSize(field.slotSize, mAlignMask);
      if (field.host != nullptr) {
        // The rounded size has to fit: 10 captured bytes need a 12-byte buffer. If field 2 fails
        // here, field 1's outputs are already set, but no DMA has run.
        if (size > field.hostSize) return QAZ_STATUS_FAIL;
        field.dataSize = field.slotSize;
      }
      field.deviceAddress = 0;
      if (field.HasData()) field.Move(VEXA_DmaTransferType_CardToSystem, slot.deviceAddress + field.slotOffset, size);
    }
    return QAZ_STATUS_SUCCESS;
  };
  return TransferFields(buffer, "sequencer/ancextractortrack",
                        "VexaAncExtractorTrack::TransferTrackBuffer() no track buffer ready for transfer", plan);
}

VexaAncInserterTrack::VexaAncInserterTrack() : AncTrack(VEXA_SequencerTrackType_AncInserter, Direction::kPlayback) {}

bool VexaAncInserterTrack::TaskWriteRequired() { return true; }

QazStatus VexaAncInserterTrack::TransferTrackBuffer(VexaAncTrackBuffer* buffer) {
  bool leftOut = false;
  const auto plan = [this, &leftOut](Fields& fields, const SlotInfo& slot) {
    // Both fields are checked before either is changed, so a failure here leaves buffer and slot
    // as they were.
    for (const Field& field : fields) {
      if (field.HasData() && field.hostSize != 0 && field.dataSize > field.hostSize) return QAZ_STATUS_FAIL;
    }

    uint32_t offset = 0;
    for (Field& field : fields) {
      // The hardware sends whatever the size covers, so a field that is not moved must have none.
      field.deviceAddress = field.slotSize = 0;
      if (!field.HasData()) continue;
      field.slotOffset = offset;
      const uint64_t size = DmaSize(field.dataSize, mAlignMask);
      // The offset grows only by sizes that passed this test, so the subtraction cannot wrap. In a
      // 16-byte slot, a 10-byte field 1 takes 12; a 5-byte field 2 then needs 8, finds 4 and is
      // left out.
      if (size > slot.deviceSize - offset) {
        leftOut = true;
        continue;
      }
      field.slotSize = field.dataSize;
      field.Move(VEXA_DmaTransferType_SystemToCard, slot.deviceAddress + offset, size);
      offset += field.dma.size;
    }
    return QAZ_STATUS_SUCCESS;
  };
  VEXA_TRY(TransferFields(buffer, "sequencer/ancinsertertrack",
                          "VexaAncInserterTrack::TransferTrackBuffer() no track buffer ready for transfer", plan));
  // The frame has been queued by now. A failed transfer returns its own status above and hides a
  // field left out.
  return leftOut ? QAZ_STATUS_RANGE : QAZ_STATUS_SUCCESS;
}
