// Whole streams through the sequencer, the real blocks and the simulated board.

#include <future>
#include <latch>
#include <numeric>

#include "sim/models/audio_ring.h"
#include "sim/models/frame_buffer.h"
#include "tests/sequencer/track_test.h"
#include "tests/support/allocation_count.h"
#include "vexa/common/big_endian.h"
#include "vexa/sequencer/sequencer_widget.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"

namespace vexa::test {
namespace {

using Numbers = std::vector<uint32_t>;

// Far less than a real 1080p picture. The model is given the same size, so both sides agree on
// what a whole picture is.
constexpr uint32_t kPictureSize = 4096;

// Count(100, 3) gives 100, 101, 102, and a count of zero gives an empty list.
Numbers Count(uint32_t first, size_t count) {
  Numbers numbers(count);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

// A video track on the first frame buffer of one direction.
template <const BoardKind& kKind, typename Store>
class VideoStream : public SequencerTest<kKind> {
 protected:
  // The clock and the frame buffer model get the same interrupt bits, so both work on the same
  // frame interrupt.
  VideoStream(VexaInterruptSource source, uint64_t bits, uint32_t base)
      : SequencerTest<kKind>(source, bits), hardware(this->board.template Attach<sim::FrameBuffer>(base, bits)) {
    VexaFrameBufferConfiguration ring(VEXA_VideoFormat_1920x1080p_2997, VEXA_PixelFormat_YCbCr8);
    ring.SetFrameBufferBaseAddress(0x1000000);
    EXPECT_OK(store.SetFrameBufferConfiguration(&ring));
    hardware.SetPictureSize(kPictureSize);

    EXPECT_OK(video.Initialize(&this->device));
    EXPECT_OK(video.AddWidget(&store));
    EXPECT_OK(video.SetCaptureMode(std::is_same_v<Store, VexaFrameBufferCaptureWidget>));
    EXPECT_OK(this->sequencer.AddTrack(&video));
  }

  void Start() { ASSERT_OK(this->sequencer.Start(true)); }

  // A stop takes effect over the following interrupts, not within the call; three ticks are enough
  // for it here.
  void Stop() {
    ASSERT_OK(this->sequencer.Stop());
    this->Tick(3);
    ASSERT_TRUE(this->sequencer.IsStopped());
  }

  // A timeout of zero turns the wait into a poll. For playout, success means room for a picture;
  // for capture, it means a picture to fetch.
  bool IsReady() { return video.WaitForVideoBuffer(0) == QAZ_STATUS_SUCCESS; }

  void Transfer() {
    VexaVideoTrackTransfer transfer(picture.data(), kPictureSize);
    ASSERT_OK(video.TransferVideoBuffer(transfer));
    // The track fills in the buffer number during the transfer, so it can be read only afterwards.
    bufferNumbers.push_back(transfer.bufferNumber);
  }

  // Sends the next pictures, as far as there is room.
  void Fill(size_t limit = SIZE_MAX) {
    // The picture number advances only for a picture that has room, so the numbers sent stay
    // consecutive over several calls, a stop or a flush.
    for (; limit > 0 && IsReady(); --limit) {
      sim::DrawPicture(nextPicture++, picture);
      Transfer();
    }
  }

  void Drain() {
    while (IsReady()) {
      Transfer();
      // A picture without a readable number is recorded as kNone, which makes the comparison fail
      // instead of hiding the picture.
      captured.push_back(sim::PictureNumber(picture).value_or(kNone));
    }
  }

  // Keeps up with the clock for that many frames.
  void Stream(uint32_t frameCount) {
    // The transfer comes before the tick, so a picture that the last tick completes stays in the
    // ring until the next call.
    for (; frameCount > 0; --frameCount) {
      video.GetCaptureMode() ? Drain() : Fill();
      this->Tick();
    }
  }

  // Takes the pictures out of the model's record, so each call returns just what was played since
  // the call before.
  Numbers Played() {
    Numbers numbers;
    for (const auto& number : hardware.TakePlayed()) numbers.push_back(number.value_or(kNone));
    return numbers;
  }

  sim::FrameBuffer& hardware;
  Store& store = this->template Map<Store>();
  // The track is destroyed before the sequencer, which belongs to the base class. TearDown
  // releases the sequencer while the track still exists.
  VexaVideoTrack video;
  std::vector<uint8_t> picture = std::vector<uint8_t>(kPictureSize);
  // Pictures count from 100 and buffers from 0, so one cannot pass for the other in an expected
  // list.
  uint32_t nextPicture = 100;
  Numbers bufferNumbers;
  Numbers captured;
};

class FemuPlayout : public VideoStream<kFemu, VexaFrameBufferPlayWidget> {
 protected:
  FemuPlayout() : VideoStream(VEXA_InterruptSource_VP1OutputVBI_Field0, 0x40, 5760) {}

  // Up to the interrupt that points the block at the first picture.
  void Begin() {
    // The ring is filled before the start so that the first frame already finds a picture.
    // Played() then throws away the entry of the first tick, and the record that follows begins
    // with picture 100.
    Prepare();
    Fill();
    Start();
    Tick();
    Played();
  }
};

class FemuCapture : public VideoStream<kFemu, VexaFrameBufferCaptureWidget> {
 protected:
  FemuCapture() : VideoStream(VEXA_InterruptSource_VP1InputVBI_Field0, 0x10, 5760) {}
};

TEST_F(FemuPlayout, PlaysEveryPictureOnceAndInOrderFromTheSmallestRing) {
  for (const uint32_t advance : {0, 2}) {
    // The sequencer is released before the track, and both before the advance and queue size
    // change. The second round starts over at picture 100 with a ring of 2 + 4 = 6 slots.
    sequencer.Release();
    video.Release();
    ASSERT_OK(video.SetTrackAdvance(advance));
    ASSERT_OK(sequencer.SetQueueSize(advance + 4));
    nextPicture = 100;
    Begin();
    Stream(50);
    EXPECT_EQ(Played(), Count(100, 50));
    EXPECT_EQ(Status().dropStateCount, 0u);
  }
}

TEST_F(FemuPlayout, RepeatsTheLastPictureWhileStarvedAndRecovers) {
  Prepare();
  Fill(2);
  Start();
  Tick(5);
  EXPECT_EQ(Status().state, VEXA_SequencerState_Drop);
  EXPECT_EQ(Status().dropStateCount, 2u);
  Fill(4);
  Tick(4);
  // Nine ticks give nine entries. Picture 101 stays up while nothing follows it, and once more
  // after the refill, because a new picture appears a frame after its handover. Picture 105 is
  // still queued at the end.
  EXPECT_THAT(Played(), ElementsAre(100, 100, 101, 101, 101, 101, 102, 103, 104));
  EXPECT_EQ(Status().state, VEXA_SequencerState_Run);
}

TEST_F(FemuPlayout, SkipsWhatAFlushDropsWithoutAGap) {
  Begin();
  Tick(2);
  ASSERT_OK(sequencer.Flush());
  bufferNumbers.clear();
  Stream(20);

  Numbers expected = {100, 101, 102};
  // Begin() filled eight slots with pictures 100 to 107. The flush keeps those up to 102, so 103
  // to 107 are lost and 108 follows directly: 3 + 19 entries for 22 ticks.
  std::ranges::copy(Count(108, 19), std::back_inserter(expected));
  EXPECT_EQ(Played(), expected);
  // Numbering jumps ahead but keeps its place in the ring: 19 mod 8 = 3, the slot after the one
  // that held picture 102 as buffer 2.
  EXPECT_EQ(bufferNumbers, Count(19, bufferNumbers.size()));
  EXPECT_EQ(Status().dropStateCount, 0u);
}

TEST_F(FemuPlayout, GoesOnAfterAStopAndNumbersOnAfterASecondPrepare) {
  Begin();
  Stream(2);
  Stop();
  Start();
  Tick(4);
  Fill(1);
  // The entries cover 2 ticks of streaming, 3 of the stop and 4 after the restart. Picture 102 is
  // repeated while stopped, and the queued 103 is not lost.
  EXPECT_THAT(Played(), ElementsAre(100, 101, 102, 102, 102, 102, 103, 104, 105));
  EXPECT_EQ(bufferNumbers, Count(0, 9));

  bufferNumbers.clear();
  Begin();
  Stream(10);
  EXPECT_EQ(Played(), Count(109, 10));
  // Buffers 0 to 8 were used before, so the second preparation goes on at 16, the next multiple of
  // the eight slots.
  EXPECT_EQ(bufferNumbers, Count(16, 16));
}

// The allocation count is kept per thread: the loop sets its own to zero, while the worker's
// count, sampled by an extra track in each pass, must not move after the warm-up.
TEST_F(FemuPlayout, AllocatesNothingInAPassOrATransfer) {
  struct Counter : VexaSequencerTrack {
    QazStatus SequenceState(VexaSequencerData*, VexaSequencerTrackData*) override {
      return ofWorker = gAllocations, QAZ_STATUS_SUCCESS;
    }
    size_t ofWorker = 0;
  } counter;
  sequencer.AddTrack(&counter);
  // Logging is off because a growing log would itself allocate.
  board.SetLogging(false);
  Begin();
  Stream(10);

  const size_t ofWorker = counter.ofWorker;
  for (int i = 0; i < 20; ++i) {
    VexaVideoTrackTransfer transfer(picture.data(), kPictureSize);
    gAllocations = 0;
    const QazStatus status = video.TransferVideoBuffer(transfer);
    EXPECT_EQ(gAllocations, 0u);
    EXPECT_OK(status);
    Tick();
  }
  EXPECT_GT(ofWorker, 0u) << "its registration for the interrupt allocates";
  EXPECT_EQ(counter.ofWorker, ofWorker);
  // The counter is a local variable and is gone before TearDown runs, so the sequencer has to let
  // go of it here.
  sequencer.Release();
}

TEST_F(FemuPlayout, EndsAnotherThreadsStreamWithAStatusWhenReleased) {
  Begin();
  std::latch streaming(1);
  auto player = std::async(std::launch::async, [&] {
    // The loop has no exit of its own: VEXA_TRY returns the first failing status, which the future
    // then delivers.
    for (int sent = 1;; ++sent) {
      VexaVideoTrackTransfer transfer(picture.data(), kPictureSize);
      VEXA_TRY(video.WaitForVideoBuffer(kQazWaitForever));
      VEXA_TRY(video.TransferVideoBuffer(transfer));
      // Twenty transfers are more than the ring holds, so the stream is well under way by then.
      // The equality lets the latch count down exactly once.
      if (sent == 20) streaming.count_down();
    }
  });
  // Time has to go on during the release. At the end of the scope the jthread requests its own
  // stop and joins.
  const std::jthread clockwork([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) Tick();
  });

  streaming.wait();
  EXPECT_OK(sequencer.Release());
  EXPECT_OK(video.Release());
  EXPECT_EQ(player.get(), QAZ_STATUS_FAIL);
}

TEST_F(FemuCapture, DeliversEveryPictureOnceAndInOrderFromTheSmallestRing) {
  ASSERT_OK(sequencer.SetQueueSize(4));
  Prepare();
  Start();
  Stream(53);
  // Of 53 frames three are still on their way, since a picture needs some ticks to pass through
  // and the last tick is not drained.
  EXPECT_EQ(captured, Count(1, 50));
  EXPECT_EQ(bufferNumbers, Count(0, 50));
  EXPECT_EQ(Status().dropStateCount, 0u);
}

TEST_F(FemuCapture, OverwritesTheLastPictureWhileTheRingIsFullAndRecovers) {
  ASSERT_OK(sequencer.SetQueueSize(4));
  Prepare();
  Start();
  Tick(8);
  EXPECT_EQ(Status().dropStateCount, 3u);
  EXPECT_EQ(Get(video, &VexaVideoTrack::GetTrackStatus).bufferLevel, 4u);
  Stream(7);
  // The fourth buffer takes 4, 5, 6 and 7 in turn and keeps 7, which makes three drops. Picture 8
  // is lost as well before the freed slots are in use. The buffer numbers show no gap, so only the
  // pictures tell.
  EXPECT_THAT(captured, ElementsAre(1, 2, 3, 7, 9, 10, 11, 12));
  EXPECT_EQ(bufferNumbers, Count(0, 8));
}

TEST_F(FemuCapture, StartsAfreshAfterAStopAndAFlush) {
  Prepare();
  Start();
  Stream(5);
  Stop();
  ASSERT_OK(sequencer.Flush());
  EXPECT_FALSE(IsReady());

  captured.clear();
  bufferNumbers.clear();
  Start();
  Tick();
  Stream(23);
  // How many frames the restart takes is left open: the pictures must follow each other from
  // whichever came first. On an empty list, at(0) throws and fails the test.
  EXPECT_EQ(captured, Count(captured.at(0), captured.size()));
  EXPECT_GE(captured.size(), 20u);
  EXPECT_EQ(bufferNumbers, Count(21, captured.size()));
}

// Video with 16 channels of audio, whose ring holds just over ten frames.
template <typename Store, uint32_t kBase>
class TamselStream : public VideoStream<kTamsel, Store> {
 protected:
  static constexpr uint32_t kAudioBase = 192;

