#pragma once

#include <cstdint>
#include <list>

#include "sim/driver.h"
#include "sim/frame_clock.h"
#include "vexa/boards/virtual_device.h"
#include "vexa/sequencer/sequencer.h"
#include "vexa/sequencer/video_track.h"

namespace vexa::bench {

/// Video tracks that share the first frame buffer of a simulated Femu, under a hand-driven clock.
class Playout {
 public:
  static constexpr uint32_t kSlots = 4;
  static constexpr uint32_t kFrameBufferBase = 5760;
  static constexpr uint64_t kClockBits = 0x40;

  /// Prepares a ring of 1080p frames, and starts it.
  QazStatus Start(uint32_t trackCount);

  /// Sends the picture on each track, if there is a free slot. Null sends no data.
  bool Send(void* picture, uint32_t size);
  bool Tick() { return mClock.Tick(); }
  bool Play(void* picture, uint32_t size) { return Send(picture, size) && Tick(); }

  /// The pictures that have been sent on each track.
  uint32_t Sent() const { return mSent; }
  bool HasDropped();
  sim::Board& Board() { return mBoard; }

 private:
  sim::Driver mDriver;
  sim::Board& mBoard = mDriver.AddBoard(VEXA_DeviceType_Femu);
  sim::FrameClock mClock{mBoard, kClockBits};
  VexaVirtualDevice mDevice;
  std::list<VexaVideoTrack> mTracks;
  VexaSequencer mSequencer{"Playout"};
  uint32_t mSent = 0;
};

}  // namespace vexa::bench
