/*
 * Drives the scaler state through its setters and calculations, then reads back the parameters it
 * holds for download to the chip. A setter stores its setting and, unless told to defer, runs the
 * calculation that turns it into parameters; a full recalculation runs them all and stops at the
 * first block without a mode. The helpers at the top read parameters back as a map, as a check of
 * chosen ones or as a run of neighbouring ids. Derived states refuse writes, log calls or withhold
 * memory to show the order of writes and which answers count.
 */
#include "vexa/common/scaling/c763_state.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/value_of.h"
#include "vexa/common/display/vesa_configuration.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::test {
namespace {

using State = VexaC763State;
using Parameters = std::map<VEXA_C763ParamID, uint32_t>;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Serves as the full mask, and in lists read by Values as the mark of a parameter that was never
// set.
constexpr uint32_t kAll = 0xFFFFFFFF;
// Passed as the last argument of a setter: false calculates the parameters at once, true only
// stores the setting for a later calculation.
constexpr bool kNow = false;
constexpr bool kDefer = true;

// Collects the parameters waiting for download, keyed by id. Asking for their number also starts
// the walk from the beginning, so it must come before the first parameter is fetched, and each
// call here sees the full list again.
Parameters Download(State& state) {
  Parameters parameters;
  uint32_t count = 0;
  state.GetNumDownloadParameters(count);
  for (uint32_t i = 0; i < count; ++i) {
    VEXA_C763ParamID id = {};
    uint32_t value = 0;
    EXPECT_EQ(state.GetNextDownloadParameter(id, value), QAZ_STATUS_SUCCESS);
    parameters[id] = value;
  }
  return parameters;
}

// Checks only the parameters listed and stops at the first that is unset or differs. Others may
// hold anything.
testing::AssertionResult Holds(const State& state, const Parameters& expected) {
  for (const auto& [id, wanted] : expected) {
    uint32_t value = 0;
    if (QazFailed(state.GetParameter(id, value, kAll, 0))) return testing::AssertionFailure() << id << " is not set";
    if (value != wanted) return testing::AssertionFailure() << id << " is " << value << ", not " << wanted;
  }
  return testing::AssertionSuccess();
}

// Reads neighbouring ids from the first one on. A failed read leaves its element at kAll, so unset
// parameters show up in the expected lists without any extra check.
std::vector<uint32_t> Values(const State& state, VEXA_C763ParamID first, int32_t count) {
  std::vector<uint32_t> values(count, kAll);
  for (int32_t i = 0; i < count; ++i) state.GetParameter(VEXA_C763ParamID{first + i}, values[i], kAll, 0);
  return values;
}

// Scales both axes alike. A position of 1 moves the picture right, or up, by half the size of the
// raster.
VexaXCVTransform2D Transform(double scale, double hPosition = 0.0, double vPosition = 0.0) {
  VexaXCVTransform2D transform;
  transform.SetScale(scale, scale);
  transform.SetPosition(hPosition, vPosition);
  return transform;
}

struct GammaInfo {
  VEXA_C763VidProcGammaMode mode;
  uint32_t count;
  uint16_t* table;
};

// Hands out the table pointer that the state reports, so it is fetched again after each gamma
// change and is not freed here.
GammaInfo GammaOf(const State& state) {
  GammaInfo info = {};
  EXPECT_EQ(state.GetGammaLutInfo(info.mode, info.count, info.table), QAZ_STATUS_SUCCESS);
  return info;
}

class C763State : public testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so each starts with no parameter set
  // and no mode chosen.
  State state;
};

TEST_F(C763State, MergesFieldsIntoParameters) {
  uint32_t value = 7;
  // An id in range that was never set fails, while ids -1 and 777 and a shift of 32 are range
  // errors. None of them touches the output or adds a parameter to the download.
  EXPECT_EQ(state.GetParameter(VEXA_C763Param_OIMGCT, value, kAll, 0), QAZ_STATUS_FAIL);
  for (const int32_t id : {-1, 777}) {
    EXPECT_EQ(state.SetParameter(VEXA_C763ParamID{id}, 1, kAll, 0), QAZ_STATUS_RANGE);
    EXPECT_EQ(state.GetParameter(VEXA_C763ParamID{id}, value, kAll, 0), QAZ_STATUS_RANGE);
  }
  EXPECT_EQ(state.SetParameter(VEXA_C763Param_OIMGCT, 1, kAll, 32), QAZ_STATUS_RANGE);
  EXPECT_EQ(value, 7u);
  EXPECT_THAT(Download(state), IsEmpty());

  // The value is shifted before it is masked: 0xFF << 4 is 0xFF0, of which the mask keeps 0x10.
  state.SetParameter(VEXA_C763Param_OIMGCT, 0xFF, 0x10, 4);
  state.SetParameter(VEXA_C763Param_GMCT, 0x1235, kAll, 0);
  // Replaces only the two low bits: 0x1235 becomes 0x1234 | 2 = 0x1236.
  state.SetParameter(VEXA_C763Param_GMCT, 2, 0x3, 0);
  EXPECT_EQ(Download(state), (Parameters{{VEXA_C763Param_OIMGCT, 0x10}, {VEXA_C763Param_GMCT, 0x1236}}));
  // Reading masks first and then shifts down: 0x1236 & 0x300 is 0x200, and >> 8 gives 2.
  EXPECT_EQ(state.GetParameter(VEXA_C763Param_GMCT, value, 0x300, 8), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 2u);
}

TEST_F(C763State, LoadsRowsPastABadOneAndHandsThemOutInOrder) {
  const VEXA_C763PresetParam rows[] = {
      {VEXA_C763ParamID{700}, 1}, {VEXA_C763ParamID{777}, 2}, {VEXA_C763ParamID{3}, 3}, {VEXA_C763ParamID{50}, 4}};
  EXPECT_EQ(state.Init(nullptr, 1), QAZ_STATUS_NULL);
  // Row 777 is out of range, which is what the call reports, yet the two rows after it are loaded
  // too.
  EXPECT_EQ(state.Init(rows, 4), QAZ_STATUS_RANGE);

  VEXA_C763ParamID id = {};
  uint32_t value = 0;
  // Fails because the walk has not been started by asking for the number of parameters.
  EXPECT_EQ(state.GetNextDownloadParameter(id, value), QAZ_STATUS_RANGE);
  state.GetNumDownloadParameters(value);
  std::vector<int32_t> ids;
  while (QazSucceeded(state.GetNextDownloadParameter(id, value))) ids.push_back(id);
  // The order is by id, not the order in which the rows were loaded.
  EXPECT_THAT(ids, ElementsAre(3, 50, 700));
}

TEST(C763Presets, HoldEveryParameterButTheRomSelectionsAndTheStatus) {
  // The checksum weights each value by its id plus one, so values that changed places are noticed.
  // Presets 3 and 4 show the weight: their line periods differ by 120 and their checksums by
  // 64800, which is 540 apiece.
  const struct {
    int32_t preset;
    uint32_t linePeriod;
    uint64_t checksum;
    int32_t source;
    int32_t destination;
  } kCases[] = {
      {1, 2572, 243692032612, 4, 6},   {2, 2590, 243691936686, 8, 9},   {3, 3000, 243694337647, 19, 34},
      {4, 2880, 243694272847, 19, 34}, {5, 2400, 243694013647, 19, 34}, {0, 2400, 243694013647, 19, 34},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.preset);
    State state(VEXA_C763Preset{expected.preset});
    const Parameters parameters = Download(state);
    uint64_t checksum = 0;
    for (const auto& [id, value] : parameters) checksum += uint64_t{value} * (id + 1);
    EXPECT_EQ(parameters.size(), 725u);
    EXPECT_EQ(checksum, expected.checksum);
    EXPECT_TRUE(Holds(state, {{VEXA_C763Param_IPOHCYCL, expected.linePeriod}, {VEXA_C763Param_DLLCT, 606348324}}));

    VexaVideoConfiguration config;
    state.GetSourceVideoConfig(&config);
    EXPECT_EQ(ValueOf(config, &VexaVideoConfiguration::GetVideoFormat), expected.source);
    state.GetDestinationVideoConfig(&config);
    EXPECT_EQ(ValueOf(config, &VexaVideoConfiguration::GetVideoFormat), expected.destination);
    // A preset chooses a mode for each block, so the full recalculation runs to its end, unlike on
    // an empty state.
    EXPECT_EQ(state.CalculateC763Registers(), QAZ_STATUS_SUCCESS);
  }
}

