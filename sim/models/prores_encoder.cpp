#include "sim/models/prores_encoder.h"

#include <utility>

#include "sim/board.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kCapabilities = 0, kControl = 1, kFrameAddress = 2, kStatus = 31;
constexpr uint32_t kEnabled = 0x110;

}  // namespace

ProResEncoder::ProResEncoder(Board& board, uint32_t base, uint64_t interruptBits, uint32_t capabilities)
    : Model(board), mBase(base), mBits(interruptBits) {
  board.SetRegister(base + kCapabilities, capabilities);
  Watch(base + kCapabilities);
  Watch(base + kStatus);
}

void ProResEncoder::SetSource(std::function<std::vector<uint8_t>()> source) {
  const auto lock = mBoard.Lock();
  mSource = std::move(source);
}

void ProResEncoder::OnWrite(const RegisterWrite& write) { mBoard.SetRegister(write.reg, write.before); }

void ProResEncoder::OnInterrupt(uint64_t bits) {
  if ((bits & mBits) == 0) return;
  mBoard.SetRegister(mBase + kStatus, std::exchange(mFrameSize, 0));
  if (!mSource || (mBoard.Register(mBase + kControl) & kEnabled) != kEnabled) return;

  const std::vector<uint8_t> frame = mSource();
  mBoard.WriteMemory(mBoard.Register(mBase + kFrameAddress), frame);
  mFrameSize = static_cast<uint32_t>(frame.size());
}

}  // namespace vexa::sim
