#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/board.h"

namespace vexa::sim {

/// The configuration half of an FPGA configuration block, with an FPGA on each of its first four ports. Released from
/// its program state, an FPGA raises INIT and takes a bitstream; it raises DONE once that is complete. The transfer
/// interrupt stays pending until it is waited for.
class FpgaConfiguration : public Model {
 public:
  FpgaConfiguration(Board& board, uint32_t base, uint64_t interrupt = 0x200);

  /// What the port has taken since its last start pulse.
  std::vector<uint8_t> Bitstream(uint32_t port) const;
  bool IsConfigured(uint32_t port) const;

  /// How many bytes make a complete bitstream. At first any do.
  void SetBitstreamSize(uint32_t port, size_t bytes);
  /// The port pulls INIT low once it has taken that many bytes, as on a checksum error. Holds for every later load.
  void RejectAfter(uint32_t port, size_t bytes);

  uint32_t OnRead(const RegisterRead& read) override;
  void OnWrite(const RegisterWrite& write) override;
  void OnInterruptWait(uint64_t mask) override;

 private:
  struct Fpga {
    bool Init() const { return released && bitstream.size() < rejectAfter; }
    bool Done() const { return Init() && bitstream.size() >= size; }

    bool released = false;
    std::vector<uint8_t> bitstream;
    size_t size = 1;
    size_t rejectAfter = SIZE_MAX;
  };

  const uint32_t mBase;
  const uint64_t mInterrupt;
  std::array<Fpga, 4> mFpgas;
  bool mInterruptPending = false;
};

}  // namespace vexa::sim