TEST_F(C763State, EverySettingIsComparedAndReset) {
  // One change for each setting that takes part in comparison. The values differ from both the
  // cleared state and the preset; a change equal to either default would prove nothing.
  const std::function<void(State&)> kChanges[] = {
      [](State& s) { s.SetScalerTransform(Transform(2.0), kDefer); },
      [](State& s) { s.SetBorderCropMode(VEXA_C763CropBorderMode_BorderMatte, kDefer); },
      [](State& s) { s.SetBorderCropLeft(0.1, kDefer); },
      [](State& s) { s.SetBorderCropRight(0.1, kDefer); },
      [](State& s) { s.SetBorderCropTop(0.1, kDefer); },
      [](State& s) { s.SetBorderCropBottom(0.1, kDefer); },
      [](State& s) { s.SetPulldownMode(VEXA_C763PulldownMode_2, kDefer); },
      [](State& s) { s.SetDeinterlaceCombMode(VEXA_C763DeinterlaceCombMode_Off, kDefer); },
      [](State& s) { s.SetDeinterlaceDiagFilter(VEXA_C763DeinterlaceDiagFilter_3, kDefer); },
      [](State& s) { s.SetHEdgeEnhance(VEXA_C763HEdgeEnhanceMode_1, 1.0, VEXA_C763HEdgeFilter_1, kDefer); },
      [](State& s) { s.SetVEdgeEnhance(VEXA_C763VEdgeEnhanceMode_1, 1.0, kDefer); },
      [](State& s) { s.SetBlockNoiseReduceMode(VEXA_C763BlockNoiseReduceMode_1, kDefer); },
      [](State& s) { s.SetTemporalNoiseReduceMode(VEXA_C763TemporalNoiseReduceMode_1, kDefer); },
      [](State& s) { s.SetMosquitoNoiseReduceMode(VEXA_C763MosquitoNoiseReduceMode_1, kDefer); },
      [](State& s) { s.SetBackgroundMatte_YC(1, 2, kDefer); },
      [](State& s) { s.SetBorderMatte_YCbCr(1, 2, 3, kDefer); },
      [](State& s) { s.SetInputFillMatte_YCbCr(1, 2, 3, kDefer); },
      [](State& s) { s.SetInputFillMatteEnable(true, kDefer); },
      [](State& s) { s.SetOutputFillMatte_YCbCr(1, 2, 3, kDefer); },
      [](State& s) { s.SetOutputFillMatteEnable(true, kDefer); },
      [](State& s) { s.SetVidProcEnable(true, kDefer); },
      [](State& s) { s.SetVidProcYGain(2.0, kDefer); },
      [](State& s) { s.SetVidProcCGain(2.0, kDefer); },
      [](State& s) { s.SetVidProcYOffset(2.0, kDefer); },
      [](State& s) { s.SetVidProcCOffset(2.0, 3.0, kDefer); },
      [](State& s) { s.SetVidProcGamma(0.2, kDefer); },
      [](State& s) { s.SetKeystoneEnable(true, kDefer); },
      [](State& s) { s.SetKeystoneAngle(1.0, kDefer); },
  };
  const State fresh;
  const State preset(VEXA_C763Preset_625i_to_625p);
  for (const auto& change : kChanges) {
    // The loop variable refers into the array, so the difference of addresses is the index of the
    // case.
    SCOPED_TRACE(&change - kChanges);
    // Deferred, so the setting alone makes the state differ from a fresh one; no parameter has
    // been written.
    change(state);
    EXPECT_THAT(Download(state), IsEmpty());
    EXPECT_TRUE(state != fresh);
    // Loading the preset must overwrite the changed setting, or the comparison with an untouched
    // preset fails. The change is then made again to test Clear in the same way, which also leaves
    // a clean state for the next case.
    state.Init(VEXA_C763Preset_625i_to_625p);
    EXPECT_TRUE(state == preset);
    change(state);
    state.Clear();
    EXPECT_TRUE(state == fresh);
  }

  // Neither of these is compared, and a preset leaves both.
  state.SetAutoTransformMode(VEXA_C763AutoTransformMode_Fit, kDefer);
  state.SetParameter(VEXA_C763Param_SELLUT_HZOOM, 129, kAll, 0);
  EXPECT_TRUE(state == fresh);
  state.Init(VEXA_C763Preset_625i_to_625p);
  EXPECT_EQ(ValueOf(state, &State::GetAutoTransformMode), VEXA_C763AutoTransformMode_Fit);
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_SELLUT_HZOOM, 129}}));
}

TEST_F(C763State, TakesRastersFromFormatsAndTimings) {
  VEXA_C763InputVideoSpecs source;
  VexaVideoFormat format = {};
  // Deferring still fills the specifications at once; only the parameters wait.
  EXPECT_EQ(state.SetSourceVideoConfig(VEXA_VideoFormat_720x486i_2997, kDefer), QAZ_STATUS_SUCCESS);
  state.GetVideoSourceSpecs(source, &format);
  EXPECT_EQ(source,
            (VEXA_C763InputVideoSpecs{42, 720, 9, 243, 487, 525, VEXA_VideoScan_BottomFieldFirst, 60000.0 / 1001,
                                      VEXA_VesaSyncPolarity_Negative, VEXA_VesaSyncPolarity_Negative, true}));
  EXPECT_EQ(format, VEXA_VideoFormat_720x486i_2997);

  VexaVesaConfiguration timing(VEXA_VesaFormat_1024x768_60);
  // Sync and front porch change together: 137 + 23 equals the usual 136 + 24, so the back porch
  // and the total stay as they were.
  timing.SetHSyncPixels(137);
  timing.SetHFrontPorchPixels(23);
  timing.SetVSyncPolarity(VEXA_VesaSyncPolarity_Positive);
  EXPECT_EQ(state.SetSourceVesaConfig(&timing, kNow), QAZ_STATUS_SUCCESS);
  state.GetVideoSourceSpecs(source, &format);
  // A source given as a timing has no video format, so the one set before must not linger.
  EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_MCT, 3},
                            {VEXA_C763Param_ISYCT, 0x11},
                            {VEXA_C763Param_AUTOFLD, 0x80},
                            {VEXA_C763Param_IACTHST, 307},
                            {VEXA_C763Param_ICOLORCT, 9},
                            {VEXA_C763Param_IACTHW, 1024},
                            {VEXA_C763Param_IACTVST, 36},
                            {VEXA_C763Param_IACTVW, 768},
                            {VEXA_C763Param_IPOHCYCL, 3347}}));

  EXPECT_EQ(state.SetDestinationVideoConfig(VEXA_VideoFormat_1920x1080i_2500, kNow), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Values(state, VEXA_C763Param_OACTHST, 4), ElementsAre(20, 1920, 7, 541));
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_OINTCT, 1}}));
  // The scale is deferred and picked up by the destination calculation that follows: 5 and 1083
  // are the vertical start and size that the window table below has for a scale of 2.
  state.SetScalerTransform(Transform(2.0), kDefer);
  state.SetVideoDestinationSpecs({.hActiveStart = 136}, VEXA_VideoFormat_Unknown, kNow);
  // Here 0xFFFFFFFF is a real value, not an unset one, as the start was 20 before. A start of 136
  // lands one below zero and is stored as the 32-bit pattern of -1.
  EXPECT_THAT(Values(state, VEXA_C763Param_OACTHST, 4), ElementsAre(0xFFFFFFFF, 1920, 5, 1083));

  // A null pointer is reported by setters and getters alike.
  EXPECT_THAT((std::array{state.SetSourceVideoConfig(nullptr, kNow), state.SetSourceVesaConfig(nullptr, kNow),
                          state.SetDestinationVideoConfig(nullptr, kNow), state.GetSourceVideoConfig(nullptr),
                          state.GetDestinationVideoConfig(nullptr)}),
              Each(QAZ_STATUS_NULL));
}

TEST_F(C763State, ClocksTheDeinterlacerForTheSource) {
  // No pulldown mode is set, so the source calculation ends with a range error that is not looked
  // at here; the timing has been written by then.
  state.SetSourceVideoConfig(VEXA_VideoFormat_1920x1080i_2997, kNow);
  EXPECT_THAT(Values(state, VEXA_C763Param_IPPLLCT, 3), ElementsAre(1, 0, 11));
  EXPECT_THAT(Values(state, VEXA_C763Param_IPOHCYCL, 7), ElementsAre(2398, 4095, 16, 16, 1920, 4, 1080));
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_MCT, 123}, {VEXA_C763Param_ISYCT, 2}, {VEXA_C763Param_IPADJCT, 0}}));

  state.SetSourceVideoConfig(VEXA_VideoFormat_720x576i_2500, kNow);
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_MCT, 59}, {VEXA_C763Param_IPOHCYCL, 2590}, {VEXA_C763Param_IPADJCT, 1}}));

  // Rates that are zero, round to zero, are negative or are not a number, along with zero total
  // lines, all give the one line period of 1316, so no division by zero reaches the register.
  for (const double rate : {0.0, 0.4, -50.0, std::nan("")}) {
    state.SetVideoSourceSpecs({.frameTotalLines = 0, .verticalRate = rate}, VEXA_VideoFormat_Unknown, kNow);
    EXPECT_TRUE(Holds(state, {{VEXA_C763Param_IPOHCYCL, 1316}})) << rate;
  }
}

