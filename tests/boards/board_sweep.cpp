/*
 * Runs one set of checks over each ExpectedBoard that a board's own test file registers with the
 * sweep. A test that needs a board builds a fresh WholeBoard, so nothing passes from one test to
 * the next. The device's widgets are then held against the parameter's tables, or against rules
 * common to all boards. Widgets are compared as one-line texts, so a mismatch prints type,
 * instance, name and offset.
 */
#include "tests/boards/board_sweep.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <ostream>

#include "sim/equipment.h"
#include "vexa/boards/device_factory.h"
#include "vexa/common/buffer/buffer_memory_mgr.h"
#include "vexa/common/format.h"

namespace vexa::test {

// GoogleTest finds this overload by argument-dependent lookup and prints a failing parameter as
// its board's name instead of dumping the struct.
void PrintTo(const ExpectedBoard& board, std::ostream* out) { *out << board.kind.name; }

// A step of 0 is valid and repeats one offset, for instances that share a block: Spaced(3456, 4,
// 0) is 3456 four times.
std::vector<uint32_t> Spaced(uint32_t first, uint32_t count, uint32_t step) {
  std::vector<uint32_t> offsets;
  for (uint32_t i = 0; i < count; ++i) offsets.push_back(first + i * step);
  return offsets;
}

// The device is the last member declared, so it is destroyed while the driver and board it uses
// still exist. If creation fails it stays null, which is why tests assert on it before going
// further.
WholeBoard::WholeBoard(const BoardKind& kind) : board(sim::Equip(driver.AddBoard(kind.type), kind.table)) {
  VexaDevice* created = nullptr;
  const DeviceInformationType record{.deviceType = kind.type, .name = kind.name};
  EXPECT_EQ(VexaDeviceFactory(sim::RegisterAllBoards).CreateDevice(record, created), QAZ_STATUS_SUCCESS);
  device.reset(created);
}

std::vector<VexaWidget*> WholeBoard::Widgets() const {
  std::list<WidgetInstancesType> kinds;
  EXPECT_EQ(device->GetWidgets(kinds), QAZ_STATUS_SUCCESS);
  std::vector<VexaWidget*> widgets;
  for (const auto& kind : kinds) {
    // Instance numbers may have gaps, so this counts hits rather than numbers: with two instances,
    // 0 and 2, it probes 0, 1 and 2. It relies on the device really holding as many instances as
    // it reports, since nothing else ends the loop.
    for (uint32_t instance = 0, found = 0; found < kind.instances; ++instance) {
      if (VexaWidget* widget = device->GetWidget(kind.type, instance)) {
        widgets.push_back(widget);
        ++found;
      }
    }
  }
  return widgets;
}

namespace {

/// How many virtual registers each kind of widget keeps its state in, at the most of any generation.
// clang-format off
const std::map<VexaWidgetType, uint32_t> kStateWords = {
    {VEXA_WidgetType_AncExtractor, 44},
    {VEXA_WidgetType_AncInserter, 44},
    {VEXA_WidgetType_AudioBuffer, 32},
    {VEXA_WidgetType_C763If, 2},
    {VEXA_WidgetType_CSC, 33},
    {VEXA_WidgetType_DNxcodec, 8},
    {VEXA_WidgetType_DualLinkIn, 1},
    {VEXA_WidgetType_DualLinkOut, 1},
    {VEXA_WidgetType_FastPreview, 16},
    {VEXA_WidgetType_FrameBuffer, 16},
    {VEXA_WidgetType_FrameBufferCapture, 16},
    {VEXA_WidgetType_FrameBufferPlay, 16},
    {VEXA_WidgetType_HDMI4kOut, 56},
    {VEXA_WidgetType_HDMIInV4, 55},
    {VEXA_WidgetType_HDMIInV4_1_1, 55},
    {VEXA_WidgetType_HDMIOutV4, 57},
    {VEXA_WidgetType_HDMIOutV4_1_1, 57},
    {VEXA_WidgetType_Histogram, 33},
    {VEXA_WidgetType_ImageTweak, 16},
    {VEXA_WidgetType_InterruptControl, 2},
    {VEXA_WidgetType_LTCIO, 16},
    {VEXA_WidgetType_LUT1DMaster, 54},
    {VEXA_WidgetType_PanelDisplay, 17},
    {VEXA_WidgetType_ProResDecoder, 8},
    {VEXA_WidgetType_ProResEncoder, 8},
    {VEXA_WidgetType_Scaler4k, 17},
    {VEXA_WidgetType_Scaler4k2k, 16},
    {VEXA_WidgetType_SDI12gOutput, 28},
    {VEXA_WidgetType_SDIInput, 1},
    {VEXA_WidgetType_SDIOutput, 33},
    {VEXA_WidgetType_SensorReceiver, 1},
    {VEXA_WidgetType_Sequencer, 0},
    {VEXA_WidgetType_Si5345, 1},
    {VEXA_WidgetType_SyncGenerator, 35},
    {VEXA_WidgetType_TamselControl, 5},
    {VEXA_WidgetType_TestSignal, 16},
    {VEXA_WidgetType_TimeCodeBurn, 16},
    {VEXA_WidgetType_TimeCodeGen, 16},
};
// clang-format on

/// The blocks whose 64 registers are themselves virtual.
const std::set kVirtualBlocks = {VEXA_WidgetType_ImageTweak, VEXA_WidgetType_Sequencer, VEXA_WidgetType_TimeCodeGen};

// Naming the member through a derived struct satisfies the access rule for protected members, and
// the resulting pointer to member applies to any VexaWidget. No WidgetInsides object is ever made.
struct WidgetInsides : VexaWidget {
  static uint32_t VirtualBase(const VexaWidget& widget) { return (widget.*&WidgetInsides::mVirtualBank).Base(); }
};

std::string Line(int32_t type, uint32_t instance, const std::string& name, uint32_t offset) {
  return Format("type %d instance %u: %s at %u", type, instance, name.c_str(), offset);
}

std::string Line(const VexaWidget& widget) {
  return Line(widget.GetType(), widget.GetIndex(), widget.GetWidgetName(), widget.GetRegisterOffset());
}

TEST_P(BoardSweep, HasItsWidgets) {
  const WholeBoard whole(GetParam().kind);
  ASSERT_TRUE(whole.device);

  // These two widgets are expected on every board, so the parameters leave them out.
  std::vector<std::string> expected = {Line(20, 0, "Reg IO", 0), Line(24, 0, "Int IO", 0)};
  for (const auto& [type, name, offsets, first] : GetParam().widgets) {
    // Instances count up from the row's first: offsets {4096, 4160} with first instance 6 give
    // instance 6 at 4096 and instance 7 at 4160.
    for (uint32_t i = 0; i < offsets.size(); ++i) expected.push_back(Line(type, first + i, name, offsets[i]));
  }
  std::vector<std::string> found;
  for (const VexaWidget* widget : whole.Widgets()) found.push_back(Line(*widget));
  // The order of rows is free, but a missing, extra or doubled widget fails.
  EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected));

