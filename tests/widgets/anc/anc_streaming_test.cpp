/*
 * Streams ancillary packets from an inserter's ring through a simulated output into an extractor's
 * ring, and checks that what arrives equals what was sent. Send encodes the list for a frame
 * number into host buffers and hands them to the playback track; ticks move the sequence on;
 * ExpectReceived takes the capture track's buffers, decodes them and rebuilds the list from the
 * same number. Sent data is not stored, so FillList must give equal packets whenever it gets the
 * same number. The last two tests leave the tracks out and look at device memory and registers
 * directly.
 */
#include "sim/models/anc_extractor.h"
#include "sim/models/anc_inserter.h"
#include "tests/common/anc/packets.h"
#include "tests/sequencer/sequencer_test.h"
#include "tests/widgets/anc/anc_test.h"
#include "vexa/common/anc/ancillary_data_cea608_vanc.h"
#include "vexa/common/anc/ancillary_list.h"
#include "vexa/sequencer/anc_tracks.h"
#include "vexa/widgets/anc/anc_extractor_v2_widget.h"
#include "vexa/widgets/anc/anc_inserter_v2_widget.h"

namespace vexa::test {
namespace {

constexpr uint64_t kFrameInterrupt = 0x400;
// Registers 7 and 8 from here hold the byte counts of fields 1 and 2, which the last test reads.
constexpr uint32_t kExtractorBase = 2624;
// Five is no multiple of three, so one slot sees frames with and without a field 2 packet: slot 1
// takes frame 1 with one, then frame 6 without.
constexpr uint32_t kSlots = 5;
constexpr uint32_t kBufferSize = 0x800;
constexpr uint32_t kField2Line = 564;

// Each frame has other packets of other sizes, and every third none in field 2, so that what a slot kept from the lap
// before would show.
void FillList(uint32_t frame, VexaAncillaryList& list) {
  const auto number = static_cast<uint8_t>(frame);
  VexaAncillaryData_Cea608_Vanc caption;
  // The run sends frames 0 to 24, so the characters stay letters, ending at 'Y' and 'y'.
  caption.SetCEA608Characters('A' + number, 'a' + number);
  caption.SetLocationLineNumber(9);
  caption.GeneratePayloadData();
  list.AddAncillaryData(caption);

  VexaAncillaryData packet = Digital(0x50, 0x01, Bytes(1 + frame * 37 % 255, number), frame % 3 == 0 ? 12 : 575);
  packet.SetLocationVideoStream(VEXA_AncillaryDataVideoStream_C);
  packet.SetLocationVideoSpace(VEXA_AncillaryDataSpace_HANC);
  packet.SetChecksum(packet.Calculate8BitChecksum());
  list.AddAncillaryData(packet);
}

// Copies type and encoded bytes, so that lists compare by value and not by packet pointer. The
// order of the packets counts, and a caption must come back with the caption's type as well as its
// bytes.
std::vector<std::pair<VexaAncillaryDataType, Bytes>> Contents(const VexaAncillaryList& list) {
  std::vector<std::pair<VexaAncillaryDataType, Bytes>> contents;
  for (uint32_t i = 0; i < list.CountAncillaryData(); ++i) {
    const VexaAncillaryData& packet = *list.GetAncillaryDataAtIndex(i);
    contents.emplace_back(packet.GetAncillaryDataType(), Transmit(packet));
  }
  return contents;
}

// The base's pointers lead into the object's own arrays, so a copy would still point at the arrays
// of the original.
struct HostBuffers : VexaAncTrackBuffer {
  HostBuffers() {
    field1Buffer = field1;
    field2Buffer = field2;
    field1BufferSize = field2BufferSize = kBufferSize;
  }

  alignas(4) uint8_t field1[kBufferSize] = {};
  alignas(4) uint8_t field2[kBufferSize] = {};
};

// An inserter whose output is wired to an extractor, each on a track of one sequence.
class AncStreaming : public SequencerTest<kTamsel> {
 protected:
  AncStreaming() : SequencerTest(VEXA_InterruptSource_VideoOutputFrame, kFrameInterrupt) {
    // The members are initialised before this body runs, so both models exist here. The source
    // asks for the output's packets afresh at each call.
    input.SetSource([&output = output] { return output.Packets(); });
  }

  void Configure(VexaVideoFormat format) {
    ASSERT_OK(SetSource(inserter, format));
    ASSERT_OK(SetRing(inserter, Ring(0x100000, kBufferSize)));
    ASSERT_OK(inserter.EnableInsertion());
    ASSERT_OK(SetSource(extractor, format));
    ASSERT_OK(SetRing(extractor, Ring(0x200000, kBufferSize)));
    ASSERT_OK(extractor.EnableExtraction());
  }

  void Send(uint32_t frame, bool progressive) {
    VexaAncillaryList list;
    FillList(frame, list);
    HostBuffers host;
    // The sizes must be in host before the transfer; the call after this one fills the arrays but
    // reports no sizes.
    ASSERT_OK(list.GetAncillaryDataTransmitSize(progressive, kField2Line, host.field1DataSize, host.field2DataSize,
                                                nullptr, nullptr));
    ASSERT_OK(list.GetAncillaryDataTransmitData(progressive, kField2Line, host.field1, kBufferSize, host.field2,
                                                kBufferSize));
    ASSERT_OK(playback.TransferTrackBuffer(&host));
  }

