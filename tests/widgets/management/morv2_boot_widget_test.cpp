#include "vexa/widgets/management/morv2_boot_widget.h"

#include "sim/models/vcp_flash.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaMorv2BootWidget;

constexpr uint32_t kBase = 4352;
constexpr uint32_t kControl = kBase + 16;

class Morv2Boot : public WidgetTest<Widget, kVelm> {
 protected:
  // The status, and what went to standard error.
  std::pair<QazStatus, std::string> WritePage(uint8_t* bytes, uint16_t count) {
    clock.Restart();
    testing::internal::CaptureStderr();
    const QazStatus status = widget.VCPWritePage(bytes, count, 0x1234);
    return {status, testing::internal::GetCapturedStderr()};
  }

  sim::VcpFlash& flash = board.Attach<sim::VcpFlash>(kBase);
  uint8_t data[3] = {1, 2, 3};
};

using testing::Pair;

TEST_F(Morv2Boot, IdentifiesTheBoardAndTheVcp) {
  board.SetRegister(kBase, 0xE3);
  EXPECT_EQ(Get(widget, &Widget::GetProductID), 1u);
  EXPECT_TRUE(Get(widget, &Widget::isVCPPresent));
  board.SetRegister(kControl, 8);
  EXPECT_FALSE(Get(widget, &Widget::isVCPPresent));
  EXPECT_EQ(widget.GetNumberOfRegisters(), 6u);
  // A field of no bits, declared all the same.
  EXPECT_EQ(Layout(widget, "Version"), "0: ActelVersion[4:3] BoardID[1:4]{0=Morv2,1=Morv21}");
  EXPECT_EQ(RegisterNamed(widget, "Version").ConvertFieldValueToInt(0, 0x80000010), 0x80000010u);
}

TEST_F(Morv2Boot, ReprogramsTheFlash) {
  flash.Cells().Program(0x123400, std::vector<uint8_t>(300, 0));
  EXPECT_EQ(widget.Begin(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.VCPBulkEraseFlash(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(WritePage(data, 3), Pair(QAZ_STATUS_SUCCESS, ""));
  EXPECT_THAT(clock.SleepsInMicroseconds(), ElementsAre(1050, 3000, 3000));
  EXPECT_EQ(widget.End(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.VCPPower(false), QAZ_STATUS_SUCCESS);

  EXPECT_THAT(flash.Cells().Read(0x123400, 5), ElementsAre(1, 2, 3, 0xFF, 0xFF));
  EXPECT_THAT(board.WrittenTo(kControl), ElementsAre(0x8012, 0x8010, 0x8011, 0x8012, 0x8002));
  // The erase command answers; an enable answered 1 goes on to it.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.VCPBulkEraseFlash(); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QazStatus(1)));
  // So does each control word of the start, and the last one's answer is the result.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.Begin(); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QazStatus(1)));
}

TEST_F(Morv2Boot, RefusesABadPageWithoutAnAccess) {
  EXPECT_THAT(WritePage(nullptr, 257),
              Pair(QAZ_STATUS_FAIL, "VCPWritePage: Cannot write 257, please write in blocks <= 256\n"));
  EXPECT_THAT(WritePage(nullptr, 1), Pair(QAZ_STATUS_NULL, ""));
  EXPECT_THAT(board.Log(), IsEmpty());
  EXPECT_THAT(WritePage(nullptr, 0), Pair(QAZ_STATUS_SUCCESS, ""));
  EXPECT_EQ(board.WrittenTo(kBase + 20), std::vector<uint32_t>(256, 0xFF));
}

TEST_F(Morv2Boot, WaitsForTheFifoToDrain) {
  flash.SetDrainReads(19);
  EXPECT_THAT(WritePage(data, 3), Pair(QAZ_STATUS_SUCCESS, "FIFO empty after 20 tries (60 msec)\n"));
  flash.SetDrainReads(20);
  EXPECT_THAT(WritePage(data, 3), Pair(QAZ_STATUS_FAIL, "Timeout waiting for VCP FIFO empty for page 4660\n"));
  EXPECT_EQ(clock.SleptMicroseconds(), 1050 + 21 * 3000);
}

TEST_F(Morv2Boot, CommitsAPageThatDidNotFillTheFifo) {
  board.OnRead(kControl, [](uint32_t word) { return word & ~0x4000; });
  EXPECT_THAT(WritePage(data, 3), Pair(QAZ_STATUS_SUCCESS, "Fifo is not full after writing page 4660\n"));
  EXPECT_THAT(flash.Cells().Read(0x123400, 3), ElementsAre(1, 2, 3));
}

TEST_F(Morv2Boot, ReportsAFailureAtEachStepOfAPage) {
  for (const auto& [message, status, text] :
       {std::tuple{
            261u, QAZ_STATUS_FAIL,
            "isVCPWriteFIFOEmpty failed with status: -8\nFailure reading register for VCP FIFO empty for page 4660\n"},
        {260, QAZ_STATUS_IO, ""},
        {259, QAZ_STATUS_IO, ""},
        {258, QAZ_STATUS_FAIL, "isVCPWriteFIFOFull failed with status: -8\n"},
        {5, QAZ_STATUS_IO, "VCPWritePage: Failed to write 0xFF padding to byte 3\n"},
        {4, QAZ_STATUS_IO, "VCPWritePage: Failed to write 0x03 to byte 2\n"},
        {1, QAZ_STATUS_IO, ""}}) {
    board.FailMessage(message, sim::Failure::Transport());
    EXPECT_THAT(WritePage(data, 3), Pair(status, text)) << message;
  }
}

TEST_F(Morv2Boot, AnswersSuccessForAnIdentifierReadWithAnyStatusAbove0) {
  uint32_t id = 0;
  ExpectEveryFailureReported([&] { return widget.GetProductID(id); }, StatusOne::kSucceeds);
}

}  // namespace
}  // namespace vexa::test
