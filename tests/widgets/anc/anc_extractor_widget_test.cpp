/*
 * Exercises the base ancillary data extractor on a simulated board, checking single fields, the
 * order of the writes that program a raster, and what comes back when an access fails. Setting a
 * format turns it into line numbers; finding the format again searches for one with the same
 * lines, so the answer can differ from what was set. Analog capture works on 32-line windows whose
 * first lines are programmed with the raster and read back before line numbers are turned into
 * bits. The tests share no state: each one prepares the registers it needs.
 */
#include "vexa/widgets/anc/anc_extractor_widget.h"

#include <array>

#include "tests/widgets/anc/anc_test.h"

namespace vexa::test {
namespace {

using Widget = VexaAncExtractorWidget;
using Extractor = WidgetTest<Widget, kFemu, 1>;
using DIDs = std::array<uint8_t, 20>;

// The fixture runs on instance 1, and this is where that instance's registers begin. The tests
// that map a second widget pass the same index and so look at the same registers.
constexpr uint32_t kBase = 3008;
constexpr auto kY1 = VEXA_AncExtractAnalogChannel_YField1;
constexpr auto kC1 = VEXA_AncExtractAnalogChannel_CField1;
constexpr auto kY2 = VEXA_AncExtractAnalogChannel_YField2;
constexpr auto kC2 = VEXA_AncExtractAnalogChannel_CField2;

// Bit 28 turns memory writes off, so the enable is stored inverted. Initializing sets it and
// leaves the channel enables 0x11 alone; enabling clears it again.
TEST_F(Extractor, StartsWithItsMemoryWritesOff) {
  EXPECT_EQ(InitializeStatus<Widget>(4), QAZ_STATUS_NO_FEATURE);

  board.SetRegister(kBase, 0x11);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase), 0x10000011u);
  EXPECT_FALSE(Get(widget, &Widget::GetExtractionEnable));

  EXPECT_EQ(widget.SetExtractionEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase), 0x11u);
  EXPECT_TRUE(Get(widget, &Widget::GetExtractionEnable));
}

// Each row names a setter, its getter, the register and the mask. Several fields share a register,
// as the cutoff lines of fields 1 and 2 do in its low and high halves, so a setter has to stay
// within its mask.
TEST_F(Extractor, ReachesEachField) {
  ExpectAccessors<Widget, bool>(board, widget,
                                {
                                    {&Widget::SetHancYEnable, &Widget::GetHancYEnable, kBase, 0x1},
                                    {&Widget::SetVancYEnable, &Widget::GetVancYEnable, kBase, 0x10},
                                    {&Widget::SetHancCEnable, &Widget::GetHancCEnable, kBase, 0x100},
                                    {&Widget::SetVancCEnable, &Widget::GetVancCEnable, kBase, 0x1000},
                                    {&Widget::SetProgressiveMode, &Widget::GetProgressiveMode, kBase, 0x10000},
                                });
  ExpectAccessors<Widget, uint32_t>(
      board, widget,
      {
          {&Widget::SetCutoffLineField1, &Widget::GetCutoffLineField1, kBase + 5, 0x7FF},
          {&Widget::SetCutoffLineField2, &Widget::GetCutoffLineField2, kBase + 5, 0x7FF0000},
          {&Widget::SetAnalogStartLineField1, &Widget::GetAnalogStartLineField1, kBase + 17, 0x7FF},
          {&Widget::SetAnalogStartLineField2, &Widget::GetAnalogStartLineField2, kBase + 17, 0x7FF0000},
          {&Widget::SetAnalogYCaptureField1, &Widget::GetAnalogYCaptureField1, kBase + 18, 0xFFFFFFFF},
          {&Widget::SetAnalogYCaptureField2, &Widget::GetAnalogYCaptureField2, kBase + 19, 0xFFFFFFFF},
          {&Widget::SetAnalogCCaptureField1, &Widget::GetAnalogCCaptureField1, kBase + 20, 0xFFFFFFFF},
          {&Widget::SetAnalogCCaptureField2, &Widget::GetAnalogCCaptureField2, kBase + 21, 0xFFFFFFFF},
          {&Widget::SetActiveLength, &Widget::GetActiveLength, kBase + 27, 0xFFF},
          {&Widget::SetSoftwareStatusReg1, &Widget::GetSoftwareStatusReg1, kBase + 60, 0xFFFFFFFF},
          {&Widget::SetSoftwareStatusReg2, &Widget::GetSoftwareStatusReg2, kBase + 61, 0xFFFFFFFF},
          {&Widget::SetSoftwareDebugReg, &Widget::GetSoftwareDebugReg, kBase + 62, 0xFFFFFFFF},
      });

  // Empties the log of the accessor checks so that the exact list below covers three calls only.
  // The two cadence signals write bits 0 and 4 of the same register.
  board.ClearLog();
  EXPECT_EQ(widget.SignalTwoFrameCadence_1stFrame(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SignalTwoFrameCadence_2ndFrame(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_FemuVP2), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kBase + 22, 1, 0x1), Write(kBase + 22, 1, 0x10, 4), Write(kBase + 63, 125, 0xFF)));
  EXPECT_EQ(Get(widget, &Widget::GetVideoSource), VEXA_VideoSource_FemuVP2);
}

