/*
 * Checks VexaVideoConfiguration, a picture description that takes its shape, scan and rate from
 * one format and can then be changed value by value. WithEverythingSet supplies an object whose
 * values differ from the defaults, so the later tests can tell which of them a reset keeps, a
 * comparison looks at, and saving or printing writes out. Invalid formats and failing getters are
 * covered as well.
 */
#include "vexa/common/video/video_configuration.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/value_of.h"

namespace {

using vexa::test::ValueOf;
using Configuration = VexaVideoConfiguration;

// The format goes in first, because the constructor derives values from it, such as the aspect
// ratio, that the setters then replace. Each call returns a new object, so a test can change one
// and compare it with another.
Configuration WithEverythingSet() {
  Configuration picture(VEXA_VideoFormat_1920x1080i_2997);
  picture.SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  picture.SetVideoColorRange(VEXA_VideoColorRange_Full);
  picture.SetVideoColoremitry(VEXA_VideoColoremitry_DCIP3);
  picture.SetVideoAspectRatio(VEXA_VideoAspectRatio_4x3);
  picture.SetVideoSampling(VEXA_VideoSampling_4444);
  picture.SetVideoBitDepth(VEXA_VideoBitDepth_12Bit);
  picture.SetVideoChannel(VEXA_VideoChannel_4);
  picture.SetVideoEOTF(VEXA_VideoEOTF_HLG);
  picture.SetHDR_SDIPayLoadID(VEXA_HDR_SDIPayLoadID_Rec2020);
  picture.SetHDRTransferCharacteristic(VEXA_HDR_TransferCharacteristic_HLG);
  // A value outside the enumeration is kept as it is, and the printing test sees it again as
  // 4294967295, the unsigned 32-bit reading of -1.
  picture.SetInfoFrameColorimetry(VexaInfoFrameColorimetry{-1});
  picture.SetHDRMinLuminosity(5);
  picture.SetHDRMaxLuminosity(4000);
  picture.SetHDRMaxCLL(1000);
  picture.SetHDRMaxFALL(400);
  return picture;
}

TEST(VideoConfiguration, DerivesShapeAndScanFromTheFormat) {
  const struct {
    VexaVideoFormat format;
    VexaVideoAspectRatio aspect;
    // The picture size covers the whole image, while width and height describe one channel. Four
    // Quad channels of 2048x1080 make up 4096x2160, and two Int channels of 3840x1080 make up
    // 3840x2160.
    uint32_t pictureWidth, pictureHeight, channels, width, height;
    VexaVideoScan scan;
    uint32_t scale, duration;
  } cases[] = {
      // clang-format off
      {VEXA_VideoFormat_720x486i_2997,          VEXA_VideoAspectRatio_4x3,     720,  486,  1, 720,  486,  VEXA_VideoScan_BottomFieldFirst, 30000, 1001},
      {VEXA_VideoFormat_1920x1080i_2500,        VEXA_VideoAspectRatio_16x9,    1920, 1080, 1, 1920, 1080, VEXA_VideoScan_TopFieldFirst,    25,    1},
      {VEXA_VideoFormat_2048x1080psf_2400,      VEXA_VideoAspectRatio_Unknown, 2048, 1080, 1, 2048, 1080, VEXA_VideoScan_Progressive,      24,    1},
      {VEXA_VideoFormat_3840x2160p_2398_Int,    VEXA_VideoAspectRatio_16x9,    3840, 2160, 2, 3840, 1080, VEXA_VideoScan_Progressive,      24000, 1001},
      {VEXA_VideoFormat_4096x2160p_6000_Quad,   VEXA_VideoAspectRatio_Unknown, 4096, 2160, 4, 2048, 1080, VEXA_VideoScan_Progressive,      60,    1},
      // clang-format on
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.format);
    const Configuration picture(expected.format);
    EXPECT_EQ(ValueOf(picture, &Configuration::GetVideoAspectRatio), expected.aspect);
    EXPECT_EQ(ValueOf(picture, &Configuration::GetPictureWidth), expected.pictureWidth);
    EXPECT_EQ(ValueOf(picture, &Configuration::GetPictureHeight), expected.pictureHeight);
    EXPECT_EQ(ValueOf(picture, &Configuration::GetNumberOfVideoChannels), expected.channels);
    EXPECT_EQ(ValueOf(picture, &Configuration::GetVideoWidth), expected.width);
    EXPECT_EQ(ValueOf(picture, &Configuration::GetVideoHeight), expected.height);
    // A psf format counts as progressive, as the 2048x1080psf_2400 row shows.
    EXPECT_EQ(ValueOf(picture, &Configuration::GetVideoScan), expected.scan);
    EXPECT_EQ(picture.IsProgressive(), expected.scan == VEXA_VideoScan_Progressive);
    // For a configuration exactly one of the three scan predicates holds in these rows. A
    // progressive transport, in contrast, also reports top field first.
    EXPECT_EQ(picture.IsTopFieldFirst(), expected.scan == VEXA_VideoScan_TopFieldFirst);
    EXPECT_EQ(picture.IsBottomFieldFirst(), expected.scan == VEXA_VideoScan_BottomFieldFirst);
    EXPECT_EQ(picture.GetVideoFrameRateScale(), expected.scale);
    EXPECT_EQ(picture.GetVideoFrameRateDuration(), expected.duration);
  }
}

