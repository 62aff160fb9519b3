/*
 * Drives the second inserter on top of a base class that keeps a ring of card buffers and the
 * stored configurations. SetSourceConfiguration turns a signal into register values and remembers
 * it. SelectBuffer, which the base calls when a ring buffer is chosen, then splits that buffer by
 * the remembered scan, which is why the source has to be set first. In a sequence,
 * WriteSequenceTasks prepares the addresses and byte counts as register tasks instead of writing
 * them at once.
 */
#include "vexa/widgets/anc/anc_inserter_v2_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/video/sdi_payload.h"
#include "vexa/device/tracks/task_builder.h"
#include "vexa/widgets/anc/anc_inserter_registers.h"
#include "vexa/widgets/anc/raster.h"

using namespace vexa::anc;
using namespace vexa::anc::inserter;
using vexa::StoreKeepingResult;
using vexa::WriteTask;

namespace {

// The values index the caller's task array, and kTaskCount is the number that GetSequenceNumTasks
// reports. A new task belongs before kTaskCount and must also be filled in by WriteSequenceTasks.
enum Task : uint32_t { kAddressTaskF1, kAddressTaskF2, kCountsTask, kTaskCount };

// Adding 3 and clearing the two low bits turns 5 into 8, while 0 and 8 stay as they are.
constexpr uint32_t RoundUpToWords(uint32_t bytes) { return (bytes + 3) & ~uint32_t{3}; }

}  // namespace

// With false, the base refuses to prepare or release a sequence that captures.
VexaAncInserterV2Widget::VexaAncInserterV2Widget() : VexaAncRingWidget(/*captures=*/false) {}

QazStatus VexaAncInserterV2Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindBothBanks(VEXA_Feature_AncInserterWidget, VEXA_Feature_AncInserterVirtual);
}

QazStatus VexaAncInserterV2Widget::SetSourceConfiguration(const VexaVideoConfiguration* configuration,
                                                          const VexaSDITransport* transport) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // The signal is resolved and checked before the members change, so a rejected raster leaves the
  // remembered source as it was.
  const VexaSDITransport signal = SourceTransport(*configuration, transport);
  const Raster raster(signal);
  VEXA_TRY(CheckRaster(raster));
  mVideoConfiguration = *configuration;
  mSDITransport = signal;

  VEXA_TRY(WriteRaster(mBank, raster));
  // The members are passed, not the arguments, so the identifier is built from the resolved
  // transport even if the caller gave null.
  VEXA_TRY(SetPayloadIDConfiguration(&mVideoConfiguration, &mSDITransport));
  VEXA_TRY(WritePayloadLines(mBank, raster));
  VEXA_TRY(ClearChromaWindows(raster));
  // Storing comes last, so the virtual registers receive the new source only after the register
  // steps have gone through.
  return vexa::SuccessUnlessFailed(StoreSourceConfiguration());
}

QazStatus VexaAncInserterV2Widget::SetConfiguration(const VexaAncBufferConfiguration* configuration) {
  return vexa::SuccessUnlessFailed(VexaAncRingWidget::SetConfiguration(configuration));
}

QazStatus VexaAncInserterV2Widget::UpdateBufferNumber(uint32_t number) {
  return vexa::SuccessUnlessFailed(VexaAncRingWidget::UpdateBufferNumber(number));
}

QazStatus VexaAncInserterV2Widget::SelectBuffer(const Buffer& buffer) {
  if (mSDITransport.IsProgressive()) {
    // Field 1 takes the whole buffer here, and the zeros below replace whatever an interlaced
    // signal left in field 2.
    VEXA_TRY(SetField1MemInsertion(buffer.whole.size, buffer.field1.address));
    return SetField2MemInsertion(0, 0);
  }
  // For a buffer of 0x2000 bytes at 0x14000 with field offsets 0 and 0x1000, field 1 gets 0x1000
  // bytes at 0x14000 and field 2 gets 0x1000 at 0x15000.
  VEXA_TRY(SetField1MemInsertion(buffer.whole.size / 2, buffer.field1.address));
  return SetField2MemInsertion(buffer.whole.size / 2, buffer.field2.address);
}

QazStatus VexaAncInserterV2Widget::EnableInsertion() {
  VEXA_TRY(SetVancYEnable(true));
  VEXA_TRY(SetVancCEnable(true));
  VEXA_TRY(SetHancYEnable(true));
  VEXA_TRY(SetHancCEnable(true));
  VEXA_TRY(SetMemInsertionEnable(true));
  VEXA_TRY(SetPayloadIDYEnable(true));
  VEXA_TRY(SetPayloadIDField1Enable(true));
  return vexa::SuccessUnlessFailed(SetPayloadIDField2Enable(true));
}

