#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "sim/frame_clock.h"
#include "sim/register_sequencer.h"
#include "tests/support/report_capture.h"
#include "tests/support/widget_test.h"
#include "vexa/device/device_control.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/device/interrupts/interrupt_vector.h"
#include "vexa/sequencer/sequencer.h"

#define ASSERT_OK(status) ASSERT_EQ(status, QAZ_STATUS_SUCCESS)
#define EXPECT_OK(status) EXPECT_EQ(status, QAZ_STATUS_SUCCESS)

namespace vexa::test {

using Task = _VexaRegSequenceTask;
using testing::Contains;

inline constexpr uint32_t kNone = 0xFFFFFFFF;

/// A sequencer on a board with a DMA widget, under a hand-driven clock. Its tracks are members of a derived fixture.
template <const BoardKind& kKind>
class SequencerTest : public BoardTest<kKind> {
 protected:
  SequencerTest(VexaInterruptSource source, uint64_t interruptBits)
      : frames(std::in_place, this->board, interruptBits) {
    // The first version of Tamsel has no interrupts.
    this->device.GetDeviceControl()->GetInterruptVector()->Initialize(this->device.GetDeviceFeatures(), kKind.name, 1);
    this->template Map<VexaDmaIO>(0, VEXA_WidgetType_DmaIO).Open();
    this->board.LimitInterruptWaits(std::chrono::milliseconds(2));  // A release waits for the end of one.

    EXPECT_OK(sequencer.Initialize(&this->device));
    EXPECT_OK(sequencer.SetClockSource(source));
    EXPECT_OK(sequencer.SetClockRate(30000, 1001));
  }

  void TearDown() override { sequencer.Release(); }

  void Settle() { ASSERT_TRUE(frames->Settle()); }
  void Tick(uint32_t count = 1) { ASSERT_TRUE(frames->Tick(count)); }

  void Prepare() {
    ASSERT_OK(sequencer.Prepare());
    Settle();
  }

  VexaSequencerStatus Status() { return Get(sequencer, &VexaSequencer::GetStatus); }

  std::optional<sim::FrameClock> frames;
  VexaSequencer sequencer{"Test"};
};

}  // namespace vexa::test
