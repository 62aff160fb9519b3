/*
 * Exercises a widget that reaches the 16-bit registers of a converter chip through two FPGA
 * registers, and that keeps further settings in the FPGA itself. An access first puts the chip's
 * sub-address into the control register and then moves the word through the data register, so the
 * two steps must not be split by another caller. A masked write also keeps the read-disable bit
 * set while it runs and puts it back afterwards. The fixture attaches a model of the chip, and the
 * tests compare the board's access log, the chip's registers and the returned status, with
 * failures injected by register or by message number.
 */
#include "vexa/widgets/scaling/ctl_frame_rate_converter_widget.h"

#include <thread>

#include "sim/models/frame_rate_converter.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaCTLFrameRateConverterWidget;

// Also the base for the FPGA's own settings, which the tests address as kControl + 56 to kControl
// + 62.
constexpr uint32_t kControl = 2368;
constexpr uint32_t kData = 2369;
constexpr uint32_t kWriteBusy = 1 << 20;
constexpr uint32_t kBusBusy = 1 << 22;

class FrameRateConverter : public WidgetTest<Widget, kVelm> {
 protected:
  sim::FrameRateConverter& chip = board.Attach<sim::FrameRateConverter>(kControl);
};

TEST_F(FrameRateConverter, MergesAMaskedWriteWithReadsSwitchedOff) {
  chip.SetChipRegister(5, 0xABCD);
  // The value is shifted first and masked afterwards: 0x13 << 8 is 0x1300, of which the mask 0xF00
  // passes 0x300, so 0xABCD becomes 0xA3CD and the excess bit never reaches the neighbouring
  // digit.
  EXPECT_EQ(widget.WriteSPIRegister(5, 0x13, 0xF00, 8), QAZ_STATUS_SUCCESS);
  // The log fixes the order: wait for an idle write, note the read-disable bit, set it, wait for
  // the bus, fetch the old word, write the merged one, wait again, and restore the bit. The old
  // word arrives in the upper half of the data register while the new one leaves through the lower
  // half, and the sub-address is selected anew for each of the two transfers.
  EXPECT_THAT(board.Log(),
              ElementsAre(Read(kControl, kWriteBusy, 20), Read(kControl, 0x10000, 16), Write(kControl, 1, 0x10000, 16),
                          Read(kControl, kBusBusy, 22), Write(kControl, 5, 0xFF, 0), Read(kData, 0xFFFF0000, 16),
                          Write(kControl, 5, 0xFF, 0), Write(kData, 0xA3CD, 0xFFFF, 0), Read(kControl, kWriteBusy, 20),
                          Write(kControl, 0, 0x10000, 16)));

  uint16_t value = 1;
  // A shift of 40 is wider than the word, and the rule is a successful answer of 0.
  EXPECT_EQ(widget.ReadSPIRegister(5, value, 0xFFFF, 40), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 0);
}

TEST_F(FrameRateConverter, GivesZeroForAFailedDataReadButNothingWithoutTheSubaddress) {
  chip.SetChipRegister(5, 0xABCD);
  for (const sim::Failure failure : {sim::Failure::Transport(), sim::Failure::Status(QAZ_STATUS_DISABLED)}) {
    uint16_t value = 7;
    // Once the sub-address is out, a failed data read still overwrites the caller's value with 0.
    board.FailReads(kData, failure);
    EXPECT_EQ(widget.ReadSPIRegister(5, value, 0xFFFF, 0), failure.Result());
    EXPECT_EQ(value, 0);
    board.ClearFailures();

    value = 7;
    // Here the sub-address itself fails to go out, so the method returns before it touches the
    // output, and the 7 survives.
    board.FailWrites(kControl, failure);
    EXPECT_EQ(widget.ReadSPIRegister(5, value, 0xFFFF, 0), failure.Result());
    EXPECT_EQ(value, 7);
    board.ClearFailures();
  }
}

