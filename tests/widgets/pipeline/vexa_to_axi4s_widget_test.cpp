/*
 * Runs the widget against a simulated board and compares the raw register words, the returned
 * values or the statuses. Setters are judged by the words they leave behind, getters by words
 * preset on the board, and error handling by making chosen accesses fail. The fixture supplies
 * `widget`, `board` and `device`, so a test presets just the words it cares about. Where the
 * register cache is involved, a write may wait there until it is committed, so the order of write,
 * check and commit matters.
 */
#include "vexa/widgets/pipeline/vexa_to_axi4s_widget.h"

#include "tests/support/accessors.h"
#include "tests/widgets/pipeline/axi4s_bridge_test.h"
#include "vexa/device/device_control.h"
#include "vexa/device/registers/register_cache.h"

namespace vexa::test {
namespace {

using Widget = VexaVexaToAxi4sWidget;
using VexaToAxi4s = WidgetTest<Widget, kOstrander, 1>;

// Board register at which the widget's words start. The others are given as offsets from it and
// are not contiguous: after kBase + 6 the next one used is the source select at kBase + 63.
constexpr uint32_t kBase = 1408;

TEST_F(VexaToAxi4s, RefusesAnInstanceThatTheBoardLacks) {
  EXPECT_EQ(InitializeStatus<Widget>(4), QAZ_STATUS_NO_FEATURE);
}

TEST_F(VexaToAxi4s, WritesOnlyListedValues) {
  EXPECT_EQ(widget.SetPixelFormat(VEXA_VexaToAxi4sPixelFormat_RGBA), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetBitDepth(VEXA_VexaToAxi4sBitDepth_12), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetBlkgRegenVideoTransport(VEXA_VexaToAxi4sVideoTransport_Interlace), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.Set420ConvertVideoTransport(VEXA_VexaToAxi4sVideoTransport_Interlace), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.Set420ConvertVInterpolator(VEXA_VexaToAxi4s420VInterpolator_SampleHold), QAZ_STATUS_SUCCESS);
  // Invalid is a value of the enum but not one that may be written, so the setter must answer with
  // a range error and leave the earlier choice in place.
  EXPECT_EQ(widget.SetPixelFormat(VEXA_VexaToAxi4sPixelFormat_Invalid), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetBlkgRegenVideoTransport(VEXA_VexaToAxi4sVideoTransport_Invalid), QAZ_STATUS_RANGE);
  // Settings share words, so each setter has to keep its neighbour's bits: pixel format and bit
  // depth combine to 0x206, and the two 420 settings to 0x102. The refused Invalid values must
  // leave no trace in either.
  EXPECT_THAT(board.Registers(kBase, 4), ElementsAre(0x206, 0, 2, 0x102));
  EXPECT_EQ(Get(widget, &Widget::GetBitDepth), VEXA_VexaToAxi4sBitDepth_12);
}

TEST_F(VexaToAxi4s, ReachesItsSwitchesAndLimitsItsLineCounts) {
  ExpectAccessors<Widget, bool>(
      board, widget,
      {{&Widget::SetAxiOutEnable, &Widget::GetAxiOutEnable, kBase, 0x1000},
       {&Widget::SetSoftwareReset, &Widget::GetSoftwareReset, kBase, 0x1000000},
       {&Widget::SetBlankingRegeneratorEnable, &Widget::GetBlankingRegeneratorEnable, kBase + 2, 1},
       {&Widget::Set420ConvertEnable, &Widget::Get420ConvertEnable, kBase + 3, 1},
       {&Widget::Set420ConvertBypass, &Widget::Get420ConvertBypass, kBase + 3, 0x1000}});
  // Flags that are just read here. The three error bits sit in the same word as the output enable
  // and the software reset, so the masks must stay distinct: 0x1000 is bit 12, 0x10000000 is bit
  // 28.
  ExpectGetters<Widget, bool>(board, widget,
                              {{&Widget::GetBadFormatError, kBase, 0x10000000},
                               {&Widget::GetFifoOverflowError, kBase, 0x20000000},
                               {&Widget::GetFifoUnderflowError, kBase, 0x80000000},
                               {&Widget::Get420ConvertPresent, kBase + 3, 0x80000000}});
  // 5000 fits none of these fields: active lines has 12 bits (0xFFF0, at most 4095) and each
  // blanking count has 8 (at most 255). All three share one word, so surplus bits must not spill
  // into a neighbour.
  ExpectAccessors<Widget, uint32_t>(
      board, widget,
      {{&Widget::SetBlkgRegenActiveLines, &Widget::GetBlkgRegenActiveLines, kBase + 2, 0xFFF0},
       {&Widget::SetBlkgRegenField2BlkgLines, &Widget::GetBlkgRegenField2BlkgLines, kBase + 2, 0xFF0000},
       {&Widget::SetBlkgRegenField1BlkgLines, &Widget::GetBlkgRegenField1BlkgLines, kBase + 2, 0xFF000000}},
      5000);
}

TEST_F(VexaToAxi4s, ReadsItsCountersAndResetsTheirWholeRegisters) {
  ExpectGetters<Widget, uint32_t>(board, widget,
                                  {{&Widget::GetIrqLatencyDropFrameCount, kBase + 4, 0xFF000000},
                                   {&Widget::GetAxiStreamGapDropFrameCount, kBase + 5, 0xFF000000},
                                   {&Widget::GetInputVideoFrameCount, kBase + 6, 0xFFFFFFFF}});
  EXPECT_EQ(widget.ResetIrqLatencyDropFrameCount(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.ResetAxiStreamGapDropFrameCount(), QAZ_STATUS_SUCCESS);
  // A reset writes a plain zero over the full word instead of masking the drop count's top byte.
  // At kBase + 4 this also covers the frame count in bits 0 to 15.
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kBase + 4, 0), Write(kBase + 5, 0)));
}

