/*
 * Checks the sequencer tasks built from banks, registers and fields by viewing each one as eight
 * plain words. The layout itself is under test, so reordering the task's members would fail here.
 */
#include "vexa/device/tracks/task_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>

namespace vexa {
namespace {

using Words = std::array<uint32_t, 8>;

constexpr uint32_t kOnes = 0xFFFFFFFF;
// Building a task only needs the bank's offset, 1000 + 3 = 1003, so a null cache is enough.
constexpr RegisterBank kBank{nullptr, 1000};
constexpr Register kControl{3, "Control"};

Words WordsOf(const _VexaRegSequenceTask& task) { return std::bit_cast<Words>(task); }

TEST(TaskBuilder, BuildsTheWordsThatTheDriverReads) {
  EXPECT_EQ(WordsOf(WriteTask(2, kBank, kControl, 7)), (Words{1, kOnes, kOnes, 2, 1003, 7, kOnes, 0}));
  // 6 << 3 is 0x30, and the field's mask 0x18 cuts it to 0x10.
  EXPECT_EQ(WordsOf(WriteTask(2, kBank, kControl.Bits(3, 4), 6)), (Words{1, kOnes, kOnes, 2, 1003, 0x10, 0x18, 0}));
  EXPECT_EQ(WordsOf(ReadTask(kOnes, kBank, kControl)), (Words{2, kOnes, kOnes, kOnes, 1003, 0, 0, 0}));
  EXPECT_EQ(WordsOf(AsEffect(WriteTask(1, 40, 8, 0x18))), (Words{5, kOnes, kOnes, 1, 40, 8, 0x18, 0}));
  EXPECT_EQ(
      WordsOf(OnlyWhen(VEXA_RegSequenceSelect_NotStreaming, VEXA_RegSequenceSelect_Streaming, WriteTask(0, 40, 9))),
      (Words{1, 115, 12, 0, 40, 9, kOnes, 0}));
}

TEST(TaskBuilder, CanLeaveAnEntrysResultAlone) {
  // Every word starts as junk: the 9s must all be replaced, while the 77 in the last word must
  // survive.
  auto entry = std::bit_cast<_VexaRegSequenceTask>(Words{9, 9, 9, 9, 9, 9, 9, 77});
  StoreKeepingResult(entry, ReadTask(1, 40, kWholeRegister));
  EXPECT_EQ(WordsOf(entry), (Words{2, kOnes, kOnes, 1, 40, 0, kOnes, 77}));
}

}  // namespace
}  // namespace vexa