  for (const ExpectedText& text : GetParam().texts) {
    VexaWidget* widget = whole.device->GetWidget(static_cast<VexaWidgetType>(text.type), text.instance);
    ASSERT_NE(widget, nullptr);
    std::string bus;
    widget->GetBus(bus);
    EXPECT_EQ(widget->GetDescription(), text.description);
    EXPECT_EQ(bus, text.bus) << Line(*widget);
  }
}

TEST_P(BoardSweep, ComesUpAndDescribesItsRegisters) {
  const WholeBoard whole(GetParam().kind);
  ASSERT_TRUE(whole.device);
  GetParam().prepare(*whole.device);
  EXPECT_EQ(whole.device->Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(whole.device->InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(whole.device->GetBoardID(), GetParam().boardID);

  for (VexaWidget* widget : whole.Widgets()) {
    SCOPED_TRACE(Line(*widget));
    // A leftover %s or %u means that a description's format was never filled in.
    EXPECT_THAT(widget->GetDescription(), testing::Not(testing::ContainsRegex("%[su]")));
    widget->GetNumberOfRegisters();
    for (const VexaRegisterInfo& reg : widget->GetRegisters()) {
      EXPECT_NE(reg.GetRegisterName(), "");
      for (uint32_t field = 0; field < reg.GetNumberOfFields(); ++field) {
        EXPECT_NE(reg.GetFieldName(field), "") << reg.GetRegisterName();
        EXPECT_LE(reg.GetFieldOffset(field) + reg.GetFieldSize(field), 32u) << reg.GetFieldName(field);
      }
    }
  }
}

TEST_P(BoardSweep, GivesEachWidgetVirtualRegistersOfItsOwn) {
  const WholeBoard whole(GetParam().kind);
  ASSERT_TRUE(whole.device);

  std::map<uint32_t, const VexaWidget*> owners;
  // The first widget to claim a register stays its owner. An overlap passes only if the two
  // widgets' types are exactly the sharedState pair, so two widgets of one kind never match a
  // pair. FAIL returns from the lambda alone, and the remaining widgets are still checked.
  const auto claim = [&](const VexaWidget* widget, uint32_t base, uint32_t words) {
    for (uint32_t reg = base; reg < base + words; ++reg) {
      const auto [owner, free] = owners.try_emplace(reg, widget);
      if (free || GetParam().sharedState == std::set{widget->GetType(), owner->second->GetType()}) continue;
      FAIL() << Line(*widget) << " and " << Line(*owner->second) << " share " << reg;
    }
  };
  for (const VexaWidget* widget : whole.Widgets()) {
    if (kVirtualBlocks.contains(widget->GetType())) claim(widget, widget->GetRegisterOffset(), 64);
    const uint32_t base = WidgetInsides::VirtualBase(*widget);
    if (base == 0) continue;
    const auto words = kStateWords.find(widget->GetType());
    // A widget kind that starts to use virtual registers needs an entry in kStateWords, or the
    // test stops here.
    ASSERT_NE(words, kStateWords.end()) << Line(*widget);
    claim(widget, base, words->second);
  }
}

TEST_P(BoardSweep, HasItsCardMemory) {
  constexpr uint32_t kGranule = 0x4000;
  const WholeBoard whole(GetParam().kind);
  ASSERT_TRUE(whole.device);
  VexaBufferMemoryMgr* memory = whole.device->GetMemoryMapper();
  ASSERT_EQ(memory != nullptr, GetParam().memorySize != 0);
  if (memory == nullptr) return;

  uint32_t start = 0;
  // Each block is one byte short of a granule and must be rounded up to fill it: 0x40000000 /
  // 0x4000 is 65536 blocks, which use up the memory exactly. Without rounding, the one-byte
  // request below would still find room.
  EXPECT_EQ(memory->acquireBlock(kGranule - 1, GetParam().memorySize / kGranule, start), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(memory->acquireBlock(1, 1, start), QAZ_STATUS_NO_OBJECT);
}

// The record pairs this board's name with another board's type. The name selects the class to
// create, so a refusal has to come from a check of the type.
TEST_P(BoardSweep, RefusesAnotherDeviceTypeOnlyIfItChecks) {
  const DeviceInformationType record{.deviceType = VEXA_DeviceType_Ombrin, .name = GetParam().kind.name};
  VexaDevice* created = nullptr;
  const QazStatus status = VexaDeviceFactory(sim::RegisterAllBoards).CreateDevice(record, created);
  const std::unique_ptr<VexaDevice> device(created);
  EXPECT_EQ(status, GetParam().checksDeviceType ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS);
}

// Where a load repeats one write, a spread of the messages stands for all.
TEST_P(BoardSweep, RecoversFromAFailedMessageAnywhereInItsStartUp) {
  constexpr size_t kMostRuns = 60;
  const auto startUp = [](VexaDevice& device) {
    GetParam().prepare(device);
    VEXA_TRY(device.Open());
    return device.InitializeHardware();
  };

  size_t messages = 0;
  {
    const WholeBoard whole(GetParam().kind);
    ASSERT_TRUE(whole.device);
    ASSERT_EQ(startUp(*whole.device), QAZ_STATUS_SUCCESS);
    messages = whole.board.MessageCount();
  }
  // The step keeps the runs to 60 at most: 59 messages give step 1 and 59 runs, 600 give step 11
  // and 55 runs.
  for (size_t failed = 0; failed < messages; failed += 1 + messages / kMostRuns) {
    const WholeBoard whole(GetParam().kind);
    whole.board.SetLogging(false);
    whole.board.FailMessage(failed, sim::Failure::Transport());
    std::ignore = startUp(*whole.device);  // Some failures are tolerated, and the others are reported.
    // The second start-up uses the same device, so whatever the failed one left half done must not
    // block it.
    EXPECT_EQ(startUp(*whole.device), QAZ_STATUS_SUCCESS) << "after message " << failed << " failed";
  }
}

}  // namespace
}  // namespace vexa::test
