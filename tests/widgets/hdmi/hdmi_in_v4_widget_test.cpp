/*
 * Tests two HDMI input widgets on a simulated board: signals are plugged into a simulated input,
 * the widget measures and identifies them, and the results are read back from registers. Results
 * are mostly read through a second widget mapped on the same board, so what it sees has passed
 * through the shared registers. A test either starts the monitor thread and moves it on by
 * stepping the clock, or calls the identification directly in the thread's order. The typed tests
 * run once for either widget, while the plain ones hold behaviour that is checked for one of them,
 * such as tolerances or exact matching.
 */
#include "vexa/widgets/hdmi/hdmi_in_v4_widget.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <type_traits>

#include "sim/models/hdmi_v4_input.h"
#include "tests/support/report_capture.h"
#include "tests/support/widget_test.h"
#include "tests/widgets/hdmi/reported_files.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_1_1_widget.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_tables.h"
#include "vexa/widgets/hdmi/video_coding.h"

namespace vexa::test {
namespace {

using sim::HdmiSignal;
using Base = VexaHDMIInV4Base;
using V4 = VexaHDMIInV4Widget;
using V411 = VexaHDMIInV4_1_1Widget;

// Format, colour space, sampling and bit depth.
using Coding = std::array<int, 4>;

// Taking the getter as a member pointer lets one helper read either the picture or the link. The
// result is an array so that a test can compare four values in one expectation. A failed
// expectation here is not fatal, so the caller still gets an array.
template <typename Configuration>
Coding CodingOf(Base& widget, QazStatus (Base::*getter)(Configuration*)) {
  Configuration configuration;
  hdmi::VideoCoding coding;
  EXPECT_EQ((widget.*getter)(&configuration), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(coding.ReadFrom(&configuration), QAZ_STATUS_SUCCESS);
  return {coding.format, coding.colorSpace, coding.sampling, coding.depth};
}

// Binds a widget type to a board and to two register bases. Physical registers count from kBase
// and the published state from kVirtualBase, so an offset such as kState + 50 means the same
// setting for both widgets even though the addresses differ.
template <typename W, const BoardKind& kKind, uint32_t kBase, uint32_t kVirtualBase>
class FpgaInput : public WidgetTest<W, kKind> {
 public:
  using Widget = W;
  static constexpr BoardKind kBoard = kKind;
  static constexpr uint32_t kControl = kBase;
  static constexpr uint32_t kRedriver = kBase + 15;
  static constexpr uint32_t kTmdsClock = kBase + 17;
  static constexpr uint32_t kCropLocation = kBase + 30;
  static constexpr uint32_t kPixelControl = kBase + 31;
  static constexpr uint32_t kState = kVirtualBase;

 protected:
  FpgaInput() { this->clock.StepEventWaits(); }

  // Leaves the thread in its first wait: for V4 that of the hot-plug pulse, for V4_1_1 that after the first pass.
  void StartMonitor() {
    ASSERT_EQ(this->widget.SetMonitorState(true), QAZ_STATUS_SUCCESS);
    this->clock.Settle();
  }

  // What the thread does for a change, without the thread.
  QazStatus Identify() {
    // The answer is ignored because the call is made for the measurements it takes; the update
    // then runs whether or not they changed. WriteState also follows a failed update, which is how
    // an unrecognized signal comes to be published as format 0 over an earlier one.
    this->widget.HasVideoInputChanged();
    const QazStatus status = this->widget.UpdateInputState();
    EXPECT_EQ(this->widget.WriteState(), QAZ_STATUS_SUCCESS);
    return status;
  }

  // Returns the published picture format, not that of the link, so with the center cut on it would
  // give the cut format for a 2K source. An unrecognized signal gives 0.
  int FormatOf(const HdmiSignal& signal) {
    input.Plug(signal);
    Identify();
    return Picture()[0];
  }

  // As another process sees them.
  Coding Picture() { return CodingOf(other, &Base::GetVideoConfiguration); }
  Coding Link() { return CodingOf(other, &Base::GetHDMIConfiguration); }

  // Has its own members but the same registers as `widget`. Values kept only in an object, such as
  // the configuration count, therefore do not show up here.
  W& other = this->template Map<W>();
  sim::HdmiV4Input& input = this->board.template Attach<sim::HdmiV4Input>(kBase);
  // Members are destroyed before the base class that holds the widget, so this capture is gone by
  // the time the widget is torn down. The release test keeps a capture of its own outside the
  // bench for that reason.
  ReportCapture reports;
};

using HdmiInV4 = FpgaInput<V4, kOstrander, 0x1840, 0xF000D00>;
using HdmiInV411 = FpgaInput<V411, kDunmo, 0xE40, 0x8001540>;

// A typed suite needs a class template, and this one only passes the fixture on. TypeParam is
// therefore the fixture, not the widget, and the dependent base is why the test bodies need
// `this->`.
template <typename Fixture>
class FpgaHdmiIn : public Fixture {};
using Generations = testing::Types<HdmiInV4, HdmiInV411>;
TYPED_TEST_SUITE(FpgaHdmiIn, Generations);

TYPED_TEST(FpgaHdmiIn, PublishesASourceAsItComesChangesAndGoes) {
  this->StartMonitor();
  this->input.Plug(sim::kHdmi1080p5994);
  this->clock.Step(2);
  // Read as format 34, colour space 3 for RGB, sampling 5 for 4:4:4 and depth 1 for 8 bits. The
  // 720p50 source below gives 2 for YCbCr, 2 for 4:2:2 and 2 for 10 bits.
  EXPECT_EQ(this->Picture(), (Coding{34, 3, 5, 1}));
  EXPECT_EQ(Get(this->other, &Base::GetAudioFormat), VEXA_AudioFormat_2Channel_48kHz);
  // The one pulse is that of the start; plugging a source in adds none.
  EXPECT_EQ(this->input.HotPlugCount(), 1u);

  this->input.Plug(sim::kHdmi720p50.As(HdmiSignal::kYCbCr422, 10));
  this->clock.Step(3);
  EXPECT_EQ(this->Picture(), (Coding{15, 2, 2, 2}));
  EXPECT_EQ(this->widget.GetConfigurationCount(), 2u);
  EXPECT_EQ(this->other.GetConfigurationCount(), 0u);

  this->input.Unplug();
  this->clock.Step();
  EXPECT_EQ(this->Picture(), Coding{});
  EXPECT_EQ(this->Link(), Coding{});
  EXPECT_EQ(Get(this->other, &Base::GetAudioFormat), VEXA_AudioFormat_Unknown);
  // Bit 29 drives the hot-plug line, which has to be down once the source is gone.
  EXPECT_EQ(this->board.Register(this->kControl) & 0x20000000, 0u);
}

TYPED_TEST(FpgaHdmiIn, IdentifiesEachKindOfLinkAndSetsThePipelineUp) {
  const struct {
    HdmiSignal signal;
    Coding link;
    uint32_t control;
    uint32_t pixelControl;  // Without the line filter.
  } cases[] = {
      {sim::kHdmi480i2997.As(HdmiSignal::kYCbCr444), {4, 1, 5, 1}, 0x100, 0x200},
      {sim::kHdmi576i25.As(HdmiSignal::kRgb, 12), {8, 3, 5, 3}, 0x100, 0x200},
      {sim::kHdmi720p5994, {16, 3, 5, 1}, 0x100, 0x200},
      {sim::kHdmi1080i25.As(HdmiSignal::kYCbCr422), {18, 2, 2, 1}, 0x100, 0x200},
      {sim::kHdmi1080p60.As(HdmiSignal::kRgb, 10), {35, 3, 5, 2}, 0x100, 0x100},
      {sim::kHdmiUhd25.As(HdmiSignal::kRgb, 12), {169, 3, 5, 3}, 0x400, 0x003},
      {sim::kHdmi4K24, {176, 3, 5, 1}, 0x1400, 0x003},
      {sim::kHdmiUhd5994, {173, 3, 5, 1}, 0x1400, 0x003},
  };
  // The cases run on one widget without a reset in between, so they also show that a new source
  // clears the bits of the last. Going from 1080p60 to UHD 25, for example, control must drop
  // 0x100 as it takes 0x400.
  for (const auto& [signal, link, control, pixelControl] : cases) {
    EXPECT_EQ(this->FormatOf(signal), link[0]);
    EXPECT_EQ(this->Link(), link);
    // The upper half is masked off because it holds live bits, such as the lane locks and the
    // hot-plug line, that do not depend on the format.
    EXPECT_EQ(this->board.Register(this->kControl) & 0xFFFF, control) << link[0];
    EXPECT_EQ(this->board.Register(this->kPixelControl) & ~0x10u, pixelControl) << link[0];
  }
}

TYPED_TEST(FpgaHdmiIn, KnowsInterlaced2KAt25FramesByItsOwnLineLength) {
  // The two raster tables differ here: row 16 has a total of 2750 pixels for V4 and 2740 for
  // V4_1_1. Either widget must publish 36 for its own total and 0 for the other's.
  const uint32_t known = std::is_same_v<typename TypeParam::Widget, V4> ? 2750 : 2740;
  this->input.Plug(sim::kHdmi1080i25);
  this->board.SetRegister(this->kControl + 4, 528);
  for (const uint32_t total : {2750u, 2740u}) {
    // The line total sits in the upper 16 bits. Only this register and the next are overwritten,
    // so the other measurements remain those of the 1080i25 source.
    this->board.SetRegister(this->kControl + 3, total << 16 | 702);
    this->Identify();
    EXPECT_EQ(this->Picture()[0], total == known ? 36 : 0) << total;
  }
}

TYPED_TEST(FpgaHdmiIn, Converts420To422) {
  for (const auto& [signal, format] : {std::pair{sim::kHdmiUhd5994, 173}, {sim::kHdmi4K24, 176}}) {
    this->FormatOf(signal.As(HdmiSignal::kYCbCr420));
    // The link keeps reporting what arrives, sampling 1 for 4:2:0, while the picture reports 2 for
    // 4:2:2, which is what comes out of the conversion. Both the control bit 0x20 and the pixel
    // control bit 0x4 must be on for it.
    EXPECT_EQ(this->Link(), (Coding{format, 2, 1, 1}));
    EXPECT_EQ(this->Picture(), (Coding{format, 2, 2, 1}));
    EXPECT_EQ(this->board.Register(this->kControl) & 0x20, 0x20u);
    EXPECT_EQ(this->board.Register(this->kPixelControl) & 0x4, 0x4u);
  }
}

// DVI comes first so that the second round shows the mode being withdrawn and the two audio
// registers going back from 0 to 1.
TYPED_TEST(FpgaHdmiIn, PublishesDviModeAndNoAudioOnlyForDvi) {
  for (const bool dvi : {true, false}) {
    this->FormatOf(dvi ? sim::kHdmi1080p60.AsDvi() : sim::kHdmi1080p60);
    VexaHDMIConfiguration link;
    ASSERT_EQ(this->other.GetHDMIConfiguration(&link), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Get(link, &VexaHDMIConfiguration::GetDVIMode), dvi);
    EXPECT_THAT(this->board.Registers(this->kState + 48, 2), testing::Each(dvi ? 0u : 1u));
  }
}

TYPED_TEST(FpgaHdmiIn, NeverSeesAnAudioChangeThroughItsPlainMember) {
  bool (TypeParam::Widget::*audioChanged)() = &TypeParam::Widget::HasAudioInputChanged;
  this->input.Plug(sim::kHdmi1080p60);
  // std::invoke, as GCC's vptr check misreads `(widget.*member)(...)` on a fixture's member.
  EXPECT_FALSE(std::invoke(audioChanged, this->widget));
}

// A setting only marks what is wanted; the monitor applies it on a later pass. Format 45 is the
// 2048-pixel 2K picture and 27 the 1920-pixel one cut out of it, while the link goes on reporting
// 45.
TYPED_TEST(FpgaHdmiIn, CutsTheCenterAtThePassAfterTheSetting) {
  this->input.Plug(sim::kHdmi2Kp24);
  this->StartMonitor();
  this->clock.Step(4);
  this->reports.Clear();

  EXPECT_EQ(this->widget.SetCenterCut(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(this->Picture()[0], 45);
  this->clock.Step(3);
  EXPECT_EQ(this->reports.Count("center cut enabled"), 1);
  EXPECT_EQ(this->Picture()[0], 27);
  EXPECT_EQ(this->Link()[0], 45);
  // Holds the last and the first column of the cut. Of 2048 pixels 1920 are kept, so (2048 - 1920)
  // / 2 = 64 = 0x0040 are dropped on the left, and the last one kept is 64 + 1920 - 1 = 1983 =
  // 0x07BF.
  EXPECT_EQ(this->board.Register(this->kCropLocation), 0x07BF0040u);
  EXPECT_EQ(this->board.Register(this->kPixelControl) & 0x8, 0x8u);

  // The setting is still on here, but a 720p picture is not cut, so the enable bit must go off by
  // itself.
  this->input.Plug(sim::kHdmi720p50);
  this->clock.Step();
  EXPECT_EQ(this->board.Register(this->kPixelControl) & 0x8, 0u);
}

TYPED_TEST(FpgaHdmiIn, SharesItsSettingsAndKeepsThemOverAReset) {
  EXPECT_EQ(Get(this->widget, &Base::GetDefaultVideoColorRange), VEXA_VideoColorRange_Unknown);
  EXPECT_EQ(this->widget.SetDefaultVideoColorRange(VEXA_VideoColorRange_Full), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(this->other.SetCenterCut(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(this->widget.ResetConfiguration(), QAZ_STATUS_SUCCESS);
  // The reset clears the two audio registers but leaves 1 for the center cut at offset 50 and 2
  // for the full colour range at offset 52. One setting came from each widget, so neither may
  // overwrite the other's.
  EXPECT_THAT(this->board.Registers(this->kState + 48, 5), ElementsAre(0, 0, 1, 0, 2));

  // Setting a value that already holds writes nothing, even though it was the other widget that
  // set it.
  this->board.ClearLog();
  EXPECT_EQ(this->widget.SetCenterCut(true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(this->board.Writes(), IsEmpty());
}

// A read that fails part of the way must not count as seen. Had the failed call kept its partial
// measurements, the switch to DVI would look old to the next call and be lost; instead that call
// answers true, and the one after it false.
TYPED_TEST(FpgaHdmiIn, LosesNoChangeToAFailedRead) {
  this->input.Plug(sim::kHdmi1080p60);
  EXPECT_TRUE(this->widget.HasVideoInputChanged());
  this->input.Plug(sim::kHdmi1080p60.AsDvi());
  this->board.FailMessage(9, sim::Failure::Transport());
  EXPECT_FALSE(this->widget.HasVideoInputChanged());
  EXPECT_TRUE(this->widget.HasVideoInputChanged());
  EXPECT_FALSE(this->widget.HasVideoInputChanged());
}

TYPED_TEST(FpgaHdmiIn, ReportsEveryFailure) {
  auto& tested = this->widget;
  EXPECT_EQ(tested.GetVideoConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(tested.GetHDMIConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(this->template InitializeStatus<typename TypeParam::Widget>(1), QAZ_STATUS_NO_FEATURE);
  // The release of the reset gives the answer.
  EXPECT_THAT(this->ExpectEveryFailureReportedAnsweringOne([&] { return tested.ResetLock(); }), ElementsAre(2, 1));
  // A status of 1 is neither plain success nor an error. From the first write of ResetLock it is
  // dropped, and from the second, the release, it is passed on to the caller.
  for (const auto& [message, answer] : {std::pair{0u, QAZ_STATUS_SUCCESS}, {1u, QazStatus{1}}}) {
    this->board.FailMessage(message, sim::Failure::Status(QazStatus{1}));
    EXPECT_EQ(tested.ResetLock(), answer) << "write " << message << " answered 1";
    this->board.ClearFailures();
  }
  // The register is put back to 0 between runs because SetCenterCut writes nothing when the value
  // is already set, which would leave no write to fail.
  this->ExpectEveryFailureReported([&] { return tested.SetCenterCut(true); }, StatusOne::kSucceeds,
                                   [&] { this->board.SetRegister(this->kState + 50, 0); });
  this->ExpectEveryFailureReported([&] { return tested.ReadState(); }, StatusOne::kSucceeds);
  this->ExpectEveryFailureReported([&] { return tested.WriteState(); }, StatusOne::kSucceeds);
  this->ExpectEveryFailureReported([&] { return tested.ResetConfiguration(); }, StatusOne::kSucceeds);

  // Gives the update a measured and recognized source to work on, since it relies on what the
  // change check took before it.
  this->FormatOf(sim::kHdmi2Kp24);
  this->ExpectEveryFailureReported([&] { return tested.UpdateInputState(); }, StatusOne::kSucceeds);
}

TYPED_TEST(FpgaHdmiIn, NamesItsSourceFileInItsReports) {
  const bool v4 = std::is_same_v<typename TypeParam::Widget, V4>;
  this->input.Plug(sim::kHdmi1080p60);
  const auto files = FilesReported([&] {
    this->widget.HasVideoInputChanged();
    this->widget.UpdateInputState();
    EXPECT_EQ(this->widget.RegisterWriteRaw(30, 77), QAZ_STATUS_SUCCESS);
  });
  // A list of exactly one name also fails if a single report in the three calls names some other
  // file.
  EXPECT_THAT(files, ElementsAre(v4 ? "widgets/hdmiinv4widget" : "widgets/hdmiinv4_1_1widget"));
}

TYPED_TEST(FpgaHdmiIn, DescribesItsRegisters) {
  EXPECT_EQ(this->widget.GetNumberOfRegisters(), 31u);
  // Register 6 is split into two 16-bit fields, whereas the virtual register at offset 54, the
  // vertical tolerance, has none. V4_1_1 describes that register as well, though it matches
  // rasters exactly.
  EXPECT_EQ(Layout(this->widget, "VideoDetect5"), "6: VDeStartF1[0:15] VDeStartF2[16:31]");
  EXPECT_EQ(Layout(this->widget, "VideoVMax"), "virtual 54:");
}

// The client uses the same object as the monitor thread, not the second mapping, so this exercises
// the locking between them. The main thread has to keep stepping the clock, or the monitor would
// stay in its wait.
TYPED_TEST(FpgaHdmiIn, TakesSettingsWhileTheThreadRuns) {
  this->board.SetLogging(false);
  this->input.Plug(sim::kHdmi2Kp24);
  this->StartMonitor();

  std::atomic<bool> done = false;
  std::thread client([&] {
    // Runs to 100 inclusive so that the last setting is an even turn and leaves the cut on. The
    // final format must then be 27.
    for (int i = 0; i <= 100; ++i) {
      EXPECT_EQ(this->widget.SetCenterCut(i % 2 == 0), QAZ_STATUS_SUCCESS);
      // 0 is seen before the first identification, 45 uncut and 27 cut. Anything else would be a
      // half-updated configuration.
      EXPECT_THAT(CodingOf(this->widget, &Base::GetVideoConfiguration)[0], testing::AnyOf(0, 27, 45));
      this->widget.GetConfigurationCount();
    }
    done = true;
  });
  while (!done) this->clock.Step();
  client.join();

  this->clock.Step(2);
  EXPECT_EQ(this->Picture()[0], 27);
}

// Does not derive from the fixture, because the test builds and destroys a bench of its own on
// every run; the fixture type only supplies the constants.
template <typename Fixture>
class FpgaHdmiInRelease : public testing::Test {};
TYPED_TEST_SUITE(FpgaHdmiInRelease, Generations);

TYPED_TEST(FpgaHdmiInRelease, EndsTheThreadWhereverItIs) {
  const ReportCapture reports;
  // The bench is destroyed after at least 3, 6 and so on up to 60 messages, which catches the
  // thread at different points of its work. The capture outlives the benches, so the count shows
  // one exit for every run so far.
  for (int run = 1; run <= 20; ++run) {
    {
      Bench bench(TypeParam::kBoard);
      bench.board.Attach<sim::HdmiV4Input>(TypeParam::kControl).Plug(sim::kHdmi1080p60);
      ASSERT_EQ(bench.Map<typename TypeParam::Widget>().SetMonitorState(true), QAZ_STATUS_SUCCESS);
      while (bench.board.MessageCount() < 3u * run) std::this_thread::yield();
    }
    EXPECT_EQ(reports.Count("MonitorThread exit"), run);
  }
}

VexaHDMIInV4InputStatus StatusOf(V4& widget) {
  VexaHDMIInV4InputStatus status;
  EXPECT_EQ(widget.GetInputStatus(&status), QAZ_STATUS_SUCCESS);
  return status;
}

// CompareState and CompareFormat answer true for equal records and do not look at the raster, so a
// changed line total passes both. Code that must notice a raster change has to use Compare or
// operator!=.
TEST(HdmiInV4InputStatus, TellsARecordThatDiffersInARasterValueOnlyByItsWholeComparison) {
  // The member pointer calls operator!= itself; a written `!=` could be satisfied by a rewritten
  // operator==.
  bool (VexaHDMIInV4InputStatus::*differs)(const VexaHDMIInV4InputStatus&) const = &VexaHDMIInV4InputStatus::operator!=;
  const VexaHDMIInV4InputStatus before;
  VexaHDMIInV4InputStatus after;
  after.raster.hTotal = 2200;
  EXPECT_FALSE((before.*differs)(before));
  EXPECT_TRUE((before.*differs)(after));
  EXPECT_TRUE(before.CompareState(after) && before.CompareFormat(after));
  EXPECT_FALSE(before.Compare(after));
}

TEST_F(HdmiInV4, BringsTheRedriverUpAndPulsesHotPlug) {
  input.PlugSilent();
  EXPECT_EQ(widget.InitHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.WrittenTo(kRedriver), ElementsAre(0, 1, 0x2011));
  EXPECT_THAT(board.WrittenTo(kControl), ElementsAre(0, 1, 0, 1));
  EXPECT_EQ(clock.ElapsedMs(), 250);

  // A failing state register does not stop the bring-up: the pulse still comes, as the count of 2
  // shows, and the error is returned. A failing redriver ends it before the pulse, so the count
  // stays at 2.
  board.FailRegister(kState, sim::Failure::Transport());
  EXPECT_EQ(widget.InitHardware(), QAZ_STATUS_IO);
  EXPECT_EQ(input.HotPlugCount(), 2u);

  board.FailRegister(kRedriver, sim::Failure::Status(QAZ_STATUS_BUSY));
  EXPECT_EQ(widget.InitHardware(), QAZ_STATUS_BUSY);
  EXPECT_EQ(input.HotPlugCount(), 2u);
}

TEST_F(HdmiInV4, HasAFormatLockAndRawAccess) {
  EXPECT_EQ(widget.SetFormatLock(true), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(Get(widget, &V4::GetFormatLock));
  uint32_t control = 0;
  EXPECT_EQ(widget.RegisterReadRaw(0, control), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(control & 0xFFFF, 0x8000u);

  // Raw register numbers are relative to the widget's base: 30 lands on kBase + 30, the crop
  // location.
  EXPECT_EQ(widget.RegisterWriteRaw(30, 77), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kCropLocation), 77u);
  EXPECT_TRUE(reports.Contains("VexaHDMIInV4Widget::RegisterWriteRaw - regNum: 30, value: 77"));

  // Only success itself gives a lock.
  board.FailReads(kControl, sim::Failure::Status(QazStatus{1}));
  bool lock = true;
  EXPECT_EQ(widget.GetFormatLock(lock), QazStatus{1});
  EXPECT_TRUE(lock);
}

// A reading of 148,490,000 Hz passes as jitter, but the next one, 20,000 Hz higher, counts as a
// change. Clearing the lane lock bit is ignored here, whereas V4_1_1 publishes again for it.
TEST_F(HdmiInV4, IgnoresClockJitterAndTheLaneLocks) {
  input.Plug(sim::kHdmi1080p60);
  EXPECT_TRUE(widget.HasVideoInputChanged());
  board.SetRegister(kTmdsClock, 148'490'000);
  board.SetBits(kControl, 0x01000000, 0);
  EXPECT_FALSE(widget.HasVideoInputChanged());
  board.SetRegister(kTmdsClock, 148'510'000);
  EXPECT_TRUE(widget.HasVideoInputChanged());
}

TEST_F(HdmiInV4, TakesTheNearestClockAndRaster) {
  HdmiSignal signal = sim::kHdmi1080p24.As(HdmiSignal::kYCbCr422);
  signal.pixelHz *= 1.006;
  // The line becomes 1920 + 560 + 44 + 148 = 2672 pixels, 32 away from 2640 but 78 away from 2750.
  // The 1080p24 source is therefore taken for format 28, with 25 frames.
  signal.line.frontPorch = 560;  // Nearer to the 2640 pixels of 25 frames than to 2750.
  EXPECT_EQ(FormatOf(signal), 28);
  EXPECT_TRUE(reports.Contains("GetFormatData closest  clock 4  h 1920/2640  v 1080/1125"));

  const VexaHDMIInV4InputStatus status = StatusOf(widget);
  EXPECT_EQ(status.format, (VexaHDMIInV4InputStatus::Format{true, false, true, false, true}));
  EXPECT_EQ(status.input, (VexaHDMIInV4InputStatus::Input{true, false, false, true, false, true}));
  EXPECT_EQ(status.raster.hTotal, 2672u);
}

TEST_F(HdmiInV4, AcceptsAnotherActiveSizeOnlyWithinTheTolerances) {
  HdmiSignal signal = sim::kHdmi1080p60;
  // The totals stay right, 1916 + 90 + 44 + 150 = 2200 and 1078 + 5 + 5 + 37 = 1125; only the
  // active size is off, by 4 pixels and 2 lines. Tolerances of 4 and 1 still refuse it and 4 and 2
  // accept it, so the limits are inclusive.
  signal.line = {1916, 90, 44, 150};
  signal.field = {1078, 5, 5, 37};
  for (int tries = 1; tries <= 5; ++tries) {
    EXPECT_EQ(FormatOf(signal), 0);
    EXPECT_EQ(reports.Count("unrecognized hardware raster data"), 1);
    // The detailed report comes at the fourth try in a row and is not repeated at the fifth.
    EXPECT_EQ(reports.Count("unsupported timing: colorSpace 1, colorDepth 0, dvi 0, hSyncStart 90,"), tries >= 4);
  }

  EXPECT_EQ(widget.SetFormatHMax(4), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFormatVMax(1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(FormatOf(signal), 0);
  EXPECT_EQ(widget.SetFormatVMax(2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(FormatOf(signal), 35);
  EXPECT_EQ(board.Register(kPixelControl), 0x100u);
  EXPECT_THAT(board.Registers(kState + 53, 2), ElementsAre(4, 2));
}

// A value without a name is printed as unknown but published unchanged, so 77 reaches the
// register.
TEST_F(HdmiInV4, PublishesARangeOutsideItsEnumeration) {
  EXPECT_EQ(widget.SetDefaultVideoColorRange(static_cast<VexaVideoColorRange>(77)), QAZ_STATUS_SUCCESS);
  FormatOf(sim::kHdmi1080i2997);
  EXPECT_TRUE(reports.Contains("UpdateInputStatus  format 1080i2997  cs rgb  vs 444  vr ukn  bd 8  aud 1"));
  EXPECT_EQ(board.Register(kState + 2), 77u);
}

// A lock is published at the second step, and a silent source is dropped only at the fourth. An
// unplugged one is dropped at the first, as its absence needs no debouncing.
TEST_F(HdmiInV4, DebouncesLockAndLossOfLock) {
  StartMonitor();
  input.Plug(sim::kHdmi1080p60);
  clock.Step();
  EXPECT_EQ(Picture()[0], 0);
  clock.Step();
  EXPECT_EQ(Picture()[0], 35);
  EXPECT_TRUE(reports.Contains("input status locked  protocol hdmi  clock match  raster match  format match"));

  input.PlugSilent();
  clock.Step(3);
  EXPECT_EQ(Picture()[0], 35);
  clock.Step();
  EXPECT_EQ(Picture()[0], 0);
  EXPECT_EQ(widget.GetConfigurationCount(), 0u);

  input.Plug(sim::kHdmi1080p60);  // The same measurements as before.
  clock.Step(2);
  EXPECT_EQ(Picture()[0], 35);

  reports.Clear();
  input.Unplug();
  clock.Step();
  EXPECT_THAT(
      reports.Texts(),
      ElementsAre("VexaHDMIInV4Widget::MonitorThread input absent",
                  "VexaHDMIInV4Widget::MonitorThread input is unlocked", "VexaHDMIInV4Widget::MonitorThread reset lock",
                  testing::HasSubstr("input status absent  protocol dvi  clock bad  raster bad")));
  EXPECT_EQ(StatusOf(widget), VexaHDMIInV4InputStatus());
}

// The start accounts for the first pulse. Without a lock the timeout is reported at step 36, and
// the second pulse is counted one step later.
TEST_F(HdmiInV4, PulsesHotPlugForASourceThatNeverLocks) {
  input.PlugSilent();
  StartMonitor();
  clock.Step(35);
  EXPECT_EQ(reports.Count("reset lock"), 1);
  EXPECT_FALSE(reports.Contains("lock timeout (hot plug)"));
  clock.Step();
  EXPECT_TRUE(reports.Contains("lock timeout (hot plug)"));
  clock.Step();
  EXPECT_EQ(input.HotPlugCount(), 2u);
}

TEST_F(HdmiInV4, PulsesHotPlugAfter33FailedIdentificationsWithoutHoldingClientsUp) {
  input.Plug(sim::kHdmi1080p60);
  board.FailWrites(kPixelControl, sim::Failure::Transport());
  StartMonitor();
  clock.Step();
  // A new tolerance on every turn makes the thread identify the same source again, and the failing
  // pixel control write makes that fail. The check comes before the step, so it also proves that
  // 32 failures are not yet enough.
  for (uint32_t failure = 1; failure <= 33; ++failure) {
    EXPECT_FALSE(reports.Contains("hardware failure (hot plug)"));
    EXPECT_EQ(widget.SetFormatHMax(failure), QAZ_STATUS_SUCCESS);
    clock.Step();
  }
  EXPECT_TRUE(reports.Contains("hardware failure (hot plug)"));
  EXPECT_EQ(Get(widget, &V4::GetFormatHMax), 33u);
}

TEST_F(HdmiInV4, PublishesThePassOfAPulseAfterThePulse) {
  input.Plug(sim::kHdmi1080p60);
  board.FailWrites(kPixelControl, sim::Failure::Transport());
  StartMonitor();
  clock.Step();
  for (uint32_t failure = 1; failure <= 33; ++failure) {
    EXPECT_EQ(widget.SetFormatHMax(failure), QAZ_STATUS_SUCCESS);  // Each setting is identified again.
    // Clearing the log on every turn leaves only the writes of the last pass, the one with the
    // pulse. In it the hot-plug line must go down before the state is published.
    board.ClearLog();
    clock.Step();
  }
  ASSERT_TRUE(reports.Contains("hardware failure (hot plug)"));

  const auto writes = board.Writes();
  const auto lineDown = std::ranges::find(writes, Write(kControl, 0, 0x20000000, 29));
  const auto published = std::ranges::find(writes, kState, &sim::Access::reg);
  ASSERT_NE(lineDown, writes.end());
  EXPECT_LT(lineDown, published);
}

TEST(HdmiInV4Rasters, CarryTheCodesOfTheRastersAsMeasured) {
  // Format, VIC and HDMI VIC of the 2160-line rows, in table order.
  const std::array<std::array<int, 3>, 32> codes = {{
      {167, 93, 0},  {168, 93, 0},  {169, 96, 0},  {170, 97, 0},  {171, 97, 0},  {167, 93, 3},  {168, 93, 3},
      {169, 94, 2},  {170, 95, 1},  {171, 95, 1},  {172, 96, 0},  {173, 97, 0},  {174, 97, 0},  {172, 96, 0},
      {173, 97, 0},  {174, 97, 0},  {175, 98, 0},  {176, 98, 0},  {177, 99, 0},  {178, 100, 0}, {179, 100, 0},
      {175, 98, 4},  {176, 98, 4},  {177, 99, 0},  {178, 100, 0}, {179, 100, 0}, {180, 101, 0}, {181, 102, 0},
      {182, 102, 0}, {180, 101, 0}, {181, 102, 0}, {182, 102, 0},
  }};
  // Rows 27 to 58 are the 32 rows listed above, and both tables must carry the same codes there.
  // The tables do differ in the line total of row 16, checked below.
  for (const auto* rows : {&hdmi_in_v4::kRasters, &hdmi_in_v4::kRevisedRasters}) {
    ASSERT_EQ(rows->size(), 59u);
    for (size_t i = 0; i < codes.size(); ++i) {
      const hdmi::RasterRow& row = (*rows)[27 + i];
      EXPECT_EQ((std::array<int, 3>{row.format, row.vic, row.hdmiVic}), codes[i]) << "row " << 27 + i;
    }
  }
  EXPECT_EQ(hdmi_in_v4::kRasters[16].timing.hTotal, 2750u);
  EXPECT_EQ(hdmi_in_v4::kRevisedRasters[16].timing.hTotal, 2740u);
}

TEST_F(HdmiInV411, TakesOnlyAnExactRasterAndANearClock) {
  input.Plug(sim::kHdmi1080p60);
  // The nominal clock is 148,500,000 Hz: 14,999 Hz above it is still accepted and 15,000 is not.
  board.SetRegister(kTmdsClock, 148'514'999);
  EXPECT_EQ(Identify(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kRedriver), 0x4000u);
  EXPECT_EQ(board.Register(kPixelControl), 0x110u);
  EXPECT_THAT(board.WrittenTo(kState + 53), IsEmpty());

  board.SetRegister(kTmdsClock, 148'515'000);
  EXPECT_EQ(Identify(), QAZ_STATUS_FAIL);
  EXPECT_TRUE(reports.Contains("VexaHDMIInV4_1_1Widget::UpdateInputState  unrecognized hardware clock data"));

  HdmiSignal signal = sim::kHdmi1080p60;
  // The field still has 1125 lines, but the sync is one line longer and the back porch one shorter
  // than in 1080p60. V4_1_1 refuses even that.
  signal.field = {1080, 4, 6, 35};
  EXPECT_EQ(FormatOf(signal), 0);
}

TEST_F(HdmiInV411, PublishesOnlyChanges) {
  // The first pass must publish although the widget itself has seen no change; otherwise the old
  // 35 would stand as a source that is not there.
  board.SetRegister(kState, 35);  // Left by an earlier process.
  StartMonitor();
  EXPECT_EQ(Picture()[0], 0);

  input.Plug(sim::kHdmi1080p60);
  clock.Step(2);
  board.ClearLog();
  clock.Step(2);
  EXPECT_THAT(board.WrittenTo(kState), IsEmpty());

  // Losing a lane lock counts as a change for this widget, so the state is written once more, with
  // the same format.
  board.SetBits(kControl, 0x01000000, 0);
  clock.Step();
  EXPECT_THAT(board.WrittenTo(kState), ElementsAre(35));
}

TEST_F(HdmiInV411, ResetsAReceiverThatLocksOnlyItsLanes) {
  board.SetRegister(kControl, 0x17000000);
  StartMonitor();
  // The reset comes at the eighth wait; 4000 ms over 8 steps makes each wait 500 ms.
  clock.Step(7);
  EXPECT_FALSE(reports.Contains("reset input lock"));
  clock.Step();
  EXPECT_THAT(board.Writes(), testing::Contains(Write(kControl, 1, 0x80000000, 31)));
  EXPECT_EQ(clock.ElapsedMs(), 4000);
}

}  // namespace
}  // namespace vexa::test
