/*
 * Checks how an SDI output widget turns a picture and a transport into register words and how it
 * reads them back. Configuration goes in through the setters, and the result is compared as raw
 * words on a simulated board and again through the getters. One test reads through a second widget
 * mapped on the same board, so that the state must come from registers. The whole format and the
 * crop mode are kept in virtual registers, apart from the block that drives the signal.
 */
#include "vexa/widgets/sdi/sdi_output_v2_widget.h"

#include "tests/widgets/sdi/sdi_test.h"

namespace vexa::test {
namespace {

using Widget = VexaSDIOutputV2Widget;
using SdiOutV2 = WidgetTest<Widget, kBrackel>;

constexpr uint32_t kBase = 768;
constexpr uint32_t kCrop = kBase + 26;
// The word at this address stores the format, and the one 32 above it stores the crop mode.
constexpr uint32_t kVirtualBase = 0x8000000 + 2560;

TEST_F(SdiOutV2, TakesItsRasterFromTheFormatWhateverTheTransport) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_5000);
  const VexaSDITransport levelB = Wire(VEXA_VideoFormat_1920x1080p_5000, VEXA_TransportMap_3Gb_HighRate);
  // Both words are filled beforehand to tell them apart: the configuration must leave the one at
  // offset 11 alone and reset the 0x7000 after it to 0.
  board.SetRegisters(kBase + 11, {0x50006, 0x7000});
  EXPECT_EQ(widget.SetVideoConfiguration(&picture, &levelB), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase), 0x3200005u);
  // 0x7800A50 is 1920 active pixels above a line of 2640 clocks. 0x2D is 45, the 1125 lines less
  // the 1080 of picture, so the raster is that of the progressive format although level B carries
  // it.
  EXPECT_THAT(board.Registers(kBase + 11, 7), ElementsAre(0x50006, 0, 0x7800A50, 1125, 4, 0x2D0004, 0x40004));

  VexaVideoConfiguration seen;
  VexaSDITransport wire;
  // A newly mapped widget has seen none of the calls above, so what it returns was recovered from
  // the board.
  EXPECT_EQ(Map<Widget>().GetVideoConfiguration(&seen, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(seen, picture);
  EXPECT_EQ(wire, levelB);
  EXPECT_EQ(board.Register(kVirtualBase), 33u);
}

TEST_F(SdiOutV2, SendsTheCroppedPictureButStoresTheWholeOne) {
  // A window has bit 31 set, the first pixel in its upper half and the last in its lower:
  // 0x804007BF runs from 64 to 1983, which is 1920 pixels. Rows with window 0 are sent at full
  // width, and those two have standard code 6 instead of 4 or 0 in the control word and bit 22 set
  // in the payload.
  const struct {
    int32_t mode;
    VexaVideoFormat format;
    uint32_t window, control, payload;
  } cases[] = {
      {3, VEXA_VideoFormat_2048x1080p_2400, 0x8000077F, 0x1000406, 0x0100C385},
      {2, VEXA_VideoFormat_4096x2160psf_2398_Quad, 0x804007BF, 0x0000007, 0x01004285},
      {4, VEXA_VideoFormat_4096x2160p_6000_Quad, 0x808007FF, 0x1200401, 0x0100CB89},
      {4, VEXA_VideoFormat_4096x2160p_4800_Quad, 0, 0x1200600, 0x0140C889},
      {7, VEXA_VideoFormat_2048x1080p_2400, 0, 0x1000606, 0x0140C385},
  };
  for (const auto& [mode, format, window, control, payload] : cases) {
    SCOPED_TRACE(testing::Message() << mode << ' ' << format);
    // The crop mode goes in first, so that SetVideoFormat can work out window, control word and
    // payload from it.
    EXPECT_EQ(widget.Set2kVideoCropMode(static_cast<VexaVideoCropMode>(mode)), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetVideoFormat(format), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kCrop), window);
    EXPECT_EQ(board.Register(kBase), control);
    EXPECT_EQ(board.Register(kBase + 8), payload);
    // The getters keep describing the uncropped picture, 2048 wide, even where 1920 pixels are
    // sent.
    EXPECT_EQ(Get(widget, &Widget::GetActiveWidth), 2048u);
    EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), format);
  }
  EXPECT_EQ(board.Register(kVirtualBase + 32), 7u);
}

TEST_F(SdiOutV2, CountsLinesFromTheStartOfTheBlanking) {
  // Height and the start of field 1 blanking must be stored first, as the other line numbers are
  // converted with them. Line n becomes n - 1123 + 1, plus 1125 if that is below 1: 561 gives 564,
  // 1122 gives 1125, 1123 gives 1 and 1125 gives 3. The getters undo this.
  EXPECT_EQ(widget.SetVideoHeight(1125), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetField1BlankLineStart(1123), QAZ_STATUS_SUCCESS);
  ExpectField(board, widget, &Widget::SetField2BlankLineStart, &Widget::GetField2BlankLineStart, 561,
              Write(kBase + 15, 564, 0xFFFF, 0));
  ExpectField(board, widget, &Widget::SetField1BlankLineEnd, &Widget::GetField1BlankLineEnd, 1122,
              Write(kBase + 16, 1125, 0xFFFF0000, 16));
  ExpectField(board, widget, &Widget::SetField2BlankLineEnd, &Widget::GetField2BlankLineEnd, 1123,
              Write(kBase + 16, 1, 0xFFFF, 0));
  ExpectField(board, widget, &Widget::SetFIDTransitionLineHigh, &Widget::GetFIDTransitionLineHigh, 1125,
              Write(kBase + 17, 3, 0xFFFF, 0));
}

