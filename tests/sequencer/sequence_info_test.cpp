/*
 * Checks a table in shared memory that records eight sequences, eight video tracks and eight audio
 * tracks, and who owns which track. The fixture attaches to the block before each test and
 * detaches after it, and the tests call static functions that share this one attachment. Results
 * are checked in two ways: through the functions' own answers, and by mapping the block a second
 * time and comparing values at fixed byte offsets. Those offsets are a contract with other
 * programs, so a changed field size or order has to show up here.
 */
#include "vexa/sequencer/sequence_info.h"

#include <cstring>
#include <thread>

#include "qaz/memory.h"
#include "tests/sequencer/sequencer_test.h"
#include "tests/support/private_shared_memory.h"

namespace vexa::test {
namespace {

using Info = VexaSequenceInfo;

// Makes a recognisable pointer value out of a number. It is only stored and compared and must not
// be dereferenced.
template <typename T>
T* Pointer(uintptr_t address) {
  return reinterpret_cast<T*>(address);
}

// The memory member is constructed before the constructor body opens the block and destroyed after
// the destructor body has closed it; opening it any earlier would bypass that member.
class SequenceInfo : public testing::Test {
 protected:
  SequenceInfo() { EXPECT_OK(Info::Open()); }
  ~SequenceInfo() override { Info::Close(); }

  // As another program would see the block.
  template <typename T>
  std::vector<T> At(size_t offset, size_t count = 1) {
    // The size is 8 bytes of header, 8 * 136 for sequences, 8 * 264 for video tracks and 8 * 296
    // for audio tracks: 8 + 1088 + 2112 + 2368 = 5576. Size and name must match those of the block
    // under test exactly, including the spelling.
    size_t size = 5576;
    void* block = QazMemory::AllocateShared(&size, "VexaSequenceMemoy");
    std::vector<T> values(count);
    // Copies bytes because an offset need not suit the alignment of T.
    std::memcpy(values.data(), static_cast<uint8_t*>(block) + offset, count * sizeof(T));
    QazMemory::FreeShared(block);
    return values;
  }

