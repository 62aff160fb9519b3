#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "sim/driver.h"
#include "vexa/device/linux/local_io.h"
#include "vexa/device/registers/register_cache.h"

namespace {

thread_local size_t gAllocations = 0;

}  // namespace

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++gAllocations;
  return std::malloc(size != 0 ? size : 1);
}

void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace {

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
