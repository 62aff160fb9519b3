#include "vexa/device/linux/device_node.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>

namespace vexa {
namespace {

struct SystemNode final : DeviceNode {};

constinit SystemNode gSystemNode;
constinit std::atomic<DeviceNode*> gCurrentNode = &gSystemNode;

}  // namespace

DeviceNode& DeviceNode::Current() { return *gCurrentNode.load(std::memory_order_acquire); }

DeviceNode& DeviceNode::Install(DeviceNode& node) { return *gCurrentNode.exchange(&node); }

int DeviceNode::Open(const char* path, int flags) { return ::open(path, flags); }

int DeviceNode::Ioctl(int descriptor, unsigned long request, void* argument) {
  return ::ioctl(descriptor, request, argument);
}

int DeviceNode::Close(int descriptor) { return ::close(descriptor); }

}  // namespace vexa
