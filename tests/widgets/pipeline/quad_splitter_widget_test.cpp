/*
 * Tests the quad splitter widget on a simulated board: the mode, edge and filter codes, the
 * hardware description, the black levels, the memory settings and the four input sources. Modes
 * and hardware description share the word at kBase, so tests plant or compare that word whole.
 * Others make reads fail and pin what the caller's variables hold afterwards, which differs
 * between getters: some overwrite them with zero, while the black levels are left as they were.
 */
#include "vexa/widgets/pipeline/quad_splitter_widget.h"

#include "tests/support/accessors.h"

namespace vexa::test {
namespace {

using Widget = VexaQuadSplitterWidget;
using QuadSplitter = WidgetTest<Widget, kOstrander>;

constexpr uint32_t kBase = 3200;

TEST_F(QuadSplitter, RefusesAnInstanceThatTheBoardLacks) {
  // The board has this widget only as instance 0, so asking for instance 1 fails at
  // initialization.
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
}

TEST_F(QuadSplitter, TranslatesModesFiltersAndEdges) {
  EXPECT_EQ(widget.SetVideoMode(VEXA_QuadSplitterVideoMode_444), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetHEdgeMode(VEXA_QuadSplitterFilterEdge_Extend), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVEdgeMode(VEXA_QuadSplitterFilterEdge_Bypass), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetHFilterSelect(VEXA_QuadSplitterFilterSelect_Unity), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVFilterSelect(VEXA_QuadSplitterFilterSelect_5Tap), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVFilterSelect(VEXA_QuadSplitterFilterSelect_Unknown), QAZ_STATUS_RANGE);
  // The refused Unknown filter must leave no trace: the word still carries the 5-tap choice made
  // just before it.
  EXPECT_EQ(board.Register(kBase), 0x12211u);
  EXPECT_EQ(Get(widget, &Widget::GetVEdgeMode), VEXA_QuadSplitterFilterEdge_Bypass);

  // Bit 14 alone gives the horizontal filter a code that is not listed, which reads as Unknown
  // with success. The vertical filter's bits are 0, and 0 is a listed code, 21Tap.
  board.SetRegister(kBase, 0x4000);
  EXPECT_EQ(Get(widget, &Widget::GetHFilterSelect), VEXA_QuadSplitterFilterSelect_Unknown);
  EXPECT_EQ(Get(widget, &Widget::GetVFilterSelect), VEXA_QuadSplitterFilterSelect_21Tap);
}

TEST_F(QuadSplitter, TellsWhatTheHardwareHas) {
  // Both variables start with values that differ from the expected ones, so the check proves that
  // the getter writes them even when the hardware has no aligner.
  bool present = true;
  uint32_t range = 1;
  EXPECT_EQ(widget.GetVideoAlignerStatus(present, range), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(present, range), std::pair(false, 0u));

  // Bits 20 to 27 of this word are 0x81, the aligner's range, and the top hex digit is 3, the
  // number of channels.
  board.SetRegister(kBase, 0x38100000);
  EXPECT_EQ(widget.GetVideoAlignerStatus(present, range), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(present, range), std::pair(true, 0x81u));
  EXPECT_EQ(Get(widget, &Widget::GetNumberOfHardwareChannels), 3u);
}

TEST_F(QuadSplitter, ReportsTheAlignerAsTheCacheLeftItWithTheReadsStatus) {
  board.SetRegister(kBase, 0x38100000);
  // Both the harmless 1 and the failure are returned unchanged, and both leave false and 0 in the
  // outputs, although the register holds a present aligner.
  for (const QazStatus answer : {QazStatus(1), QAZ_STATUS_FAIL}) {
    board.FailReads(kBase, sim::Failure::Status(answer));
    bool present = true;
    uint32_t range = 5;
    EXPECT_EQ(widget.GetVideoAlignerStatus(present, range), answer);
    EXPECT_EQ(std::pair(present, range), std::pair(false, 0u));
    // Removes this round's failure before the next round plants its own on the same register.
    board.ClearFailures();
  }
}

TEST_F(QuadSplitter, GivesZeroAfterAFailedRead) {
  board.FailRegister(kBase, sim::Failure::Transport());
  uint32_t channels = 3;
  auto mode = VEXA_QuadSplitterVideoMode_444;
  EXPECT_EQ(widget.GetNumberOfHardwareChannels(channels), QAZ_STATUS_IO);
  EXPECT_EQ(widget.GetVideoMode(mode), QAZ_STATUS_IO);
  // Even a transport failure overwrites the caller's 3 with 0, and the mode becomes Unknown.
  // Callers must check the status before they use either value.
  EXPECT_EQ(channels, 0u);
  EXPECT_EQ(mode, VEXA_QuadSplitterVideoMode_Unknown);
}

TEST_F(QuadSplitter, SetsThreeBlackLevelsAndReadsAllOrNone) {
  // The top byte belongs to none of the three levels. It must survive the writes, which fill the
  // bytes from the bottom up: 0x10, 0x80, 0x7F.
  board.SetRegister(kBase + 1, 0xAA000000);
  EXPECT_EQ(widget.SetVideoBlackLevels(0x10, 0x80, 0x7F), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 1), 0xAA7F8010u);

