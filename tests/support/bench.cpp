#include "tests/support/bench.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "vexa/common/format.h"
#include "vexa/device/features/device_features.h"

namespace vexa::test {
namespace {

class BareDevice : public VexaDevice {
 public:
  QazStatus Initialize() override { return QAZ_STATUS_SUCCESS; }
};

}  // namespace

Bench::Bench(const BoardKind& kind, FeatureTable overrides)
    : board(driver.AddBoard(kind.type)), mDevice(std::make_unique<BareDevice>()) {
  EXPECT_EQ(device.Initialize({.deviceType = kind.type, .name = kind.name}), QAZ_STATUS_SUCCESS);
  VexaDeviceFeatures& features = *device.GetDeviceFeatures();
  EXPECT_EQ(features.AddRows(overrides, 0), QAZ_STATUS_SUCCESS);
  if (kind.table != VEXA_FeatureTable_None) {
    EXPECT_EQ(features.AddTable(kind.table, 0), QAZ_STATUS_SUCCESS);
  }
  EXPECT_EQ(device.Open(), QAZ_STATUS_SUCCESS);
}

Bench::~Bench() = default;

VexaWidget& Bench::Map(VexaWidget* widget, uint32_t instance, VexaWidgetType type) {
  if (type == VEXA_WidgetType_Unknown) type = static_cast<VexaWidgetType>(mSpareType++);
  const QazStatus status = device.MapWidget(std::unique_ptr<VexaWidget>(widget), type, instance);
  if (QazFailed(status)) throw std::runtime_error(Format("mapping instance %u gave %d", instance, status));
  return *widget;
}

void Bench::ExpectEveryFailureReported(const std::function<QazStatus()>& operation,
                                       const std::function<void()>& prepare) {
  if (prepare) prepare();
  const size_t before = board.MessageCount();
  ASSERT_EQ(operation(), QAZ_STATUS_SUCCESS) << "with no message failed";
  const size_t messages = board.MessageCount() - before;
  ASSERT_GT(messages, 0u) << "the operation sends nothing";

  for (size_t failed = 0; failed < messages; ++failed) {
    for (const sim::Failure failure : {sim::Failure::Transport(), sim::Failure::Status(QAZ_STATUS_DISABLED)}) {
      if (prepare) prepare();
      board.FailMessage(failed, failure);
      const QazStatus status = operation();
      board.ClearFailures();
      ASSERT_EQ(status, failure.Result()) << "with message " << failed << " of " << messages << " failed";
    }
  }
}

}  // namespace vexa::test
