/*
 * Lets frame buffer tests build a ring of evenly spaced frames, hand it to a widget and read back
 * the field addresses that a frame's sequence tasks carry.
 */
#pragma once

#include <array>

#include "tests/support/widget_test.h"
#include "vexa/widgets/framebuffer/frame_buffer_base_widget.h"

namespace vexa::test {

// The low value must fit 16 bits, or it would spill into the high half; Halves(1080, 1920) is
// 0x04380780.
constexpr uint32_t Halves(uint32_t high, uint32_t low) { return high << 16 | low; }

/// Frames of 0x2000000 bytes from 0x10000000 on.
inline VexaFrameBufferConfiguration Ring(VexaVideoFormat format, VexaPixelFormat pixels = VEXA_PixelFormat_YCbCr10,
                                         VexaVideoChannel channel = VEXA_VideoChannel_1) {
  VexaFrameBufferConfiguration ring(format, pixels);
  ring.SetVideoChannel(channel);
  ring.SetFrameBufferBaseAddress(0x10000000);
  ring.SetFrameBufferSize(0x2000000);
  return ring;
}

inline QazStatus Configure(VexaFrameBufferBaseWidget& widget, const VexaFrameBufferConfiguration& configuration) {
  return widget.SetFrameBufferConfiguration(&configuration);
}

/// The two field addresses that the tasks of a frame carry, on a Ring.
inline std::vector<uint32_t> SequencedFields(VexaFrameBufferBaseWidget& widget, uint32_t frame) {
  // WriteSequenceTasks fills three entries, so the array may not be shorter; the third carries the
  // frame number and is left out of the result.
  std::array<_VexaRegSequenceTask, 3> tasks;
  uint32_t address = 0;
  uint32_t size = 0;
  EXPECT_EQ(widget.WriteSequenceTasks(frame, 0, address, size, tasks.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(address, 0x10000000 + frame * 0x2000000);
  return {tasks[0].taskValue, tasks[1].taskValue};
}

}  // namespace vexa::test
