#include "vexa/widgets/anc/anc_extractor_v2_widget.h"

#include <algorithm>

#include "vexa/common/assign.h"
#include "vexa/device/tracks/task_builder.h"
#include "vexa/widgets/anc/anc_extractor_registers.h"
#include "vexa/widgets/anc/raster.h"

using namespace vexa::anc;
using namespace vexa::anc::extractor;
using vexa::ReadTask;
using vexa::StoreKeepingResult;
using vexa::WriteTask;

namespace {

enum Task : uint32_t { kStartTaskF1, kEndTaskF1, kStartTaskF2, kEndTaskF2, kCountTaskF1, kCountTaskF2, kTaskCount };

constexpr uint8_t kNoDID = 0;
constexpr uint8_t kAlsoIgnoredDID = 0xC1;

// Both lists of audio DIDs leave room.
QazStatus ExtendDefaultList(uint8_t* dids) {
  return vexa::Assign(*std::find(dids, dids + VexaAncExtractorV2Widget::kIgnoreListSize, kNoDID), kAlsoIgnoredDID);
}

}  // namespace

VexaAncExtractorV2Widget::VexaAncExtractorV2Widget() : VexaAncRingWidget(/*captures=*/true) {}

QazStatus VexaAncExtractorV2Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindBothBanks(VEXA_Feature_AncExtractorWidget, VEXA_Feature_AncExtractorVirtual);
}

QazStatus VexaAncExtractorV2Widget::SetSourceConfiguration(const VexaVideoConfiguration* configuration,
                                                           const VexaSDITransport* transport) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  const VexaSDITransport signal = SourceTransport(*configuration, transport);
  const Raster raster(signal);
  if (!raster.HasStandard()) return QAZ_STATUS_BAD_PARAM;
  mVideoConfiguration = *configuration;
  mSDITransport = signal;

  VEXA_TRY_EXACT(WriteRaster(raster));
  VEXA_TRY(ClearAnalogWindows(raster));
  VEXA_TRY(RestoreIgnoreList(signal.IsVideoPixelRateSD()));

  // How the fields share the buffer depends on the scan.
  uint32_t number = 0;
  VEXA_TRY(mAncConfiguration.GetBufferNumber(number));
  VEXA_TRY(UpdateBufferNumber(number));
  return StoreSourceConfiguration();
}

auto VexaAncExtractorV2Widget::FittedToScan(const Buffer& buffer) const -> Buffer {
  return mSDITransport.IsProgressive() ? Buffer{.whole = buffer.whole, .field1 = buffer.whole, .field2 = {}} : buffer;
}

QazStatus VexaAncExtractorV2Widget::SelectBuffer(const Buffer& buffer) {
  const Buffer fitted = FittedToScan(buffer);
  VEXA_TRY(SetExtractionBufferField1(fitted.field1.size, fitted.field1.address));
  return SetExtractionBufferField2(fitted.field2.size, fitted.field2.address);
}

QazStatus VexaAncExtractorV2Widget::EnableExtraction() {
  VEXA_TRY(RestoreIgnoreList(mSDITransport.IsTransportSD()));
  VEXA_TRY(SetVancYEnable(true));
  VEXA_TRY(SetVancCEnable(true));
  VEXA_TRY(SetHancYEnable(true));
  VEXA_TRY(SetHancCEnable(true));
  return SetExtractionEnable(true);
}

QazStatus VexaAncExtractorV2Widget::DisableExtraction() {
  VEXA_TRY(SetExtractionEnable(false));
  VEXA_TRY(SetVancYEnable(false));
  VEXA_TRY(SetVancCEnable(false));
  VEXA_TRY(SetHancYEnable(false));
  VEXA_TRY(SetHancCEnable(false));
  return ClearPacketIgnoreDIDs();
}

QazStatus VexaAncExtractorV2Widget::GetDefaultPacketIgnoreDIDsSD(uint8_t* dids) {
  VEXA_TRY(VexaAncExtractorBaseWidget::GetDefaultPacketIgnoreDIDsSD(dids));
  return ExtendDefaultList(dids);
}

QazStatus VexaAncExtractorV2Widget::GetDefaultPacketIgnoreDIDsHD(uint8_t* dids) {
  VEXA_TRY(VexaAncExtractorBaseWidget::GetDefaultPacketIgnoreDIDsHD(dids));
  return ExtendDefaultList(dids);
}

