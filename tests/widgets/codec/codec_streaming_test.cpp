/*
 * Streams frames through a five-slot ring in simulated card memory, to a decoder or from an
 * encoder, with the sequencer driven one Tick at a time. The bytes of a coded frame follow from
 * its number, so address, content and transfer are checked against values computed from that
 * number. A test prepares its track, then starts the sequencer: playback fills the ring before the
 * start, while capture ticks a few times before it fetches its first frame. The loops run for two
 * or four laps, so that slots are reused.
 */
#include <thread>

#include "sim/models/prores_encoder.h"
#include "tests/sequencer/sequencer_test.h"
#include "tests/widgets/codec/codec_test.h"
#include "vexa/sequencer/codec_tracks.h"
#include "vexa/widgets/codec/dnx_codec_widget.h"
#include "vexa/widgets/codec/prores_decoder_widget.h"
#include "vexa/widgets/codec/prores_encoder_widget.h"

namespace vexa::test {
namespace {

// Given both to the fixture's base and to the ProRes encoder model, so that the two work on the
// same interrupt.
constexpr uint64_t kFrameInterrupt = 0x400;
// An odd count: with padding on every other frame, a slot holds an unpadded frame in one lap and a
// padded one in the next, as frames 0 and 5 do in slot 0.
constexpr uint32_t kSlots = 5;
constexpr uint32_t kRing = 0x100000;
// Holds the largest coded frame with its padding: 64 + 4 * 999 + 16 is 4076 bytes, under 4096.
constexpr uint32_t kBufferSize = 0x1000;
constexpr uint32_t kDnxFramePointer = 0x40000 + 24;
constexpr uint32_t kProResFrameAddress = 2816 + 2;
constexpr uint32_t kProResEncoder = 98304;

// Each frame has another size and other bytes, so that what a slot kept from the lap before would show.
Bytes CodedFrame(uint32_t frame) {
  // Frame 0 has 64 bytes, and frame 5, the next one in the same slot, has 64 + 4 * 895 = 3644.
  Bytes bytes(64 + 4 * (frame * 379 % 1000));
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(frame + 7 * i);
  return bytes;
}

// Frame 7 lies in slot 2, at 0x102000.
constexpr uint32_t BufferOf(uint32_t frame) { return kRing + frame % kSlots * kBufferSize; }

class CodecStreaming : public SequencerTest<kDunmo> {
 protected:
  CodecStreaming() : SequencerTest(VEXA_InterruptSource_VideoOutputFrame, kFrameInterrupt) {}

  // Configures the widget before the track is set up around it and added to the sequencer. The
  // ring starts at buffer 0 and the queue is as long as the ring, which is what BufferOf counts
  // on.
  template <typename Configuration, typename Widget, typename Quality>
  void PrepareTrack(VexaFrameTrack& track, Widget& widget, Quality quality) {
    auto configuration = MakeRing<Configuration>(k1080i, quality, kRing, kBufferSize, 0);
    ASSERT_OK(widget.SetConfiguration(&configuration));
    ASSERT_OK(track.Initialize(&device));
    ASSERT_OK(track.AddWidget(&widget));
    ASSERT_OK(sequencer.AddTrack(&track));
    ASSERT_OK(sequencer.SetQueueSize(kSlots));
    Prepare();
  }

  // With `padded`, every other frame lies 16 bytes into its block.
  void ExpectFourLapsPlayed(VexaFrameTrack& track, uint32_t addressRegister, bool padded) {
    const auto offsetOf = [padded](uint32_t frame) { return padded ? frame % 2 * 16 : 0; };
    const auto send = [&](uint32_t frame) {
      Bytes bytes = CodedFrame(frame);
      // The filler travels to the card with the frame, and dataOffset tells how far in the frame
      // begins. The address register must then point past the filler.
      bytes.insert(bytes.begin(), offsetOf(frame), 0xEE);
      VexaFrameTrackBuffer buffer;
      buffer.hostBuffer = bytes.data();
      buffer.hostBufferSize = buffer.dataSize = static_cast<uint32_t>(bytes.size());
      buffer.dataOffset = offsetOf(frame);
      ASSERT_OK(track.TransferTrackBuffer(&buffer));
      EXPECT_EQ(board.Transfers().back(), sim::ToCard(BufferOf(frame), buffer.hostBufferSize));
    };

    // The whole ring is filled before the start, so the first two ticks need no new frame.
    for (uint32_t frame = 0; frame < kSlots; ++frame) send(frame);
    ASSERT_OK(sequencer.Start(true));
    for (uint32_t frame = 0; frame < 4 * kSlots; ++frame) {
      SCOPED_TRACE(frame);
      Tick();
      EXPECT_EQ(board.Register(addressRegister), BufferOf(frame) + offsetOf(frame));
      EXPECT_EQ(board.ReadMemory(board.Register(addressRegister), CodedFrame(frame).size()), CodedFrame(frame));
      // Tick 2 sends frame 5 into slot 0, which frame 0 has left.
      if (frame >= 2) send(frame - 2 + kSlots);  // A slot is addressed a frame before its own, and free a frame after.
    }
    EXPECT_EQ(Status().dropStateCount, 0u);
  }

