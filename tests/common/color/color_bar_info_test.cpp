#include "vexa/common/color/color_bar_info.h"

#include <gtest/gtest.h>

namespace {

using Info = VexaColorBarInfo;

template <typename Getter, typename... Bar>
VexaColorTriple Get(Getter getter, Bar... bar) {
  VexaColorTriple color{};
  getter(bar..., color[0], color[1], color[2]);
  return color;
}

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
    for (const uint32_t bar : {7u, 8u, 0xFFFFFFFFu}) EXPECT_EQ(Get(bars, bar), Get(black));
  }
}

}  // namespace
