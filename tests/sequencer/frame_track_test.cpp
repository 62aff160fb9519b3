/*
 * Tests the frame track and the ancillary tracks built on it, against a simulated card that logs
 * each DMA. In these fixtures a ring has four slots with 64 bytes of card memory each, from 0x1000
 * on. A playing test transfers a record, hands the slot over and reads the words the widget
 * received; a capturing test sets what the widget finds, runs the slot and then transfers. The
 * words and findings share one layout: the offsets of fields 1 and 2, then their sizes. Two
 * derived tracks override the list form of the transfer to watch it or to interrupt it.
 */
#include "tests/sequencer/track_test.h"
#include "vexa/sequencer/codec_tracks.h"

namespace vexa::test {
namespace {

using sim::FromCard;
using sim::ToCard;

class FrameTrack : public TrackTest<VexaFrameTrack, FakeFrames> {
 protected:
  QazStatus Transfer(uint32_t dataSize, uint32_t room) {
    buffer.hostBuffer = host.data();
    buffer.hostBufferSize = room;
    buffer.dataSize = dataSize;
    return track.TransferTrackBuffer(&buffer);
  }

  VexaFrameTrackBuffer buffer;
};

template <typename Track>
class AncTest : public TrackTest<Track, FakeFrames> {
 protected:
  AncTest() {
    // Members of the base need this-> here because the base depends on the template parameter. The
    // fields get separate halves of host memory so that their data cannot overlap.
    buffer.field1Buffer = this->host.data();
    buffer.field2Buffer = this->host.data() + 256;
    EXPECT_OK(this->Prepare());
  }

  std::array<uint32_t, 2> Addresses() const { return {buffer.field1DeviceAddress, buffer.field2DeviceAddress}; }

