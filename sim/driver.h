#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "sim/board.h"
#include "vexa/device/linux/device_node.h"

namespace vexa::sim {

/// Stands in for the kernel driver, in this process, for as long as it lives:
///
///     sim::Driver driver;
///     sim::Board& board = driver.AddBoard(VEXA_DeviceType_Femu);
///
/// The ordinary factory then finds that board and no real one. Files other than the driver's nodes are left to the
/// system. Devices are released before their driver, and drivers are destroyed in the reverse order of their making.
class Driver final : private DeviceNode {
 public:
  Driver();
  ~Driver();

  /// The board takes the next instance number and lives as long as the driver. Only the first four are enumerated.
  Board& AddBoard(uint32_t deviceType, uint32_t version = 0);

  /// Makes opening any node fail with this `errno`; 0 ends that.
  void FailOpen(int error);

  size_t OpenNodeCount() const;

 private:
  int Open(const char* path, int flags) override;
  int Ioctl(int descriptor, unsigned long request, void* argument) override;
  int Close(int descriptor) override;

  Board* BoardOf(int descriptor) const;

  mutable std::mutex mMutex;
  std::vector<std::unique_ptr<Board>> mBoards;
  std::map<int, Board*> mOpenNodes;
  int mOpenError = 0;
  DeviceNode& mPrevious;
};

}  // namespace vexa::sim
