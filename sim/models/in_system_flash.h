#pragma once

#include <array>
#include <cstdint>

#include "sim/models/spi_engine.h"

namespace vexa::sim {

/// The in-system flash of an XC3S50AN: four sectors of 128 pages of 264 bytes, behind a page buffer. It starts with
/// its protection on, for every sector.
class InSystemFlash : public SpiFlash {
 public:
  explicit InSystemFlash(Board& board);

  bool IsProtected() const;

  uint32_t Answer(uint8_t opcode, uint32_t address) override;
  void Execute(uint8_t opcode, uint32_t address, std::span<const uint8_t> data) override;
  uint32_t BytesPerWrite(uint8_t opcode) const override;

 private:
  static constexpr uint32_t kPageSize = 264;

  void ChangeProtection(uint32_t command, std::span<const uint8_t> data);

  std::array<uint8_t, kPageSize> mBuffer = {};
  std::array<uint8_t, 4> mSectorLocks = {0xFF, 0xFF, 0xFF, 0xFF};
  bool mProtected = true;
};

}  // namespace vexa::sim