TEST_F(VexaToAxi4s, WritesItsSourceAsAWholeWordEvenThroughTheWriteCache) {
  // The code lies in bits 8 to 15, here 0x1D. The other bits are set to show that reading ignores
  // them and that the next write clears them.
  board.SetRegister(kBase + 63, 0xFFFF1DFF);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSource), VEXA_VideoSource_TestSignalGenerator1);
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_TimecodeBurn1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 63), 0x2700u);

  VexaRegisterCache& cache = *device.GetDeviceControl()->GetRegisterCache();
  cache.CacheWriteEnable(true);
  EXPECT_EQ(widget.SetVexaToAxi4sInputSelect(37), QAZ_STATUS_SUCCESS);
  // With write caching on, the board still holds the previous code 0x27. Only the commit brings
  // 37, which is 0x25 in bits 8 to 15, to the register.
  EXPECT_EQ(board.Register(kBase + 63), 0x2700u);
  EXPECT_EQ(cache.CacheCommit(kBase + 63), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 63), 0x2500u);
}

TEST_F(VexaToAxi4s, GivesItsSwitchesFlagsAndInterpolatorAsTheCacheLeftThem) {
  ExpectBridgeReadsAsTheCacheLeftThem(board, widget, kBase, kBase + 3);
  // All bits set makes the regenerator's enable, bit 0 of this word, read as true, the value
  // expected below.
  board.SetRegister(kBase + 2, 0xFFFFFFFF);
  ExpectReadsAsTheCacheLeftThem<Widget, bool>(
      board, widget, {{&Widget::GetAxiOutEnable, kBase}, {&Widget::GetBlankingRegeneratorEnable, kBase + 2}}, true);
}

TEST_F(VexaToAxi4s, PassesOnTheStatusOfEachAccess) {
  VexaVexaToAxi4sPixelFormat format{};
  bool flag = false;
  uint32_t count = 0;
  ExpectEveryFailureReported([&] { return widget.SetPixelFormat(VEXA_VexaToAxi4sPixelFormat_RGB); },
                             StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetPixelFormat(format); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetAxiOutEnable(flag); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetBlkgRegenActiveLines(count); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.ResetIrqLatencyDropFrameCount(); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetVideoSource(VEXA_VideoSource_TimecodeBurn1); },
                             StatusOne::kPassesOn);
  // A select read answered 1 still counts: its code 0 is looked up, and the lookup gives the answer.
  VexaVideoSource source{};
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetVideoSource(source); }),
              ElementsAre(QAZ_STATUS_SUCCESS));
}

// The presets differ from the starting values of the outputs, so a value taken by mistake would
// show: 0x50 would give 5 lines instead of 77, and 0x2700 would give code 39 instead of 37. Format
// and depth are overwritten with Invalid, while counts and sources stay untouched.
TEST_F(VexaToAxi4s, GivesInvalidButKeepsCountsAndSourceAfterAFailedRead) {
  board.SetRegister(kBase, 0x106);
  board.SetRegister(kBase + 2, 0x50);
  board.SetRegister(kBase + 63, 0x2700);
  for (const sim::Failure& failure : {sim::Failure::Transport(), sim::Failure::Status(QAZ_STATUS_FAIL)}) {
    for (const uint32_t reg : {kBase, kBase + 2, kBase + 63}) board.FailReads(reg, failure);
    auto format = VEXA_VexaToAxi4sPixelFormat_RGBA;
    auto depth = VEXA_VexaToAxi4sBitDepth_10;
    uint32_t lines = 77;
    uint8_t code = 37;
    auto source = VEXA_VideoSource_TestSignalGenerator1;
    EXPECT_LT(widget.GetPixelFormat(format), 1);
    EXPECT_LT(widget.GetBitDepth(depth), 1);
    EXPECT_LT(widget.GetBlkgRegenActiveLines(lines), 1);
    EXPECT_LT(widget.GetVexaToAxi4sInputSelect(code), 1);
    EXPECT_LT(widget.GetVideoSource(source), 1);
    EXPECT_EQ(format, VEXA_VexaToAxi4sPixelFormat_Invalid);
    EXPECT_EQ(depth, VEXA_VexaToAxi4sBitDepth_Invalid);
    EXPECT_EQ(lines, 77u);
    EXPECT_EQ(code, 37);
    EXPECT_EQ(source, VEXA_VideoSource_TestSignalGenerator1);
    board.ClearFailures();
  }
}

TEST_F(VexaToAxi4s, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 8u);
  EXPECT_EQ(CountFields(widget), 25u);
  EXPECT_EQ(Layout(widget, "DebugStatus"), "4: FrameCount[0:15] AXIReady[16] AXIValid[17] IrqDrops[24:31]");
  // Bit 8 agrees with the words written above, where code 0x27 becomes 0x2700.
  EXPECT_EQ(RegisterNamed(widget, "SourceSelect").GetFieldOffset(0), 8u);
  EXPECT_EQ(RegisterNamed(widget, "SourceSelect").GetFieldSize(0), 0u);
}

}  // namespace
}  // namespace vexa::test