QazStatus VexaAncExtractorV2Widget::RestoreIgnoreList(bool standardDefinition) {
  // This widget's own lists, whatever a derived class gives out as its defaults.
  uint8_t dids[kIgnoreListSize] = {};
  VEXA_TRY(standardDefinition ? VexaAncExtractorV2Widget::GetDefaultPacketIgnoreDIDsSD(dids)
                              : VexaAncExtractorV2Widget::GetDefaultPacketIgnoreDIDsHD(dids));
  return SetPacketIgnoreDIDs(dids);
}

QazStatus VexaAncExtractorV2Widget::ClearPacketIgnoreDIDs() {
  for (const vexa::Register& reg : kPacketIgnore) VEXA_TRY(mBank.Write(reg, 0));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncExtractorV2Widget::SetAnalogCaptureToMSB(bool msb) { return mBank.Write(kCaptureLSB, !msb); }

QazStatus VexaAncExtractorV2Widget::SetTimeCodeSelect(uint32_t select) { return mBank.Write(kTimeCodeSelect, select); }
QazStatus VexaAncExtractorV2Widget::GetTimeCodeSelect(uint32_t& select) { return mBank.Read(kTimeCodeSelect, select); }

QazStatus VexaAncExtractorV2Widget::GetTimeCodeDetect(bool& any, bool& selected) {
  return mBank.ReadTogether(kTimeCodeStatus, vexa::FieldRead{kPresentAny, any},
                            vexa::FieldRead{kPresentSelect, selected});
}

QazStatus VexaAncExtractorV2Widget::GetTimeCodeData(uint32_t& low, uint32_t& high) {
  VEXA_TRY(mBank.Read(kTimeCodeLow, low));
  return vexa::SuccessUnlessFailed(mBank.Read(kTimeCodeHigh, high));
}

QazStatus VexaAncExtractorV2Widget::GetTimeCodeDBB(uint32_t& dbb1, uint32_t& dbb2) {
  return mBank.ReadTogether(kTimeCodeStatus, vexa::FieldRead{kDBB1, dbb1}, vexa::FieldRead{kDBB2, dbb2});
}

QazStatus VexaAncExtractorV2Widget::GetSequenceNumTasks(uint32_t& count) { return vexa::Assign(count, kTaskCount); }

QazStatus VexaAncExtractorV2Widget::InitializeSequenceTasks(uint32_t slot, uint32_t advance,
                                                            _VexaRegSequenceTask* tasks) {
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  const auto [whole, field1, field2] = FittedToScan(BufferAt(slot));

  // The buffers are set a frame before the capture. Unlike the direct setters, a task names the byte after the last.
  StoreKeepingResult(tasks[kStartTaskF1], WriteTask(advance + 1, mBank, kBufferF1.start, field1.address));
  StoreKeepingResult(tasks[kEndTaskF1], WriteTask(advance + 1, mBank, kBufferF1.end, field1.address + field1.size));
  StoreKeepingResult(tasks[kStartTaskF2], WriteTask(advance + 1, mBank, kBufferF2.start, field2.address));
  StoreKeepingResult(tasks[kEndTaskF2], WriteTask(advance + 1, mBank, kBufferF2.end, field2.address + field2.size));

  // The counts are final a frame after it.
  tasks[kCountTaskF1] = ReadTask(advance - 1, mBank, kByteCountF1);
  tasks[kCountTaskF2] = ReadTask(advance - 1, mBank, kByteCountF2);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncExtractorV2Widget::ReadSequenceTasks(uint32_t slot, uint32_t, uint32_t& field1Offset,
                                                      uint32_t& field2Offset, uint32_t& field1Bytes,
                                                      uint32_t& field2Bytes, _VexaRegSequenceTask* tasks) {
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  CardRange buffer;
  VEXA_TRY(GetSequenceFrameBuffer(slot, 0, buffer.address, buffer.size));

  const uint32_t count1 = tasks[kCountTaskF1].taskResult;
  const uint32_t count2 = tasks[kCountTaskF2].taskResult;
  field1Offset = tasks[kStartTaskF1].taskValue - buffer.address;
  field2Offset = tasks[kStartTaskF2].taskValue - buffer.address;
  field1Bytes = kBytes.Unpack(count1);
  field2Bytes = kBytes.Unpack(count2);
  return kOverflow.Unpack(count1 | count2) ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS;
}