  TamselStream() : VideoStream<kTamsel, Store>(VEXA_InterruptSource_VideoOutputFrame, 0x400, kBase) {
    this->template Map<VexaSequencerWidget>(0, VEXA_WidgetType_Sequencer);
    VexaRingBufferConfiguration configuration(VEXA_AudioFormat_16Channel_48kHz, VEXA_SampleFormat_1Sample_32Bit);
    // One sample of 16 channels is 64 bytes, so the ring holds 16384 samples. A frame averages
    // 1601.6, hence the wrap falls inside a frame.
    configuration.SetRingBufferSize(0x100000);
    EXPECT_OK(block.SetConfiguration(&configuration));

    EXPECT_OK(audio.Initialize(&this->device));
    EXPECT_OK(audio.AddWidget(&block));
    EXPECT_OK(audio.SetCaptureMode(this->video.GetCaptureMode()));
    // Audio is added after video and so becomes track 1, the one whose state register a test below
    // reads.
    EXPECT_OK(this->sequencer.AddTrack(&audio));
    EXPECT_OK(this->sequencer.SetQueueSize(5));
  }

  // The sound is a count of words, both ways.
  void MoveAudio() {
    while (audio.WaitForAudioBuffer(0) == QAZ_STATUS_SUCCESS) {
      std::vector<uint8_t> bytes(1602 * 64);
      const uint32_t size = Get(audio, &VexaAudioTrack::GetSamplesForNextTransfer) * 64;
      // Numbering goes on from the bytes already moved, so the words count up across transfers of
      // different lengths.
      for (uint32_t i = 0; i < size; i += 4) StoreBigEndian(&bytes[i], static_cast<uint32_t>(sound.size() + i) / 4);

      VexaAudioTrackTransfer transfer(bytes.data(), 1602 * 64, size);
      // In capture the count is wiped before the transfer; otherwise data that never arrived would
      // still look right.
      if (audio.GetCaptureMode()) std::ranges::fill(bytes, 0xFF);
      ASSERT_OK(audio.TransferAudioBuffer(transfer));
      sound.insert(sound.end(), bytes.begin(), bytes.begin() + transfer.transferSize);
      cadence.push_back(transfer.status.sampleCount);
    }
  }