TEST_F(FrameRateConverter, LeavesReadsOffUntilInitializeHardware) {
  widget.SetSPIReadEnable(false, nullptr);
  EXPECT_EQ(widget.InitializeDetailEnhancement(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(chip.ChipRegister(6), 66);
  // With reads already off, the initialization must reach the chip without fetching an old word,
  // and must not turn reads on as a side effect of restoring the bit.
  EXPECT_THAT(board.Reads(), testing::Not(testing::Contains(Read(kData, 0xFFFF0000, 16))));
  EXPECT_FALSE(Get(widget, &Widget::GetSPIReadEnable));
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(Get(widget, &Widget::GetSPIReadEnable));
}

TEST_F(FrameRateConverter, ResetsABridgeThatIsBusyTenTimes) {
  uint32_t busy = 0;
  int looks = 0;
  // Reports the chosen flag as set for the next `looks` reads of the control register, whatever
  // field the reader wants. The counter then drops below 0 and the stored word passes unchanged.
  board.OnRead(kControl, [&](uint32_t stored) { return looks-- > 0 ? stored | busy : stored; });
  // A wait looks at most ten times, so nine busy answers pass and ten fail. A bus wait comes after
  // two other reads of the control register, the write-busy look and the read-disable look, and
  // these use up two of the answers, hence 2 + 9 and 2 + 10.
  const struct {
    uint32_t flag;
    int looks;
    bool fails;
  } cases[] = {{kWriteBusy, 9, false}, {kWriteBusy, 10, true}, {kBusBusy, 2 + 9, false}, {kBusBusy, 2 + 10, true}};
  for (const auto& test : cases) {
    busy = test.flag;
    looks = test.looks;
    board.ClearLog();
    EXPECT_EQ(widget.TPGEnable(true), test.fails ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS);
    // The bool serves as a count: one reset pulse when the wait gives up, and none otherwise.
    EXPECT_THAT(board.Log(), testing::Contains(Write(kControl, 1, 1 << 24, 24)).Times(test.fails));
    EXPECT_EQ(board.WrittenTo(kData).empty(), test.fails);
    // Neither the reset bit nor the read-disable bit may stay set, even on the path that gives up.
    EXPECT_EQ(board.Register(kControl) >> 16, 0u);
  }
}

TEST_F(FrameRateConverter, AnswersABridgeResetAndABusyWaitWithTheirLastAccess) {
  // A status of 1 is neither QAZ_STATUS_SUCCESS nor an error that stops the work, so it shows
  // whether a method returns the driver's answer or its own.
  board.FailWrites(kControl, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.SPIReset(), QazStatus{1});
  board.ClearFailures();

  board.FailReads(kControl, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.SPIWaitForWriteNotBusy(), QazStatus{1});
  EXPECT_EQ(widget.SPIWaitForBusNotBusy(), QazStatus{1});
}

TEST_F(FrameRateConverter, PassesOnAnAnswerOfOneFromTheDataWriteAndTheReadEnable) {
  board.FailWrites(kData, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.WriteSPIRegister(6, 66, 0xFFFF, 0), QazStatus{1});
  // The clean-up after the data write still runs, because the read-disable bit is clear again.
  EXPECT_EQ(board.Register(kControl) >> 16, 0u);
  board.ClearFailures();

  board.FailReads(kControl, sim::Failure::Status(QazStatus{1}));
  bool enable = false;
  EXPECT_EQ(widget.GetSPIReadEnable(enable), QazStatus{1});
  // The flag is the inverse of the read-disable bit, so a delivered 0 means enabled, and an answer
  // of 1 still stores it.
  EXPECT_TRUE(enable);
}

TEST_F(FrameRateConverter, ReportsEveryFailureOfAWriteButThatOfItsLastWait) {
  // The ten messages are those of a masked write, as logged in the first test. Message 7 carries
  // the data, so failures before 8 leave 0xAB00. Message 8 is the closing wait, whose failure is
  // dropped. Message 9 restores the read-disable bit, so its failure leaves reads off although the
  // chip already holds 0xAB01.
  for (size_t message = 0; message < 10; ++message) {
    chip.SetChipRegister(5, 0xAB00);
    board.SetRegister(kControl, 0);
    board.FailMessage(message, sim::Failure::Transport());
    EXPECT_EQ(widget.FreeRunEnable(true), message == 8 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_IO) << message;
    EXPECT_EQ(chip.ChipRegister(5), message < 8 ? 0xAB00 : 0xAB01) << message;
    EXPECT_EQ(Get(widget, &Widget::GetSPIReadEnable), message != 9) << message;
  }
}

TEST_F(FrameRateConverter, SetsTheOutputFormatInTheFpgaAndTwiceInTheChip) {
  EXPECT_EQ(widget.SetOutputVideoFormat(VEXA_VideoFormat_1920x1080i_2997), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());

  // The low bits start as ones so that replacing the code differs from OR-ing it in: 0x13F keeps
  // 0x100 and takes 25, which is 0x19, giving 0x119.
  chip.SetChipRegister(4, 0x13F);
  EXPECT_EQ(widget.SetOutputVideoFormat(VEXA_VideoFormat_1920x1080p_2398), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Writes().front(), Write(kControl + 61, 0x47, 0x7F, 0));
  EXPECT_THAT((std::array{chip.ChipRegister(3), chip.ChipRegister(4)}), ElementsAre(25, 0x119));
  EXPECT_TRUE(Get(widget, &Widget::GetTPGEnable));
  // The chip has one code, 25, for 23.98 and 24 frames, so the format reads back as 2400. The FPGA
  // does tell them apart, with 0x47 and 0x46.
  EXPECT_EQ(Get(widget, &Widget::GetOutputVideoFormat), VEXA_VideoFormat_1920x1080p_2400);
  chip.SetChipRegister(3, 63);
  EXPECT_EQ(Get(widget, &Widget::GetOutputVideoFormat), VEXA_VideoFormat_Unknown);
}

TEST_F(FrameRateConverter, HasTheCodesOfEachOutputFormat) {
  for (const auto& [format, fpgaCode, chipCode] : {std::tuple{VEXA_VideoFormat_1280x720p_5000, 0x18u, 12},
                                                   {VEXA_VideoFormat_1280x720p_5994, 0x12u, 8},
                                                   {VEXA_VideoFormat_1920x1080p_2400, 0x46u, 25},
                                                   {VEXA_VideoFormat_1920x1080p_2500, 0x45u, 29},
                                                   {VEXA_VideoFormat_1920x1080p_2997, 0x44u, 26},
                                                   {VEXA_VideoFormat_1920x1080p_5000, 0x48u, 28},
                                                   {VEXA_VideoFormat_1920x1080p_5994, 0x42u, 24}}) {
    EXPECT_EQ(widget.SetOutputVideoFormat(format), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kControl + 61), fpgaCode);
    EXPECT_EQ(chip.ChipRegister(3), chipCode);
    EXPECT_EQ(Get(widget, &Widget::GetOutputVideoFormat), format);
  }
}

TEST_F(FrameRateConverter, TellsTheScanOfTheInput) {
  // PsF counts as interlaced for the FPGA's scan flag, and only PsF sets 0x100 in the chip.
  for (const auto& [format, scan, psf] : {std::tuple{VEXA_VideoFormat_1920x1080psf_2400, 1u, 0x100},
                                          {VEXA_VideoFormat_1280x720p_5000, 0u, 0},
                                          {VEXA_VideoFormat_720x576i_2500, 1u, 0}}) {
    EXPECT_EQ(widget.SetInputVideoFormat(format), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kControl + 57), scan);
    EXPECT_EQ(chip.ChipRegister(5), psf);
  }

  // The chip's register holds 0 from the last case, so 0x100 proves that the chip is still set
  // after the FPGA write has failed, while the failure is reported.
  board.FailRegister(kControl + 57, sim::Failure::Transport());
  EXPECT_EQ(widget.SetInputVideoFormat(VEXA_VideoFormat_1920x1080psf_2400), QAZ_STATUS_IO);
  EXPECT_EQ(chip.ChipRegister(5), 0x100);
}