  void ExpectReceived(uint32_t frame, bool progressive) {
    SCOPED_TRACE(frame);
    HostBuffers host;
    VexaAncillaryList received;
    ASSERT_OK(capture.TransferTrackBuffer(&host));
    // Frame 7, for example, must lie in slot 7 % 5 = 2, at 0x200000 + 2 * 0x800 = 0x201000.
    EXPECT_EQ(host.field1DeviceAddress, 0x200000 + frame % kSlots * kBufferSize);
    EXPECT_EQ(host.field2DataSize == 0, progressive || frame % 3 == 0);
    EXPECT_OK(received.AddReceivedAncillaryData(host.field1, host.field1DataSize));
    if (host.field2DataSize != 0) {
      EXPECT_OK(received.AddReceivedAncillaryData(host.field2, host.field2DataSize));
    }

    VexaAncillaryList sent;
    FillList(frame, sent);
    EXPECT_EQ(Contents(received), Contents(sent));
  }

  void ExpectFourLapsUnchanged(VexaVideoFormat format, bool progressive) {
    Configure(format);
    ASSERT_OK(playback.Initialize(&device));
    ASSERT_OK(playback.AddWidget(&inserter));
    ASSERT_OK(capture.Initialize(&device));
    ASSERT_OK(capture.AddWidget(&extractor));
    ASSERT_OK(sequencer.AddTrack(&playback));
    ASSERT_OK(sequencer.AddTrack(&capture));
    ASSERT_OK(sequencer.SetQueueSize(kSlots));
    Prepare();

    // Fills the whole queue before the start, so that playback has frames 0 to 4 in hand until the
    // loop sends more.
    for (uint32_t frame = 0; frame < kSlots; ++frame) Send(frame, progressive);
    ASSERT_OK(sequencer.Start(true));
    Tick(2);  // A slot's buffers are set a frame before its own, and its counts read a frame after.
    for (uint32_t frame = 0; frame < 4 * kSlots; ++frame) {
      Tick();
      ExpectReceived(frame, progressive);
      // After frame 0 is checked, frame 5 goes into slot 0 again, so sending stays five ahead. The
      // last five sent, 20 to 24, are not checked.
      Send(frame + kSlots, progressive);
    }
    EXPECT_EQ(Status().dropStateCount, 0u);
  }

  sim::AncInserter& output = board.Attach<sim::AncInserter>(2560);
  sim::AncExtractor& input = board.Attach<sim::AncExtractor>(kExtractorBase, kFrameInterrupt);
  VexaAncInserterV2Widget& inserter = Map<VexaAncInserterV2Widget>();
  VexaAncExtractorV2Widget& extractor = Map<VexaAncExtractorV2Widget>();
  VexaAncInserterTrack playback;
  VexaAncExtractorTrack capture;
};

TEST_F(AncStreaming, CarriesInterlacedPacketsRoundTheRing) { ExpectFourLapsUnchanged(k1080i, false); }

TEST_F(AncStreaming, CarriesProgressivePacketsRoundTheRing) { ExpectFourLapsUnchanged(k1080p, true); }

TEST_F(AncStreaming, InsertsOnlyWhatIsSwitchedOn) {
  // The last byte is the low byte of the sum of the four before it: 0x50 + 1 + 1 + 0x11 = 0x63.
  const Bytes vancY = {0xFF, 0xA0, 9, 0x50, 1, 1, 0x11, 0x63};
  const Bytes hancC = {0xFF, 0x90, 9, 0x50, 1, 1, 0x22, 0x74};
  Configure(k1080i);
  board.WriteMemory(0x100000, Join({vancY, hancC}));
  // The slot's 0x800 bytes are halved between the fields, so field 2 starts 0x400 in.
  board.WriteMemory(0x100400, hancC);
  EXPECT_EQ(output.Packets(), (sim::AncFrame{Join({vancY, hancC}), hancC}));

  // This switch acts on both fields: field 2 held nothing else and ends up empty, while field 1
  // keeps its VANC packet.
  ASSERT_OK(inserter.SetHancCEnable(false));
  EXPECT_EQ(output.Packets(), (sim::AncFrame{vancY, {}}));
  ASSERT_OK(inserter.SetMemInsertionEnable(false));
  EXPECT_EQ(output.Packets(), sim::AncFrame{});
}

TEST_F(AncStreaming, SkipsEmbeddedAudioAndFlagsAFieldThatDoesNotFit) {
  const Bytes audio = {0xFF, 0x90, 9, 0xE7, 1, 1, 0x22, 0x0B};
  const Bytes packet = {0xFF, 0xA0, 9, 0x50, 1, 1, 0x11, 0x63};
  input.SetPackets({Join({audio, packet}), Join({packet, packet})});
  Configure(k1080i);
  // Twenty bytes give each field ten. Field 1 drops the audio and stores 8; field 2 has 16 to
  // store and breaks off two bytes into its second packet.
  ASSERT_OK(SetRing(extractor, Ring(0x200000, 20)));
  Tick(2);
  // Reads one byte more than the buffer has, to show that the overrun wrote nothing behind it.
  EXPECT_EQ(board.ReadMemory(0x200000, 21), Join({packet, {0, 0}, packet, {0xFF, 0xA0, 0}}));
  // Field 2 counts the 10 bytes that fitted, 0xA, and bit 28 flags the overrun.
  EXPECT_EQ(board.Registers(kExtractorBase + 7, 2), (Words{8, 0x1000000A}));

  // The model still offers packets for two fields, but a progressive format takes just the first,
  // and the overrun flag is gone.
  ASSERT_OK(SetSource(extractor, k1080p));
  Tick(2);
  EXPECT_EQ(board.Registers(kExtractorBase + 7, 2), (Words{8, 0}));

  ASSERT_OK(extractor.SetExtractionEnable(false));
  Tick(2);
  EXPECT_EQ(board.Registers(kExtractorBase + 7, 2), (Words{0, 0}));
}

}  // namespace
}  // namespace vexa::test
