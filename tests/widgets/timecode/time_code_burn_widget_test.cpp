/*
 * Checks the widget that burns time code, transport state, storage states and audio levels into
 * the picture. The tests compare packed register words with the values that went in, and read them
 * back through the getters. They also pin down which inputs are refused before the board is
 * touched, which are limited to fit their field, and how far a call of several steps gets when the
 * driver answers 1.
 */
#include "vexa/widgets/timecode/time_code_burn_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaTimeCodeBurnWidget;
using TimeCodeBurn = WidgetTest<Widget, kBrackel>;

constexpr uint32_t kBase = 3328;

TEST_F(TimeCodeBurn, SetsThePictureInOneWrite) {
  VexaVideoConfiguration picture(VEXA_VideoFormat_1280x720p_5000);
  picture.SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  picture.SetVideoSampling(VEXA_VideoSampling_444);
  EXPECT_EQ(widget.SetConfiguration(&picture), QAZ_STATUS_SUCCESS);
  // The picture goes out as one masked write: mask 0x8F covers bits 0 to 3 and bit 7, so the
  // overlay settings in the same control word are left alone.
  EXPECT_EQ(board.Writes().at(0), Write(kBase, 0x89, 0x8F));

  VexaVideoConfiguration stored;
  EXPECT_EQ(Map<Widget>().GetConfiguration(&stored), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(stored.IsColorSpaceRGB());
}

TEST_F(TimeCodeBurn, PlacesTheOverlayAndRefusesUnknownValuesWhole) {
  // Zero is neither a horizontal position nor a transport mode here. Storage states run from 1 to
  // 5 and audio pairs from 1 to 4, so 6 and 0 are out of range. Reading by sequence is refused
  // too, as the widget only writes time code. The empty log shows that each refusal comes before
  // any register access.
  EXPECT_EQ(widget.SetFullBurnPosition(VEXA_TCBurnPosition_Top, {}), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetTransportMode({}), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetStorageState(6, 5), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetNumberOfAudioBars(0, 5), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.PrepareSequence(true, true, 4, true), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());

  EXPECT_EQ(widget.SetFullBurnPosition(VEXA_TCBurnPosition_AboveMiddle, VEXA_TCHorizontalBurnPosition_Right),
            QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTransportMode(VEXA_TCBurnTransportMode_Record), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetCharacterSurround(40), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetBurnEnable(true), QAZ_STATUS_SUCCESS);
  // The surround of 40 ends as 15, the 0xF in bits 20 to 23. Plain masking to four bits would have
  // given 8.
  EXPECT_EQ(board.Register(kBase), 0xF21350u);
  // The plain getter folds the finer positions into coarse ones, so AboveMiddle comes back as Top.
  EXPECT_EQ(Get(widget, &Widget::GetBurnPosition), VEXA_TCBurnPosition_Top);
}

TEST_F(TimeCodeBurn, SetsEachOverlayFieldOfTheControlWord) {
  EXPECT_EQ(widget.SetFullBurnPosition(VEXA_TCBurnPosition_BelowMiddle, VEXA_TCHorizontalBurnPosition_Right),
            QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTopLineMagnification(static_cast<VexaTCBurnTopLineMagnification>(2)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetBottomBurnEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAudioBarNumbersEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAudioBarSource(VEXA_TCBurnAudioBarSource_Register5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAudioBarUpdateRate(20), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAudioBarDecay(7), QAZ_STATUS_SUCCESS);
  // The top byte holds the decay, 7, above the update rate, which was limited from 20 to 15;
  // masking would have left 4. The surround nibble below them is still 0.
  EXPECT_EQ(board.Register(kBase), 0x7F0E2800u);

  auto vertical = VEXA_TCBurnPosition_Top;
  auto horizontal = VEXA_TCHorizontalBurnPosition_Center;
  EXPECT_EQ(widget.GetFullBurnPosition(vertical, horizontal), QAZ_STATUS_SUCCESS);
  // BelowMiddle comes back as Bottom, so a position that was set doesn't always read back as the
  // same value.
  EXPECT_EQ(std::pair(vertical, horizontal),
            std::pair(VEXA_TCBurnPosition_Bottom, VEXA_TCHorizontalBurnPosition_Right));
  EXPECT_EQ(Get(widget, &Widget::GetTopLineMagnification), 2);
  EXPECT_FALSE(Get(widget, &Widget::GetBurnEnable));
  EXPECT_TRUE(Get(widget, &Widget::GetBottomBurnEnable));
  EXPECT_TRUE(Get(widget, &Widget::GetAudioBarNumbersEnable));
  EXPECT_EQ(Get(widget, &Widget::GetAudioBarSource), VEXA_TCBurnAudioBarSource_Register5);
  EXPECT_EQ(Get(widget, &Widget::GetAudioBarUpdateRate), 15u);
  EXPECT_EQ(Get(widget, &Widget::GetAudioBarDecay), 7u);
  EXPECT_EQ(Get(widget, &Widget::GetCharacterSurround), 0u);
  EXPECT_EQ(Get(widget, &Widget::GetTransportMode), VEXA_TCBurnTransportMode_Stop);

  // This word carries a transport code and a horizontal code that have no meaning. The full
  // position getter has already handed over the vertical part when it fails, which is why that
  // variable moves from Bottom to Top.
  board.SetRegister(kBase, 0x30260);
  auto mode = VEXA_TCBurnTransportMode_Play;
  EXPECT_EQ(widget.GetTransportMode(mode), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetFullBurnPosition(vertical, horizontal), QAZ_STATUS_FAIL);
  EXPECT_EQ(vertical, VEXA_TCBurnPosition_Top);
}

TEST_F(TimeCodeBurn, WritesTheTimeCodeSlotAndSource) {
  EXPECT_EQ(widget.SetTimeCode(0x01020304, 0x05060708), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 1, 2), ElementsAre(0x01020304, 0x05060708));
  // A word answered 1 is no failure; the answer is that of the last write.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetTimeCode(1, 2); }),
              ElementsAre(QAZ_STATUS_SUCCESS, 1));

  EXPECT_EQ(widget.SetStorageSlotIndication(1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetShow_S_BeforeSlotIndication(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStorageValidStates(3), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStorageValidStates(6), QAZ_STATUS_RANGE);
  // Valid states take the field from bit 24 up, the slot is bit 28 and the S flag is bit 29: 3, 1
  // and true make 0x33000000. The refused 6 changes nothing.
  EXPECT_EQ(board.Register(kBase + 4), 0x33000000u);
  EXPECT_EQ(Get(widget, &Widget::GetStorageSlotIndication), 1u);
  EXPECT_TRUE(Get(widget, &Widget::GetShow_S_BeforeSlotIndication));
  EXPECT_EQ(Get(widget, &Widget::GetStorageValidStates), 3u);
  // A slot of 5 clears the bit as well, although its own low bit is 1, so the value isn't simply
  // masked. The slot is set back to 1 each time round to make the clearing visible.
  for (const uint32_t slot : {2u, 5u}) {  // The one-bit field keeps only the low bit of a 2.
    ASSERT_EQ(widget.SetStorageSlotIndication(1), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetStorageSlotIndication(slot), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + 4), 0x23000000u) << slot;
  }

  ExpectSourceSelect(board, kBase + 63, widget, &Widget::SetVideoSource, &Widget::GetVideoSource,
                     VEXA_VideoSource_DLIn2, 2);
}

TEST_F(TimeCodeBurn, StopsWhereTheFirstCharacterOrChannelOrTheSourceReadIsNotASuccess) {
  constexpr auto kOne = sim::Failure::Status(QazStatus(1));
  for (const uint32_t reg : {kBase + 3, kBase + 5, kBase + 63}) board.FailRegister(reg, kOne);
  const size_t start = board.MessageCount();
  EXPECT_EQ(widget.SetStorageState(3, 5), 1);
  EXPECT_EQ(widget.SetNumberOfAudioBars(2, 9), 1);
  // Each setter has two parts to write, two characters or two channels, yet only one message per
  // call is sent: the answer 1 to the first part ends it.
  EXPECT_EQ(board.MessageCount() - start, 2u);

  uint32_t codes = 7;
  uint32_t right = 7;
  uint32_t left = 7;
  auto source = VEXA_VideoSource_DLIn1;
  EXPECT_EQ(widget.GetStorageState(3, codes), 1);
  EXPECT_EQ(widget.GetNumberOfAudioBars(2, right, left), 1);
  EXPECT_EQ(widget.GetVideoSource(source), 1);
  // The getters stop as early as the setters do and leave the caller's variables as they were.
  EXPECT_EQ(std::tuple(codes, right, left, source), std::tuple(7u, 7u, 7u, VEXA_VideoSource_DLIn1));
  board.ClearFailures();

  // The second character passes its status on, with both characters taken.
  board.FailMessage(1, kOne);
  EXPECT_EQ(widget.GetStorageState(3, codes), 1);
  EXPECT_EQ(codes, 0u);
}

TEST_F(TimeCodeBurn, ShowsStorageStatesAsTwoCharactersAndLevelsAsPairs) {
  EXPECT_EQ(widget.SetStorageState(1, 42), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStorageState(3, 5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStorageAsUnavailable(5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStorageValidStates(5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetNumberOfAudioBars(2, 9), QAZ_STATUS_SUCCESS);
  // Each state takes a byte, four to a word. State 1 holds 42 as the digits 4 and 2, state 3 holds
  // 5 as 0xF5 with F in place of a leading zero, and state 5 opens the next word with 0xEE for
  // unavailable, below the valid count of 5. Audio pair 2 fills the second byte with 9 for both
  // right and left.
  EXPECT_THAT(board.Registers(kBase + 3, 3), ElementsAre(0xF50042, 0x50000EE, 0x9900));

  uint32_t right = 0;
  uint32_t left = 0;
  EXPECT_EQ(widget.GetNumberOfAudioBars(2, right, left), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(right, left), std::pair(9u, 9u));
  EXPECT_EQ(widget.GetNumberOfAudioBars(5, right, left), QAZ_STATUS_RANGE);

  uint32_t codes = 0;
  ExpectEveryFailureReported([&] { return widget.GetStorageState(3, codes); }, StatusOne::kStops);
  // The getter gives the two raw character nibbles, not the number 5 that was set.
  EXPECT_EQ(codes, 0xF5u);
  EXPECT_THAT(Layout(widget, "Audio Level"), testing::HasSubstr(" Audio4 Right[24:27] Audio4 Left[28:31]{1=No Bars,"));
}

}  // namespace
}  // namespace vexa::test