TEST_F(SdiOutV2, SwitchesTheOutputAndItsTimeCode) {
  // Bit 19 disables the output, so enabling it writes a 0.
  ExpectField(board, widget, &Widget::SetOutputEnable, &Widget::GetOutputEnable, true, Write(kBase, 0, 0x80000, 19));
  EXPECT_EQ(widget.SetTimeCodeEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTimeCodeDBB(0x12, 0x34), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTimeCodeData(5, 6), QAZ_STATUS_SUCCESS);
  // The two DBB bytes fill the low half with the first one lowest, 0x12 then 0x34, and bit 28 is
  // the enable. Writing the bytes must therefore keep a bit that was set before.
  EXPECT_THAT(board.Registers(kBase + 32, 3), ElementsAre(0x10003412, 5, 6));

  uint32_t words[4] = {};
  EXPECT_EQ(widget.GetTimeCodeDBB(words[0], words[1]), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetTimeCodeData(words[2], words[3]), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(words, ElementsAre(0x12, 0x34, 5, 6));
}

TEST_F(SdiOutV2, AnswersSuccessForAnyAccessAboveZero) {
  // These contents would give a disabled output, an enabled time code and words other than 0. The
  // results at the end are the opposite, which shows that they were not taken from the board.
  board.SetRegister(kBase, 0x80000);
  board.SetRegisters(kBase + 32, {0x10003412, 5, 6});
  for (uint32_t reg = kBase; reg <= kBase + 34; ++reg) board.FailRegister(reg, sim::Failure::Status(QazStatus(1)));
  board.FailRegister(kVirtualBase + 32, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.Set2kVideoCropMode(VEXA_VideoCropMode_Left), QAZ_STATUS_SUCCESS);
  // Asserted because the line setters in the loop below depend on this start line.
  ASSERT_EQ(widget.SetField1BlankLineStart(1), QAZ_STATUS_SUCCESS);
  for (const auto& [setter, getter] : {std::pair{&Widget::SetVideoHeight, &Widget::GetVideoHeight},
                                       {&Widget::SetVideoWidth, &Widget::GetVideoWidth},
                                       {&Widget::SetActiveWidth, &Widget::GetActiveWidth},
                                       {&Widget::SetField2BlankLineStart, &Widget::GetField2BlankLineStart},
                                       {&Widget::SetField1BlankLineEnd, &Widget::GetField1BlankLineEnd},
                                       {&Widget::SetField2BlankLineEnd, &Widget::GetField2BlankLineEnd},
                                       {&Widget::SetFIDTransitionLineLow, &Widget::GetFIDTransitionLineLow},
                                       {&Widget::SetFIDTransitionLineHigh, &Widget::GetFIDTransitionLineHigh},
                                       {&Widget::SetVideoHCadence, &Widget::GetVideoHCadence},
                                       {&Widget::SetVideoTimingVPhase, &Widget::GetVideoTimingVPhase},
                                       {&Widget::SetVideoTimingHPhase, &Widget::GetVideoTimingHPhase}}) {
    uint32_t value = 7;
    EXPECT_EQ((widget.*setter)(3), QAZ_STATUS_SUCCESS);
    EXPECT_EQ((widget.*getter)(value), QAZ_STATUS_SUCCESS);
  }

  // What the cache gave is taken: the driver answered no value.
  bool timeCode = true;
  bool output = false;
  uint32_t words[4] = {7, 7, 7, 7};
  EXPECT_EQ(widget.GetTimeCodeEnable(timeCode), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetOutputEnable(output), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetTimeCodeDBB(words[0], words[1]), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetTimeCodeData(words[2], words[3]), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(timeCode, output), std::pair(false, true));
  EXPECT_THAT(words, ElementsAre(0, 0, 0, 0));
}

TEST_F(SdiOutV2, ReportsEveryFailure) {
  // The missing arguments are refused before the first register access.
  EXPECT_EQ(widget.SetVideoConfiguration(nullptr, nullptr), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());
  ExpectEveryFailureReported([&] { return widget.SetVideoFormat(VEXA_VideoFormat_720x576i_2500); },
                             StatusOne::kSucceeds);
  // Null outputs are allowed here: the registers are still read, and a failed read is still
  // reported.
  ExpectEveryFailureReported([&] { return widget.GetVideoConfiguration(nullptr, nullptr); }, StatusOne::kSucceeds);
}

}  // namespace
}  // namespace vexa::test
