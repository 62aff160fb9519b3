/*
 * Puts two chips on two I2C masters, both backed by one sink, and answers the hot-plug register
 * from that sink. Nothing is copied when a display changes: each read asks the sink, so the state,
 * the EDID and the hot-plug register follow it at once.
 */
#include "sim/models/hdmi_chip_output.h"

namespace vexa::sim {
namespace {

// The block.
constexpr uint32_t kEdidMaster = 16;
constexpr uint32_t kHotPlug = 18;
constexpr uint32_t kEventCount = 0x0FFF;
constexpr uint32_t kSinkDetected = 0x8000;

// The chip.
constexpr uint8_t kChipDevice = 0x3D;
constexpr uint8_t kEdidDevice = 0x3F;
constexpr uint16_t kPower = 0x41;
constexpr uint8_t kPoweredDown = 0x40;
constexpr uint16_t kState = 0x42;
constexpr uint8_t kSinkConnected = 0x40;

class Transmitter : public I2cChip {
 public:
  Transmitter(Board& board, const HdmiSink& sink) : I2cChip(board), mSink(sink) {}

  uint8_t OnRead(uint16_t reg) override {
    if (reg == kState) return mSink.IsPlugged() ? kSinkConnected : 0;
    // The sink counts its first plug as 1 while this chip starts at 0, so the chip reads as
    // powered down until the power register is written. Without a display it reads so even after
    // that write.
    const bool sinkChanged = !mSink.IsPlugged() || mSink.HotPlugCount() != mHotPlugsAtPowerUp;
    return reg == kPower && sinkChanged ? Register(reg) | kPoweredDown : Register(reg);
  }

  void OnWrite(uint16_t reg, uint8_t value) override {
    SetRegister(reg, value);
    // Remembers which plug the write belongs to. A later plug changes the count, and the power
    // register must be written again.
    if (reg == kPower) mHotPlugsAtPowerUp = mSink.HotPlugCount();
  }

 private:
  const HdmiSink& mSink;
  uint32_t mHotPlugsAtPowerUp = 0;
};

class EdidMemory : public I2cChip {
 public:
  EdidMemory(Board& board, const HdmiSink& sink) : I2cChip(board), mSink(sink) {}

  uint8_t OnRead(uint16_t reg) override {
    // Only the low byte of the register counts, and an absent display reads as 0.
    return mSink.Read(HdmiSink::kEdidDevice, static_cast<uint8_t>(reg)).value_or(0);
  }

 private:
  const HdmiSink& mSink;
};

}  // namespace

// The chips keep references to the sink, so it must be constructed before them.
HdmiChipOutput::HdmiChipOutput(Board& board, uint32_t base)
    : Model(board),
      mSink(board),
      mChipBus(board.Attach<I2cMaster>(base)),
      mChip(mChipBus.AddChip<Transmitter>(kChipDevice, mSink)) {
  board.Attach<I2cMaster>(base + kEdidMaster).AddChip<EdidMemory>(kEdidDevice, mSink);
  Watch(base + kHotPlug);
}

uint32_t HdmiChipOutput::OnRead(const RegisterRead& /*read*/) {
  // The count wraps after 4095. Unplugging leaves it alone and clears only the detect bit.
  return (mSink.HotPlugCount() & kEventCount) | (mSink.IsPlugged() ? kSinkDetected : 0);
}

}  // namespace vexa::sim
