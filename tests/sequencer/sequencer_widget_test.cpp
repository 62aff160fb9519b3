/*
 * Checks the register side of the sequencer widget on a simulated board: where the widget can be
 * initialized, which words its track calls write, and which arguments it refuses. Written words
 * are compared with the board's log, so a refused call is proved by an empty log. The described
 * register layout is tested last and has to agree with the fields packed into those words.
 */
#include "vexa/sequencer/sequencer_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using SequencerWidget = WidgetTest<VexaSequencerWidget, kTamsel, 1>;

// Track t has its configuration at offset 32 + 2t and its state at 33 + 2t, so track 3 is
// configured at offset 38.
constexpr uint32_t kBase = 0x8000000 + 16448;

TEST_F(SequencerWidget, ExistsOnlyWhereTheBoardHasBothBanks) {
  EXPECT_EQ(InitializeStatus<VexaSequencerWidget>(3), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(InitializeStatus<VexaSequencerWidget>(4), QAZ_STATUS_NO_FEATURE);

  static constexpr FeatureRow kOneBank[] = {{VEXA_Feature_SequencerWidget, {64}}};
  EXPECT_EQ(Bench(kFemu, kOneBank).InitializeStatus<VexaSequencerWidget>(), QAZ_STATUS_NO_FEATURE);
  static constexpr FeatureRow kNoBase[] = {{VEXA_Feature_SequencerWidget, {64}},
                                           {VEXA_Feature_SequencerVirtual, {128}}};
  // Both feature rows are present here and the widget is still refused, so the rows alone are not
  // enough.
  EXPECT_EQ(Bench(kVirtual, kNoBase).InitializeStatus<VexaSequencerWidget>(), QAZ_STATUS_NO_FEATURE);
}

TEST_F(SequencerWidget, WritesEachTrackRegisterWhole) {
  EXPECT_EQ(widget.SetTrackConfig(3, 7, VEXA_SequencerTrackType_DNxEncoder, 2, true, false, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTrackConfig(0, 0x1FF, VEXA_SequencerTrackType_TimeCodeWrite, 0x123, false, true, false),
            QAZ_STATUS_SUCCESS);
  // The top byte is the queue depth, taken around the ring: (2 - 6) mod 8 = 4. The drop count
  // keeps its low byte, so 300 becomes 0x2C.
  EXPECT_EQ(widget.SetTrackState(15, 2, 6, 8, 300), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kBase + 38, 0x05020007), Write(kBase + 32, 0x02230BFF), Write(kBase + 63, 0x0406022C)));
}

TEST_F(SequencerWidget, AnswersAWriteThatSucceedsWithSuccessAndPassesAFailureOn) {
  // A positive status counts as success and comes back as QAZ_STATUS_SUCCESS, while the negative
  // -9 comes back unchanged.
  board.FailWrites(kBase + 32, sim::Failure::Status(QazStatus(1)));
  board.FailWrites(kBase + 33, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.SetTrackConfig(0, 1, VEXA_SequencerTrackType_Video, 0, false, false, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTrackState(0, 1, 0, 8, 0), QAZ_STATUS_SUCCESS);

  board.FailWrites(kBase + 34, sim::Failure::Status(QazStatus(-9)));
  board.FailWrites(kBase + 35, sim::Failure::Status(QazStatus(-9)));
  EXPECT_EQ(widget.SetTrackConfig(1, 1, VEXA_SequencerTrackType_Video, 0, false, false, false), QazStatus(-9));
  EXPECT_EQ(widget.SetTrackState(1, 1, 0, 8, 0), QazStatus(-9));
}

TEST_F(SequencerWidget, RefusesATrackItLacksAndAnEmptyRing) {
  EXPECT_EQ(widget.SetTrackConfig(16, 0, VEXA_SequencerTrackType_Video, 0, true, true, true), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetTrackState(16, 0, 0, 8, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetTrackState(0, 0, 0, 0, 0), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(SequencerWidget, DescribesTheSequenceAndSixteenTracks) {
  ASSERT_EQ(widget.GetNumberOfRegisters(), 52u);
  EXPECT_EQ(Layout(widget, "Sequence"), "0: ID[0:7] Mode[8:15]{0=Disable,1=ValidWait,2=FreeRun}");
  EXPECT_EQ(Layout(widget, "Drop State"), "19:");
  EXPECT_EQ(Layout(widget, "Track State"),
            "33: Drop Count[0:7] Valid Slot[8:15] Complete Slot[16:23] Queue Depth[24:31]");
  // Sixteen tracks of two registers take offsets 32 to 63, so index 51 lies at offset 63: index
  // and offset differ.
  EXPECT_EQ(widget.GetRegister(51).GetRegisterOffset(), 63u);
}

}  // namespace
}  // namespace vexa::test
