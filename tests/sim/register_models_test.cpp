/*
 * Drives the simulated board's register models through ordinary driver reads and masked writes,
 * then compares what registers, chips and memory words hold. The models keep state between
 * accesses, so each test is an ordered script on its own new board.
 */
#include <gmock/gmock.h>

#include "sim/models/fifo_port.h"
#include "sim/models/i2c_master.h"
#include "sim/models/memory_port.h"
#include "sim/models/read_only_bits.h"
#include "sim/models/self_clearing_bits.h"
#include "sim/models/write_one_to_clear_bits.h"

namespace vexa::sim {
namespace {

using testing::ElementsAre;

class RegisterModels : public testing::Test {
 protected:
  std::vector<uint32_t> ReadOften(uint32_t reg, size_t times, uint32_t mask = kAllBits) {
    std::vector<uint32_t> values(times);
    for (uint32_t& value : values) value = board.DriverRead(reg, mask);
    return values;
  }

  Board board{VEXA_DeviceType_Virtual};
};

TEST_F(RegisterModels, KindsOfBitsShareARegister) {
  board.Attach<ReadOnlyBits>(4, 0xF000, 0x5000);
  board.Attach<WriteOneToClearBits>(4, 0x0F00);
  const auto& strobe = board.Attach<SelfClearingBits>(4, 0x00F0);
  board.SetBits(4, 0x0F00, 0x0700);

  // Each field takes 0xA91F its own way: the read-only 5 stays, 7 loses the bits of 9 and leaves
  // 6, the self-clearing 1 falls back to 0, and the plain F is stored. The next write's mask
  // leaves out the strobe bits, so one strobe is counted.
  board.DriverWrite(4, 0xA91F);
  EXPECT_EQ(board.Register(4), 0x560Fu);
  board.DriverWrite(4, 0x0200, 0x0200);
  EXPECT_EQ(board.Register(4), 0x540Fu);
  EXPECT_EQ(strobe.Strobes(), 1u);
}

TEST_F(RegisterModels, AGoBitStaysForItsOwnReads) {
  board.Attach<SelfClearingBits>(4, 1, 2);
  board.DriverWrite(4, 3);
  // Reads through mask 2 miss the go bit, so they use up none of its two reads.
  EXPECT_THAT(ReadOften(4, 3, 2), ElementsAre(2, 2, 2));
  EXPECT_THAT(ReadOften(4, 3), ElementsAre(3, 3, 2));
}

TEST_F(RegisterModels, AFifoKeepsBothDirectionsInOrder) {
  auto& port = board.Attach<FifoPort>(4);
  port.Feed({7, 8});
  board.DriverWrite(4, 1);
  board.DriverWrite(4, 2);
  EXPECT_THAT(port.Written(), ElementsAre(1, 2));
  EXPECT_THAT(ReadOften(4, 3), ElementsAre(7, 8, 2));
}

TEST_F(RegisterModels, AMemoryAddressAdvancesWithinItsField) {
  auto& port = board.Attach<MemoryPort>(
      MemoryPort::Layout{.addressRegister = 4, .dataRegister = 5, .addressMask = 0xF0, .advanceOnRead = false});
  port.SetWords(0, {0x1100, 0x33});
  // The address field starts at 15, so the first data write fills word 15 and the address wraps to
  // 0 without a carry into bit 8. The masked write then turns 0x1100 into 0x1122 and advances to
  // 1, which makes the register 0x111.
  board.DriverWrite(4, 0x1F1);
  board.DriverWrite(5, 0xAAAAAA);
  board.DriverWrite(5, 0x22, 0xFF);
  EXPECT_EQ(port.Word(15), 0xAAAAAAu);
  EXPECT_THAT(port.Words(0, 3), ElementsAre(0x1122, 0x33, 0));
  EXPECT_THAT(ReadOften(5, 2), ElementsAre(0x33, 0x33));
  EXPECT_EQ(board.Register(4), 0x111u);
}

TEST_F(RegisterModels, TheI2cMasterReachesOnlyTheAddressedChip) {
  auto& bus = board.Attach<I2cMaster>(10);
  const I2cChip& chip = bus.AddChip(0x70);
  const I2cChip& other = bus.AddChip(0x50);

  // Bits 8 to 14 give chip 0x70; the low byte, with bit 15 as its ninth bit, gives register 0x112.
  board.DriverWrite(10, 0xF012);
  board.DriverWrite(11, 0x34);
  EXPECT_EQ(chip.Register(0x112), 0x34);
  EXPECT_EQ(other.Register(0x112), 0);
  EXPECT_THAT(bus.Writes(), ElementsAre(I2cWrite{0x70, 0x112, 0x34}));
  EXPECT_EQ(board.DriverRead(11, 0xFF00, 8), 0x34u);

  bus.RemoveChip(0x50);
  board.DriverWrite(10, 0x15000);
  EXPECT_EQ(board.DriverRead(11, 0xFF00, 8), 0x34u) << "the read cycle is paused";
  board.DriverWrite(10, 0x5000);
  EXPECT_EQ(board.DriverRead(11, 0xFF00, 8), 0xFFu);
  board.DriverWrite(10, 0);
  EXPECT_EQ(board.DriverRead(10), 0x200000u);
  board.DriverWrite(10, 0x1000000);
  EXPECT_EQ(board.DriverRead(10), 0x1000000u);
}

}  // namespace
}  // namespace vexa::sim
