/*
 * Checks the VESA timing class against numbers worked out by hand and against itself. Most derived
 * values can be had in two ways, from an object loaded with a format or from static functions that
 * look the format up, and the first test holds both to one expected row. Later tests cover the
 * identities between frequencies and totals, the search for a matching format, the two ways to set
 * a format, and what happens to negative widths and odd frequencies.
 */
#include "vexa/common/display/vesa_configuration.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using testing::ElementsAre;
using Vesa = VexaVesaConfiguration;
using Numbers = std::vector<uint32_t>;

// Reads a value through a pointer to a getter. The start value of 9999 occurs in no expected row,
// so a getter that succeeds without writing its output is caught.
uint32_t Get(const Vesa& vesa, QazStatus (Vesa::*getter)(uint32_t&) const) {
  uint32_t value = 9999;
  EXPECT_EQ((vesa.*getter)(value), QAZ_STATUS_SUCCESS);
  return value;
}

// Serves the getters that take a field flag; the type of the member pointer picks between the two
// overloads.
uint32_t Get(const Vesa& vesa, QazStatus (Vesa::*getter)(uint32_t&, bool) const, bool secondField) {
  uint32_t value = 9999;
  EXPECT_EQ((vesa.*getter)(value, secondField), QAZ_STATUS_SUCCESS);
  return value;
}

