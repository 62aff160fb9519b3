/*
 * Builds video and HDMI configurations from a format and a short description of the pixel coding,
 * and supplies the fixture that sends them to a 4K output. The recording classes wrap a
 * configuration to log which getters a widget calls, and can make one of them fail. The fixture
 * holds two widget objects on one board, so that what one has stored can be read through the
 * other.
 */
#pragma once

#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "sim/models/hdmi_4k_output.h"
#include "tests/support/widget_test.h"
#include "vexa/common/display/hdmi_configuration.h"
#include "vexa/common/video/video_configuration.h"

// Short ways to describe pictures in the tests of the HDMI outputs.
namespace vexa::test {

// The field bits counts bits per component. A range left out stays Unknown, so a test that cares
// about it must set it, for example with Rgb(8).In(range).
struct Coding {
  VexaVideoColorSpace colorSpace;
  VexaVideoSampling sampling;
  int bits;
  VexaVideoColorRange range = VEXA_VideoColorRange_Unknown;

  // Returns a changed copy, so a shared Coding is never altered.
  Coding In(VexaVideoColorRange other) const { return {colorSpace, sampling, bits, other}; }
};

inline Coding Rgb(int bits) { return {VEXA_VideoColorSpace_RGB, VEXA_VideoSampling_444, bits}; }
inline Coding Yuv444(int bits) { return {VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_444, bits}; }
inline Coding Yuv422(int bits) { return {VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_422, bits}; }
inline Coding Yuv420(int bits) { return {VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_420, bits}; }

template <typename Configuration>
Configuration Configured(VexaVideoFormat format, const Coding& coding) {
  Configuration configuration;
  configuration.SetVideoFormat(format);
  configuration.SetVideoColorSpace(coding.colorSpace);
  configuration.SetVideoColorRange(coding.range);
  configuration.SetVideoSampling(coding.sampling);
  // Turns bits into the enumerator's value: 8 gives 1, 10 gives 2 and 12 gives 3. An odd number
  // would be rounded down to the depth below, so only even ones make sense.
  configuration.SetVideoBitDepth(static_cast<VexaVideoBitDepth>((coding.bits - 6) / 2));
  return configuration;
}

// Without a coding, the source is 10-bit YUV 4:2:2.
inline VexaVideoConfiguration Source(VexaVideoFormat format, const Coding& coding = Yuv422(10)) {
  return Configured<VexaVideoConfiguration>(format, coding);
}

inline VexaHDMIConfiguration Hdmi(VexaVideoFormat format, const Coding& coding) {
  return Configured<VexaHDMIConfiguration>(format, coding);
}

inline VexaHDMIConfiguration Dvi(VexaVideoFormat format) {
  // DVI mode is set on top of plain 8-bit RGB; the colour range stays Unknown.
  VexaHDMIConfiguration configuration = Hdmi(format, Rgb(8));
  configuration.SetDVIMode(true);
  return configuration;
}

/// A configuration that notes each getter of its coding that it is asked, and fails the one named.
template <typename Configuration>
class Asked : public Configuration {
 public:
  // The name to fail is the getter's without its prefix, such as "Sampling" or "BitDepth". The
  // configuration is copied, so later changes to the original do not show here.
  explicit Asked(const Configuration& configuration, std::string failing = {})
      : Configuration(configuration), mFailing(std::move(failing)) {}

  QazStatus GetVideoFormat(VexaVideoFormat& value) const override {
    return Note("Format", [&] { return Configuration::GetVideoFormat(value); });
  }
  QazStatus GetVideoColorSpace(VexaVideoColorSpace& value) const override {
    return Note("ColorSpace", [&] { return Configuration::GetVideoColorSpace(value); });
  }
  QazStatus GetVideoColorRange(VexaVideoColorRange& value) const override {
    return Note("ColorRange", [&] { return Configuration::GetVideoColorRange(value); });
  }
  QazStatus GetVideoSampling(VexaVideoSampling& value) const override {
    return Note("Sampling", [&] { return Configuration::GetVideoSampling(value); });
  }
  QazStatus GetVideoBitDepth(VexaVideoBitDepth& value) const override {
    return Note("BitDepth", [&] { return Configuration::GetVideoBitDepth(value); });
  }

  // Holds the names in the order of the calls, repeats included. It is mutable because the getters
  // are const.
  mutable std::vector<std::string> asked;

 protected:
  template <typename Get>
  QazStatus Note(const char* getter, Get get) const {
    // Noted before the failure is decided, so a failed question is in the list too.
    asked.emplace_back(getter);
    // Compares the text, as one side is a std::string. On a failure get is not run, so the
    // caller's value keeps what it had.
    return getter == mFailing ? QAZ_STATUS_FAIL : get();
  }

 private:
  std::string mFailing;
};

// Adds the aspect ratio, which is noted and failed in the same way under "AspectRatio".
class AskedSource : public Asked<VexaVideoConfiguration> {
 public:
  using Asked::Asked;
  QazStatus GetVideoAspectRatio(VexaVideoAspectRatio& value) const override {
    return Note("AspectRatio", [&] { return VexaVideoConfiguration::GetVideoAspectRatio(value); });
  }
};

// Adds the DVI mode, noted under "DVIMode".
class AskedOutput : public Asked<VexaHDMIConfiguration> {
 public:
  using Asked::Asked;
  QazStatus GetDVIMode(bool& value) const override {
    return Note("DVIMode", [&] { return VexaHDMIConfiguration::GetDVIMode(value); });
  }
};

// The sum is kept in an int and reduced at the end, so the bytes do not wrap on the way. This is
// the checksum rule of an InfoFrame: header, checksum and payload add up to a multiple of 256.
MATCHER(SumsToZero, "") { return std::accumulate(arg.begin(), arg.end(), 0) % 256 == 0; }

/// A 4K output of Femu with its chip model, and a second widget object that sees what the first has stored.
template <typename W, uint32_t kFirstRegister>
class Hdmi4kOutputTest : public WidgetTest<W, kFemu> {
 protected:
  Hdmi4kOutputTest() {
    this->widget.ResetConfiguration();  // Empty virtual registers would read as luminances of 0.
    // The reset has itself sent messages; clearing the log leaves a test with only its own.
    this->board.ClearLog();
  }

  QazStatus SetSource(const VexaVideoConfiguration& source) { return this->widget.SetSourceConfiguration(&source); }

  QazStatus SendVideo(const VexaVideoConfiguration& source, const VexaHDMIConfiguration& output) {
    // Clears the model's log first, so afterwards it holds only what this one call sent.
    model.ClearLog();
    return this->widget.ConfigureHDMIVideo(&source, &output);
  }

  /// The output in force, as a client that was never told the colour range sees it.
  VexaHDMIConfiguration Output() {
    VexaHDMIConfiguration output;
    // Asks the second object, so the answer comes from what is stored on the board and not from
    // members of the first.
    EXPECT_EQ(other.GetSinkConfiguration(&output), QAZ_STATUS_SUCCESS);
    return output;
  }

  // Both references are set before the constructor's body runs, so the model is already attached
  // when the configuration is reset.
  sim::Hdmi4kOutput& model = this->board.template Attach<sim::Hdmi4kOutput>(kFirstRegister);
  W& other = this->template Map<W>();
};

}  // namespace vexa::test
