/*
 * Runs the genlock widget against a simulated LMH1983 clock chip that sits behind an I2C bus and
 * records each write it gets. Tests compare that record, in order, with what reset and start-up
 * must send, or plant chip registers and a reference code and read them through the widget.
 */
#include "vexa/widgets/sync/genlock_widget.h"

#include "sim/models/lmh1983.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaGenlockWidget;

constexpr uint32_t kBase = 1216;

class Genlock : public WidgetTest<Widget, kPelsk> {
 protected:
  // The base fixture is built first, so the board exists by the time the chip is attached.
  sim::Lmh1983& chip = board.Attach<sim::Lmh1983>(kBase);
};

TEST_F(Genlock, ResetsAndStartsTheChip) {
  // Register 5 starts with bits of its own, and the 0x89 and 0x29 below still hold them: the
  // widget changes it by reading, modifying and writing.
  chip.Chip().SetRegister(5, 0x09);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  const sim::I2cWrite expected[] = {{102, 5, 0x89}, {102, 9, 2},    {102, 9, 0}, {102, 0x1B, 0x16}, {102, 0x1C, 0x1F},
                                    {102, 0x2D, 1}, {102, 5, 0x29}, {102, 9, 2}, {102, 9, 0}};
  EXPECT_THAT(chip.Writes(), ElementsAreArray(expected));
  EXPECT_EQ(clock.SleptMs(), 200);
}

TEST_F(Genlock, SendsAllItsSettingsButReportsOneThatFailed) {
  struct Faulty : Widget {
    QazStatus PokeLMH1983Register(uint8_t address, uint8_t value) override {
      // One setting in the middle of the sequence fails and the rest go to the chip. Finding 1 in
      // register 0x2D, which is written after 0x1B, proves that the reset carried on.
      return address == 0x1B ? QAZ_STATUS_IO : Widget::PokeLMH1983Register(address, value);
    }
  };
  EXPECT_EQ(Map<Faulty>().ResetLMH1983(), QAZ_STATUS_IO);
  EXPECT_EQ(chip.Chip().Register(0x2D), 1);

  // This widget was never mapped to a board. IsLocked has no status to return, so it answers
  // false.
  Widget unplaced;
  uint8_t value = 0;
  EXPECT_EQ(unplaced.InitializeHardware(), QAZ_STATUS_NO_OBJECT);
  EXPECT_EQ(unplaced.ResetI2c(), QAZ_STATUS_NO_OBJECT);
  EXPECT_EQ(unplaced.PeekLMH1983Register(2, value), QAZ_STATUS_NO_OBJECT);
  EXPECT_FALSE(unplaced.IsLocked());
}

TEST_F(Genlock, WritesAndReportsNothingAfterAChipReadAnsweredOne) {
  board.FailReads(kBase + 1, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.ResetLMH1983(), 1);
  // The reset has to read before it can modify, so a read answered 1 ends it before its first
  // write.
  EXPECT_THAT(chip.Writes(), IsEmpty());

  VexaVideoConfiguration configuration(VEXA_VideoFormat_1280x720p_5000);
  EXPECT_EQ(widget.GetReferenceConfiguration(&configuration), 1);
  EXPECT_EQ(configuration, VexaVideoConfiguration(VEXA_VideoFormat_1280x720p_5000));
  auto format = VEXA_VideoFormat_1280x720p_5000;
  EXPECT_EQ(widget.GetReferenceFormat(format), 1);
  EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
  EXPECT_FALSE(widget.IsLocked());
}

TEST_F(Genlock, ReadsAChipRegisterBackAfterAResetOfItsBus) {
  chip.Chip().SetRegister(0x2D, 0x5A);
  EXPECT_EQ(widget.ResetI2c(), QAZ_STATUS_SUCCESS);
  uint8_t value = 0;
  EXPECT_EQ(widget.PeekLMH1983Register(0x2D, value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 0x5A);
  EXPECT_THAT(chip.Writes(), IsEmpty());
}

TEST_F(Genlock, ReportsLockAndFormat) {
  EXPECT_FALSE(widget.IsLocked());
  // Lock and format are separate answers: code 25 matches no format, yet the widget is locked.
  for (const auto& [code, format] : {std::pair{0xD5, VEXA_VideoFormat_1920x1080i_2997},
                                     {24, VEXA_VideoFormat_1920x1080psf_2398},
                                     {25, VEXA_VideoFormat_Unknown}}) {
    chip.SetReference(code);
    EXPECT_TRUE(widget.IsLocked());
    EXPECT_EQ(Get(widget, &Widget::GetReferenceFormat), format);
  }
}

}  // namespace
}  // namespace vexa::test
