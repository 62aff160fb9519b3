/*
 * Covers three related sync generators: the basic one, the V3 one that adds end-to-end timing, an
 * output delay and a linked interrupt, and the Gorrin one that adds time code. Setting a
 * configuration times the input side in the first register and the output side in the second,
 * picks the clock, and stores the configuration where other widget objects on the same board can
 * read it. The tests compare raw registers after a set, plant words to check decoding, and inject
 * a status of 1, which some getters pass on and others turn into success.
 */
#include "vexa/widgets/sync/sync_generator_widget.h"

#include "sim/models/sync_generator.h"
#include "tests/support/asked_configuration.h"
#include "tests/support/widget_test.h"
#include "vexa/widgets/sync/gorrin_sync_gen_widget.h"
#include "vexa/widgets/sync/sync_generator_v3_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaSyncGeneratorWidget;
using SyncGenerator = WidgetTest<Widget, kBrackel>;

constexpr uint32_t kBase = 192;

TEST_F(SyncGenerator, TimesInputSideOutputSideAndClockAndSharesTheConfiguration) {
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1920x1080i_2997), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase, 4), ElementsAre(0x4, 0x4, 0, 512));

  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_5000);
  const VexaSDITransport levelB(&picture, VEXA_TransportMap_3Gb_HighRate, VEXA_TransportLink_1);
  ExpectEveryFailureReported([&] { return widget.SetConfiguration(&picture, &levelB, false); }, StatusOne::kSucceeds);
  // A level B transport splits 1080p50 over two streams, so the sides differ: the input side keeps
  // rate 8 with the progressive bit, and the output side runs at code 5, which is 25, interlaced.
  EXPECT_THAT(board.Registers(kBase, 2), ElementsAre(0x100028, 0x5));
  // A second widget object gives the same format, so the configuration is not kept inside the
  // first.
  EXPECT_EQ(Get(Map<Widget>(), &Widget::GetVideoFormat), VEXA_VideoFormat_1920x1080p_5000);
  // The configuration is required, whereas the transport may be null, as other tests here pass it.
  EXPECT_EQ(widget.SetConfiguration(nullptr, nullptr, false), QAZ_STATUS_NULL);
}

// A configuration that a client derived, and that notes what it is asked.
class NotedConfiguration : public AskedConfiguration {
 public:
  using AskedConfiguration::AskedConfiguration;

  uint32_t SaveState(uint32_t index) const override {
    // Saving asks for one word after another, so noting index 0 alone records one entry for each
    // save.
    if (index == 0) asked.push_back("stored");
    return VexaVideoConfiguration::SaveState(index);
  }
};

TEST_F(SyncGenerator, TimesTheInputSideBeforeItTakesTheFormatAndStoresTheConfiguration) {
  const NotedConfiguration picture(VEXA_VideoFormat_1920x1080i_2997);
  ASSERT_EQ(widget.SetConfiguration(&picture, nullptr, false), QAZ_STATUS_SUCCESS);
  // The format is asked for twice before the configuration is stored. A client's override can see
  // this order, so changing it would change what such a client observes.
  EXPECT_THAT(picture.asked, ElementsAre("format", "format", "stored"));
}

TEST_F(SyncGenerator, ReadsItsCodesBackOnlyOnSuccessItself) {
  ASSERT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1920x1080i_2500), QAZ_STATUS_SUCCESS);
  board.FailReads(kBase, sim::Failure::Status(QazStatus(1)));
  // Each variable starts with a value other than the expected one wherever a failed read must
  // overwrite it.
  auto rate = VEXA_VideoRate_2500;
  auto source = VEXA_SyncGeneratorReferenceSource_FreeRun;
  auto systemClock = VEXA_SyncGeneratorSystemSourceClock_148p5;
  bool progressive = true;
  EXPECT_EQ(widget.GetFrameRate(rate), 1);
  EXPECT_EQ(widget.GetReferenceSource(source), 1);
  EXPECT_EQ(widget.GetSystemSourceClock(systemClock), 1);
  EXPECT_EQ(std::tuple(rate, source, systemClock),
            std::tuple(VEXA_VideoRate_Unknown, VexaSyncGeneratorReferenceSource{},
                       VEXA_SyncGeneratorSystemSourceClock_Invalid));
  // Anything above 0 counts here, with what the cache gave.
  EXPECT_EQ(widget.GetProgressiveMode(progressive), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(progressive);
  board.FailReads(kBase + 1, sim::Failure::Status(QazStatus(1)));
  progressive = true;
  EXPECT_EQ(widget.GetOutputProgressiveMode(progressive), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(progressive);
  board.ClearFailures();

  // A configuration whose writes are answered 1 is carried out whole, and is a success.
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080i_2500);
  ExpectEveryFailureReported([&] { return widget.SetConfiguration(&picture, nullptr, false); }, StatusOne::kSucceeds);
}

