#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sim/board.h"

namespace vexa::sim {

/// An up/down/cross converter with its coefficients in RAM. They start as 0.
class Converter : public Model {
 public:
  enum Processor { kHorizontal, kVertical };
  static constexpr uint32_t kFilters = 64;
  static constexpr uint32_t kSlots = 16;

  Converter(Board& board, uint32_t base);

  /// `count` slots of one filter, from `firstSlot` on.
  std::vector<int32_t> Coefficients(Processor processor, uint32_t filter, uint32_t firstSlot = 0,
                                    uint32_t count = kSlots) const;

  uint32_t OnRead(const RegisterRead& read) override;
  void OnWrite(const RegisterWrite& write) override;

 private:
  int32_t& Addressed();

  const uint32_t mBase;
  std::array<std::array<std::array<int32_t, kSlots>, kFilters>, 2> mMemory = {};
};

}  // namespace vexa::sim
