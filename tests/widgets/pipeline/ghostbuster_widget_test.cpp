/*
 * Tests the ghostbuster widget, which combines mode switches, a 96-word table and a colour matrix
 * for each eye. The table is reached indirectly, by writing an address register and then moving
 * words through a data register, with an optional auto-increment for runs. Matrix coefficients are
 * stored as fixed-point numbers and can be set singly, as nine doubles or as a matrix object whose
 * preset the widget remembers. Many cases check the exact order of accesses, because the status of
 * the last one is what the caller receives.
 */
#include "vexa/widgets/pipeline/ghostbuster_widget.h"

#include <array>
#include <cmath>

#include "sim/models/ghostbuster.h"
#include "tests/support/accessors.h"

namespace vexa::test {
namespace {

using Widget = VexaGhostbusterWidget;

constexpr uint32_t kBase = 1536;
// Holds the table address in its low seven bits and the auto-increment switch in bit 8.
constexpr uint32_t kAddress = 1538;
constexpr uint32_t kData = 1539;
constexpr auto kLeft = VEXA_Ghostbuster3DChannelSelect_Left;
constexpr auto kRight = VEXA_Ghostbuster3DChannelSelect_Right;
// A channel that is neither left nor right, for the range checks.
constexpr auto kNoEye = static_cast<VexaGhostbuster3DChannelSelect>(3);

// Attaches a model of the table to the board, so that writes to the address and data registers
// have the effect they would have on the device. The board belongs to the base fixture and exists
// before this reference is bound.
class Ghostbuster : public WidgetTest<Widget, kGorrin> {
 protected:
  sim::Ghostbuster& table = board.Attach<sim::Ghostbuster>(kBase);
};

TEST_F(Ghostbuster, RefusesAnInstanceThatTheBoardLacks) {
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
}

TEST_F(Ghostbuster, TranslatesModesAndFilters) {
  EXPECT_EQ(widget.Set3DProcessorMode(VEXA_Ghostbuster3DProcessorMode_RealDGhost), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetChromaFilterEdgeMode(VEXA_GhostbusterChromaFilterEdge_Extend), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetChromaFilterSelect(VEXA_GhostbusterChromaFilterSelect_Off), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetChromaFilterSelect(VEXA_GhostbusterChromaFilterSelect_Unknown), QAZ_STATUS_RANGE);
  // The Off filter is still in the word, so the refused Unknown did not reach the register.
  EXPECT_EQ(board.Register(kBase), 0x2102u);

  board.SetRegister(kBase, 0x1003);
  EXPECT_EQ(Get(widget, &Widget::Get3DProcessorMode), VEXA_Ghostbuster3DProcessorMode_Unknown);
  EXPECT_EQ(Get(widget, &Widget::GetChromaFilterSelect), VEXA_GhostbusterChromaFilterSelect_Simple);

  ExpectAccessors<Widget, bool>(
      board, widget,
      {{&Widget::SetRealDHardwareBypassEnable, &Widget::GetRealDHardwareBypassEnable, kBase, 0x10},
       {&Widget::SetGammaLUTBypassEnable, &Widget::GetGammaLUTBypassEnable, kBase, 0x10000},
       {&Widget::SetPostProcessorCSCBypassEnable, &Widget::GetPostProcessorCSCBypassEnable, kBase, 0x100000}});
}

TEST_F(Ghostbuster, AddressesTheTableByComponentAndZone) {
  constexpr auto kThird = VEXA_GhostbusterRealDComponentSelect_Third;
  // Each component has 32 zones, so the third one's zone 31 is word 2 * 32 + 31 = 95, the last of
  // the table. Words have 15 bits, which cuts 0xF234 to 0x7234.
  EXPECT_EQ(widget.SetGhostbusterTableData(kThird, 31, 0xF234), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(table.Word(95), 0x7234u);

  uint16_t data = 0;
  table.SetWords(33, {77});
  EXPECT_EQ(widget.GetGhostbusterTableData(VEXA_GhostbusterRealDComponentSelect_Second, 1, data), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(data, 77);

  uint32_t address = 5;
  // The two refusals differ in their output: a bad component leaves the address alone, while a bad
  // zone leaves the start of the component, 64, in it.
  EXPECT_EQ(widget.GetRealDAddressFromComponentAndZone({}, 0, address), QAZ_STATUS_RANGE);
  EXPECT_EQ(address, 5u);
  EXPECT_EQ(widget.GetRealDAddressFromComponentAndZone(kThird, 32, address), QAZ_STATUS_RANGE);
  EXPECT_EQ(address, 64u);
  EXPECT_EQ(widget.SetGhostbusterTableData(96, 1), QAZ_STATUS_RANGE);
}

TEST_F(Ghostbuster, LoadsARunAndLeavesAutoIncrementAsItWas) {
  std::array<uint16_t, 2> run = {11, 22};
  EXPECT_EQ(widget.SetGhostbusterTableData(94, 2, run.data()), QAZ_STATUS_SUCCESS);
  // The switch is read first to learn its state. As it is off, it is turned on for the run, the
  // address is written once, and the switch is turned off again at the end.
  EXPECT_THAT(board.Log(),
              ElementsAre(Read(kAddress, 0x100, 8), Write(kAddress, 1, 0x100, 8), Write(kAddress, 94, 0x7F),
                          Write(kData, 11, 0x7FFF), Write(kData, 22, 0x7FFF), Write(kAddress, 0, 0x100, 8)));
  EXPECT_THAT(table.Words(94, 2), ElementsAre(11, 22));

  // With auto-increment already on, it stays on, and the address has moved past the two words from
  // 92 to 94.
  board.SetRegister(kAddress, 0x100);
  EXPECT_EQ(widget.SetGhostbusterTableData(92, 2, run.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kAddress), 0x100u + 94);
  // Word 93 holds the 22 of the second load and word 94 the 11 of the first, so the run comes back
  // reversed.
  EXPECT_EQ(widget.GetGhostbusterTableData(93, 2, run.data()), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(run, ElementsAre(22, 11));

  // A block load answers with its last write, which turns auto-increment off again; a block read with its last read.
  const auto success = QAZ_STATUS_SUCCESS;
  // The switch is cleared before each attempt so that the load always makes its six accesses.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetGhostbusterTableData(0, 2, run.data()); },
                                                     [&] { board.SetRegister(kAddress, 0); }),
              ElementsAre(success, success, success, success, success, 1));
  // Four accesses are expected here: the switch read, the address write and two data reads.
  // Nothing has to be turned on or off.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetGhostbusterTableData(0, 2, run.data()); }),
              ElementsAre(success, success, success, 1));
}

TEST_F(Ghostbuster, GivesTheAnswerOfTheLastAccessOfARun) {
  std::array<uint16_t, 2> run = {11, 22};
  // With auto-increment already on, no write follows the data, so the 1 from the last word is what
  // the caller gets.
  board.SetRegister(kAddress, 0x100);
  board.FailWrites(kData, sim::Failure::Status(QazStatus(1)));
  board.FailReads(kData, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.SetGhostbusterTableData(0, 2, run.data()), 1);
  EXPECT_EQ(widget.GetGhostbusterTableData(0, 2, run.data()), 1);
}

TEST_F(Ghostbuster, RefusesARunBeyondTheTable) {
  uint16_t run[7] = {};
  EXPECT_EQ(widget.SetGhostbusterTableData(90, 7, run), QAZ_STATUS_RANGE);
  // 2 + 0xFFFFFFFF wraps round to 1 in 32 bits; such a run must be refused all the same.
  EXPECT_EQ(widget.GetGhostbusterTableData(2, 0xFFFFFFFF, run), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetGhostbusterTableData(97, 1, run), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetGhostbusterTableData(0, 1, nullptr), QAZ_STATUS_NULL);
  // An empty run succeeds before the start or the pointer is looked at.
  EXPECT_EQ(widget.SetGhostbusterTableData(200, 0, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), IsEmpty());
}

// A coefficient is scaled by 2^24 and kept in 27 bits of two's complement, so -1.0 becomes
// 0x8000000 - 0x1000000 = 0x7000000. The fraction is dropped towards zero: 0.1 gives 1677721.6 and
// is stored as 1677721, and -0.1 mirrors it. Values outside the range stop at its ends, 67108863
// and -67108864, and a NaN is stored as 0.
TEST_F(Ghostbuster, TruncatesAndLimitsACoefficient) {
  const std::tuple<double, uint32_t, int32_t> cases[] = {{1.0, 0x1000000, 16777216},
                                                         {-1.0, 0x7000000, -16777216},
                                                         {0.1, 0x199999, 1677721},
                                                         {-0.1, 0x7E66667, -1677721},
                                                         {5.0, 0x3FFFFFF, 67108863},
                                                         {-1e30, 0x4000000, -67108864},
                                                         {NAN, 0, 0}};
  for (const auto& [value, word, fixed] : cases) {
    int32_t read = 1;
    EXPECT_EQ(widget.SetDolbyCSC_Coefficient_B_Z(kRight, value), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetDolbyCSC_Coefficient_B_Z(kRight, read), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + 21), word);
    EXPECT_EQ(read, fixed);
  }
}

// Halves each coefficient in its own limit, and notes the values it was asked to limit.
class HalvingGhostbuster : public VexaGhostbusterWidget {
 public:
  int32_t HardwareLimit(int32_t value) override {
    limited.push_back(value);
    return value / 2;
  }

