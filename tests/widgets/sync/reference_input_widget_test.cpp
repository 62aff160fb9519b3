/*
 * Decodes the single status word of the reference input into a frame rate and a video standard,
 * and checks what each getter answers when the word cannot be read or the widget cannot be placed.
 */
#include "vexa/widgets/sync/reference_input_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaReferenceInputWidget;
using ReferenceInput = WidgetTest<Widget, kSorvent>;

TEST_F(ReferenceInput, ReportsRateAndStandard) {
  const std::tuple<uint32_t, VexaVideoRate, VexaVideoStandard> cases[] = {
      {0x025, VEXA_VideoRate_2500, VEXA_VideoStandard_576i},
      {0x146, VEXA_VideoRate_2400, VEXA_VideoStandard_1080p},
      {0x038, VEXA_VideoRate_5000, VEXA_VideoStandard_Unknown},
      {0x159, VEXA_VideoRate_Unknown, VEXA_VideoStandard_Unknown},
  };
  for (const auto& [word, rate, standard] : cases) {
    board.SetRegister(896, word);
    EXPECT_EQ(Get(widget, &Widget::GetInputFrameRate), rate);
    EXPECT_EQ(Get(widget, &Widget::GetInputStandard), standard);
  }
}

TEST_F(ReferenceInput, PassesTheStandardsStatusOnAndAnswersSuccessForTheRate) {
  board.FailReads(896, sim::Failure::Status(QazStatus(1)));
  auto rate = VEXA_VideoRate_2500;
  auto standard = VEXA_VideoStandard_576i;
  // Both getters read the same failing register and both give Unknown, so for the rate the value
  // is the only sign of the failure.
  EXPECT_EQ(widget.GetInputFrameRate(rate), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetInputStandard(standard), 1);
  EXPECT_EQ(std::tuple(rate, standard), std::tuple(VEXA_VideoRate_Unknown, VEXA_VideoStandard_Unknown));
}

TEST_F(ReferenceInput, DescribesItsRegister) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 1u);
  EXPECT_EQ(Layout(widget, "InputStatus"),
            "0: FrameRate[0:3]{0=Unknown,1=6000,2=5994,8=5000,3=3000,4=2997,5=2500,6=2400,7=2398} "
            "Standard[4:6]{0=Unknown,1=525,2=625,3=750,4=1080} Progressive[8]");
}

// The widget's own base is present and the video base is 0, which is enough to refuse it.
TEST(ReferenceInputPlace, NeedsBothRegisterBases) {
  static constexpr FeatureRow kRows[] = {{VEXA_Feature_VideoRegisterBase, {0}},
                                         {VEXA_Feature_ReferenceInputWidget, {896}}};
  EXPECT_EQ(Bench(kVirtual, kRows).InitializeStatus<Widget>(), QAZ_STATUS_NO_FEATURE);
}

}  // namespace
}  // namespace vexa::test
