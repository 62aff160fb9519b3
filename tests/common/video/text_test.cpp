/*
 * Checks the short display names that VexaText keeps for enumeration values, its string
 * replacement, and the life of its shared instance. The name tests build their own object and
 * index its maps, so they do not depend on the instance that GetInstance hands out and
 * ReleaseInstance drops.
 */
#include "vexa/common/video/text.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>

namespace {

TEST(Text, ShortensTheNamesOfFormats) {
  const VexaText text;
  for (const auto& [format, expected] : {std::pair{0, "Unknown"},
                                         {4, "486i2997"},
                                         {54, "2K1556psf1498"},
                                         {59, "Quad2160psf2398"},
                                         {79, "4K2160p2398"},
                                         {119, "Quad2178p2398CbFrm"},
                                         {142, "4K2178p2398CbSim"},
                                         {188, ""},
                                         {194, "4K2160p11988ZvSen10"},
                                         {227, ""},
                                         {248, "1440p5000"},
                                         {251, "1440p5000SID"}}) {
    EXPECT_EQ(text.mVideoFormatText[VexaVideoFormat(format)], expected);
  }
  // 254 is one entry for Unknown plus the formats 1 to 253 that CheckVideoFormat accepts.
  EXPECT_EQ(text.mVideoFormatText.size(), 254u);
}

TEST(Text, ShortensTheOtherNames) {
  const VexaText text;
  EXPECT_EQ(text.mVideoStandardText[VEXA_VideoStandard_2k1556i], "2k1556i");
  EXPECT_EQ(text.mVideoStandardText[VEXA_VideoStandard_2k1080i], "");
  EXPECT_EQ(text.mVideoRateText[VEXA_VideoRate_5994], "5994");
  EXPECT_EQ(text.mVideoColorSpaceText[VEXA_VideoColorSpace_XYZ], "XYZ");
  EXPECT_EQ(text.mPixelFormatText[VEXA_PixelFormat_YCbCr_DPX_4K_LQ], "YCbCrDPX4KLQ");
  EXPECT_EQ(text.mTransportMapText[VEXA_TransportMap_3Gb_2xLowRate], "3Gb2xLowRate");
  EXPECT_EQ(text.mSDIIOModeText[VEXA_SDIIOMode_Invalid], "Invalid");
  EXPECT_EQ(text.mVideoColoremitryText[VEXA_VideoColoremitry_DCIP3], "DCIP3");
  EXPECT_EQ(text.mVideoColoremitryText[VEXA_VideoColoremitry_BT2020CL], "");
  EXPECT_EQ(text.mVideoEOTFText[VEXA_VideoEOTF_TradHDR], "TradHDR");
}

TEST(Text, AnAbsentKeyLeavesTheMapAlone) {
  VexaText text;
  // With a std::map, operator[] on a non-const object would insert the missing key and raise the
  // size to 14.
  EXPECT_EQ(text.mVideoRateText[VEXA_VideoRate_12000], "");
  EXPECT_EQ(text.mVideoRateText.size(), 13u);
}

TEST(Text, AnInstanceReplacesWithoutSearchingWhatItInserts) {
  void (VexaText::*replace)(std::string&, const std::string&, const std::string&) = &VexaText::Replace;
  VexaText& text = *VexaText::GetInstance();
  std::string words = "a_b_c";
  (text.*replace)(words, "_", "__");
  // The search has to resume behind the inserted text. Looking again from the match would find the
  // new underscore each time and never finish.
  EXPECT_EQ(words, "a__b__c");
  (text.*replace)(words, "", "x");
  (text.*replace)(words, "_", "");
  // No x appears, so the empty search string changed nothing.
  EXPECT_EQ(words, "abc");
}

TEST(Text, ThreadsShareOneInstanceThatCanBeRebuilt) {
  // Releasing first makes both threads compete to create the object, even if an earlier test
  // already built it.
  VexaText::ReleaseInstance();
  VexaText* theirs = nullptr;
  std::thread other([&] { theirs = VexaText::GetInstance(); });
  VexaText* ours = VexaText::GetInstance();
  // The other thread writes theirs, so it may be read only after the join.
  other.join();
  EXPECT_EQ(ours, theirs);

  VexaText::ReleaseInstance();
  EXPECT_EQ(VexaText::GetInstance()->mVideoRateText[VEXA_VideoRate_2500], "2500");
}

}  // namespace
