/*
 * Runs the mixer/keyer widget against a simulated board and checks statuses, register words and
 * the log of accesses. A test may first plant a register word or a failure, then calls the widget
 * and looks at what the board holds. The layers and the pixel format share the word at kBase, the
 * matte takes the next two words, and four inputs with two key bus bits share kInputSelect.
 * Comparing whole words catches a setter that disturbs its neighbours.
 */
#include "vexa/widgets/pipeline/mixer_keyer_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaMixerKeyerWidget;
using MixerKeyer = WidgetTest<Widget, kFemu, 1>;

constexpr uint32_t kBase = 3392;
constexpr uint32_t kInputSelect = kBase + 63;

TEST_F(MixerKeyer, KeepsTheLayersAndThePixelFormatApart) {
  EXPECT_EQ(widget.SetPixelFormat(VEXA_MixerKeyerPixelFormat_444), QAZ_STATUS_SUCCESS);
  for (const auto& [layer, select] : {std::pair{VEXA_MixerKeyerLayer_Top, VEXA_MixerKeyerLayerSelect_StillStoreBlack},
                                      {VEXA_MixerKeyerLayer_Middle, VEXA_MixerKeyerLayerSelect_Black},
                                      {VEXA_MixerKeyerLayer_Bottom, VEXA_MixerKeyerLayerSelect_ThisChannel}}) {
    VexaMixerKeyerLayerSelect shown = {};
    EXPECT_EQ(widget.SetSourcePrioritySelect(layer, select), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetSourcePrioritySelect(layer, shown), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(shown, select);
  }
  // The word holds all three layer choices and the pixel format set before them, so comparing it
  // whole shows that no later setter wiped an earlier field.
  EXPECT_EQ(board.Register(kBase), 0x1741u);
  EXPECT_EQ(Get(widget, &Widget::GetPixelFormat), VEXA_MixerKeyerPixelFormat_444);
}

TEST_F(MixerKeyer, RefusesUnlistedValuesAndTheKeyBuses) {
  auto select = VEXA_MixerKeyerLayerSelect_Black;
  auto bus = VEXA_MixerKeyerKeySourceBus_YG;
  EXPECT_EQ(widget.SetSourcePrioritySelect(static_cast<VexaMixerKeyerLayer>(4), select), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetSourcePrioritySelect(VEXA_MixerKeyerLayer_Unknown, select), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetSourcePrioritySelect(VEXA_MixerKeyerLayer_Top, {}), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetPixelFormat(static_cast<VexaMixerKeyerPixelFormat>(2)), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetBgKeySourceBus(bus), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetFgKeySourceBus(bus), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetBgKeySourceBus(bus), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(widget.GetFgKeySourceBus(bus), QAZ_STATUS_UNSUPPORTED);
  // The refused values never reach the board. The two logged reads come from the bus getters,
  // which read bit 7 and bit 23 before they answer that the bus is unsupported.
  EXPECT_THAT(board.Log(), ElementsAre(Read(kInputSelect, 0x80, 7), Read(kInputSelect, 0x800000, 23)));
}

TEST_F(MixerKeyer, HoldsAnRgbMatteInTheYCbCrFields) {
  // Only a Cr write answered 1 keeps Cb from being written; each answers with the last access made.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne(
                  [&] { return widget.SetBackgroundMatteGeneratorRGB(0x100, 0x200, 0x300); }),
              ElementsAre(QAZ_STATUS_SUCCESS, 1, 1));
  // Red has a word of its own. Green takes the low half and blue the high half of the next, so
  // 0x200 and 0x300 give 0x3000200.
  EXPECT_THAT(board.Registers(kBase + 1, 2), ElementsAre(0x100, 0x3000200));

  std::array<uint16_t, 3> rgb = {};
  // The getter makes three reads. A 1 on either of the first two does not stop it and is lost,
  // since the status returned is that of the third.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne(
                  [&] { return widget.GetBackgroundMatteGeneratorRGB(rgb[0], rgb[1], rgb[2]); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, 1));
  EXPECT_THAT(rgb, ElementsAre(0x100, 0x200, 0x300));
  ExpectEveryFailureReported([&] { return widget.SetBackgroundMatteGeneratorChroma(0x300, 0x200); }, StatusOne::kStops);
}