// Traces the windows at a 1920x1080 destination. At scale 2 a quarter of the source is lost at the
// leading edge: the input starts at 52 + 480 = 532 and keeps 1920 - 480 = 1440 pixels. At 0.5 the
// output is centred, 20 + 480 = 500. Position 1 then adds 960, giving 1460, where just 480 pixels
// fit before the edge at 1940.
TEST_F(C763State, WindowsFollowTheTransform) {
  // Start and size, horizontal and then vertical; for the area, start and end.
  const struct {
    VexaXCVTransform2D transform;
    std::array<uint32_t, 4> input, output, area;
  } kCases[] = {
      {Transform(1.0), {52, 1920, 10, 540}, {20, 1920, 7, 1081}, {20, 1940, 7, 1087}},
      {Transform(2.0), {532, 1440, 145, 405}, {20, 960, 5, 1083}, {20, 1940, 5, 1085}},
      {Transform(0.5), {52, 960, 10, 541}, {500, 960, 277, 541}, {500, 1460, 277, 817}},
      {Transform(0.5, 1.0, -1.0), {52, 480, 10, 541}, {1460, 480, 817, 271}, {1460, 1940, 817, 1087}},
      {Transform(1.0, 3.0, -3.0), {52, 1920, 10, 540}, {1940, 0, 1087, 1}, {1940, 1940, 1087, 1087}},
      {Transform(0.0), {52, 0, 10, 541}, {980, 0, 547, 1}, {980, 980, 547, 547}},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(&expected - kCases);
    state.SetScalerTransform(expected.transform, kDefer);
    // Moved wholly outside, or scaled to nothing, the picture keeps a start inside the raster,
    // with a width of 0 pixels but a height of 1 line.
    EXPECT_EQ(state.CalculateScalerTransformRegisters(), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(Values(state, VEXA_C763Param_IACTHST, 4), ElementsAreArray(expected.input));
    EXPECT_THAT(Values(state, VEXA_C763Param_OACTHST, 4), ElementsAreArray(expected.output));
    EXPECT_THAT(Values(state, VEXA_C763Param_OAOI0HST, 4), ElementsAreArray(expected.area));
    EXPECT_TRUE(Holds(state, {{VEXA_C763Param_IPOACTHW, expected.input[1]}}));
  }
  // The last case left a scale of 0, for which the step registers hold 7 and not 0.
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_HSSCL, 7}, {VEXA_C763Param_VSSCL, 7}}));
}

// A state that refuses some parameters, and lists every parameter it is given.
struct RefusingState : State {
  // Logs the id and stores the value even when it is about to answer with a failure. Later steps
  // therefore work on the same parameters as in a normal state, and only the effect of the answer
  // is tested.
  QazStatus SetParameter(VEXA_C763ParamID id, uint32_t value, uint32_t mask, uint32_t shift) override {
    given.push_back(id);
    std::ignore = State::SetParameter(id, value, mask, shift);
    return std::ranges::count(refused, id) ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS;
  }
  // The parameters given that are among `ids`, in the order given.
  std::vector<int32_t> Given(std::initializer_list<int32_t> ids) const {
    std::vector<int32_t> among;
    // Duplicates are kept, so a parameter written twice appears twice in the expected order.
    std::ranges::copy_if(given, std::back_inserter(among), [&](int32_t id) { return std::ranges::count(ids, id); });
    return among;
  }
  // The switch is a protected member, so a derived state has to turn it on.
  void UseRomFilters() { mUseROMScalerFilters = true; }
  std::vector<int32_t> refused;
  std::vector<int32_t> given;
};

TEST(C763Rasters, WriteEveryTimingAndWindowParameterWhateverTheStateAnswers) {
  const std::initializer_list<int32_t> kDestination = {154, 155, 156, 157, 9};
  const std::initializer_list<int32_t> kDeinterlacer = {134, 135, 136, 539, 540, 541, 542, 543, 544, 545, 564};
  const std::initializer_list<int32_t> kHWindow = {399, 154, 400, 155, 543, 89, 90};
  const std::initializer_list<int32_t> kVWindow = {401, 402, 156, 157, 91, 92};
  // Each calculation passes on the answer of a single write: id 9 for the destination, 564 for the
  // deinterlacer, 154 and 157 for the two windows. Refusing others leaves success, and in no case
  // does a refusal stop the remaining writes.
  const struct {
    QazStatus (State::*calculation)();
    std::vector<int32_t> refused;
    std::initializer_list<int32_t> written;
    QazStatus result;
  } kCases[] = {
      {&State::CalculateDestinationVideoRegisters, {154, 156}, kDestination, QAZ_STATUS_SUCCESS},
      {&State::CalculateDestinationVideoRegisters, {9}, kDestination, QAZ_STATUS_FAIL},
      {&State::CalculateDeinterlacerRegisters, {134, 539}, kDeinterlacer, QAZ_STATUS_SUCCESS},
      {&State::CalculateDeinterlacerRegisters, {564}, kDeinterlacer, QAZ_STATUS_FAIL},
      {&State::CalculateHScalerTransformRegisters, {399, 400, 155, 90}, kHWindow, QAZ_STATUS_SUCCESS},
      {&State::CalculateHScalerTransformRegisters, {154}, kHWindow, QAZ_STATUS_FAIL},
      {&State::CalculateVScalerTransformRegisters, {401, 402, 156, 92}, kVWindow, QAZ_STATUS_SUCCESS},
      {&State::CalculateVScalerTransformRegisters, {157}, kVWindow, QAZ_STATUS_FAIL},
  };
  for (const auto& [calculation, refused, written, result] : kCases) {
    RefusingState state;
    state.refused = refused;
    EXPECT_EQ((state.*calculation)(), result) << refused[0];
    // The lists are compared in order, so a calculation that writes the same ids in another
    // sequence fails.
    EXPECT_THAT(state.Given(written), ElementsAreArray(written)) << refused[0];
  }

  // A crop answers for the colour of its border, and writes its window all the same.
  RefusingState cropping;
  cropping.refused = {100, 93, 94, 95, 96};
  cropping.SetBorderCropMode(VEXA_C763CropBorderMode_BackgroundMatte, kDefer);
  EXPECT_EQ(cropping.CalculateBorderCropRegisters(), QAZ_STATUS_SUCCESS);
  // The enable word, id 100, and the border colour, id 99, come before the four window edges.
  EXPECT_THAT(cropping.given, ElementsAre(100, 99, 93, 94, 95, 96));

  // The source's own answer is its pulldown detection's, which has no mode yet.
  RefusingState state;
  state.refused = {1, 389, 394, 399, 404, 400, 401, 402, 134, 539, 564};
  EXPECT_EQ(state.CalculateSourceVideoRegisters(), QAZ_STATUS_RANGE);
  // Ids 389 and 404 recur because the calculation writes them more than once, and the repeats are
  // part of the expected order.
  EXPECT_THAT(state.given, ElementsAreArray({1,   389, 394, 389, 389, 399, 404, 404, 400, 401, 402,
                                             134, 135, 136, 539, 540, 541, 542, 543, 544, 545, 564}));
}

