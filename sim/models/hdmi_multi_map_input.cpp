/*
 * Presents a receiver chip as eight register maps on one I2C bus and refills them whenever the
 * source changes. Show sets the events, the locks and the block's status, then passes the
 * infoframes to ShowPacket and the timings to ShowRaster. A missing signal takes the same path as
 * an all-zero DVI signal, so no separate clearing code is needed. Events stay latched until a
 * client acknowledges them through the IO map.
 */
#include "sim/models/hdmi_multi_map_input.h"

#include <cmath>

namespace vexa::sim {
namespace {

// The block.
constexpr uint32_t kRamReady = 0x10000000;
constexpr uint32_t kVideoStatus = 9;
constexpr uint32_t kProgressive = 0x80000;

// The IO map.
constexpr uint16_t kPacketsReceived = 0x60;
constexpr uint16_t kClockStatus = 0x6A;
constexpr uint16_t kLockEvents = 0x6B;
constexpr uint16_t kLockAcknowledge = 0x6C;
constexpr uint16_t kCableDetect = 0x6F;
constexpr uint16_t kClockEvents = 0x83;
constexpr uint16_t kClockAcknowledge = 0x85;

// The HDMI map.
constexpr uint16_t kLinkMode = 0x05;
constexpr uint16_t kTmdsFrequency = 0x51;

class IoMap : public I2cChip {
 public:
  using I2cChip::I2cChip;

  // A 1 written to an acknowledge register clears that bit in its event register, and the
  // acknowledge register itself stores nothing. Other registers are plain memory.
  void OnWrite(uint16_t reg, uint8_t value) override {
    if (reg != kLockAcknowledge && reg != kClockAcknowledge) return SetRegister(reg, value);
    const uint16_t events = reg == kLockAcknowledge ? kLockEvents : kClockEvents;
    SetRegister(events, Register(events) & ~value);
  }
};

}  // namespace

HdmiMultiMapInput::HdmiMultiMapInput(Board& board, uint32_t base)
    : HdmiInput(board), mBase(base), mBus(board.Attach<I2cMaster>(base)) {
  // The IO map needs its own class for the acknowledge registers. Map() looks addresses up with
  // at(), which throws for one that is not added here.
  mMaps[kIo] = &mBus.AddChip<IoMap>(kIo);
  for (const Address address : {kHdmi, kCec, kCp, kRepeater, kEdid, kDpll, kInfoFrame})
    mMaps[address] = &mBus.AddChip(address);
  SetRamReady(true);
}

Edid HdmiMultiMapInput::OfferedEdid() const {
  Edid edid{};
  // The index is wider than a byte because it has to reach 256 to end the loop.
  for (uint16_t i = 0; i < edid.size(); ++i) edid[i] = Map(kEdid).Register(i);
  return edid;
}

void HdmiMultiMapInput::SetRamReady(bool ready) { mBoard.SetBits(mBase, kRamReady, ready ? kRamReady : 0); }

void HdmiMultiMapInput::Show(bool powered, const HdmiSignal* signal) {
  I2cChip& io = Map(kIo);
  // A lock event marks both the arrival and the loss of a signal. The loss shows only in the old
  // clock status, so this must come before that register is overwritten.
  if (signal != nullptr || io.Register(kClockStatus) != 0) io.SetRegister(kLockEvents, 0x40);
  // Raised only by a signal. Losing the signal does not withdraw an event that is still pending.
  if (signal != nullptr) io.SetRegister(kClockEvents, 0x02);
  io.SetRegister(kCableDetect, powered ? 0x01 : 0);
  io.SetRegister(kClockStatus, signal ? 0x53 : 0);
  mBoard.SetRegister(mBase + kVideoStatus,
                     signal ? signal->VideoStatus() | (signal->interlaced ? 0 : kProgressive) : 0);

  // The default signal has zero sizes and clock, and as DVI it has no infoframes.
  const HdmiSignal shown = signal ? *signal : HdmiSignal().AsDvi();
  const std::vector<uint8_t> avi = shown.AviInfoFrame();
  const std::vector<uint8_t> vendor = shown.VendorInfoFrame();
  io.SetRegister(kPacketsReceived, (avi.empty() ? 0 : 0x01) | (vendor.empty() ? 0 : 0x10));
  ShowPacket(avi, 0xE0, 0x00);
  ShowPacket(vendor, 0xEC, 0x54);
  ShowRaster(shown);
}

void HdmiMultiMapInput::ShowRaster(const HdmiSignal& signal) {
  I2cChip& hdmi = Map(kHdmi);
  // The high byte goes to the lower address.
  const auto setPair = [&hdmi](uint16_t reg, uint32_t value) {
    hdmi.SetRegister(reg, static_cast<uint8_t>(value >> 8));
    hdmi.SetRegister(reg + 1, static_cast<uint8_t>(value));
  };
  hdmi.SetRegister(kLinkMode, signal.dvi ? 0 : 0x80);
  // In units of 1/128 MHz: 148.5 MHz gives 19008, or 0x4A40.
  setPair(kTmdsFrequency, static_cast<uint32_t>(std::lround(signal.LinkHz() / 1e6 * 128)));

  // The spare bits of the active sizes hold the locks, the depth and the scan.
  const HdmiSignal::Axis line = signal.LinkLine();
  // A width of 1920 gives 0xA780. With no signal the whole pair is 0, so the lock bits drop too.
  setPair(0x07, line.active != 0 ? 0xA000 | line.active : 0);
  setPair(0x1E, line.Total());
  setPair(0x20, line.frontPorch);
  setPair(0x22, line.sync);
  setPair(0x24, line.backPorch);

  const HdmiSignal::Axis& first = signal.field;
  // The extra line makes the frame odd: 1080i has fields of 562 and 563 lines, 1125 together. A
  // progressive signal has no second field.
  const HdmiSignal::Axis second =
      signal.interlaced ? HdmiSignal::Axis{first.active, first.frontPorch, first.sync, first.backPorch + 1}
                        : HdmiSignal::Axis{};
  setPair(0x09, first.active);
  // For 1080i at 10 bits this is 0x4000, 0x2000 and 540, together 0x621C.
  setPair(0x0B, signal.DeepColorCode() << 14 | (signal.interlaced ? 0x2000 : 0) | second.active);

  uint16_t reg = 0x26;
  for (const uint32_t lines : {first.Total(), second.Total(), first.frontPorch, second.frontPorch, first.sync,
                               second.sync, first.backPorch, second.backPorch}) {
    // Counted in half lines, first and second field in turn: 1080i puts 1124 at 0x26 and 1126 at
    // 0x28.
    setPair(reg, 2 * lines);
    reg += 2;
  }
}

// The three bytes of the header stand apart from the checksum and the payload.
void HdmiMultiMapInput::ShowPacket(const std::vector<uint8_t>& packet, uint16_t header, uint16_t data) {
  I2cChip& packets = Map(kInfoFrame);
  // Clearing the type byte is all that an empty packet does; the rest of an earlier packet stays
  // in the registers.
  packets.SetRegister(header, 0);
  // A 17-byte AVI infoframe puts three bytes at 0xE0 to 0xE2 and fourteen at 0x00 to 0x0D.
  for (size_t i = 0; i < packet.size(); ++i) packets.SetRegister(i < 3 ? header++ : data++, packet[i]);
}

}  // namespace vexa::sim
