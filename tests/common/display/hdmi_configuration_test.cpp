/*
 * Checks how the HDMI configuration turns its settings into sixteen state words, copies and
 * compares them, and prints them to stderr. Two helpers feed the tests: one builds an HDR
 * configuration and the other reads back the state words, so a whole layout is compared in one
 * expectation.
 */
#include "vexa/common/display/hdmi_configuration.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Asks the object for its word count, so that a changed count fails the layout test as well.
std::vector<uint32_t> State(const VexaHDMIConfiguration& configuration) {
  std::vector<uint32_t> words;
  for (uint32_t i = 0; i < configuration.GetStateSize(); ++i) words.push_back(configuration.SaveState(i));
  return words;
}

// Gives a value unlike the default to each setting but DVI and Dolby Vision, so a word in the
// wrong place shows.
VexaHDMIConfiguration Hdr() {
  VexaHDMIConfiguration configuration;
  configuration.SetVideoFormat(VEXA_VideoFormat_1920x1080p_6000);
  configuration.SetVideoColorSpace(VEXA_VideoColorSpace_XYZ);
  configuration.SetVideoColorRange(VEXA_VideoColorRange_SMPTE);
  configuration.SetVideoSampling(VEXA_VideoSampling_4444);
  configuration.SetVideoBitDepth(VEXA_VideoBitDepth_12Bit);
  configuration.SetVideoColoremitry(VEXA_VideoColoremitry_DCIP3);
  configuration.SetVideoEOTF(VEXA_VideoEOTF_HDR10);
  configuration.SetHDRMinLuminosity(10);
  configuration.SetHDRMaxLuminosity(4000);
  configuration.SetHDRMaxCLL(3000);
  configuration.SetHDRMaxFALL(200);
  configuration.SetHDRMode(true);
  return configuration;
}

TEST(HDMIConfiguration, LaysOutItsStateWords) {
  EXPECT_THAT(State(VexaHDMIConfiguration()), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 50, 1000, 1000, 400, 0, 0, 0, 0));
  VexaHDMIConfiguration configuration = Hdr();
  EXPECT_THAT(State(configuration), ElementsAre(35, 4, 6, 3, 0, 1, 5, 2, 10, 4000, 3000, 200, 0, 0, 0, 0));

  // 0x10000 shows how wide each word is kept: flags become 1, words 6 and 7 keep it whole, and the
  // luminosity words keep only the low 16 bits, 8 of 0x10008. Words 13 to 15 ignore what they are
  // given.
  for (uint32_t i = 4; i < 16; ++i) configuration.RestoreState(i, 0x10000 + (i & 8));
  EXPECT_THAT(State(configuration), ElementsAre(35, 4, 6, 3, 1, 1, 0x10000, 0x10000, 8, 8, 8, 8, 1, 0, 0, 0));
}

TEST(HDMIConfiguration, TheColourRangeIsCopiedAndComparedButNotStored) {
  VexaHDMIConfiguration original = Hdr();
  original.SetDVIMode(true);
  original.SetDolbyVision(true);
  EXPECT_EQ(VexaHDMIConfiguration(original), original);

  VexaHDMIConfiguration restored;
  for (uint32_t i = 0; i < 16; ++i) restored.RestoreState(i, original.SaveState(i));
  EXPECT_NE(restored, original);
  // The missing range is the whole difference, since setting it makes the two equal.
  restored.SetVideoColorRange(VEXA_VideoColorRange_SMPTE);
  EXPECT_EQ(restored, original);
}

TEST(HDMIConfiguration, ShowsItsState) {
  VexaHDMIConfiguration configuration = Hdr();
  configuration.SetDolbyVision(true);
  testing::internal::CaptureStderr();
  configuration.ShowState();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ShowState: VF   35\nShowState: VCS  4\nShowState: VCR  1\nShowState: VC   5\nShowState: VS   6\n"
            "ShowState: VBD  3\nShowState: EOTF 2\nShowState: MinL 10\nShowState: MaxL 4000\nShowState: CLL  3000\n"
            "ShowState: FALL 200\nShowState: DVI  0\nShowState: HDR  1\nShowState: Dlby 1\n");
}

}  // namespace
