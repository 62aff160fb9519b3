/*
 * Builds a device around one frame buffer and lets a sequencer run it for any number of tracks.
 * Start has to succeed before the first Send, which needs at least one track. Send then puts a
 * picture in a ring slot, and a tick of the clock moves the sequence on.
 */
#include "benchmarks/playout.h"

#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"

namespace vexa::bench {

QazStatus Playout::Start(uint32_t trackCount) {
  mBoard.SetLogging(false);
  VEXA_TRY(mDevice.Initialize({.deviceType = VEXA_DeviceType_Femu, .name = "Femu"}));
  VEXA_TRY(mDevice.GetDeviceFeatures()->AddTable(VEXA_FeatureTable_Femu, 0));
  VEXA_TRY(mDevice.MapWidget(std::make_unique<VexaDmaIO>(), VEXA_WidgetType_DmaIO, 0));
  auto widget = std::make_unique<VexaFrameBufferPlayWidget>();
  // Taken before the move below, which leaves `widget` null. The object itself stays where it is.
  VexaFrameBufferPlayWidget& frameBuffer = *widget;
  VEXA_TRY(mDevice.MapWidget(std::move(widget), VEXA_WidgetType_FrameBufferPlay, 0));
  VEXA_TRY(mDevice.Open());

  const VexaFrameBufferConfiguration ring(VEXA_VideoFormat_1920x1080p_2997, VEXA_PixelFormat_YCbCr8);
  VEXA_TRY(frameBuffer.SetFrameBufferConfiguration(&ring));
  VEXA_TRY(mSequencer.Initialize(&mDevice));
  VEXA_TRY(mSequencer.SetClockSource(VEXA_InterruptSource_VP1OutputVBI_Field0));
  VEXA_TRY(mSequencer.SetQueueSize(kSlots));
  // The sequencer is given pointers to the tracks, and a list never moves its elements.
  mTracks.resize(trackCount);
  for (VexaVideoTrack& track : mTracks) {
    VEXA_TRY(track.Initialize(&mDevice));
    VEXA_TRY(track.AddWidget(&frameBuffer));
    VEXA_TRY(mSequencer.AddTrack(&track));
  }
  VEXA_TRY(mSequencer.Prepare());
  return mSequencer.Start(true);
}

bool Playout::Send(void* picture, uint32_t size) {
  // Only the first track is asked, without blocking, and its answer stands for all of them. A full
  // ring is no failure: the result is true and mSent stays as it was.
  if (mTracks.front().WaitForVideoBuffer(0) == QAZ_STATUS_SUCCESS) {
    VexaVideoTrackTransfer transfer(picture, size);
    for (VexaVideoTrack& track : mTracks) {
      if (QazFailed(track.TransferVideoBuffer(transfer))) return false;
    }
    ++mSent;
  }
  return true;
}

bool Playout::HasDropped() {
  VexaSequencerStatus status;
  mSequencer.GetStatus(status);
  return status.dropStateCount != 0;
}

}  // namespace vexa::bench
