#include "sim/models/scaler_4k.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kAxisSize = 0x4000;
constexpr uint32_t kControl = 0;
constexpr uint32_t kAuroraStatus = 10;
constexpr uint32_t kCoefficients = 0x3000;

constexpr uint32_t kWriteBankShift = 3;
constexpr uint32_t kPlayingBankShift = 4;
constexpr uint32_t kLinkUp = 0x03F3F111;
constexpr uint32_t kTaps = 32;

}  // namespace

Scaler4k::Scaler4k(Board& board, uint32_t base) : Model(board), mBase(base) {
  for (const Axis axis : {kVertical, kHorizontal}) {
    board.SetRegister(BaseOf(axis) + kAuroraStatus, kLinkUp);
    Watch(BaseOf(axis) + kCoefficients, kPhases * kStride);
  }
}

uint32_t Scaler4k::PlayingBank(Axis axis) const {
  return mBoard.Register(BaseOf(axis) + kControl) >> kPlayingBankShift & 1;
}

std::vector<int32_t> Scaler4k::PlayingRow(Axis axis, uint32_t phase) const {
  const auto lock = mBoard.Lock();
  const int32_t* row = &mBanks.at(axis)[PlayingBank(axis)].at(phase * kStride);
  return {row, row + kTaps + 1};
}

size_t Scaler4k::WritesToPlayingBank() const {
  const auto lock = mBoard.Lock();
  return mWritesToPlayingBank;
}

uint32_t Scaler4k::OnRead(const RegisterRead& read) { return static_cast<uint32_t>(Addressed(read.reg)); }

void Scaler4k::OnWrite(const RegisterWrite& write) {
  Addressed(write.reg) = static_cast<int32_t>(write.value);
  const Axis axis = AxisOf(write.reg);
  if (WriteBank(axis) == PlayingBank(axis)) ++mWritesToPlayingBank;
}

uint32_t Scaler4k::BaseOf(Axis axis) const { return mBase + axis * kAxisSize; }

Scaler4k::Axis Scaler4k::AxisOf(uint32_t reg) const { return reg < BaseOf(kHorizontal) ? kVertical : kHorizontal; }

uint32_t Scaler4k::WriteBank(Axis axis) const {
  return mBoard.Register(BaseOf(axis) + kControl) >> kWriteBankShift & 1;
}

int32_t& Scaler4k::Addressed(uint32_t reg) {
  const Axis axis = AxisOf(reg);
  return mBanks[axis][WriteBank(axis)][reg - BaseOf(axis) - kCoefficients];
}

}  // namespace vexa::sim
