#include "vexa/device/linux/local_io.h"

#include <fcntl.h>

#include <cerrno>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/status.h"
#include "vexa/device/driver/messages.h"
#include "vexa/device/linux/device_node.h"

using vexa::DeviceNode;

namespace {

// Read-write, type 0xBC, number 2, with the size of the controller's pointers whatever machine this is built for.
constexpr unsigned long kMessageRequest = 0xC004BC02;

}  // namespace

VexaLocalIO::~VexaLocalIO() { VexaLocalIO::Close(); }

std::string VexaLocalIO::NodePath(uint32_t instance) { return "/dev/vexavideo" + std::to_string(instance); }

QazStatus VexaLocalIO::Initialize(const DeviceInformationType& record) {
  VEXA_TRY(VexaBaseIO::Initialize(record));
  mNodePath = record.address.empty() ? NodePath(record.instance) : record.address;
  mNodeInstance = record.instance;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLocalIO::Open() {
  if (mDescriptor >= 0) return QAZ_STATUS_SUCCESS;

  mDescriptor = DeviceNode::Current().Open(mNodePath.c_str(), O_RDWR);
  if (mDescriptor < 0) {
    QAZ_ERROR(VEXA_DebugUnit_Device, "QazLocalIO::Open() device %s failed to open, error %d\n", mNodePath.c_str(),
              errno);
    return QAZ_STATUS_NOT_OPEN;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLocalIO::Close() {
  if (mDescriptor < 0) return QAZ_STATUS_SUCCESS;

  // Linux releases the descriptor even when close fails, and its number may soon belong to another file.
  if (DeviceNode::Current().Close(mDescriptor.exchange(kClosed)) != 0) {
    QAZ_ERROR(VEXA_DebugUnit_Device, "QazLocalIO::Close() device %s failed to close, error %d\n", mNodePath.c_str(),
              errno);
    return QAZ_STATUS_IO;
  }
  return QAZ_STATUS_SUCCESS;
}

bool VexaLocalIO::IsOpen() const { return mDescriptor >= 0; }

uint32_t VexaLocalIO::GetDeviceInstance() const { return mNodeInstance; }

QazStatus VexaLocalIO::SendVexaMessage(_VexaMessageHeader* message) {
  const int descriptor = mDescriptor.load(std::memory_order_relaxed);
  if (descriptor < 0) return QAZ_STATUS_NOT_OPEN;
  if (message == nullptr) return QAZ_STATUS_NULL;
  if (message->size == 0) return QAZ_STATUS_RANGE;
  return DeviceNode::Current().Ioctl(descriptor, kMessageRequest, message) == 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_IO;
}