  std::vector<uint8_t> levels(3);
  EXPECT_EQ(widget.GetVideoBlackLevels(levels[0], levels[1], levels[2]), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(levels, ElementsAre(0x10, 0x80, 0x7F));
  // An access answered 1 is no failure: the three levels are handled, and the answer is that of the last access.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] {
                // Clears the levels before each run, so that after a failure any value other than
                // 0 would show that the getter had handed out part of the set.
                levels.assign(3, 0);
                const QazStatus status = widget.GetVideoBlackLevels(levels[0], levels[1], levels[2]);
                if (QazFailed(status)) {
                  EXPECT_THAT(levels, ElementsAre(0, 0, 0));
                }
                return status;
              }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, 1));
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetVideoBlackLevels(0x10, 0x80, 0x7F); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, 1));
}

TEST_F(QuadSplitter, ReachesItsMemoryFields) {
  // Each row names a setter, its getter, the register and the mask of the field. The three flags
  // share one word, one bit in each of its low hex digits.
  ExpectAccessors<Widget, bool>(board, widget,
                                {{&Widget::SetMemoryWriteEnable, &Widget::GetMemoryWriteEnable, kBase + 2, 1},
                                 {&Widget::SetMemoryWriteVDemux, &Widget::GetMemoryWriteVDemux, kBase + 2, 0x10},
                                 {&Widget::SetMemoryReadEnable, &Widget::GetMemoryReadEnable, kBase + 2, 0x100}});
  ExpectAccessors<Widget, uint32_t>(
      board, widget,
      {{&Widget::SetMemoryBaseAddress, &Widget::GetMemoryBaseAddress, kBase + 3, 0xFFFFFFFF},
       {&Widget::SetMemoryVDemuxOffset, &Widget::GetMemoryVDemuxOffset, kBase + 4, 0xFFFFFFFF}});
}

TEST_F(QuadSplitter, SelectsFourSources) {
  EXPECT_EQ(widget.SetInput1Source(VEXA_VideoSource_SDIIn1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetInput2Source(VEXA_VideoSource_TimecodeBurn1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetInput3Source(VEXA_VideoSource_ColorLUT1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetInput4Source(VEXA_VideoSource_TestSignalGenerator1), QAZ_STATUS_SUCCESS);
  // The fourth input fills the top byte, so 0x1D is the code of TestSignalGenerator1.
  EXPECT_EQ(board.Register(kBase + 63), 0x1D122740u);
  EXPECT_EQ(Get(widget, &Widget::GetInput2Source), VEXA_VideoSource_TimecodeBurn1);
  EXPECT_EQ(Get(widget, &Widget::GetInput4Source), VEXA_VideoSource_TestSignalGenerator1);

  VexaVideoSource source = {};
  // The direct setter takes a raw code and accepts 250, which the getter cannot translate back
  // into a source.
  EXPECT_EQ(widget.SetInput3XptDirect(250), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetInput3Source(source), QAZ_STATUS_FAIL);
}

TEST_F(QuadSplitter, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 7u);
  EXPECT_EQ(CountFields(widget), 24u);
  // The leading space makes the match start at a field's name, and the opening brace shows that
  // the field lists its values by name.
  EXPECT_THAT(Layout(widget, "QuadSplitter InputSelect"), testing::HasSubstr(" SourceSelect4[24:31]{0="));
}

}  // namespace
}  // namespace vexa::test
