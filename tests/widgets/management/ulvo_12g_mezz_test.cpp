/*
 * Checks the input and output 12G mezzanine widgets, which share the SDI mode enum. The input side
 * first asks whether the gearbox is locked and only then for the mode of the signal; the output
 * side turns a mode into a register code and back. One test makes the messages of the input query
 * fail one by one.
 */
#include "sim/models/mezzanine_input.h"
#include "tests/support/widget_test.h"
#include "vexa/widgets/management/ulvo_12g_input_mezz_widget.h"
#include "vexa/widgets/management/ulvo_12g_output_mezz_widget.h"

namespace vexa::test {
namespace {

using Input = VexaUlvo12gInputMezzWidget;
using Output = VexaUlvo12gOutputMezzWidget;
using MezzanineInput = WidgetTest<Input, kDunmo>;
using MezzanineOutput = WidgetTest<Output, kDunmo>;

constexpr uint32_t kInput = 2240;
constexpr uint32_t kOutput = 2304;

TEST_F(MezzanineInput, SetsItsControlLines) {
  EXPECT_EQ(FirstFailure({widget.InitializeHardware(), widget.SetInSelectFiber(true)}), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kInput, 1, 8, 3), Write(kInput, 1, 1)));
  // The board has one mezzanine of each kind, so index 1 finds no feature.
  EXPECT_EQ(InitializeStatus<Input>(1), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(InitializeStatus<Output>(1), QAZ_STATUS_NO_FEATURE);
}

TEST_F(MezzanineInput, AsksTheReceiverOnlyWhileTheGearboxIsLocked) {
  auto& mezzanine = board.Attach<sim::MezzanineInput>(kInput);
  EXPECT_EQ(Get(widget, &Input::GetSDIIOMode), VEXA_SDIIOMode_Invalid);
  // Without a lock only the lock query goes out: a single write of 0 to kInput + 1.
  EXPECT_THAT(board.WrittenTo(kInput + 1), ElementsAre(0));

  for (const auto& [code, mode] :
       {std::pair{3u, VEXA_SDIIOMode_HD}, {0, VEXA_SDIIOMode_12G}, {6, VEXA_SDIIOMode_Unknown}}) {
    mezzanine.SetSignal(code);
    EXPECT_EQ(Get(widget, &Input::GetSDIIOMode), mode);
  }

  // The first two messages are the lock query, whose failure counts as no lock.
  for (const size_t message : {0, 1, 2, 3}) {
    VexaSDIIOMode mode = VEXA_SDIIOMode_SD;
    board.FailMessage(message, sim::Failure::Transport());
    EXPECT_EQ(widget.GetSDIIOMode(mode), message < 2 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_IO);
    // When the last message fails, the code is 0, which decodes as 12G, so the mode means
    // something only together with the status.
    EXPECT_EQ(mode, message < 3 ? VEXA_SDIIOMode_Invalid : VEXA_SDIIOMode_12G);
  }
}

TEST_F(MezzanineOutput, FallsBackTo3G) {
  for (const auto& [mode, code] : {std::pair{VEXA_SDIIOMode_12G, 0u},
                                   {VEXA_SDIIOMode_6G, 1},
                                   {VEXA_SDIIOMode_HD, 3},
                                   {VEXA_SDIIOMode_SD, 4},
                                   {VEXA_SDIIOMode_Invalid, 2}}) {
    EXPECT_EQ(widget.SetOutputMode(mode), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kOutput), code);
  }
  // The loop ends with Invalid, which left code 2 in the register; it reads back as 3G.
  EXPECT_EQ(Get(widget, &Output::GetOutputMode), VEXA_SDIIOMode_3G);
}

}  // namespace
}  // namespace vexa::test