// The cutoffs lie one line before the pair in the first write: 560 for 561 and 1123 for 1124. The
// capture windows start at 2 and at 564, one after 563. The four enable words are cleared after
// the start lines are written, because each bit counts from its start line and old bits would now
// mean other lines.
TEST_F(Extractor, ProgramsAnInterlacedRasterInOrder) {
  EXPECT_EQ(widget.SetVideoFormat(k1080i), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAreArray({
                               Write(kBase + 9, Halves(561, 1124), 0x07FF07FF),
                               Write(kBase + 10, 1125, 0x7FF),
                               Write(kBase + 11, Halves(563, 1125), 0x07FF07FF),
                               Write(kBase, 0, 0x10000, 16),
                               Write(kBase + 5, 560, 0x7FF),
                               Write(kBase + 5, 1123, 0x7FF0000, 16),
                               Write(kBase + 17, 2, 0x7FF),
                               Write(kBase + 17, 564, 0x7FF0000, 16),
                               Write(kBase + 18, 0),
                               Write(kBase + 19, 0),
                               Write(kBase + 20, 0),
                               Write(kBase + 21, 0),
                               Write(kBase + 27, 1920, 0xFFF),
                           }));
}

TEST_F(Extractor, ProgramsAProgressiveRasterAsOneField) {
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1280x720p_5994), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase), 0x10000u);
  EXPECT_EQ(board.Register(kBase + 5), Halves(745, 0));
  EXPECT_EQ(board.Registers(kBase + 9, 3), (Words{Halves(746, 746), 750, Halves(1, 1)}));
  EXPECT_EQ(board.Register(kBase + 17), Halves(2, 2));
}