TEST_F(MixerKeyer, SucceedsWithALayerThatTheDriverAnsweredWithOne) {
  board.SetRegister(kBase, 0x400);
  // A status of 1 is not a failure, and here the getter turns it into plain success instead of
  // passing it on.
  board.FailReads(kBase, sim::Failure::Status(QazStatus(1)));
  auto select = VEXA_MixerKeyerLayerSelect_Black;
  EXPECT_EQ(widget.GetSourcePrioritySelect(VEXA_MixerKeyerLayer_Top, select), QAZ_STATUS_SUCCESS);
}

TEST_F(MixerKeyer, SelectsOneInputWithoutTouchingTheKeyBuses) {
  board.SetRegister(kInputSelect, 0x800000);
  EXPECT_EQ(widget.SetBgVideo_InputSelect(VEXA_VideoSource_FemuVP1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetBgKey_InputSelect(VEXA_VideoSource_SQD), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFgVideo_InputSelect(VEXA_VideoSource_TSI), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFgKey_InputSelect(VEXA_VideoSource_FemuVP2), QAZ_STATUS_SUCCESS);
  // From the top byte down: foreground video 0xB0, foreground key 0x7D with the planted bus bit 23
  // still set (0xFD), background video 0x7C, and background key 0x31 with bus bit 7 still clear.
  EXPECT_EQ(board.Register(kInputSelect), 0xB0FD7C31u);

  // This also sets bus bit 7. The key getter must leave that bit out and see 0x7F, not 0xFF.
  board.SetBits(kInputSelect, 0xFF, 0xFF);
  EXPECT_EQ(Get(widget, &Widget::GetBgVideo_InputSelect), VEXA_VideoSource_FemuVP1);
  EXPECT_EQ(Get(widget, &Widget::GetBgKey_InputSelect), VEXA_VideoSource_FemuVP4);
  EXPECT_EQ(Get(widget, &Widget::GetFgVideo_InputSelect), VEXA_VideoSource_TSI);
  EXPECT_EQ(Get(widget, &Widget::GetFgKey_InputSelect), VEXA_VideoSource_FemuVP2);
}

TEST_F(MixerKeyer, SelectsAllFourInputsInOneWriteOrNone) {
  EXPECT_EQ(widget.SetInputSelects(VEXA_VideoSource_FemuVP1, VEXA_VideoSource_FemuVP1,
                                   static_cast<VexaVideoSource>(241), VEXA_VideoSource_FemuVP1),
            QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetInputSelects(VEXA_VideoSource_FemuVP1, VEXA_VideoSource_SQD, VEXA_VideoSource_TSI,
                                   VEXA_VideoSource_FemuVP2),
            QAZ_STATUS_SUCCESS);
  // One unmasked write is logged, from the second call; the first was refused for its third
  // source. The background key's byte is 0xB1 here, so bus bit 7 is written as well, where the
  // single setter left 0x31.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kInputSelect, 0xB07D7CB1)));
}

TEST_F(MixerKeyer, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 4u);
  // A layout gives the register's offset from the base, then each field with its first and last
  // bit, and in braces the names of its values.
  EXPECT_EQ(Layout(widget, "InputSelect"),
            "63: BackgroundKey[0:6] BackgroundKeyBus[7] BackgroundVideo[8:15] ForegroundKey[16:22] "
            "ForegroundKeyBus[23]{0=KeyBus K A,1=KeyBus Y G} ForegroundVideo[24:31]");
}

}  // namespace
}  // namespace vexa::test