  VexaAncTrackBuffer buffer;
};

using AncExtractorTrack = AncTest<VexaAncExtractorTrack>;

class AncInserterTrack : public AncTest<VexaAncInserterTrack> {
 protected:
  QazStatus Send(uint32_t size1, uint32_t size2) {
    // Emptying the log first lets a caller compare it with the transfers of this one call.
    board.ClearLog();
    buffer.field1DataSize = size1;
    buffer.field2DataSize = size2;
    return track.TransferTrackBuffer(&buffer);
  }
};

// The type, the flags, and whether tasks are initialised, written and read.
std::array<uint32_t, 5> Traits(VexaSequencerTrack&& track) {
  return {track.GetTrackType(), track.GetTrackFlags(), track.TaskInitRequired(), track.TaskWriteRequired(),
          track.TaskReadRequired()};
}

// In the flags 4 stands for transfer mode, 2 for playing and 1 for capturing, so a playing track
// has 6 and a capturing one 5. The register track starts with 0 because its two sync modes are off
// until they are set.
TEST(TrackKinds, EachHasItsTypeDirectionAndNeeds) {
  EXPECT_THAT(Traits(VexaSequencerTrack()), ElementsAre(0, 0, 0, 0, 0));
  EXPECT_THAT(Traits(VexaVideoTrack()), ElementsAre(1, 6, 1, 0, 0));
  EXPECT_THAT(Traits(VexaAudioTrack()), ElementsAre(2, 6, 0, 1, 1));
  EXPECT_THAT(Traits(VexaEffectTrack()), ElementsAre(3, 6, 1, 1, 0));
  EXPECT_THAT(Traits(VexaFrameTrack()), ElementsAre(4, 6, 0, 0, 0));
  EXPECT_THAT(Traits(VexaRegisterTrack()), ElementsAre(5, 0, 1, 0, 0));
  EXPECT_THAT(Traits(VexaAncExtractorTrack()), ElementsAre(6, 5, 1, 0, 1));
  EXPECT_THAT(Traits(VexaAncInserterTrack()), ElementsAre(7, 6, 0, 1, 0));
  EXPECT_THAT(Traits(VexaProResEncoderTrack()), ElementsAre(8, 5, 1, 0, 1));
  EXPECT_THAT(Traits(VexaProResDecoderTrack()), ElementsAre(9, 6, 1, 1, 0));
  EXPECT_THAT(Traits(VexaTimeCodeReadTrack()), ElementsAre(10, 5, 1, 0, 1));
  EXPECT_THAT(Traits(VexaTimeCodeWriteTrack()), ElementsAre(11, 6, 1, 1, 0));
  EXPECT_THAT(Traits(VexaDNxEncoderTrack()), ElementsAre(12, 5, 1, 0, 1));
  EXPECT_THAT(Traits(VexaDNxDecoderTrack()), ElementsAre(13, 6, 1, 1, 0));
}

TEST_F(FrameTrack, PreparesPastAWidgetsRefusalButNotWithoutBuffers) {
  widget.setUpStatus = QAZ_STATUS_UNSUPPORTED;
  EXPECT_OK(Prepare());
  // A refused set-up is passed over, but a failure from the widget's task work still ends the
  // preparation, and so does having no widget to supply buffers.
  widget.taskStatus = QAZ_STATUS_IO;
  EXPECT_EQ(Prepare(), QAZ_STATUS_IO);
  EXPECT_OK(track.RemoveWidget(&widget));
  EXPECT_EQ(Prepare(), QAZ_STATUS_FAIL);
}

TEST_F(FrameTrack, PlaysFromTheStartOfTheBufferAndTellsTheWidgetTheOffset) {
  ASSERT_OK(Prepare());
  buffer.dataOffset = 8;
  // Two limits apply in turn. The data size of 100 is cut to the 64 bytes of the slot, and the
  // host's room then cuts the DMA to 40. The widget is still told 64, and the offset of 8 goes to
  // it alone, since the DMA starts at 0x1000.
  EXPECT_OK(Transfer(100, /*room=*/40));
  EXPECT_EQ(buffer.dataSize, 64u);
  EXPECT_THAT(board.Transfers(), ElementsAre(ToCard(0x1000, 40)));
  HandOver(0);
  EXPECT_THAT(widget.words, ElementsAre(8, 0, 64, 0));

  uint32_t address = 0, size = 0;
  EXPECT_OK(track.NextTrackBufferDeviceAddress(address, size));
  EXPECT_EQ(std::pair(address, size), std::pair(0x1040u, 64u));
}

TEST_F(FrameTrack, CountsTheBuffersThatWaitAndKeepsItsSettingsWhilePrepared) {
  VexaFrameTrackStatus status;
  EXPECT_EQ(track.GetTrackStatus(status), QAZ_STATUS_FAIL);
  EXPECT_OK(track.SetWidgetSetupMode(true));
  EXPECT_TRUE(track.GetWidgetSetupMode());

  ASSERT_OK(Prepare());
  // A prepared track refuses the change and keeps the old value, which the getters below confirm.
  EXPECT_EQ(track.SetWidgetSetupMode(false), QAZ_STATUS_FAIL);
  EXPECT_EQ(track.SetTransferMode(false), QAZ_STATUS_FAIL);
  EXPECT_TRUE(track.GetWidgetSetupMode());
  EXPECT_TRUE(track.GetTransferMode());
  EXPECT_FALSE(track.GetCaptureMode());

  EXPECT_OK(track.GetTrackStatus(status));
  EXPECT_EQ(status.bufferLevel, 0u);
  EXPECT_OK(Transfer(64, 64));
  EXPECT_OK(Transfer(64, 64));
  EXPECT_OK(track.GetTrackStatus(status));
  EXPECT_EQ(std::pair(status.bufferLevel, status.lastBufferNumber), std::pair(2u, 1u));
}

TEST_F(FrameTrack, CapturesAsMuchAsTheWidgetFound) {
  track.SetCaptureMode(true);
  ASSERT_OK(Prepare());
  widget.found = {0, 0, 21, 5};
  RunSlot(0);
  RunSlot(1);

  uint32_t size1 = 0, size2 = 0;
  EXPECT_OK(track.NextTrackBufferDataSize(size1, size2));
  EXPECT_EQ(std::pair(size1, size2), std::pair(21u, 5u));
  // A size of 0 asks for as much as the widget found, here 21 bytes. The next call names 10, which
  // is less than was found and therefore used as it is.
  EXPECT_OK(Transfer(0, 512));
  EXPECT_EQ(buffer.dataSize, 21u);
  EXPECT_OK(Transfer(10, 512));
  EXPECT_EQ(buffer.bufferNumber, 1u);
  EXPECT_THAT(board.Transfers(), ElementsAre(FromCard(0x1000, 21), FromCard(0x1040, 10)));
}

TEST_F(FrameTrack, TakesNoRecordAsAnEmptyTransferButRefusesAnUnusableOne) {
  ASSERT_OK(Prepare());
  VexaFrameTrackTransfer bare;
  EXPECT_EQ(track.TransferTrackBuffer(&bare), QAZ_STATUS_FAIL);
  EXPECT_EQ(track.TransferTrackBuffer(&buffer), QAZ_STATUS_FAIL);
  EXPECT_EQ(track.TaskValid(0), 0u);
  // A null record is a request to queue the slot without data, whereas a record that lacks a host
  // buffer is an error and leaves the slot unqueued.
  EXPECT_OK(track.TransferTrackBuffer(nullptr));
  EXPECT_EQ(track.TaskValid(0), 1u);
  EXPECT_THAT(board.Transfers(), IsEmpty());
}

// Sees each call of the list form and answers it as a derived track may: 1, a success.
struct ListTrack : VexaFrameTrack {
  using VexaFrameTrack::TransferTrackBuffer;