TEST_F(SyncGenerator, HasItsOwnCodesForTheRarerRates) {
  // Code 0 means that the block lacks the rate: setting 15 succeeds, writes 0 and reads back as
  // Unknown. A value outside the enumeration is refused instead.
  for (const auto& [rate, code] : {std::pair{VEXA_VideoRate_4795, 12u},
                                   {VEXA_VideoRate_4800, 9u},
                                   {VEXA_VideoRate_12000, 11u},
                                   {VEXA_VideoRate_1500, 0u}}) {
    EXPECT_EQ(widget.SetOutputFrameRate(rate), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + 1), code);
    EXPECT_EQ(Get(widget, &Widget::GetOutputFrameRate), code != 0 ? rate : VEXA_VideoRate_Unknown);
  }
  EXPECT_EQ(widget.SetFrameRate(static_cast<VexaVideoRate>(18)), QAZ_STATUS_RANGE);

  auto rate = VEXA_VideoRate_2500;
  // Code 13 is unassigned, and this getter fails without touching the caller's rate.
  board.SetRegister(kBase, 13);
  EXPECT_EQ(widget.GetFrameRate(rate), QAZ_STATUS_FAIL);
  EXPECT_EQ(rate, VEXA_VideoRate_2500);
}

TEST_F(SyncGenerator, SelectsAReferenceByTheBoardsCodeAndLocks) {
  board.Attach<sim::SyncGenerator>(kBase);
  EXPECT_EQ(widget.SetReferenceSource(VEXA_SyncGeneratorReferenceSource_HDMIIn2), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(widget.SetReferenceSource(static_cast<VexaSyncGeneratorReferenceSource>(17)), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetReferenceSource(VEXA_SyncGeneratorReferenceSource_FiberIn1), QAZ_STATUS_SUCCESS);
  // The source is code 3 in bits 12 to 15. This one entry also shows that the two refused sources
  // wrote nothing.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, 3, 0xF000, 12)));
  // Two sources share code 3 on this board, so the one read back need not be the one that was set.
  EXPECT_EQ(Get(widget, &Widget::GetReferenceSource), VEXA_SyncGeneratorReferenceSource_SDIIn3);
  // The answer changes between two identical calls, so a caller has to poll rather than trust the
  // first one after a new choice.
  EXPECT_FALSE(widget.IsLocked());
  EXPECT_TRUE(widget.IsLocked());
}

TEST_F(SyncGenerator, DecodesTheLockAndTheReference) {
  ASSERT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1280x720p_5000), QAZ_STATUS_SUCCESS);
  // Bits 16 and up hold the lock code. In the low byte the rate is the upper digit and the line
  // count the lower, so 0x63 is 24 at 750 lines, and 0x1000 marks progressive. The halves are
  // decoded apart: 0x171044 has an unlisted lock code with a good reference, and 0x1D0094 the
  // reverse.
  const std::tuple<uint32_t, VexaVideoFormat, VexaVideoFormat> cases[] = {
      {0x000071, VEXA_VideoFormat_720x486i_2997, VEXA_VideoFormat_720x486psf_2398},
      {0x0A0063, VEXA_VideoFormat_1280x720p_2400, VEXA_VideoFormat_1280x720p_2400},
      {0x160064, VEXA_VideoFormat_1920x1080i_2500, VEXA_VideoFormat_2048x1080psf_2400},
      {0x171044, VEXA_VideoFormat_Unknown, VEXA_VideoFormat_1920x1080p_2997},
      {0x1D0094, VEXA_VideoFormat_1280x720p_5000, VEXA_VideoFormat_Unknown},
  };
  for (const auto& [word, lock, reference] : cases) {
    // The extra bits above the lock code must not disturb either decoder, nor make the widget
    // report a lock.
    board.SetRegister(kBase + 4, word | 0x07000000);
    EXPECT_EQ(Get(widget, &Widget::GetLockFormat), lock) << word;
    EXPECT_EQ(Get(widget, &Widget::GetReferenceInputFormat), reference) << word;
    EXPECT_FALSE(widget.IsLocked());
  }
  VexaVideoConfiguration configuration;
  ExpectEveryFailureReported([&] { return widget.GetLockConfiguration(&configuration); }, StatusOne::kSucceeds);
}

