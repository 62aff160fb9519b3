#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "vexa/device/driver/base_io.h"

/// The transport to a board of this machine, through the driver's character device. Several threads may send at once;
/// only the owner opens and closes it.
class VexaLocalIO : public VexaBaseIO {
 public:
  ~VexaLocalIO() override;

  /// The driver's node for the board with this instance number.
  static std::string NodePath(uint32_t instance);

  /// The record's address names the node; if it is empty, the record's instance does.
  QazStatus Initialize(const DeviceInformationType& record) override;

  QazStatus Open() override;

  /// The transport is closed afterwards even if the result is QAZ_STATUS_IO.
  QazStatus Close() override;

  bool IsOpen() const override;

  /// The instance of the record that initialised this transport, kept apart from the one that the base holds.
  uint32_t GetDeviceInstance() const override;

  QazStatus SendVexaMessage(_VexaMessageHeader* message) override;

 private:
  static constexpr int kClosed = -1;

  // A device is closed before its interrupt and monitor threads are stopped.
  std::atomic<int> mDescriptor = kClosed;
  std::string mNodePath;
  uint32_t mNodeInstance = 0;
};
