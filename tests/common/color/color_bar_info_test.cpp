/*
 * Checks the colour bar values in two ways: through the getters, which write three components to
 * output parameters, and through the public tables. Get calls a getter with or without a bar
 * number and returns the components as one array. The sets are thereby held to a common order from
 * white to black.
 */
#include "vexa/common/color/color_bar_info.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <type_traits>

namespace {

using Info = VexaColorBarInfo;
using VexaColorTriple = std::array<uint32_t, 3>;

template <typename Getter, typename... Bar>
VexaColorTriple Get(Getter getter, Bar... bar) {
  // The empty parameter pack lets the same helper serve the white and black getters, which take no
  // bar number.
  VexaColorTriple color{};
  getter(bar..., color[0], color[1], color[2]);
  return color;
}

// Yellow is red and green without blue, so its second component is the low one in the RGB sets. In
// the YUV sets that place holds the blue difference, which yellow also keeps low.
TEST(ColorBarInfo, EachSetRunsFromItsWhiteThroughYellowToItsBlack) {
  const struct {
    decltype(&Info::GetYUVBarsHD100) bars;
    decltype(&Info::GetYUVBlack) white, black;
    VexaColorTriple yellow;
  } cases[] = {
      {Info::GetRGBBarsFull100, Info::GetRGBWhiteFull100, Info::GetRGBBlackFull, {1023, 0, 1023}},
      {Info::GetRGBBarsFull75, Info::GetRGBWhiteFull75, Info::GetRGBBlackFull, {767, 0, 767}},
      {Info::GetRGBBarsSMPTE100, Info::GetRGBWhiteSMPTE100, Info::GetRGBBlackSMPTE, {940, 64, 940}},
      {Info::GetRGBBarsSMPTE75, Info::GetRGBWhiteSMPTE75, Info::GetRGBBlackSMPTE, {720, 64, 720}},
      {Info::GetYUVBarsHD100, Info::GetYUVWhite100, Info::GetYUVBlack, {877, 64, 553}},
      {Info::GetYUVBarsHD75, Info::GetYUVWhite75, Info::GetYUVBlack, {674, 176, 543}},
      {Info::GetYUVBarsSD100, Info::GetYUVWhite100, Info::GetYUVBlack, {840, 64, 585}},
      {Info::GetYUVBarsSD75, Info::GetYUVWhite75, Info::GetYUVBlack, {646, 176, 567}},
  };
  EXPECT_EQ(Info::GetNumBars(), 8u);
  for (const auto& [bars, white, black, yellow] : cases) {
    EXPECT_EQ(Get(bars, 0u), Get(white));
    EXPECT_EQ(Get(bars, 1u), yellow);
    // Bar 7 is black, and numbers beyond it give black too instead of reading past the table.
    for (const uint32_t bar : {7u, 8u, 0xFFFFFFFFu}) EXPECT_EQ(Get(bars, bar), Get(black));
  }
}

TEST(ColorBarInfo, PublishesItsTablesAsArraysOfWords) {
  // A pointer to rows of three words binds to a built-in array but not to a std::array, so client
  // code depends on this form of the tables.
  const uint32_t(*bars)[3] = cYUVBarsSD100;
  const uint32_t* yellow = bars[1];
  EXPECT_EQ((VexaColorTriple{yellow[0], yellow[1], yellow[2]}), (VexaColorTriple{840, 64, 585}));
  const uint32_t(*smpte)[3] = cRGBBarsSMPTE75;
  EXPECT_EQ(smpte[7][0], 64u);

  const uint32_t* white = cRGBWhiteSMPTE75;
  EXPECT_EQ((VexaColorTriple{white[0], white[1], white[2]}), (VexaColorTriple{720, 720, 720}));
  static_assert(std::is_same_v<decltype(cYUVBlack), const uint32_t[3]>);
  static_assert(std::is_same_v<decltype(cRGBBarsFull100), const uint32_t[8][3]>);
  static_assert(std::is_same_v<decltype(cNumBars), const uint32_t>);
}

}  // namespace
