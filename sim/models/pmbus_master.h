#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "sim/board.h"

namespace vexa::sim {

/// The PMBus master with its devices, each of which answers a command with the bytes last written under it. What
/// nobody answers reads as 0xFF. A transaction ends at once.
class PmbusMaster : public Model {
 public:
  PmbusMaster(Board& board, uint32_t base) : Model(board), mBase(base) { Watch(base + kControl); }

  void SetBytes(uint8_t device, uint8_t command, std::vector<uint8_t> bytes) {
    const auto lock = mBoard.Lock();
    mBytes[{device, command}] = std::move(bytes);
  }

  std::vector<uint8_t> Bytes(uint8_t device, uint8_t command) {
    const auto lock = mBoard.Lock();
    return mBytes[{device, command}];
  }

  void OnWrite(const RegisterWrite& write) override {
    const uint32_t count = write.value >> 24;
    std::vector<uint8_t>& bytes = mBytes[{write.value >> 8 & 0x7F, write.value & 0xFF}];
    if (write.Ones() & kWrite) {
      bytes.resize(count);
      for (uint32_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(mBoard.Register(mBase + i));
    }
    if (write.Ones() & kRead) {
      for (uint32_t i = 0; i < count; ++i) mBoard.SetBits(mBase + i, 0xFF00, (i < bytes.size() ? bytes[i] : 0xFF) << 8);
    }
  }

 private:
  static constexpr uint32_t kControl = 255;
  static constexpr uint32_t kRead = 1 << 17;
  static constexpr uint32_t kWrite = 1 << 18;

  const uint32_t mBase;
  std::map<std::pair<uint32_t, uint32_t>, std::vector<uint8_t>> mBytes;
};

}  // namespace vexa::sim
