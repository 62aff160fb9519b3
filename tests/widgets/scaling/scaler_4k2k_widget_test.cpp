/*
 * Exercises a scaler widget that splits a video configuration between a control register and a
 * block of virtual registers. Setting a configuration derives three input flags for the control
 * register and stores the whole description, which another widget object can then read. The
 * outgoing configuration is worked out on reading: the stored format is turned into its smaller
 * counterpart, progressive or PsF according to the output flag. The remaining tests pin the bits
 * of each setting, the packing of the four sources and the treatment of a driver status of 1.
 */
#include "vexa/widgets/scaling/scaler_4k2k_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaScaler4k2kWidget;
using Scaler4k2k = WidgetTest<Widget, kYarrel>;

constexpr uint32_t kControl = 2560;
constexpr uint32_t kVirtual = 0x8000000 + 5248;

TEST_F(Scaler4k2k, RefusesAMissingInstanceOrConfiguration) {
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(widget.SetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetVideoOutputConfiguration(nullptr), QAZ_STATUS_NULL);
}

TEST_F(Scaler4k2k, SetsThreeFlagsFromTheConfigurationAndSharesIt) {
  VexaVideoConfiguration picture(VEXA_VideoFormat_3840x2160p_5000_Quad);
  // Every known setting starts as on, so the writes must clear bits as well as keep them. A
  // progressive picture with default colour and sampling clears only RGB, 444 and PsF input, the
  // lowest three bits, and 0x11BF becomes 0x11B8.
  board.SetRegister(kControl, 0x11BF);
  EXPECT_EQ(widget.SetConfiguration(&picture), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kControl), 0x11B8u);
  EXPECT_EQ(board.Register(kVirtual), 71u);

  picture.SetVideoFormat(VEXA_VideoFormat_3840x2160psf_2398_Quad);
  picture.SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  picture.SetVideoSampling(VEXA_VideoSampling_4444);
  picture.SetVideoChannel(VEXA_VideoChannel_3);
  // All three properties now apply, so the three bits return and the word is 0x11BF again.
  EXPECT_EQ(widget.SetConfiguration(&picture), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kControl), 0x11BFu);

  VexaVideoConfiguration output;
  // A separate widget object gets the same description, so it lives on the board and not in the
  // widget that set it.
  EXPECT_EQ(Map<Widget>().GetVideoOutputConfiguration(&output), QAZ_STATUS_SUCCESS);
  // PsF output is still on from the 0x8 in the control word, so the result is the PsF format at
  // the same rate. The channel always comes back as the first, though the picture went in on the
  // third.
  picture.SetVideoFormat(VEXA_VideoFormat_1920x1080psf_2398);
  picture.SetVideoChannel(VEXA_VideoChannel_1);
  EXPECT_EQ(output, picture);

  ExpectEveryFailureReported([&] { return widget.SetConfiguration(&picture); }, StatusOne::kSucceeds);

  // A read answered 1 counts as done, and the format word then reads as the driver's 0, which has no outgoing format.
  const VexaVideoConfiguration kept = output;
  board.FailMessage(0, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetVideoOutputConfiguration(&output), QAZ_STATUS_FAIL);
  // Reading takes 17 messages, and the failure of any one must leave the caller's object as it
  // was. The result may therefore be handed over only when it is complete.
  for (size_t message = 0; message < 17; ++message) {
    board.FailMessage(message, sim::Failure::Transport());
    EXPECT_EQ(widget.GetVideoOutputConfiguration(&output), QAZ_STATUS_IO) << message;
    board.ClearFailures();
  }
  EXPECT_EQ(output, kept);
}

TEST_F(Scaler4k2k, AnswersSuccessForAFieldAccessAnswered1ButTakesASourceOnlyFromSuccess) {
  bool rgb = false;
  ExpectEveryFailureReported([&] { return widget.SetRGB(true); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetRGB(rgb); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetFreeze(true); }, StatusOne::kSucceeds);

  widget.SetVideoSourceB(VEXA_VideoSource_ColorLUT2);
  // The starting value differs from the selected source, so a value stored by mistake after an
  // answer of 1 would be noticed.
  ExpectReadAnsweredOneRefused(board, kControl + 63, widget, &Widget::GetVideoSourceB, VEXA_VideoSource_ColorLUT4);
  VexaVideoSource source = VEXA_VideoSource_ColorLUT4;
  ExpectEveryFailureReported([&] { return widget.GetVideoSourceB(source); }, StatusOne::kStops);
  EXPECT_EQ(source, VEXA_VideoSource_ColorLUT2);
}

