// Plays numbered 1080p frames out of a simulated Femu.

#include "examples/femu_stream.h"

int main() {
  SimulatedFemu hardware(0x40);
  const auto device = OpenFemu();

  VexaVideoTrack track;
  VexaSequencer sequencer("playout");
  PrepareStream(*device, GetWidget<VexaFrameBufferPlayWidget>(*device, VEXA_WidgetType_FrameBufferPlay), track,
                sequencer, VEXA_InterruptSource_VP1OutputVBI_Field0);

  uint32_t nextNumber = 0;
  std::vector<uint8_t> picture(kPictureBytes);
  // Fills every free slot and stops at the first refusal. The number carries on from one call to
  // the next, so the pictures stay consecutive.
  const auto fillRing = [&] {
    while (track.WaitForVideoBuffer(0) == QAZ_STATUS_SUCCESS) {
      vexa::sim::DrawPicture(nextNumber++, picture);
      VexaVideoTrackTransfer transfer(picture.data(), kPictureBytes);
      Check(track.TransferVideoBuffer(transfer), "send a frame");
    }
  };

  // The ring is filled before the start, so that the first interrupt finds a picture waiting.
  fillRing();
  Check(sequencer.Start(true), "start the sequence");
  hardware.Tick();  // The first interrupt only points the block at the first picture.
  // Throws away anything recorded up to here, so that the tally covers only the ticks of the loop
  // below.
  hardware.frameBuffer.TakePlayed();

  Tally tally;
  for (uint32_t frame = 0; frame < kFrameCount; ++frame) {
    fillRing();
    hardware.Tick();
    for (const auto& number : hardware.frameBuffer.TakePlayed()) tally.Add(number);
  }
  return tally.Report("Played", sequencer);
}
