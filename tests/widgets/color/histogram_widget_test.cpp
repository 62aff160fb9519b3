/*
 * Drives a histogram widget on a simulated board and checks the words it leaves in two register
 * ranges: the block's own from kBase and a recorded state from kState. Most tests call the widget
 * and then read the board; others plant a register value first and check what the widget makes of
 * it. State kept on the board is what links clients: a second widget mapped onto the same board
 * reads back the source the first one set. The remaining tests inject failures, or a status of 1,
 * and check which calls turn that 1 into success and which hand it on.
 */
#include "vexa/widgets/color/histogram_widget.h"

#include <cmath>

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaHistogramWidget;
using Histogram = WidgetTest<Widget, kYarrel>;

constexpr uint32_t kBase = 6144;
// From here on lie the buffer base address, the buffer size and the buffer number, in that order,
// with the matrix preset at +32.
constexpr uint32_t kState = 0x8000000 + 9216;

TEST_F(Histogram, MovesBetweenBuffersOfOneMebibyteUnlessToldTheirSize) {
  VexaHistogramBufferConfiguration buffers;
  buffers.SetBufferBaseAddress(0x10000000);
  buffers.SetBufferNumber(1);
  EXPECT_EQ(widget.SetConfiguration(&buffers), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.UpdateBufferNumber(3), QAZ_STATUS_SUCCESS);
  // The size stays recorded as 0 when none was given. The default of 0x100000 bytes enters the
  // address sum alone, so buffer 3 starts at 0x10000000 + 3 * 0x100000 = 0x10300000.
  EXPECT_THAT(board.Registers(kState, 3), ElementsAre(0x10000000, 0, 3));

  // A size planted behind the widget's back must count from the next move: 0x10000000 + 2 * 0x4000
  // = 0x10008000. The null argument shows that GetConfiguration can be called without wanting the
  // result.
  board.SetRegister(kState + 1, 0x4000);
  EXPECT_EQ(widget.GetConfiguration(nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.UpdateBufferNumber(2), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.WrittenTo(kBase + 62), ElementsAre(0x10100000, 0x10300000, 0x10008000));
  ExpectEveryFailureReported([&] { return widget.SetConfiguration(&buffers); }, StatusOne::kSucceeds);
}

TEST_F(Histogram, ChoosesItsMatrixFromTheSource) {
  // The last two columns are the expected words at kBase and at kState + 32. 4:2:2 and 4:4:4 input
  // give different mode words, and the SD and HD formats give different presets.
  const std::tuple<VexaVideoFormat, VexaVideoSampling, uint32_t, uint32_t> cases[] = {
      {VEXA_VideoFormat_720x486i_2997, VEXA_VideoSampling_422, 0x102, 10},
      {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoSampling_444, 0x120, 5},
  };
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  for (const auto& [format, sampling, mode, preset] : cases) {
    VexaVideoConfiguration source(format);
    source.SetVideoSampling(sampling);
    source.SetVideoColorRange(VEXA_VideoColorRange_Full);
    EXPECT_EQ(widget.SetSourceConfiguration(&source), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(std::pair(board.Register(kBase), board.Register(kState + 32)), std::pair(mode, preset));

    // The recorded source is read through a second widget, so it has to come from the board and
    // not from a member of the first.
    VexaVideoConfiguration recorded;
    EXPECT_EQ(Map<Widget>().GetSourceConfiguration(&recorded), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(recorded, source);
    ExpectEveryFailureReported([&] { return widget.SetSourceConfiguration(&source); }, StatusOne::kSucceeds);
  }

  // Unity must replace both the mode and the preset that the last source left behind.
  EXPECT_EQ(widget.SetUnityCSC(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(board.Register(kBase), board.Register(kState + 32)), std::pair(0x111u, 1u));
}

TEST_F(Histogram, KeepsCoefficientsAsWholeWords) {
  VexaCSCMatrix matrix;
  // Coefficients are fixed point with 24 fraction bits, so 1 becomes 0x1000000 and -0.5 becomes
  // 0xFF800000. The first row covers the edges: -5 is held at -4 (0xFC000000), 1e30 at the largest
  // value below 4 (0x3FFFFFF), and NAN turns into 0.
  matrix.mCoef = {{{-5, 1e30, NAN}, {1, -0.5, 0}, {0, 0, 2}}};
  matrix.mPreOffset = {-16, 2, 3};
  matrix.mPostOffset = {4, 5, -6};
  EXPECT_EQ(widget.SetCSCMatrix(matrix), QAZ_STATUS_SUCCESS);
  // Offsets are packed as signed 16-bit halves with the first in the low half: -16 and 2 give
  // 0x2FFF0, and the third has a word to itself. The nine coefficients stand between the
  // pre-offsets and the post-offsets, row by row.
  EXPECT_THAT(board.Registers(kBase + 1, 13), ElementsAre(0x2FFF0, 3, 0xFC000000, 0x3FFFFFF, 0, 0x1000000, 0xFF800000,
                                                          0, 0, 0, 0x2000000, 0x50004, 0xFFFA));

  // 0x7800000 / 2^24 is 7.5, beyond what the setter would store. Reading it as a signed 27-bit
  // field would give -0.5 instead, so this value proves that the whole word is used.
  board.SetRegister(kBase + 4, 0x7800000);
  VexaCSCMatrix read(VEXA_CSCMatrix_Preset_XYZToDCIP3);
  EXPECT_EQ(widget.GetCSCMatrix(read), QAZ_STATUS_SUCCESS);
  // The comparison is made against what was stored, so the first row carries the held -4, the
  // planted 7.5 and the 0 that NAN became.
  matrix.mCoef[0] = {-4, 7.5, 0};
  EXPECT_TRUE(read == matrix);
  EXPECT_EQ(read.mPreset, 1);
  ExpectEveryFailureReported([&] { return widget.GetCSCMatrix(read); }, StatusOne::kSucceeds);
}

TEST_F(Histogram, PacksItsControls) {
  widget.SetBucketsLog(10);
  widget.SetLittleEndian(true);
  widget.SetResetCSC(true);
  // 0x11A is 10 + 0x10 + 0x100: the bucket logarithm in the low bits and one bit for each of the
  // two flags. The next two setters add 0x20 and 0x200 and must leave these bits alone.
  EXPECT_EQ(board.Register(kBase + 61), 0x11Au);
  widget.SetWriteEnable(true);
  widget.SetResetNonCSC(true);
  EXPECT_EQ(board.Register(kBase + 61), 0x33Au);

  EXPECT_EQ(Get(widget, &Widget::GetBucketsLog), 10u);
  EXPECT_TRUE(Get(widget, &Widget::GetLittleEndian));
  EXPECT_TRUE(Get(widget, &Widget::GetResetCSC));
  EXPECT_TRUE(Get(widget, &Widget::GetWriteEnable));
  EXPECT_TRUE(Get(widget, &Widget::GetResetNonCSC));

  // Bit 4 of 0x1C does not belong to the count, which leaves 0xC = 12.
  board.SetRegister(kBase + 60, 0x1C);
  EXPECT_EQ(Get(widget, &Widget::GetFrameCount), 12u);
  EXPECT_EQ(widget.SetWriteAddress(0x10100000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetWriteAddress), 0x10100000u);
}

TEST_F(Histogram, MeasuresAnInputOfItsBus) {
  ExpectSourceSelect(board, kBase + 63, widget, &Widget::SetCSC_InputSelect, &Widget::GetCSC_InputSelect,
                     VEXA_VideoSource_ColorSpaceConverter1, 13);
}

TEST_F(Histogram, AnswersSuccessForAStatusOfOneExceptFromItsFormatsAndItsInput) {
  VexaCSCMatrix matrix(VEXA_CSCMatrix_Preset_Unity);
  VexaHistogramBufferConfiguration buffers;
  VexaVideoConfiguration source(VEXA_VideoFormat_1920x1080i_2997);
  ExpectEveryFailureReported([&] { return widget.InitializeHardware(); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetCSCMatrix(matrix); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetCSCMatrix(matrix); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetConfiguration(&buffers); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetSourceConfiguration(&source); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetUnityCSC(); }, StatusOne::kSucceeds);

  uint32_t count = 0;
  bool flag = false;
  ExpectEveryFailureReported([&] { return widget.SetBucketsLog(4); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetBucketsLog(count); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetLittleEndian(true); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetWriteEnable(flag); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetFrameCount(count); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetResetNonCSC(true); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetWriteAddress(count); }, StatusOne::kSucceeds);
  // Unlike its neighbours, the pixel format setter hands a status of 1 to the caller unchanged.
  ExpectEveryFailureReported([&] { return widget.SetInputPixelFormat(VEXA_CSCPixelFormat_RGB444); },
                             StatusOne::kPassesOn);

  // 13 is the code of a real input, so a getter that decoded the word despite the status of 1
  // would overwrite the DLIn1 held in input.
  board.SetRegister(kBase + 63, 13);
  board.FailReads(kBase + 63, sim::Failure::Status(QazStatus{1}));
  VexaVideoSource input = VEXA_VideoSource_DLIn1;
  EXPECT_EQ(widget.GetCSC_InputSelect(input), QazStatus{1});
  EXPECT_EQ(input, VEXA_VideoSource_DLIn1);
}

TEST_F(Histogram, AConverterSetUpWhoseMatrixAnswersOneSucceeds) {
  struct Subclass : Widget {
    // The matrix is really written before the 1 is answered, so the callers see a call that worked
    // but did not answer plain success. They reach this override because it is virtual.
    QazStatus SetCSCMatrix(VexaCSCMatrix& matrix) override {
      VEXA_TRY(Widget::SetCSCMatrix(matrix));
      return static_cast<QazStatus>(1);
    }
  };
  auto& subclass = Map<Subclass>();
  VexaVideoConfiguration source(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(subclass.SetUnityCSC(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(subclass.ConfigureCSC(&source), QAZ_STATUS_SUCCESS);
  // Unity leaves 1 here, so 5 shows that ConfigureCSC carried its own preset through.
  EXPECT_EQ(board.Register(kState + 32), 5u);
}

TEST_F(Histogram, RefusesBadArgumentsWithoutAnAccess) {
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  // 0 and 11 lie just outside the accepted logarithms; 10 is accepted in the test of the controls.
  EXPECT_EQ(widget.SetBucketsLog(0), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetBucketsLog(11), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetSourceConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.ConfigureCSC(nullptr), QAZ_STATUS_NULL);
  // An empty log means that the arguments are checked before the first register access, so a
  // refused call cannot leave the block half set.
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(Histogram, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 21u);
  // The description gives a coefficient 27 bits, although negative ones are written sign-extended
  // over the whole word. Number 9 is the offset from kBase at which the third matrix row starts.
  EXPECT_EQ(Layout(widget, "CSC CoefficientC0"), "9: Contro CSC CoefficientC0[0:26]");
  EXPECT_EQ(Layout(widget, "CSC CoefficientC1"), "10: CSC CoefficientC1[0:26]");
  EXPECT_THAT(Layout(widget, "Histogram Control"), testing::HasSubstr("10=1024,1=minBucketLog,10=maxBucketLog}"));
}

}  // namespace
}  // namespace vexa::test
