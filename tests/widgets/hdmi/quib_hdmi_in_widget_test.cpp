/*
 * Checks how the input widget turns its status register into a video format, how it reports failed
 * reads, and how its format lock is stored. The status is set either by a simulated input or
 * directly by the test.
 */
#include "vexa/widgets/hdmi/quib_hdmi_in_widget.h"

#include "sim/models/quib_hdmi_input.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaQuibHDMIInWidget;
using QuibHdmiIn = WidgetTest<Widget, kOstrander, 1>;

constexpr uint32_t kControl = 6336;
constexpr uint32_t kStatus = 6337;

TEST_F(QuibHdmiIn, FollowsASource) {
  auto& input = board.Attach<sim::QuibHdmiInput>(kControl);
  input.Plug(sim::kHdmi1080i2997);
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), VEXA_VideoFormat_1920x1080i_2997);
  input.Plug(sim::kHdmi720p50);
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), VEXA_VideoFormat_1280x720p_5000);

  input.Unplug();
  board.ClearLog();
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), VEXA_VideoFormat_Unknown);
  // A single message: without a source the widget stops after its first read.
  EXPECT_EQ(board.Log().size(), 1u);
}

TEST_F(QuibHdmiIn, KnowsOnlyLockedSourcesOfItsTable) {
  // The four recognised values have bit 8 set. 0x048 lacks it, so it gives 0; the last four have
  // it, but their codes match no format.
  const std::pair<uint32_t, int> cases[] = {{0x14A, 4}, {0x15B, 8}, {0x1AC, 31}, {0x19C, 32}, {0x048, 0},
                                            {0x14D, 0}, {0x128, 0}, {0x179, 0},  {0x1BC, 0}};
  for (const auto& [status, format] : cases) {
    board.SetRegister(kStatus, status);
    EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), format) << std::hex << status;
  }
}

TEST_F(QuibHdmiIn, GivesAGeneralFailureForAnyFailedRead) {
  board.SetRegister(kStatus, 0x148);
  // Recognising a format here takes up to four reads, and each fails in turn. The transport error
  // is not passed on but becomes a general failure.
  for (size_t read = 0; read < 4; ++read) {
    board.FailMessage(read, sim::Failure::Transport());
    VexaVideoFormat format{};
    EXPECT_EQ(widget.GetVideoFormat(format), QAZ_STATUS_FAIL);
  }
}

TEST_F(QuibHdmiIn, HasAFormatLock) {
  EXPECT_EQ(widget.SetFormatLock(true), QAZ_STATUS_SUCCESS);
  // The lock is bit 8, hence 0x100, and the hot-plug bit 0 stays clear.
  EXPECT_EQ(board.Register(kControl), 0x100u);
  EXPECT_TRUE(Get(widget, &Widget::GetFormatLock));
  bool lock = false;
  ExpectEveryFailureReported([&] { return widget.GetFormatLock(lock); }, StatusOne::kSucceeds);
  EXPECT_EQ(Layout(widget, "Control"), "0: ForceHotPlug[0] FormatLock[8]{0=Disable,1=Enable}");
}

}  // namespace
}  // namespace vexa::test
