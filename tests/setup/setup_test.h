/*
 * Shared ground for the setup utility tests: builders for typical pictures, readers that turn
 * getters and registers into plain values, and a fixture template that opens a utility on a
 * simulated board. A derived fixture marks the select registers, its tests run a recipe, and Field
 * with its relatives reads the result as one word per block. The fixture owns the clock, the
 * driver and the utility, and their order of declaration matters.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/driver.h"
#include "sim/equipment.h"
#include "sim/models/sdi_receiver.h"
#include "tests/support/test_clock.h"
#include "tests/support/value_of.h"
#include "vexa/common/buffer/frame_buffer_configuration.h"
#include "vexa/setup/setup_widgets.h"

namespace vexa::test {

using Words = std::vector<uint32_t>;

inline constexpr auto kHD = VEXA_VideoFormat_1920x1080p_2500;
inline constexpr auto kFastHD = VEXA_VideoFormat_1920x1080p_5000;
inline constexpr auto kQuad = VEXA_VideoFormat_3840x2160p_2500_Quad;
inline constexpr auto kFastQuad = VEXA_VideoFormat_3840x2160p_5000_Quad;
inline constexpr auto kHalves = VEXA_VideoFormat_4096x2160p_2398_Split;
inline constexpr auto kYuv8 = VEXA_PixelFormat_YCbCr8;

/// What a select holds until a recipe writes it: 0xEE in bits 0 to 7, and in bits 16 to 23 for link B.
inline constexpr uint32_t kUnset = 0xEE;

inline VexaVideoConfiguration Yuv(VexaVideoFormat format) {
  VexaVideoConfiguration picture(format);
  picture.SetVideoColorSpace(VEXA_VideoColorSpace_YUV709);
  picture.SetVideoSampling(VEXA_VideoSampling_422);
  return picture;
}

// Full range is set explicitly, so a test can see whether a recipe narrows the caller's picture to
// SMPTE range.
inline VexaVideoConfiguration Rgb(VexaVideoFormat format) {
  VexaVideoConfiguration picture(format);
  picture.SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  picture.SetVideoSampling(VEXA_VideoSampling_444);
  picture.SetVideoColorRange(VEXA_VideoColorRange_Full);
  return picture;
}

inline VexaVideoFormat FormatOf(const VexaVideoConfiguration& picture) {
  return ValueOf(picture, &VexaVideoConfiguration::GetVideoFormat);
}

inline VexaVideoColorRange RangeOf(const VexaVideoConfiguration& picture) {
  return ValueOf(picture, &VexaVideoConfiguration::GetVideoColorRange);
}

/// The picture that a converter has been set to deliver.
VexaVideoConfiguration OutputOf(auto* converter) {
  VexaVideoConfiguration picture;
  converter->GetOutputVideoConfiguration(&picture);
  return picture;
}

/// Each frame buffer's stored video format, channel and base address; all 0 if it has none.
std::vector<Words> Layouts(const auto& buffers) {
  std::vector<Words> layouts;
  for (auto* buffer : buffers) {
    // Missing buffers are skipped, so the list can be shorter than the array.
    if (buffer == nullptr) continue;
    VexaFrameBufferConfiguration layout;
    buffer->GetFrameBufferConfiguration(&layout);
    // The casts are needed because a braced list of unsigned words does not accept an enum value
    // that would be narrowed.
    layouts.push_back({static_cast<uint32_t>(ValueOf(layout, &VexaVideoBufferConfiguration::GetVideoFormat)),
                       static_cast<uint32_t>(ValueOf(layout, &VexaVideoBufferConfiguration::GetVideoChannel)),
                       ValueOf(layout, &VexaFrameBufferConfiguration::GetFrameBufferBaseAddress)});
  }
  return layouts;
}

/// An operation's status, and what it printed.
using Outcome = std::pair<QazStatus, std::string>;

inline Outcome Printing(const std::function<QazStatus()>& operation) {
  // Googletest allows one capture of standard output at a time, so an operation passed in must not
  // call Printing itself.
  testing::internal::CaptureStdout();
  const QazStatus status = operation();
  return {status, testing::internal::GetCapturedStdout()};
}

/// A utility that has opened a simulated board, without starting its hardware.
template <typename Utility, _VexaDeviceType kType>
class SetupTest : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so tests can rely on an open
  // device.
  void SetUp() override { ASSERT_EQ(utility.initializeDevice(0, false), QAZ_STATUS_SUCCESS); }

  // The index has to be that of an attached receiver, as the result is dereferenced at once;
  // ConnectAll uses 0 to 3.
  sim::SdiReceiver& Input(size_t index) { return *board.Attached<sim::SdiReceiver>(index); }

  void ConnectAll(const sim::SdiSignal& signal) {
    for (size_t input = 0; input < 4; ++input) Input(input).Connect(signal);
  }

  /// Some bits of one register of each block.
  Words Field(const Words& blocks, uint32_t offset, uint32_t mask, uint32_t shift = 0) const {
    Words values;
    // The shift binds tighter than the mask, so the mask applies to the shifted value: mask 0xF
    // with shift 12 reads bits 12 to 15.
    for (const uint32_t base : blocks) values.push_back(board.Register(base + offset) >> shift & mask);
    return values;
  }

  Words Sources(const Words& blocks) const { return Field(blocks, 63, 0xFF); }
  Words LinkB(const Words& blocks) const { return Field(blocks, 63, 0xFF, 16); }

  static constexpr uint32_t kOff = 2;

  void SwitchOff(const Words& frameBuffers) {
    // Writes the whole register, so any other bits in it become 0.
    for (const uint32_t base : frameBuffers) board.SetRegister(base + 10, kOff);
  }

  /// 1 for each frame buffer that is on.
  Words Running(const Words& blocks) const {
    Words modes = Field(blocks, 10, 3);
    // Every mode other than off counts as running.
    for (uint32_t& mode : modes) mode = mode != kOff;
    return modes;
  }

  void Unset(std::initializer_list<Words> kinds) {
    for (const Words& blocks : kinds) {
      // Marks both links at once, giving 0x00EE00EE.
      for (const uint32_t base : blocks) board.SetRegister(base + 63, kUnset << 16 | kUnset);
    }
  }

  // Members are built in this order and destroyed in reverse, so the utility goes away while the
  // driver and the board it uses still exist.
  TestClock clock;
  sim::Driver driver;
  sim::Board& board = sim::Equip(driver.AddBoard(kType, 1));
  Utility utility{sim::RegisterAllBoards};
  // A reference, so tests see the utility's present widgets, including null pointers after a
  // release.
  const VexaSetupWidgets& widgets = utility.getWidgets();

  VexaVideoConfiguration picture;
  uint32_t size = 0;
};

}  // namespace vexa::test