  std::vector<int32_t> limited;
};

class GhostbusterWithOwnLimit : public WidgetTest<HalvingGhostbuster, kGorrin> {};

// The stored 50 shows that the setter uses the override. The 7 is noted although its channel is
// refused, so an override runs even for calls that write nothing.
TEST_F(GhostbusterWithOwnLimit, LimitsEveryIntegerCoefficientThroughItsOwnLimitBeforeTheChannelIsChecked) {
  EXPECT_EQ(widget.SetDolbyCSC_Coefficient_R_X(kLeft, 100), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 4), 50u);
  EXPECT_EQ(widget.SetDolbyCSC_Coefficient_G_Y(kNoEye, 7), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.limited, (std::vector<int32_t>{100, 7}));
}

// The left eye occupies offsets 4 to 12 and the right eye 13 to 21. All the values are multiples
// of a quarter, which the fixed-point form holds exactly, so the matrix can be compared for
// equality after the round trip.
TEST_F(Ghostbuster, KeepsAMatrixRowByRowForEachEye) {
  VexaCSCMatrix matrix;
  matrix.mCoef = {{{0.25, 0.5, 0.75}, {1.0, 1.25, 1.5}, {1.75, 2.0, -2.0}}};
  const std::vector<uint32_t> words = {0x400000,  0x800000,  0xC00000,  0x1000000, 0x1400000,
                                       0x1800000, 0x1C00000, 0x2000000, 0x6000000};
  EXPECT_EQ(widget.SetDolbyCSC(kLeft, matrix), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 4, 9), words);

  double coefficients[9] = {};
  EXPECT_EQ(widget.GetDolbyCSC_Coefficients(kLeft, coefficients), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetDolbyCSC_Coefficients(kRight, coefficients), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 13, 9), words);

  VexaCSCMatrix read;
  EXPECT_EQ(widget.GetDolbyCSC(kRight, read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(read.mCoef, matrix.mCoef);

  EXPECT_EQ(widget.GetDolbyCSC(kNoEye, read), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetDolbyCSC_Coefficients(kLeft, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetDolbyCSC_Coefficients(kLeft, nullptr), QAZ_STATUS_NULL);
  ExpectEveryFailureReported([&] { return widget.SetDolbyCSC(kLeft, matrix); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.GetDolbyCSC(kLeft, read); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.SetDolbyCSC_Coefficients(kLeft, coefficients); }, StatusOne::kStops);
  // Nine reads fill the array, and a 1 is passed on only when the ninth gives it.
  std::vector<QazStatus> lastAnswers(9, QAZ_STATUS_SUCCESS);
  lastAnswers.back() = QazStatus(1);
  EXPECT_EQ(
      ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetDolbyCSC_Coefficients(kLeft, coefficients); }),
      lastAnswers);
}

