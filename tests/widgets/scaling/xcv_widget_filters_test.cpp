#include <cmath>

#include "sim/models/converter.h"
#include "tests/support/widget_test.h"
#include "vexa/widgets/scaling/xcv_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaXCVWidget;
using sim::Converter;
using testing::Each;

constexpr uint32_t kBase = 2368;
constexpr uint32_t kHMode = kBase + 2;
constexpr uint32_t kVMode = kBase + 9;
constexpr uint32_t kAddress = kBase + 46;

constexpr auto kH = VEXA_XCV_VideoProcessor_H;
constexpr auto kV = VEXA_XCV_VideoProcessor_V;
constexpr auto kA = VEXA_XCV_RAMCoefficientBank_A;
constexpr auto kB = VEXA_XCV_RAMCoefficientBank_B;
constexpr auto kDown = VEXA_XCV_ProcessingMode_Downscale;
constexpr auto kUp = VEXA_XCV_ProcessingMode_Upscale;

constexpr int32_t kHalfBand[] = {133, 0, -724, 0, 2162, 0, -5550, 0, 20361, 32777};
constexpr int32_t kThreeQuarterBand[] = {94, 0, -511, 1298, -1526, 0, 3921, -9439, 14381, 49109};
constexpr int32_t kSharpPhase4[] = {27,    -170,   570,  -1445, 3192, -6862, 18946,
                                    58755, -10633, 4652, -2171, 930,  -326,  77};
constexpr int32_t kSoftPhase4[] = {-6, 201, -789, 1136, 881, -8069, 26278, 46160, 2934, -5469, 3013, -729, -89, 91};

class XCVFilters : public WidgetTest<Widget, kFemu> {
 protected:
  std::vector<int32_t> H(uint32_t filter, uint32_t slot, uint32_t count) {
    return memory.Coefficients(Converter::kHorizontal, filter, slot, count);
  }
  std::vector<int32_t> V(uint32_t filter, uint32_t slot, uint32_t count) {
    return memory.Coefficients(Converter::kVertical, filter, slot, count);
  }

  Converter& memory = board.Attach<Converter>(kBase);
};

sim::Access Bank(uint32_t reg, uint32_t code) { return Write(reg, code, 0x10000000, 28); }
sim::Access Select(uint32_t reg, uint32_t filter) { return Write(reg, filter, 0x3F000, 12); }

TEST_F(XCVFilters, LoadsTheSteppedSetAndKeepsTheActiveBanks) {
  board.SetRegister(kVMode, 0x10000000);
  EXPECT_EQ(widget.InitXCVFilters(), QAZ_STATUS_SUCCESS);

  const auto writes = board.Writes();
  ASSERT_EQ(writes.size(), 960u + 704 + 320 + 2);
  EXPECT_THAT(std::vector(writes.end() - 2, writes.end()), ElementsAre(Bank(kHMode, 0), Bank(kVMode, 1)));
  EXPECT_THAT((std::array{H(4, 2, 14), H(36, 2, 14), V(4, 2, 14)}), Each(ElementsAreArray(kSharpPhase4)));
  EXPECT_THAT(V(36, 2, 14), ElementsAreArray(kSoftPhase4));
  EXPECT_THAT((std::array{H(24, 2, 10), V(24, 2, 10)}), Each(ElementsAreArray(kThreeQuarterBand)));
  EXPECT_THAT((std::array{H(48, 2, 10), V(48, 2, 10)}), Each(ElementsAreArray(kHalfBand)));
  EXPECT_THAT((std::array{H(24, 12, 4), H(56, 12, 4), V(24, 12, 4), V(56, 12, 4)}),
              Each(ElementsAre(-4095, 36864, 36864, -4095)));
}

