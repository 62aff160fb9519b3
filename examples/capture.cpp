// Captures numbered 1080p frames from a simulated Femu.

#include "examples/femu_stream.h"

int main() {
  // This bit goes with the input interrupt chosen as the clock below. Playout pairs 0x40 with the
  // output one.
  SimulatedFemu hardware(0x10);
  const auto device = OpenFemu();

  VexaVideoTrack track;
  VexaSequencer sequencer("capture");
  Check(track.SetCaptureMode(true), "choose capture");
  PrepareStream(*device, GetWidget<VexaFrameBufferCaptureWidget>(*device, VEXA_WidgetType_FrameBufferCapture), track,
                sequencer, VEXA_InterruptSource_VP1InputVBI_Field0);
  Check(sequencer.Start(true), "start the sequence");

  Tally tally;
  std::vector<uint8_t> picture(kPictureBytes);
  for (uint32_t tick = 0; tally.Frames() < kFrameCount; ++tick) {
    // At most 2 * 60 = 120 ticks are allowed, so missing frames end in a timeout and not in an
    // endless loop.
    Check(tick < 2 * kFrameCount ? QAZ_STATUS_SUCCESS : QAZ_STATUS_TIMEOUT, "capture every frame");
    hardware.Tick();  // With a real board the wait below blocks instead.
    // Takes whatever is ready without blocking, which may be nothing at all after the first ticks.
    while (track.WaitForVideoBuffer(0) == QAZ_STATUS_SUCCESS) {
      VexaVideoTrackTransfer transfer(picture.data(), kPictureBytes);
      Check(track.TransferVideoBuffer(transfer), "fetch a frame");
      tally.Add(vexa::sim::PictureNumber(picture));
    }
  }
  return tally.Report("Captured", sequencer);
}
