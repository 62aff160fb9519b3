#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/board.h"

namespace vexa::sim {

/// The 4K scaler, laid out as on Tamsel: its Aurora links are up, and each axis has two banks of coefficients, for 32
/// phases of 32 taps. They start as 0.
class Scaler4k : public Model {
 public:
  enum Axis { kVertical, kHorizontal };

  Scaler4k(Board& board, uint32_t base);

  uint32_t PlayingBank(Axis axis) const;
  /// One phase of the bank that plays: its taps, and then its shift.
  std::vector<int32_t> PlayingRow(Axis axis, uint32_t phase) const;
  /// Coefficients that were written into a bank while it played, which tears the picture.
  size_t WritesToPlayingBank() const;

  uint32_t OnRead(const RegisterRead& read) override;
  void OnWrite(const RegisterWrite& write) override;

 private:
  static constexpr uint32_t kPhases = 32;
  static constexpr uint32_t kStride = 64;
  using Bank = std::array<int32_t, kPhases * kStride>;

  uint32_t BaseOf(Axis axis) const;
  Axis AxisOf(uint32_t reg) const;
  uint32_t WriteBank(Axis axis) const;
  int32_t& Addressed(uint32_t reg);

  const uint32_t mBase;
  std::array<std::array<Bank, 2>, 2> mBanks = {};
  size_t mWritesToPlayingBank = 0;
};

}  // namespace vexa::sim
