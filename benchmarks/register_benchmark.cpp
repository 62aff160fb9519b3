// What the library adds to a register access.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "benchmarks/comparison.h"
#include "vexa/boards/virtual_device.h"
#include "vexa/device/device_control.h"
#include "vexa/device/driver/base_io.h"
#include "vexa/device/features/device_features.h"
#include "vexa/device/registers/register_cache.h"
#include "vexa/widgets/pipeline/four_k_to_uhd_crop_fill_widget.h"

namespace vexa::bench {
namespace {

// It refuses the request, which is the cheapest answer that a kernel can give and so the hardest floor.
constexpr char kNode[] = "/dev/null";
constexpr unsigned long kMessageRequest = 0xC004BC02;

// Only the base I/O is opened, and on a node that refuses every request, so the time is that of
// the library's path down to the kernel and back.
void WidgetFieldWrite(benchmark::State& state) {
  VexaVirtualDevice device;
  VexaFourKtoUHDCropFillWidget widget;
  // A braced list is evaluated from left to right, so the device is initialised before its
  // features and I/O are used. All four calls run even if an early one fails.
  const QazStatus status = FirstFailure({device.Initialize({.address = kNode}),
                                         device.GetDeviceFeatures()->AddTable(VEXA_FeatureTable_Femu, 0),
                                         device.GetBaseIO()->Open(), widget.Initialize(device.GetDeviceControl(), 0)});
  if (!Require(state, QazSucceeded(status), "no device")) return;
  for (auto _ : state) {
    // Here the I/O error is the wanted result, as it shows that the request was really made and
    // refused. Any other status, success included, ends the run.
    if (!Require(state, widget.SetMatteGeneratorLuma(64) == QAZ_STATUS_IO, "the message did not reach the node")) break;
  }
}

void BareFieldWrite(benchmark::State& state) {
  const int node = open(kNode, O_RDWR);
  if (!Require(state, node >= 0, "no node")) return;
  for (auto _ : state) {
    // Built anew in each iteration, so that filling in the message counts towards the floor.
    uint64_t message[] = {5, 1, UINT64_MAX, 96, 0, 0, 0, 1, 7233, 64, 0x3FF, 0};
    benchmark::DoNotOptimize(ioctl(node, kMessageRequest, message));
  }
  close(node);
}

template <uint32_t kRegisters>
void CachedWrite(benchmark::State& state) {
  VexaVirtualDevice device;
  if (!Require(state, QazSucceeded(device.Initialize({.address = kNode})), "no device")) return;
  VexaRegisterCache& cache = *device.GetDeviceControl()->GetRegisterCache();
  cache.CacheWriteEnable(true);
  // Each register is written once beforehand, so the timed writes meet registers that the cache
  // has already seen.
  for (uint32_t reg = 0; reg < kRegisters; ++reg) cache.RegisterWrite(reg, 0, 0xFF, 0);

  constexpr uint32_t kStride = 7919;  // A prime, so that every register is visited, in no helpful order.
  uint32_t reg = 0;
  for (auto _ : state) {
    // With 100 registers the step is 7919 % 100 = 19, which visits 19, 38, 57, 76, 95, 14 and so
    // on.
    reg = (reg + kStride) % kRegisters;
    benchmark::DoNotOptimize(cache.RegisterWrite(reg, reg, 0xFF, 0));
  }
}

const Comparison kFieldWrite("field_write", WidgetFieldWrite, BareFieldWrite);
const Comparison kCacheGrowth("cache_growth", CachedWrite<10000>, CachedWrite<100>);

}  // namespace
}  // namespace vexa::bench