// Only line numbers are compared, so rates and widths are lost: 720p at 60 comes back as 23.98,
// and 2048 wide pictures come back as 1920. An interlaced 486 picture comes back as the segmented
// format with the same lines. Setting the unknown format succeeds and programs the lines of 1080i.
TEST_F(Extractor, FindsTheLowestFormatWithTheProgrammedLines) {
  const std::pair<VexaVideoFormat, VexaVideoFormat> cases[] = {
      {k486i, VEXA_VideoFormat_720x486psf_2398},
      {VEXA_VideoFormat_720x576p_5000, VEXA_VideoFormat_720x576p_5000},
      {VEXA_VideoFormat_1280x720p_6000, VEXA_VideoFormat_1280x720p_2398},
      {VEXA_VideoFormat_Unknown, VEXA_VideoFormat_1920x1080i_2500},
      {VEXA_VideoFormat_2048x1080i_2997, VEXA_VideoFormat_1920x1080i_2500},
      {VEXA_VideoFormat_2048x1080p_6000, VEXA_VideoFormat_1920x1080p_2398},
  };
  // Reads through a second widget, so the answer can come only from the registers and not from
  // what the first one was told.
  Widget& other = Map<Widget>(1);
  for (const auto& [set, found] : cases) {
    VexaVideoConfiguration configuration;
    EXPECT_EQ(widget.SetVideoFormat(set), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(other.GetSourceConfiguration(&configuration), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(configuration, VexaVideoConfiguration(found)) << set;
  }
  // The table's last row left a 1080p raster behind, and this check depends on that order.
  EXPECT_EQ(Get(other, &Widget::GetVideoStandard), VEXA_VideoStandard_1080p);

  // No format has 1124 lines. Both searches fail and must reset their outputs to unknown; the two
  // seeds are valid values so that a missing reset would show.
  board.SetRegister(kBase + 10, 1124);
  VexaVideoConfiguration configuration(k1080i);
  auto standard = VEXA_VideoStandard_1080p;
  EXPECT_EQ(other.GetSourceConfiguration(&configuration), QAZ_STATUS_FAIL);
  EXPECT_EQ(ValueOf(configuration, &VexaVideoConfiguration::GetVideoFormat), VEXA_VideoFormat_Unknown);
  EXPECT_EQ(other.GetVideoStandard(standard), QAZ_STATUS_FAIL);
  EXPECT_EQ(standard, VEXA_VideoStandard_Unknown);
}

// The search uses the caller's object as its working copy and loads one candidate after another
// through the virtual setter. The match is the ninth format tried. Anything a derived class does
// in SetDefaultFormat therefore runs once per candidate, not once per search.
TEST_F(Extractor, GivesTheCallersConfigurationEachFormatWithoutAskingItBack) {
  struct Counted : VexaVideoConfiguration {
    QazStatus GetVideoFormat(VexaVideoFormat& format) const override {
      return ++asked, VexaVideoConfiguration::GetVideoFormat(format);
    }
    QazStatus SetDefaultFormat(VexaVideoFormat format) override {
      return ++given, VexaVideoConfiguration::SetDefaultFormat(format);
    }
    // Mutable because the getter that counts here is const.
    mutable int asked = 0;
    int given = 0;
  };
  Counted configuration;
  ASSERT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_720x576p_5000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetSourceConfiguration(&configuration), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(configuration, VexaVideoConfiguration(VEXA_VideoFormat_720x576p_5000));
  EXPECT_EQ(configuration.given, 9);
  EXPECT_EQ(configuration.asked, 0);
}

TEST_F(Extractor, RefusesBadArgumentsWithoutAnAccess) {
  EXPECT_EQ(widget.SetVideoFormat(VexaVideoFormat{254}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetVideoFormat(VexaVideoFormat{-1}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetSourceConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetSourceConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetPacketIgnoreDIDs(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetPacketIgnoreDIDs(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetAnalogStartLineField1(1), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetAnalogStartLineField2(1), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetAnalogCaptureLines(kY1, 20, 19), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.AddAnalogCaptureLines(kY1, 1, 19), QAZ_STATUS_RANGE);
  // The channel is checked as well: 4 and -1 lie on either side of the four channels.
  // MakeAnalogCaptureEnables has no status to return, so it answers with an empty mask.
  EXPECT_EQ(widget.SetAnalogCaptureLines(VexaAncExtractAnalogChannel{4}, 20, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.MakeAnalogCaptureEnables(VexaAncExtractAnalogChannel{-1}, 2, 20), 0u);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(Extractor, ClipsARangeOfLinesToItsWindow) {
  board.SetRegister(kBase + 17, 10);
  const std::array<uint32_t, 3> cases[] = {
      {10, 12, 0x7}, {40, 45, 0xC0000000},         {0, 10, 0x1}, {2, 9, 0}, {42, 50, 0},
      {12, 11, 0},   {11, 0xFFFFFFFF, 0xFFFFFFFE},
  };
  for (const auto& [first, last, mask] : cases)
    EXPECT_EQ(widget.MakeAnalogCaptureEnables(kC1, first, last), mask) << first;

  board.FailReads(kBase + 17, sim::Failure::Transport());
  EXPECT_EQ(widget.MakeAnalogCaptureEnables(kC1, 10, 12), 0x1C00u);
}

TEST_F(Extractor, SetsAndAddsCaptureLinesByChannel) {
  board.SetRegisters(kBase + 17, {Halves(10, 270), 0xFF, 0xFF, 0x80, 0x80});
  EXPECT_EQ(widget.SetAnalogCaptureLines(kY1, 21, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAnalogCaptureLines(kY2, 284, 285), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.AddAnalogCaptureLines(kC1, 10, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.AddAnalogCaptureLines(kC2, 271, 272), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 18, 4), (Words{0x800, 0xC000, 0x81, 0x86}));
}

// Each register takes four list bytes with the first in its low byte, so FF, FD, FB, F9 would be
// written as 0xF9FBFDFF.
TEST_F(Extractor, PacksTheIgnoreListFromTheLowByteUp) {
  DIDs dids{};
  EXPECT_EQ(widget.GetDefaultPacketIgnoreDIDsSD(dids.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(dids, (DIDs{0xFF, 0xFD, 0xFB, 0xF9, 0xFE, 0xFC, 0xFA, 0xF8, 0xEF, 0xEE, 0xED, 0xEC}));

  EXPECT_EQ(widget.GetDefaultPacketIgnoreDIDsHD(dids.data()), QAZ_STATUS_SUCCESS);
  // Marks the twentieth and last byte, which has to land in the top byte of the fifth register.
  dids[19] = 0x41;
  EXPECT_EQ(widget.SetPacketIgnoreDIDs(dids.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 12, 5), (Words{0xE4E5E6E7, 0xE0E1E2E3, 0xA4A5A6A7, 0xA0A1A2A3, 0x41000000}));

  DIDs read{};
  EXPECT_EQ(widget.GetPacketIgnoreDIDs(read.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(read, dids);
}

// The arguments are size and start, and the register after the start holds start + size - 1:
// 0x10000 + 0x800 - 1 = 0x107FF. An empty buffer at 0 wraps to 0xFFFFFFFF.
TEST_F(Extractor, GivesTheBlockTheLastAddressOfEachBuffer) {
  EXPECT_EQ(widget.SetExtractionBufferField1(0x800, 0x10000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetExtractionBufferField2(0, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 1, 4), (Words{0x10000, 0x107FF, 0, 0xFFFFFFFF}));

  uint32_t size = 1;
  uint32_t start = 1;
  // The size is last - start + 1, so the wrapped last address turns back into 0. Both outputs are
  // seeded with 1 to show that the zeros are written.
  EXPECT_EQ(widget.GetExtractionBufferField2(size, start), QAZ_STATUS_SUCCESS);
  EXPECT_EQ((Words{size, start}), (Words{0, 0}));
  EXPECT_EQ(widget.GetExtractionBufferField1(size, start), QAZ_STATUS_SUCCESS);
  EXPECT_EQ((Words{size, start}), (Words{0x800, 0x10000}));
  // A last address below the start, here 0x100 against 0x10000, counts as an empty buffer and not
  // as a huge wrapped size.
  board.SetRegister(kBase + 2, 0x100);
  EXPECT_EQ(widget.GetExtractionBufferField1(size, start), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(size, 0u);
}

// The count is the low 16 bits and the overflow is bit 28. The first word sets every upper bit
// except that one, so neither the count nor the flag may pick up its neighbours.
TEST_F(Extractor, SplitsEachByteCount) {
  board.SetRegisters(kBase + 6, {0xEFFF0001, 0x10008002, 0x3});
  // Takes the getter as a member pointer, so all three counts go through the same call and the
  // same status check.
  const auto count = [&](auto getter) {
    std::pair<uint32_t, bool> result;
    EXPECT_EQ((widget.*getter)(result.first, result.second), QAZ_STATUS_SUCCESS);
    return result;
  };
  EXPECT_EQ(count(&Widget::GetByteCountCurrent), std::pair(1u, false));
  EXPECT_EQ(count(&Widget::GetByteCountField1), std::pair(0x8002u, true));
  EXPECT_EQ(count(&Widget::GetByteCountField2), std::pair(3u, false));
}

// The first write succeeds and the second answers 1, which ends the call with one write recorded.
// A 1 counts as a stop here although it is not negative.
TEST_F(Extractor, TakesOnlySuccessItselfForTheRasterTheSearchAndTheInput) {
  constexpr QazStatus kNoSuccess{1};
  board.FailWrites(kBase + 10, sim::Failure::Status(kNoSuccess));
  EXPECT_EQ(widget.SetVideoFormat(k486i), kNoSuccess);
  EXPECT_THAT(board.Writes(), testing::SizeIs(1));

  board.ClearFailures();
  ASSERT_EQ(widget.SetVideoFormat(k486i), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.SetVideoSource(VEXA_VideoSource_SDIIn1), QAZ_STATUS_SUCCESS);
  board.FailReads(kBase + 10, sim::Failure::Status(kNoSuccess));
  board.FailReads(kBase + 63, sim::Failure::Status(kNoSuccess));
  VexaVideoStandard standard = VEXA_VideoStandard_1080i;
  // Differs from the source that was set. After the stopped read the caller's value stays as it
  // was, whereas the standard is reset to unknown; callers cannot expect the same treatment from
  // both getters.
  auto source = VEXA_VideoSource_SDIIn2;
  EXPECT_EQ(widget.GetVideoStandard(standard), kNoSuccess);
  EXPECT_EQ(widget.GetVideoSource(source), kNoSuccess);
  EXPECT_EQ(std::pair(standard, source), std::pair(VEXA_VideoStandard_Unknown, VEXA_VideoSource_SDIIn2));
}

// The windows are cleared one at a time. The first is already 0 when the second fails, the other
// two keep their bits, and the active length, which comes last in the raster, is not written.
TEST_F(Extractor, StopsClearingTheCaptureWindowsAtTheFirstFailure) {
  board.SetRegisters(kBase + 18, {0xFF, 0xFF, 0xFF, 0xFF});
  board.FailWrites(kBase + 19, sim::Failure::Transport());
  EXPECT_EQ(widget.SetVideoFormat(k486i), QAZ_STATUS_IO);
  EXPECT_EQ(board.Registers(kBase + 18, 4), (Words{0, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(board.Register(kBase + 27), 0u);
}

// Size and start behave differently on failure. The start is read straight into the caller's
// variable, so it changes when the driver delivers a value together with a bad status; the size is
// worked out afterwards and stays at 5.
TEST_F(Extractor, GivesTheStartAddressThatTheCacheReadEvenWhenTheReadFails) {
  using BufferGetter = QazStatus (Widget::*)(uint32_t&, uint32_t&);
  for (const auto& [get, reg] : {std::pair<BufferGetter, uint32_t>{&Widget::GetExtractionBufferField1, kBase + 1},
                                 {&Widget::GetExtractionBufferField2, kBase + 3}}) {
    SCOPED_TRACE(reg);
    board.SetRegisters(reg, {0x1000, 0x1FFF});
    board.FailReads(reg, sim::Failure::Transport());
    uint32_t size = 5;
    uint32_t start = 5;
    EXPECT_EQ((widget.*get)(size, start), QAZ_STATUS_IO);
    EXPECT_EQ(std::pair(size, start), std::pair(5u, 5u));  // Nothing was delivered, so the cache wrote nothing.

    // The same register now answers with a driver status in place of a broken transport, and start
    // still holds the 5 from the previous call.
    board.FailReads(reg, sim::Failure::Status(QAZ_STATUS_DISABLED));
    EXPECT_EQ((widget.*get)(size, start), QAZ_STATUS_DISABLED);
    EXPECT_EQ(std::pair(size, start), std::pair(5u, 0u));  // The driver's answer.
    board.ClearFailures();
  }
}

TEST_F(Extractor, ReportsEveryFailedAccess) {
  DIDs dids{};
  VexaVideoStandard standard{};
  uint32_t size = 0;
  uint32_t start = 0;
  // The six raster writes count only success itself; after them a 1 is no failure.
  std::vector<QazStatus> raster(13, QAZ_STATUS_SUCCESS);
  // The thirteen entries match the thirteen writes listed for the interlaced raster. The first six
  // are the three line registers, the scan bit and the two cutoffs; the capture windows and the
  // active length follow.
  std::fill_n(raster.begin(), 6, QazStatus{1});
  EXPECT_EQ(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetVideoFormat(k486i); }), raster);
  // The search for the standard stops at a 1, unlike the calls after it, which carry on and
  // succeed.
  ExpectEveryFailureReported([&] { return widget.GetVideoStandard(standard); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.SetAnalogCaptureLines(kY1, 21, 0); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.AddAnalogCaptureLines(kC2, 284, 0); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetPacketIgnoreDIDs(dids.data()); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetPacketIgnoreDIDs(dids.data()); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetExtractionBufferField1(size, start); }, StatusOne::kSucceeds);
}

// Compares names, bit ranges and value texts as one string, so renaming or moving a field shows up
// here. The counts of registers and fields catch additions that the chosen layouts do not cover.
TEST_F(Extractor, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 35u);
  EXPECT_EQ(CountFields(widget), 181u);
  EXPECT_EQ(Layout(widget, "Control"),
            "0: HancYEna[0]{0=Disable,1=Enable} VancYEna[4]{0=Disable,1=Enable} HancCEna[8]{0=Disable,1=Enable} "
            "VancCEna[12]{0=Disable,1=Enable} Progressive[16]{0=Interlaced,1=Progressive} "
            "Syncro[24:25]{0=EveryField,1=EveryFrame,2=Immediately} MemWrites[28]{0=Enabled,1=Disabled} "
            "AnalogCaptureByte[31]{0=AnalogCaptureMSB,1=AnalogCaptureLSB}");
  EXPECT_EQ(Layout(widget, "ByteCountF2"),
            "8: ByteCountF2 Bytes[0:15] ByteCountF2 Overflow[28]{0=ByteCountF2 Normal,1=ByteCountF2 Overflow}");
  EXPECT_EQ(Layout(widget, "PacketIgnore 17 20"),
            "16: PacketIgnore17[0:7] PacketIgnore18[8:15] PacketIgnore19[16:23] PacketIgnore20[24:31]");
  EXPECT_THAT(Layout(widget, "AnalogCCaptureEnableF2"),
              testing::EndsWith(" AnalogCF2Capture31[31]{0=Digital,1=Analog}"));
  EXPECT_THAT(Layout(widget, "AncExtractor InputSelect"), testing::HasSubstr(",125=VP2,"));
  EXPECT_EQ(widget.GetRegister(32).GetRegisterName(), "AncConfiguration");
  // This register belongs to the virtual space, not to the block's own registers, and has no named
  // fields.
  EXPECT_EQ(Layout(widget, "SDITransport"), "virtual 32:");
}

}  // namespace
}  // namespace vexa::test