TEST(VideoConfiguration, DerivesNothingFromAnInvalidFormat) {
  // The values are Unknown, the first number past the last format, and a negative one.
  for (const int32_t format : {0, 254, -1}) {
    const Configuration picture(VexaVideoFormat{format});
    uint32_t width = 7;
    EXPECT_EQ(picture.GetVideoWidth(width), QAZ_STATUS_FAIL);
    EXPECT_EQ(width, 7u);
    EXPECT_EQ(picture.GetVideoFrameRateScale(), 0u);
    EXPECT_FALSE(picture.IsProgressive());
    // True even without a format, so this answer does not prove that a valid one was set.
    EXPECT_TRUE(picture.IsAspect16x9());
  }
}

TEST(VideoConfiguration, ANewDefaultKeepsOnlyTheLuminanceValues) {
  Configuration picture = WithEverythingSet();
  picture.SetDefaultFormat(VEXA_VideoFormat_Unknown);
  // Equality skips colorimetry, EOTF and luminance, so this line would miss leftovers in them. The
  // getters below check them one by one.
  EXPECT_EQ(picture, Configuration());
  EXPECT_EQ(ValueOf(picture, &Configuration::GetVideoColoremitry), VEXA_VideoColoremitry_Unknown);
  EXPECT_EQ(ValueOf(picture, &Configuration::GetVideoEOTF), VEXA_VideoEOTF_Unknown);
  EXPECT_EQ(ValueOf(picture, &Configuration::GetHDRMinLuminosity), 5);
  EXPECT_EQ(ValueOf(picture, &Configuration::GetHDRMaxLuminosity), 4000);
  EXPECT_EQ(ValueOf(picture, &Configuration::GetHDRMaxCLL), 1000);
  EXPECT_EQ(ValueOf(picture, &Configuration::GetHDRMaxFALL), 400);
}

TEST(VideoConfiguration, ComparesAllButColorimetryEOTFAndLuminance) {
  // Changes one value in a fresh object and compares it with an unchanged one. The value passed
  // must differ from the one in WithEverythingSet, or the result would be true whatever operator==
  // looks at.
  const auto equalAfter = [](auto setter, auto value) {
    Configuration changed = WithEverythingSet();
    (changed.*setter)(value);
    return changed == WithEverythingSet();
  };
  EXPECT_TRUE(equalAfter(&Configuration::SetVideoColoremitry, VEXA_VideoColoremitry_R601));
  EXPECT_TRUE(equalAfter(&Configuration::SetVideoEOTF, VEXA_VideoEOTF_HDR10));
  EXPECT_TRUE(equalAfter(&Configuration::SetHDRMaxCLL, uint16_t{1}));
  EXPECT_FALSE(equalAfter(&Configuration::SetHDR_SDIPayLoadID, VEXA_HDR_SDIPayLoadID_Rec709));
  EXPECT_FALSE(equalAfter(&Configuration::SetHDRTransferCharacteristic, VEXA_HDR_TransferCharacteristic_PQ));
  EXPECT_FALSE(equalAfter(&Configuration::SetInfoFrameColorimetry, VEXA_InfoFrameColorimetry_Unknown));
  for (uint32_t word = 0; word < 7; ++word) {
    Configuration changed = WithEverythingSet();
    // 99 occurs in none of the seven saved words, so each pass really changes one field.
    changed.RestoreState(word, 99);
    EXPECT_NE(changed, WithEverythingSet()) << "word " << word;
  }
}

TEST(VideoConfiguration, SavesOnlyItsCore) {
  // The nine words without an initializer are zero, so SaveState has to return 0 for 7 to 15.
  // Colorimetry, printed as 5 below, has no word.
  const uint32_t words[16] = {19, 3, 2, 1, 6, 3, 4};
  for (uint32_t word = 0; word < 16; ++word) EXPECT_EQ(WithEverythingSet().SaveState(word), words[word]) << word;
}

TEST(VideoConfiguration, PrintsOneLineAValue) {
  std::ostringstream stream;
  // The stream is set to hexadecimal, yet the format must still print as 19 rather than 13.
  stream << std::hex << WithEverythingSet();
  // Only the format, colour space and colorimetry print a name; the other lines leave it blank.
  // EOTF and luminance are not printed at all.
  EXPECT_EQ(stream.str(),
            "mVideoFormat:1080i2997 (19)\n"
            "mVideoColorSpace:RGB (3)\n"
            "mVideoColorRange: (2)\n"
            "mVideoColoremitry:DCIP3 (5)\n"
            "mVideoAspectRatio: (1)\n"
            "mVideoSampling: (6)\n"
            "mVideoBitDepth: (3)\n"
            "mVideoChannel: (4)\n"
            "mHDR_SDIPayLoadID: (2)\n"
            "mHDRTransferCharacteristic: (1)\n"
            "mInfoFrameColorimetry: (4294967295)\n");
}

TEST(VideoConfiguration, PrintingEndsAtAGetterThatFails) {
  struct Faulty : Configuration {
    Faulty() : Configuration(VexaVideoFormat{254}) {}
    // Colour space is the second value printed, so the output has to stop right after the format
    // line. Format 254 has no name, which leaves the blank before its number.
    QazStatus GetVideoColorSpace(VexaVideoColorSpace&) const override { return QAZ_STATUS_FAIL; }
  };
  std::ostringstream stream;
  stream << Faulty();
  EXPECT_EQ(stream.str(), "mVideoFormat: (254)\n");
}

}  // namespace
