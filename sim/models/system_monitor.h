#pragma once

#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// The system monitor of a healthy FPGA, with no alarm. Its registers ignore writes.
class SystemMonitor : public Model {
 public:
  SystemMonitor(Board& board, uint32_t base) : Model(board) {
    constexpr uint32_t kWarm = 0xA300;  // 46 to 48 degrees, by family.
    board.SetRegisters(base, {Volts(1.0) << 16 | kWarm, Volts(2.5) << 16 | Volts(1.8), 0, Volts(1.25), Volts(1.0)});
    Watch(base, 5);
  }

  void OnWrite(const RegisterWrite& write) override { mBoard.SetRegister(write.reg, write.before); }

 private:
  static constexpr uint32_t Volts(double volts) { return static_cast<uint32_t>(volts / 3.0 * 65536); }
};

}  // namespace vexa::sim