QazStatus VexaAncInserterV2Widget::DisableInsertion() {
  // Reading from memory stops before the blanking switches are cleared, the mirror of
  // EnableInsertion, which starts it after they are set.
  VEXA_TRY(SetMemInsertionEnable(false));
  VEXA_TRY(SetVancYEnable(false));
  VEXA_TRY(SetVancCEnable(false));
  VEXA_TRY(SetHancYEnable(false));
  VEXA_TRY(SetHancCEnable(false));
  VEXA_TRY(SetPayloadIDYEnable(false));
  VEXA_TRY(SetPayloadIDCEnable(false));
  VEXA_TRY(SetPayloadIDField1Enable(false));
  return vexa::SuccessUnlessFailed(SetPayloadIDField2Enable(false));
}

QazStatus VexaAncInserterV2Widget::SetPayloadIDConfiguration(const VexaVideoConfiguration* configuration,
                                                             const VexaSDITransport* transport) {
  VexaSDIPayload payload;
  uint32_t id = 0;
  // The word is complete before the register is touched, so a signal without an identifier leaves
  // the old one in place.
  VEXA_TRY(payload.ConfigurePayload(configuration, transport, false));
  VEXA_TRY(payload.GetPayloadID(id));
  return vexa::SuccessUnlessFailed(mBank.Write(kPayload, id));
}

QazStatus VexaAncInserterV2Widget::GetPayloadIDConfiguration(VexaVideoConfiguration* configuration,
                                                             VexaSDITransport* transport) {
  if (configuration == nullptr || transport == nullptr) return QAZ_STATUS_NULL;
  VexaSDIPayload payload;
  uint32_t id = 0;
  // A failure in this step or the next returns before either argument is changed.
  VEXA_TRY(mBank.Read(kPayload, id));
  VEXA_TRY(payload.SetPayloadID(id));
  if (QazSucceeded(payload.GetVideoConfiguration(configuration)) && QazSucceeded(payload.GetSDITransport(transport))) {
    return QAZ_STATUS_SUCCESS;
  }

  // The first getter may have filled the configuration before the second failed, so both are reset
  // and the caller never gets half a result.
  configuration->SetDefaultFormat(VEXA_VideoFormat_Unknown);
  transport->SetDefaultFormat(VEXA_VideoFormat_Unknown, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
  return QAZ_STATUS_FAIL;
}

QazStatus VexaAncInserterV2Widget::GetPayloadIDByte(uint8_t number, uint8_t& value) {
  const QazStatus status = VexaAncInserterBaseWidget::GetPayloadIDByte(number, value);
  return QazSucceeded(status) ? QAZ_STATUS_SUCCESS : status;
}

QazStatus VexaAncInserterV2Widget::GetSequenceNumTasks(uint32_t& count) { return vexa::Assign(count, kTaskCount); }

QazStatus VexaAncInserterV2Widget::WriteSequenceTasks(uint32_t slot, uint32_t advance, uint32_t field1Offset,
                                                      uint32_t field2Offset, uint32_t field1Bytes, uint32_t field2Bytes,
                                                      _VexaRegSequenceTask* tasks) {
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  CardRange buffer;
  // The slot serves as the buffer number in the ring, and 0 is the only index the ring accepts.
  VEXA_TRY(GetSequenceFrameBuffer(slot, 0, buffer.address, buffer.size));

  // Field sizes of 10 and 16 bytes are rounded to 12 and 16 and packed as 12 | 16 << 16 =
  // 0x10000C.
  const uint32_t counts = kBytesF1.Pack(RoundUpToWords(field1Bytes)) | kBytesF2.Pack(RoundUpToWords(field2Bytes));
  // All three tasks carry the same advance + 1, the figure GetSequencePipelineDepth reports, so a
  // slot's addresses and counts stay together.
  StoreKeepingResult(tasks[kAddressTaskF1], WriteTask(advance + 1, mBank, kAddressF1, buffer.address + field1Offset));
  StoreKeepingResult(tasks[kAddressTaskF2], WriteTask(advance + 1, mBank, kAddressF2, buffer.address + field2Offset));
  StoreKeepingResult(tasks[kCountsTask], WriteTask(advance + 1, mBank, kAncBytes, counts));
  return QAZ_STATUS_SUCCESS;
}