TEST_F(XCVFilters, LoadsTheFixedSetIntoBothBanks) {
  widget.SetFilterCoefsType(VEXA_XCV_FilterCoefsType_OriginalUDC);
  EXPECT_EQ(widget.InitXCVFilters(), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(board.Writes().size(), 960u + 506 + 320 + 2);
  EXPECT_THAT((std::array{H(16, 2, 10), V(48, 2, 10)}), Each(ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 65536)));
  EXPECT_THAT(H(17, 2, 10), ElementsAre(0, 0, -549, 885, -545, -1266, 4748, -9119, 12815, 51606));
  EXPECT_THAT(H(55, 2, 10), ElementsAre(456, -1985, 474, 1384, -3408, 2805, 1937, -9831, 17326, 47226));
  EXPECT_THAT((std::array{V(19, 2, 10), V(57, 2, 10)}),
              Each(ElementsAre(0, 0, 557, 318, -1410, -3116, -799, 7614, 18126, 22962)));
  EXPECT_THAT((std::array{H(24, 2, 10), V(63, 2, 10)}), Each(Each(0)));
}

TEST_F(XCVFilters, LeavesARomAlone) {
  EXPECT_EQ(Map<Widget>(1).InitXCVFilters(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(), IsEmpty());
}

TEST_F(XCVFilters, ReportsAFailureAnywhereInTheInitialLoad) {
  for (const auto& [message, writes] : {std::pair{0, 0u},
                                        {1, 0u},
                                        {2, 0u},
                                        {3, 0u},
                                        {900, 897u},
                                        {1200, 1197u},
                                        {1900, 1897u},
                                        {1987, 1985u},
                                        {1988, 1985u}}) {
    board.ClearLog();
    board.FailMessage(message, sim::Failure::Transport());
    EXPECT_EQ(widget.InitXCVFilters(), QAZ_STATUS_IO) << message;
    EXPECT_EQ(board.Writes().size(), writes);
  }
}

TEST_F(XCVFilters, AnswersTheInitialLoadWithItsLastLoad) {
  board.SetRegister(kVMode, 0x10000000);
  board.FailMessage(1986, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.InitXCVFilters(), 1);
  EXPECT_THAT((std::array{board.Register(kHMode), board.Register(kVMode)}), ElementsAre(0, 0x10000000));
}

TEST_F(XCVFilters, ReachesSingleCoefficients) {
  EXPECT_EQ(widget.SetFilterCoefficient(kV, 63, 14, -1.0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFilterCoefficient(kH, 1, 2, 7), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kAddress, 0x13F0E, 0x1FFFF), Write(kAddress + 1, 0xFFFF0001),
                                       Write(kAddress, 0x102, 0x1FFFF), Write(kAddress + 1, 7)));

  double real = 0;
  int32_t raw = 0;
  EXPECT_EQ(widget.GetFilterCoefficient(kH, 1, 2, real), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetFilterCoefficient(kV, 63, 14, raw), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(real, raw), std::pair(7.0 / 65536, -65535));

  VexaXCVVideoProcessor processor{};
  uint8_t filter = 0;
  uint8_t slot = 0;
  EXPECT_EQ(widget.GetFilterCoefficientAddress(processor, filter, slot), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(processor, filter, slot), std::tuple(kV, 63, 14));
}

TEST_F(XCVFilters, StopsAtTheFirstCoefficientAccessThatIsNotASuccess) {
  const double taps[224] = {0.5, -0.25};
  VexaXCVInterpolator cubic(VEXA_XCV_InterpolatorType_CatmullRom, 4, 16);
  ExpectEveryFailureReported([&] { return widget.LoadUpscaleInterpolator(kV, kB, taps); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.LoadDownscaleInterpolator(kH, kA, &cubic); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.LoadDownscaleDecimationFilter(kH, kB, 31, taps); }, StatusOne::kStops);

  double real = 7;
  int32_t raw = 7;
  ExpectEveryFailureReported([&] { return widget.SetFilterCoefficient(kV, 63, 15, 0.5); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.SetFilterCoefficient(kH, 0, 2, 3); }, StatusOne::kStops);
  // The address write must succeed itself; the data read, as any getter's, counts as success above 0.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetFilterCoefficient(kV, 63, 15, real); }),
              ElementsAre(1, QAZ_STATUS_SUCCESS));
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetFilterCoefficient(kH, 0, 2, raw); }),
              ElementsAre(1, QAZ_STATUS_SUCCESS));
  EXPECT_EQ(std::pair(real, raw), std::pair(0.0, 3));  // A failed read gives a real coefficient of 0.
}