TEST_F(Scaler4k2k, KeepsTheRateOfEachFormatThatItTakes) {
  // Each row holds a stored format number and the numbers expected for progressive and PsF output,
  // where 0 means that none exists. For instance 39 gives 44 or 39, while 71, which is 3840x2160
  // at 50 frames, gives 33 and has no PsF form. The last rows are numbers that the scaler does not
  // take, up to the largest 32-bit value.
  const struct {
    uint32_t input;
    int32_t progressive;
    int32_t psf;
  } cases[] = {
      {21, 26, 21}, {25, 30, 25}, {30, 30, 25}, {35, 35, 0},  {39, 44, 39}, {53, 53, 0},
      {59, 26, 21}, {66, 28, 23}, {71, 33, 0},  {77, 47, 42}, {83, 48, 43}, {88, 53, 0},
      {18, 0, 0},   {38, 0, 0},   {89, 0, 0},   {0, 0, 0},    {254, 0, 0},  {0xFFFFFFFF, 0, 0},
  };
  for (const auto& [input, progressive, psf] : cases) {
    // Written straight into the virtual register, since the numbers include some that no
    // configuration object would supply.
    board.SetRegister(kVirtual, input);
    for (const bool psfOutput : {false, true}) {
      const int32_t expected = psfOutput ? psf : progressive;
      VexaVideoConfiguration output(VEXA_VideoFormat_720x486i_2997);
      widget.SetPsfOutput(psfOutput);
      EXPECT_EQ(widget.GetVideoOutputConfiguration(&output), expected ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL) << input;
      // The object starts with 720x486i, whose number is 4, and a refused format must leave that
      // in place.
      EXPECT_EQ(Get(output, &VexaVideoConfiguration::GetVideoFormat), expected ? expected : 4) << input;
    }
  }
}

TEST_F(Scaler4k2k, KeepsEachSettingInItsBits) {
  const struct {
    QazStatus (Widget::*set)(bool);
    QazStatus (Widget::*get)(bool&);
    uint32_t word;
  } cases[] = {
      {&Widget::SetRGB, &Widget::GetRGB, 0x1},           {&Widget::Set444, &Widget::Get444, 0x2},
      {&Widget::SetPsfInput, &Widget::GetPsfInput, 0x4}, {&Widget::SetPsfOutput, &Widget::GetPsfOutput, 0x8},
      {&Widget::Set12Bit, &Widget::Get12Bit, 0x100},     {&Widget::SetFreeze, &Widget::GetFreeze, 0x1080},
  };
  for (const auto& [set, get, word] : cases) {
    (widget.*set)(true);
    // Compares the whole register, so a setting that spilled into other bits, or one that the
    // previous turn failed to clear, would show up here. The freeze covers two bits, 0x80 and
    // 0x1000.
    EXPECT_EQ(board.Register(kControl), word);
    EXPECT_TRUE(Get(widget, get));
    (widget.*set)(false);
  }
  // The freeze reads back from the bit that it writes first.
  board.SetRegister(kControl, 0x80);
  EXPECT_TRUE(Get(widget, &Widget::GetFreeze));
  board.SetRegister(kControl, 0x1000);
  EXPECT_FALSE(Get(widget, &Widget::GetFreeze));
  board.SetRegister(kControl, 0);
  // The debug value keeps its lowest two bits: -2 ends in binary 10, which is 2, and lands at bit
  // 4 as 0x20. It therefore reads back as 2.
  widget.SetDebug(-2);
  widget.SetBaseAddress(0x80001000);
  EXPECT_THAT(board.Registers(kControl, 2), ElementsAre(0x20, 0x80001000));
  EXPECT_EQ(Get(widget, &Widget::GetDebug), 2);
}

TEST_F(Scaler4k2k, SelectsAndDescribesFourSources) {
  widget.SetVideoSourceA(VEXA_VideoSource_ColorLUT1);
  widget.SetVideoSourceB(VEXA_VideoSource_ColorLUT2);
  widget.SetVideoSourceC(VEXA_VideoSource_ColorLUT3);
  widget.SetVideoSourceD(VEXA_VideoSource_ColorLUT4);
  // Each source takes one byte, with A in the lowest, so the four consecutive codes 0x12 to 0x15
  // read from right to left.
  EXPECT_EQ(board.Register(kControl + 63), 0x15141312u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceC), VEXA_VideoSource_ColorLUT3);

  const VexaRegisterInfo& select = RegisterNamed(widget, "Scaler4k2k InputSelect");
  EXPECT_EQ(select.GetFieldName(3), "InputSelect SourceD");
  EXPECT_EQ(select.GetFieldDisplayPreference(3), 0);
  EXPECT_GT(select.GetNumberOfEnumValues(3), 4u);
  EXPECT_EQ(Layout(widget, "BufferConfiguration"), "virtual 0:");
}

}  // namespace
}  // namespace vexa::test
