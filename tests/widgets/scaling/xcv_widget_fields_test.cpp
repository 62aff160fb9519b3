/*
 * Checks field by field how the XCV widget turns settings into register bits and back, on a
 * simulated board. The fixture's helpers carry most of the work: a setter runs against a register
 * full of ones, the resulting word is compared, and the matching getter then reads that same word.
 * Tables of calls give each field's place and expected code, so a changed row means a changed
 * register layout. Later tests cover what getters return and store when a read fails or is
 * answered 1, the numeric conversions, and the register descriptions the widget publishes.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <type_traits>

#include "tests/support/widget_test.h"
#include "vexa/widgets/scaling/xcv_widget.h"

namespace vexa::test {
namespace {

using W = VexaXCVWidget;

constexpr uint32_t kBase = 3136;
// 1125 needs eleven bits, so it fits the 12-bit and 14-bit fields it is used with, while a value
// cut to a byte would come back as 101.
constexpr uint16_t kLine = 1125;

// Position of a field: register word relative to kBase, lowest bit, and number of bits. The tables
// initialise it by position, so {9, 12, 6} means word 9, bits 12 to 17, and reordering the members
// would change the meaning of the rows without a compile error.
struct Place {
  // Width must be 1 to 32, since a width of 0 would shift a 32-bit value by 32, which C++ leaves
  // undefined. Width 6 at shift 12 gives 0x3F << 12, or 0x3F000; width 32 at shift 0 gives the
  // whole word.
  uint32_t Mask() const { return (0xFFFFFFFF >> (32 - width)) << shift; }
  uint32_t word, shift, width;
};

// Holds the checks that the field tests share. They take pointers to the widget's members, so one
// helper serves many settings and value types. Board and widget keep their state from one check to
// the next within a test, which is why helpers plant their own register word or clear the log
// before they judge a result.
class XCVFields : public WidgetTest<W, kFemu, 1> {
 protected:
  // Runs one setter and compares the whole register, not just the field. `code` is the field's raw
  // content before shifting and must fit the field's width, or it would spill into the bits
  // expected to stay set.
  template <typename T>
  void ExpectWritten(QazStatus (W::*set)(T), T value, Place place, uint32_t code) {
    // Starting from all ones exposes two mistakes at once: a setter that fails to clear its old
    // bits, and one that wipes its neighbours.
    board.SetRegister(kBase + place.word, 0xFFFFFFFF);
    EXPECT_EQ((widget.*set)(value), QAZ_STATUS_SUCCESS);
    // The shift binds tighter than the bitwise or. For code 2 at {9, 20, 2} the mask is 0x300000,
    // so the expected word is 0xFFCFFFFF | 0x200000, or 0xFFEFFFFF.
    EXPECT_EQ(board.Register(kBase + place.word), ~place.Mask() | code << place.shift)
        << place.word << ':' << place.shift;
  }

  // Adds the way back to ExpectWritten. The getter reads the word just written, whose other bits
  // are still ones, so it has to mask its field out to return `value`. T is deduced from the
  // setter, the getter and the value together; all three must agree exactly, hence typed arguments
  // such as uint8_t{3} or 37u in the calls.
  template <typename T>
  void Check(QazStatus (W::*set)(T), QazStatus (W::*get)(T&), T value, Place place, uint32_t code) {
    ExpectWritten(set, value, place, code);
    EXPECT_EQ(Get(widget, get), value) << place.word << ':' << place.shift;
  }

  // `codes` are those of the enumerators from 1 on.
  template <typename T>
  void CheckChoices(QazStatus (W::*set)(T), QazStatus (W::*get)(T&), Place place,
                    const std::vector<uint32_t>& codes = {0, 1}) {
    // Enumerator i + 1 belongs to codes[i]. With codes {0, 1, 2, 7} the fourth enumerator must be
    // written as 7, so list order matters as much as content.
    for (size_t i = 0; i < codes.size(); ++i) Check(set, get, static_cast<T>(i + 1), place, codes[i]);
    board.ClearLog();
    // The zero enumerator and the one just past the list have no code. Both must be refused before
    // the board is touched, which the empty log confirms.
    EXPECT_EQ((widget.*set)(T{}), QAZ_STATUS_RANGE);
    EXPECT_EQ((widget.*set)(static_cast<T>(codes.size() + 1)), QAZ_STATUS_RANGE);
    EXPECT_THAT(board.Log(), IsEmpty());

    // Goes through each bit pattern the field can hold, with the rest of the register zero. The
    // width must stay below 32 here, because it is used as a shift count.
    for (uint32_t code = 0; code < 1u << place.width; ++code) {
      board.SetRegister(kBase + place.word, code << place.shift);
      // Compares two truths: the getter answers the zero enumerator exactly when the code is not
      // in the list. For codes {0, 1, 3} in two bits, code 2 has to read as zero and the other
      // three must not.
      EXPECT_EQ(Get(widget, get) == T{}, std::ranges::count(codes, code) == 0);
    }
  }

  // Checks a fixed-point field with -1.5, which has both a sign and a fraction. `code` is the
  // expected field content and `readBack` the double it stands for, which differs from -1.5 where
  // the format rounds. The parameter types also pick the double version of members that have an
  // integer version too.
  void CheckFixed(QazStatus (W::*set)(double), QazStatus (W::*get)(double&), Place place, uint32_t code,
                  double readBack) {
    ExpectWritten(set, -1.5, place, code);
    double value = Get(widget, get);
    EXPECT_EQ(value, readBack);
    // `value` still holds the nonzero readBack at this point, so finding 0.0 afterwards proves
    // that the failing getter overwrote it.
    board.FailMessage(0, sim::Failure::Transport());
    EXPECT_EQ((widget.*get)(value), QAZ_STATUS_IO);
    EXPECT_EQ(value, 0.0);
  }

  // A call of the getter, for a table of them.
  template <typename T>
  std::function<QazStatus()> Reading(QazStatus (W::*get)(T&)) {
    // Getters have different output types, so each call is wrapped with its own local and reduced
    // to its status. The closure keeps the fixture's `this` and must not outlive the test.
    return [this, get] {
      T value{};
      return std::invoke(get, widget, value);
    };
  }

  // For fields that the hardware reports: the test plants the bit itself instead of going through
  // a setter.
  template <typename T>
  void CheckStatus(QazStatus (W::*get)(T&), Place place) {
    board.ClearLog();
    board.SetRegister(kBase + place.word, 1u << place.shift);
    // A 1 in the field's lowest bit must arrive as 1, which checks the shift. The width is checked
    // through the mask in the log, where exactly one read may appear.
    EXPECT_EQ(Get(widget, get), T{1});
    EXPECT_THAT(board.Log(), ElementsAre(Read(kBase + place.word, place.Mask(), place.shift)));
  }
};

// The rows without a code list are one-bit fields using the default codes 0 and 1, so their first
// enumerator is written as 0 and their second as 1.
TEST_F(XCVFields, EncodesEachEnumeration) {
  CheckChoices(&W::SetProcessingOrder, &W::GetProcessingOrder, {0, 0, 1});
  CheckChoices(&W::SetFreeze, &W::GetFreeze, {0, 4, 1});
  CheckChoices(&W::SetFreezeMode, &W::GetFreezeMode, {0, 8, 1});
  CheckChoices(&W::SetFreezeLastGoodFrame, &W::GetFreezeLastGoodFrame, {0, 12, 1});
  CheckChoices(&W::SetHProcessingMode, &W::GetHProcessingMode, {2, 0, 1});
  CheckChoices(&W::SetHFilterMode, &W::GetHFilterMode, {2, 4, 1});
  CheckChoices(&W::SetHFilterEdgeMode, &W::GetHFilterEdgeMode, {2, 8, 1});
  CheckChoices(&W::SetActiveHFilterCoefBank, &W::GetActiveHFilterCoefBank, {2, 28, 1});
  CheckChoices(&W::SetVProcessingMode, &W::GetVProcessingMode, {9, 0, 1});
  CheckChoices(&W::SetVFilterEdgeMode, &W::GetVFilterEdgeMode, {9, 8, 1});
  CheckChoices(&W::SetActiveVFilterCoefBank, &W::GetActiveVFilterCoefBank, {9, 28, 1});
  CheckChoices(&W::SetDeinterlaceAltFieldMode, &W::GetDeinterlaceAltFieldMode, {17, 8, 1});
  CheckChoices(&W::SetColorSpaceConverterBypass, &W::GetColorSpaceConverterBypass, {22, 0, 1});
  CheckChoices(&W::SetSourceVideoFieldDominance, &W::GetSourceVideoFieldDominance, {32, 0, 1});
  CheckChoices(&W::SetSourceVideoContent, &W::GetSourceVideoContent, {32, 4, 1});
  CheckChoices(&W::SetDestinationVideoFieldDominance, &W::GetDestinationVideoFieldDominance, {39, 0, 1});
  CheckChoices(&W::SetDestinationVideoContent, &W::GetDestinationVideoContent, {39, 4, 1});
  CheckChoices(&W::SetCaptionDownconvertSetupLevel, &W::GetCaptionDownconvertSetupLevel, {59, 4, 1});
  // From here the code lists are explicit. A two-bit field with three codes leaves code 3
  // unassigned, and CheckChoices expects that pattern to read as the zero enumerator.
  CheckChoices(&W::SetVFilterMode, &W::GetVFilterMode, {9, 4, 2}, {0, 1, 2});
  // All eight codes of the three bits are assigned, so no content of this field may read as the
  // zero enumerator.
  CheckChoices(&W::SetFrameRateConvertMode, &W::GetFrameRateConvertMode, {9, 24, 3}, {0, 1, 2, 3, 4, 5, 6, 7});
  CheckChoices(&W::SetDeinterlaceMode, &W::GetDeinterlaceMode, {17, 0, 3}, {0, 1, 2, 3, 4, 5});
  // Codes 3 to 6 have no enumerator; the fourth enumerator jumps to 7.
  CheckChoices(&W::SetMotionDetectMode, &W::GetMotionDetectMode, {17, 4, 3}, {0, 1, 2, 7});
  // The scan codes skip 2: the third enumerator is written as 3, here and in the destination's
  // field.
  CheckChoices(&W::SetSourceVideoScan, &W::GetSourceVideoScan, {32, 8, 2}, {0, 1, 3});
  CheckChoices(&W::SetDestinationVideoScan, &W::GetDestinationVideoScan, {39, 8, 2}, {0, 1, 3});
  CheckChoices(&W::SetVideoDelayMeasureMode, &W::GetVideoDelayMeasureMode, {50, 28, 2}, {0, 1, 2});
}

TEST_F(XCVFields, PutsEachNumberInItsField) {
  // Booleans start from a set bit and stay set, so these three rows mainly check the neighbours
  // and the reading.
  Check(&W::SetVideoIgnoreEnable, &W::GetVideoIgnoreEnable, true, {0, 20, 1}, 1);
  Check(&W::SetFilmCadenceHack, &W::GetFilmCadenceHack, true, {9, 27, 1}, 1);
  Check(&W::SetCaptionDownconvertEnable, &W::GetCaptionDownconvertEnable, true, {59, 0, 1}, 1);
  // The two counts are stored less one: 3 becomes code 2, and the getter adds the one back.
  Check(&W::SetNumHardwareChannels, &W::GetNumHardwareChannels, uint8_t{3}, {1, 0, 2}, 2);
  Check(&W::SetNumReadStreams, &W::GetNumReadStreams, uint8_t{3}, {9, 20, 2}, 2);
  // 5 is 101 in binary, so in the three-bit fields below it sets both the lowest and the highest
  // bit, and a field placed one bit off would show.
  Check(&W::SetFrameOffset, &W::GetFrameOffset, uint8_t{5}, {1, 4, 4}, 5);
  Check(&W::SetDeinterlaceMotionThreshold, &W::GetDeinterlaceMotionThreshold, uint8_t{5}, {18, 0, 8}, 5);
  Check(&W::SetDeinterlaceMotionGain, &W::GetDeinterlaceMotionGain, uint8_t{5}, {18, 8, 8}, 5);
  Check(&W::SetDeinterlaceVerticalBias, &W::GetDeinterlaceVerticalBias, uint8_t{5}, {18, 16, 8}, 5);
  Check(&W::SetSourceVideoHCadence, &W::GetSourceVideoHCadence, uint8_t{5}, {32, 12, 3}, 5);
  Check(&W::SetSourceVideoNumLinesExtraBlankingF2, &W::GetSourceVideoNumLinesExtraBlankingF2, uint8_t{5}, {32, 16, 3},
        5);
  Check(&W::SetSourceVideoNumLinesExtraBlankingF1, &W::GetSourceVideoNumLinesExtraBlankingF1, uint8_t{5}, {32, 20, 3},
        5);
  Check(&W::SetDestinationVideoHCadence, &W::GetDestinationVideoHCadence, uint8_t{5}, {39, 12, 3}, 5);
  Check(&W::SetXCV_InputSelect, &W::GetXCV_InputSelect, uint8_t{5}, {63, 0, 8}, 5);
  // 37 is 100101 in binary and does the same for the six-bit filter selections.
  Check(&W::SetHFilterSelect, &W::GetHFilterSelect, 37u, {2, 12, 6}, 37);
  Check(&W::SetVFilterSelect, &W::GetVFilterSelect, 37u, {9, 12, 6}, 37);
  Check(&W::SetVRowBytes, &W::GetVRowBytes, 37u, {10, 0, 13}, 37);
  Check(&W::SetVideoDelayMeasureOffset, &W::GetVideoDelayMeasureOffset, 37u, {50, 16, 12}, 37);
  Check(&W::SetMemoryBaseAddress, &W::GetMemoryBaseAddress, 37u, {51, 0, 32}, 37);
  Check(&W::SetXCV_DebugRegister, &W::GetXCV_DebugRegister, 37u, {60, 0, 32}, 37);
  // These fields are signed in 12 bits: -2 is stored as 0xFFE, and the getter has to extend the
  // sign, or it would return 4094. The setter must also drop the upper sign bits, which would
  // otherwise run into the rest of the word.
  Check(&W::SetHFirstWrite_Y, &W::GetHFirstWrite_Y, int16_t{-2}, {5, 0, 12}, 0xFFE);
  Check(&W::SetHFirstWrite_C, &W::GetHFirstWrite_C, int16_t{-2}, {8, 0, 12}, 0xFFE);
  Check(&W::SetVFirstWrite_UpperField, &W::GetVFirstWrite_UpperField, int16_t{-2}, {13, 0, 12}, 0xFFE);
  Check(&W::SetVFirstWrite_LowerField, &W::GetVFirstWrite_LowerField, int16_t{-2}, {16, 0, 12}, 0xFFE);
  Check(&W::SetSyncGenerator_Mid_HPhase, &W::GetSyncGenerator_Mid_HPhase, kLine, {29, 0, 14}, 1125);
  Check(&W::SetSyncGenerator_Mid_VPhase, &W::GetSyncGenerator_Mid_VPhase, kLine, {29, 16, 12}, 1125);
  Check(&W::SetSyncGenerator_Out_HPhase, &W::GetSyncGenerator_Out_HPhase, kLine, {30, 0, 14}, 1125);
  Check(&W::SetSyncGenerator_Out_VPhase, &W::GetSyncGenerator_Out_VPhase, kLine, {30, 16, 12}, 1125);
  Check(&W::SetSyncGenerator_Final_HPhase, &W::GetSyncGenerator_Final_HPhase, kLine, {31, 0, 14}, 1125);
  Check(&W::SetSyncGenerator_Final_VPhase, &W::GetSyncGenerator_Final_VPhase, kLine, {31, 16, 12}, 1125);
  Check(&W::SetSourceVideoTotalHClocks, &W::GetSourceVideoTotalHClocks, kLine, {33, 0, 14}, 1125);
  Check(&W::SetSourceVideoActivePixels, &W::GetSourceVideoActivePixels, kLine, {33, 16, 14}, 1125);
  Check(&W::SetSourceVideoTotalLines, &W::GetSourceVideoTotalLines, kLine, {34, 0, 12}, 1125);
  Check(&W::SetSourceVideoActiveLines, &W::GetSourceVideoActiveLines, kLine, {34, 16, 12}, 1125);
  // Where a word holds a value for each of F1 and F2, F2 takes the low half and F1 the half from
  // bit 16.
  Check(&W::SetSourceVideoBlankingStartF2, &W::GetSourceVideoBlankingStartF2, kLine, {35, 0, 12}, 1125);
  Check(&W::SetSourceVideoBlankingStartF1, &W::GetSourceVideoBlankingStartF1, kLine, {35, 16, 12}, 1125);
  Check(&W::SetSourceVideoBlankingEndF2, &W::GetSourceVideoBlankingEndF2, kLine, {36, 0, 12}, 1125);
  Check(&W::SetSourceVideoBlankingEndF1, &W::GetSourceVideoBlankingEndF1, kLine, {36, 16, 12}, 1125);
  Check(&W::SetSourceVideoPrefillLineF2, &W::GetSourceVideoPrefillLineF2, kLine, {37, 0, 12}, 1125);
  Check(&W::SetSourceVideoPrefillLineF1, &W::GetSourceVideoPrefillLineF1, kLine, {37, 16, 12}, 1125);
  Check(&W::SetSourceVideoFieldIDStartLineF2, &W::GetSourceVideoFieldIDStartLineF2, kLine, {38, 0, 12}, 1125);
  Check(&W::SetSourceVideoFieldIDStartLineF1, &W::GetSourceVideoFieldIDStartLineF1, kLine, {38, 16, 12}, 1125);
  Check(&W::SetDestinationVideoTotalHClocks, &W::GetDestinationVideoTotalHClocks, kLine, {40, 0, 14}, 1125);
  Check(&W::SetDestinationVideoActivePixels, &W::GetDestinationVideoActivePixels, kLine, {40, 16, 14}, 1125);
  Check(&W::SetDestinationVideoTotalLines, &W::GetDestinationVideoTotalLines, kLine, {41, 0, 12}, 1125);
  Check(&W::SetDestinationVideoActiveLines, &W::GetDestinationVideoActiveLines, kLine, {41, 16, 12}, 1125);
  Check(&W::SetDestinationVideoBlankingStartF2, &W::GetDestinationVideoBlankingStartF2, kLine, {42, 0, 12}, 1125);
  Check(&W::SetDestinationVideoBlankingStartF1, &W::GetDestinationVideoBlankingStartF1, kLine, {42, 16, 12}, 1125);
  Check(&W::SetDestinationVideoBlankingEndF2, &W::GetDestinationVideoBlankingEndF2, kLine, {43, 0, 12}, 1125);
  Check(&W::SetDestinationVideoBlankingEndF1, &W::GetDestinationVideoBlankingEndF1, kLine, {43, 16, 12}, 1125);
  Check(&W::SetDestinationVideoPrefillLineF2, &W::GetDestinationVideoPrefillLineF2, kLine, {44, 0, 12}, 1125);
  Check(&W::SetDestinationVideoPrefillLineF1, &W::GetDestinationVideoPrefillLineF1, kLine, {44, 16, 12}, 1125);
  Check(&W::SetDestinationVideoFieldIDStartLineF2, &W::GetDestinationVideoFieldIDStartLineF2, kLine, {45, 0, 12}, 1125);
  Check(&W::SetDestinationVideoFieldIDStartLineF1, &W::GetDestinationVideoFieldIDStartLineF1, kLine, {45, 16, 12},
        1125);
}

TEST_F(XCVFields, WritesFixedPointAndReadsZeroAfterAFailure) {
  // The half unit is added whatever the sign, so the rounded formats put -1.5 one unit high.
  CheckFixed(&W::SetHIncrement_Y, &W::GetHIncrement_Y, {3, 0, 32}, 0xFFFE8001, -98303.0 / 65536);
  // With 16 fraction bits, -1.5 is -98304 units. Adding the half gives -98303.5, and dropping the
  // fraction toward zero gives -98303, which is 0xFFFE8001.
  CheckFixed(&W::SetHOffset_Y, &W::GetHOffset_Y, {4, 0, 32}, 0xFFFE8001, -98303.0 / 65536);
  CheckFixed(&W::SetHIncrement_C, &W::GetHIncrement_C, {6, 0, 32}, 0xFFFE8001, -98303.0 / 65536);
  CheckFixed(&W::SetHOffset_C, &W::GetHOffset_C, {7, 0, 32}, 0xFFFE8001, -98303.0 / 65536);
  CheckFixed(&W::SetFilterCoefficientData, &W::GetFilterCoefficientData, {47, 0, 32}, 0xFFFE8001, -98303.0 / 65536);
  // With 4 fraction bits, -1.5 is -24 units, rounded to -23. That is 0xFFE9 in 16 bits and reads
  // back as -23 / 16, or -1.4375.
  CheckFixed(&W::SetCropRightPosition, &W::GetCropRightPosition, {20, 0, 16}, 0xFFE9, -1.4375);
  // Left shares word 20 with right, and top shares word 21 with bottom. A sign extended past 16
  // bits in the low half would damage the upper neighbour.
  CheckFixed(&W::SetCropLeftPosition, &W::GetCropLeftPosition, {20, 16, 16}, 0xFFE9, -1.4375);
  CheckFixed(&W::SetCropBottomPosition, &W::GetCropBottomPosition, {21, 0, 16}, 0xFFE9, -1.4375);
  CheckFixed(&W::SetCropTopPosition, &W::GetCropTopPosition, {21, 16, 16}, 0xFFE9, -1.4375);
  // The vertical steps and offsets use the same 16 fraction bits but are not rounded, so -1.5 is
  // stored exactly as -98304 units.
  CheckFixed(&W::SetVIncrement_UpperField, &W::GetVIncrement_UpperField, {11, 0, 32}, 0xFFFE8000, -1.5);
  CheckFixed(&W::SetVOffset_UpperField, &W::GetVOffset_UpperField, {12, 0, 32}, 0xFFFE8000, -1.5);
  CheckFixed(&W::SetVIncrement_LowerField, &W::GetVIncrement_LowerField, {14, 0, 32}, 0xFFFE8000, -1.5);
  CheckFixed(&W::SetVOffset_LowerField, &W::GetVOffset_LowerField, {15, 0, 32}, 0xFFFE8000, -1.5);
  // The colour coefficients have 24 fraction bits: -1.5 is -25165824 units, or 0xFE800000, again
  // without rounding.
  CheckFixed(&W::SetCSC_Y_Cb_Coefficient, &W::GetCSC_Y_Cb_Coefficient, {23, 0, 32}, 0xFE800000, -1.5);
  CheckFixed(&W::SetCSC_Y_Cr_Coefficient, &W::GetCSC_Y_Cr_Coefficient, {24, 0, 32}, 0xFE800000, -1.5);
  CheckFixed(&W::SetCSC_Cb_Cb_Coefficient, &W::GetCSC_Cb_Cb_Coefficient, {25, 0, 32}, 0xFE800000, -1.5);
  CheckFixed(&W::SetCSC_Cb_Cr_Coefficient, &W::GetCSC_Cb_Cr_Coefficient, {26, 0, 32}, 0xFE800000, -1.5);
  CheckFixed(&W::SetCSC_Cr_Cb_Coefficient, &W::GetCSC_Cr_Cb_Coefficient, {27, 0, 32}, 0xFE800000, -1.5);
  CheckFixed(&W::SetCSC_Cr_Cr_Coefficient, &W::GetCSC_Cr_Cr_Coefficient, {28, 0, 32}, 0xFE800000, -1.5);
}

TEST_F(XCVFields, ReadsEachStatus) {
  // The indices are five bits wide and start on byte boundaries in words 48 and 49; the rest of
  // word 48 holds single-bit flags.
  CheckStatus(&W::GetXCV_CurrentWriteFieldIndex, {48, 0, 5});
  CheckStatus(&W::GetXCV_CurrentReadFieldIndex, {48, 8, 5});
  CheckStatus(&W::GetXCV_MaxVBuffFieldIndex, {48, 16, 5});
  CheckStatus(&W::GetXCV_SourceFieldID, {48, 24, 1});
  CheckStatus(&W::GetXCV_DestinationFieldID, {48, 25, 1});
  CheckStatus(&W::GetUIFreezeStatus, {48, 28, 1});
  CheckStatus(&W::GetBadVideoFreezeStatus, {48, 29, 1});
  CheckStatus(&W::GetCurrentReadFrameIndex, {49, 0, 5});
  CheckStatus(&W::GetPreviousReadFrameIndex, {49, 8, 5});
  CheckStatus(&W::GetCurrentWriteFrameIndex, {49, 16, 5});
  CheckStatus(&W::GetPreviousWriteFrameIndex, {49, 24, 5});
  // The delay stops at bit 14 because bit 15 of the same word is the coasting flag. A 16-bit mask
  // here would add 32768 to the delay whenever that flag is set.
  CheckStatus(&W::GetMeasuredVideoDelay, {50, 0, 15});
  CheckStatus(&W::GetVideoDelayMeasureCoasting, {50, 15, 1});
  CheckStatus(&W::GetCaptionDownconvertInputDataPresent, {59, 8, 1});
  CheckStatus(&W::GetCaptionDownconvertHardwarePresent, {59, 12, 1});
}

TEST_F(XCVFields, ReadsTheUnsignedStatusWordsStraightIntoTheCallersVariable) {
  // Plants 0x7FFF in word 50 and 5 in word 51. Neither these nor the 9 in word 60 may reach the
  // caller once the reads fail.
  board.SetRegisters(kBase + 50, {0x7FFF, 5});
  board.SetRegister(kBase + 60, 9);
  for (const uint32_t word : {50, 51, 60}) board.FailReads(kBase + word, sim::Failure::Status(QAZ_STATUS_DISABLED));
  uint32_t delay = 7;
  uint32_t address = 7;
  uint32_t debug = 7;
  EXPECT_EQ(widget.GetMeasuredVideoDelay(delay), QAZ_STATUS_DISABLED);
  EXPECT_EQ(widget.GetMemoryBaseAddress(address), QAZ_STATUS_DISABLED);
  EXPECT_EQ(widget.GetXCV_DebugRegister(debug), QAZ_STATUS_DISABLED);
  // The same refusal has two outcomes: delay and debug are overwritten with 0, while the address
  // keeps its prefilled 7.
  EXPECT_THAT((std::array{delay, address, debug}), ElementsAre(0, 7, 0));
}

// Numbers out of range are clamped and still answered with success, which ExpectWritten insists
// on; enumerations out of range are refused instead.
TEST_F(XCVFields, LimitsCountsAndTheFrameOffset) {
  // A count of 0 is stored as code 0, the same as a count of 1. Plain subtraction of one would
  // wrap and fill the two bits with 3.
  ExpectWritten(&W::SetNumHardwareChannels, uint8_t{0}, {1, 0, 2}, 0);
  // 9 less one is 8, which is held at 3, the largest code of two bits. It therefore reads back as
  // four streams.
  ExpectWritten(&W::SetNumReadStreams, uint8_t{9}, {9, 20, 2}, 3);
  // The offset is limited to 12 although its four bits could hold 15.
  ExpectWritten(&W::SetFrameOffset, uint8_t{20}, {1, 4, 4}, 12);
}

TEST_F(XCVFields, AnswersACountReadAboveZeroWithSuccess) {
  // Code 2 stands for three channels, and the 1 at bit 20 of word 9 for two streams.
  board.SetRegister(kBase + 1, 2);
  board.SetRegister(kBase + 9, 1u << 20);
  uint8_t channels = 0;
  uint8_t streams = 0;
  ExpectEveryFailureReported([&] { return widget.GetNumHardwareChannels(channels); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetNumReadStreams(streams); }, StatusOne::kSucceeds);
  // Both variables started at 0, so these counts show that the getters also stored a result while
  // their statuses were under test.
  EXPECT_EQ(std::pair(channels, streams), std::pair(uint8_t{3}, uint8_t{2}));
}

// Every field getter but the two counts above, in both forms where it has two.
TEST_F(XCVFields, AnswersEveryReadAboveZeroWithSuccess) {
  // Wrapping each getter as a call that returns a status lets one array hold them despite their
  // different output types. Members that exist both as double and as raw integer need the type
  // spelled out, since the compiler could not choose an overload from the name alone. A new field
  // getter belongs here too, once for each form.
  const std::function<QazStatus()> getters[] = {
      Reading(&W::GetProcessingOrder),
      Reading(&W::GetFreeze),
      Reading(&W::GetFreezeMode),
      Reading(&W::GetFreezeLastGoodFrame),
      Reading(&W::GetVideoIgnoreEnable),
      Reading(&W::GetFilterCoefficientMemoryType),
      Reading(&W::GetFrameOffset),

      Reading<double>(&W::GetFilterCoefficientData),
      Reading<int32_t>(&W::GetFilterCoefficientData),

      Reading(&W::GetHProcessingMode),
      Reading(&W::GetHFilterMode),
      Reading(&W::GetHFilterEdgeMode),
      Reading(&W::GetHFilterSelect),
      Reading(&W::GetActiveHFilterCoefBank),
      Reading<double>(&W::GetHIncrement_Y),
      Reading<int32_t>(&W::GetHIncrement_Y),
      Reading<double>(&W::GetHOffset_Y),
      Reading<int32_t>(&W::GetHOffset_Y),
      Reading(&W::GetHFirstWrite_Y),
      Reading<double>(&W::GetHIncrement_C),
      Reading<int32_t>(&W::GetHIncrement_C),
      Reading<double>(&W::GetHOffset_C),
      Reading<int32_t>(&W::GetHOffset_C),
      Reading(&W::GetHFirstWrite_C),
      Reading(&W::GetVProcessingMode),
      Reading(&W::GetVFilterMode),
      Reading(&W::GetVFilterEdgeMode),
      Reading(&W::GetVFilterSelect),
      Reading(&W::GetFrameRateConvertMode),
      Reading(&W::GetFilmCadenceHack),
      Reading(&W::GetActiveVFilterCoefBank),
      Reading(&W::GetVRowBytes),
      Reading<double>(&W::GetVIncrement_UpperField),
      Reading<int32_t>(&W::GetVIncrement_UpperField),
      Reading<double>(&W::GetVOffset_UpperField),
      Reading<int32_t>(&W::GetVOffset_UpperField),
      Reading(&W::GetVFirstWrite_UpperField),
      Reading<double>(&W::GetVIncrement_LowerField),
      Reading<int32_t>(&W::GetVIncrement_LowerField),
      Reading<double>(&W::GetVOffset_LowerField),
      Reading<int32_t>(&W::GetVOffset_LowerField),
      Reading(&W::GetVFirstWrite_LowerField),

      Reading(&W::GetDeinterlaceMode),
      Reading(&W::GetMotionDetectMode),
      Reading(&W::GetDeinterlaceAltFieldMode),
      Reading(&W::GetDeinterlaceMotionThreshold),
      Reading(&W::GetDeinterlaceMotionGain),
      Reading(&W::GetDeinterlaceVerticalBias),
      Reading<double>(&W::GetCropRightPosition),
      Reading<int16_t>(&W::GetCropRightPosition),
      Reading<double>(&W::GetCropLeftPosition),
      Reading<int16_t>(&W::GetCropLeftPosition),
      Reading<double>(&W::GetCropBottomPosition),
      Reading<int16_t>(&W::GetCropBottomPosition),
      Reading<double>(&W::GetCropTopPosition),
      Reading<int16_t>(&W::GetCropTopPosition),
      Reading(&W::GetColorSpaceConverterBypass),
      Reading<double>(&W::GetCSC_Y_Cb_Coefficient),
      Reading<int32_t>(&W::GetCSC_Y_Cb_Coefficient),
      Reading<double>(&W::GetCSC_Y_Cr_Coefficient),
      Reading<int32_t>(&W::GetCSC_Y_Cr_Coefficient),
      Reading<double>(&W::GetCSC_Cb_Cb_Coefficient),
      Reading<int32_t>(&W::GetCSC_Cb_Cb_Coefficient),
      Reading<double>(&W::GetCSC_Cb_Cr_Coefficient),
      Reading<int32_t>(&W::GetCSC_Cb_Cr_Coefficient),
      Reading<double>(&W::GetCSC_Cr_Cb_Coefficient),
      Reading<int32_t>(&W::GetCSC_Cr_Cb_Coefficient),
      Reading<double>(&W::GetCSC_Cr_Cr_Coefficient),
      Reading<int32_t>(&W::GetCSC_Cr_Cr_Coefficient),
      Reading(&W::GetSyncGenerator_Mid_HPhase),
      Reading(&W::GetSyncGenerator_Mid_VPhase),
      Reading(&W::GetSyncGenerator_Out_HPhase),
      Reading(&W::GetSyncGenerator_Out_VPhase),
      Reading(&W::GetSyncGenerator_Final_HPhase),
      Reading(&W::GetSyncGenerator_Final_VPhase),

      Reading(&W::GetSourceVideoFieldDominance),
      Reading(&W::GetSourceVideoContent),
      Reading(&W::GetSourceVideoScan),
      Reading(&W::GetSourceVideoHCadence),
      Reading(&W::GetSourceVideoNumLinesExtraBlankingF1),
      Reading(&W::GetSourceVideoNumLinesExtraBlankingF2),
      Reading(&W::GetSourceVideoTotalHClocks),
      Reading(&W::GetSourceVideoActivePixels),
      Reading(&W::GetSourceVideoTotalLines),
      Reading(&W::GetSourceVideoActiveLines),
      Reading(&W::GetSourceVideoBlankingStartF1),
      Reading(&W::GetSourceVideoBlankingStartF2),
      Reading(&W::GetSourceVideoBlankingEndF1),
      Reading(&W::GetSourceVideoBlankingEndF2),
      Reading(&W::GetSourceVideoPrefillLineF1),
      Reading(&W::GetSourceVideoPrefillLineF2),
      Reading(&W::GetSourceVideoFieldIDStartLineF1),
      Reading(&W::GetSourceVideoFieldIDStartLineF2),
      Reading(&W::GetDestinationVideoFieldDominance),
      Reading(&W::GetDestinationVideoContent),
      Reading(&W::GetDestinationVideoScan),
      Reading(&W::GetDestinationVideoHCadence),
      Reading(&W::GetDestinationVideoTotalHClocks),
      Reading(&W::GetDestinationVideoActivePixels),
      Reading(&W::GetDestinationVideoTotalLines),
      Reading(&W::GetDestinationVideoActiveLines),
      Reading(&W::GetDestinationVideoBlankingStartF1),
      Reading(&W::GetDestinationVideoBlankingStartF2),
      Reading(&W::GetDestinationVideoBlankingEndF1),
      Reading(&W::GetDestinationVideoBlankingEndF2),
      Reading(&W::GetDestinationVideoPrefillLineF1),
      Reading(&W::GetDestinationVideoPrefillLineF2),
      Reading(&W::GetDestinationVideoFieldIDStartLineF1),
      Reading(&W::GetDestinationVideoFieldIDStartLineF2),

      Reading(&W::GetMemoryBaseAddress),
      Reading(&W::GetXCV_CurrentWriteFieldIndex),
      Reading(&W::GetXCV_CurrentReadFieldIndex),
      Reading(&W::GetXCV_MaxVBuffFieldIndex),
      Reading(&W::GetXCV_SourceFieldID),
      Reading(&W::GetXCV_DestinationFieldID),
      Reading(&W::GetUIFreezeStatus),
      Reading(&W::GetBadVideoFreezeStatus),
      Reading(&W::GetCurrentReadFrameIndex),
      Reading(&W::GetPreviousReadFrameIndex),
      Reading(&W::GetCurrentWriteFrameIndex),
      Reading(&W::GetPreviousWriteFrameIndex),
      Reading(&W::GetMeasuredVideoDelay),
      Reading(&W::GetVideoDelayMeasureCoasting),
      Reading(&W::GetVideoDelayMeasureOffset),
      Reading(&W::GetVideoDelayMeasureMode),
      Reading(&W::GetCaptionDownconvertEnable),
      Reading(&W::GetCaptionDownconvertSetupLevel),
      Reading(&W::GetCaptionDownconvertInputDataPresent),
      Reading(&W::GetCaptionDownconvertHardwarePresent),
      Reading(&W::GetXCV_InputSelect),
      Reading(&W::GetXCV_DebugRegister),
  };
  for (size_t i = 0; i < std::size(getters); ++i) {
    // The entries carry no names, so the trace gives the index in the table to identify a failing
    // getter.
    SCOPED_TRACE(i);
    ExpectEveryFailureReported(getters[i], StatusOne::kSucceeds);
  }
}

// A read answered 1 is success, and so stores what the driver gave.
TEST_F(XCVFields, StoresTheFieldOfAReadAnsweredOne) {
  // Bits 4 to 6 of 0x75 hold 7, a code that has an enumerator, so the register content itself
  // would be readable.
  board.SetRegister(kBase + 17, 0x75);
  board.FailReads(kBase + 17, sim::Failure::Status(QazStatus(1)));
  board.FailReads(kBase + 48, sim::Failure::Status(QazStatus(1)));
  // Both variables start away from the expected results. The getters must replace 4Field with Off
  // and 7 with 0, although the reads were answered 1 rather than plain success.
  VexaXCVMotionDetectMode mode = VEXA_XCV_MotionDetectMode_4Field;
  uint32_t frozen = 7;
  EXPECT_EQ(widget.GetMotionDetectMode(mode), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetUIFreezeStatus(frozen), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(mode, frozen), std::pair(VEXA_XCV_MotionDetectMode_Off, 0u));
}

TEST_F(XCVFields, ConvertsAndNamesFormatsThroughPlainMembers) {
  // Naming the full pointer types pins the signatures: the assignments stop compiling if a member
  // becomes static or changes a parameter or return type.
  int32_t (W::*toS15p16)(double, bool) = &W::ConvertFloatToInt_s15p16;
  double (W::*fromS15p16)(int32_t) = &W::ConvertInt_s15p16ToFloat;
  int16_t (W::*toS11p4)(double, bool) = &W::ConvertFloatToInt_s11p4;
  double (W::*fromS11p4)(int16_t) = &W::ConvertInt_s11p4ToFloat;
  VexaVideoFormat (W::*format)(uint16_t, uint16_t, uint16_t, VexaXCVVideoScan, VexaXCVVideoContent) =
      &W::GetVideoFormat;
  // std::invoke, as GCC's vptr check misreads `(widget.*member)(...)` on a fixture's member.
  EXPECT_EQ(std::invoke(toS15p16, widget, 1.5, false), 0x18000);
  // 0x8000 is 32768 units of 1/65536, or 0.5.
  EXPECT_EQ(std::invoke(fromS15p16, widget, 0x8000), 0.5);
  EXPECT_EQ(std::invoke(toS11p4, widget, -2.0, true), -31);  // Half a unit up, then toward zero.
  // 24 units of 1/16 make 1.5.
  EXPECT_EQ(std::invoke(fromS11p4, widget, 24), 1.5);
  // A 1080-line progressive raster with 4400 clocks per line is shared by 30 and 29.97 frames per
  // second, so the dimensions alone cannot separate them; the answer expected is 29.97.
  EXPECT_EQ(
      std::invoke(format, widget, 1920, 1080, 4400, VEXA_XCV_VideoScan_Progressive, VEXA_XCV_VideoContent_Progressive),
      VEXA_VideoFormat_1920x1080p_2997);
}

// The layout of the coefficient memory and the limits of the mode register fields are bytes.
TEST(XCVConstants, AreBytesOfTheCoefficientMemoryAndTheModeRegisters) {
  // Rejects at compile time a constant of another type. It returns int so that the array below has
  // one element type and failures print as numbers, since a uint8_t would usually print as a
  // character.
  const auto byte = [](const auto& constant) {
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(constant)>, uint8_t>);
    return int{constant};
  };
  // Bank B starts at 32, directly after the 32 filters of bank A. The two limits of 3 are stored
  // codes rather than counts, as the counts are written less one.
  EXPECT_THAT(
      (std::array{byte(VEXA_XCV_NumFiltersPerBank), byte(VEXA_XCV_FilterBankAStart), byte(VEXA_XCV_FilterBankBStart),
                  byte(VEXA_XCV_FirstUpscaleFilterIndex), byte(VEXA_XCV_FirstUpscaleInterpolatorCoef),
                  byte(VEXA_XCV_FirstDownscaleFilterIndex), byte(VEXA_XCV_FirstDownscaleDecimatorFilterCoef),
                  byte(VEXA_XCV_FirstDownscaleInterpolatorCoef), byte(VEXA_XCV_MaxNumChannels),
                  byte(VEXA_XCV_MaxNumReadStreams), byte(VEXA_XCV_MaxFrameOffset)}),
      testing::ElementsAre(32, 0, 32, 0, 2, 16, 2, 12, 3, 3, 12));
}

TEST_F(XCVFields, SaturatesAt32BitsAndWrapsAt16) {
  // 1e6 times 65536 is far beyond 32 bits, so the result stops at the largest positive value.
  EXPECT_EQ(widget.ConvertFloatToInt_s15p16(1e6, false), 0x7FFFFFFF);
  // Converting NaN to an integer is undefined in C++, so it has to be caught before the cast; all
  // three formats answer 0.
  EXPECT_EQ(widget.ConvertFloatToInt_s15p16(NAN, true), 0);
  // 2048 times 16 is 32768, one more than an int16_t holds, and it wraps to the most negative
  // value. Callers must keep s11p4 inputs below 2048 themselves.
  EXPECT_EQ(widget.ConvertFloatToInt_s11p4(2048.0, true), -32768);
  EXPECT_EQ(widget.ConvertFloatToInt_s11p4(NAN, true), 0);
  EXPECT_EQ(widget.ConvertFloatToInt_s7p24(NAN), 0);
}

// A register takes its own fields also in a list that already holds others, as after a second build.
TEST_F(XCVFields, DescribesEachFieldOnItsOwnRegister) {
  ASSERT_EQ(widget.GetNumberOfRegisters(), 55u);
  // A second build appends to the list instead of replacing it, so the 55 registers appear twice.
  EXPECT_EQ(widget.BuildRegisterIndex(), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.GetNumberOfRegisters(), 110u);
  // Entry 55 + i is the second copy of entry i. Had the second build added its fields to the first
  // copies, the two counts would differ.
  for (uint32_t i = 0; i < 55; ++i) {
    EXPECT_EQ(widget.GetRegister(55 + i).GetNumberOfFields(), widget.GetRegister(i).GetNumberOfFields()) << i;
  }
  // Fixes one count absolutely, since the comparison above would also pass if fields were missing
  // from both copies.
  EXPECT_EQ(widget.GetRegister(0).GetNumberOfFields(), 7u);
}

TEST_F(XCVFields, DescribesItsRegisters) {
  // An assertion rather than an expectation, because the loop further down indexes the first 52
  // entries.
  ASSERT_EQ(widget.GetNumberOfRegisters(), 55u);
  uint32_t fields = 0;
  uint32_t values = 0;
  uint32_t signedFields = 0;
  for (const VexaRegisterInfo& reg : widget.GetRegisters()) {
    // `fields` advances together with the inner index and so ends as the total over all registers.
    for (uint32_t field = 0; field < reg.GetNumberOfFields(); ++field, ++fields) {
      // Register 63 is left out of the total; the last check of this test asks just that its field
      // has some named values.
      if (reg.GetRegisterOffset() != 63) values += reg.GetNumberOfEnumValues(field);
      signedFields += reg.GetFieldType(field) == VEXA_FieldType_Signed;
    }
  }
  // The 23 signed fields match the 19 fixed-point fields and the four FirstWrite fields tested
  // above. Adding, removing or retyping a described field changes these totals.
  EXPECT_THAT((std::array{fields, values, signedFields}), ElementsAre(124, 91, 23));
  // The first 52 entries are contiguous, so index and register offset agree for them. The three
  // entries after them need not follow this rule.
  for (uint32_t i = 0; i <= 51; ++i) EXPECT_EQ(widget.GetRegister(i).GetRegisterOffset(), i);

  EXPECT_EQ(Layout(widget, "H FirstWrite C"), "8: H FirstWrite C[0:11]");
  // The described ranges must agree with the places used for the setters: F2 in bits 0 to 11 is
  // the {38, 0, 12} above.
  EXPECT_EQ(Layout(widget, "Source FieldID"), "38: Source FieldID F2[0:11] Source FieldID F1[16:27]");
  EXPECT_EQ(Layout(widget, "Destination Mode"),
            "39: Destination FieldDominance[0] Destination ProgressiveContent[4] Destination ProgressiveScan[8:9] "
            "Destination HCadence[12:14]");
  EXPECT_GT(RegisterNamed(widget, "XCV InputSelect").GetNumberOfEnumValues(0), 0u);
}

}  // namespace
}  // namespace vexa::test
