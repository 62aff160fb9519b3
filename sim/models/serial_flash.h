#pragma once

#include <cstdint>

#include "sim/models/spi_engine.h"

namespace vexa::sim {

/// An S25FL128P: 16 MiB in pages of 256 bytes. Every change needs the write-enable latch and resets it. Any
/// protection bit guards the whole array, and all are set at first.
class SerialFlash : public SpiFlash {
 public:
  /// The variant that identifies itself by its 64 KiB sectors has three protection bits; the other has four.
  explicit SerialFlash(Board& board, bool identifies64KSectors = true);

  /// Bits 2 to 5 of the status.
  uint32_t Protection() const;

  /// From now on an erase or program at this address changes nothing and shows an error flag, busy, for one read.
  void WearOut(uint32_t address);

  uint32_t Answer(uint8_t opcode, uint32_t address) override;
  void Execute(uint8_t opcode, uint32_t address, std::span<const uint8_t> data) override;

 private:
  const bool mIdentifies64KSectors;
  const uint32_t mProtectionBits;
  uint32_t mProtection;
  bool mWriteEnabled = false;
  uint32_t mWornAddress = kAllBits;
  uint32_t mErrorFlags = 0;
};

}  // namespace vexa::sim
