/*
 * Checks that objects which save and restore their state as numbered 32-bit words do so without
 * loss. Each row of kClasses gives a class, a layout string with one letter per word, and a
 * function that runs its computing methods. The StateObject fixture builds a new object from the
 * row for each test. One test restores word after word and looks for effects on the others; the
 * second restores random words, runs the computing methods and copies the state to a second
 * object. Kept predicts from the layout what each word should read back as.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "vexa/common/audio/audio_buffer_configuration.h"
#include "vexa/common/audio/audio_configuration.h"
#include "vexa/common/audio/ring_buffer_configuration.h"
#include "vexa/common/buffer/anc_buffer_configuration.h"
#include "vexa/common/buffer/frame_buffer_configuration.h"
#include "vexa/common/buffer/histogram_buffer_configuration.h"
#include "vexa/common/buffer/video_buffer_configuration.h"
#include "vexa/common/codec/codec_configuration.h"
#include "vexa/common/color/lut_channel.h"
#include "vexa/common/display/display_id.h"
#include "vexa/common/display/hdmi_configuration.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"

namespace {

using Words = std::vector<uint32_t>;

// Calls the getters from left to right, each with a zeroed output. A getter that does not succeed
// must leave that output equal to zero. The downcast is unchecked, so the object has to be a Class
// or derive from it.
template <typename Class, typename... Values>
void Ask(const VexaStateRegisterObject& object, QazStatus (Class::*... getters)(Values&) const) {
  const auto ask = [&]<typename Value>(QazStatus (Class::*getter)(Value&) const) {
    Value value{};
    const QazStatus status = (static_cast<const Class&>(object).*getter)(value);
    EXPECT_TRUE(status == QAZ_STATUS_SUCCESS || value == Value{}) << "a getter wrote its output and gave " << status;
  };
  (ask(getters), ...);
}

// These run what indexes, divides or converts with the restored values.
void UseNothing(VexaStateRegisterObject&) {}

void UseTransport(VexaStateRegisterObject& object) {
  using T = VexaVideoTransport;
  Ask(object, &T::GetVideoWidth, &T::GetActiveHeight, &T::GetField1BlankLineStart, &T::GetField2BlankLineEnd);
}

void UseInternalTransport(VexaStateRegisterObject& object) { Ask(object, &VexaInternalTransport::GetInternalWidth); }

void UseSDITransport(VexaStateRegisterObject& object) { Ask(object, &VexaSDITransport::GetNumberOfTransportLinks); }

void UsePicture(VexaStateRegisterObject& object) {
  using T = VexaVideoConfiguration;
  Ask(object, &T::GetVideoWidth, &T::GetVideoHeight, &T::GetVideoFrameRate, &T::GetVideoScan);
}

void UseVideoBuffer(VexaStateRegisterObject& object) {
  using T = VexaVideoBufferConfiguration;
  // The FrameBuffer row uses this function too, so its class must derive from
  // VexaVideoBufferConfiguration for the downcast in Ask to be valid.
  Ask(object, &T::GetPictureSize, &T::GetPicturePitch, &T::GetPictureField2Offset, &T::GetPictureTotalWidth,
      &T::GetChannelPitch, &T::GetChannelField1Offset, &T::GetChannelField2Offset, &T::GetChannelTotalWidth);
}

void UseAudio(VexaStateRegisterObject& object) { Ask(object, &VexaAudioConfiguration::GetNumberOfAudioChannels); }

void UseAudioBuffer(VexaStateRegisterObject& object) {
  Ask(object, &VexaAudioBufferConfiguration::GetBytesPerInterleavedChannels);
}

void UseRing(VexaStateRegisterObject& object) {
  using T = VexaRingBufferConfiguration;
  Ask(object, &T::GetSampleResolution, &T::GetRingAlignSize, &T::GetCaptureAlignOffset);
}

// ConstructTable runs on the object under test itself, and the words saved afterwards must still
// be the restored ones.
void UseLUTChannel(VexaStateRegisterObject& object) { static_cast<VexaLUTChannel&>(object).ConstructTable(); }

// Turns a constructor into a plain function pointer, which the constexpr table can hold, and gives
// every caller an object of its own.
template <typename Class>
std::unique_ptr<VexaStateRegisterObject> Make() {
  return std::make_unique<Class>();
}

// The length of layout is also the expected state size, so spare words at the end need their dots.
// A word missing from the string would go untested.
struct StateClass {
  const char* name;
  std::unique_ptr<VexaStateRegisterObject> (*make)();
  // One letter a word: (w)hole, (h)alf, (f)lag, (s)ingle precision, that many flag bits, or a dot for a spare word.
  std::string_view layout;
  void (*use)(VexaStateRegisterObject&) = UseNothing;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes test names
// from its output. The names must therefore be unique and hold just letters, digits and
// underscores.
void PrintTo(const StateClass& tested, std::ostream* stream) { *stream << tested.name; }

// clang-format off
constexpr StateClass kClasses[] = {
    {"VideoTransport",    Make<VexaVideoTransport>,               "www.....",         UseTransport},
    {"InternalTransport", Make<VexaInternalTransport>,            "www.....w...",     UseInternalTransport},
    {"SDITransport",      Make<VexaSDITransport>,                 "www.....ww..",     UseSDITransport},
    {"VideoBuffer",       Make<VexaVideoBufferConfiguration>,     "wwwww...",         UseVideoBuffer},
    {"FrameBuffer",       Make<VexaFrameBufferConfiguration>,     "wwwww...wwwf....", UseVideoBuffer},
    {"Video",             Make<VexaVideoConfiguration>,           "wwwwwww.........", UsePicture},
    {"Audio",             Make<VexaAudioConfiguration>,           "w.......",         UseAudio},
    {"AudioBuffer",       Make<VexaAudioBufferConfiguration>,     "ww......",         UseAudioBuffer},
    {"RingBuffer",        Make<VexaRingBufferConfiguration>,      "ww......wwww....wwwwwwwwwww.....", UseRing},
    {"AncBuffer",         Make<VexaAncBufferConfiguration>,       "wwwwwww........."},
    {"HistogramBuffer",   Make<VexaHistogramBufferConfiguration>, "www....."},
    {"LUTChannel",        Make<VexaLUTChannel>,                   "ssssssww",         UseLUTChannel},
    {"DisplayID",         Make<VexaDisplayID>,                    "w8w4wwww4w1ww9.."},
    {"HDMI",              Make<VexaHDMIConfiguration>,            "wwwwffwwhhhhf..."},
    {"DNxCodec",          Make<VexaDNxcodecConfiguration>,        "wwwww..."},
    {"ProResCodec",       Make<VexaProResCodecConfiguration>,     "wwwww..."},
};
// clang-format on

// What a word of that kind keeps of a value.
uint32_t Kept(char kind, uint32_t value) {
  switch (kind) {
    case '.':
      return 0;
    case 'w':
    case 's':
      return value;
    case 'h':
      return value & 0xFFFF;
    case 'f':
      // A flag reads back as 1 for whatever nonzero value was restored.
      return value != 0;
    default:
      // A digit n keeps the low n bits: for '9' the mask is 0x1FF, and 0x4123F5AD becomes 0x1AD.
      return value & ((1u << (kind - '0')) - 1);
  }
}

class StateObject : public testing::TestWithParam<StateClass> {
 protected:
  // Converting a NaN may change its bits, so that all of them count as one.
  Words Comparable(Words words) const {
    for (size_t i = 0; i < words.size(); ++i) {
      // Limited to 's' words: in a 'w' word the same bits are an ordinary number and must come
      // back exactly.
      if (mLayout[i] == 's' && std::isnan(std::bit_cast<float>(words[i]))) words[i] = 0x7FC00000;
    }
    return words;
  }

  Words Save(const VexaStateRegisterObject& object) const {
    Words words;
    // Counts by the layout and not by GetStateSize, which the first test compares with it before
    // saving anything.
    for (uint32_t i = 0; i < mLayout.size(); ++i) words.push_back(object.SaveState(i));
    return Comparable(words);
  }

  const std::string_view mLayout = GetParam().layout;
  const std::unique_ptr<VexaStateRegisterObject> mObject = GetParam().make();
};

TEST_P(StateObject, EachWordCarriesItsOwnFieldAndNothingLiesBeyond) {
  const auto size = static_cast<uint32_t>(mLayout.size());
  ASSERT_EQ(mObject->GetStateSize(), size);

  // Words not yet restored are expected to keep the defaults of the new object.
  Words expected = Save(*mObject);
  for (uint32_t i = 0; i < size; ++i) {
    // Adding the index makes neighbouring words differ, so swapped fields show. Read as a float
    // the value is about 10.25, so no NaN is involved here.
    const uint32_t value = 0x4123F5A0 + i;
    mObject->RestoreState(i, value);
    expected[i] = Kept(mLayout[i], value);
    // Comparing all words after each step catches a restore that spills into another field, and
    // names the word that did it.
    ASSERT_EQ(Save(*mObject), expected) << "after word " << i;
  }

  // Indices past the end must read as 0 and ignore writes. The last two would turn negative if
  // they were narrowed to a signed int.
  for (const uint32_t beyond : {size, size + 8, 0x80000000u, 0xFFFFFFFFu}) {
    mObject->RestoreState(beyond, 0xFFFFFFFF);
    EXPECT_EQ(mObject->SaveState(beyond), 0u);
    EXPECT_EQ(Save(*mObject), expected);
  }
}

TEST_P(StateObject, TakesAnyWordsAndGivesThemBack) {
  // Besides the integer limits these hold, as floats, infinity, NaN, negative zero and the lowest
  // finite value.
  constexpr uint32_t kExtremes[] = {0, 0x7F800000, 0x7FFFFFFF, 0x80000000, 0xFF7FFFFF, 0xFFFFFFFF};
  // The fixed seed gives the same sequence on every run, so a reported round can be reproduced.
  std::mt19937 random(1);
  // Small values are mostly valid enumerators, which get past the first checks.
  const auto anyWord = [&]() -> uint32_t {
    // Remainders 4 and 5 share the default case, so a third of the words lie between 0 and 4.
    switch (random() % 6) {
      case 0:
        return static_cast<uint32_t>(random());
      case 1:
        return kExtremes[random() % std::size(kExtremes)];
      case 2:
        return random() % 256;
      case 3:
        return random() % 36;
      default:
        return random() % 5;
    }
  };

  for (int round = 0; round < 500; ++round) {
    Words expected;
    for (uint32_t i = 0; i < mLayout.size(); ++i) {
      const uint32_t value = anyWord();
      mObject->RestoreState(i, value);
      expected.push_back(Kept(mLayout[i], value));
    }
    // Runs once all words are in place, since the methods combine several fields. Whatever it does
    // must not alter the saved state, because expected was filled beforehand.
    GetParam().use(*mObject);

    const auto copy = GetParam().make();
    for (uint32_t i = 0; i < mLayout.size(); ++i) copy->RestoreState(i, mObject->SaveState(i));
    // A failed ASSERT ends the test at the first bad round. Both sides have passed through
    // Comparable, so differing NaN bits do not count.
    ASSERT_EQ(Save(*copy), Comparable(expected)) << "in round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Every, StateObject, testing::ValuesIn(kClasses), testing::PrintToStringParamName());

}  // namespace
