// Written only from the interfaces that a client of the audio blocks is given.
#include "tests/widgets/audio/audio_test.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"

namespace vexa::test {
namespace {

using AudioClient = WidgetTest<VexaAudioBufferWidget, kTamsel>;

TEST_F(AudioClient, ReadsTheSampleClockIntoALongLong) {
  board.SetRegisters(217, {0x10, 0x2});
  long long samples = 0;
  EXPECT_EQ(widget.GetAudioTime(samples), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(samples, 0x200000010LL);
}

}  // namespace
}  // namespace vexa::test
