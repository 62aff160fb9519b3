/*
 * Checks the state that turns a source format, a destination format and a transform into scaler
 * settings: increments, offsets, crop window, filter scales, deinterlacing and sync phases. Most
 * tests build a state or change its settings, recalculate, and compare groups of getters with rows
 * of numbers. The helpers fix the order of those groups, so each row must be read against its
 * helper. Many setters only store a value, and CalculateTransform has to run before the results
 * follow; the frame rate conversion and the count of read streams are read without it.
 */
#include "vexa/common/scaling/xcv_state.h"

#include <gmock/gmock.h>

#include <vector>

#include "vexa/common/scaling/xcv_transform_2d.h"

namespace {

using State = VexaXCVState;
using testing::ElementsAre;

constexpr auto k486i = VEXA_VideoFormat_720x486i_2997;
constexpr auto k576i = VEXA_VideoFormat_720x576i_2500;
constexpr auto k720p = VEXA_VideoFormat_1280x720p_5994;
constexpr auto k1080i = VEXA_VideoFormat_1920x1080i_2997;
constexpr auto k1080psf = VEXA_VideoFormat_1920x1080psf_2997;
constexpr auto k1080p30 = VEXA_VideoFormat_1920x1080p_2997;
constexpr auto k1080p60 = VEXA_VideoFormat_1920x1080p_5994;

// Both configurations and a defaulted transform end with this call, so the tests rely on the
// returned state not reaching back to them.
State Between(VexaVideoFormat source, VexaVideoFormat destination, const VexaXCVTransform2D& transform = {}) {
  const VexaVideoConfiguration from(source);
  const VexaVideoConfiguration to(destination);
  return State(&from, &to, &transform);
}

VexaXCVTransform2D Scaled(double scale) {
  VexaXCVTransform2D transform;
  transform.SetScale(scale, scale);
  return transform;
}

// Everything becomes a double so that enumerators, integers and scales fit in one list; modes
// therefore appear below as their numeric values.
std::vector<double> List(auto... values) { return {static_cast<double>(values)...}; }
auto Near(auto... values) { return testing::Pointwise(testing::DoubleNear(1e-6), List(values...)); }

auto HModes(const State& s) { return List(s.HProcessingMode(), s.HFilterMode(), s.HFilterScale()); }
auto HSteps(const State& s) {
  return List(s.HIncrementY(), s.HOffsetY(), s.HFirstWriteY(), s.HIncrementC(), s.HOffsetC(), s.HFirstWriteC());
}
auto VModes(const State& s) {
  return List(s.VProcessingMode(), s.VFilterMode(), s.VFilterScale(), s.DeinterlaceMode(), s.MotionDetectMode(),
              s.NumReadStreams());
}
auto VSteps(const State& s) {
  return List(s.VIncrementUF(), s.VOffsetUF(), s.VFirstWriteUF(), s.VIncrementLF(), s.VOffsetLF(), s.VFirstWriteLF());
}
auto Window(const State& s) { return List(s.LeftCrop(), s.RightCrop(), s.TopCrop(), s.BottomCrop()); }
auto Phases(const State& s) {
  return List(s.SyncGenMidHPhase(), s.SyncGenMidVPhase(), s.SyncGenOutHPhase(), s.SyncGenOutVPhase(),
              s.SyncGenFinalHPhase(), s.SyncGenFinalVPhase());
}

TEST(XCVState, StartsAs1080iTo1080iAndClearsAllButThoseFormats) {
  State state;
  EXPECT_THAT(HModes(state), Near(2, 2, 1));
  EXPECT_THAT(HSteps(state), Near(1, -20, 0, 1, -6, 0));
  EXPECT_THAT(VModes(state), Near(2, 3, 1, 4, 3, 4));
  EXPECT_THAT(VSteps(state), Near(2, -6, 0, 2, -5, 0));
  EXPECT_THAT(Window(state), Near(0, 1920, 0, 1080));
  EXPECT_THAT(Phases(state), Near(4373, 4, 4373, 3, 4301, 3));

  state.SetHScale(3);
  state.SetSourceProgressiveFromInterlaceFlag(true);
  // Clear keeps the formats, drops the scale and the flag, and calculates. A new state instead
  // holds preset numbers, which is why the same formats show a right edge of 1920 before and 1919
  // after.
  state.Clear();
  EXPECT_EQ(state, Between(k1080i, k1080i));
  EXPECT_THAT(HSteps(state), Near(1, -2, -2, 1, -20, -2));
  EXPECT_THAT(Window(state), Near(0, 1919, 0, 1079));
  EXPECT_THAT(Phases(state), Near(1936, 2, 2008, 1, 1936, 1));
}

// A scale of 2 halves the increment. The centred picture starts at source column 480, and the
// position of 0.25 moves it right by 480 output pixels, or 240 source pixels, leaving 240. With
// -0.25 for the half-step between pixel centres and the -20 seen at unit scale, that makes 219.75.
// Vertically a positive position moves the picture up, so there it is 270 + 135 - 0.25 - 6 =
// 398.75.
TEST(XCVState, CalculatesWithTheTransformThatItIsBuiltWith) {
  VexaXCVTransform2D transform = Scaled(2);
  transform.SetPosition(0.25, 0.25);
  const State state = Between(k1080p60, k1080p60, transform);
  EXPECT_THAT(HSteps(state), Near(0.5, 219.75, 0, 0.5, 113.875, 0));
  EXPECT_THAT(VSteps(state), Near(0.5, 398.75, 0, 0.5, 399, 0));
  EXPECT_THAT(VModes(state), Near(2, 3, 2, 1, 1, 2));

  double h = 0;
  double v = 0;
  state.GetHPosition(h);
  state.GetVPosition(v);
  EXPECT_THAT(List(h, v), ElementsAre(0.25, 0.25));
}

TEST(XCVState, HoldsTheLowerFieldInAFieldFreezeOnceRecalculated) {
  State state;
  for (const auto& [select, lowerOffset] : {std::pair{VEXA_XCV_FreezeSelect_Off, -5},
                                            {VEXA_XCV_FreezeSelect_Frame, -5},
                                            {VEXA_XCV_FreezeSelect_Field, -6}}) {
    EXPECT_EQ(state.SetFreeze(select), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(state.SetFreeze(VEXA_XCV_FreezeSelect_Unknown), QAZ_STATUS_RANGE);
    VexaXCVFreezeSelect read{};
    state.GetFreeze(read);
    EXPECT_EQ(read, select);
    // The setter alone leaves the offset as it was. After the recalculation a field freeze gives
    // -6, the offset of the other field, so both fields read the same lines.
    EXPECT_EQ(state.VOffsetLF(), -5);
    state.CalculateTransform();
    EXPECT_EQ(state.VOffsetLF(), lowerOffset);
  }
}

TEST(XCVState, TakesAScaleAHairBelowOneAsADownscaleUnlessItDeinterlaces) {
  // The mode is chosen from the unrounded scale, so this one counts as a downscale, while the
  // increments below come out as exactly 1.
  const State state = Between(k1080p60, k1080p60, Scaled(0.9999999999995));
  EXPECT_THAT(HModes(state), Near(1, 1, 1));
  EXPECT_THAT(HSteps(state), ElementsAre(1, -2, -2, 1, -1, -1));
  EXPECT_THAT(VModes(state), Near(1, 1, 1, 1, 1, 2));
  EXPECT_THAT(VSteps(state), ElementsAre(1, -2, -2, 1, -2, -2));

  // An interlaced source that is being deinterlaced stays in the upscaling mode at 0.75 too, and
  // changes to the field-based downscale by 0.4.
  EXPECT_THAT(VModes(Between(k1080i, k1080p60, Scaled(0.9999999999995))), Near(2, 3, 1, 4, 3, 4));
  EXPECT_THAT(VModes(Between(k1080i, k1080p60, Scaled(0.75))), Near(2, 3, 0.75, 4, 3, 4));
  EXPECT_THAT(VModes(Between(k1080i, k1080p60, Scaled(0.4))), Near(1, 1, 0.6, 1, 4, 1));
  EXPECT_THAT(VModes(Between(k1080psf, k1080p60)), Near(2, 3, 1, 1, 1, 2));
}

TEST(XCVState, DownscalesFieldByFieldAndSwapsOppositeFieldOrders) {
  const State same = Between(k1080i, k576i);
  // The increment maps last line to last line: 1079 / 575 is 1.8765217. The second field starts
  // (1.8765217 - 1) / 2 later than the first, at -1.4382609. With 486 lines the field order is the
  // opposite one, and the two fields start differently.
  EXPECT_THAT(VSteps(same), Near(1.8765217, -1.8765217, -1, 1.8765217, -1.4382609, -1));
  EXPECT_THAT(VModes(same), Near(1, 1, 0.7190918, 1, 4, 1));
  EXPECT_THAT(VSteps(Between(k1080i, k486i)), Near(2.2247423, -1.1123711, -1, 2.2247423, -0.5, 0));
}

TEST(XCVState, AppliesGainAndBiasAndLimitsTheFilteringOfInterlacedOutputs) {
  State state = Between(k1080p60, k1080i);
  state.SetHFilterGain(0.5);
  state.SetHFilterBias(0.1);
  state.SetVFilterGain(0.25);
  state.SetVFilterBias(0.05);
  state.SetHScale(0.6);
  state.SetVScale(0.2);
  state.CalculateTransform();
  EXPECT_THAT(List(state.HFilterScale(), state.VFilterScale()), Near(0.7, 0.725));
}

TEST(XCVState, CropsToTheScaledSourceWithinTheDestination) {
  State state = Between(k720p, k1080p60);
  state.SetAutoScaleMode(false);
  state.SetCrops(0.25, 0.125, 0.1, 0.05);
  state.CalculateTransform();
  EXPECT_THAT(Window(state), Near(640, 1440, 252, 864));

  // Destination crops are fractions of the output, and the tighter edge wins: 0.4 * 1920 = 768
  // replaces 640. The bottom becomes 1080 - 0.35 * 1080 = 702.
  state.SetDestinationCrops(0.4, 0.3, 0.25, 0.35);
  state.CalculateTransform();
  EXPECT_THAT(Window(state), Near(768, 1344, 270, 702));
  std::vector<double> read(8);
  state.GetLeftCrop(read[0]);
  state.GetRightCrop(read[1]);
  state.GetTopCrop(read[2]);
  state.GetBottomCrop(read[3]);
  state.GetDestinationLeftCrop(read[4]);
  state.GetDestinationRightCrop(read[5]);
  state.GetDestinationTopCrop(read[6]);
  state.GetDestinationBottomCrop(read[7]);
  EXPECT_THAT(read, Near(0.25, 0.125, 0.1, 0.05, 0.4, 0.3, 0.25, 0.35));

  state.ClearCrops();
  state.ClearDestinationCrops();
  state.SetHPosition(2);
  state.SetVPosition(2);
  state.CalculateTransform();
  EXPECT_THAT(Window(state), Near(1920, 1920, 0, 0));

  // At a quarter the window starts at the first write and does not end one further out.
  EXPECT_THAT(Window(Between(k1080p60, k1080p60, Scaled(0.25))), Near(720, 1199.375, 405, 674.375));
}

// The row value is the offset of the last byte, with 48 pixels packed into 128 bytes and partial
// groups rounded up: 1280 pixels take 27 groups, or 3456 bytes, hence 3455. In order 2 the row has
// the source's width. In order 1 it has the destination's, as the horizontal pass has already run.
TEST(XCVState, FollowsTheFormatsInOrderRowBytesAndMatrix) {
  const struct {
    VexaVideoFormat source, destination;
    int order, rowBytes, matrix;
  } cases[] = {
      {k486i, k1080i, 2, 1919, 11},
      {k1080i, k486i, 2, 5119, 12},
      {k486i, k576i, 2, 1919, 1},
      {k720p, k1080i, 2, 3455, 1},
      {VEXA_VideoFormat_4096x2160p_2398_Quad, k720p, 1, 3455, 1},
  };
  for (const auto& c : cases) {
    const State state = Between(c.source, c.destination);
    EXPECT_THAT(List(state.ProcessingOrder(), state.VRowBytes(), state.CSCMatrix()->mPreset),
                ElementsAre(c.order, c.rowBytes, c.matrix));
  }
  EXPECT_THAT(Phases(Between(VEXA_VideoFormat_4096x2160p_2398_Quad, k1080p60)), Near(4112, 5, 2173, 5, 2101, 5));
}

TEST(XCVState, ChoosesTheFrameRateConversion) {
  const struct {
    VexaVideoFormat source;
    bool fromInterlace;
    std::vector<int> modes;
  } cases[] = {
      {k1080i, false, {2, 3, 3, 1, 2}}, {k1080psf, false, {2, 3, 3, 1, 3}}, {k1080p30, true, {1, 4, 3, 3, 3}},
      {k720p, true, {6, 7, 6, 1, 6}},   {k720p, false, {1, 4, 3, 3, 3}},
  };
  for (const auto& c : cases) {
    State state = Between(c.source, k1080i);
    state.SetSourceProgressiveFromInterlaceFlag(c.fromInterlace);
    std::vector<int> modes;
    for (const auto format : {k1080i, k1080psf, k1080p30, k1080p60}) {
      const VexaVideoConfiguration destination(format);
      state.SetDestinationVideoConfig(&destination, false);
      modes.push_back(state.FrameRateConvertMode());
    }
    // The fifth mode belongs to the last destination of the loop, 1080p60, with the cadence flag
    // added.
    state.SetDestinationTwoFrameCadenceFlag(true);
    modes.push_back(state.FrameRateConvertMode());
    EXPECT_EQ(modes, c.modes) << c.source;
  }
}

TEST(XCVState, TellsTheVideoTypeThroughAPlainMember) {
  constexpr VexaXCVVideoType (State::*videoType)(const VexaVideoConfiguration*) const = &State::GetVideoType;
  const State state;
  int types[4] = {};
  int* next = types;
  for (const auto format : {k1080i, k1080psf, k1080p30, k1080p60}) {
    const VexaVideoConfiguration configuration(format);
    *next++ = (state.*videoType)(&configuration);
  }
  EXPECT_THAT(types, ElementsAre(1, 2, 3, 4));
}

// Rows follow the motion detection modes from Off upwards, columns the deinterlace modes 1 to 6.
// In the second and third rows the motion mode alone decides the count.
TEST(XCVState, CountsTheReadStreamsOfEachDeinterlacer) {
  const std::vector<int> byMotionMode[] = {
      {2, 2, 3, 2, 2, 3}, {3, 3, 3, 3, 3, 3}, {4, 4, 4, 4, 4, 4}, {1, 2, 3, 1, 2, 3}};
  State state;
  int motion = VEXA_XCV_MotionDetectMode_Off;
  for (const auto& expected : byMotionMode) {
    state.SetMotionDetectMode(static_cast<VexaXCVMotionDetectMode>(motion++));
    std::vector<int> streams;
    for (int mode = 1; mode <= 6; ++mode) {
      state.SetDeinterlaceMode(static_cast<VexaXCVDeinterlaceMode>(mode));
      streams.push_back(state.NumReadStreams());
    }
    EXPECT_EQ(streams, expected);
  }
}

TEST(XCVState, TurnsTheOutputTimingIntoPhases) {
  State state;
  state.SetHOutputTiming(100);
  state.SetVOutputTiming(-3);
  EXPECT_EQ(state.CalculateSyncGenTiming(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Phases(state), Near(73, 1126, 73, 1125, 1, 1125));

  uint16_t h = 0;
  uint16_t v = 0;
  // An offset of one clock before the start wraps back to the last line, 1125.
  state.ConvertPixelClockOffsetToPresetValues(-1, h, v);
  EXPECT_THAT(List(h, v), ElementsAre(1920, 1125));
  // ModuloPos counts from 0 and gives 0 for a modulus of 0 instead of dividing by it. Modulo1
  // counts from 1, so 0 becomes 525 and 526 becomes 1.
  EXPECT_THAT(List(state.ModuloPos(-5, 5), state.ModuloPos(7, 0), state.Modulo1(0, 525), state.Modulo1(526, 525)),
              ElementsAre(0, 0, 525, 1));

  std::vector<int> fps;
  for (int rate = 0; rate <= 13; ++rate) fps.push_back(state.GetFPS(static_cast<VexaVideoRate>(rate)));
  EXPECT_THAT(fps, ElementsAre(30, 15, 15, 24, 24, 25, 30, 30, 48, 48, 50, 60, 60, 30));
}

TEST(XCVState, SurvivesADestinationWithoutARasterAndAScaleOfZero) {
  State state;
  const VexaVideoConfiguration nowhere(static_cast<VexaVideoFormat>(254));
  // Setting a format without a raster succeeds, and the calculation is what fails. It leaves the
  // sync phases at their preset values, and the conversion below leaves its outputs untouched.
  EXPECT_EQ(state.SetDestinationVideoConfig(&nowhere, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(state.CalculateTransform(), QAZ_STATUS_FAIL);
  EXPECT_THAT(Phases(state), Near(4373, 4, 4373, 3, 4301, 3));
  uint16_t h = 7;
  uint16_t v = 8;
  state.ConvertPixelClockOffsetToPresetValues(100, h, v);
  EXPECT_THAT(List(h, v), ElementsAre(7, 8));
  double position = 1;
  state.GetHPosition(position);
  EXPECT_EQ(position, 0);

  // A scale of 0 has no finite reciprocal and 1e300 is far outside any integer, yet the
  // calculation must still end with a usable first write.
  state = Between(k1080i, k1080i, Scaled(0));
  state.SetHPosition(1e300);
  EXPECT_EQ(state.CalculateTransform(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(state.HFirstWriteY(), -1);
}

TEST(XCVState, RefusesNullPointers) {
  State state;
  VexaVideoConfiguration configuration(k720p);
  EXPECT_THAT(List(state.Init(&configuration, nullptr), state.Init(&configuration, &configuration, nullptr),
                   state.SetTransform(nullptr), state.SetSourceVideoConfig(nullptr, true),
                   state.SetDestinationVideoConfig(nullptr, true), state.GetSourceVideoConfig(nullptr, nullptr),
                   state.GetDestinationVideoConfig(nullptr, nullptr)),
              testing::Each(-6));
  // None of the refused calls may have changed the state, not even those given one valid pointer.
  EXPECT_EQ(state, State());
  EXPECT_EQ(state.GetSourceVideoConfig(&configuration, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(configuration, VexaVideoConfiguration(k1080i));
}

TEST(XCVState, ComparesSettingsAndNotWhatIsCalculated) {
  State state;
  state.SetFreezeLastGoodFrame(VEXA_XCV_FreezeLastGoodFrame_Off);
  state.SetProcessingOrder(VEXA_XCV_ProcessingOrder_HBeforeV);
  // Neither setter above makes the state differ from a new one, while the cadence setting or
  // another destination format does.
  EXPECT_EQ(state, State());
  state.SetFilmCadenceHack(true);
  EXPECT_NE(state, State());
  EXPECT_NE(Between(k1080i, k720p), State());
}

}  // namespace
