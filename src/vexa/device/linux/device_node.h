#pragma once

namespace vexa {

/// The system calls through which the library reaches the kernel driver. This class makes the real ones; a derived
/// class can stand in for the driver. Results and `errno` are those of the calls of the same names.
class DeviceNode {
 public:
  constexpr DeviceNode() = default;
  DeviceNode(const DeviceNode&) = delete;
  DeviceNode& operator=(const DeviceNode&) = delete;

  /// What the whole process uses at present.
  static DeviceNode& Current();

  /// Borrows `node` in place of the current one, which is returned so that it can be put back. No call may be under
  /// way in a node when it is destroyed.
  static DeviceNode& Install(DeviceNode& node);

  virtual int Open(const char* path, int flags);
  virtual int Ioctl(int descriptor, unsigned long request, void* argument);
  virtual int Close(int descriptor);

 protected:
  // Trivial, so that the real calls still work for a device that is released while the process exits.
  ~DeviceNode() = default;
};

}  // namespace vexa
