#include "vexa/widgets/management/p2p_comm_widget.h"

#include <algorithm>
#include <array>

#include "qaz/timer.h"
#include "vexa/common/assign.h"
#include "vexa/common/big_endian.h"
#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/device/device_control.h"
#include "vexa/device/driver/base_io.h"
#include "vexa/device/interrupts/interrupt_link.h"
#include "vexa/device/interrupts/interrupt_vector.h"
#include "vexa/widgets/management/p2p_comm_registers.h"

using namespace vexa::p2p_comm;

namespace {

constexpr uint32_t kWordSize = 4;
constexpr uint32_t kCapacity = (kBoxA.header.offset - kBoxA.data.offset) * kWordSize;

// A peer may count the header register as text. Refusing that message would leave it in the box for ever.
constexpr uint32_t kMaxReadLength = kCapacity + kWordSize;

}  // namespace

QazStatus VexaP2PCommWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  if (!HasInstance(VEXA_Feature_P2PCommWidget)) return QAZ_STATUS_NO_FEATURE;
  const uint32_t endpoint = FeatureValue(VEXA_Feature_P2PCommEndpointID);
  if (!vexa::IsOneOf(endpoint, 1u, 2u)) return QAZ_STATUS_FAIL;
  if (instance > 1) return QAZ_STATUS_BAD_PARAM;

  const VexaBaseIO& transport = *control->GetBaseIO();
  const auto through = [&](const Box& box, const char* role) {
    const std::string name =
        vexa::Format("%s%u_%s%u", transport.GetDeviceName().c_str(), transport.GetDeviceInstance(), role, instance);
    return Direction{box.data, box.header, box.interrupt, std::make_unique<QazLock>(name.c_str())};
  };
  const bool sendsIntoA = (endpoint == 1) == (instance == 0);
  mIncoming = through(sendsIntoA ? kBoxB : kBoxA, "P2PCommIn");
  mOutgoing = through(sendsIntoA ? kBoxA : kBoxB, "P2PCommOut");
  return BindRegisters(VEXA_Feature_P2PCommWidget);
}

QazStatus VexaP2PCommWidget::WriteMessage(VEXA_P2PCommProtocol protocol, VEXA_P2PCommSenderID sender, std::string text,
                                          uint32_t timeoutMs) {
  if (text.size() > kCapacity) return QAZ_STATUS_RANGE;
  // The peer takes protocol and sender as they come; a value beyond its byte reaches the next field.
  const uint32_t header = static_cast<uint16_t>(text.size()) | static_cast<uint32_t>(sender) << kSender.shift |
                          static_cast<uint32_t>(protocol) << kProtocol.shift;

  QazTimer timer;
  timer.Start();
  uint32_t elapsedMs = 0;
  do {
    if (const QazAutoLock lock(mOutgoing.lock.get()); isOkToSend()) {
      VEXA_TRY(WriteText(text));
      return mBank.Write(mOutgoing.header, header);
    }
    if (timeoutMs == 0) return QAZ_STATUS_BUSY;
    VEXA_TRY(OutgoingInterruptWait(timeoutMs - elapsedMs));
    elapsedMs = timer.ElapsedTime();
  } while (elapsedMs < timeoutMs);
  return QAZ_STATUS_TIMEOUT;
}