  QazStatus TransferTrackBuffer(std::list<VexaDmaTransferBase*>* transfers, void*, uint32_t*,
                                VexaFrameTrackBufferStatus*) override {
    // A null list is noted as length 0, so the test can tell it from a record wrapped into a list
    // of one.
    lists.push_back(transfers != nullptr ? transfers->size() : 0u);
    return QazStatus(1);
  }

  std::vector<size_t> lists;
};

using ListTransfer = TrackTest<ListTrack, FakeFrames>;

TEST_F(ListTransfer, HandsARecordToTheListFormAndAnswersItsSuccessWithSuccess) {
  ASSERT_OK(Prepare());
  VexaFrameTrackBuffer block;
  block.hostBuffer = host.data();
  block.hostBufferSize = block.dataSize = 16;
  // The record form turns the 1 into the plain success code, while the call without a record
  // passes the 1 through unchanged.
  EXPECT_EQ(track.TransferTrackBuffer(&block), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(track.TransferTrackBuffer(nullptr), QazStatus(1));
  EXPECT_THAT(track.lists, ElementsAre(1u, 0u));
}

TEST_F(ListTransfer, RefusesAnEmptyRecordOfAnUnpreparedTrackWithoutTheListForm) {
  EXPECT_EQ(track.TransferTrackBuffer(nullptr), QAZ_STATUS_FAIL);
  EXPECT_THAT(track.lists, IsEmpty());
}

// Lets the test act between a record's planning and its transfer, where another thread could.
struct InterruptedTrack : VexaAncInserterTrack {
  using VexaAncInserterTrack::TransferTrackBuffer;

  QazStatus TransferTrackBuffer(std::list<VexaDmaTransferBase*>* transfers, void* context, uint32_t* bufferNumber,
                                VexaFrameTrackBufferStatus* status) override {
    // The action is taken out of the member before it runs, so it happens once and the next
    // transfer goes through undisturbed.
    if (meanwhile) std::exchange(meanwhile, {})();
    // The qualified name calls the base directly; a virtual call would come back to this override
    // without end.
    return VexaFrameTrack::TransferTrackBuffer(transfers, context, bufferNumber, status);
  }

  std::function<void()> meanwhile;
};

using InterruptedTransfer = AncTest<InterruptedTrack>;

TEST_F(InterruptedTransfer, NeverQueuesAnotherSlotThanTheOneItWasPlannedFor) {
  VexaFrameTrackBuffer block;
  block.hostBuffer = host.data();
  block.hostBufferSize = block.dataSize = buffer.field1DataSize = 8;
  EXPECT_OK(track.TransferTrackBuffer(&block));

  // The record was planned for slot 1 when the flush sends the ring back to its start. The
  // transfer must fail, and the next one uses 0x1000 again, as the log shows.
  track.meanwhile = [this] { Flush(kNone, kNone); };
  EXPECT_EQ(track.TransferTrackBuffer(&block), QAZ_STATUS_FAIL);
  EXPECT_OK(track.TransferTrackBuffer(&block));

  // Preparing again also makes the plan stale. Slot 0 stays unqueued and no third DMA appears.
  track.meanwhile = [this] { Prepare(); };
  EXPECT_EQ(track.TransferTrackBuffer(&buffer), QAZ_STATUS_FAIL);
  EXPECT_EQ(track.TaskValid(0), 0u);
  EXPECT_THAT(board.Transfers(), ElementsAre(ToCard(0x1000, 8), ToCard(0x1000, 8)));
  EXPECT_OK(track.TransferTrackBuffer(nullptr, nullptr, nullptr, nullptr));
}

TEST_F(AncExtractorTrack, NamesItsOwnSourceOnlyInItsOwnReport) {
  const SourceCapture sources;
  EXPECT_EQ(track.TransferTrackBuffer(&buffer), QAZ_STATUS_FAIL);
  RunSlot(0);
  EXPECT_THAT(sources.Sources(), ElementsAre(SourceCapture::Source{63, "sequencer/ancextractortrack"},
                                             SourceCapture::Source{64, "sequencer/frametrack"}));
}

TEST_F(AncExtractorTrack, MovesEachFieldInWholeWordsIfItFits) {
  widget.found = {4, 32, 5, 0};
  RunSlot(0);
  std::array<uint32_t, 4> area{};
  EXPECT_OK(track.NextTrackBufferDeviceAddress(area[0], area[1], area[2], area[3]));
  EXPECT_THAT(area, ElementsAre(0x1004, 5, 0x1020, 0));

  // The 5 bytes found are fetched as 8, so room for 7 is too little. The refusal does not use up
  // the slot: the same frame is delivered once there is room for 8.
  buffer.field1BufferSize = 7;
  EXPECT_EQ(track.TransferTrackBuffer(&buffer), QAZ_STATUS_FAIL);
  buffer.field1BufferSize = 8;
  // The 99s are stale values that the transfer has to overwrite with zero for the empty field.
  buffer.field2DataSize = buffer.field2DeviceAddress = 99;
  EXPECT_OK(track.TransferTrackBuffer(&buffer));
  EXPECT_EQ(std::pair(buffer.field1DataSize, buffer.field2DataSize), std::pair(5u, 0u));
  EXPECT_THAT(Addresses(), ElementsAre(0x1004, 0));
  EXPECT_TRUE(buffer.status.bufferComplete);
  EXPECT_THAT(board.Transfers(), ElementsAre(FromCard(0x1004, 8)));

  EXPECT_EQ(track.TransferTrackBuffer(&buffer), QAZ_STATUS_FAIL);
  EXPECT_TRUE(reports.Contains("VexaAncExtractorTrack::TransferTrackBuffer() no track buffer ready for transfer"));
  // Rounding 0xFFFFFFFE up to whole words overflows 32 bits and would give 0, so the size has to
  // be refused and not taken for an empty field.
  widget.found = {0, 32, 0, 0xFFFFFFFE};
  RunSlot(1);
  EXPECT_EQ(track.TransferTrackBuffer(&buffer), QAZ_STATUS_FAIL);

  // Without a host buffer the second field is left out, so its impossible size no longer matters
  // and slot 1 can be delivered.
  buffer.field2Buffer = nullptr;
  buffer.field2DeviceAddress = 99;
  EXPECT_OK(track.TransferTrackBuffer(&buffer));
  EXPECT_THAT(Addresses(), ElementsAre(0, 0));
}

// Each field is padded to 4 bytes and the second follows the first: 10 bytes take 12, so field 2
// starts at 0x100C. In the fourth case 57 takes 60, and the 8 for field 2 would pass the 64 of the
// slot, so it is not moved and its size is sent as 0. A field that is too large takes no space, so
// in the third case field 2 starts the slot.
TEST_F(AncInserterTrack, PacksTheFieldsAndSendsNothingOfOneThatItDidNotMove) {
  const struct {
    uint32_t size1, size2;
    QazStatus status;
    std::vector<sim::Transfer> dmas;
    std::array<uint32_t, 2> addresses;
    std::array<uint32_t, 4> words;
  } cases[] = {
      {10, 6, QAZ_STATUS_SUCCESS, {ToCard(0x1000, 12), ToCard(0x100C, 8)}, {0x1000, 0x100C}, {0, 12, 10, 6}},
      {0, 6, QAZ_STATUS_SUCCESS, {ToCard(0x1040, 8)}, {0, 0x1040}, {0, 0, 0, 6}},
      {0xFFFFFFFF, 64, QAZ_STATUS_RANGE, {ToCard(0x1080, 64)}, {0, 0x1080}, {0, 0, 0, 64}},
      {57, 5, QAZ_STATUS_RANGE, {ToCard(0x10C0, 60)}, {0x10C0, 0}, {0, 60, 57, 0}},
      {4, 0, QAZ_STATUS_SUCCESS, {ToCard(0x1000, 4)}, {0x1000, 0}, {0, 12, 4, 0}},
  };
  uint32_t slot = 0;
  for (const auto& [size1, size2, status, dmas, addresses, words] : cases) {
    SCOPED_TRACE(size1);
    EXPECT_EQ(Send(size1, size2), status);
    EXPECT_EQ(board.Transfers(), dmas);
    EXPECT_EQ(Addresses(), addresses);
    HandOver(slot);
    EXPECT_EQ(widget.words, words);
    widget.found = words;
    Complete(slot);
    // The fifth case comes back to slot 0, whose second offset is still the 12 of the first case;
    // with a size of 0 it has no effect.
    slot = (slot + 1) % 4;
  }

  // A null record queues slot 1 without planning it anew, so the widget sees the words left from
  // the second case.
  EXPECT_OK(track.TransferTrackBuffer(static_cast<VexaAncTrackBuffer*>(nullptr)));
  HandOver(1);
  EXPECT_THAT(widget.words, ElementsAre(0, 0, 0, 6));
}

TEST_F(AncInserterTrack, RefusesMoreDataThanItsBufferHoldsAndPutsADmaFailureFirst) {
  buffer.field2BufferSize = 5;
  EXPECT_EQ(Send(8, 6), QAZ_STATUS_FAIL);
  EXPECT_EQ(track.TaskValid(0), 0u);
  board.FailMessage(0, sim::Failure::Transport());
  // Field 1 is out of range, since 65 bytes need 68, and field 2 meets the failing DMA. The answer
  // is the DMA's error, not the range error.
  EXPECT_EQ(Send(65, 5), QAZ_STATUS_IO);
}

}  // namespace
}  // namespace vexa::test
