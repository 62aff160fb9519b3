/*
 * Stores the pixels written to a data port in line buffers, and works out the status register on
 * each read. One write address serves all the buffers: each enabled data write moves it on, and
 * only the reset strobe or the wrap returns it to zero. To start a line at its first pixel, a
 * client resets the address as well as choosing the buffer.
 */
#include "sim/models/test_signal_generator.h"

#include "sim/board.h"
#include "vexa/device/registers/field.h"

namespace vexa::sim {
namespace {

constexpr Register kStatus{0};
constexpr Field kNumBuffers = kStatus.Bits(0, 3);
constexpr Field kAddressBits = kStatus.Bits(8, 11);

constexpr Register kConfig{1};
constexpr Field kBufferSelect = kConfig.Bits(24, 25);
constexpr Field kAddressReset = kConfig.Bit(28);

constexpr Register kData{2};
constexpr Field kRed = kData.Bits(0, 9);
constexpr Field kBlue = kData.Bits(10, 19);
constexpr Field kGreen = kData.Bits(20, 29);
constexpr Field kWriteEnable = kData.Bit(31);

}  // namespace

TestSignalGenerator::TestSignalGenerator(Board& board, uint32_t base, uint32_t addressBits)
    : Model(board), mBase(base), mAddressBits(addressBits) {
  Watch(base, kData.offset + 1);
}

std::vector<TestSignalGenerator::Pixel> TestSignalGenerator::Line(size_t buffer) const {
  const auto lock = mBoard.Lock();
  return mLines.at(buffer);
}

uint32_t TestSignalGenerator::OnRead(const RegisterRead& read) {
  if (read.reg != mBase + kStatus.offset) return read.value;
  // With the default size this is 0xC04: 4 buffers and 12 address bits.
  return kNumBuffers.Pack(static_cast<uint32_t>(mLines.size())) | kAddressBits.Pack(mAddressBits);
}

void TestSignalGenerator::OnWrite(const RegisterWrite& write) {
  const uint32_t config = mBase + kConfig.offset;
  if (write.reg == config && kAddressReset.Unpack(write.Ones()) != 0) {
    mAddress = 0;
    mBoard.SetBits(config, kAddressReset.Mask(), 0);
  } else if (write.reg == mBase + kData.offset && kWriteEnable.Unpack(write.Ones()) != 0) {
    std::vector<Pixel>& line = mLines[kBufferSelect.Unpack(mBoard.Register(config))];
    // Pixels that were skipped, as when the buffer changes without an address reset, become zeros.
    if (line.size() <= mAddress) line.resize(mAddress + 1);
    line[mAddress] = {kGreen.Unpack(write.value), kBlue.Unpack(write.value), kRed.Unpack(write.value)};
    // With 12 address bits, 4095 is followed by 0.
    mAddress = (mAddress + 1) & LowBits(mAddressBits);
  }
}

}  // namespace vexa::sim