QazStatus VexaP2PCommWidget::WriteText(const std::string& text) {
  std::array<uint8_t, kCapacity> bytes = {};
  std::ranges::copy(text, bytes.begin());
  for (uint32_t i = 0; i < text.size(); i += kWordSize) {
    VEXA_TRY(mBank.Write(mOutgoing.data.Moved(i / kWordSize), vexa::LoadBigEndian<uint32_t>(&bytes[i])));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaP2PCommWidget::CheckAndReadMessage(VEXA_P2PCommProtocol filter, VEXA_P2PCommProtocol& protocol,
                                                 VEXA_P2PCommSenderID& sender, std::string& text) {
  const QazAutoLock lock(mIncoming.lock.get());
  uint32_t header = 0;
  VEXA_TRY(mBank.Read(mIncoming.header, header));
  if (header == 0) return QAZ_STATUS_NO_DATA;

  sender = static_cast<VEXA_P2PCommSenderID>(kSender.Unpack(header));
  protocol = static_cast<VEXA_P2PCommProtocol>(kProtocol.Unpack(header));
  if (filter != VEXA_P2PCommProtocol_Any && protocol != filter) return QAZ_STATUS_NO_DATA;

  VEXA_TRY(ReadText(kLength.Unpack(header), text));
  return mBank.Write(mIncoming.header, 0);
}

QazStatus VexaP2PCommWidget::ReadText(uint32_t length, std::string& text) {
  if (length > kMaxReadLength) return QAZ_STATUS_RANGE;
  text.resize(length);
  for (uint32_t i = 0; i < length; i += kWordSize) {
    uint32_t word = 0;
    VEXA_TRY(mBank.Read(mIncoming.data.Moved(i / kWordSize), word));
    std::array<uint8_t, kWordSize> bytes = {};
    vexa::StoreBigEndian(bytes.data(), word);
    std::copy_n(bytes.begin(), std::min(kWordSize, length - i), text.begin() + i);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaP2PCommWidget::CheckAndReadMessage(VEXA_P2PCommProtocol& protocol, VEXA_P2PCommSenderID& sender,
                                                 std::string& text) {
  return CheckAndReadMessage(VEXA_P2PCommProtocol_Any, protocol, sender, text);
}

QazStatus VexaP2PCommWidget::CheckAndReadMessageMatch(VEXA_P2PCommProtocol filter, VEXA_P2PCommSenderID& sender,
                                                      std::string& text) {
  VEXA_P2PCommProtocol protocol = {};
  return CheckAndReadMessage(filter, protocol, sender, text);
}

QazStatus VexaP2PCommWidget::GetOkToSend(bool& ok) { return ReadOkToSend(ok); }

bool VexaP2PCommWidget::isOkToSend() {
  bool ok = false;
  return QazSucceeded(ReadOkToSend(ok)) && ok;
}

QazStatus VexaP2PCommWidget::ReadOkToSend(bool& ok) {
  uint32_t header = 0;
  VEXA_TRY(mBank.Read(mOutgoing.header, header));
  return vexa::Assign(ok, header == 0);
}

QazStatus VexaP2PCommWidget::GetIncomingInterruptSource(VexaInterruptSource& source) {
  return vexa::Assign(source, mIncoming.interrupt);
}

QazStatus VexaP2PCommWidget::GetOutgoingInterruptSource(VexaInterruptSource& source) {
  return vexa::Assign(source, mOutgoing.interrupt);
}

QazStatus VexaP2PCommWidget::IncomingInterruptWait(uint32_t timeoutMs) {
  return WaitForInterrupt(mIncoming, timeoutMs);
}

QazStatus VexaP2PCommWidget::OutgoingInterruptWait(uint32_t timeoutMs) {
  return WaitForInterrupt(mOutgoing, timeoutMs);
}

QazStatus VexaP2PCommWidget::IncomingInterruptClear() { return ClearInterrupt(mIncoming); }
QazStatus VexaP2PCommWidget::OutgoingInterruptClear() { return ClearInterrupt(mOutgoing); }

QazStatus VexaP2PCommWidget::FindMask(const Direction& direction, uint64_t& mask) const {
  if (mInterruptVector == nullptr) return QAZ_STATUS_NULL;
  std::ignore = mInterruptVector->SourceToMask(direction.interrupt, mask);
  return mask != 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaP2PCommWidget::WaitForInterrupt(const Direction& direction, uint32_t timeoutMs) {
  uint64_t mask = 0;
  VEXA_TRY(FindMask(direction, mask));
  const QazStatus status = mInterruptLink->InterruptWait(mask, timeoutMs, nullptr);
  if (status == QAZ_STATUS_TIMEOUT) return status;
  // A failed wait is not an interrupt, even when the clear after it succeeds.
  const QazStatus cleared = mInterruptLink->InterruptClear(mask);
  return QazFailed(status) ? status : cleared;
}

QazStatus VexaP2PCommWidget::ClearInterrupt(const Direction& direction) {
  uint64_t mask = 0;
  VEXA_TRY(FindMask(direction, mask));
  return mInterruptLink->InterruptClear(mask);
}

QazStatus VexaP2PCommWidget::BuildRegisterIndex() {
  Describe(kBoxA.data);
  Describe(kBoxA.header, {kLength.Named("MessageLengthA"), kProtocol.Named("ProtocolA"), kSender.Named("SenderID A")});
  Describe(kBoxB.data);
  Describe(kBoxB.header, {kLength.Named("MessageLengthB"), kProtocol.Named("ProtocolB"), kSender.Named("SenderID B")});
  return QAZ_STATUS_SUCCESS;
}
