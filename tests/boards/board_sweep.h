#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "qaz/debug.h"
#include "sim/equipment.h"
#include "tests/support/bench.h"
#include "tests/support/report_capture.h"
#include "vexa/device/features/device_features.h"

namespace vexa::test {

/// A device as the factory creates it, not yet open, on a ready simulated board.
struct WholeBoard {
  explicit WholeBoard(const BoardKind& kind);

  std::vector<VexaWidget*> Widgets() const;

  /// Throws if the board has no such widget.
  template <typename Class>
  Class& Widget(VexaWidgetType type, uint32_t instance = 0) const {
    auto* widget = dynamic_cast<Class*>(device->GetWidget(type, instance));
    if (widget == nullptr) throw std::runtime_error("no such widget");
    return *widget;
  }

  TestClock clock;
  sim::Driver driver;
  sim::Board& board;
  std::unique_ptr<VexaDevice> device;
};

/// Consecutive instances of one kind that bear one name.
struct ExpectedWidgets {
  int32_t type = 0;
  const char* name = "";
  std::vector<uint32_t> offsets;
  uint32_t firstInstance = 0;
};

/// One instance's description and bus.
struct ExpectedText {
  int32_t type = 0;
  uint32_t instance = 0;
  const char* description = "";
  const char* bus = "Main_Bus";
};

struct ExpectedBoard {
  BoardKind kind;
  uint32_t boardID = 0;
  std::vector<ExpectedWidgets> widgets;  ///< All but the two built-in ones.
  std::vector<ExpectedText> texts = {};
  uint32_t memorySize = 0;  ///< 0 for a board without an allocator.
  bool checksDeviceType = false;
  std::set<VexaWidgetType> sharedState = {};  ///< Two kinds of widget whose virtual registers may overlap.
  void (*prepare)(VexaDevice& device) = [](VexaDevice&) {};  ///< Runs before the board is started up.
};

void PrintTo(const ExpectedBoard& board, std::ostream* out);

/// A feature store that loads a table as asked and then answers with a status of its own.
class FeatureStoreAnswering : public VexaDeviceFeatures {
 public:
  explicit FeatureStoreAnswering(QazStatus answer) : mAnswer(answer) {}

  QazStatus AddTable(_VexaFeatureTable table, uint32_t version) override {
    std::ignore = VexaDeviceFeatures::AddTable(table, version);
    return mAnswer;
  }

 private:
  QazStatus mAnswer;
};

/// A board whose feature store answers its table with `answer`, and which has no device control for its widgets.
template <typename Board>
class BoardWithTableAnswering : public Board {
 public:
  explicit BoardWithTableAnswering(QazStatus answer) : mFeatures(answer) {}

  VexaDeviceFeatures* GetDeviceFeatures() override { return &mFeatures; }

 private:
  FeatureStoreAnswering mFeatures;
};

/// `count` offsets, `step` apart.
std::vector<uint32_t> Spaced(uint32_t first, uint32_t count, uint32_t step = 64);

// A board that notes each naming call, by type and instance.
template <typename Board>
class BoardNotingNames : public Board {
 public:
  using Board::Board;

  QazStatus AddWidget(const char* name, const char* description, VexaWidgetType type, uint32_t instance,
                      uint32_t registerOffset) override {
    named.emplace_back(type, instance);
    return Board::AddWidget(name, description, type, instance, registerOffset);
  }

  std::vector<std::pair<int32_t, uint32_t>> named;
};

// A board whose feature store notes each count and each integer feature that the board asks for.
template <typename Board>
class BoardNotingCounts : public Board {
 public:
  struct Store : VexaDeviceFeatures {
    explicit Store(Board& owner) : device(owner) {}

    VexaDeviceFeatures& Inner() const { return *device.Board::GetDeviceFeatures(); }
    QazStatus AddTable(_VexaFeatureTable table, uint32_t version) override { return Inner().AddTable(table, version); }
    bool QueryExist(_VexaFeature feature) const override { return Inner().QueryExist(feature); }
    uint32_t QueryNumValues(_VexaFeature feature) const override {
      counted.push_back(feature);
      return Inner().QueryNumValues(feature);
    }
    uint64_t QueryInteger(_VexaFeature feature, uint32_t index) const override {
      asked.push_back(feature);
      return Inner().QueryInteger(feature, index);
    }

    Board& device;
    mutable std::vector<_VexaFeature> counted;
    mutable std::vector<_VexaFeature> asked;
  };

  VexaDeviceFeatures* GetDeviceFeatures() override { return Board::GetDeviceFeatures() != nullptr ? &store : nullptr; }

  Store store{*this};
};

// A board whose store takes `rows` before the board's own table, so that they stand in for the table's.
template <typename Board>
class BoardWithRows : public Board {
 public:
  explicit BoardWithRows(FeatureTable rows) : mRows(rows) {}

  using Board::Initialize;
  QazStatus Initialize() override {
    EXPECT_EQ(this->GetDeviceFeatures()->AddRows(mRows, 0), QAZ_STATUS_SUCCESS);
    return Board::Initialize();
  }

 private:
  FeatureTable mRows;
};

/// A board of `kind` on the simulated driver and the test clock, started up by `device`, a class derived from the
/// board's and made from `args`. What the board writes to standard error while it starts up is held in `errors`, and
/// written out after all if the test fails.
template <typename Device>
struct StartedBoard {
  template <typename... Args>
  explicit StartedBoard(const BoardKind& kind, Args&&... args)
      : board(sim::Equip(driver.AddBoard(kind.type), kind.table)), device(std::forward<Args>(args)...) {
    testing::internal::CaptureStderr();
    status = device.Initialize(DeviceInformationType{.deviceType = kind.type, .name = kind.name});
    errors = testing::internal::GetCapturedStderr();
  }
  ~StartedBoard() {
    if (testing::Test::HasFailure()) std::fputs(errors.c_str(), stderr);
  }

  TestClock clock;
  sim::Driver driver;
  sim::Board& board;
  Device device;
  QazStatus status = QAZ_STATUS_FAIL;
  std::string errors;
};

/// A board started up with `rows` standing in for its table's own, noting each naming call.
template <typename Board>
using BoardStartedWith = StartedBoard<BoardNotingNames<BoardWithRows<Board>>>;

/// Starts a count-driven board with `rows` that count one widget more than its design, (type, instance), and expects
/// the board to create that widget but make `calls` naming calls all the same, none of them for it.
template <typename Board>
void ExpectTheIndexOfItsDesign(const BoardKind& kind, FeatureTable rows, size_t calls, int32_t type,
                               uint32_t instance) {
  SCOPED_TRACE(kind.name);
  BoardStartedWith<Board> started(kind, rows);
  ASSERT_EQ(started.status, QAZ_STATUS_SUCCESS);
  EXPECT_EQ(started.device.named.size(), calls);
  EXPECT_EQ(std::ranges::count(started.device.named, std::pair{type, instance}), 0);
  VexaWidget* extra = started.device.GetWidget(static_cast<VexaWidgetType>(type), instance);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->GetWidgetName(), "Undefined name");
  EXPECT_EQ(extra->GetDescription(), "Widget");
  EXPECT_EQ(extra->GetRegisterOffset(), 0u);
  std::string bus;
  extra->GetBus(bus);
  EXPECT_EQ(bus, "Main_Bus");
}

/// What holds for every board. A board joins with
/// `INSTANTIATE_TEST_SUITE_P(Femu, BoardSweep, testing::Values(ExpectedBoard{...}))`.
class BoardSweep : public testing::TestWithParam<ExpectedBoard> {};

}  // namespace vexa::test
