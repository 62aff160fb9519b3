// What it costs to have a whole board.

#include <fcntl.h>
#include <malloc.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "benchmarks/comparison.h"
#include "sim/driver.h"
#include "vexa/boards/device_factory.h"
#include "vexa/device/device.h"

namespace vexa::bench {
namespace {

constexpr size_t kHeapGoal = 512 * 1024;

/// The board announces each start on standard error. The writes still happen, and count.
class SilencedErrors {
 public:
  // mSaved already holds a duplicate of the old descriptor here, because members are initialised
  // before the constructor's body runs.
  SilencedErrors() {
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDERR_FILENO);
    close(nothing);
  }
  ~SilencedErrors() {
    dup2(mSaved, STDERR_FILENO);
    close(mSaved);
  }

 private:
  const int mSaved = dup(STDERR_FILENO);
};

// Large blocks are mapped separately and missing from uordblks, so hblkhd has to be added.
size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

void CreateOpenAndRelease(benchmark::State& state) {
  const SilencedErrors silence;
  sim::Driver driver;
  driver.AddBoard(VEXA_DeviceType_Femu);
  VexaDeviceFactory factory;
  factory.FindLocalDevices();

  VexaDevice* device = nullptr;
  // Each call overwrites `device`, so a release must come between two calls. If creation fails,
  // Open is not reached.
  const auto open = [&] { return QazSucceeded(factory.CreateLocalDevice(0, device)) && QazSucceeded(device->Open()); };

  // Taken once the driver, board and factory exist, so the difference covers only what creating
  // and opening the device leaves allocated.
  const size_t before = HeapInUse();
  if (!Require(state, open(), "the board does not open")) return;
  const size_t held = HeapInUse() - before;
  factory.ReleaseDevice(device);
  if (!Require(state, held <= kHeapGoal, "an open Femu holds more than 512 KiB")) return;

  for (auto _ : state) {
    benchmark::DoNotOptimize(open());
    factory.ReleaseDevice(device);
  }
}

// One iteration is a thousand system calls, so a ratio of 1 means that a board opens in the time
// of a thousand refused requests.
void ThousandIoctls(benchmark::State& state) {
  const int node = open("/dev/null", O_RDWR);
  if (!Require(state, node >= 0, "no node")) return;
  uint64_t message[12] = {};
  for (auto _ : state) {
    for (int call = 0; call < 1000; ++call) benchmark::DoNotOptimize(ioctl(node, 0xC004BC02, message));
  }
  close(node);
}

const Comparison kFemuOpen("femu_open", CreateOpenAndRelease, ThousandIoctls);

}  // namespace
}  // namespace vexa::bench