TEST(VesaConfiguration, DerivesTheSameValuesFromAnObjectAndFromTheTable) {
  // For 720x480i the clocks add up as 1440 + 38 + 124 + 114 = 1716. Its second field has one line
  // more than the first, so 262 + 263 = 525 lines make the frame, and 22 + 23 = 45 of them are
  // blanking. Format 65 is past the end of the table and gives zeros, as the unknown format does.
  const struct {
    VexaVesaFormat format;
    Numbers clocks;  // Total, active, front porch, sync, back porch.
    Numbers fields;  // Total, back porch and blanking, each of both fields.
    Numbers frame;   // Total, active, blanking.
    Numbers frequencies;
  } cases[] = {
      {VEXA_VesaFormat_Unknown, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {VexaVesaFormat{65}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {VEXA_VesaFormat_640x480_60, {800, 640, 16, 96, 48}, {525, 525, 33, 33, 45, 45}, {525, 480, 45}, {31, 60, 25}},
      {VEXA_VesaFormat_HDMI_720x480i_60,
       {1716, 1440, 38, 124, 114},
       {262, 263, 15, 16, 22, 23},
       {525, 480, 45},
       {16, 60, 14}},
      {VEXA_VesaFormat_HDMI_1920x1080i_50,
       {2640, 1920, 528, 44, 148},
       {562, 563, 15, 16, 22, 23},
       {1125, 1080, 45},
       {28, 50, 74}},
  };
  for (const auto& [f, clocks, fields, frame, frequencies] : cases) {
    // Names the format in each failure, as the many comparisons below share their lines between
    // all rows.
    SCOPED_TRACE(f);
    const Vesa v(f);
    EXPECT_EQ(clocks, (Numbers{Get(v, &Vesa::GetHTotalClocks), Get(v, &Vesa::GetHActiveClocks),
                               Get(v, &Vesa::GetHFrontPorchClocks), Get(v, &Vesa::GetHSyncClocks),
                               Get(v, &Vesa::GetHBackPorchClocks)}));
    EXPECT_EQ(clocks, (Numbers{Vesa::GetHTotalClocks(f), Vesa::GetHActiveClocks(f), Vesa::GetHFrontPorchClocks(f),
                               Vesa::GetHSyncClocks(f), Vesa::GetHBackPorchClocks(f)}));
    EXPECT_EQ(Get(v, &Vesa::GetHBlankingClocks), clocks[0] - clocks[1]);
    EXPECT_EQ(fields, (Numbers{Get(v, &Vesa::GetVTotalLines, false), Get(v, &Vesa::GetVTotalLines, true),
                               Get(v, &Vesa::GetVBackPorchLines, false), Get(v, &Vesa::GetVBackPorchLines, true),
                               Get(v, &Vesa::GetVBlankingLines, false), Get(v, &Vesa::GetVBlankingLines, true)}));
    EXPECT_EQ(fields, (Numbers{Vesa::GetVTotalLines(f, false), Vesa::GetVTotalLines(f, true),
                               Vesa::GetVBackPorchLines(f, false), Vesa::GetVBackPorchLines(f, true),
                               Vesa::GetVBlankingLines(f, false), Vesa::GetVBlankingLines(f, true)}));
    EXPECT_EQ(frame, (Numbers{Get(v, &Vesa::GetFrameTotalLines), Get(v, &Vesa::GetFrameActiveLines),
                              Get(v, &Vesa::GetFrameBlankingLines)}));
    EXPECT_EQ(frame,
              (Numbers{Vesa::GetFrameTotalLines(f), Vesa::GetFrameActiveLines(f), Vesa::GetFrameBlankingLines(f)}));
    EXPECT_EQ(frequencies, (Numbers{Get(v, &Vesa::GetQuantizedHFrequency), Get(v, &Vesa::GetQuantizedVFrequency),
                                    Get(v, &Vesa::GetQuantizedPixelFrequency)}));
    EXPECT_EQ(frequencies, (Numbers{Vesa::GetQuantizedHFrequency(f), Vesa::GetQuantizedVFrequency(f),
                                    Vesa::GetQuantizedPixelFrequency(f)}));
  }
}

// Holds each table row to two identities. Line rate times pixels per line gives the pixel rate,
// and line rate times fields over frame lines gives the field rate: for 1080i at 50 Hz, about 28
// kHz * 2000 / 1125 is about 50.
TEST(VesaConfiguration, EveryTimingAddsUpAndMatchesItselfOrItsReducedBlankingTwin) {
  for (int32_t number = 1; number <= 64; ++number) {
    SCOPED_TRACE(number);
    const VexaVesaFormat format{number}, previous{number - 1};
    // An interlaced format scans its frame in two fields, so its vertical rate is twice its frame
    // rate.
    const double fields = Vesa::GetVideoScan(format) == VEXA_VideoScan_Progressive ? 1 : 2;
    const double kilohertz = Vesa::GetHFrequency(format);
    EXPECT_NEAR(kilohertz * Vesa::GetHTotalPixels(format) / 1000, Vesa::GetPixelFrequency(format), 0.01);
    EXPECT_NEAR(kilohertz * 1000 * fields / Vesa::GetFrameTotalLines(format), Vesa::GetVFrequency(format), 0.15);
    // The porches are unsigned, so a row whose parts exceed its total would wrap to a huge number
    // and break these bounds.
    EXPECT_LT(Vesa::GetHBackPorchPixels(format), 400u);
    EXPECT_LT(Vesa::GetVBackPorchLines(format, false), 60u);

    VexaVesaFormat match{};
    EXPECT_EQ(Vesa(format).GetBestMatchingVesaFormat(match), QAZ_STATUS_SUCCESS);
    // A format and its reduced blanking twin share size and rate, which is all the search looks
    // at, so the earlier row wins. The reduced one stands directly before its twin in the table.
    EXPECT_EQ(match, Vesa::UsesReducedBlanking(previous) ? previous : format);
  }
}

TEST(VesaConfiguration, MatchesOnActiveSizeAndRoundedRateAlone) {
  // The lines are those of one field, 540 for 1080i. A rate of 50.4 rounds to 50 and matches,
  // while 50.5 rounds to 51 and does not.
  for (const auto& [pixels, lines, hertz, expected] :
       {std::tuple{1920u, 540u, 50.4, VEXA_VesaFormat_HDMI_1920x1080i_50},
        {1920u, 540u, 50.5, VEXA_VesaFormat_Unknown},
        {1000u, 768u, 60.0, VEXA_VesaFormat_Unknown}}) {
    Vesa vesa;
    vesa.SetHActivePixels(pixels);
    vesa.SetVActiveLines(lines);
    vesa.SetVFrequency(hertz);
    // Starts from a real format, so the unknown result must have been written by the search.
    VexaVesaFormat match = VEXA_VesaFormat_640x480_60;
    EXPECT_EQ(vesa.GetBestMatchingVesaFormat(match), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(match, expected);
  }
}

TEST(VesaConfiguration, IdentifiesEachKindOfFormat) {
  // Widens codes and enumerators to one integer type so that a row can be compared as a list.
  const auto identify = [](int32_t number) {
    const VexaVesaFormat f{number};
    return std::vector<int64_t>{Vesa::GetDMTCode(f),        Vesa::GetSTDCode(f),       Vesa::GetCVTCode(f),
                                Vesa::GetVICCode(f),        Vesa::GetHSyncPolarity(f), Vesa::GetVSyncPolarity(f),
                                Vesa::GetVideoScan(f),      Vesa::GetProtocol(f),      Vesa::GetColorimetry(f),
                                Vesa::GetRGBQuantization(f)};
  };
  EXPECT_THAT(identify(-1), ElementsAre(0, 0, 0, 0, 1, 1, 1, 2, 8, 3));
  EXPECT_THAT(identify(19), ElementsAre(0x1C, 0x8100, 0x8F1828, 0, 1, 0, 1, 0, 2, 2));
  EXPECT_THAT(identify(49), ElementsAre(0, 0, 0, 6, 1, 1, 3, 1, 1, 1));
  EXPECT_THAT(identify(64), ElementsAre(0, 0, 0, 5, 0, 0, 2, 1, 2, 1));
  EXPECT_STREQ(Vesa::GetLabelString(VEXA_VesaFormat_1920x1200_60_RB), "WUXGA 1920x1200 60Hz (RB)");
  EXPECT_STREQ(Vesa::GetLabelString(VexaVesaFormat{65}), "Unknown");
}

TEST(VesaConfiguration, OnlyTheDefaultSetterLoadsATiming) {
  Vesa vesa;
  // Stores the format number without its timing: the width stays 0, yet the object no longer
  // equals an empty one.
  EXPECT_EQ(vesa.SetVesaFormat(VEXA_VesaFormat_1024x768_60), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(vesa, &Vesa::GetHActivePixels), 0u);
  EXPECT_NE(vesa, Vesa());

  EXPECT_EQ(vesa.SetDefaultVesaFormat(VEXA_VesaFormat_800x600_60), QAZ_STATUS_SUCCESS);
  // A number outside the table is refused by both setters and changes nothing, which the
  // comparison after the loop proves.
  for (const int32_t number : {-1, 65}) {
    EXPECT_EQ(vesa.SetVesaFormat(VexaVesaFormat{number}), QAZ_STATUS_RANGE);
    EXPECT_EQ(vesa.SetDefaultVesaFormat(VexaVesaFormat{number}), QAZ_STATUS_RANGE);
  }
  EXPECT_EQ(vesa, Vesa(VEXA_VesaFormat_800x600_60));
}

TEST(VesaConfiguration, ANegativeWidthFails) {
  Vesa vesa(VEXA_VesaFormat_HDMI_720x576i_50);
  // Each total is one short of the active part, 719 against 720 pixels and 287 against 288 lines,
  // so the differences fall below zero.
  vesa.SetHTotalPixels(719);
  vesa.SetVTotalLines(287);
  Numbers widths(5, 77);
  EXPECT_EQ(vesa.GetHBackPorchClocks(widths[0]), QAZ_STATUS_FAIL);
  EXPECT_EQ(vesa.GetHBlankingClocks(widths[1]), QAZ_STATUS_FAIL);
  EXPECT_EQ(vesa.GetVBackPorchLines(widths[2], true), QAZ_STATUS_FAIL);
  EXPECT_EQ(vesa.GetVBlankingLines(widths[3], true), QAZ_STATUS_FAIL);
  EXPECT_EQ(vesa.GetFrameBlankingLines(widths[4]), QAZ_STATUS_FAIL);
  // The first four getters set their output to 0 when they fail; the frame getter leaves the 77
  // alone.
  EXPECT_THAT(widths, ElementsAre(0, 0, 0, 0, 77));
}

TEST(VesaConfiguration, RoundsAnyFrequencyAndComparesItRounded) {
  const Vesa vga(VEXA_VesaFormat_640x480_60);
  // Rounding takes negative numbers and NaN to 0 and stops at the largest 32-bit value. Equality
  // uses the rounded rate, so 60.3 still equals the standard timing and 59.4 does not.
  for (const auto& [hertz, rounded] : {std::pair{60.3, 60u}, {59.4, 59u}, {-3.0, 0u}, {NAN, 0u}, {1e10, 0xFFFFFFFFu}}) {
    Vesa vesa = vga;
    vesa.SetVFrequency(hertz);
    EXPECT_EQ(Get(vesa, &Vesa::GetQuantizedVFrequency), rounded);
    EXPECT_EQ(vesa == vga, rounded == 60);
    // Naming the member proves that the class declares operator!= itself; a plain != could be
    // built from operator== in C++20.
    EXPECT_EQ((vesa.*&Vesa::operator!=)(vga), rounded != 60);
  }
}

}  // namespace
