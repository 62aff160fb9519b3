// A client written to the interface of the frame buffers, as their documentation gives it.

#include "tests/widgets/framebuffer/frame_buffer_test.h"
#include "vexa/widgets/framebuffer/frame_buffer_widget.h"

namespace vexa::test {
namespace {

using FrameBufferClient = WidgetTest<VexaFrameBufferWidget, kGorrin, 1>;

constexpr uint32_t kBase = 320;

TEST_F(FrameBufferClient, ReadiesTheLineOffsetsAnyNumberOfTimes) {
  ASSERT_EQ(Configure(widget, Ring(VEXA_VideoFormat_1920x1080p_2500)), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.SetVideoMode(VEXA_FrameBufferVideoMode_Capture), QAZ_STATUS_SUCCESS);
  uint32_t pixel = 0;
  uint32_t line = 0;
  ASSERT_EQ(widget.GetVideoField1Position(pixel, line), QAZ_STATUS_SUCCESS);

  widget.InitOffsets();
  widget.InitOffsets();
  uint32_t again = 0;
  EXPECT_EQ(widget.GetVideoField1Position(pixel, again), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(again, line);
  EXPECT_EQ(board.Register(kBase + 4) >> 16, line + 4);
}

}  // namespace
}  // namespace vexa::test