TEST_F(C763State, FitsTheSourceToTheDestination) {
  // Sets the mode, fills a new transform and returns its four values, so no result carries over
  // from the mode before.
  const auto fit = [&](VEXA_C763AutoTransformMode mode) {
    VexaXCVTransform2D t;
    state.SetAutoTransformMode(mode, kNow);
    state.MakeAutoTransform(t);
    return std::array{t.GetHScale(), t.GetVScale(), t.GetHPosition(), t.GetVPosition()};
  };
  state.SetVideoSourceSpecs({.activeWidth = 720, .fieldActiveLines = 243, .frameActiveLines = 486}, {}, kDefer);
  // The scale is the ratio of the distances between the outer pixels, hence 1919 / 719 and not
  // 1920 / 720.
  EXPECT_THAT(fit(VEXA_C763AutoTransformMode_Stretch), ElementsAre(1919.0 / 719, 1079.0 / 485, 0, 0));
  EXPECT_THAT(fit(VEXA_C763AutoTransformMode_ShrinkOnly), ElementsAre(1, 1, 0, 0));
  // Fit takes the smaller scale for both axes and centres the other one: 1079 / 485 is about
  // 2.225, and (1920 - 720 * 2.225) / 2 is about 159.
  EXPECT_THAT(fit(VEXA_C763AutoTransformMode_Fit),
              ElementsAre(1079.0 / 485, 1079.0 / 485, testing::DoubleNear(159.09, 0.01), 0));
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_OACTHST, 178}}));

  state.SetVideoSourceSpecs({.activeWidth = 3839, .frameActiveLines = 1000}, {}, kDefer);
  // Width decides here: 1919 / 3838 = 0.5, and (1080 - 500) / 2 = 290 lines are left above and
  // below. Shrinking only leaves the height at 1, as 1000 lines already fit.
  EXPECT_THAT(fit(VEXA_C763AutoTransformMode_Fit), ElementsAre(0.5, 0.5, 0, 290));
  EXPECT_THAT(fit(VEXA_C763AutoTransformMode_ShrinkOnly), ElementsAre(0.5, 1, 0, 0));
}

// Records which of its setters the automatic fit calls, and passes each call on.
class RecordingTransform : public VexaXCVTransform2D {
 public:
  // Names are added before the base class is called, so a setter that the base called in turn
  // would appear after its caller.
  std::vector<std::string> calls;

  void Clear() override {
    calls.push_back("Clear");
    VexaXCVTransform2D::Clear();
  }
  QazStatus SetScale(double h, double v) override {
    calls.push_back("SetScale");
    return VexaXCVTransform2D::SetScale(h, v);
  }
  QazStatus SetHScale(double scale) override {
    calls.push_back("SetHScale");
    return VexaXCVTransform2D::SetHScale(scale);
  }
  QazStatus SetVScale(double scale) override {
    calls.push_back("SetVScale");
    return VexaXCVTransform2D::SetVScale(scale);
  }
  QazStatus SetPosition(double h, double v) override {
    calls.push_back("SetPosition");
    return VexaXCVTransform2D::SetPosition(h, v);
  }
  QazStatus SetHPosition(double position) override {
    calls.push_back("SetHPosition");
    return VexaXCVTransform2D::SetHPosition(position);
  }
  QazStatus SetVPosition(double position) override {
    calls.push_back("SetVPosition");
    return VexaXCVTransform2D::SetVPosition(position);
  }
};

TEST_F(C763State, DesignsItsFiltersThroughPlainMembers) {
  // Binding the members to typed pointers checks at compile time that their signatures stay as
  // they are and that they remain non-static.
  constexpr int32_t (State::*romSet)(int32_t, int32_t) = &State::FindBestROMScalerFilterMatch;
  constexpr QazStatus (State::*sixTaps)(double, double, int32_t*) = &State::CalcLUT6;
  constexpr QazStatus (State::*eightTaps)(double, double, int32_t*) = &State::CalcLUT8;
  EXPECT_EQ((state.*romSet)(50, 50), 7);
  int32_t taps[33] = {};
  EXPECT_EQ((state.*sixTaps)(1.0, 0.3, taps), QAZ_STATUS_SUCCESS);
  // These are the opening values of the six-tap table that the scaler stage test expects in the
  // registers.
  EXPECT_THAT(std::span(taps, 4), ElementsAre(1, 3, 5, 5));
  EXPECT_EQ((state.*eightTaps)(1.0, 0.3, taps), QAZ_STATUS_SUCCESS);
}

TEST_F(C763State, FitsThroughTheTransformsOwnSetters) {
  // Uses a new recorder for each mode, so the log holds the calls of one fit alone.
  const auto calls = [&](VEXA_C763AutoTransformMode mode) {
    RecordingTransform t;
    state.SetAutoTransformMode(mode, kDefer);
    state.MakeAutoTransform(t);
    return t.calls;
  };
  state.SetVideoSourceSpecs({.activeWidth = 720, .fieldActiveLines = 243, .frameActiveLines = 486}, {}, kDefer);
  // The scales are set one axis at a time, never through the combined setter. A position is set
  // only on the axis with room to spare, and a shrink that is not needed calls nothing, leaving
  // the transform as it came.
  EXPECT_THAT(calls(VEXA_C763AutoTransformMode_Stretch), ElementsAre("SetHScale", "SetVScale"));
  EXPECT_THAT(calls(VEXA_C763AutoTransformMode_Fit), ElementsAre("SetHScale", "SetVScale", "SetHPosition"));
  EXPECT_THAT(calls(VEXA_C763AutoTransformMode_ShrinkOnly), IsEmpty());
  EXPECT_THAT(calls(VEXA_C763AutoTransformMode_None), ElementsAre("Clear"));

  state.SetVideoSourceSpecs({.activeWidth = 3839, .frameActiveLines = 1000}, {}, kDefer);
  // With the wide source the room is above and below, so the vertical position is set instead.
  EXPECT_THAT(calls(VEXA_C763AutoTransformMode_Fit), ElementsAre("SetHScale", "SetVScale", "SetVPosition"));
  EXPECT_THAT(calls(VEXA_C763AutoTransformMode_ShrinkOnly), ElementsAre("SetHScale"));
}

TEST_F(C763State, RefusesARasterTooSmallToFit) {
  // Members left out of either raster fall back to their defaults, so each call below has just one
  // value that is too small.
  const auto status = [&](VEXA_C763InputVideoSpecs source, VEXA_C763OutputVideoSpecs destination) {
    state.SetVideoSourceSpecs(source, {}, kDefer);
    state.SetVideoDestinationSpecs(destination, {}, kDefer);
    return state.CalculateScalerTransformRegisters();
  };
  // An empty destination is refused even while no automatic mode is on.
  EXPECT_EQ(status({}, {.activeWidth = 0}), QAZ_STATUS_RANGE);
  EXPECT_EQ(status({}, {.frameActiveLines = 0}), QAZ_STATUS_RANGE);
  state.SetAutoTransformMode(VEXA_C763AutoTransformMode_Stretch, kDefer);
  // The fit divides by the source size less one, so a width of 1 would divide by zero.
  EXPECT_EQ(status({.activeWidth = 1}, {}), QAZ_STATUS_RANGE);
  EXPECT_EQ(status({.frameActiveLines = 0}, {}), QAZ_STATUS_RANGE);
  EXPECT_EQ(status({}, {.activeWidth = 1}), QAZ_STATUS_RANGE);
  EXPECT_EQ(status({}, {.fieldActiveLines = 1}), QAZ_STATUS_RANGE);
  // The refusal comes before the first write, so no half-calculated window is left behind.
  EXPECT_THAT(Download(state), IsEmpty());
  state.SetAutoTransformMode(VEXA_C763AutoTransformMode_None, kDefer);
  // Without an automatic fit nothing is divided by the source width, and the same raster is
  // accepted.
  EXPECT_EQ(status({.activeWidth = 1}, {}), QAZ_STATUS_SUCCESS);
}

TEST_F(C763State, GivesDefinedValuesForAbsurdNumbers) {
  const auto calculate = [&](double number, uint32_t size) {
    // Loads a preset first so that each block has a mode; otherwise the recalculation would stop
    // early and the extreme values would not reach the later blocks.
    state.Init(VEXA_C763Preset_1080i30_to_1080p60);
    state.SetVideoSourceSpecs({size, size, size, size, size, size, {}, number}, {}, kDefer);
    state.SetVideoDestinationSpecs({size, size, size, size, size}, {}, kDefer);
    state.SetScalerTransform(Transform(number, number, number), kDefer);
    state.SetBorderCrop(VEXA_C763CropBorderMode_BorderMatte, number, number, number, number, kDefer);
    state.SetVEdgeEnhance(VEXA_C763VEdgeEnhanceMode_1, number, kDefer);
    state.SetVidProcEnable(true, kDefer);
    state.SetVidProcYGain(number, kDefer);
    state.SetVidProcGamma(number, kDefer);
    state.SetKeystoneEnable(true, kDefer);
    state.SetKeystoneAngle(number, kDefer);
    return state.CalculateC763Registers();
  };
  // The sizes lie on both sides of the largest signed 32-bit number and at the unsigned limit,
  // where a careless conversion or sum would overflow.
  for (const uint32_t size : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 1u}) {
    for (const double number : {-HUGE_VAL, -1e300, 1e-300, 1e300, HUGE_VAL}) {
      EXPECT_EQ(calculate(number, size), QAZ_STATUS_SUCCESS) << number << " " << size;
    }
  }
  // The last round had an infinite number and a size of 1: the zoom step falls to 0, while
  // contrast and keystone start stop at the top of their ranges.
  EXPECT_TRUE(
      Holds(state, {{VEXA_C763Param_HZSCL, 0}, {VEXA_C763Param_CONTG, 2047}, {VEXA_C763Param_KST, 0x7FFFFFFF}}));

  EXPECT_EQ(calculate(std::nan(""), 1000), QAZ_STATUS_SUCCESS);
  // NaN is neither above nor below 1, so both horizontal stages stay off. The edge gain falls to
  // its lowest value, 240, and keystone correction is off.
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_HZOOMCT, 0},
                            {VEXA_C763Param_HSHRNKCT, 0},
                            {VEXA_C763Param_OACTVW, 1},
                            {VEXA_C763Param_VEGCT, 240},
                            {VEXA_C763Param_CONTG, 0},
                            {VEXA_C763Param_KCTRL, 0}}));
}

