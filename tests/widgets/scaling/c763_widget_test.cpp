/*
 * Tests the widget that programs the C763 chip through 128 byte-wide registers, whose meaning
 * depends on the bank chosen in register 0. A parameter is found by bank, offset and size; the
 * widget selects the bank and then moves its bytes. Larger jobs build on this: a state object
 * carries a set of parameters and optional gamma tables to the chip, or is filled from it. A
 * simulated chip shows what arrived, and the board's log shows in which order.
 */
#include "vexa/widgets/scaling/c763_widget.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "sim/models/c763.h"
#include "tests/support/widget_test.h"
#include "vexa/common/scaling/c763_state.h"

namespace vexa::test {
namespace {

using Widget = VexaC763Widget;

constexpr uint32_t kBase = 4224;
// Covers a whole parameter, which lets SetParameter write it without reading the old bytes first.
constexpr uint32_t kAll = 0xFFFFFFFF;

class C763 : public WidgetTest<Widget, kPelsk, 1> {
 protected:
  sim::C763& chip = board.Attach<sim::C763>(kBase);
};

// Walks all parameter numbers and keeps the next free offset of each bank, so an overlap or a step
// backwards shows up at once. Numbers 146 to 153 are exempt, as they do not follow that order.
TEST(C763Parameters, FillEachBankToItsSize) {
  std::vector<uint32_t> ends(10);
  uint32_t checksum = 0;
  for (int32_t number = 0; number < 777; ++number) {
    const VEXA_C763ParamID id{number};
    const uint32_t bank = Widget::GetParamBank(id);
    const uint32_t offset = Widget::GetParamOffset(id);
    if (number < 146 || number > 153) {
      EXPECT_GE(offset, ends.at(bank)) << Widget::GetParamString(id);
    }
    ends.at(bank) = offset + Widget::GetParamSize(id);
    // Weighting by number makes two swapped entries change the sum. Offset times 5 plus size stays
    // at or below 640 in a bank of 128, so it cannot be mistaken for the 1000 that a bank adds.
    checksum += (number + 1) * (bank * 1000 + offset * 5 + Widget::GetParamSize(id));
    EXPECT_EQ(Widget::GetParamGlobal(id), number < 8);
  }
  EXPECT_EQ(checksum, 1778060492u);
  EXPECT_THAT(ends, ElementsAre(122, 108, 128, 128, 128, 121, 79, 114, 128, 63));
  for (uint8_t bank = 0; bank < 10; ++bank) EXPECT_EQ(Widget::GetBankSize(bank), ends[bank]);
  EXPECT_STREQ(Widget::GetParamString(VEXA_C763ParamID{536}), "1MPLSCT");

  std::ostringstream counts;
  // Streaming prints the constants as numbers only if their type is not a character type; a
  // uint8_t would appear as a character.
  counts << VEXA_C763NumBanks << ' ' << VEXA_C763MaxBankRegs;
  EXPECT_EQ(counts.str(), "10 128");
}

TEST_F(C763, RefusesWhatTheChipLacksWithoutAnAccess) {
  uint32_t value = 0;
  uint8_t byte = 0;
  const uint16_t table[256] = {};
  for (const VEXA_C763ParamID id : {VEXA_C763ParamID{-1}, VEXA_C763ParamID{777}}) {
    EXPECT_EQ(widget.SetParameter(id, 0, kAll, 0), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.GetParameter(id, value, kAll, 0), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.SetBank(id), QAZ_STATUS_RANGE);
    EXPECT_EQ(Widget::GetParamSize(id), 0);
    EXPECT_STREQ(Widget::GetParamString(id), "");
  }
  EXPECT_EQ(InitializeStatus<Widget>(2), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(Widget::GetBankSize(10), 0);
  EXPECT_EQ(widget.SetBank(10), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetC763Register(128, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetC763Register(128, byte), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetState(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetState(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.DownloadFullGammaTable(VEXA_C763VidProcGammaMode_Full1, nullptr, false), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.DownloadFullGammaTable(VEXA_C763VidProcGammaMode_Interpolated, table, false), QAZ_STATUS_FAIL);
  // The table index is checked before the pointer: 8 is out of range, while 7, the last of eight
  // 32-entry tables, gets as far as the null table.
  EXPECT_EQ(widget.DownloadInterpolatedGammaTable(8, nullptr, false), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.DownloadInterpolatedGammaTable(7, nullptr, false), QAZ_STATUS_FAIL);

  // Gamma memory of the wrong size, 255 entries for a full table or 31 for an interpolated one,
  // must be refused before any of the state's other parameters is downloaded.
  VexaC763State state(VEXA_C763Preset_525i_to_525p);
  state.SetVidProcEnable(true, true);
  state.AllocGammaLutMemory(VEXA_C763VidProcGammaMode_Full2, 255);
  EXPECT_EQ(widget.SetState(&state), QAZ_STATUS_RANGE);
  state.AllocGammaLutMemory(VEXA_C763VidProcGammaMode_Interpolated, 31);
  EXPECT_EQ(widget.SetState(&state), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(C763, WritesLowByteFirstAndReadsHighByteFirst) {
  chip.SetByte(1, 78, 0x01);
  chip.SetByte(1, 79, 0xD1);
  // A partial mask means read, merge, write. 9 shifted by 10 is 0x2400; 0xD101 without the mask
  // 0x3C00 is 0xC101, and together they give 0xE501. The bank is selected twice, once for the read
  // and once for the write.
  EXPECT_EQ(widget.SetParameter(VEXA_C763Param_GMCT, 9, 0x3C00, 10), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, 1), Write(kBase, 1), Read(kBase + 79), Read(kBase + 78),
                                       Write(kBase + 78, 0x01), Write(kBase + 79, 0xE5)));

  board.ClearLog();
  uint32_t value = 0;
  // The parameter is three bytes wide, so the top byte 0xFF is dropped. Reading back with mask
  // 0xFFF000 and shift 12 turns 0x123456 into 0x123.
  EXPECT_EQ(widget.SetParameter(VEXA_C763Param_OFILL, 0xFF123456, kAll, 0), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kBase, 1), Write(kBase + 28, 0x56), Write(kBase + 29, 0x34), Write(kBase + 30, 0x12)));
  EXPECT_EQ(widget.GetParameter(VEXA_C763Param_OFILL, value, 0xFFF000, 12), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 0x123u);
}

// Global parameters lie outside the banks, so the widget must not select one for them. The only
// write to the bank register is the explicit SetBank(9), and bank 9 is still selected after the
// reset.
TEST_F(C763, ReachesGlobalRegistersFromAnyBank) {
  EXPECT_EQ(widget.SetBank(9), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetParameter(VEXA_C763Param_MCT, 59, kAll, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.Reset(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kBase, 9), Write(kBase + 1, 59), Write(kBase + 7, 255), Write(kBase + 7, 0)));
  EXPECT_EQ(Get(widget, &Widget::GetBank), 9);
  EXPECT_EQ(chip.Value(0, 1), 59u);
}

TEST_F(C763, StartsWithDefaultCoefficientsAndStraightGamma) {
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  const auto coefficients = chip.FilterCoefficients();
  for (const auto& [index, word] : {std::pair{0, 0x42000u},
                                    {2, 0x139C01u},
                                    {3, 0x231802u},
                                    {7, 0x329403u},
                                    {8, 0x421004u},
                                    {15, 0x518C05u},
                                    {16, 0x610806u},
                                    {23, 0x708407u},
                                    {31, 0x800008u},
                                    {32, 0x4000u},
                                    {63, 0x4000u}}) {
    EXPECT_EQ(coefficients[index], word);
  }
  EXPECT_EQ(chip.Value(6, 41), 0u);
  sim::C763::GammaTable ramp = {};
  // A straight line over 256 entries in steps of 4, ending at 1020.
  for (uint32_t i = 0; i < 256; ++i) ramp[i] = 4 * i;
  EXPECT_EQ(chip.Gamma(sim::C763::kFullTable1), ramp);
  EXPECT_EQ(chip.Gamma(sim::C763::kFullTable2), ramp);
  // Each table load opens with a nonzero value in this register and closes with 0, so two full
  // tables make two pairs.
  EXPECT_THAT(board.WrittenTo(kBase + 79), ElementsAre(0x2C, 0, 0x1C, 0));

  sim::C763::Coefficients own = {};
  // Consecutive values make every word different, so a coefficient stored at the wrong index would
  // be noticed.
  std::iota(own.begin(), own.end(), 0xFEDCBA00);
  EXPECT_EQ(widget.LoadBank6FilterCoefs(own.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(chip.FilterCoefficients(), own);
}

TEST_F(C763, LoadsInterpolatedGammaTables) {
  // Clearing a table leaves a straight ramp in it, not zeros.
  EXPECT_EQ(widget.ClearInterpolatedGammaTables(3), QAZ_STATUS_SUCCESS);
  VexaC763State state;
  state.SetVidProcEnable(true, true);
  // Values wider than 10 bits are cut down: 0xFEDC arrives as 0x2DC. The state holds 64 entries,
  // yet just the first table of 32 changes.
  std::fill_n(state.AllocGammaLutMemory(VEXA_C763VidProcGammaMode_Interpolated, 64), 64, 0xFEDC);
  EXPECT_EQ(widget.SetState(&state), QAZ_STATUS_SUCCESS);

  sim::C763::GammaTable expected = {};
  for (uint32_t i = 0; i < 32; ++i) {
    expected[i] = 0x2DC;
    // Table 3 starts at 3 * 32 = 96, and its ramp ends at 31 * 32 = 992.
    expected[96 + i] = 32 * i;
  }
  EXPECT_EQ(chip.Gamma(sim::C763::kInterpolatedTables), expected);
  EXPECT_THAT(board.WrittenTo(kBase + 79), ElementsAre(0x3C, 0, 0x34, 0));
}

TEST_F(C763, AStateDownloadsAndReadsBackEqual) {
  VexaC763State state(VEXA_C763Preset_625i_to_625p);
  state.SetSourceVideoConfig(VEXA_VideoFormat_720x576i_2500, true);
  state.SetAutoTransformMode(VEXA_C763AutoTransformMode_Fit, true);
  state.SetBlockNoiseReduceMode(VEXA_C763BlockNoiseReduceMode_3, true);
  state.SetVidProcEnable(true, true);
  state.SetVidProcYGain(1.2, true);
  state.SetVidProcGamma(1.0, true);
  ASSERT_EQ(state.CalculateC763Registers(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetState(&state), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(chip.Value(7, 76, 4), 32352512u);
  EXPECT_EQ(chip.Value(1, 78, 2), 0x101u);
  // The gamma went to the second full table; the first stays at zero, so just one was loaded.
  EXPECT_EQ(chip.Gamma(sim::C763::kFullTable2)[255], 1017);
  EXPECT_THAT(chip.Gamma(sim::C763::kFullTable1), testing::Each(0));

  // Changed directly on the chip after the download. Finding 0x5A later proves that GetState reads
  // the hardware and does not hand back what was sent.
  chip.SetByte(9, 62, 0x5A);
  VexaC763State read;
  EXPECT_EQ(Map<Widget>(1).GetState(&read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(read, &VexaC763State::GetNumDownloadParameters), 777u);
  // The state sets 725 parameters, while a full read returns all 777. The loop below therefore
  // compares only those that were sent.
  ASSERT_EQ(Get(state, &VexaC763State::GetNumDownloadParameters), 725u);
  VEXA_C763ParamID id = {};
  uint32_t written = 0;
  uint32_t value = 0;
  while (QazSucceeded(state.GetNextDownloadParameter(id, written))) {
    read.GetParameter(id, value, kAll, 0);
    // The bank register stands where the download ended.
    EXPECT_EQ(value, id == VEXA_C763Param_RGBNK ? 8 : written) << Widget::GetParamString(id);
  }
  read.GetParameter(VEXA_C763Param_CRERRST, value, kAll, 0);
  EXPECT_EQ(value, 0x5Au);
}

TEST_F(C763, ReportsEveryFailedAccess) {
  // Gamma memory, matte and comb mode together make SetState perform table loads as well as
  // parameter writes, so failures are tried in both.
  VexaC763State state;
  state.SetVidProcEnable(true, true);
  state.AllocGammaLutMemory(VEXA_C763VidProcGammaMode_Interpolated, 32);
  state.SetBackgroundMatte_YC(16, 128, false);
  state.SetDeinterlaceCombMode(VEXA_C763DeinterlaceCombMode_On, false);
  ExpectEveryFailureReported([&] { return widget.SetState(&state); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.LoadBank6FilterCoef(1, 2); }, StatusOne::kSucceeds);
  // The answer is the second write's.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.Reset(); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QazStatus{1}));

  // Register 41 is used while the filter coefficients load and 82 while gamma data is sent, so
  // each stage of the initialization is broken once.
  for (const uint32_t reg : {41, 82}) {
    board.ClearFailures();
    board.FailWrites(kBase + reg, sim::Failure::Transport());
    EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_IO);
  }
}

TEST_F(C763, AFailedAccessLeavesNoStrayBytes) {
  uint32_t value = 7;
  // If the bank cannot be selected, no data byte may follow, since it would land in whichever bank
  // was active before.
  board.FailWrites(kBase, sim::Failure::Transport());
  EXPECT_EQ(widget.SetParameter(VEXA_C763Param_GMCT, 1, kAll, 0), QAZ_STATUS_IO);
  EXPECT_THAT(board.Log(), IsEmpty());

  board.ClearFailures();
  // The high byte at 79 is read first and succeeds; the low byte at 78 then fails. A half-read
  // value must neither reach the caller nor be merged and written back, so bank selections are the
  // only writes.
  board.FailReads(kBase + 78, sim::Failure::Transport());
  EXPECT_EQ(widget.SetParameter(VEXA_C763Param_GMCT, 1, 1, 0), QAZ_STATUS_IO);
  EXPECT_EQ(widget.GetParameter(VEXA_C763Param_GMCT, value, kAll, 0), QAZ_STATUS_IO);
  EXPECT_THAT(board.Writes(), testing::Each(Write(kBase, 1)));
  EXPECT_EQ(value, 7u);

  VexaC763State read;
  EXPECT_EQ(widget.GetState(&read), QAZ_STATUS_IO);
  // GetState stops at the failed parameter and keeps the 55 it already holds.
  EXPECT_EQ(Get(read, &VexaC763State::GetNumDownloadParameters), 55u);
}

// Gamma data goes through register 82. When it fails, the transfer must still be closed with 0,
// and the remaining parameters must still be sent: the 9 arrives in bank 8, register 127. The
// first error is what SetState returns.
TEST_F(C763, ABrokenGammaTransferIsClosedAndTheDownloadGoesOn) {
  VexaC763State state;
  state.SetVidProcEnable(true, true);
  state.SetVidProcGamma(0.2, true);
  state.SetParameter(VEXA_C763Param_UVNRCF3, 9, kAll, 0);
  board.FailWrites(kBase + 82, sim::Failure::Status(QAZ_STATUS_BUSY));
  EXPECT_EQ(widget.SetState(&state), QAZ_STATUS_BUSY);
  EXPECT_THAT(board.WrittenTo(kBase + 79), ElementsAre(0x14, 0));
  EXPECT_EQ(chip.Value(8, 127), 9u);
}

// Four byte registers are described as one 32-bit word, so 128 registers make 32 words. Register 7
// is the top byte of word 1, which puts its bit 4 at bit 28. Word 31 starts at offset 124, or
// 0x7C, and has no named fields.
TEST_F(C763, DescribesFourRegistersToAWord) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 32u);
  EXPECT_THAT(Layout(widget, "C763Widget: Regs0x0-0x3"), testing::StartsWith("0: Bank Select[0:3] OCmd[8]{0=Scaler"));
  EXPECT_THAT(Layout(widget, "C763Widget: Regs0x4-0x7"), testing::EndsWith("Output Reset[28]{0=Normal,1=Reset}"));
  EXPECT_EQ(Layout(widget, "C763Widget: Regs0x7c-0x7f"), "31:");
  EXPECT_EQ(widget.GetRegister(31).GetRegisterDescription(), "Register offset 124  size 1");
}

}  // namespace
}  // namespace vexa::test
