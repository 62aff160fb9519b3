#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/accessors.h"
#include "tests/support/widget_test.h"
#include "vexa/common/video/video_format.h"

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
