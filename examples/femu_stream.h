#pragma once

// What the capture and playout examples share.

#include <optional>
#include <vector>

#include "examples/example.h"
#include "sim/driver.h"
#include "sim/equipment.h"
#include "sim/frame_clock.h"
#include "sim/models/frame_buffer.h"

inline constexpr uint32_t kFrameCount = 60;
inline constexpr uint32_t kPictureBytes = 1920 * 1080 * 2;

/// Stands in for the hardware: a Femu whose first frame buffer moves numbered pictures, one at each tick of the clock.
struct SimulatedFemu {
  explicit SimulatedFemu(uint64_t interruptBit)
      : frameBuffer(board.Attach<vexa::sim::FrameBuffer>(5760, interruptBit)), clock(board, interruptBit) {
    frameBuffer.SetPictureSize(kPictureBytes);
  }

  void Tick() { Check(clock.Tick() ? QAZ_STATUS_SUCCESS : QAZ_STATUS_TIMEOUT, "advance the frame clock"); }

  vexa::sim::Driver driver;
  vexa::sim::Board& board = vexa::sim::Equip(driver.AddBoard(VEXA_DeviceType_Femu));
  vexa::sim::FrameBuffer& frameBuffer;
  vexa::sim::FrameClock clock;
};

inline std::unique_ptr<VexaDevice> OpenFemu() {
  VexaDeviceFactory factory;
  std::vector<NamedInstanceType> boards;
  Check(factory.FindLocalDevices(), "look for boards");
  Check(factory.GetLocalDevicesByName("Femu", boards), "list the boards");
  auto device = OpenDevice(factory, boards.at(0));
  Check(device->InitializeHardware(), "initialise the board");
  return device;
}

/// Gives the frame buffer a ring of 1080p pictures in card memory, and has the sequencer run it through the track.
inline void PrepareStream(VexaDevice& device, VexaFrameBufferBaseWidget& frameBuffer, VexaVideoTrack& track,
                          VexaSequencer& sequencer, VexaInterruptSource clock) {
  VexaFrameBufferConfiguration ring(VEXA_VideoFormat_1920x1080p_2997, VEXA_PixelFormat_YCbCr8);
  Check(ring.SetFrameBufferBaseAddress(0x1000000), "place the ring");
  Check(frameBuffer.SetFrameBufferConfiguration(&ring), "set up the frame buffer");

  Check(track.Initialize(&device), "initialise the track");
  Check(track.AddWidget(&frameBuffer), "give the track its frame buffer");
  Check(sequencer.Initialize(&device), "initialise the sequencer");
  Check(sequencer.SetClockSource(clock), "choose the clock");
  Check(sequencer.AddTrack(&track), "add the track");
  Check(sequencer.Prepare(), "prepare the sequence");
}

/// Counts pictures that are damaged or do not follow the one before.
class Tally {
 public:
  void Add(std::optional<uint32_t> number) {
    if (!number || (mLast && *number != *mLast + 1)) ++mMismatches;
    mLast = number;
    ++mFrames;
  }

  uint32_t Frames() const { return mFrames; }

  /// Prints the result and gives the exit code.
  int Report(const char* verb, VexaSequencer& sequencer) const {
    VexaSequencerStatus status;
    Check(sequencer.GetStatus(status), "get the sequence's status");
    std::printf("%s %u frames, %u drops, %u mismatches\n", verb, mFrames, status.dropStateCount, mMismatches);
    return status.dropStateCount == 0 && mMismatches == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

 private:
  std::optional<uint32_t> mLast;
  uint32_t mFrames = 0;
  uint32_t mMismatches = 0;
};
