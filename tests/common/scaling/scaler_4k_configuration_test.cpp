/*
 * Checks the 4K scaler from the bottom up: one element's registers, then the raster numbers of
 * each format, then the configuration that sets four elements from an input and an output. The
 * helpers flatten register pairs or getters into plain word lists, which the tests compare with
 * literal rows. Several tests run one object through many cases, so a value left over from an
 * earlier case, or a refused call that changes something, shows up as a mismatch.
 */
#include "vexa/common/scaling/scaler_4k_configuration.h"

#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/comma_locale.h"
#include "vexa/common/scaling/scaler_4k_defines.h"

namespace {

using testing::ElementsAre;
using Words = std::vector<uint32_t>;

// The values of the registers from `first` to `last`.
template <typename Pairs>
Words Values(const Pairs& pairs, uint32_t first, uint32_t last) {
  Words values;
  for (const auto& [reg, value] : pairs) {
    if (reg >= first && reg <= last) values.push_back(value);
  }
  return values;
}

// The second memory's buffer pointer; first and last row and column; HS blanking and active; LS delay and active.
Words Raster(const ScalerElementDvr& element) { return Values(element.GetRegisters(), 12, 27); }

// The ratio, the input start and stop, the output start and stop.
Words Mapping(const ScalerElementDvr& element) { return Values(element.GetRegisters(), 32, 36); }

Words Parameters(const Scaler4kDefines& raster) {
  return {raster.getBextonScalerInterlaceMode(),       raster.getBextonScalerImageActivePixels(),
          raster.getBextonScalerImageActiveLines(),    raster.getBextonScalerFramesPerSec(),
          raster.getBextonScalerQuadrantTotalclocks(), raster.getBextonScalerQuadrantActivePixels(),
          raster.getBextonScalerQuadrantTotalLines(),  raster.getBextonScalerQuadrantActiveLines(),
          raster.getBextonScalerQuadrantVLeadinDly()};
}

TEST(ScalerElement, StartsAtItsResetValuesAboveItsBase) {
  const ScalerElementDvr element(100);
  Words offsets;
  // Taking off the base of 100 leaves the offsets, whose gaps (5 to 7, 13 to 15, 20 to 23, 28 to
  // 31) are numbers without a register.
  for (const auto& pair : element.GetRegisters()) offsets.push_back(pair.reg - 100);
  EXPECT_THAT(offsets,
              ElementsAre(0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 16, 17, 18, 19, 24, 25, 26, 27, 32, 33, 34, 35, 36));
  EXPECT_THAT(Values(element.GetRegisters(), 100, 136), ElementsAre(0, 0x1FFF, 0, 0x1FFF, 0, 0, 0x1FFF, 0, 0x1FFF, 0, 0,
                                                                    0, 0, 0, 0, 0, 0, 0, 0x100000, 0, 0, 0, 0));
}

// The ratio is input length over output length with both ends counted, in 20 fraction bits: 1920 /
// 3840 is 0x80000. The input start keeps 5 fraction bits, so 10.5 becomes 336, while the other
// positions lose their fraction. An end before its start is raised to it, so 10 to 5 onto 3 to 0
// is one sample onto one. Negative positions become 0 only after the ratio is taken (4 / 2), and a
// stop beyond 32 bits becomes 0xFFFFFFFF.
TEST(ScalerElement, MapsASpanInFixedPoint) {
  const struct {
    double inStart, inEnd, outStart, outEnd;
    Words mapping;
  } cases[] = {
      {0, 1919, 0, 3839, {0x80000, 0, 1919, 0, 3839}}, {10.5, 109.5, 7.75, 36.75, {0x355555, 336, 109, 7, 36}},
      {10, 5, 3, 0, {0x100000, 320, 10, 3, 3}},        {-4, -1, -2, -1, {0x200000, 0, 0, 0, 0}},
      {0, 1e12, NAN, 0, {0, 0, 0xFFFFFFFF, 0, 0}},
  };
  for (const auto& [inStart, inEnd, outStart, outEnd, mapping] : cases) {
    ScalerElementDvr element(0);
    element.SetBoxMapping(inStart, inEnd, outStart, outEnd);
    EXPECT_EQ(Mapping(element), mapping);
  }
}

TEST(Scaler4kDefines, KnowsEachFamilyAndRate) {
  const std::pair<VexaVideoFormat, Words> cases[] = {
      {VEXA_VideoFormat_720x486i_2997, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {VEXA_VideoFormat_1280x720p_2398, {0, 1280, 720, 24, 8250, 1280, 750, 720, 30}},
      {VEXA_VideoFormat_1920x1080i_2997, {1, 1920, 1080, 30, 4400, 1920, 1125, 1080, 45}},
      {VEXA_VideoFormat_1920x1080p_5000, {0, 1920, 1080, 50, 2640, 1920, 1125, 1080, 45}},
      {VEXA_VideoFormat_2048x1080psf_2500, {1, 2048, 1080, 25, 5280, 2048, 1080, 1080, 45}},
      {VEXA_VideoFormat_3840x2160psf_2400_Quad, {1, 3840, 2160, 24, 5500, 1920, 1125, 1080, 45}},
      {VEXA_VideoFormat_4096x2160p_4795_Quad, {0, 4096, 2160, 48, 2750, 2048, 1125, 1080, 45}},
      {VEXA_VideoFormat_4096x2160psf_2400_Quad, {0, 4096, 2160, 48, 2750, 2048, 1125, 1080, 45}},  // Unchanged.
  };
  // One raster serves all the rows, so a format that it does not take shows by leaving the numbers
  // before it: zeros in the first row, those of the 47.95 Hz format in the last.
  Scaler4kDefines raster;
  for (const auto& [format, parameters] : cases) {
    raster.setBextonScalerRasterParameters(format);
    EXPECT_EQ(Parameters(raster), parameters) << format;
  }
}

TEST(Scaler4kDefines, EveryFormatFillsASecondWithClocks) {
  int formats = 0;
  for (int32_t number = -1; number <= 254; ++number) {
    if (!Scaler4kDefines::IsScalerFormat(VexaVideoFormat{number})) continue;
    ++formats;
    Scaler4kDefines raster;
    raster.setBextonScalerRasterParameters(VexaVideoFormat{number});
    // The total line count would not serve here, since 2048x1080 PsF reports 1080 for it, without
    // the lead-in. Active lines plus lead-in give 1125 there, and 5280 * 1125 * 25 is 148500000.
    const uint32_t lines = raster.getBextonScalerQuadrantActiveLines() + raster.getBextonScalerQuadrantVLeadinDly();
    EXPECT_EQ(raster.getBextonScalerQuadrantTotalclocks() * lines * raster.getBextonScalerFramesPerSec(), 148500000u)
        << number;
  }
  EXPECT_EQ(formats, 69);
}

// A row starts with the input size times 4096, and its third number is twice that size less one:
// 720 lines give 720 << 12 and 1439. The horizontal blanking is what two quadrant lines of clocks
// leave beside the active part: at 1080p60 that is 2 * 2200 - 3840, or 560.
TEST(Scaler4KConfiguration, SetsUpRastersToEnlargeReduceOrKeepTheLines) {
  const struct {
    VexaVideoFormat input, output;
    Words vertical, horizontal;
  } cases[] = {
      {VEXA_VideoFormat_1280x720p_6000,
       VEXA_VideoFormat_1920x1080p_6000,
       {720 << 12, 0, 1439, 0, 1279, 128, 2160, 20, 1280},
       {1280 << 12, 0, 2559, 0, 1079, 560, 3840, 45, 1080}},
      {VEXA_VideoFormat_1920x1080p_6000,
       VEXA_VideoFormat_1280x720p_6000,
       {1080 << 12, 0, 2159, 0, 1919, 848, 1440, 5, 1920},
       {1920 << 12, 0, 3839, 0, 1079, 4040, 2560, 30, 720}},
      {VEXA_VideoFormat_1920x1080p_6000,
       VEXA_VideoFormat_4096x2160p_6000_Quad,
       {1080 << 12, 0, 2159, 0, 1919, 128, 2160, 5, 1920},
       {1920 << 12, 0, 3839, 0, 1079, 304, 4096, 45, 1080}},
  };
  VexaScaler4KConfiguration configuration;
  for (const auto& [input, output, vertical, horizontal] : cases) {
    EXPECT_EQ(configuration.SetImageRaster(input, output), QAZ_STATUS_SUCCESS);

    // A format that the scalers do not take, on either side, leaves all that alone.
    EXPECT_EQ(configuration.SetImageRaster(output, VEXA_VideoFormat_720x576i_2500), QAZ_STATUS_UNSUPPORTED);
    EXPECT_EQ(configuration.SetImageRaster(VEXA_VideoFormat_3840x2160p_2398_SID, input), QAZ_STATUS_UNSUPPORTED);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Raster(configuration.GetElements()[i]), i < 2 ? vertical : horizontal);
  }
}

TEST(Scaler4KConfiguration, ComputesMappingsAndRecordsTheRectangles) {
  VexaScaler4KConfiguration configuration;
  configuration.SetInputRect({.left = 0, .right = 1919, .top = 1, .bottom = 1080});
  configuration.SetOutputRect({.left = 2, .right = 3841, .top = 0.1, .bottom = 539.1});
  // The second pass must find the same registers again. ElementsAre also checks the count, so a
  // Compute that appended its records instead of replacing them would fail.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(configuration.Compute(), QAZ_STATUS_SUCCESS);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_THAT(Mapping(configuration.GetElements()[i]), ElementsAre(0x200000, 32, 1080, 0, 539));
      EXPECT_THAT(Mapping(configuration.GetElements()[i + 2]), ElementsAre(0x80000, 0, 1919, 2, 3841));
    }
    // Each edge is a double split over two registers, high word first, in the order left, right,
    // top, bottom, for the input and then the output: 0x409DFC00 and 0 make 1919.
    EXPECT_THAT(Values(configuration.GetVirtualRegs(), 0, 15),
                ElementsAre(0, 0, 0x409DFC00, 0, 0x3FF00000, 0, 0x4090E000, 0, 0x40000000, 0, 0x40AE0200, 0, 0x3FB99999,
                            0x9999999A, 0x4080D8CC, 0xCCCCCCCD));
    EXPECT_THAT(Values(configuration.GetVirtualRegs(), 16, 16), ElementsAre(0x286DB6CC));
  }
  EXPECT_EQ(VexaRegsToDouble(0x3FB99999, 0x9999999A), 0.1);
}

// The video configuration is held but never reached, so only the object's size shows it.
static_assert(sizeof(VexaScaler4KConfiguration) >=
              sizeof(void*) + 2 * sizeof(VexaScalerCrop) + sizeof(VexaVideoConfiguration) +
                  sizeof(VexaScaler4KConfiguration::Elements) + sizeof(Scaler2DElementDvr) +
                  sizeof(VexaScaler4KConfiguration::VirtualRegs));

TEST(ScalerCrop, DumpsSixSignificantDigits) {
  EXPECT_EQ((VexaScalerCrop{0, 3839.25, -1.5, 1234567}.dump()), "l=0 r=3839.25 t=-1.5 b=1.23457e+06");
}

TEST(ScalerCrop, DumpsWithAPointWhateverTheClientsLocale) {
  vexa::test::CommaLocale locale;
  // The assertion ends the test here, because without a comma locale the comparison below would
  // prove nothing.
  ASSERT_TRUE(locale.Available()) << "no de_DE.UTF-8 locale: scripts/common.sh compiles it";
  EXPECT_EQ((VexaScalerCrop{0.5, 3839.25, -1.5, 1234567}.dump()), "l=0.5 r=3839.25 t=-1.5 b=1.23457e+06");
}

}  // namespace
