/*
 * Drives the audio buffer widget on a simulated board and compares its register accesses, or the
 * values it unpacks, with numbers worked out by hand. Most tests call a setter and inspect the
 * board's log and registers, or place register words first and call a getter. The sequence tests
 * follow a longer path: PrepareSequence stops one direction and notes where the ring stood,
 * WriteSequenceTasks turns a ring offset into register tasks, ReadSequenceTasks turns their
 * results into a drift, and ReleaseSequence puts the noted positions back. PrepareSequence has to
 * come first, as the later calls compute from what it noted.
 */
#include "vexa/widgets/audio/audio_buffer_widget.h"

#include "sim/models/fifo_port.h"
#include "tests/support/value_of.h"
#include "tests/widgets/audio/audio_test.h"

namespace vexa::test {
namespace {

using Widget = VexaAudioBufferWidget;
using Ring = VexaRingBufferConfiguration;
using Task = _VexaRegSequenceTask;

// Seven streams from register 192 on.
using AudioBuffer = WidgetTest<Widget, kTamsel>;

// Two streams from register 3008 on, and inputs of several pairs.
class DunmoAudioBuffer : public WidgetTest<Widget, kDunmo> {
 protected:
  // A ring of 64 KiB, with capture 3, the streams 1 and 2 and the eraser 9 bursts in.
  DunmoAudioBuffer() {
    // Control word 0x7 has capture, playback and eraser switched on in bits 0 to 2, so a test can
    // see which of them Prepare stops. The size register holds bursts less one: (63 + 1) * 1024 =
    // 65536. The expected tasks and drifts further down are worked out from these start positions.
    board.SetRegisters(3008, {0x7, 0x100000, 3, 63, 0x200000, 1, 2});
    board.SetRegister(3020, 9);
  }

  // The default of 30000/1001 frames a second gives 1601.6 samples a frame at 48 kHz, so the
  // sample count has to vary from frame to frame.
  QazStatus Prepare(bool capture, int64_t rate = 30000, int64_t scale = 1001) {
    return widget.PrepareSequence(capture, rate, scale, ring[0], ring[1], ring[2], ring[3]);
  }

  std::vector<Task> Tasks(bool capture, uint32_t ringOffset, bool resync) {
    // taskResult starts at 7 so that the 0 in the expected tasks proves that WriteSequenceTasks
    // sets the field. The widget writes through a bare pointer, so the vector must already have
    // the size that GetSequenceNumTasks gives for this direction.
    std::vector<Task> tasks(GetAt<uint32_t>(widget, &Widget::GetSequenceNumTasks, capture), Task{.taskResult = 7});
    EXPECT_EQ(widget.WriteSequenceTasks(capture, ringOffset, 2, resync, tasks.data()), QAZ_STATUS_SUCCESS);
    return tasks;
  }

  std::vector<uint32_t> Samples(uint32_t frames) {
    std::vector<uint32_t> samples;
    for (uint32_t frame = 0; frame < frames; ++frame) {
      samples.push_back(GetAt<uint32_t>(widget, &Widget::GetSequenceSamples, true, frame));
    }
    return samples;
  }

