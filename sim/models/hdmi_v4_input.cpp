/*
 * Presents an HDMI receiver as register contents. Show turns a signal into a status word, eight
 * timing words and a clock rate and stores them at once, so nothing is worked out when software
 * reads. OnWrite guards the status bits in the one watched register and counts rising hot-plug
 * bits. A null signal zeroes the lock flags, the rate code, the timing words and the clock.
 */
#include "sim/models/hdmi_v4_input.h"

#include <cmath>

namespace vexa::sim {
namespace {

constexpr uint32_t kVideoDetect0 = 1;
constexpr uint32_t kVideoDetectCount = 8;
constexpr uint32_t kTmdsClock = 17;

constexpr uint32_t kLineRateShift = 16;
constexpr uint32_t kLocks = 0x0F000000;
constexpr uint32_t kFiveVolts = 0x10000000;
constexpr uint32_t kHotPlug = 0x20000000;
constexpr uint32_t kStatusBits = kFiveVolts | kLocks | 0x1F << kLineRateShift;

uint32_t LineRateCode(double linkHz) {
  constexpr double kMHzFromCode1[] = {594,   297,   148.5,  74.25, 27,   371.25, 185.6, 92.8,
                                      33.75, 445.5, 222.75, 111.4, 40.5, 55.7,   54,    25.2};
  for (uint32_t i = 0; i < std::size(kMHzFromCode1); ++i) {
    if (std::abs(linkHz / 1e6 / kMHzFromCode1[i] - 1) < 0.015) return i + 1;
  }
  return 0;
}

// Above 340 MHz the clock lane runs at a quarter of the character rate.
uint32_t TmdsClock(double linkHz) { return static_cast<uint32_t>(std::lround(linkHz > 340e6 ? linkHz / 4 : linkHz)); }

std::vector<uint32_t> Detect(const HdmiSignal& signal) {
  // Indexed directly by signal.encoding, which must stay within 0 to 3.
  constexpr uint32_t kColorByEncoding[] = {1, 0, 2, 3};
  const auto pair = [](uint32_t low, uint32_t high) { return low | high << 16; };
  const auto ifInterlaced = [&](uint32_t value) { return signal.interlaced ? value : 0; };
  const HdmiSignal::Axis line = signal.LinkLine();
  const HdmiSignal::Axis& field = signal.field;
  const uint32_t syncEnd = field.frontPorch + field.sync;
  // The number of words must match kVideoDetectCount, or a lost signal would leave old ones
  // behind. For a second field, offsets count from the frame's start: 562 lines per field make a
  // frame of 2 * 562 + 1 = 1125.
  return {
      (signal.bitDepth - 8) / 2 | kColorByEncoding[signal.encoding] << 2 | (signal.interlaced ? 0 : 0x10) |
          (signal.dvi ? 0x20 : 0) | (signal.positiveSync ? 0x40 : 0),
      pair(line.frontPorch, line.frontPorch + line.sync),
      pair(line.Blanking(), line.Total()),
      pair(line.frontPorch, ifInterlaced(line.frontPorch + line.Total() / 2)),
      pair(field.frontPorch, syncEnd),
      pair(field.Blanking(), ifInterlaced(field.Total() + field.Blanking() + 1)),
      ifInterlaced(pair(field.Total() + field.frontPorch, field.Total() + syncEnd)),
      pair(field.Total(), ifInterlaced(2 * field.Total() + 1)),
  };
}

}  // namespace

HdmiV4Input::HdmiV4Input(Board& board, uint32_t base) : HdmiInput(board), mBase(base) { Watch(base); }

uint32_t HdmiV4Input::HotPlugCount() const {
  const auto lock = mBoard.Lock();
  return mHotPlugs;
}

void HdmiV4Input::OnWrite(const RegisterWrite& write) {
  // Software can't change the status bits, so they go back to their earlier value. The hot-plug
  // bit lies outside the mask and keeps what was written.
  mBoard.SetBits(mBase, kStatusBits, write.before);
  if (write.Rose() & kHotPlug) ++mHotPlugs;
}

void HdmiV4Input::Show(bool powered, const HdmiSignal* signal) {
  const uint32_t link = signal ? kLocks | LineRateCode(signal->LinkHz()) << kLineRateShift : 0;
  mBoard.SetBits(mBase, kStatusBits, link | (powered ? kFiveVolts : 0));
  mBoard.SetRegisters(mBase + kVideoDetect0, signal ? Detect(*signal) : std::vector<uint32_t>(kVideoDetectCount));
  mBoard.SetRegister(mBase + kTmdsClock, signal ? TmdsClock(signal->LinkHz()) : 0);
}

}  // namespace vexa::sim