  void StreamBoth(uint32_t frameCount) {
    for (; frameCount > 0; --frameCount) {
      MoveAudio();
      this->Stream(1);
    }
  }

  uint32_t Resyncs() { return Get(audio, &VexaAudioTrack::GetAudioTrackStatus).resyncCount; }

  // The first word may have any value, so a record can begin in mid-stream. No bytes at all count
  // as a failure.
  static bool CountsUp(const std::vector<uint8_t>& bytes) {
    for (size_t i = 4; i < bytes.size(); i += 4) {
      if (LoadBigEndian<uint32_t>(&bytes[i]) != LoadBigEndian<uint32_t>(&bytes[i - 4]) + 1) return false;
    }
    return !bytes.empty();
  }

  sim::AudioRing& ring = this->board.template Attach<sim::AudioRing>(kAudioBase, 0x400);
  VexaAudioBufferWidget& block = this->template Map<VexaAudioBufferWidget>();
  VexaAudioTrack audio;
  std::vector<uint8_t> sound;
  Numbers cadence;
};

using TamselPlayout = TamselStream<VexaFrameBufferPlayWidget, 256>;
using TamselCapture = TamselStream<VexaFrameBufferCaptureWidget, 2944>;

TEST_F(TamselCapture, KeepsTheCadenceAndEverySampleAcrossTheWrap) {
  Prepare();
  Start();
  StreamBoth(29);
  // Five cycles of 8008 samples make 40040, which goes around the ring more than twice. The loop
  // below steps by five and relies on this exact size.
  ASSERT_EQ(cadence.size(), 25u);
  for (auto cycle = cadence.begin(); cycle != cadence.end(); cycle += 5) {
    EXPECT_THAT(Numbers(cycle, cycle + 5), ElementsAre(1602, 1601, 1602, 1601, 1602));
  }
  EXPECT_TRUE(CountsUp(sound));
  EXPECT_EQ(LoadBigEndian<uint32_t>(sound.data()), 0u);
  EXPECT_EQ(captured, Count(1, 26));
  EXPECT_EQ(Status().dropStateCount + Resyncs(), 0u);
}

TEST_F(TamselPlayout, PlaysEverySampleAcrossTheWrapAndFallsSilentAtAStop) {
  Prepare();
  Start();
  StreamBoth(25);
  Stop();
  Tick(2);
  const std::vector<uint8_t> played = ring.TakePlayed();
  // Thirty ticks pass, yet just 25 frames of sound come out: the ticks after the stop add nothing.
  ASSERT_EQ(played.size(), 5u * 8008 * 64);
  EXPECT_TRUE(std::equal(played.begin(), played.end(), sound.begin()));
  EXPECT_EQ(Status().dropStateCount + Resyncs(), 0u);
}

TEST_F(TamselPlayout, PutsADriftingHeadBackOnce) {
  Prepare();
  Start();
  StreamBoth(5);
  // Moves the position in the register by 500 samples of 64 bytes, as if the hardware had drifted.
  board.SetRegister(kAudioBase + 17, board.Register(kAudioBase + 17) + 500 * 64);
  StreamBoth(12);
  EXPECT_EQ(Resyncs(), 1u);
  // Offset 35 is the state of track 1, whose low byte is the drop count; the audio track reports
  // its resync there.
  EXPECT_EQ(board.Register(0x8000000 + 16384 + 35) & 0xFF, 1u);

  // Drops the sound that contains the jump, so that the check below sees only what followed the
  // correction.
  ring.TakePlayed();
  StreamBoth(12);
  EXPECT_TRUE(CountsUp(ring.TakePlayed()));
  EXPECT_EQ(Resyncs(), 1u);
}

// The other kinds of track, on test widgets, beside the pictures.
class MixedStream : public FemuPlayout {
 protected:
  FakeEffect scaler;
  FakeTimeCode generator;
  FakeFrames inserter;
  VexaEffectTrack effects;
  VexaTimeCodeWriteTrack timeCodeOut;
  VexaTimeCodeReadTrack timeCodeIn;
  VexaAncInserterTrack packets;
};

TEST_F(MixedStream, KeepsEffectsTimeCodeAndDataOnTheFrameOfTheirPicture) {
  inserter.address = 0x100;
  effects.AddWidget(&scaler);
  timeCodeOut.AddWidget(&generator);
  timeCodeIn.AddWidget(&generator);
  packets.Initialize(&device);
  packets.AddWidget(&inserter);
  for (auto* track : std::array<VexaSequencerTrack*, 4>{&effects, &timeCodeOut, &timeCodeIn, &packets}) {
    sequencer.AddTrack(track);
  }
  Prepare();
  Start();

  Numbers settings, timeCodes;
  for (uint32_t frame = 100; frame < 130; ++frame) {
    Fill(1);
    scaler.setting = frame;
    ASSERT_OK(effects.TransferEffect(nullptr));
    VexaTimeCodeWriteTrackData written;
    written.timeCodeLow = frame;
    ASSERT_OK(timeCodeOut.TransferTimeCodeData(&written));
    VexaAncTrackBuffer fields;
    fields.field1Buffer = picture.data();
    fields.field1DataSize = 8;
    ASSERT_OK(packets.TransferTrackBuffer(&fields));

    Tick();
    // After the first tick nothing has come out yet. From then on, each tick shows the data sent
    // with the frame before.
    if (frame == 100) continue;
    settings.push_back(board.Register(100));
    // Packets lie 64 bytes apart in eight slots from 0x100 on. At frame 101 slot 0 is read and
    // must hold the number of picture 100.
    EXPECT_EQ(sim::PictureNumber(board.ReadMemory(0x100 + (frame - 101) % 8 * 64, 8)), frame - 1);
    for (VexaTimeCodeReadTrackData read; timeCodeIn.WaitForTimeCodeData(0) == QAZ_STATUS_SUCCESS;) {
      ASSERT_OK(timeCodeIn.TransferTimeCodeData(&read));
      timeCodes.push_back(read.timeCodeLow);
    }
  }

  const Numbers played = Played();
  EXPECT_EQ(Numbers(played.begin() + 1, played.end()), Count(100, 29));
  EXPECT_EQ(settings, Count(100, 29));
  // One fewer than the settings, because a time code is read back from its register and is
  // delivered a frame later.
  EXPECT_EQ(timeCodes, Count(100, 28));
}

}  // namespace
}  // namespace vexa::test