TEST_F(XCVFilters, RefusesABadLoadOrSelectionBeforeWriting) {
  const double taps[224] = {};
  const double* none = nullptr;
  VexaXCVFilter empty;
  EXPECT_THAT((std::array{
                  widget.SetFilterCoefficientAddress(VEXA_XCV_VideoProcessor_Unknown, 0, 0),
                  widget.SetFilterCoefficientAddress(kH, 64, 0),
                  widget.SetFilterCoefficientAddress(kH, 0, 16),
                  widget.LoadUpscaleInterpolator(kH, VEXA_XCV_RAMCoefficientBank_Unknown, none),
                  widget.LoadUpscaleInterpolatorFilter(kH, kA, 16, taps),
                  widget.LoadDownscaleInterpolatorFilter(kH, kA, 15, taps),
                  widget.LoadDownscaleDecimationFilter(kH, kA, 32, taps),
                  widget.LoadDownscaleDecimationFilter(kH, kA, 16, &empty),
                  widget.SetHFilterSelect(VEXA_XCV_ProcessingMode_Unknown, 1),
                  widget.SetVFilterSelect(VEXA_XCV_ProcessingMode_Unknown, 1),
                  widget.SetHFilterSelect(kDown, NAN),
              }),
              Each(QAZ_STATUS_RANGE));
  EXPECT_THAT((std::array{
                  widget.LoadDownscaleInterpolator(kV, kB, none),
                  widget.LoadUpscaleInterpolator(kV, kB, static_cast<VexaXCVInterpolator*>(nullptr)),
                  widget.LoadDownscaleDecimationFilter(kV, kB, 16, static_cast<VexaXCVFilter*>(nullptr)),
              }),
              Each(QAZ_STATUS_NULL));

  VexaXCVInterpolator wide(VEXA_XCV_InterpolatorType_Bilinear, 14, 16);
  EXPECT_EQ(widget.LoadDownscaleInterpolator(kH, kA, &wide), QAZ_STATUS_FAIL);
  widget.SetFilterCoefsType(VEXA_XCV_FilterCoefsType_Computed);
  EXPECT_EQ(widget.SetHFilterSelect(kUp, -0.1), QAZ_STATUS_FAIL);
  widget.SetFilterCoefsType(VEXA_XCV_FilterCoefsType_Unknown);
  EXPECT_EQ(widget.SetVFilterSelect(kDown, 0.5), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Writes(), IsEmpty());
}

