#include "vexa/device/dma/dma_io_widget.h"

#include <optional>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/table.h"
#include "vexa/device/driver/base_message.h"

namespace {

constexpr int kUnit = VEXA_DebugUnit_DmaIO;

bool IsDirection(uint32_t type) {
  return vexa::IsOneOf(type, VEXA_DmaTransferType_SystemToCard, VEXA_DmaTransferType_CardToSystem);
}

// The driver knows only segments; a contiguous block is a single one.
std::optional<VexaDmaTransferSegment> AsSegments(const VexaDmaTransferBase& transfer) {
  if (const auto* segments = dynamic_cast<const VexaDmaTransferSegment*>(&transfer)) return *segments;
  const auto* buffer = dynamic_cast<const VexaDmaTransferBuffer*>(&transfer);
  if (buffer == nullptr) return std::nullopt;

  VexaDmaTransferSegment single;
  single.host = buffer->host;
  single.cardAddress = buffer->cardAddress;
  single.segmentSize = buffer->size;
  single.segmentCount = 1;
  return single;
}

}  // namespace

QazStatus VexaDmaIO::Initialize(VexaDeviceControl* control, uint32_t index) {
  return vexa::SuccessUnlessFailed(VexaWidget::Initialize(control, index));
}

QazStatus VexaDmaIO::Open() {
  if (!mEngines.empty()) return QAZ_STATUS_SUCCESS;
  if (mMessageControl == nullptr) return QAZ_STATUS_NULL;

  // The bound stops a peer that never admits to a last engine.
  for (uint32_t number = 0; number < kNoEngine; ++number) {
    DmaEngine engine{.widgetIndex = GetIndex(), .engineNumber = number, .message = mMessageControl};
    const QazStatus status = mMessageControl->DmaInfo(GetIndex(), number, &engine.systemToCard, &engine.cardToSystem,
                                                      &engine.value1, &engine.value2);
    if (status == QAZ_STATUS_RANGE) break;
    VEXA_TRY(status);

    mEngines.push_back(engine);
    if (mEngineC2S == kNoEngine && engine.cardToSystem) mEngineC2S = number;
    if (mEngineS2C == kNoEngine && engine.systemToCard) mEngineS2C = number;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDmaIO::Close() {
  mEngineC2S = mEngineS2C = kNoEngine;
  mEngines.clear();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDmaIO::DoDma(VexaDmaTransferBase* transfer) {
  if (transfer == nullptr) return QAZ_STATUS_NULL;
  if (!IsDirection(transfer->transferType)) return QAZ_STATUS_FAIL;

  const bool toCard = transfer->transferType == VEXA_DmaTransferType_SystemToCard;
  const uint32_t& engine = toCard ? mEngineS2C : mEngineC2S;
  if (engine == kNoEngine) {
    QAZ_WARNING(
        kUnit,
        toCard ? "VexaDmaIO::%s: No mEngineS2C, retyring Open()" : "VexaDmaIO::%s: No mEngineC2S, retyring Open()",
        __func__);
    std::ignore = Open();
  }
  if (engine == kNoEngine) {
    QAZ_ERROR(kUnit,
              toCard ? "VexaDmaIO::%s: No mEngineS2C after retyring Open(), failing"
                     : "VexaDmaIO::%s: No mEngineC2S after retyring Open(), failing",
              __func__);
    return QAZ_STATUS_FAIL;
  }
  return DmaTransfer(&mEngines[engine], transfer);
}

QazStatus VexaDmaIO::DoDma(const std::list<VexaDmaTransferBase*>* transfers) {
  if (transfers == nullptr) return QAZ_STATUS_NULL;
  for (VexaDmaTransferBase* transfer : *transfers) VEXA_TRY(DoDma(transfer));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDmaIO::DoDma(bool toCard, void* host, uint32_t cardAddress, uint32_t segmentSize, uint32_t segmentCount,
                           uint32_t hostPitch, uint32_t cardPitch, bool flag) {
  VexaDmaTransferSegment transfer;
  transfer.transferType = toCard ? VEXA_DmaTransferType_SystemToCard : VEXA_DmaTransferType_CardToSystem;
  transfer.host = host;
  transfer.cardAddress = cardAddress;
  transfer.segmentSize = segmentSize;
  transfer.hostPitch = hostPitch;
  transfer.cardPitch = cardPitch;
  transfer.segmentCount = segmentCount;
  transfer.flag = flag;
  return transfer.TotalLength() != 0 ? DoDma(&transfer) : QAZ_STATUS_SUCCESS;
}

QazStatus VexaDmaIO::DmaTransfer(DmaEngine* engine, VexaDmaTransferBase* transfer) {
  if (engine == nullptr || engine->message == nullptr || transfer == nullptr) return QAZ_STATUS_NULL;
  if (!IsDirection(transfer->transferType)) {
    QAZ_ERROR(kUnit, "VexaDmaIO::%s: Unknown DmaEngineType %d", __func__, transfer->transferType);
    return QAZ_STATUS_FAIL;
  }

  const auto run = AsSegments(*transfer);
  if (!run) return QAZ_STATUS_FAIL;
  if (run->TotalLength() == 0) return QAZ_STATUS_SUCCESS;
  return engine->message->DmaTransfer(engine->widgetIndex, engine->engineNumber, run->host, run->cardAddress,
                                      run->TotalLength(), run->hostPitch, run->cardPitch, run->segmentSize,
                                      run->segmentCount, /*flag4=*/false,
                                      transfer->transferType == VEXA_DmaTransferType_SystemToCard);
}
