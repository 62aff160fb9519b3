#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "sim/driver.h"
#include "tests/support/test_clock.h"
#include "vexa/device/device.h"
#include "vexa/device/features/feature_tables.h"
#include "vexa/device/widget.h"

namespace vexa::test {

struct BoardKind {
  const char* name;
  _VexaDeviceType type;
  _VexaFeatureTable table;
};

inline constexpr BoardKind kBrackel{"Brackel", VEXA_DeviceType_Brackel, VEXA_FeatureTable_Brackel};
inline constexpr BoardKind kBrackelPPC{"BrackelPPC", VEXA_DeviceType_BrackelPPC, VEXA_FeatureTable_BrackelPPC};
inline constexpr BoardKind kDunmo{"Dunmo", VEXA_DeviceType_Dunmo, VEXA_FeatureTable_Dunmo};
inline constexpr BoardKind kFemu{"Femu", VEXA_DeviceType_Femu, VEXA_FeatureTable_Femu};
inline constexpr BoardKind kGlaw{"Glaw", VEXA_DeviceType_Glaw, VEXA_FeatureTable_Glaw};
inline constexpr BoardKind kGorrin{"Gorrin", VEXA_DeviceType_Gorrin, VEXA_FeatureTable_GorrinPPC};
inline constexpr BoardKind kMorvU4K{"MorvU4K", VEXA_DeviceType_Unknown, VEXA_FeatureTable_MorvU4K};
inline constexpr BoardKind kOstrander{"Ostrander", VEXA_DeviceType_Ostrander, VEXA_FeatureTable_Ostrander};
inline constexpr BoardKind kPelsk{"Pelsk", VEXA_DeviceType_Pelsk, VEXA_FeatureTable_Pelsk};
inline constexpr BoardKind kSorvent{"Sorvent", VEXA_DeviceType_Sorvent, VEXA_FeatureTable_Sorvent};
inline constexpr BoardKind kTamsel{"Tamsel", VEXA_DeviceType_Tamsel, VEXA_FeatureTable_TamselMain};
inline constexpr BoardKind kVelm{"Velm", VEXA_DeviceType_Velm, VEXA_FeatureTable_Velm};
inline constexpr BoardKind kVirtual{"Virtual", VEXA_DeviceType_Virtual, VEXA_FeatureTable_None};
inline constexpr BoardKind kYarrel{"Yarrel", VEXA_DeviceType_Yarrel, VEXA_FeatureTable_Yarrel};
inline constexpr BoardKind kYarrelPPC{"YarrelPPC", VEXA_DeviceType_YarrelPPC, VEXA_FeatureTable_YarrelPPC};

/// What an operation answers when one of its messages gets a driver status of 1: above 0, but not success.
enum class StatusOne {
  kSucceeds,  ///< Below 1 is a failure: the operation carries on and answers QAZ_STATUS_SUCCESS.
  kPassesOn,  ///< The same, answering the 1 itself.
  kStops,     ///< Only success counts: the operation answers 1 at once and sends nothing more.
};

/// An open device on a simulated board, on the test clock, with a board's features and routing but only the widgets
/// that the test maps.
class Bench {
 public:
  /// `overrides` add to the board's features or stand in for them, and must outlive the bench.
  explicit Bench(const BoardKind& kind, FeatureTable overrides = {});
  ~Bench();

  /// Maps a new widget, or fails the test. Without a type it replaces no other widget, so that a second one for the
  /// same instance plays another client of the board.
  template <typename Widget>
  Widget& Map(uint32_t instance = 0, VexaWidgetType type = VEXA_WidgetType_Unknown) {
    return static_cast<Widget&>(Map(new Widget, instance, type));
  }

  /// What Initialize gives for a widget that is then thrown away.
  template <typename Widget>
  QazStatus InitializeStatus(uint32_t instance = 0) {
    return Widget().Initialize(device.GetDeviceControl(), instance);
  }

  /// Runs the operation once for each driver message that it sends, failing that message, both in the transport and
  /// with a driver status, and expects the failure as its result; then once more for each message answered with a
  /// status of 1, and expects what `one` says. The board keeps its state between the runs: `prepare` runs before each,
  /// for an operation that would otherwise take another path the next time.
  void ExpectEveryFailureReported(const std::function<QazStatus()>& operation, StatusOne one,
                                  const std::function<void()>& prepare = {});

  /// The same for an operation whose answer to a status of 1 depends on what the board then leaves (it carries the
  /// message out no further, and a read gives the driver's 0): gives what each message answered 1 made of the
  /// operation, in message order, for the test to compare.
  std::vector<QazStatus> ExpectEveryFailureReportedAnsweringOne(const std::function<QazStatus()>& operation,
                                                                const std::function<void()>& prepare = {});

  TestClock clock;
  sim::Driver driver;
  sim::Board& board;

 private:
  VexaWidget& Map(VexaWidget* widget, uint32_t instance, VexaWidgetType type);

  /// What each message answered 1 made of the operation, and how many messages it then sent.
  using OneAnswer = std::function<void(size_t failed, size_t messages, QazStatus status, size_t sent)>;
  void RunFailurePasses(const std::function<QazStatus()>& operation, const std::function<void()>& prepare,
                        const OneAnswer& answered);

  std::unique_ptr<VexaDevice> mDevice;
  int32_t mSpareType = 1000;

 public:
  VexaDevice& device = *mDevice;
};

}  // namespace vexa::test