TEST_F(Ghostbuster, ReadsEveryCoefficientOfTheArrayPastAnAnswerOfOneAndGivesTheLastOnesAnswer) {
  double coefficients[9] = {};
  board.FailReads(kBase + 4, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetDolbyCSC_Coefficients(kLeft, coefficients), QAZ_STATUS_SUCCESS);
  ASSERT_FALSE(board.Reads().empty());
  // Offset 12 is the last coefficient of the left eye, so the 1 answered at offset 4 did not cut
  // the loop short.
  EXPECT_EQ(board.Reads().back().reg, kBase + 12);
  board.ClearFailures();
  board.FailReads(kBase + 12, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetDolbyCSC_Coefficients(kLeft, coefficients), 1);
  double value = 0;
  EXPECT_EQ(widget.GetDolbyCSC_Coefficient_B_Z(kLeft, value), 1);
}

TEST_F(Ghostbuster, RemembersOnePresetUntilACoefficientIsSet) {
  VexaCSCMatrix loaded(VEXA_CSCMatrix_Preset_RGBSMPTEToYUV709);
  VexaCSCMatrix read;
  EXPECT_EQ(widget.SetDolbyCSC(kLeft, loaded), QAZ_STATUS_SUCCESS);
  // The preset is remembered once for the widget and not per eye: loaded for the left, it is
  // reported for the right.
  EXPECT_EQ(widget.GetDolbyCSC(kRight, read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(read.mPreset, VEXA_CSCMatrix_Preset_RGBSMPTEToYUV709);

  // The call fails for want of a valid eye, yet the preset is already forgotten, and the next read
  // reports Custom.
  EXPECT_EQ(widget.SetDolbyCSC_Coefficient_G_Y(kNoEye, 1), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetDolbyCSC(kLeft, read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(read.mPreset, VEXA_CSCMatrix_Preset_Custom);
}

TEST_F(Ghostbuster, SelectsASourceForEachEye) {
  EXPECT_EQ(widget.Set_InputSelect(kLeft, VEXA_VideoSource_IPXJP2KDecLinkA), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.Set_InputSelect(kRight, VEXA_VideoSource_IPXJP2KDecLinkB), QAZ_STATUS_SUCCESS);
  // The same invalid eye gives two different answers depending on the source, so the source is
  // judged before the eye.
  EXPECT_EQ(widget.Set_InputSelect(kNoEye, VEXA_VideoSource_Black), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.Set_InputSelect(kNoEye, VEXA_VideoSource_DeBayer1), QAZ_STATUS_NULL);
  EXPECT_EQ(board.Register(kBase + 63), 0x1314u);

  uint8_t source = 0;
  EXPECT_EQ(widget.Get_InputSelect(kLeft, source), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.Get_InputSelect(kNoEye, source), QAZ_STATUS_RANGE);
  // The refused read leaves the output as the successful one filled it.
  EXPECT_EQ(source, VEXA_VideoSource_IPXJP2KDecLinkA);
}

TEST_F(Ghostbuster, DescribesTheCoefficientFieldUnderItsLastRegisterOnly) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 22u);
  EXPECT_EQ(Layout(widget, "DolbyCSCCoef G X Left"), "7:");
  EXPECT_EQ(Layout(widget, "DolbyCSCCoef B Z Right"), "21: DolbyCSCCoef[0:26]");
  // 24 fraction bits agree with the 2^24 scale of the stored coefficients.
  EXPECT_EQ(widget.GetRegister(20).GetSignificandSize(0), 24u);
}

}  // namespace
}  // namespace vexa::test
