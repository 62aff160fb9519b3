/*
 * Translates a described HDMI signal into the register values that a driver would measure, in the
 * FPGA block and in two maps of the receiver chip. Each change of source first zeroes the status
 * registers and then, if there is a signal, fills them again. Nothing is updated between such
 * changes.
 */
#include "sim/models/hdmi_chip_input.h"

#include <cmath>

namespace vexa::sim {
namespace {

// The block.
constexpr uint32_t kVideoStatus = 9;
constexpr uint32_t kLinkClockCount = 10;
constexpr uint32_t kFrameClockCount = 11;
constexpr uint32_t kSecondMaster = 16;

// The chip.
constexpr uint16_t kClockStatus = 0x14;
constexpr uint16_t kLinkStatus = 0x15;
constexpr uint16_t kDetect = 0x70;
constexpr uint16_t kDetectEnd = 0x7F;
constexpr uint16_t kPixelClockCount = 0x8B;
constexpr uint16_t kAvi = 0xA0;
constexpr uint16_t kAviEnd = 0xB2;

uint32_t Round(double count) { return static_cast<uint32_t>(std::lround(count)); }

}  // namespace

// The members are initialised in the order of their declaration, so the main bus must stay
// declared before the map that is added to it.
HdmiChipInput::HdmiChipInput(Board& board, uint32_t base)
    : HdmiInput(board),
      mBase(base),
      mMainBus(board.Attach<I2cMaster>(base)),
      mMainMap(mMainBus.AddChip(0x30)),
      mPacketMap(board.Attach<I2cMaster>(base + kSecondMaster).AddChip(0x34)) {}

// Power is ignored, so a silent source and an empty connector look the same here.
void HdmiChipInput::Show(bool /*powered*/, const HdmiSignal* signal) {
  for (const uint32_t reg : {kVideoStatus, kLinkClockCount, kFrameClockCount}) mBoard.SetRegister(mBase + reg, 0);
  for (const uint16_t reg : {kClockStatus, kLinkStatus, kPixelClockCount}) mMainMap.SetRegister(reg, 0);
  for (uint16_t reg = kDetect; reg < kDetectEnd; ++reg) mMainMap.SetRegister(reg, 0);
  for (uint16_t reg = kAvi; reg < kAviEnd; ++reg) mPacketMap.SetRegister(reg, 0);
  if (signal == nullptr) return;

  mBoard.SetRegister(mBase + kVideoStatus, signal->VideoStatus());
  // Link clocks during 2^19 periods of 27 MHz: 74.25 MHz gives 1441792.
  mBoard.SetRegister(mBase + kLinkClockCount, Round(signal->LinkHz() / 27e6 * (1 << 19)));
  // Periods of 27 MHz in a whole frame, not a field: 60 Hz gives 450000.
  mBoard.SetRegister(mBase + kFrameClockCount, Round(27e6 / signal->FrameRate()));
  ShowInChip(*signal);
}

void HdmiChipInput::ShowInChip(const HdmiSignal& signal) {
  const HdmiSignal::Axis& line = signal.line;
  const HdmiSignal::Axis& field = signal.field;
  const uint32_t depth = signal.DeepColorCode();
  mMainMap.SetRegister(kClockStatus, 0x02);
  mMainMap.SetRegister(kLinkStatus, (signal.dvi ? 0 : 0x01) | (depth != 0 ? 0x40 : 0));
  // A slower link gives a larger count: 27 MHz gives 64 and 148.5 MHz gives 12.
  mMainMap.SetRegister(kPixelClockCount, static_cast<uint8_t>(Round(1728e6 / signal.LinkHz())));

  // The high nibble is 4 for 8 bits, 5 for 10 and 6 for 12, so progressive 8-bit video with
  // positive sync gives 0x43.
  const uint32_t flags = (signal.positiveSync ? 0x03 : 0) | (signal.interlaced ? 0x04 : 0) | (4 + depth) << 4;
  uint16_t reg = kDetect;
  // The order is the register order from 0x70 on. Sizes of two bytes go low byte first: a total of
  // 2200 is stored as 0x98, 0x08.
  for (const uint32_t value : {flags, line.Total(), line.Total() >> 8, field.Total(), field.Total() >> 8, line.active,
                               line.active >> 8, field.active, field.active >> 8, field.sync + field.backPorch,
                               field.frontPorch, line.frontPorch, line.sync, line.sync >> 8}) {
    mMainMap.SetRegister(reg++, static_cast<uint8_t>(value));
  }

  reg = kAvi;
  // DVI yields no bytes, which leaves the zeros that Show has written.
  for (const uint8_t byte : signal.AviInfoFrame()) mPacketMap.SetRegister(reg++, byte);
}

}  // namespace vexa::sim