  // In the order PrepareSequence fills them: ring address, ring size in bytes, bytes of one sample
  // over all channels, and number of streams.
  std::array<uint32_t, 4> ring{};
};

// With the default format one sample takes 16 channels * 4 bytes = 64 bytes, the factor between
// the delays in samples and the bursts in the registers.
Ring RingOf(uint32_t size, VexaAudioFormat format = VEXA_AudioFormat_16Channel_48kHz) {
  Ring ring(format, VEXA_SampleFormat_1Sample_32Bit);
  ring.SetRingBufferSize(size);
  return ring;
}

TEST(AudioBufferFeatures, MustGiveAnInstanceABurstStreamsAndDefaultFormats) {
  // Instance 1 does not exist on this board and the other board has no such block; both answer
  // NO_FEATURE, while a block with unusable features answers FAIL.
  EXPECT_EQ(Bench(kTamsel).InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(Bench(kFemu).InitializeStatus<Widget>(), QAZ_STATUS_NO_FEATURE);

  // Each row spoils one feature of a board that otherwise works. A format row of 1 leaves the
  // widget without a default, which takes a 2, as the next test shows.
  static constexpr FeatureRow kFaults[] = {
      {VEXA_Feature_AudioBufferWidget_BurstSize, {0}},
      {VEXA_Feature_AudioBufferWidget_NumPlayStreams, {0}},
      {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_16Channel_48kHz, {1}},
      {VEXA_Feature_AudioBufferWidget_SampleFormat_1Sample_32Bit, {1}},
  };
  for (const FeatureRow& fault : kFaults) {
    EXPECT_EQ(Bench(kTamsel, {&fault, 1}).InitializeStatus<Widget>(), QAZ_STATUS_FAIL) << fault.feature;
  }
}

TEST(AudioBufferFeatures, ChooseTheLastDefaultFormatTheBurstAndAtMostSevenStreams) {
  static constexpr FeatureRow kRows[] = {
      {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_8Channel_96kHz, {2}},
      {VEXA_Feature_AudioBufferWidget_BurstSize, {512}},
      {VEXA_Feature_AudioBufferWidget_NumPlayStreams, {9}},
  };
  // The rows make 8 channels at 96 kHz the default, halve the burst to 512 bytes and ask for more
  // streams than the widget handles.
  Bench bench(kTamsel, kRows);
  Widget& widget = bench.Map<Widget>();
  Ring other = RingOf(4096);
  // The 16-channel ring is refused because it differs from the format chosen at initialization.
  // The refusal comes before any register is touched.
  EXPECT_EQ(widget.SetConfiguration(&other), QAZ_STATUS_FAIL);
  EXPECT_THAT(bench.board.Log(), IsEmpty());

  uint32_t ring[4] = {};
  EXPECT_EQ(widget.PrepareSequence(false, 25, 1, ring[0], ring[1], ring[2], ring[3]), QAZ_STATUS_SUCCESS);
  // The size register reads 0, which means one burst of 512 bytes. One sample is 8 channels * 4
  // bytes = 32 bytes, and the 9 streams are cut to 7.
  EXPECT_THAT(ring, ElementsAre(0, 512, 32, 7));
  // 96000 samples a second / 25 frames a second = 3840.
  EXPECT_EQ(GetAt<uint32_t>(widget, &Widget::GetSequenceSamples, false, 0), 3840u);
}

TEST_F(AudioBuffer, WritesAConfigurationThatAnotherClientReads) {
  // 66000 bytes is no multiple of the burst; the widget rounds it down to 64 bursts, or 65536
  // bytes.
  Ring ring = RingOf(66000);
  ring.SetCaptureBufferAddress(0x100000);
  ring.SetPlaybackBufferAddress(0x200000);
  ring.SetCaptureDelay(32);
  ring.SetStreamDelay(VEXA_AudioStream_HDMIOut, 16);
  EXPECT_EQ(widget.SetConfiguration(&ring), QAZ_STATUS_SUCCESS);
  // Registers 193 to 203. The capture delay is 32 samples * 64 bytes = 2048 bytes, or 2 bursts
  // ahead. The stream delay is 16 * 64 = 1024 bytes, or 1 burst behind, which wraps to 64 - 1 = 63
  // in the sixth stream's register. The other 63 is the ring size less one.
  EXPECT_THAT(board.Registers(193, 11), ElementsAre(0x100000, 2, 63, 0x200000, 0, 0, 0, 0, 0, 63, 0));

  Ring stored;
  // A second widget has no memory of the first one's call, so the values must come from the
  // registers: 2 bursts * 1024 / 64 = 32 samples of delay.
  EXPECT_EQ(Map<Widget>().GetConfiguration(&stored), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(ValueOf(stored, &Ring::GetRingAlignSize), 65536u);
  EXPECT_EQ(ValueOf(stored, &Ring::GetCaptureDelay), 32);
  ExpectEveryFailureReported([&] { return widget.SetConfiguration(&ring); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetConfiguration(&stored); }, StatusOne::kSucceeds);
}

TEST_F(AudioBuffer, RefusesARingThatItCannotRun) {
  Ring unsupported = RingOf(4096, VEXA_AudioFormat_8Channel_48kHz);
  Ring unknown = RingOf(4096, VexaAudioFormat{99});
  // One byte short of a burst. Rounded down this is 0 bursts, which a register holding bursts less
  // one cannot express.
  Ring tiny = RingOf(1023);
  EXPECT_EQ(widget.SetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetConfiguration(&unsupported), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(widget.SetConfiguration(&unknown), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(widget.SetConfiguration(&tiny), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetRingBufferSize(1023), QAZ_STATUS_RANGE);
  // The arguments are checked before the first write, so a refused ring leaves the running one as
  // it was.
  EXPECT_THAT(board.Log(), IsEmpty());
  EXPECT_EQ(widget.GetConfiguration(nullptr), QAZ_STATUS_NULL);
}

TEST(AudioBufferStreams, BeyondTheBlocksAreLeftOutOfAConfiguration) {
  Bench bench(kBrackel);
  // The third 9 lies just past this board's two stream registers. It must survive, since writing
  // seven streams would overwrite whatever register follows.
  bench.board.SetRegisters(3013, {9, 9, 9});
  Ring ring = RingOf(4096);
  EXPECT_EQ(bench.Map<Widget>().SetConfiguration(&ring), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(bench.board.Registers(3013, 3), ElementsAre(0, 0, 9));
}

TEST_F(AudioBuffer, CountsOffsetsInBurstsAndHeadsInBytes) {
  EXPECT_EQ(widget.SetRingBufferSize(4096), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetCaptureWriteOffset(1500), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStreamReadOffset(VEXA_AudioStream_Expansion, 2048), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStreamReadOffset(VEXA_AudioStream_AudioOut1, 2048), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetEraseWriteOffset(3072), QAZ_STATUS_SUCCESS);
  // The size is 4096 / 1024 - 1 = 3, but offsets are plain burst counts: 1500 / 1024 rounds down
  // to 1. AudioOut1 has no offset register on this board, so it answers NULL and leaves no entry
  // here.
  EXPECT_THAT(board.Log(), ElementsAre(Write(195, 3), Write(194, 1), Write(203, 2), Write(204, 3)));
  EXPECT_EQ(Get(widget, &Widget::GetRingBufferSize), 4096u);
  // The 1500 written above comes back as 1024, because the part below a burst is lost in the
  // register.
  EXPECT_EQ(Get(widget, &Widget::GetCaptureWriteOffset), 1024u);
  EXPECT_EQ(GetAt<uint32_t>(widget, &Widget::GetStreamReadOffset, VEXA_AudioStream_Expansion), 2048u);

  // One value a register from 208 on: the capture head, seven stream heads and the eraser head.
  // They are returned as they stand, without the burst factor.
  board.SetRegisters(208, {100, 101, 102, 103, 104, 105, 106, 107, 108});
  uint32_t head = 0;
  EXPECT_EQ(Get(widget, &Widget::GetCaptureWriteHead), 100u);
  EXPECT_EQ(Get(widget, &Widget::GetEraseWriteHead), 108u);
  EXPECT_EQ(widget.GetStreamReadHead(VEXA_AudioStream_AESOut, head), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(head, 105u);
  // Streams can also be given by number from 0, so 6 is the seventh and last one. Number 7 would
  // land on the eraser's head; it is refused and head keeps its 107.
  EXPECT_EQ(widget.GetStreamReadHead(6u, head), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetStreamReadHead(7u, head), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(head, 107u);
}

TEST_F(AudioBuffer, PlacesBothRingsAndReportsTheEmbeddedPairs) {
  EXPECT_EQ(widget.SetCaptureBufferAddress(0x100000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPlaybackBufferAddress(0x200000), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(193, 0x100000), Write(196, 0x200000)));
  EXPECT_EQ(Get(widget, &Widget::GetCaptureBufferAddress), 0x100000u);
  EXPECT_EQ(Get(widget, &Widget::GetPlaybackBufferAddress), 0x200000u);

  board.SetRegister(192 + 27, 0xA5);
  EXPECT_EQ(Get(widget, &Widget::GetEmbeddedChannelStatus), 0xA5u);
}

// A table of setter, getter and bit, because a switch wired to its neighbour's bit would still
// read back its own value. Bit 9 is missing as it holds the HDMI output channels, tested further
// down.
TEST_F(AudioBuffer, KeepsEachSwitchInItsBit) {
  const struct {
    QazStatus (Widget::*set)(bool);
    QazStatus (Widget::*get)(bool&);
    uint32_t bit;
  } cases[] = {
      {&Widget::SetCaptureEnable, &Widget::GetCaptureEnable, 0},
      {&Widget::SetPlaybackEnable, &Widget::GetPlaybackEnable, 1},
      {&Widget::SetEraseEnable, &Widget::GetEraseEnable, 2},
      {&Widget::SetWrapCounterEnable, &Widget::GetWrapCounterEnable, 3},
      {&Widget::SetCaptureTone, &Widget::GetCaptureTone, 4},
      {&Widget::SetPassThroughEnable, &Widget::GetPassThroughEnable, 6},
      {&Widget::SetOutputMute, &Widget::GetOutputMute, 7},
      {&Widget::SetCaptureSDIClock, &Widget::GetCaptureSDIClock, 8},
      {&Widget::SetTimeStampEnable, &Widget::GetTimeStampEnable, 10},
      {&Widget::SetEmbedResetEnable, &Widget::GetEmbedResetEnable, 11},
      {&Widget::SetSampleEndian, &Widget::GetSampleEndian, 12},
      {&Widget::SetMuteChannel3to16, &Widget::GetMuteChannel3to16, 13},
      {&Widget::SetMuteChannel9to16, &Widget::GetMuteChannel9to16, 14},
      {&Widget::SetHeadphoneCodecReset, &Widget::GetHeadphoneCodecReset, 16},
      {&Widget::SetPCMAudioStreamType, &Widget::GetPCMAudioStreamType, 17},
      {&Widget::SetShiftAudioBits, &Widget::GetShiftAudioBits, 18},
  };
  for (const auto& [set, get, bit] : cases) ExpectSwitch(board, widget, set, get, 192, bit);
  // The one switch here that lies outside the control register.
  ExpectSwitch(board, widget, &Widget::SetAnalogEE, &Widget::GetAnalogEE, 255, 16);
}

TEST_F(AudioBuffer, AnswersSuccessForAReadAboveZeroButPassesOnTheLastWriteOfASource) {
  // A status above zero that is neither success nor an error, which a check for negative values
  // lets through.
  constexpr QazStatus kNoSuccess{1};
  board.FailReads(192, sim::Failure::Status(kNoSuccess));
  board.FailReads(193, sim::Failure::Status(kNoSuccess));
  bool enabled = true;
  uint32_t address = 7;
  EXPECT_EQ(widget.GetCaptureEnable(enabled), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetCaptureBufferAddress(address), QAZ_STATUS_SUCCESS);
  // Both outputs are overwritten although nothing useful was read: they started as true and 7.
  EXPECT_EQ(std::pair(enabled, address), std::pair(false, 0u));

  board.FailWrites(254, sim::Failure::Status(kNoSuccess));
  board.FailWrites(255, sim::Failure::Status(kNoSuccess));
  EXPECT_EQ(widget.SetHeadphoneSource(VEXA_AudioHeadphoneSource_1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetInputGain(1, 2), QAZ_STATUS_SUCCESS);
}

// The time is 64 bits in two registers, so the high word may step between the reads. The widget
// reads the high word again only if the low word is within 0x80000 of a wrap on either side.
TEST_F(AudioBuffer, ReadsItsClockWithoutTearing) {
  auto& low = board.Attach<sim::FifoPort>(217);
  auto& high = board.Attach<sim::FifoPort>(218);
  // The first two cases sit just outside that window and need one read of each word. In the third
  // the high word is unchanged, so the low word stands. In the last two it went from 1 to 2, so
  // the low word is read anew and joined to the 2.
  const struct {
    std::vector<uint32_t> highs;
    std::vector<uint32_t> lows;
    long long time;
  } cases[] = {
      {{1}, {0x00080000}, 0x100080000},       {{1}, {0xFFF7FFFF}, 0x1FFF7FFFF}, {{1, 1}, {0xFFF80000}, 0x1FFF80000},
      {{1, 2}, {0xFFFFFFFF, 1}, 0x200000001}, {{1, 2}, {2, 3}, 0x200000003},
  };
  for (const auto& [highs, lows, time] : cases) {
    // Cleared for each case, since the log's size is compared with the words fed: a read too many
    // or too few shows there.
    board.ClearLog();
    high.Feed(highs);
    low.Feed(lows);
    EXPECT_EQ(Get(widget, &Widget::GetAudioTime), time);
    EXPECT_EQ(board.Log().size(), highs.size() + lows.size());
  }
}

TEST_F(DunmoAudioBuffer, SelectsAPairOfAnInputAndReadsItBack) {
  EXPECT_EQ(widget.SetAudioSource(VEXA_AudioSource_XLRIn5_6), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAudioSource(VEXA_AudioSource_SDIIn1), QAZ_STATUS_NULL);
  // Bit 31 marks a pair, bits 28 and 29 hold its number from 0, and the low byte holds the input.
  // Channels 5 and 6 are pair 2. The refused SDI source adds no write.
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(3071, 1, 0x80000000, 31), Write(3071, 2, 0x30000000, 28), Write(3071, 32, 0xFF, 0)));

  // Run in this order, the whole XLR input follows a pair with bits 28, 29 and 31 set, which shows
  // that choosing a whole input clears them. For example 0xB0000020 is the mark, pair 3 and input
  // 0x20.
  const std::pair<VexaAudioSource, uint32_t> cases[] = {{VEXA_AudioSource_XLRIn7_8, 0xB0000020},
                                                        {VEXA_AudioSource_AESIn1_2, 0x80000000},
                                                        {VEXA_AudioSource_AESIn7_8, 0xB0000000},
                                                        {VEXA_AudioSource_XLRIn, 0x20},
                                                        {VEXA_AudioSource_HDMIIn, 0x40}};
  for (const auto& [source, word] : cases) {
    EXPECT_EQ(widget.SetAudioSource(source), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(3071), word);
    EXPECT_EQ(Get(widget, &Widget::GetAudioSource), source);
  }

  EXPECT_EQ(widget.SetHDMIMonitorOutputSource(VEXA_HDMIMonitorAudioCrossPointInput_3), QAZ_STATUS_SUCCESS);
  // The monitor selection lands in bit 31 too, next to the HDMI input's 0x40. GetAudioSource must
  // still answer HDMIIn instead of taking the bit for a pair.
  EXPECT_EQ(board.Register(3071), 0x80000040u);
  EXPECT_EQ(Get(widget, &Widget::GetAudioSource), VEXA_AudioSource_HDMIIn);

  // The last write's own status.
  board.FailWrites(3071, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.SetAudioSource(VEXA_AudioSource_XLRIn5_6), QazStatus(1));
}

TEST_F(AudioBuffer, CodesItsSelections) {
  // Headphone sources run from 1 to 8, so 0 and 9 are the nearest values on either side.
  EXPECT_EQ(widget.SetHeadphoneSource(VexaAudioHeadphoneSource{0}), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetHeadphoneSource(VexaAudioHeadphoneSource{9}), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetAnalogInputGain(VexaAudioAnalogInputGain{5}), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());

  EXPECT_EQ(widget.SetHeadphoneSource(VEXA_AudioHeadphoneSource_8), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAnalogInputGain(VEXA_AudioAnalogInputGain_4), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetHeadphoneCrossPointInput(VEXA_AudioHeadphoneCrossPointInput_2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSDIMonitorOutputSource(VEXA_SDIMonitorAudioCrossPointInput_4), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetHDMIOutputChannels(VEXA_AudioHDMIOutputChannels_High8), QAZ_STATUS_SUCCESS);
  // Five setters share two registers, so the whole words show that none disturbed another. The
  // headphone source is stored less one, 8 as the 7 at bit 8.
  EXPECT_EQ(board.Register(255), 0x31002700u);
  // The HDMI channels are stored less one as well: value 2 is a 1 in bit 9.
  EXPECT_EQ(board.Register(192), 0x200u);
  EXPECT_EQ(Get(widget, &Widget::GetHeadphoneSource), 8);
  EXPECT_EQ(Get(widget, &Widget::GetAnalogInputGain), 4);
  EXPECT_EQ(Get(widget, &Widget::GetHeadphoneCrossPointInput), 2);
  EXPECT_EQ(Get(widget, &Widget::GetHDMIOutputChannels), 2);
}

TEST_F(AudioBuffer, FeedsEachOutputOnlyFromItsOwnInputs) {
  using Output = VexaAudioCrossPointOutput;
  using Input = VexaAudioCrossPointInput;
  for (const auto& [output, input] : {std::pair{1, 2}, {2, 1}, {4, 3}}) {
    EXPECT_EQ(widget.SetCrossPointSource(Output{output}, Input{input}), QAZ_STATUS_UNSUPPORTED);
  }
  // Bits 0 and 1 start set so that choosing inputs 1 and 2 visibly clears them; the third output
  // then leaves bit 2 alone set.
  board.SetRegister(240, 0x3);
  for (const auto& [output, input] : {std::pair{1, 1}, {2, 2}, {3, 3}}) {
    EXPECT_EQ(widget.SetCrossPointSource(Output{output}, Input{input}), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(GetAt<Input>(widget, &Widget::GetCrossPointSource, Output{output}), input);
  }
  EXPECT_EQ(board.Register(240), 0x4u);
}

TEST_F(AudioBuffer, UnpacksLevelsAndGains) {
  // The volume word holds one level a byte, and the lowest byte is not among those compared. The
  // eight words after it hold two channels each, the lower channel in the low half, so the last
  // one gives 15 and 16.
  board.SetRegisters(220, {0x03020100, 0x00020001, 0, 0, 0, 0, 0, 0, 0x0010000F});
  VexaAudioVolumeLevel volume;
  EXPECT_EQ(widget.GetVolumeLevel(&volume), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(volume.micRight, volume.micLeft, volume.headphone, volume.micLeftMax), std::tuple(1, 2, 3, 255));
  VexaAudioInputLevel level;
  EXPECT_EQ(widget.GetInputLevel(&level), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(level.channel, ElementsAre(1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 16));
  EXPECT_EQ(level.levelMax, 32767u);
  ExpectEveryFailureReported([&] { return widget.GetInputLevel(&level); }, StatusOne::kSucceeds);
  EXPECT_EQ(widget.GetInputLevel(nullptr), QAZ_STATUS_NULL);

  board.ClearLog();
  // Bits 24 and 27 hold switches that the gain setters must leave alone; they come back below as
  // the left microphone and the right phantom power.
  board.SetRegister(254, 0x09000000);
  EXPECT_EQ(widget.SetInputGain(0x45, 6), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetHeadphoneGain(0x47), QAZ_STATUS_SUCCESS);
  // Gains are cut to 6 bits: 0x45 becomes 5 and 0x47 becomes 7. Both input gains go out in one
  // write under a joint mask, 5 << 8 | 6 << 16 = 0x60500.
  EXPECT_THAT(board.Log(), ElementsAre(Write(254, 0x60500, 0x3F3F00, 0), Write(254, 7, 0x3F, 0)));
  VexaAudioInputGain gain;
  EXPECT_EQ(widget.GetInputGain(&gain), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(gain.leftGain, gain.rightGain, gain.rightGainMax), std::tuple(5, 6, 63));
  EXPECT_EQ(std::tuple(gain.leftMic, gain.rightMic, gain.leftPhantomPower, gain.rightPhantomPower),
            std::tuple(true, false, false, true));
  VexaAudioHeadphoneGain headphone;
  EXPECT_EQ(widget.GetHeadphoneGain(&headphone), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(headphone.gain, headphone.gainMax), std::tuple(7, 63));
}

TEST_F(AudioBuffer, DescribesItsRegisters) {
  EXPECT_EQ(TotalsOf(widget), (Totals{39, 55, 50}));
  // 21 is the position in the widget's list, not the register offset: this head lies at offset 23.
  EXPECT_EQ(widget.GetRegister(21).GetRegisterName(), "Stream7ReadHead");
  EXPECT_EQ(Layout(widget, "Stream7ReadOffset"), "11:");
  EXPECT_EQ(Layout(widget, "ChannelLevel8"), "36: Channel5[0:15] Channel16[16:31]");
  EXPECT_EQ(Layout(widget, "AudioBufferConfiguration"), "virtual 0:");
}

constexpr uint32_t kAll = 0xFFFFFFFF;

TEST_F(DunmoAudioBuffer, CapturesFromWhereTheRingStood) {
  ASSERT_EQ(Prepare(true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(ring, ElementsAre(0x100000, 65536, 64, 1));
  // 0x7 less the capture bit; playback and eraser keep running.
  EXPECT_EQ(board.Register(3008), 0x6u);

  // Stop capture, set its offset, start it again, then read its head. The offset is 64000 / 1024 =
  // 62 whole bursts, plus the 3 where the ring stood, which is 65 and wraps at 64 to 1.
  EXPECT_THAT(Tasks(true, 64000, false), ElementsAre(Task{1, kAll, 115, 2, 3008, 0, 1, 0},   //
                                                     Task{1, 115, 12, 2, 3010, 1, kAll, 0},  //
                                                     Task{1, kAll, 12, 2, 3008, 1, 1, 0},    //
                                                     Task{2, kAll, kAll, 2, 3024, 0, 0, 0}));

  // Stands for a sequence that has run: capture is on and its offset has moved to 40. Release must
  // stop it and put back the 3 noted by Prepare.
  board.SetRegisters(3008, {0x1, 0x100000, 40});
  EXPECT_EQ(widget.ReleaseSequence(true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(3008, 3), ElementsAre(0, 0x100000, 3));
  ExpectEveryFailureReported([&] { return Prepare(true); }, StatusOne::kSucceeds);
}

TEST_F(DunmoAudioBuffer, PlaysEachStreamFromWhereItStoodWithTheEraserHalfARingAhead) {
  ASSERT_EQ(Prepare(false), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(ring, ElementsAre(0x200000, 65536, 64, 2));
  EXPECT_EQ(board.Register(3008), 0x1u);

  // 5000 bytes are 4 whole bursts, so the streams that stood at 1 and 2 go to 5 and 6. The eraser
  // goes to 4 + 64 / 2 = 36, whatever its old 9. The control writes use mask 0x6E, and the second
  // one sets just the playback bit in it. The last three tasks read both stream heads and the
  // eraser's head.
  const Task expected[] = {
      {1, kAll, 115, 2, 3008, 0, 0x6E, 0}, {1, kAll, 12, 2, 3013, 5, kAll, 0}, {1, kAll, 12, 2, 3014, 6, kAll, 0},
      {1, kAll, 12, 2, 3020, 36, kAll, 0}, {1, kAll, 12, 2, 3008, 2, 0x6E, 0}, {2, kAll, kAll, 2, 3025, 0, 0, 0},
      {2, kAll, kAll, 2, 3026, 0, 0, 0},   {2, kAll, kAll, 2, 3032, 0, 0, 0},
  };
  EXPECT_THAT(Tasks(false, 5000, true), ElementsAreArray(expected));

  board.ClearLog();
  EXPECT_EQ(widget.ReleaseSequence(false), QAZ_STATUS_SUCCESS);
  // Playback stops before the offsets are put back, so no stream runs on while its position
  // changes.
  EXPECT_THAT(board.Log(), ElementsAre(Write(3008, 0, 0x2, 1), Write(3013, 1), Write(3014, 2), Write(3020, 9)));
  ExpectEveryFailureReported([&] { return widget.ReleaseSequence(false); }, StatusOne::kSucceeds);
}

TEST_F(DunmoAudioBuffer, MeasuresDriftTheShorterWayRoundTheRing) {
  ASSERT_EQ(Prepare(true), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(Prepare(false), QAZ_STATUS_SUCCESS);
  Task tasks[8];
  // The capture stood 3072 bytes in, so offset 62564 expects the head at 65636 - 65536 = 100.
  // Against 65500 that is -65400, or 136 the shorter way round. The second case swaps the two
  // positions and the sign.
  for (const auto& [offset, head, drift] : {std::tuple{62564, 65500, 136}, {62428, 100, -136}, {0, 3072, 0}}) {
    tasks[3].taskResult = head;
    EXPECT_EQ(GetAt<int32_t>(widget, &Widget::ReadSequenceTasks, true, offset, tasks), drift);
  }
  // The streams are expected at 1024 and 2048, and the drift farthest from zero wins: -300 beats
  // 200, then 200 beats -100. At -200 and 200 the first stream decides.
  for (const auto& [first, second, drift] : {std::tuple{1324, 1848, -300}, {1124, 1848, 200}, {1224, 1848, -200}}) {
    tasks[5].taskResult = first;
    tasks[6].taskResult = second;
    EXPECT_EQ(GetAt<int32_t>(widget, &Widget::ReadSequenceTasks, false, 0, tasks), drift);
  }
}

TEST_F(DunmoAudioBuffer, FollowsTheCadenceOfAVideoRateAndElseTheTimeBase) {
  ASSERT_EQ(Prepare(true), QAZ_STATUS_SUCCESS);
  // Five frames hold 8008 samples, exactly 5 * 1601.6, and the sixth starts the pattern again.
  EXPECT_THAT(Samples(6), ElementsAre(1602, 1601, 1602, 1601, 1602, 1602));
  ASSERT_EQ(Prepare(true, 7, 1), QAZ_STATUS_SUCCESS);
  // 7 is no video rate, so the running total of 48000 / 7 a frame is rounded down to a multiple of
  // 64. Six frames of 6848 and one of 6912 make up the full 48000.
  EXPECT_THAT(Samples(7), ElementsAre(6848, 6848, 6848, 6848, 6848, 6848, 6912));
  // The low 32 bits would be those of 25 frames a second.
  ASSERT_EQ(Prepare(true, 0x100000019, 0x100000001), QAZ_STATUS_SUCCESS);
  // The true rate is just above 1 frame a second. The first total falls just short of 48000 and
  // rounds down to 47936; the second frame then gets 48000. At 25 frames a second it would be
  // 1920.
  EXPECT_THAT(Samples(2), ElementsAre(47936, 48000));
}

}  // namespace
}  // namespace vexa::test
