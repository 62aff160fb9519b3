// A client written to the interfaces of the sequencer and its tracks, as their documentation gives them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "vexa/sequencer/anc_tracks.h"
#include "vexa/sequencer/audio_track.h"
#include "vexa/sequencer/effect_track.h"
#include "vexa/sequencer/frame_track.h"
#include "vexa/sequencer/register_track.h"
#include "vexa/sequencer/sequencer.h"

namespace vexa::test {
namespace {

// Reads the alignment of the fields, as a track derived by a client may.
struct Inserter : VexaAncInserterTrack {
  // The return type takes the mask as a plain unsigned number, which is how a client would combine
  // it with a size.
  unsigned int AlignMask() const { return mAlignMask; }
};
struct Extractor : VexaAncExtractorTrack {
  unsigned int AlignMask() const { return mAlignMask; }
};

// Each kind of track names the places and numbers of its ring in its own words.
struct AudioClient : VexaAudioTrack {
  std::array<uint32_t, 6> Names() const {
    // Braces forbid narrowing, so this stops building if one of these members becomes signed or
    // wider than 32 bits.
    return {mDMASlot, mIOSlot, mLastBufferNumber, mCurrentBufferNumber, mTransferCount, mSlotHistoryCount};
  }
  std::array<uint64_t, 9> Ring() const {
    // The two resynchronisation counters share one entry, which keeps the list at nine values; a
    // fresh track must have both at zero.
    return {mRingAddress,   mRingSize,       mBytesPerSample,        mNumStreams,
            mSyncTolerance, mSamplePosition, mCurrentSamplePosition, mResyncRequests + mResyncsScheduled,
            mResyncs};
  }
  int64_t SamplesOfTwoFrames() {
    // The rate is set through the track's own time base. Two frames are then 2 * 1601.6 = 3203.2
    // samples at 48 kHz, truncated to 3203.
    mTimeBase->SetFrameRate(30000, 1001);
    return mTimeBase->FramesToSamples(2, false);
  }
};
struct FrameClient : VexaFrameTrack {
  std::array<int64_t, 8> Names() const {
    // Signed 64-bit elements accept both unsigned 32-bit slot numbers and signed clock values
    // without narrowing, so one array can hold the two.
    return {mDMASlot,       mIOSlot,           mLastBufferNumber, mCurrentBufferNumber,
            mTransferCount, mSlotHistoryCount, mClockRate,        mClockScale};
  }
};
struct EffectClient : VexaEffectTrack {
  std::array<int64_t, 8> Names() const {
    return {mTransferSlot,  mCompleteSlot,     mLastEffectNumber, mCurrentEffectNumber,
            mTransferCount, mSlotHistoryCount, mClockRate,        mClockScale};
  }
};
struct RegisterClient : VexaRegisterTrack {
  std::array<int64_t, 8> Names() const {
    return {mWriteSlot, mReadSlot,         mLastSyncNumber, mCurrentSyncNumber,
            mSyncCount, mSlotHistoryCount, mClockRate,      mClockScale};
  }
};

TEST(SequencerClient, NamesTheRingOfEachKindOfTrackInItsOwnWords) {
  EXPECT_THAT(AudioClient().Names(), testing::Each(0u));
  // The tolerance is the one value that does not start at zero. Each expectation builds a track of
  // its own, so the rate set for the next one cannot affect this.
  EXPECT_THAT(AudioClient().Ring(), testing::ElementsAre(0, 0, 0, 0, 10000, 0, 0, 0, 0));
  EXPECT_EQ(AudioClient().SamplesOfTwoFrames(), 3203);
  EXPECT_THAT(FrameClient().Names(), testing::Each(0));
  EXPECT_THAT(EffectClient().Names(), testing::Each(0));
  EXPECT_THAT(RegisterClient().Names(), testing::Each(0));
}

TEST(SequencerClient, ReachesTheFieldsOfEachKindOfSlot) {
  VexaAudioTrack::SlotInfo audio;
  VexaFrameTrack::SlotInfo frame;
  VexaEffectTrack::SlotInfo effect;
  VexaRegisterTrack::SlotInfo exchange;
  // The statuses must be exactly int32_t and not an enumeration of the same size, since clients
  // store and compare plain negative numbers in them, as is done with -11 and -2 below. A mismatch
  // fails the build rather than the run.
  static_assert(std::is_same_v<decltype(audio.transferStatus), int32_t>);
  static_assert(std::is_same_v<decltype(audio.slotStatus), int32_t>);
  static_assert(std::is_same_v<decltype(frame.transferStatus), int32_t>);
  static_assert(std::is_same_v<decltype(frame.slotStatus), int32_t>);
  static_assert(std::is_same_v<decltype(effect.effectStatus), int32_t>);
  static_assert(std::is_same_v<decltype(exchange.slotStatus), int32_t>);
  static_assert(std::is_same_v<decltype(VexaAudioTrackBufferStatus::slotStatus), int32_t>);
  static_assert(std::is_same_v<decltype(VexaAudioTrackBufferStatus::transferStatus), int32_t>);
  static_assert(std::is_same_v<decltype(VexaFrameTrackBufferStatus::slotStatus), int32_t>);
  static_assert(std::is_same_v<decltype(VexaFrameTrackBufferStatus::transferStatus), int32_t>);
  static_assert(std::is_same_v<decltype(VexaRegisterTrackSyncStatus::slotStatus), int32_t>);

  audio.bufferNumber = 3;
  audio.transferStatus = -11;
  frame.bufferNumber = 4;
  frame.slotStatus = -2;
  exchange.syncNumber = 5;
  VexaAudioTrackBufferStatus audioStatus;
  VexaFrameTrackBufferStatus frameStatus;
  VexaRegisterTrackSyncStatus exchangeStatus;
  // A member of each track, as a pointer to it shows.
  void (VexaAudioTrack::*loadAudio)(const VexaAudioTrack::SlotInfo*, VexaAudioTrackBufferStatus&) =
      &VexaAudioTrack::LoadSlotStatus;
  // Spelling out the whole signature pins it down: the address no longer converts if the function
  // becomes static or const, or if a parameter changes its type.
  void (VexaFrameTrack::*loadFrame)(const VexaFrameTrack::SlotInfo*, VexaFrameTrackBufferStatus&) =
      &VexaFrameTrack::LoadSlotStatus;
  void (VexaRegisterTrack::*loadExchange)(const VexaRegisterTrack::SlotInfo*, VexaRegisterTrackSyncStatus&) =
      &VexaRegisterTrack::LoadSlotStatus;
  // These tracks are never prepared. Loading a status has to work from the slot that is passed in,
  // without a ring behind it.
  VexaAudioTrack audioTrack;
  VexaFrameTrack frameTrack;
  VexaRegisterTrack exchangeTrack;
  (audioTrack.*loadAudio)(&audio, audioStatus);
  (frameTrack.*loadFrame)(&frame, frameStatus);
  (exchangeTrack.*loadExchange)(&exchange, exchangeStatus);
  EXPECT_EQ(std::pair(audioStatus.bufferNumber, audioStatus.transferStatus), std::pair(3u, -11));
  EXPECT_EQ(std::pair(frameStatus.bufferNumber, frameStatus.slotStatus), std::pair(4u, -2));
  EXPECT_EQ(exchangeStatus.syncNumber, 5u);

  effect.effectNumber = 6;
  // The chained assignment needs both flags to be writable and to take a bool, while the task
  // pointer has to start out null.
  effect.effectFlushed = effect.effectComplete = true;
  EXPECT_EQ(effect.tasks, nullptr);
}

TEST(SequencerClient, MakesASequencerFromAName) {
  // Copy-initialisation allows a single user-defined conversion, so this builds only while a
  // constructor accepts the literal directly and is not explicit.
  VexaSequencer sequencer = "Client";
  VexaSequencerStatus status;
  // The status can be asked for before any set-up, and then shows the state None.
  EXPECT_EQ(sequencer.GetStatus(status), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(status.state, VEXA_SequencerState_None);
}

TEST(SequencerClient, ReadsTheTimesOfAStatusAsFourNumbers) {
  VexaEffectTrackStatus effect;
  VexaRegisterTrackStatus track;
  VexaRegisterTrackSyncStatus exchange;
  // The braced list yields int64_t pointers because built-in arrays decay; a std::array in one of
  // the structures would not build here. Writing the last element and adding up the others shows
  // that the times start at zero.
  for (int64_t* times : {effect.times, track.times, exchange.times}) {
    times[3] = -1;
    EXPECT_EQ(times[0] + times[1] + times[2], 0);
  }
  // A pointer cannot tell the extent, so the length of four is checked on the type itself.
  static_assert(std::is_same_v<decltype(effect.times), int64_t[4]>);
}

TEST(SequencerClient, ReachesTheFieldsOfARegisterSlot) {
  VexaRegisterTrack::SlotInfo slot;
  unsigned int count = slot.sequencerSlotCount;
  unsigned int owned = slot.sequencerOwned;
  // The task type is named without a namespace of its own, so client code that declares such a
  // pointer depends on it staying reachable this way.
  _VexaRegSequenceTask* run = slot.taskRun;
  EXPECT_EQ(count + owned, 0u);
  EXPECT_EQ(run, nullptr);
  // Ownership by the sequencer alone must not make the slot look finished in the status loaded
  // from it.
  slot.sequencerOwned = 1;
  VexaRegisterTrackSyncStatus status;
  VexaRegisterTrack().LoadSlotStatus(&slot, status);
  EXPECT_FALSE(status.bufferComplete);
}

TEST(SequencerClient, AlignsAncillaryFieldsToFourBytes) {
  // A mask of 3 rounds a size up with (size + 3) & ~3, so 5 bytes occupy 8 and 8 stay 8.
  EXPECT_EQ(Inserter().AlignMask(), 3u);
  EXPECT_EQ(Extractor().AlignMask(), 3u);
}

}  // namespace
}  // namespace vexa::test