// Coefficients are signed bytes, so 253 is -3, and only half of a symmetric filter is listed,
// ending with the centre. Taking each eighth value and mirroring at the centre gives one phase,
// whose sum is 64: for the first, 1 - 3 + 8 + 62 - 6 + 2.
constexpr uint32_t kSixTapZoom[] = {1,   3,   5,   5, 5, 4,  2,  0,  253, 250, 247, 245,
                                    245, 247, 250, 0, 8, 17, 27, 38, 47,  55,  62,  64};
constexpr uint32_t kEightTapZoom[] = {255, 254, 252, 252, 252, 253, 255, 0, 2, 4,  6,  7,  7,  5,  3,  0,
                                      253, 249, 246, 243, 243, 245, 250, 0, 8, 19, 30, 42, 52, 59, 62, 64};
// At half scale the filter is twice as wide and its centre half as high: the centre phase adds up
// as 0 + 16 + 32 + 16 + 0 = 64.
constexpr uint32_t kHalfShrink[] = {253, 253, 253, 253, 253, 254, 255, 0,  1,  3,  5,  7,
                                    10,  12,  14,  16,  20,  23,  25,  28, 30, 31, 33, 32};

TEST_F(C763State, RunsOneStageOfEachAxis) {
  state.SetHScaleRegisters(2.0);
  state.SetVScaleRegisters(0.5);
  EXPECT_THAT(Values(state, VEXA_C763Param_HZLUT_0, 32), ElementsAreArray(kEightTapZoom));
  EXPECT_THAT(Values(state, VEXA_C763Param_VSLUT_0, 24), ElementsAreArray(kHalfShrink));
  // The zoom step is 65536 divided by the scale, 32768 for 2. The vertical zoom, not needed for
  // 0.5, has its control and step at 0.
  EXPECT_THAT(Values(state, VEXA_C763Param_HZOOMCT, 6), ElementsAre(7, kAll, 32768, 0, kAll, 0));
  // The shrink step is 65536 times the scale, 32768 for 0.5, and the compensation is 64 divided by
  // the scale, 128.
  EXPECT_THAT(Values(state, VEXA_C763Param_SHRNKADJ, 9), ElementsAre(2, 0, kAll, 0, 7, kAll, 32768, 0, 128));

  state.SetHScaleRegisters(0.5);
  state.SetVScaleRegisters(4.0);
  EXPECT_THAT(Values(state, VEXA_C763Param_HSLUT_0, 24), ElementsAreArray(kHalfShrink));
  EXPECT_THAT(Values(state, VEXA_C763Param_VZLUT_0, 24), ElementsAreArray(kSixTapZoom));
  EXPECT_THAT(Values(state, VEXA_C763Param_HZOOMCT, 6), ElementsAre(0, kAll, 0, 7, kAll, 16384));
  EXPECT_THAT(Values(state, VEXA_C763Param_SHRNKADJ, 9), ElementsAre(2, 7, kAll, 32768, 0, kAll, 0, 128, 0));

  state.SetHScaleRegisters(1.0);
  state.SetVScaleRegisters(1.0);
  // At a scale of exactly 1 neither stage runs, so controls, steps and compensations go back to 0
  // on both axes.
  EXPECT_THAT(Values(state, VEXA_C763Param_HZOOMCT, 6), ElementsAre(0, kAll, 0, 0, kAll, 0));
  EXPECT_THAT(Values(state, VEXA_C763Param_SHRNKADJ, 9), ElementsAre(2, 0, kAll, 0, 0, kAll, 0, 0, 0));

  // The registers take the coefficients as the design function returns them, so a scale near 1 is
  // checked against that function and not against a table.
  int32_t slightZoom[33] = {};
  EXPECT_EQ(state.CalcLUT8(1.1, 0.3, slightZoom), QAZ_STATUS_SUCCESS);
  state.SetHScaleRegisters(1.1);
  EXPECT_THAT(Values(state, VEXA_C763Param_HZLUT_0, 32), ElementsAreArray(slightZoom, 32));
}

TEST(C763Scaling, SwitchesEachStageOffAndOnInTheChipsOrderWhateverTheStateAnswers) {
  // Controls, steps, compensation and adjustment of both stages, and the first and last coefficient or the ROM selects.
  const std::initializer_list<int32_t> kHorizontal = {206, 208, 212, 243, 427, 429, 433, 426, 435, 458};
  const std::initializer_list<int32_t> kVertical = {209, 211, 430, 432, 434, 426, 150, 151};
  const struct {
    bool vertical;
    bool rom;
    double scale;
    std::vector<int32_t> written;
  } kCases[] = {
      {false, false, 0.5, {206, 208, 206, 435, 458, 429, 433, 426, 427}},
      {false, false, 2.0, {427, 429, 433, 427, 212, 243, 208, 206}},
      {false, false, 1.0, {427, 429, 433, 427, 206, 208}},
      {true, true, 0.5, {209, 211, 209, 150, 151, 432, 434, 426, 430}},
  };
  for (const auto& [vertical, rom, scale, written] : kCases) {
    RefusingState state;
    if (rom) state.UseRomFilters();
    // Refuses each write expected of the case, which shows that success does not depend on any of
    // their answers.
    state.refused = written;
    EXPECT_EQ(vertical ? state.SetVScaleRegisters(scale) : state.SetHScaleRegisters(scale), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(state.Given(vertical ? kVertical : kHorizontal), written) << scale;
  }
}

TEST_F(C763State, KeepsStepsAndCompensationsWithinTheirRegisters) {
  // Both steps would round to 65536, one more than 16 bits hold, and stop at 65535.
  EXPECT_EQ(state.SetHScaleRegisters(0.99999999999999), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(state.SetVScaleRegisters(1.000001), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(
      Holds(state, {{VEXA_C763Param_HSSCL, 65535}, {VEXA_C763Param_IHSHCMP, 64}, {VEXA_C763Param_VZSCL, 65535}}));
  state.SetHScaleRegisters(0.25);
  state.SetVScaleRegisters(0.0);
  // A quarter scale needs 64 / 0.25 = 256 and is held at 255; a scale of 0 has a compensation of 0
  // and no division.
  EXPECT_THAT(Values(state, VEXA_C763Param_IHSHCMP, 2), ElementsAre(255, 0));
}

TEST(C763Filters, EveryPhaseHasUnityGain) {
  State state;
  for (int percent = 1; percent <= 120; ++percent) {
    int32_t taps[25] = {};
    ASSERT_EQ(state.CalcLUT6(percent / 100.0, 0.5, taps), QAZ_STATUS_SUCCESS);
    std::array<int32_t, 8> gains = {};
    // Mirrors the 24 stored coefficients into the full 47 and adds each to its phase. The cast
    // restores the sign of the stored byte. A phase that did not sum to 64 would change the
    // brightness of its pixels.
    for (int i = 0; i < 47; ++i) gains[i % 8] += static_cast<int8_t>(taps[std::min(i, 46 - i)]);
    EXPECT_THAT(gains, Each(64)) << percent;
  }
  EXPECT_EQ(state.CalcLUT6(1.0, 0.3, nullptr), QAZ_STATUS_NULL);
}

TEST(C763Filters, ChoosesTheNearestRomSet) {
  // Besides ordinary requests, the cases hold requests far outside the sets, up to the integer
  // limits, where a distance computed in 32 bits would overflow.
  const int32_t kCases[][3] = {{50, 50, 7},    {100, 150, 47},  {100, 250, 48},         {65, 0, 8},
                               {-2000, 0, 44}, {50, -5000, 44}, {INT_MIN, INT_MIN, 44}, {500, INT_MAX, 63}};
  struct RomState : State {
    RomState() { mUseROMScalerFilters = true; }
  } state;
  for (const auto& [cutoff, secondary, set] : kCases)
    EXPECT_EQ(state.FindBestROMScalerFilterMatch(cutoff, secondary), set);

  state.SetHScaleRegisters(0.75);
  state.SetVScaleRegisters(2.0);
  // The controls read 71, the 7 used with computed filters plus 64, when the filters come from
  // ROM.
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_HSHRNKCT, 71}, {VEXA_C763Param_VZOOMCT, 71}}));
  state.SetHScaleRegisters(1.5);
  state.SetVScaleRegisters(0.5);
  // Each pair holds a set number and a value from 128 to 131, for vertical and horizontal zoom and
  // then vertical and horizontal shrink. The calls above used all four stages; the half scale took
  // set 7, as in the first case of the table.
  EXPECT_THAT(Values(state, VEXA_C763Param_SELCOEFSET_VZOOM, 8), ElementsAre(47, 128, 46, 129, 7, 130, 20, 131));
  // With ROM filters no coefficient is designed or written.
  EXPECT_THAT(Values(state, VEXA_C763Param_HZLUT_0, 56), Each(kAll));
}