TEST_F(FrameRateConverter, ReportsTheChipsStatus) {
  chip.SetChipRegister(0, 0x1234);
  chip.SetChipRegister(1, 0x280 | 50);
  chip.SetChipRegister(2, 0x10);
  EXPECT_EQ(Get(widget, &Widget::GetRevisionCode), 0x1234);
  EXPECT_EQ(Get(widget, &Widget::GetInputVideoFormat), VEXA_VideoFormat_1920x1080psf_2997);
  bool first = false;
  bool second = true;
  EXPECT_EQ(widget.GetOutputVideoStatus(first, second), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(first && !second);

  VexaVideoFormat format{};
  VexaCTLFrameRateConverterSdiTransport transport{};
  bool flag = false;
  // The answer is that of the transport read.
  EXPECT_THAT(
      ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetInputVideoStatus(format, transport, flag); }),
      ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS,
                  QazStatus{1}));
  board.FailMessage(3, sim::Failure::Transport());
  EXPECT_EQ(widget.GetInputVideoStatus(format, transport, flag), QAZ_STATUS_IO);
  // A transport failure at message 3 costs the format, which becomes 0, while the transport and
  // the flag keep their values.
  EXPECT_EQ(std::tuple(format, transport, flag), std::tuple(0, 4, true));

  board.FailReads(kData, sim::Failure::Status(QazStatus{1}));
  uint16_t revision = 0;
  EXPECT_EQ(widget.GetOutputVideoFormat(format), QazStatus{1});
  EXPECT_EQ(widget.GetRevisionCode(revision), QazStatus{1});
}

