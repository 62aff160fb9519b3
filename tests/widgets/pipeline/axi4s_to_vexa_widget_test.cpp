/*
 * Drives the AXI4-Stream to Vexa widget on a simulated board and checks the register words, the
 * logged writes and the values read back. The simple fields go through paired setters and getters.
 * SetVideoFormat spreads one format over the sync generator registers, and GetVideoFormat works
 * the format out again from what those registers hold. Failures injected on the board pin down
 * what an output variable contains after a read goes wrong.
 */
#include "vexa/widgets/pipeline/axi4s_to_vexa_widget.h"

#include <array>

#include "tests/support/accessors.h"
#include "tests/widgets/pipeline/axi4s_bridge_test.h"
#include "tests/widgets/pipeline/video_format_test.h"

namespace vexa::test {
namespace {

using Widget = VexaAxi4sToVexaWidget;
using Axi4sToVexa = WidgetTest<Widget, kOstrander, 3>;

// First register of the bank under test. The tests add an offset to it, so the module state at
// offset 21 is board register 2773.
constexpr uint32_t kBase = 2752;

TEST_F(Axi4sToVexa, RefusesAnInstanceThatTheBoardLacks) {
  EXPECT_EQ(InitializeStatus<Widget>(4), QAZ_STATUS_NO_FEATURE);
}

TEST_F(Axi4sToVexa, WritesOnlyListedValuesAndReadsOtherCodesAsInvalid) {
  EXPECT_EQ(widget.SetPixelFormat(VEXA_Axi4sToVexaPixelFormat_MONO), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetBitDepth(VEXA_Axi4sToVexaBitDepth_16), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoFill(VEXA_Axi4sToVexaVideoFill_On), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.Set420ConvertVideoTransport(VEXA_Axi4sToVexaVideoTransport_Interlace), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.Set420ConvertVInterpolator(VEXA_Axi4sToVexa420VInterpolator_SampleHold), QAZ_STATUS_SUCCESS);
  // The getters hand out Invalid for codes they do not know, so the setters must refuse it. The
  // register check after these two calls also shows that a refused value leaves the earlier
  // settings in place.
  EXPECT_EQ(widget.SetPixelFormat(VEXA_Axi4sToVexaPixelFormat_Invalid), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetBitDepth(VEXA_Axi4sToVexaBitDepth_Invalid), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Registers(kBase, 3), ElementsAre(0x130C, 0, 0x110));
  EXPECT_EQ(Get(widget, &Widget::GetPixelFormat), VEXA_Axi4sToVexaPixelFormat_MONO);

  // The interpolator is not range checked like the format and the depth: the unlisted value 3 is
  // accepted and reads back as Bilinear, replacing the SampleHold set above.
  EXPECT_EQ(widget.Set420ConvertVInterpolator(static_cast<VexaAxi4sToVexa420VInterpolator>(3)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::Get420ConvertVInterpolator), VEXA_Axi4sToVexa420VInterpolator_Bilinear);
  // Code 15 belongs to no pixel format, so the getter has to map it to Invalid instead of passing
  // the raw number on.
  board.SetRegister(kBase, 15);
  EXPECT_EQ(Get(widget, &Widget::GetPixelFormat), VEXA_Axi4sToVexaPixelFormat_Invalid);
}

TEST_F(Axi4sToVexa, ReachesItsSwitchesFlagsAndMattes) {
  ExpectAccessors<Widget, bool>(board, widget,
                                {{&Widget::SetSoftwareReset, &Widget::GetSoftwareReset, kBase, 0x1000000},
                                 {&Widget::Set420ConvertEnable, &Widget::Get420ConvertEnable, kBase + 2, 1},
                                 {&Widget::Set420ConvertBypass, &Widget::Get420ConvertBypass, kBase + 2, 0x1000}});
  // Status flags have no setter, so only their bit positions are checked.
  ExpectGetters<Widget, bool>(board, widget,
                              {{&Widget::GetBadFormatError, kBase, 0x10000000},
                               {&Widget::GetFifoOverflowError, kBase, 0x20000000},
                               {&Widget::GetAxiVideoUnlockedError, kBase, 0x40000000},
                               {&Widget::GetFifoUnderflowError, kBase, 0x80000000},
                               {&Widget::Get420ConvertPresent, kBase + 2, 0x80000000}});
  // Channels 1 to 4 take one register each, from offset 17 to 20, with the fill value in the low
  // half and the blanking value in the high half. Writing one must not disturb the other.
  ExpectAccessors<Widget, uint16_t>(
      board, widget,
      {{&Widget::SetFillVideoCh1, &Widget::GetFillVideoCh1, kBase + 17, 0xFFFF},
       {&Widget::SetBlankingVideoCh1, &Widget::GetBlankingVideoCh1, kBase + 17, 0xFFFF0000},
       {&Widget::SetFillVideoCh2, &Widget::GetFillVideoCh2, kBase + 18, 0xFFFF},
       {&Widget::SetBlankingVideoCh2, &Widget::GetBlankingVideoCh2, kBase + 18, 0xFFFF0000},
       {&Widget::SetFillVideoCh3, &Widget::GetFillVideoCh3, kBase + 19, 0xFFFF},
       {&Widget::SetBlankingVideoCh3, &Widget::GetBlankingVideoCh3, kBase + 19, 0xFFFF0000},
       {&Widget::SetFillVideoCh4, &Widget::GetFillVideoCh4, kBase + 20, 0xFFFF},
       {&Widget::SetBlankingVideoCh4, &Widget::GetBlankingVideoCh4, kBase + 20, 0xFFFF0000}});
  // 70000 needs 17 bits, one more than either phase field has. Each phase is the low half of a
  // register whose high half belongs to a raster total, at offsets 4 and 9.
  ExpectAccessors<Widget, uint32_t>(board, widget,
                                    {{&Widget::SetSyncGenHPhase, &Widget::GetSyncGenHPhase, kBase + 4, 0xFFFF},
                                     {&Widget::SetSyncGenVPhase, &Widget::GetSyncGenVPhase, kBase + 9, 0xFFFF}},
                                    70000);
  ExpectGetters<Widget, uint32_t>(board, widget, {{&Widget::GetModuleState, kBase + 21, 0xFFF}});
}

TEST_F(Axi4sToVexa, ProgramsTheRasterOfAFormatInOrder) {
  // The log keeps the value before it is shifted, so a write to a high half is expected as the
  // plain number together with its mask and a shift of 16.
  const auto high = [](uint32_t offset, uint32_t value) { return Write(kBase + offset, value, 0xFFFF0000, 16); };
  const auto low = [](uint32_t offset, uint32_t value) { return Write(kBase + offset, value, 0xFFFF); };
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1920x1080i_2997), QAZ_STATUS_SUCCESS);
  // The order of the writes is part of the expectation. Horizontal sync runs from 2008 to 2052,
  // and offsets 10 and 11 repeat in 12 and 13 because the vertical blanking is programmed twice.
  // At offsets 4 and 9 only the high halves are written, which leaves the phases in the low halves
  // alone.
  EXPECT_THAT(board.Log(), ElementsAreArray({high(4, 4400),
                                             Write(kBase + 3, 0, 7),
                                             high(5, 1920),
                                             low(5, 0),
                                             high(6, 1920),
                                             low(6, 0),
                                             high(7, 2008),
                                             low(7, 2052),
                                             Write(kBase + 8, 1, 1),
                                             high(9, 1125),
                                             high(10, 1124),
                                             low(10, 21),
                                             high(11, 561),
                                             low(11, 584),
                                             high(12, 1124),
                                             low(12, 21),
                                             high(13, 561),
                                             low(13, 584),
                                             high(14, 1),
                                             low(14, 6),
                                             high(15, 563),
                                             low(15, 569),
                                             high(16, 564),
                                             low(16, 1)}));
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), VEXA_VideoFormat_1920x1080i_2997);

  // The format is recognised from the registers and not remembered from the last call. Moving this
  // one value from 1920 to 2048 is enough to turn the answer into the 2048-wide format.
  EXPECT_EQ(widget.SetSyncGenHBlanking2Start(2048), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), VEXA_VideoFormat_2048x1080psf_2997);
}

