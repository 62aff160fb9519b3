#include "vexa/device/network/network_io.h"

#include <arpa/inet.h>
#include <sys/time.h>

#include <cerrno>

#include "qaz/debug.h"
#include "vexa/common/big_endian.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/status.h"
#include "vexa/device/network/access_key.h"
#include "vexa/device/network/access_message.h"

namespace {

constexpr timeval kStallLimit{.tv_sec = 3, .tv_usec = 0};

// The box's challenge, the client's answer and the box's verdict all have this form.
struct HandshakeMessage {
  uint64_t type = 0;
  uint64_t size = 0;
  uint64_t status = 0;
  uint64_t version = 0;
  uint64_t instance = 0;
  std::array<uint64_t, 4> values = {};
};
static_assert(sizeof(HandshakeMessage) == 72);

constexpr uint64_t kHandshakeVersion = 1;
constexpr uint64_t kHandshakeAnswer = 1;
constexpr uint64_t kHandshakeVerdict = 2;

HandshakeMessage Answer(HandshakeMessage challenge, const VexaAccessKey& key, uint32_t instance) {
  challenge.type = kHandshakeAnswer;
  challenge.size = sizeof challenge;
  challenge.instance = instance;
  const auto text = std::bit_cast<std::array<uint8_t, sizeof key.text>>(key.text);
  for (size_t i = 0; i < challenge.values.size(); ++i) {
    const auto keyWord = vexa::LoadBigEndian<uint32_t>(&text[i * sizeof(uint32_t)]);
    challenge.values[i] = (challenge.values[i] ^ keyWord) * key.multiplier % key.modulus;
  }
  return challenge;
}

}  // namespace

VexaNetworkIO::VexaNetworkIO() { mInstance = UINT32_MAX; }

VexaNetworkIO::~VexaNetworkIO() { VexaNetworkIO::Close(); }

QazStatus VexaNetworkIO::Initialize(const DeviceInformationType& record) {
  if (record.address.empty()) return QAZ_STATUS_BAD_PARAM;
  const QazAutoLock lock(&mLock);
  mAddress = record.address;
  mPort = record.port;
  mInstance = record.instance;
  mName = record.name;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaNetworkIO::Open() {
  const QazAutoLock lock(&mLock);
  if (mAccessGranted) return QAZ_STATUS_SUCCESS;
  if (mNetwork.Open() != QAZ_STATUS_SUCCESS || mAddress.empty()) return QAZ_STATUS_FAIL;

  const std::optional<VexaAccessKey> key = VexaGetAccessKey();
  if (!key || key->modulus == 0) {
    QAZ_ERROR(VEXA_DebugUnit_Device, "VexaNetworkIO::Open() %s",
              key ? "the modulus of the access key is 0" : "no access key is set (see VexaSetAccessKey)");
    return QAZ_STATUS_FAIL;
  }
  if (QazFailed(Connect()) || QazFailed(Handshake(*key))) {
    Close();
    return QAZ_STATUS_FAIL;
  }

  mAccessGranted = true;
  QAZ_INFO(VEXA_DebugUnit_Device, "VexaNetworkIO::Open() open device %lu  name %s",
           static_cast<unsigned long>(mInstance), mAddress.c_str());
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaNetworkIO::Connect() {
  mSocket = vexa::Socket::Tcp();
  if (!mSocket) {
    QAZ_ERROR(VEXA_DebugUnit_Device, "socket: err = %d\n", errno);
    return QAZ_STATUS_FAIL;
  }

  in_addr host{};
  const bool dotted = inet_aton(mAddress.c_str(), &host) != 0;
  if (!dotted || !mSocket.Connect(vexa::SocketAddress(host, mPort))) {
    QAZ_ERROR(VEXA_DebugUnit_Device, "connect: err = %d\n", dotted ? errno : EINVAL);
    return QAZ_STATUS_FAIL;
  }

  if (!mSocket.SetOption(SO_SNDTIMEO, kStallLimit)) {
    QAZ_ERROR(VEXA_DebugUnit_Device, "setsockopt SO_SNDTIMEO: err = %d\n", errno);
  }
  if (!mSocket.SetOption(SO_RCVTIMEO, kStallLimit)) {
    QAZ_ERROR(VEXA_DebugUnit_Device, "setsockopt SO_RCVTIMEO: err = %d\n", errno);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaNetworkIO::Handshake(const VexaAccessKey& key) {
  HandshakeMessage wire;
  VEXA_TRY(ReceiveBytes(reinterpret_cast<char*>(&wire), sizeof wire));
  const HandshakeMessage challenge = vexa::SwapWireOrder(wire);
  if (challenge.version != kHandshakeVersion) return QAZ_STATUS_FAIL;

  wire = vexa::SwapWireOrder(Answer(challenge, key, mInstance));
  VEXA_TRY(Exchange(&wire, sizeof wire));
  const HandshakeMessage verdict = vexa::SwapWireOrder(wire);
  const bool granted = verdict.type == kHandshakeVerdict && verdict.status == uint64_t{QAZ_STATUS_SUCCESS};
  return granted ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

QazStatus VexaNetworkIO::Close() {
  const QazAutoLock lock(&mLock);
  mAccessGranted = false;
  if (!mSocket.Close()) {
    QAZ_INFO(VEXA_DebugUnit_Device, "VexaNetworkIO::Close() failed to close socket (err:%d)", errno);
  }
  return QAZ_STATUS_SUCCESS;
}

bool VexaNetworkIO::IsOpen() const { return mAccessGranted; }

bool VexaNetworkIO::IsNetwork() const { return true; }

QazStatus VexaNetworkIO::SendVexaMessage(_VexaMessageHeader* /*message*/) { return QAZ_STATUS_SUCCESS; }

QazStatus VexaNetworkIO::SendAccessMessage(_VexaAccessMessageHeader* frame, int length) {
  if (!frame) return QAZ_STATUS_NULL;
  if (length <= 0) return QAZ_STATUS_RANGE;

  // Nothing in a reply says whose it is, so one exchange ends before the next begins.
  const QazAutoLock lock(&mLock);
  if (!IsOpen()) return QAZ_STATUS_FAIL;
  const QazStatus status = Exchange(frame, length);
  if (QazFailed(status)) Close();
  return status;
}

QazStatus VexaNetworkIO::Exchange(void* frame, int length) {
  if (!mSocket.Send(frame, static_cast<size_t>(length))) return QAZ_STATUS_FAIL;
  return ReceiveBytes(static_cast<char*>(frame), length);
}

QazStatus VexaNetworkIO::ReceiveBytes(char* buffer, int length) {
  if (length <= 0) return QAZ_STATUS_SUCCESS;
  const QazAutoLock lock(&mLock);
  return mSocket.Receive(buffer, static_cast<size_t>(length)) ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}
