/*
 * Counts heap allocations around register accesses on a simulated board, to show that they begin
 * only once read caching is enabled.
 */
#include <gtest/gtest.h>

#include "sim/driver.h"
#include "tests/support/allocation_count.h"
#include "vexa/device/linux/local_io.h"
#include "vexa/device/registers/register_cache.h"

namespace {

using vexa::test::gAllocations;

TEST(RegisterAccess, AllocatesOnlyWhenCached) {
  vexa::sim::Driver driver;
  vexa::sim::Board& board = driver.AddBoard(VEXA_DeviceType_Virtual);
  board.SetLogging(false);
  board.SetRegister(7, 0);

  VexaLocalIO io;
  VexaRegisterCache cache;
  io.Initialize({});
  io.Open();
  cache.Initialize(&io);

  uint32_t value = 0;
  // Resetting the counter here leaves out what the setup allocated. The write then puts 5 << 4
  // into the register, hence 0x50.
  gAllocations = 0;
  cache.RegisterWrite(7, 5, 0xF0, 4);
  cache.RegisterRead(7, &value, 0xFF, 0);
  EXPECT_EQ(gAllocations, 0u);
  EXPECT_EQ(value, 0x50u);

  cache.CacheReadEnable(true);
  cache.RegisterRead(7, &value, 0xFF, 0);
  EXPECT_GT(gAllocations, 0u);
}

}  // namespace
