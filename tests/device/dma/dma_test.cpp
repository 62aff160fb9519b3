/*
 * Runs DMA transfers through the widget against a simulated board and looks at host bytes, board
 * memory, recorded transfers and message counts. Open asks the board about its engines and keeps
 * one for each direction; DoDma picks by direction and tries Open again when that engine is
 * missing. Failures are injected by message, counted from the moment of the call, so 0 is the next
 * one sent. The last two tests need no board and check the length of a segment run and the reuse
 * of a buffer.
 */
#include <cstring>

#include "tests/support/report_capture.h"
#include "tests/support/widget_test.h"
#include "vexa/device/device_control.h"
#include "vexa/device/dma/dma_buffer.h"
#include "vexa/device/dma/dma_io_widget.h"

namespace vexa::test {
namespace {

constexpr auto kToCard = VEXA_DmaTransferType_SystemToCard;
constexpr auto kFromCard = VEXA_DmaTransferType_CardToSystem;

class DmaIO : public WidgetTest<VexaDmaIO, kFemu> {
 protected:
  std::array<uint8_t, 8> host = {1, 2, 3, 4, 5, 6, 7, 8};
  // The transfers overlap on the board: write puts 1 2 3 4 at 0x100 and read takes two bytes from
  // 0x101, so 2 3 land in host[4] and host[5].
  VexaDmaTransferBuffer write{kToCard, host.data(), 0x100, 4};
  VexaDmaTransferBuffer read{kFromCard, host.data() + 4, 0x101, 2};
  ReportCapture reports;
};

TEST_F(DmaIO, MovesBlocksWithTheFirstEngineOfEachDirection) {
  // Each pair says whether an engine goes to the card and whether it comes from it. The first to
  // the card is engine 2 and the first from it engine 1, which both directions must settle on.
  board.SetDmaEngines({{false, false}, {false, true}, {true, true}, {true, false}});
  ASSERT_EQ(widget.Open(), QAZ_STATUS_SUCCESS);
  std::vector<uint64_t> engines;
  // Installed after the first Open, so a list of just 2 and 1 also shows that opening again sends
  // nothing.
  board.OnMessage([&](const sim::Message& message) { engines.push_back(message.Word(72)); });
  EXPECT_EQ(widget.Open(), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(widget.DoDma(&write), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.DoDma(&read), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(host, ElementsAre(1, 2, 3, 4, 2, 3, 7, 8));
  EXPECT_THAT(board.Transfers(), ElementsAre(sim::ToCard(0x100, 4), sim::FromCard(0x101, 2)));
  EXPECT_THAT(engines, ElementsAre(2, 1));
  EXPECT_THAT(reports.Texts(), IsEmpty());
}

TEST_F(DmaIO, MovesSegmentsAtTheirPitches) {
  EXPECT_EQ(widget.DoDma(true, host.data(), 0x200, 2, 3, 3, 4, false), QAZ_STATUS_SUCCESS);
  // Segments of 2 bytes start every 3 bytes in the host and every 4 on the card: 1 2, then 4 5,
  // then 7 8. The 8 in the recorded transfer equals the host span, 2 + 2 * 3, not the 6 bytes
  // moved.
  EXPECT_THAT(board.ReadMemory(0x200, 11), ElementsAre(1, 2, 0, 0, 4, 5, 0, 0, 7, 8, 0));
  EXPECT_THAT(board.Transfers(), ElementsAre(sim::Transfer{true, 0x200, 8, 2, 3, 3, 4}));
}

TEST_F(DmaIO, SendsNothingForAnEmptyOrMalformedTransfer) {
  // Opened first, so that messages sent by an opening on demand cannot upset the count.
  widget.Open();
  const size_t messages = board.MessageCount();
  VexaDmaTransferBase bare;
  bare.transferType = kToCard;
  write.size = 0;
  read.Clear();

  EXPECT_EQ(widget.DoDma(&write), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.DoDma(false, host.data(), 0, 0, 1, 16, 16, false), QAZ_STATUS_SUCCESS);
  // A direction alone is not enough: a transfer that is neither a block nor a segment run fails,
  // while one of size 0 succeeds with nothing to do.
  EXPECT_EQ(widget.DoDma(&bare), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.DoDma(&read), QAZ_STATUS_FAIL);
  // The casts choose the overload, since a plain nullptr would fit both the single transfer and
  // the list.
  EXPECT_EQ(widget.DoDma(static_cast<VexaDmaTransferBase*>(nullptr)), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.DoDma(static_cast<std::list<VexaDmaTransferBase*>*>(nullptr)), QAZ_STATUS_NULL);
  EXPECT_EQ(board.MessageCount(), messages);
  EXPECT_THAT(reports.Texts(), IsEmpty());

  VexaDmaIO::DmaEngine engine{.message = device.GetDeviceControl()->GetMessageControl()};
  // Handed straight to an engine, the cleared transfer fails with a report, where DoDma failed
  // silently.
  EXPECT_EQ(widget.DmaTransfer(&engine, &read), QAZ_STATUS_FAIL);
  EXPECT_THAT(reports.Texts(), ElementsAre("VexaDmaIO::DmaTransfer: Unknown DmaEngineType 0"));
}

TEST_F(DmaIO, OpensOnDemandAndFailsWithoutAnEngine) {
  board.SetDmaEngines({{.fromCard = true}});
  widget.Close();

  // The first report belongs to this read, whose engine turns up on the retry; the other two
  // belong to the write, for which the board has no engine.
  EXPECT_EQ(widget.DoDma(&read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.DoDma(&write), QAZ_STATUS_FAIL);
  EXPECT_THAT(reports.Reports(),
              ElementsAre(Report{39, 4, "VexaDmaIO::DoDma: No mEngineC2S, retyring Open()"},
                          Report{39, 4, "VexaDmaIO::DoDma: No mEngineS2C, retyring Open()"},
                          Report{39, 3, "VexaDmaIO::DoDma: No mEngineS2C after retyring Open(), failing"}));
}

TEST_F(DmaIO, KeepsTheEnginesFoundBeforeAFailure) {
  board.FailMessage(1, sim::Failure::Status(QAZ_STATUS_BUSY));
  EXPECT_EQ(widget.Open(), QAZ_STATUS_BUSY);
  EXPECT_EQ(widget.DoDma(&write), QAZ_STATUS_SUCCESS);
  // The failure was for one message only, yet the read still finds no engine: the search starts
  // afresh only after Close.
  EXPECT_EQ(widget.DoDma(&read), QAZ_STATUS_FAIL);

  widget.Close();
  EXPECT_EQ(widget.DoDma(&read), QAZ_STATUS_SUCCESS);
}

TEST_F(DmaIO, StopsAListAtItsFirstFailure) {
  widget.Open();
  std::list<VexaDmaTransferBase*> list = {&write, &read, &write};
  board.FailMessage(1, sim::Failure::Transport());
  EXPECT_EQ(widget.DoDma(&list), QAZ_STATUS_IO);
  // The read failed in transport, so the second write was not tried. Running the list again adds
  // three transfers to this one, which makes 4.
  EXPECT_THAT(board.Transfers(), ElementsAre(sim::ToCard(0x100, 4)));

  EXPECT_EQ(widget.DoDma(&list), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Transfers().size(), 4u);
}

TEST_F(DmaIO, PassesOnATransferAnsweredOneButGoesOnThroughAList) {
  widget.Open();
  board.FailMessage(0, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.DoDma(&write), QazStatus(1));

  std::list<VexaDmaTransferBase*> list = {&write, &read};
  board.FailMessage(0, sim::Failure::Status(QazStatus(1)));
  // A list does not count 1 as a failure and ends in SUCCESS, although the write answered that way
  // is absent from the board's transfers.
  EXPECT_EQ(widget.DoDma(&list), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Transfers(), ElementsAre(sim::FromCard(0x101, 2)));
}

TEST(DmaTransferSegment, SpansItsSegmentsIn64Bits) {
  VexaDmaTransferSegment run;
  run.segmentSize = 720;
  run.hostPitch = 1024;
  // The length is the size plus the pitch for each further segment: 720 + 2 * 1024 = 2768. A count
  // of 0 gives the same as 1, and 0x400000 * 1024 + 720 no longer fits in 32 bits.
  for (const auto& [count, length] : {std::pair<uint32_t, uint64_t>{0, 720}, {3, 2768}, {0x400001, 0x1000002D0}}) {
    run.segmentCount = count;
    EXPECT_EQ(run.TotalLength(), length);
  }

  run.flag = true;
  run.Clear();
  EXPECT_EQ(run.TotalLength(), 0u);
  // Clear resets the lengths but leaves the flag as it was set.
  EXPECT_TRUE(run.flag);
}

TEST(DmaBuffer, IsPageAlignedAndNeverShrinks) {
  VexaDmaBuffer buffer;
  ASSERT_NE(buffer.SetupAndGetBufferStart(100), nullptr);
  void* grown = buffer.SetupAndGetBufferStart(8192);
  ASSERT_NE(grown, nullptr);
  std::memset(grown, 0x5A, 8192);

  EXPECT_EQ(reinterpret_cast<uintptr_t>(grown) % 4096, 0u);
  EXPECT_EQ(buffer.SetupAndGetBufferStart(100), grown);
  EXPECT_EQ(buffer.SetupAndGetBufferStart(8192), grown);
  // A request for 0 gives null, but the buffer can still be used afterwards.
  EXPECT_EQ(buffer.SetupAndGetBufferStart(0), nullptr);
  EXPECT_NE(buffer.SetupAndGetBufferStart(1), nullptr);
}

}  // namespace
}  // namespace vexa::test