  // Gives the bytes that the track moves for its next frame.
  Bytes Receive(VexaFrameTrack& track, uint32_t frame) {
    // Twice the size of a slot, so that the track and not the host buffer decides how much is
    // moved.
    Bytes host(2 * kBufferSize);
    VexaFrameTrackBuffer buffer;
    buffer.hostBuffer = host.data();
    buffer.hostBufferSize = 2 * kBufferSize;
    EXPECT_OK(track.TransferTrackBuffer(&buffer));
    EXPECT_THAT(board.Transfers(), Contains(sim::FromCard(BufferOf(frame), buffer.dataSize)));
    // Slots come round again each lap; an entry left from an earlier lap could otherwise satisfy
    // the check above.
    board.ClearLog();
    host.resize(buffer.dataSize);
    return host;
  }

  VexaProResDecoderTrack proResPlayback;
  VexaProResEncoderTrack proResCapture;
  VexaDNxDecoderTrack dnxPlayback;
  VexaDNxEncoderTrack dnxCapture;
};

TEST_F(CodecStreaming, PlaysDnxFramesInOrder) {
  PrepareTrack<VexaDNxcodecConfiguration>(dnxPlayback, Map<VexaDNxcodecWidget>(), VEXA_DNxQuality_HD145);
  ExpectFourLapsPlayed(dnxPlayback, kDnxFramePointer, false);
}

TEST_F(CodecStreaming, CapturesWholeDnxBuffersAlthoughTheBlockRefuses) {
  const ReportCapture reports(QAZ_DebugSeverity_Error);
  PrepareTrack<VexaDNxcodecConfiguration>(dnxCapture, Map<VexaDNxcodecWidget>(), VEXA_DNxQuality_HD145);
  EXPECT_THAT(reports.Texts(), ElementsAre("VexaFrameTrack::Prepare() prepare frame buffer failed  status fffffffe"));

  ASSERT_OK(sequencer.Start(true));
  // The address runs two slots ahead of the frame that is fetched: in the first pass of the loop
  // it stands at slot 2 while frame 0 is read.
  Tick(2);
  for (uint32_t frame = 0; frame < 2 * kSlots; ++frame) {
    Tick();
    EXPECT_EQ(board.Register(kDnxFramePointer), BufferOf(frame + 2));
    EXPECT_EQ(Receive(dnxCapture, frame).size(), kBufferSize);
  }
}

TEST_F(CodecStreaming, PlaysProResFramesInOrderFromTheirOffsets) {
  PrepareTrack<VexaProResCodecConfiguration>(proResPlayback, Map<VexaProResDecoderWidget>(), VEXA_ProResQuality_HQ);
  ExpectFourLapsPlayed(proResPlayback, kProResFrameAddress, true);
}

TEST_F(CodecStreaming, PlaysOnWhileAClientReloadsTheConfiguration) {
  auto& decoder = Map<VexaProResDecoderWidget>();
  PrepareTrack<VexaProResCodecConfiguration>(proResPlayback, decoder, VEXA_ProResQuality_HQ);
  // The jthread joins when it leaves the scope, so the client has ended before the fixture is torn
  // down.
  const std::jthread client([&decoder] {
    VexaProResCodecConfiguration stored;
    for (int i = 0; i < 200; ++i) EXPECT_OK(decoder.GetConfiguration(&stored));
  });
  ExpectFourLapsPlayed(proResPlayback, kProResFrameAddress, false);
}

TEST_F(CodecStreaming, CapturesProResFramesInOrderWithTheirSizes) {
  auto& block = board.Attach<sim::ProResEncoder>(kProResEncoder, kFrameInterrupt);
  // The source counts its own calls, so a frame that the block skipped or took twice would upset
  // the comparisons after it.
  block.SetSource([frame = 0u]() mutable { return CodedFrame(frame++); });
  auto& encoder = Map<VexaProResEncoderWidget>();
  PrepareTrack<VexaProResCodecConfiguration>(proResCapture, encoder, VEXA_ProResQuality_HQ);

  ASSERT_OK(sequencer.Start(true));
  Tick();  // The first slot's address is set.
  // Encoding is enabled after the tick that sets the address, so that frame 0 has a slot to go to.
  // One more tick passes before the loop fetches it.
  ASSERT_OK(encoder.SetEncodeEnable(true));
  Tick();
  for (uint32_t frame = 0; frame < 4 * kSlots; ++frame) {
    Tick();
    EXPECT_EQ(Receive(proResCapture, frame), CodedFrame(frame)) << frame;
  }
  EXPECT_EQ(Status().dropStateCount, 0u);
}

}  // namespace
}  // namespace vexa::test