  PrivateSharedMemory memory;
  // Starts outside the valid entries 0 to 7, so a call that sets nothing is noticed.
  uint32_t index = 99;
};

TEST_F(SequenceInfo, ChecksEntryNumbersAndThenTheAttachment) {
  EXPECT_OK(Info::Open());
  // Opens are counted: the fixture's and the one above make two, so after this Close the block is
  // still attached and a null name is what gets refused. The next Close detaches it.
  EXPECT_OK(Info::Close());
  EXPECT_EQ(Info::CreateSequence(nullptr, index), QAZ_STATUS_NULL);
  EXPECT_OK(Info::Close());

  EXPECT_EQ(Info::CreateSequence("a", index), QAZ_STATUS_NOT_INITIALIZED);
  EXPECT_EQ(Info::ReleaseAudioTrackId(7, 7), QAZ_STATUS_NOT_INITIALIZED);
  // Entry 8 is refused as a bad number even while detached, whereas entry 7 passes that check and
  // fails for want of a block.
  EXPECT_EQ(Info::ReleaseAudioTrackId(7, 8), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Info::PutVideoTrackData(8, 0, {}, {}, {}), QAZ_STATUS_BAD_PARAM);
}

TEST_F(SequenceInfo, StaysAwayFromABlockOfAnotherSizeOrVersion) {
  Info::Close();
  // Each pair is wrong in one respect only: one byte too small with version 1, or the right size
  // with version 2. The values are copied because AllocateShared takes the address of the size.
  for (auto [size, version] : {std::pair<size_t, uint32_t>{5575, 1}, {5576, 2}}) {
    const PrivateSharedMemory other;
    void* block = QazMemory::AllocateShared(&size, "VexaSequenceMemoy");
    std::memcpy(block, &version, sizeof version);
    QazMemory::FreeShared(block);
    EXPECT_EQ(Info::Open(), QAZ_STATUS_FAIL);
    EXPECT_EQ(Info::ReleaseSequence(0), QAZ_STATUS_NOT_INITIALIZED);
  }
}

TEST_F(SequenceInfo, HandsOutTheLowestFreeEntry) {
  const std::string longName(40, 'x');
  for (int i = 0; i < 8; ++i) EXPECT_OK(Info::CreateSequence(longName.c_str(), index));
  EXPECT_EQ(Info::CreateSequence("ninth", index), QAZ_STATUS_FAIL);
  EXPECT_EQ(index, 7u);
  // Byte 0 of an entry is its in-use mark and the name starts at byte 1. Bytes 31 and 32 therefore
  // hold the last two of 32 kept characters, and byte 33 ends the string.
  EXPECT_THAT(At<char>(8 + 31, 3), ElementsAre('x', 'x', 0));

  EXPECT_OK(Info::ReleaseSequence(3));
  EXPECT_OK(Info::CreateSequence("ab", index));
  EXPECT_EQ(index, 3u);
  // The zeros after "ab" show that the longer name which was here before has been wiped and not
  // just overwritten at its start.
  EXPECT_THAT(At<char>(8 + 3 * 136, 5), ElementsAre(1, 'a', 'b', 0, 0));
}

TEST_F(SequenceInfo, ReleasesATrackOnlyForItsOwner) {
  // Even entries go to sequence 0 and odd ones to sequence 1.
  for (uint32_t i = 0; i < 8; ++i) EXPECT_OK(Info::GetVideoTrackId(i % 2, index));
  EXPECT_EQ(Info::GetVideoTrackId(0, index), QAZ_STATUS_FAIL);
  EXPECT_EQ(index, kNone);
  EXPECT_OK(Info::GetAudioTrackId(1, index));

  EXPECT_EQ(Info::ReleaseAudioTrackId(0, 1), QAZ_STATUS_FAIL);
  EXPECT_EQ(Info::ReleaseVideoTrackId(1, 2), QAZ_STATUS_FAIL);
  EXPECT_OK(Info::ReleaseVideoTrackId(0, 2));
  // Releasing a sequence also frees the tracks it owns, here video 1, 3, 5 and 7 and audio 0.
  // Entry 2 was released by its owner, so 0, 4 and 6 remain.
  EXPECT_OK(Info::ReleaseSequence(1));

  cSeqInfo info;
  EXPECT_OK(Info::GetSequenceInfo(info));
  std::vector<int> inUse;
  for (const auto& entry : info.videoTracks) inUse.push_back(entry.inUse);
  EXPECT_THAT(inUse, ElementsAre(1, 0, 0, 0, 1, 0, 1, 0));
  EXPECT_EQ(info.audioTracks[0].sequence, kNone);
}

TEST_F(SequenceInfo, ReleasesAllTracksOfOneKindThatASequenceOwns) {
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_OK(Info::GetVideoTrackId(i % 2, index));
    EXPECT_OK(Info::GetAudioTrackId(i % 2, index));
  }
  EXPECT_OK(Info::ReleaseVideoTracks(0));
  EXPECT_OK(Info::ReleaseAudioTracks(1));
  // Sequence 5 owns nothing, which is no error; only a number beyond 7 is.
  EXPECT_OK(Info::ReleaseAudioTracks(5));
  EXPECT_EQ(Info::ReleaseVideoTracks(8), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Info::ReleaseAudioTracks(8), QAZ_STATUS_BAD_PARAM);

  cSeqInfo info;
  EXPECT_OK(Info::GetSequenceInfo(info));
  std::vector<std::pair<int, uint32_t>> video;
  std::vector<std::pair<int, uint32_t>> audio;
  for (uint32_t i = 0; i < 4; ++i) {
    video.emplace_back(info.videoTracks[i].inUse, info.videoTracks[i].sequence);
    audio.emplace_back(info.audioTracks[i].inUse, info.audioTracks[i].sequence);
  }
  EXPECT_THAT(video, ElementsAre(std::pair(0, kNone), std::pair(1, 1u), std::pair(0, kNone), std::pair(1, 1u)));
  EXPECT_THAT(audio, ElementsAre(std::pair(1, 0u), std::pair(0, kNone), std::pair(1, 0u), std::pair(0, kNone)));

