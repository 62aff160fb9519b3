// A client written to the interfaces of the sequencer and its tracks, as their documentation gives them.

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "vexa/sequencer/anc_tracks.h"
#include "vexa/sequencer/effect_track.h"
#include "vexa/sequencer/register_track.h"
#include "vexa/sequencer/sequencer.h"

namespace vexa::test {
namespace {

// Reads the alignment of the fields, as a track derived by a client may.
struct Inserter : VexaAncInserterTrack {
  unsigned int AlignMask() const { return mAlignMask; }
};
struct Extractor : VexaAncExtractorTrack {
  unsigned int AlignMask() const { return mAlignMask; }
};

TEST(SequencerClient, MakesASequencerFromAName) {
  VexaSequencer sequencer = "Client";
  VexaSequencerStatus status;
  EXPECT_EQ(sequencer.GetStatus(status), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(status.state, VEXA_SequencerState_None);
}

TEST(SequencerClient, ReadsTheTimesOfAStatusAsFourNumbers) {
  VexaEffectTrackStatus effect;
  VexaRegisterTrackStatus track;
  VexaRegisterTrackSyncStatus exchange;
  for (int64_t* times : {effect.times, track.times, exchange.times}) {
    times[3] = -1;
    EXPECT_EQ(times[0] + times[1] + times[2], 0);
  }
  static_assert(std::is_same_v<decltype(effect.times), int64_t[4]>);
}

TEST(SequencerClient, ReachesTheFieldsOfARegisterSlot) {
  VexaRegisterTrack::SlotInfo slot;
  unsigned int count = slot.sequencerSlotCount;
  unsigned int owned = slot.sequencerOwned;
  _VexaRegSequenceTask* run = slot.taskRun;
  EXPECT_EQ(count + owned, 0u);
  EXPECT_EQ(run, nullptr);
  slot.sequencerOwned = 1;
  VexaRegisterTrackSyncStatus status;
  VexaRegisterTrack::LoadSlotStatus(&slot, status);
  EXPECT_FALSE(status.bufferComplete);
}

TEST(SequencerClient, AlignsAncillaryFieldsToFourBytes) {
  EXPECT_EQ(Inserter().AlignMask(), 3u);
  EXPECT_EQ(Extractor().AlignMask(), 3u);
}

}  // namespace
}  // namespace vexa::test