TEST_F(C763State, FramesTheCroppedPicture) {
  const auto window = [&](double left, double right, double top, double bottom) {
    state.SetBorderCrop(VEXA_C763CropBorderMode_BackgroundMatte, left, right, top, bottom, kNow);
    return Values(state, VEXA_C763Param_OAOI1HST, 4);
  };
  state.CalculateScalerTransformRegisters();
  // The scaler calculation writes the crop window too, uncropped here. Horizontal edges are start
  // and end, while the last line is inclusive: 7 + 1080 - 1 = 1086.
  EXPECT_THAT(Values(state, VEXA_C763Param_OAOI1HST, 8), ElementsAre(20, 1940, 7, 1086, kAll, kAll, 0x801080, kAll));
  // Each crop is a share of the raster: 20 + 192 = 212, 1940 - 480 = 1460, 7 + 270 = 277 and 1086
  // - 540 = 546.
  EXPECT_THAT(window(0.1, 0.25, 0.25, 0.5), ElementsAre(212, 1460, 277, 546));
  // Negative crops count as none.
  EXPECT_THAT(window(-1.0, -1.0, -1.0, -1.0), ElementsAre(20, 1940, 7, 1086));
  // Crops that meet leave an empty window, not a reversed one. The end stops at the start, or for
  // lines one before it, 546 after 547.
  EXPECT_THAT(window(0.75, 0.75, 0.0, 0.0), ElementsAre(1460, 1460, 7, 1086));
  EXPECT_THAT(window(0.0, 0.0, 0.5, 0.75), ElementsAre(20, 1940, 547, 546));
}

TEST_F(C763State, ColorsTheMattes) {
  state.SetBackgroundMatte_YC(0x11, 0x22, kNow);
  state.SetBorderMatte_YCbCr(0x33, 0x44, 0x55, kNow);
  state.SetOutputFillMatte_YCbCr(0x66, 0x77, 0x88, kDefer);
  state.SetOutputFillMatteEnable(true, kNow);
  // A colour word holds Cb, Y and Cr from the top byte down, so Y 0x66, Cb 0x77 and Cr 0x88 become
  // 0x776688. The background uses its one chroma value for both. With no crop the border parameter
  // shows the background colour as well.
  EXPECT_THAT(Values(state, VEXA_C763Param_OFILL, 4), ElementsAre(0x776688, 0x221122, 0x221122, 0x1));
  state.SetBorderCropMode(VEXA_C763CropBorderMode_BorderMatte, kNow);
  // Cropping to the border matte swaps in the border colour and adds bit 1 to the fill enable in
  // bit 0; turning it off restores both.
  EXPECT_THAT(Values(state, VEXA_C763Param_OBKGD1, 2), ElementsAre(0x443355, 0x3));
  state.SetBorderCropMode(VEXA_C763CropBorderMode_Off, kNow);
  EXPECT_THAT(Values(state, VEXA_C763Param_OBKGD1, 2), ElementsAre(0x221122, 0x1));

  state.SetInputFillMatteEnable(true, kNow);
  EXPECT_THAT(Values(state, VEXA_C763Param_ICOLORCT, 2), ElementsAre(0x10, 0x808080));
  state.SetInputFillMatte_YCbCr(1, 2, 3, kNow);
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_IFILL, 0x020103}}));
}

TEST_F(C763State, ABlockWithoutAModeWritesNothingAndStopsTheRecalculation) {
  for (const auto calculate :
       {&State::CalculatePulldownModeRegisters, &State::CalculateDeinterlaceCombModeRegisters,
        &State::CalculateDeinterlaceDiagFilterRegisters, &State::CalculateHEdgeEnhanceRegisters,
        &State::CalculateHEdgeFilterRegisters, &State::CalculateVEdgeEnhanceRegisters,
        &State::CalculateBlockNoiseReduceModeRegisters, &State::CalculateTemporalNoiseReduceModeRegisters,
        &State::CalculateMosquitoNoiseReduceModeRegisters}) {
    // No mode has been chosen, so there are no values to write, and the calculation says so with a
    // range error.
    EXPECT_EQ((state.*calculate)(), QAZ_STATUS_RANGE);
  }
  // The setter answers with success for a mode that has no values, even when it calculates at
  // once; the empty download shows that nothing was written.
  EXPECT_EQ(state.SetVEdgeEnhance(VEXA_C763VEdgeEnhanceMode{-1}, 1.0, kNow), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Download(state), IsEmpty());

  // The source block comes first and ends with pulldown, so its timing is written but the
  // destination is not reached. With a pulldown mode chosen, the run gets as far as the crop
  // window and stops before the diagonal filter.
  EXPECT_EQ(state.CalculateC763Registers(), QAZ_STATUS_RANGE);
  EXPECT_TRUE(Download(state).contains(VEXA_C763Param_IPOHCYCL));
  EXPECT_FALSE(Download(state).contains(VEXA_C763Param_OACTHST));
  state.SetPulldownMode(VEXA_C763PulldownMode_Off, kDefer);
  EXPECT_EQ(state.CalculateC763Registers(), QAZ_STATUS_RANGE);
  EXPECT_TRUE(Download(state).contains(VEXA_C763Param_OAOI1HST));
  EXPECT_FALSE(Download(state).contains(VEXA_C763Param_DIAGCT_1));
}

// Inclusive runs of parameter ids, one after another.
std::vector<int32_t> Runs(std::initializer_list<std::pair<int32_t, int32_t>> runs) {
  std::vector<int32_t> ids;
  for (const auto& [first, last] : runs) {
    // The last id is included, so a run with equal ends stands for a single parameter.
    for (int32_t id = first; id <= last; ++id) ids.push_back(id);
  }
  return ids;
}