  Info::Close();
  EXPECT_EQ(Info::ReleaseVideoTracks(0), QAZ_STATUS_NOT_INITIALIZED);
  EXPECT_OK(Info::Open());
}

TEST_F(SequenceInfo, LaysTheRecordsOutAlikeOnEveryProcessor) {
  EXPECT_OK(Info::PutSequenceData(1, {.runTime = -5, .flushStateCount = 9}));
  EXPECT_THAT(At<uint32_t>(0), ElementsAre(1));
  EXPECT_THAT(At<int64_t>(8 + 136 + 48), ElementsAre(-5));
  EXPECT_THAT(At<uint32_t>(8 + 136 + 132), ElementsAre(9));

  const VexaVideoTrackBufferStatus picture{
      Pointer<void>(0x11), 12,    13,   Pointer<void>(0x14), {1, 2, 3, 4}, true,  false,
      QAZ_STATUS_IO,       false, true, QAZ_STATUS_FAIL,     true,         false, 15};
  const std::list<VexaFrameBufferInfo> ten(10, {Pointer<VexaVideoTrackWidget>(0x20), 3, 6, 1});
  EXPECT_OK(Info::PutVideoTrackData(0, 1, {1, 2, 3, 4, {5, 6, 7, 8}}, picture, ten));
  // Entry 1 of the video tracks, which begin after the header and the sequences at 8 + 8 * 136 =
  // 1096.
  constexpr size_t kVideo = 1096 + 264;
  EXPECT_THAT(At<uint32_t>(kVideo + 8, 4), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(At<int64_t>(kVideo + 24, 4), ElementsAre(5, 6, 7, 8));
  // Each pointer takes four bytes whatever the pointer size of the program, or the numbers after
  // it would shift.
  EXPECT_THAT(At<uint32_t>(kVideo + 56, 4), ElementsAre(0x11, 12, 13, 0x14));
  EXPECT_THAT(At<int32_t>(kVideo + 56 + 52), ElementsAre(-8));
  EXPECT_THAT(At<uint8_t>(kVideo + 56 + 56, 4), ElementsAre(0, 1, 0, 0));
  // Ten buffers were passed, but an entry has room for eight, so the stored count is 8.
  EXPECT_THAT(At<uint32_t>(kVideo + 56 + 68, 2), ElementsAre(15, 8));

  EXPECT_OK(Info::PutVideoTrackData(0, 1, {}, {}, {{}}));
  EXPECT_THAT(At<uint32_t>(kVideo + 128, 2), ElementsAre(1, 0));
  // Only one buffer was put this time, and the eighth record still holds the earlier values:
  // readers must go by the count. The fifth word lies behind the last record and stays 0, so the
  // ten did not run over.
  EXPECT_THAT(At<uint32_t>(kVideo + 132 + 7 * 16, 5), ElementsAre(0x20, 3, 6, 1, 0));

  const VexaAudioTrackBufferStatus sound{
      Pointer<void>(0x21), 22,    23,  24, 25, 26, Pointer<void>(0x27), {}, false, false, {}, false, false,
      QAZ_STATUS_FAIL,     false, true};
  EXPECT_OK(Info::PutAudioTrackData(0, 7, {1, 2, 3, 0x400000000, 5, 6, {}}, sound, {{}, {}}));
  constexpr size_t kAudio = 3208 + 7 * 296;
  // The fourth word is padding that brings the 64-bit value to offset 24, as 8 + 3 * 4 = 20 is not
  // a multiple of eight.
  EXPECT_THAT(At<uint32_t>(kAudio + 8, 4), ElementsAre(1, 2, 3, 0));
  EXPECT_THAT(At<uint64_t>(kAudio + 24), ElementsAre(0x400000000));
  EXPECT_THAT(At<uint32_t>(kAudio + 32, 2), ElementsAre(5, 6));
  EXPECT_THAT(At<uint32_t>(kAudio + 72, 4), ElementsAre(0x21, 22, 23, 24));
  EXPECT_THAT(At<uint32_t>(kAudio + 72 + 24, 2), ElementsAre(26, 0x27));
  EXPECT_THAT(At<int32_t>(kAudio + 72 + 76), ElementsAre(-2));
  EXPECT_THAT(At<uint8_t>(kAudio + 72 + 80, 2), ElementsAre(0, 1));
  EXPECT_THAT(At<uint32_t>(kAudio + 160), ElementsAre(2));
}

// An entry that two sequences had claimed at once could be released by only one of them.
TEST_F(SequenceInfo, NeverGivesOneEntryToTwoClaimants) {
  // The threads are joined when this vector goes, which is before the fixture detaches the block.
  std::vector<std::jthread> claimants;
  for (uint32_t sequence = 0; sequence < 4; ++sequence) {
    claimants.emplace_back([sequence] {
      for (int i = 0; i < 20000; ++i) {
        uint32_t id = 0;
        // Four claimants hold at most one of eight entries each, so a free one is always left and
        // a failure here cannot come from a full table.
        ASSERT_OK(Info::GetVideoTrackId(sequence, id));
        ASSERT_OK(Info::ReleaseVideoTrackId(sequence, id));
      }
    });
  }
}

}  // namespace
}  // namespace vexa::test
