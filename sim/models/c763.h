#pragma once

#include <array>
#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// A C763 video processor: ten banks of 128 bytes behind register 0, which share their first eight, and the gamma and
/// coefficient memories behind their ports. All start as 0. A bank that does not exist reads as 0.
class C763 : public Model {
 public:
  static constexpr uint32_t kBanks = 10;
  static constexpr uint32_t kBankSize = 128;

  /// As bits 12 and 13 of the gamma control number them. The eight interpolated tables lie one after another.
  enum GammaMemory { kFullTable2 = 1, kFullTable1 = 2, kInterpolatedTables = 3 };
  using GammaTable = std::array<uint16_t, 256>;
  using Coefficients = std::array<uint32_t, 64>;

  C763(Board& board, uint32_t base);

  /// `size` registers from `offset` on, the first as the least significant byte.
  uint32_t Value(uint32_t bank, uint32_t offset, uint32_t size = 1) const;
  void SetByte(uint32_t bank, uint32_t offset, uint8_t value);

  GammaTable Gamma(GammaMemory memory) const;
  Coefficients FilterCoefficients() const;

  uint32_t OnRead(const RegisterRead& read) override;
  void OnWrite(const RegisterWrite& write) override;

 private:
  uint32_t SelectedBank() const;
  void TakeGammaByte(uint8_t byte);

  const uint32_t mBase;
  std::array<std::array<uint8_t, kBankSize>, kBanks> mBanks = {};
  std::array<GammaTable, 4> mGamma = {};
  uint32_t mGammaBytes = 0;  // Since the address was written.
  Coefficients mCoefficients = {};
};

}  // namespace vexa::sim
