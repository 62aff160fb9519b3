// A client may declare the converter's tables itself, as the arrays of doubles that they are, without the library's
// header.
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

// These stay outside the unnamed namespace below: declared inside it, they would have internal
// linkage and no longer name the library's arrays.
extern const double VEXA_XCV_DownscaleFilterCoefs_H0p75[10];
extern const double VEXA_XCV_DownscaleInterpolatorCoefs_CatmullRom[64];
extern const double VEXA_XCV_DownscaleFilterWindow_Rectangle19[19];
extern const double VEXA_XCV_InterpolatorWindow_Kaiser14x16_10p0[224];

namespace {

using testing::Each;
using testing::ElementsAre;

TEST(XCVClientTables, ReadAsTheArraysThatTheClientDeclared) {
  std::vector<double> units;
  for (const double tap : VEXA_XCV_DownscaleFilterCoefs_H0p75) units.push_back(std::round(tap * 65536));
  EXPECT_THAT(units, ElementsAre(0, 0, -550, 885, -546, -1267, 4748, -9120, 12815, 51606));

  // Entry 32 starts phase 8 of 16 at 4 taps a phase, halfway between two samples, hence the
  // symmetry.
  EXPECT_THAT(std::vector(VEXA_XCV_DownscaleInterpolatorCoefs_CatmullRom + 32,
                          VEXA_XCV_DownscaleInterpolatorCoefs_CatmullRom + 36),
              ElementsAre(-0.0625, 0.5625, 0.5625, -0.0625));
  EXPECT_THAT(VEXA_XCV_DownscaleFilterWindow_Rectangle19, Each(1.0));
  EXPECT_EQ(VEXA_XCV_InterpolatorWindow_Kaiser14x16_10p0[0], 0.0003551494);
  EXPECT_EQ(VEXA_XCV_InterpolatorWindow_Kaiser14x16_10p0[112], 1.0);
  // The window is symmetric about entry 112, so entry 223 pairs with entry 1 and entry 0 has no
  // partner.
  EXPECT_EQ(VEXA_XCV_InterpolatorWindow_Kaiser14x16_10p0[223], VEXA_XCV_InterpolatorWindow_Kaiser14x16_10p0[1]);
}

}  // namespace