TEST_F(FrameRateConverter, PulsesTheReceiversResetButLeavesTheProcessors) {
  EXPECT_EQ(widget.ResetVCP(false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.ResetVcpSdiRcvr(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.ResetVCP(true), QAZ_STATUS_SUCCESS);
  // Bit 15 stays set in all four words. Only 0x4000 is pulsed, going up in 0xC000 and down again
  // in the next word.
  EXPECT_THAT(board.WrittenTo(kData), ElementsAre(0x8000, 0xC000, 0x8000, 0x8000));
  EXPECT_THAT(clock.SleepsInMicroseconds(), ElementsAre(250000, 250000));
}

TEST_F(FrameRateConverter, KeepsTheFpgasSettingsAndStatus) {
  // Presets bits 16 and 20, which the setters must preserve. The stretch count adds 0xFF and the
  // green frame detection adds 0x200000, which makes 0x3100FF.
  board.SetRegister(kControl + 56, 0x110000);
  EXPECT_EQ(widget.SetUnlockStretchCount(255), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetUnlockStretchCount(256), QAZ_STATUS_RANGE);
  widget.SetGreenFrameDetectEnable(true);
  // Bit 14 lies outside the offset's field, so 0x4001 is stored as 1.
  widget.SetHorizontalOffset(0x4001);
  widget.SetVerticalOffset(2);
  widget.BypassConverter(true);
  EXPECT_THAT(board.Registers(kControl + 56, 7), ElementsAre(0x3100FF, 0, 0, 1, 2, 0, 1));
  EXPECT_TRUE(Get(widget, &Widget::GetVideoUnlockedStatus));
  EXPECT_TRUE(Get(widget, &Widget::IsGreenFrameOutput));

  EXPECT_TRUE(widget.IsPresentFRC());
  // Presence needs a successful read as well as an acceptable value, so a failed read counts as
  // absent.
  board.FailMessage(0, sim::Failure::Transport());
  EXPECT_FALSE(widget.IsPresentFRC());
  board.SetRegister(kControl + 58, 7);
  EXPECT_FALSE(widget.IsPresentFRC());
}

TEST_F(FrameRateConverter, KeepsTheAccessesOfTwoThreadsApart) {
  // Each thread owns one sub-address and expects its own number back. If the sub-address of one
  // thread slipped between the two steps of the other, a value would land in or come from the
  // wrong register. The numbers stay below 200 and so fit the mask 0xFF.
  const auto count = [&](uint8_t subAddress) {
    for (uint16_t i = 0; i < 200; ++i) {
      uint16_t value = 0;
      widget.WriteSPIRegister(subAddress, i, 0xFF, 0);
      widget.ReadSPIRegister(subAddress, value, 0xFF, 0);
      ASSERT_EQ(value, i);
    }
  };
  // Declared after `count`, so it is joined before the lambda and its captures go away.
  const std::jthread other(count, 10);
  count(11);
}

TEST_F(FrameRateConverter, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 9u);
  EXPECT_EQ(Layout(widget, "ControlAndAddress"),
            "0: SPISubAddress[0:7] DisableSPIRead[16]{1=DisableSPIRead,0=EnableSPIRead} "
            "WriteBusy[20]{1=WriteBusy,0=WriteIdle} SPIBusy[22]{1=SPIBusy,0=SPIIdle} ResetSPI[24]");
}

}  // namespace
}  // namespace vexa::test
