/*
 * Sets up an open device on a simulated board and checks how an operation reports failing driver
 * messages. The failure checks first run the operation cleanly to count its messages, then repeat
 * it with one chosen message failing each time. Both public checks share that loop and differ only
 * in what they do with the results of messages answered 1. The board keeps its state between runs,
 * so the count holds only if the operation takes the same path each time or `prepare` restores it.
 */
#include "tests/support/bench.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>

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
  // The overrides go in before the board's own table so that they can stand in for its rows, and
  // both must be there before the device opens.
  EXPECT_EQ(features.AddRows(overrides, 0), QAZ_STATUS_SUCCESS);
  if (kind.table != VEXA_FeatureTable_None) {
    EXPECT_EQ(features.AddTable(kind.table, 0), QAZ_STATUS_SUCCESS);
  }
  EXPECT_EQ(device.Open(), QAZ_STATUS_SUCCESS);
}

// Members are destroyed in reverse order, so the device goes while the driver and its board still
// exist.
Bench::~Bench() = default;

VexaWidget& Bench::Map(VexaWidget* widget, uint32_t instance, VexaWidgetType type) {
  // The counter gives each untyped widget a type number of its own, from 1000 up, so it does not
  // displace one mapped earlier.
  if (type == VEXA_WidgetType_Unknown) type = static_cast<VexaWidgetType>(mSpareType++);
  const QazStatus status = device.MapWidget(std::unique_ptr<VexaWidget>(widget), type, instance);
  if (QazFailed(status)) throw std::runtime_error(Format("mapping instance %u gave %d", instance, status));
  return *widget;
}

namespace {

::testing::Message Where(size_t failed, size_t messages) {
  return ::testing::Message() << "with message " << failed << " of " << messages;
}

}  // namespace

void Bench::ExpectEveryFailureReported(const std::function<QazStatus()>& operation, StatusOne one,
                                       const std::function<void()>& prepare) {
  RunFailurePasses(operation, prepare, [one](size_t failed, size_t messages, QazStatus status, size_t sent) {
    switch (one) {
      case StatusOne::kSucceeds:
        EXPECT_EQ(status, QAZ_STATUS_SUCCESS) << Where(failed, messages) << " answered 1";
        break;
      case StatusOne::kPassesOn:
        EXPECT_EQ(status, 1) << Where(failed, messages) << " answered 1";
        break;
      case StatusOne::kStops:
        EXPECT_EQ(status, 1) << Where(failed, messages) << " answered 1";
        // `failed` counts from 0: if message 2 is answered 1, exactly three may have been sent.
        EXPECT_EQ(sent, failed + 1) << Where(failed, messages) << " answered 1, and the operation went on";
        break;
    }
  });
}

std::vector<QazStatus> Bench::ExpectEveryFailureReportedAnsweringOne(const std::function<QazStatus()>& operation,
                                                                     const std::function<void()>& prepare) {
  std::vector<QazStatus> answers;
  RunFailurePasses(operation, prepare,
                   [&answers](size_t, size_t, QazStatus status, size_t) { answers.push_back(status); });
  return answers;
}

void Bench::RunFailurePasses(const std::function<QazStatus()>& operation, const std::function<void()>& prepare,
                             const OneAnswer& answered) {
  // The count starts after `prepare`, so its messages are neither counted nor failed. Failures are
  // cleared after each run, or one that was not reached could hit the next `prepare`.
  const auto run = [&](std::optional<std::pair<size_t, sim::Failure>> failure) {
    if (prepare) prepare();
    const size_t start = board.MessageCount();
    if (failure) board.FailMessage(failure->first, failure->second);
    const QazStatus status = operation();
    board.ClearFailures();
    return std::pair{status, board.MessageCount() - start};
  };

  const auto [succeeded, messages] = run(std::nullopt);
  ASSERT_EQ(succeeded, QAZ_STATUS_SUCCESS) << "with no message failed";
  // With no messages the loops below would check nothing and the test would pass.
  ASSERT_GT(messages, 0u) << "the operation sends nothing";

  for (size_t failed = 0; failed < messages; ++failed) {
    const auto [status, sent] = run(std::pair{failed, sim::Failure::Status(static_cast<QazStatus>(1))});
    answered(failed, messages, status, sent);
  }

  // A read answered 1 may have stored the driver's answer; the failures below start from what success leaves.
  ASSERT_EQ(run(std::nullopt).first, QAZ_STATUS_SUCCESS) << "with no message failed, after the answers of 1";
  // Each message fails twice here, so an operation with three messages runs 1 + 3 + 1 + 6 = 11
  // times. The first wrong result ends the passes.
  for (size_t failed = 0; failed < messages; ++failed) {
    for (const sim::Failure failure : {sim::Failure::Transport(), sim::Failure::Status(QAZ_STATUS_DISABLED)}) {
      ASSERT_EQ(run(std::pair{failed, failure}).first, failure.Result()) << Where(failed, messages) << " failed";
    }
  }
}

}  // namespace vexa::test