TEST_F(SyncGenerator, HasNoOutputTimingOfItsOwnAndCanTurnItsI2cOff) {
  bool etoe = true;
  int lines = 4;
  int pixels = 5;
  EXPECT_EQ(widget.SetEtoEModeTiming(true), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetEtoEModeTiming(etoe), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetOutputDelay(1, 2), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetOutputDelay(lines, pixels), QAZ_STATUS_FAIL);
  // The refused getters leave the caller's values as they were.
  EXPECT_EQ(std::tuple(etoe, lines, pixels), std::tuple(true, 4, 5));
  EXPECT_THAT(board.Log(), IsEmpty());

  EXPECT_EQ(widget.DisableI2C(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, 1, 0x10000000, 28)));

  // Two different values show that neither delay overwrites the other.
  EXPECT_EQ(widget.SetFrameBufferOutputDelay(0x1234), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoOutputDelay(0x5678), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetFrameBufferOutputDelay), 0x1234u);
  EXPECT_EQ(Get(widget, &Widget::GetFrameVideoOutputDelay), 0x5678u);
}

TEST_F(SyncGenerator, GivesTheReferenceAsAConfiguration) {
  board.SetRegister(kBase + 4, 0x07160064);
  VexaVideoConfiguration reference;
  EXPECT_EQ(widget.GetReferenceInputConfiguration(&reference), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(reference, &VexaVideoConfiguration::GetVideoFormat), VEXA_VideoFormat_2048x1080psf_2400);
}

using V3 = VexaSyncGeneratorV3Widget;
using SyncGeneratorV3 = WidgetTest<V3, kTamsel>;

TEST_F(SyncGeneratorV3, KeepsItsInterruptInStepWithTheConfiguration) {
  // The widget names the interrupt block it drives, and the test maps that same block to watch it.
  auto& interrupt = Map<VexaInterruptControlWidget>(Get(widget, &V3::GetInterruptControlIndex));
  EXPECT_EQ(interrupt.GetIndex(), 1u);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(interrupt, &VexaInterruptControlWidget::GetSyncFrameRate), VEXA_VideoRate_2997);
  EXPECT_TRUE(Get(interrupt, &VexaInterruptControlWidget::GetInterruptEnable));

  const VexaVideoConfiguration picture(VEXA_VideoFormat_1280x720p_5000);
  EXPECT_EQ(widget.SetConfiguration(&picture, nullptr, true), QAZ_STATUS_SUCCESS);
  // 750 is the total line count of 720p, blanking included, since the interrupt follows the whole
  // frame.
  EXPECT_EQ(Get(interrupt, &VexaInterruptControlWidget::GetSyncLinesPerFrame), 750u);
  EXPECT_TRUE(Get(widget, &V3::GetEtoEModeTiming));
  EXPECT_EQ(widget.SetEtoEModeTiming(false), QAZ_STATUS_SUCCESS);
  // The setting is read through a new object, so it too is stored outside the widget.
  EXPECT_FALSE(Get(Map<V3>(), &V3::GetEtoEModeTiming));

  // From the start-up state, whose stored words are all 0: a read answered 1 leaves the same.
  ASSERT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  ExpectEveryFailureReported([&] { return widget.SetReferenceSource(VEXA_SyncGeneratorReferenceSource_FreeRun); },
                             StatusOne::kSucceeds);

  uint32_t index = 0;
  // A board without a linked interrupt block makes the lookup fail.
  EXPECT_EQ(Bench(kOstrander).Map<V3>().GetInterruptControlIndex(index), QAZ_STATUS_FAIL);
}

