/*
 * Checks the stream sources, switches, channel pairs and gains of the Tessaly audio widget, whose
 * registers start at 5952 on this board. The tests set values through the widget, compare the
 * register words and read them back through the matching getter. Streams and channel pairs count
 * from 0 to 3, and both ends are tried along with the values just outside. Later tests cover
 * boards without pairs and what a getter leaves behind when its read fails.
 */
#include "vexa/widgets/audio/audio_tessaly_widget.h"

#include "tests/widgets/audio/audio_test.h"

namespace vexa::test {
namespace {

using Widget = VexaAudioTessalyWidget;
using AudioTessaly = WidgetTest<Widget, kOstrander>;

constexpr AudioStreamType kFirst = VEXA_AudioStreamType_1;
constexpr AudioStreamType kLast = VEXA_AudioStreamType_4;

TEST_F(AudioTessaly, SetsTheFirstAndLastStream) {
  // The first and last stream lie at opposite ends of their fields, so a wrong shift would show in
  // the words compared below.
  EXPECT_EQ(widget.SetStreamSource(kFirst, VEXA_AudioSource_SDI1Audio), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStreamSource(kLast, VEXA_AudioSource_ToneGenerator), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSRCBypass(kFirst, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetMuteStream(kLast, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAudioGain(kLast, 2), QAZ_STATUS_SUCCESS);
  // Sources, bypass and mute share the first word; the gain has its own, where stream 4 takes bits
  // 6 and 7: 2 << 6 = 0x80.
  EXPECT_THAT(board.Registers(5952, 6), ElementsAre(0x0810C008, 0, 0, 0, 0, 0x80));

  EXPECT_EQ(GetAt<VexaAudioSource>(widget, &Widget::GetStreamSource, kFirst), VEXA_AudioSource_SDI1Audio);
  EXPECT_TRUE(GetAt<bool>(widget, &Widget::GetSRCBypass, kFirst));
  EXPECT_TRUE(GetAt<bool>(widget, &Widget::GetMuteStream, kLast));
  EXPECT_EQ(GetAt<uint32_t>(widget, &Widget::GetAudioGain, kLast), 2u);

  uint32_t mask = 0;
  uint32_t shift = 0;
  EXPECT_TRUE(widget.GetChannelPairSelector(3, mask, shift));
  // There is no fifth pair. mask and shift keep the values of the call before, 4 bits for each
  // pair: 3 * 4 = 12.
  EXPECT_FALSE(widget.GetChannelPairSelector(4, mask, shift));
  EXPECT_EQ(std::pair(mask, shift), std::pair(0x7000u, 12u));
}

TEST_F(AudioTessaly, ReadsEveryPairBackAsAPair) {
  // Listed in the order of their register codes, 0 to 7. The codes do not follow the source
  // numbers: 18 to 20 come last, as codes 5 to 7.
  for (uint32_t code = 0; const int32_t number : {21, 22, 23, 24, 25, 18, 19, 20}) {
    EXPECT_EQ(widget.SetSDIChannelPair(2, VexaAudioSource{number}), QAZ_STATUS_SUCCESS);
    // Pair 2 sits at bit 8, and the plain comparison also shows that the neighbouring pairs stay
    // 0.
    EXPECT_EQ(board.Register(5953), code++ << 8);
    EXPECT_EQ(GetAt<VexaAudioSource>(widget, &Widget::GetSDIChannelPair, 2), number);
  }
}

TEST(AudioTessalyPairs, AreUnknownOnABoardThatMapsNone) {
  // Gives both boards the block's address, so that the widget can be mapped and the pair lookup
  // itself is what fails. The two boards answer with different codes.
  static constexpr FeatureRow kBlock[] = {{VEXA_Feature_AudioTessalyWidget, {5952}}};
  auto pair = VEXA_AudioSource_Unused;
  EXPECT_EQ(Bench(kFemu, kBlock).Map<Widget>().GetSDIChannelPair(0, pair), QAZ_STATUS_FAIL);
  EXPECT_EQ(Bench(kVelm, kBlock).Map<Widget>().GetSDIChannelPair(0, pair), QAZ_STATUS_NULL);
}

TEST_F(AudioTessaly, RefusesASourceAndThenAStreamOutOfRange) {
  bool mute = true;
  // Source and stream are both out of range, and RANGE shows that the source is checked first.
  // With a valid source the stream's FAIL comes through.
  EXPECT_EQ(widget.SetStreamSource(AudioStreamType{4}, VEXA_AudioSource_Count), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetStreamSource(AudioStreamType{4}, VEXA_AudioSource_HDMI1Audio), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetSDIChannelPair(4, VEXA_AudioSource_SDIChannel1_2), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetMuteStream(AudioStreamType{-1}, mute), QAZ_STATUS_FAIL);
  EXPECT_TRUE(mute);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(AudioTessaly, ReadsItsSwitchesAndAFailedReadAsAClearBit) {
  ExpectSwitch(board, widget, &Widget::SetUseSDIRxClock, &Widget::GetUseSDIRxClock, 5952, 16);
  // Active low: the channel is enabled while bit 28 is clear.
  ExpectSwitch(board, widget, &Widget::SetAnalogRightChannelEnable, &Widget::GetAnalogRightChannelEnable, 5952, 28,
               /*activeLow=*/true);
  // One bit at a time, from bit 0 up, so a getter that looks at a neighbour's bit reads false.
  for (uint32_t bit = 0;
       const auto get : {&Widget::GetRightGain, &Widget::GetLeftGain, &Widget::GetRightBias, &Widget::GetLeftBias}) {
    board.SetRegister(5954, 1 << bit++);
    EXPECT_TRUE(Get(widget, get));
  }

  // The flag starts as the opposite of what the getter should leave, which proves that it is
  // written even on failure. A clear bit means false here, but true for the active-low switch
  // below.
  bool flag = true;
  board.FailRegister(5952, sim::Failure::Transport());
  // The bits start at 0, which the register cache leaves when it writes nothing.
  EXPECT_EQ(widget.GetUseSDIRxClock(flag), QAZ_STATUS_IO);
  EXPECT_FALSE(flag);
  flag = false;
  EXPECT_EQ(widget.GetAnalogRightChannelEnable(flag), QAZ_STATUS_IO);
  EXPECT_TRUE(flag);

  // The status is passed on as it came, even one above 0.
  board.ClearFailures();
  board.FailReads(5952, sim::Failure::Status(QazStatus(1)));
  flag = false;
  EXPECT_EQ(widget.GetAnalogRightChannelEnable(flag), QazStatus(1));
  EXPECT_TRUE(flag);
}

TEST_F(AudioTessaly, DescribesItsRegisters) {
  // Five registers although AudioGain is at offset 5, so one offset in between is not described.
  EXPECT_EQ(TotalsOf(widget), (Totals{5, 30, 28}));
  EXPECT_EQ(Layout(widget, "AudioGain"),
            "5: Stream1Gain[0:1] Stream2Gain[2:3] Stream3Gain[4:5] "
            "Stream4Gain[6:7]{0=AudioGain24dB,1=AudioGain18dB,2=AudioGain15dB,3=AudioGain12dB}");
}

}  // namespace
}  // namespace vexa::test