TEST(C763Blocks, WriteEveryParameterInTheChipsOrderWhateverTheStateAnswers) {
  // Each case has a setup, the calculation under test and the exact ids expected from it.
  // Switching a block off may take fewer writes: pulldown then writes 3 parameters, not 10.
  const struct {
    std::function<void(State&)> set;
    QazStatus (State::*calculation)();
    std::vector<int32_t> written;
  } kCases[] = {
      {[](State& s) { s.SetPulldownMode(VEXA_C763PulldownMode_1, kDefer); }, &State::CalculatePulldownModeRegisters,
       Runs({{564, 564}, {566, 574}})},
      {[](State& s) { s.SetPulldownMode(VEXA_C763PulldownMode_Off, kDefer); }, &State::CalculatePulldownModeRegisters,
       Runs({{564, 564}, {566, 567}})},
      {[](State& s) { s.SetDeinterlaceCombMode(VEXA_C763DeinterlaceCombMode_On, kDefer); },
       &State::CalculateDeinterlaceCombModeRegisters, Runs({{575, 577}})},
      {[](State& s) { s.SetDeinterlaceDiagFilter(VEXA_C763DeinterlaceDiagFilter_2, kDefer); },
       &State::CalculateDeinterlaceDiagFilterRegisters, Runs({{578, 593}})},
      {[](State& s) { s.SetHEdgeEnhance(VEXA_C763HEdgeEnhanceMode_2, 1.5, VEXA_C763HEdgeFilter_1, kDefer); },
       &State::CalculateHEdgeEnhanceRegisters, Runs({{164, 169}, {174, 181}, {170, 170}, {163, 163}})},
      {[](State& s) { s.SetVEdgeEnhance(VEXA_C763VEdgeEnhanceMode_1, 0.5, kDefer); },
       &State::CalculateVEdgeEnhanceRegisters, Runs({{172, 173}, {182, 189}, {171, 171}})},
      {[](State& s) { s.SetBlockNoiseReduceMode(VEXA_C763BlockNoiseReduceMode_1, kDefer); },
       &State::CalculateBlockNoiseReduceModeRegisters, Runs({{692, 722}})},
      {[](State& s) { s.SetTemporalNoiseReduceMode(VEXA_C763TemporalNoiseReduceMode_2, kDefer); },
       &State::CalculateTemporalNoiseReduceModeRegisters, Runs({{631, 643}})},
      {[](State& s) { s.SetMosquitoNoiseReduceMode(VEXA_C763MosquitoNoiseReduceMode_3, kDefer); },
       &State::CalculateMosquitoNoiseReduceModeRegisters, Runs({{644, 682}})},
      {[](State&) {}, &State::CalculateBackgroundMatteRegisters, {98}},
      {[](State&) {}, &State::CalculateBorderMatteRegisters, {99}},
      {[](State&) {}, &State::CalculateInputFillMatteRegisters, {405, 404}},
      {[](State&) {}, &State::CalculateOutputFillMatteRegisters, {97, 100}},
      {[](State& s) {
         // Enabling and gamma are both deferred, so the table is built by the calculation itself.
         // A full table adds no id to the list; id 124 joins it only for an interpolated table
         // with processing on.
         s.SetVidProcEnable(true, kDefer);
         s.SetVidProcGamma(1.0, kDefer);
       },
       &State::CalculateVidProcRegisters,
       {101, 118, 119, 117, 121, 122, 120, 106, 107, 105, 123}},
      {[](State& s) { s.AllocGammaLutMemory(VEXA_C763VidProcGammaMode_Interpolated, 32); },
       &State::CalculateVidProcRegisters,
       {101, 118, 119, 117, 121, 122, 120, 106, 107, 105, 123}},
      {[](State& s) {
         s.SetVidProcEnable(true, kDefer);
         s.AllocGammaLutMemory(VEXA_C763VidProcGammaMode_Interpolated, 32);
       },
       &State::CalculateVidProcRegisters,
       {101, 118, 119, 117, 121, 122, 120, 106, 107, 105, 124, 123}},
      {[](State&) {}, &State::CalculateKeystoneRegisters, Runs({{20, 24}, {26, 43}})},
      {[](State& s) {
         // With correction on, the control, id 20, is written last, after the geometry it switches
         // on. With correction off it is written first.
         s.SetKeystoneEnable(true, kDefer);
         s.SetKeystoneAngle(-5.0, kDefer);
       },
       &State::CalculateKeystoneRegisters,
       {21, 22, 23, 24, 25, 27, 20}},
  };
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const auto& [set, calculation, written] = kCases[i];
    SCOPED_TRACE(i);
    RefusingState state;
    set(state);
    // Refusal starts only after the setup, and the log is emptied as well, so that writes made by
    // the setters do not count.
    state.refused = written;
    state.given.clear();
    EXPECT_EQ((state.*calculation)(), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(state.given, ElementsAreArray(written));
  }
}

TEST_F(C763State, TunesTheDeinterlacerToItsModesAndSource) {
  // Pulldown values depend on the source, so setting the source must recalculate them with the
  // mode that was stored just before.
  const auto pulldown = [&](VexaVideoFormat format, VEXA_C763PulldownMode mode) {
    state.SetPulldownMode(mode, kDefer);
    state.SetSourceVideoConfig(format, kNow);
    return Values(state, VEXA_C763Param_IPADJCT, 11);
  };
  EXPECT_THAT(pulldown(VEXA_VideoFormat_720x486i_2997, VEXA_C763PulldownMode_1),
              ElementsAre(0, kAll, 254, 8, 13, 22, 65, 53, 131, 33, 56));
  EXPECT_THAT(pulldown(VEXA_VideoFormat_720x576i_2500, VEXA_C763PulldownMode_2),
              ElementsAre(1, kAll, 127, 24, 13, 0, 17, 69, 3, 33, 0));
  EXPECT_THAT(pulldown(VEXA_VideoFormat_1920x1080i_2500, VEXA_C763PulldownMode_2),
              ElementsAre(0, kAll, 223, 24, 32, 40, 65, 142, 3, 33, 96));
  // Off writes only three of these parameters. The tail from 32 on is left over from the call
  // before, and the second value is one that no pulldown calculation writes.
  EXPECT_THAT(pulldown(VEXA_VideoFormat_720x576i_2500, VEXA_C763PulldownMode_Off),
              ElementsAre(0, kAll, 0, 0, 32, 40, 65, 142, 3, 33, 96));

  state.SetDeinterlaceCombMode(VEXA_C763DeinterlaceCombMode_On, kNow);
  state.SetDeinterlaceDiagFilter(VEXA_C763DeinterlaceDiagFilter_3, kNow);
  // The first three values belong to the comb mode and the other sixteen to the diagonal filter.
  EXPECT_THAT(Values(state, VEXA_C763Param_COMBCT, 19),
              ElementsAre(1, 20, 128, 59, 127, 118, 0, 9, 16, 3, 8, 10, 20, 4, 4, 2, 2, 16, 50));
}

TEST_F(C763State, EnhancesEdges) {
  state.SetHEdgeEnhance(VEXA_C763HEdgeEnhanceMode_2, 1.5, VEXA_C763HEdgeFilter_1, kNow);
  state.SetVEdgeEnhance(VEXA_C763VEdgeEnhanceMode_3, 0.5, kNow);
  // The horizontal control is 128 plus 16 times the gain, 128 + 24 = 152, and the vertical one 240
  // plus 16 times the gain, 240 + 8 = 248.
  EXPECT_THAT(Values(state, VEXA_C763Param_HEGCT, 11), ElementsAre(152, 196, 208, 32, 0, 0, 0, 16, 248, 196, 208));
  EXPECT_THAT(Values(state, VEXA_C763Param_HEGVAL_0, 8), ElementsAre(32, 64, 96, 128, 160, 192, 224, 224));
  EXPECT_THAT(Values(state, VEXA_C763Param_VEGVAL_0, 8), ElementsAre(63, 95, 127, 159, 191, 223, 255, 255));

  // A gain of 4 would add 64 and stops at 63 horizontally and 15 vertically; a negative gain adds
  // nothing.
  for (const auto& [gain, h, v] : {std::tuple{4.0, 191u, 255u}, {-1.0, 128u, 240u}}) {
    state.SetHEdgeEnhance(VEXA_C763HEdgeEnhanceMode_1, gain, VEXA_C763HEdgeFilter_2, kNow);
    state.SetVEdgeEnhance(VEXA_C763VEdgeEnhanceMode_1, gain, kNow);
    EXPECT_TRUE(Holds(state, {{VEXA_C763Param_HEGCT, h}, {VEXA_C763Param_VEGCT, v}, {VEXA_C763Param_HEGCOEF3, 56}}));
  }

  state.SetHEdgeEnhance(VEXA_C763HEdgeEnhanceMode_Off, 2.0, VEXA_C763HEdgeFilter_2, kNow);
  state.SetVEdgeEnhance(VEXA_C763VEdgeEnhanceMode_Off, 2.0, kNow);
  // Off clears the controls, filters and tables of both directions, whatever gain and filter come
  // with it.
  EXPECT_THAT(Values(state, VEXA_C763Param_HEGCT, 27), Each(0));
}