TEST_F(SyncGeneratorV3, ConvertsItsDelayToClocksWithinAFrame) {
  EXPECT_EQ(widget.SetOutputDelay(1, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &V3::CalculateOutputDelay), 0u);  // There is no transport yet.

  ASSERT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1920x1080i_2997), QAZ_STATUS_SUCCESS);
  // A line is 2200 pixels at two clocks, or 4400. Ten pixels back is 20 clocks short of the
  // 4950000 in a frame. -2251 lines is more than two whole frames, and it too is brought within
  // one.
  for (const auto& [lines, pixels, clocks] : {std::tuple{1, 0, 4400u}, {0, -10, 4949980u}, {-2251, 0, 4945601u}}) {
    EXPECT_EQ(widget.SetOutputDelay(lines, pixels), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Get(widget, &V3::CalculateOutputDelay), clocks) << lines;
  }

  // The block has no register for the delay: only the stored words change.
  board.ClearLog();
  ASSERT_EQ(widget.SetEtoEModeTiming(true), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.SetOutputDelay(1, 10), QAZ_STATUS_SUCCESS);
  // Without this check the loop below would pass on an empty list.
  ASSERT_THAT(board.Writes(), testing::Not(IsEmpty()));
  for (const auto& write : board.Writes()) EXPECT_GE(write.reg, 0x8000000u);
}

using Gorrin = VexaGorrinSyncGenWidget;
using GorrinSyncGen = WidgetTest<Gorrin, kGorrin>;

TEST_F(GorrinSyncGen, GivesTheConfigurationsRateToItsTimeCode) {
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1920x1080p_5000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetLTCLoopbackEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTimeCodeOutputHigh(7), QAZ_STATUS_SUCCESS);
  // The last word is rate code 8, taken from the format, with the loopback bit 0x10 added beside
  // it; the 7 is the high time code word.
  EXPECT_THAT(board.Registers(128, 11), ElementsAre(0x100020, 0x28, 0, 0, 0, 0, 0, 7, 0, 0, 0x18));
  // The basic generator has a code for 48, but here the whole call fails.
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1920x1080p_4800), QAZ_STATUS_FAIL);

  board.SetRegister(132, 0x1084);
  EXPECT_EQ(Get(widget, &Gorrin::GetExternalReferenceFormat), VEXA_VideoFormat_1920x1080p_5000);
  EXPECT_EQ(widget.GetNumberOfRegisters(), 12u);
  EXPECT_EQ(Layout(widget, "TimeCodeStatus"), "11: TimeCodeStatus Detect[0]");
}

TEST_F(GorrinSyncGen, AnswersSuccessForATimeCodeReadAnsweredOne) {
  // Every word is non-zero, so the zeros and false values below show that data from a read
  // answered 1 is dropped.
  board.SetRegisters(134, {1, 2, 3, 4, 0x10, 1});
  for (uint32_t reg = 134; reg <= 139; ++reg) board.FailReads(reg, sim::Failure::Status(QazStatus(1)));
  for (const auto getter : {&Gorrin::GetTimeCodeOutputLow, &Gorrin::GetTimeCodeOutputHigh, &Gorrin::GetTimeCodeInputLow,
                            &Gorrin::GetTimeCodeInputHigh}) {
    uint32_t word = 7;
    EXPECT_EQ((widget.*getter)(word), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(word, 0u);
  }
  for (const auto getter : {&Gorrin::GetLTCLoopbackEnable, &Gorrin::GetLTCInputDetect}) {
    bool set = true;
    EXPECT_EQ((widget.*getter)(set), QAZ_STATUS_SUCCESS);
    EXPECT_FALSE(set);
  }
}

}  // namespace
}  // namespace vexa::test
