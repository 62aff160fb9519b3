/*
 * Serves a table through an address and a data register, and steps the address itself after the
 * port has handled a write, because whether to step depends on a bit of the address register.
 */
#pragma once

#include <cstdint>

#include "sim/models/memory_port.h"

namespace vexa::sim {

/// The RealD table of the stereoscopic processor. A write advances the address while auto-increment is on.
class Ghostbuster : public MemoryPort {
 public:
  Ghostbuster(Board& board, uint32_t base)
      : MemoryPort(board, {.addressRegister = base + kAddress,
                           .dataRegister = base + kData,
                           .addressMask = kAddressMask,
                           .advanceOnWrite = false,
                           .advanceOnRead = false}),
        mAddressRegister(base + kAddress) {}

  void OnWrite(const RegisterWrite& write) override {
    MemoryPort::OnWrite(write);
    const uint32_t address = mBoard.Register(mAddressRegister);
    // From 0x17F the sum is 0x180, but the mask limits the change to the low seven bits, so the
    // address wraps to 0 with auto-increment still on.
    if (address & kAutoIncrement) mBoard.SetBits(mAddressRegister, kAddressMask, address + 1);
  }

 private:
  static constexpr uint32_t kAddress = 2;
  static constexpr uint32_t kAddressMask = 0x7F;
  static constexpr uint32_t kAutoIncrement = 0x100;
  static constexpr uint32_t kData = 3;

  const uint32_t mAddressRegister;
};

}  // namespace vexa::sim