TEST_F(C763State, ReducesNoise) {
  for (const auto& [format, control, low, count] : {std::tuple{VEXA_VideoFormat_1920x1080i_2997, 8855u, 16u, 64u},
                                                    {VEXA_VideoFormat_1920x1080p_5994, 41623u, 20u, 128u}}) {
    // Deferring the source is enough, as the block noise calculation reads the format when it runs
    // and chooses its thresholds by it.
    state.SetSourceVideoConfig(format, kDefer);
    state.SetBlockNoiseReduceMode(VEXA_C763BlockNoiseReduceMode_1, kNow);
    EXPECT_TRUE(Holds(state, {{VEXA_C763Param_BNRCT, control},
                              {VEXA_C763Param_BNVMTHLC, low},
                              {VEXA_C763Param_BNVMCNTTH, count},
                              {VEXA_C763Param_BNTEST, 146}}));
  }
  state.SetTemporalNoiseReduceMode(VEXA_C763TemporalNoiseReduceMode_4, kNow);
  EXPECT_THAT(Values(state, VEXA_C763Param_TMPPXNRCT, 13),
              ElementsAre(3, 49, 117, 185, 253, 0, 4, 8, 12, 16, 16, 16, 16));
  state.SetMosquitoNoiseReduceMode(VEXA_C763MosquitoNoiseReduceMode_1, kNow);
  EXPECT_THAT(Values(state, VEXA_C763Param_MSQEN, 10), ElementsAre(1, 128, 56, 8, 128, 56, 8, 63, 63, 127));
  EXPECT_THAT(Values(state, VEXA_C763Param_BLENDBIAS, 7), ElementsAre(252, 32, 213, 127, 24, 36, 0));

  state.SetBlockNoiseReduceMode(VEXA_C763BlockNoiseReduceMode_Off, kNow);
  state.SetTemporalNoiseReduceMode(VEXA_C763TemporalNoiseReduceMode_Off, kNow);
  state.SetMosquitoNoiseReduceMode(VEXA_C763MosquitoNoiseReduceMode_Off, kNow);
  // Covers the temporal and mosquito blocks, whose parameters follow one another.
  EXPECT_THAT(Values(state, VEXA_C763Param_TMPPXNRCT, 52), Each(0));
  EXPECT_THAT(Values(state, VEXA_C763Param_BNRCT, 31), Each(0));
}

TEST_F(C763State, AmplifiesAboutBlackAndGrey) {
  state.SetVidProcYGain(1.2, kDefer);
  state.SetVidProcCGain(4.5, 0.8, kDefer);
  state.SetVidProcYOffset(600.0, kDefer);
  state.SetVidProcCOffset(10.0, -10.0, kNow);
  // Red, green and blue carry Cr, Y and Cb.
  EXPECT_THAT(Values(state, VEXA_C763Param_CONTR, 7), ElementsAre(410, 614, 2047, 0, 0, 0, 0));
  EXPECT_THAT(Values(state, VEXA_C763Param_BIASR, 3), Each(0));
  state.SetVidProcEnable(true, kNow);
  // Brightness keeps the neutral level in place: 512 - 0.8 * 512 is about 102 for chroma, and 64 -
  // 1.2 * 64 gives -12 for luma, stored as 1024 - 12 = 1012. The blue one stops at -512, stored as
  // 512.
  EXPECT_THAT(Values(state, VEXA_C763Param_CONTR, 7), ElementsAre(410, 614, 2047, 102, 1012, 512, 0));
  // Offsets are ten-bit two's complement, so 600 stops at 511 and the negative one is stored near
  // the top of the range.
  EXPECT_THAT(Values(state, VEXA_C763Param_BIASR, 3), ElementsAre(1015, 511, 10));
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_BGCT, 0x10}}));
  state.SetVidProcCGain(1.2, kNow);
  EXPECT_THAT(Values(state, VEXA_C763Param_BRGTR, 3), ElementsAre(923, 1012, 923));
}

TEST(C763Amplifier, SetsOneChromaGainForBothWithoutTheTwoGainSetter) {
  struct Counting : State {
    using State::SetVidProcCGain;
    // Declaring this overload hides the one with a single gain, hence the using declaration above
    // it.
    QazStatus SetVidProcCGain(double cb, double cr, bool deferCalculation) override {
      ++pairs;
      return State::SetVidProcCGain(cb, cr, deferCalculation);
    }
    int pairs = 0;
  } state;
  EXPECT_EQ(state.SetVidProcCGain(0.9, kNow), QAZ_STATUS_SUCCESS);
  // A derived class that overrides the two-gain setter is not called for a single gain, though
  // both gains are stored.
  EXPECT_EQ(state.pairs, 0);
  double cb = 0.0;
  double cr = 0.0;
  state.GetVidProcCGain(cb, cr);
  EXPECT_EQ(cb, 0.9);
  EXPECT_EQ(cr, 0.9);
  EXPECT_THAT(Values(state, VEXA_C763Param_CONTR, 3), ElementsAre(461, 512, 461));
}

TEST_F(C763State, AlternatesBetweenTheFullGammaTables) {
  EXPECT_EQ(state.SetVidProcGamma(1.0, kNow), QAZ_STATUS_SUCCESS);
  // While processing is disabled the gamma is stored and no table is built; enabling it builds
  // one.
  EXPECT_THAT(GammaOf(state), testing::FieldsAre(0, 0, nullptr));
  state.SetVidProcEnable(true, kNow);
  GammaInfo gamma = GammaOf(state);
  ASSERT_THAT(gamma, testing::FieldsAre(2, 256, testing::NotNull()));
  EXPECT_THAT((std::array{gamma.table[0], gamma.table[128], gamma.table[255]}), ElementsAre(0, 256, 1017));
  // Bit 0 switches gamma on, and bit 8 tells which full table is in use. The next change builds
  // the other table and flips that bit.
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_GMCT, 0x101}}));

  state.SetVidProcGamma(-1.0, kNow);
  gamma = GammaOf(state);
  ASSERT_EQ(gamma.mode, VEXA_C763VidProcGammaMode_Full1);
  // The lowest gamma is the straight line from 8-bit input to 10-bit output.
  for (uint32_t i = 0; i < 256; ++i) EXPECT_EQ(gamma.table[i], 4 * i);
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_GMCT, 0x001}}));

  EXPECT_NE(state.AllocGammaLutMemory(VEXA_C763VidProcGammaMode_Interpolated, 32), nullptr);
  // Takes the table allocated by hand as it is and selects it, instead of building one from the
  // gamma value.
  state.CalculateVidProcRegisters();
  EXPECT_THAT(Values(state, VEXA_C763Param_GMCT, 2), ElementsAre(0x301, 0));
  state.SetVidProcGamma(0.0, kNow);
  EXPECT_THAT(GammaOf(state), testing::FieldsAre(0, 0, nullptr));
  // A gamma of 0 frees the table and clears the enable bit alone; the selection bits keep their
  // last value.
  EXPECT_TRUE(Holds(state, {{VEXA_C763Param_GMCT, 0x300}}));
}

TEST_F(C763State, BuildsNoGammaTableWithoutMemory) {
  struct Starved : State {
    int frees = 0;
    QazStatus FreeGammaLutMemory() override {
      ++frees;
      return State::FreeGammaLutMemory();
    }
    uint16_t* AllocGammaLutMemory(VEXA_C763VidProcGammaMode mode, uint32_t) override {
      // Asks for no entries, so the base class goes through its usual steps and comes back without
      // memory.
      return State::AllocGammaLutMemory(mode, 0);
    }
  } starved;
  starved.SetVidProcEnable(true, kDefer);
  // Enabling may have freed a table already, so the count starts here.
  starved.frees = 0;
  EXPECT_EQ(starved.SetVidProcGamma(0.2, kNow), QAZ_STATUS_NULL);
  EXPECT_EQ(starved.frees, 1);  // Only the one that the allocation makes.
  EXPECT_THAT(GammaOf(starved), testing::FieldsAre(0, 0, nullptr));
  double gamma = 0.0;
  starved.GetVidProcGamma(gamma);
  // The gamma is kept although its table could not be built.
  EXPECT_EQ(gamma, 0.2);
}

TEST_F(C763State, CorrectsKeystone) {
  const auto keystone = [&](double angle) {
    state.SetKeystoneAngle(angle, kNow);
    return Values(state, VEXA_C763Param_KCTRL, 8);
  };
  state.SetKeystoneEnable(true, kDefer);
  // The seventh value stays unset because the correction does not write it, as the list of ids for
  // an enabled keystone shows.
  EXPECT_THAT(keystone(0.05), ElementsAre(152, 4096, 511, 0, 131072, 0, kAll, 6));
  // A negative angle gives a negative slope, stored in 23 bits: 8388608 - 203 = 8388405.
  EXPECT_THAT(keystone(-5.0), ElementsAre(152, 0, 511, 0, 3034, 8388405, kAll, 6));
  EXPECT_THAT(keystone(5.0), ElementsAre(152, 3882, 511, 50, 128037, 202, kAll, 6));
  // An angle of 0 counts as off and clears the block, except for one parameter that this path
  // skips and that keeps 202 from the call before.
  EXPECT_THAT(keystone(0.0), ElementsAre(0, 0, 0, 0, 0, 202, 0, 0));
  EXPECT_THAT(Values(state, VEXA_C763Param_KLUT_0, 16), Each(0));
  state.SetKeystoneEnable(false, kDefer);
  // Disabling has the same result as an angle of 0, whatever angle is set.
  EXPECT_THAT(keystone(2.5), ElementsAre(0, 0, 0, 0, 0, 202, 0, 0));
}

}  // namespace
}  // namespace vexa::test