TEST_F(Axi4sToVexa, ProgramsTheLineOfTheDefaultTransportBesideAnEmptyStandard) {
  // Format 0 has no standard, but its transport is timed as 1080i at 29.97; a format beyond the table has neither.
  for (const auto& [format, total] :
       {std::pair{VEXA_VideoFormat_Unknown, 4400u}, {static_cast<VexaVideoFormat>(254), 0u}}) {
    EXPECT_EQ(widget.SetVideoFormat(format), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + 4) >> 16, total);
    // With no active width to build on, the estimated sync pulse starts at 0 + 100 and ends 44
    // later, at 144.
    EXPECT_EQ(board.Register(kBase + 7), 100u << 16 | 144);
    EXPECT_EQ(board.Register(kBase + 8), 1u);
    EXPECT_EQ(board.Register(kBase + 9) >> 16, 0u);
  }
}

// Formats without a tabulated pulse get an estimate from their width: 720x486p at 47.95 starts at
// 720 + 100 = 820 and ends at 820 + 44 = 864. The last two numbers are the vertical pulse of the
// second field and are 0 for the progressive formats here.
TEST_F(Axi4sToVexa, LooksSyncPulsesUpOrEstimatesThem) {
  using Pulses = std::array<uint32_t, 6>;
  const std::pair<VexaVideoFormat, Pulses> cases[] = {
      {VEXA_VideoFormat_720x486i_2997, {739, 801, 4, 7, 266, 269}},
      {VEXA_VideoFormat_1280x720p_2500, {3700, 3740, 1, 6, 0, 0}},
      {VEXA_VideoFormat_2048x1080p_6000, {2102, 2146, 1, 6, 0, 0}},
      {VEXA_VideoFormat_2048x1080psf_2398, {2148, 2192, 1, 6, 563, 569}},
      {VEXA_VideoFormat_720x486p_4795, {820, 864, 1, 6, 0, 0}},
      {static_cast<VexaVideoFormat>(254), {100, 144, 1, 6, 0, 0}},
  };
  for (const auto& [format, expected] : cases) {
    // Starting from 9 exposes an output that is never written, which a start value of 0 would hide
    // for the progressive formats.
    Pulses p = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(widget.GetHVSyncValues(format, p[0], p[1], p[2], p[3], p[4], p[5]), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(p, expected) << format;
  }
}

// Offset 8 is the register that holds 1 after an interlaced format is set.
TEST_F(Axi4sToVexa, ReportsEveryFailedAccessOfAFormat) { ExpectVideoFormatFailuresReported(*this, widget, kBase + 8); }

TEST_F(Axi4sToVexa, GivesTheModuleStateAsTheCacheLeftIt) {
  board.SetRegister(kBase + 21, 0x155);
  // A read that reaches the driver but returns a failing status still fills the output, here with
  // 0 and not with the 0x155 in the register.
  board.FailReads(kBase + 21, sim::Failure::Status(QAZ_STATUS_FAIL));
  uint32_t state = 7;
  EXPECT_EQ(widget.GetModuleState(state), QAZ_STATUS_FAIL);
  EXPECT_EQ(state, 0u);

  // When the transport itself fails there is no word to hand over, so the caller's 7 survives.
  board.FailReads(kBase + 21, sim::Failure::Transport());
  state = 7;
  EXPECT_EQ(widget.GetModuleState(state), QAZ_STATUS_IO);
  EXPECT_EQ(state, 7u);
}

TEST_F(Axi4sToVexa, GivesItsSwitchesFlagsAndInterpolatorAsTheCacheLeftThem) {
  ExpectBridgeReadsAsTheCacheLeftThem(board, widget, kBase, kBase + 2);
  // The shared bridge check does not cover this flag, so it is read here, from the mode register
  // that the check has just filled with ones.
  ExpectReadsAsTheCacheLeftThem<Widget, bool>(board, widget, {{&Widget::GetAxiVideoUnlockedError, kBase}}, true);
}

TEST_F(Axi4sToVexa, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 22u);
  EXPECT_EQ(CountFields(widget), 57u);
  // AllModuleStates spans the same twelve bits that GetModuleState returns, and the named fields
  // divide up that range again, so the entries overlap on purpose of the listing.
  EXPECT_EQ(Layout(widget, "State"),
            "21: AllModuleStates[0:11] Idle[0] Coarse Alignment[1:2] Fine Alignment[3:6] Fine Align Active[7] "
            "Fine Align Locked[8] Lost Alignment[9:12]");
}

}  // namespace
}  // namespace vexa::test