TEST_F(XCVFilters, SelectsALoadedFilterByScale) {
  const struct {
    int type;
    VexaXCVProcessingMode mode;
    double scale;
    std::vector<sim::Access> log;
  } cases[] = {
      {1, kDown, -1, {Select(kHMode, 22), Select(kVMode, 25)}},
      {1, kDown, 0.399, {Select(kHMode, 22), Select(kVMode, 21)}},
      {1, kDown, 0.4, {Select(kHMode, 21), Select(kVMode, 21)}},
      {1, kDown, 0.72, {Select(kHMode, 17), Select(kVMode, 29)}},
      {1, kDown, 5, {Select(kHMode, 16), Select(kVMode, 16)}},
      {1, kUp, 0.5, {Select(kHMode, 0), Bank(kVMode, 0), Select(kVMode, 0)}},
      {2, kDown, 1, {Bank(kHMode, 0), Select(kHMode, 16), Bank(kVMode, 0), Select(kVMode, 16)}},
      {2, kDown, 0.516, {Bank(kHMode, 0), Select(kHMode, 31), Bank(kVMode, 0), Select(kVMode, 31)}},
      {2, kDown, 0.5, {Bank(kHMode, 1), Select(kHMode, 48), Bank(kVMode, 1), Select(kVMode, 48)}},
      {2, kDown, -1, {Bank(kHMode, 1), Select(kHMode, 63), Bank(kVMode, 1), Select(kVMode, 63)}},
      {2, kUp, 0.7501, {Select(kHMode, 0), Bank(kVMode, 0), Select(kVMode, 0)}},
      {2, kUp, 0.75, {Select(kHMode, 0), Bank(kVMode, 1), Select(kVMode, 32)}},
      {3, kUp, 1, {Select(kHMode, 0), Select(kVMode, 16)}},
  };
  for (const auto& c : cases) {
    board.ClearLog();
    widget.SetFilterCoefsType(static_cast<VexaXCVFilterCoefsType>(c.type));
    EXPECT_EQ(widget.SetHFilterSelect(c.mode, c.scale), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetVFilterSelect(c.mode, c.scale), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Log(), c.log) << c.type << ' ' << c.scale;
  }
}

TEST_F(XCVFilters, ComputesAFilterIntoTheIdleBankAndThenSwitches) {
  widget.SetFilterCoefsType(VEXA_XCV_FilterCoefsType_ComputedDownscale);
  EXPECT_EQ(widget.SetHFilterSelect(kDown, 0.5), QAZ_STATUS_SUCCESS);
  const auto writes = board.Writes();
  ASSERT_EQ(writes.size(), 13u);
  EXPECT_THAT(std::vector(writes.end() - 2, writes.end()), ElementsAre(Bank(kHMode, 1), Select(kHMode, 16)));
  EXPECT_EQ(widget.SetHFilterSelect(kDown, 0.75), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kHMode), 0x10000u);
  EXPECT_THAT(H(48, 2, 10), ElementsAreArray(kHalfBand));
  EXPECT_THAT(H(16, 2, 10), ElementsAreArray(kThreeQuarterBand));

  widget.SetFilterCoefsType(VEXA_XCV_FilterCoefsType_Computed);
  EXPECT_EQ(widget.SetHFilterSelect(kUp, 2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVFilterSelect(kUp, 0.75), QAZ_STATUS_SUCCESS);
  EXPECT_THAT((std::array{board.Register(kHMode), board.Register(kVMode)}), Each(0x10000000u));
  EXPECT_THAT(H(36, 2, 14), ElementsAreArray(kSharpPhase4));
  EXPECT_THAT(V(36, 2, 14), ElementsAreArray(kSoftPhase4));
}

TEST_F(XCVFilters, EndsASelectionAtAFailedAccess) {
  // Only the select write answers with its own status: a load answered 1 stops, but the selection goes on.
  for (const auto& [type, messages] :
       {std::pair{VEXA_XCV_FilterCoefsType_Stepped, 2u}, {VEXA_XCV_FilterCoefsType_Computed, 14u}}) {
    widget.SetFilterCoefsType(type);
    std::vector<QazStatus> answers(messages, QAZ_STATUS_SUCCESS);
    answers.back() = QazStatus(1);
    EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetVFilterSelect(kDown, 0.5); }),
                ElementsAreArray(answers))
        << type;
  }
  // The bank read, the last coefficient and the bank switch.
  for (const auto& [message, writes] : {std::pair{0, 0u}, {11, 10u}, {12, 11u}}) {
    board.ClearLog();
    board.FailMessage(message, sim::Failure::Transport());
    EXPECT_EQ(widget.SetHFilterSelect(kDown, 0.5), QAZ_STATUS_IO);
    EXPECT_EQ(board.Writes().size(), writes);
  }
}

}  // namespace
}  // namespace vexa::test
