#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/accessors.h"
#include "tests/support/widget_test.h"
#include "vexa/common/video/video_format.h"
#include "vexa/widgets/codec/codec_output_timing.h"

namespace vexa::test {

using Bytes = std::vector<uint8_t>;
using Words = std::vector<uint32_t>;
using testing::EndsWith;
using testing::HasSubstr;

inline constexpr VexaVideoFormat k486i = VEXA_VideoFormat_720x486i_2997;
inline constexpr VexaVideoFormat k1080i = VEXA_VideoFormat_1920x1080i_2997;
inline constexpr VexaVideoFormat k1080psf = VEXA_VideoFormat_1920x1080psf_2398;
inline constexpr VexaVideoFormat k1080p24 = VEXA_VideoFormat_1920x1080p_2398;
inline constexpr VexaVideoFormat k1080p60 = VEXA_VideoFormat_1920x1080p_5994;
inline constexpr VexaVideoFormat kUhd = VEXA_VideoFormat_3840x2160p_2398_Quad;

inline constexpr sim::Failure kBroken = sim::Failure::Transport();

/// A register with a number in each half.
constexpr uint32_t HighLow(uint32_t high, uint32_t low) { return high << 16 | low; }

/// A raw register read of board register `reg` that goes straight into the caller's word: a failed transport leaves
/// the word as it was, a driver failure gives the driver's 0, and a read gives the field's `value`.
inline void ExpectStraightRead(sim::Board& board, uint32_t reg, uint32_t value,
                               const std::function<QazStatus(uint32_t*)>& read) {
  uint32_t word = 7;
  board.FailReads(reg, sim::Failure::Transport());
  EXPECT_EQ(read(&word), QAZ_STATUS_IO);
  EXPECT_EQ(word, 7u);
  board.FailReads(reg, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(read(&word), QAZ_STATUS_DISABLED);
  EXPECT_EQ(word, 0u);
  board.ClearFailures();
  EXPECT_EQ(read(&word), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(word, value);
  EXPECT_EQ(read(nullptr), QAZ_STATUS_NULL);
}

/// Each getter of a decoder's output timing that reads the block gives that read's status, a 1 included.
inline void ExpectTimingReadsPassTheirStatusOn(Bench& bench, VexaCodecOutputTiming& timing) {
  using Timing = VexaCodecOutputTiming;
  uint32_t value = 0;
  for (const auto get :
       {&Timing::GetVideoHeight, &Timing::GetVideoWidth, &Timing::GetActiveWidth, &Timing::GetField2BlankLineStart,
        &Timing::GetField1BlankLineEnd, &Timing::GetField2BlankLineEnd, &Timing::GetFIDTransitionLineLow,
        &Timing::GetFIDTransitionLineHigh, &Timing::GetVideoHCadence, &Timing::GetVideoTimingVPhase,
        &Timing::GetVideoTimingHPhase}) {
    bench.ExpectEveryFailureReported([&] { return (timing.*get)(value); }, StatusOne::kPassesOn);
  }
}

/// Collects standard output and standard error until the end of the scope, when it hands on what was not taken if the
/// test has failed.
class Console {
 public:
  Console() {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
  }

  ~Console() {
    const std::string rest = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    if (testing::Test::HasFailure()) std::fputs((mFailures + rest).c_str(), stdout);
  }

  /// What has been printed since the last call.
  std::string TakeErrors() {
    std::string text = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    return text;
  }

  std::string TakeOutput() {
    std::string text = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    mFailures += text;  // A failed expectation is printed there too.
    return text;
  }

 private:
  std::string mFailures;
};

template <typename Configuration, typename Quality>
Configuration MakeRing(VexaVideoFormat format, Quality quality, uint32_t base, uint32_t size, uint32_t number) {
  Configuration configuration(format, quality);
  configuration.SetFrameBufferBaseAddress(base);
  configuration.SetFrameBufferSize(size);
  configuration.SetFrameBufferNumber(number);
  return configuration;
}

/// ExpectAccessors with the registers counted from `base`.
template <typename Widget, typename Value>
void ExpectFields(sim::Board& board, Widget& widget, uint32_t base,
                  std::initializer_list<Accessors<Widget, Value>> cases) {
  for (Accessors<Widget, Value> row : cases) {
    row.reg += base;
    ExpectAccessors<Widget, Value>(board, widget, {row});
  }
}

}  // namespace vexa::test
