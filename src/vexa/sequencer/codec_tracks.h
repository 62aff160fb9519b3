#pragma once

#include "vexa/sequencer/frame_track.h"

// The frame tracks of the codec blocks, with one compressed picture a slot. An encoder's track reads back the size of
// each picture, and a decoder's writes it.

class VexaProResEncoderTrack : public VexaFrameTrack {
 public:
  VexaProResEncoderTrack() : VexaFrameTrack(VEXA_SequencerTrackType_ProResEncoder, Direction::kCapture) {}

  bool TaskInitRequired() override { return true; }
  bool TaskReadRequired() override { return true; }
};

class VexaProResDecoderTrack : public VexaFrameTrack {
 public:
  VexaProResDecoderTrack() : VexaFrameTrack(VEXA_SequencerTrackType_ProResDecoder, Direction::kPlayback) {}

  bool TaskInitRequired() override { return true; }
  bool TaskWriteRequired() override { return true; }
};

class VexaDNxEncoderTrack : public VexaFrameTrack {
 public:
  VexaDNxEncoderTrack() : VexaFrameTrack(VEXA_SequencerTrackType_DNxEncoder, Direction::kCapture) {}

  bool TaskInitRequired() override { return true; }
  bool TaskReadRequired() override { return true; }
};

class VexaDNxDecoderTrack : public VexaFrameTrack {
 public:
  VexaDNxDecoderTrack() : VexaFrameTrack(VEXA_SequencerTrackType_DNxDecoder, Direction::kPlayback) {}

  bool TaskInitRequired() override { return true; }
  bool TaskWriteRequired() override { return true; }
};
