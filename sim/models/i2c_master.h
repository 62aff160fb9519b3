#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "sim/board.h"
#include "sim/models/i2c_chip.h"

namespace vexa::sim {

/// One byte that went out on an I2C bus.
struct I2cWrite {
  uint8_t device = 0;
  uint16_t reg = 0;
  uint8_t value = 0;

  bool operator==(const I2cWrite&) const = default;
};

std::ostream& operator<<(std::ostream& out, const I2cWrite& write);

/// The FPGA's I2C master, on a control register and the data register after it, with its bus:
///
///     auto& bus = board.Attach<sim::I2cMaster>(controlRegister);
///     sim::I2cChip& chip = bus.AddChip(0x50);
///
/// The bank bit selects a chip's registers 256 to 511. An address without a chip reads as 0xFF and sets the error bit
/// until the master is reset. While the read cycle is paused the byte last read stays.
class I2cMaster : public Model {
 public:
  static constexpr uint32_t kForever = 0xFFFFFFFF;

  I2cMaster(Board& board, uint32_t controlRegister);

  /// Puts `Chip(board, arguments...)` at a 7-bit address. It lives as long as the board.
  template <class Chip = I2cChip, class... A>
  Chip& AddChip(uint8_t device, A&&... arguments) {
    const auto lock = mBoard.Lock();
    mBus[device] = mChips.emplace_back(std::make_unique<Chip>(mBoard, std::forward<A>(arguments)...)).get();
    return static_cast<Chip&>(*mBus[device]);
  }

  /// The address no longer answers.
  void RemoveChip(uint8_t device);

  /// Every byte written, in order, whether or not a chip took it.
  std::vector<I2cWrite> Writes() const;
  void ClearLog();

  /// The flag reads as busy for this many further reads of it; both are idle at first.
  void HoldWriteBusy(uint32_t reads);
  void HoldBusBusy(uint32_t reads);

  uint32_t ResetCount() const;

  uint32_t OnRead(const RegisterRead& read) override;
  void OnWrite(const RegisterWrite& write) override;

 private:
  uint8_t SelectedDevice() const;
  uint16_t SelectedRegister() const;

  /// Null, with the error bit set, if none answers.
  I2cChip* AddressChip();

  const uint32_t mControl;
  std::vector<std::unique_ptr<I2cChip>> mChips;
  std::map<uint8_t, I2cChip*> mBus;
  std::vector<I2cWrite> mWrites;
  uint32_t mWriteBusyReads = 0;
  uint32_t mBusBusyReads = 0;
  uint32_t mResets = 0;
};

}  // namespace vexa::sim
