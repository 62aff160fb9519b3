#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/model.h"

namespace vexa::sim {

/// The four line buffers of a test signal generator, behind its data port.
class TestSignalGenerator : public Model {
 public:
  /// G, B, R or Y, Cb, Cr.
  using Pixel = std::array<uint32_t, 3>;

  /// A buffer holds 2 to the power `addressBits` pixels, which is 15 at most. Its address wraps.
  TestSignalGenerator(Board& board, uint32_t base, uint32_t addressBits = 12);

  /// The pixels of a buffer, up to the furthest that has ever been written.
  std::vector<Pixel> Line(size_t buffer) const;

  uint32_t OnRead(const RegisterRead& read) override;
  void OnWrite(const RegisterWrite& write) override;

 private:
  const uint32_t mBase;
  const uint32_t mAddressBits;
  std::array<std::vector<Pixel>, 4> mLines;
  uint32_t mAddress = 0;
};

}  // namespace vexa::sim
