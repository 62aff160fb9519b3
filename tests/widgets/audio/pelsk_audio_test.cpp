/*
 * Checks the audio widgets of the Pelsk board against a simulated board, comparing the register
 * writes, statuses and decoded values of calls with fixed numbers. Input and output tests use a
 * fixture that joins one facade widget to an expansion and a main block, so a call on the facade
 * can be traced to the block that holds the register. The delay memory is a single widget with its
 * own fixture. The tests also pin what happens to a caller's output when a read fails, which
 * depends on whether the driver answered at all. Log checks are cumulative, so tests that loop
 * clear the log before each round.
 */
#include <functional>

#include "tests/widgets/audio/audio_test.h"
#include "vexa/widgets/audio/audio_in_expansion_widget.h"
#include "vexa/widgets/audio/audio_in_main_widget.h"
#include "vexa/widgets/audio/audio_in_widget.h"
#include "vexa/widgets/audio/audio_memory_widget.h"
#include "vexa/widgets/audio/audio_out_main_widget.h"
#include "vexa/widgets/audio/audio_out_widget.h"

namespace vexa::test {
namespace {

using Memory = VexaAudioMemoryWidget;
using AudioMemory = WidgetTest<Memory, kPelsk>;
using ModuleControl = BoardTest<kPelsk>;
using testing::EndsWith;
using testing::StartsWith;

// Joins a facade to its two blocks. The base class depends on a template parameter, so its members
// are reached through this->, and Map needs the template keyword as well.
template <typename Facade, typename Expansion, typename Main>
class TwoBlocks : public WidgetTest<Facade, kPelsk> {
 protected:
  // The two references below are member initialisers, so both blocks are already mapped when this
  // body hands their addresses to the facade. Tests can later replace or remove a block through
  // the same setters.
  TwoBlocks() {
    this->widget.SetExpansionWidget(&expansion);
    this->widget.SetMainWidget(&main);
  }

  Expansion& expansion = this->template Map<Expansion>();
  Main& main = this->template Map<Main>();
};

using AudioIn = TwoBlocks<VexaAudioInWidget, VexaAudioInExpansionWidget, VexaAudioInMainWidget>;
using AudioOut = TwoBlocks<VexaAudioOutWidget, VexaAudioOutExpansionWidget, VexaAudioOutMainWidget>;

// Bit 31 marks an entry as the one in force. Both blocks hold an entry for the same input, and
// this bit tells which of them carries the route.
constexpr uint32_t kValid = 0x80000000;
// A driver may answer with a status above 0 that is not success.
constexpr QazStatus kNoSuccess{1};

TEST_F(AudioIn, RoutesTheFirstAndLastChannelOfEachSourceInvalidatingTheOtherBlockFirst) {
  // Codes restart at 0 in each block: sources 0 to 3 fill 0 to 63 in the main block and sources 4
  // to 8 fill 0 to 51 in the expansion block. The code alone is therefore ambiguous without
  // knowing the block. Input 15 of the third processor is entry 2 * 16 + 15 = 47, giving 2752 + 47
  // = 2799 and 2816 + 47 = 2863.
  const struct {
    int32_t source;
    uint32_t channels, firstCode, other, own;
  } cases[] = {{0, 16, 0, 2799, 2863},  {1, 16, 16, 2799, 2863}, {2, 16, 32, 2799, 2863},
               {3, 16, 48, 2799, 2863}, {4, 16, 0, 2863, 2799},  {5, 8, 16, 2863, 2799},
               {6, 8, 24, 2863, 2799},  {7, 10, 32, 2863, 2799}, {8, 10, 42, 2863, 2799}};
  constexpr auto kProc = VEXA_AudioInProc_DolbyModules;
  for (const auto& [number, channels, firstCode, other, own] : cases) {
    const VEXA_AudioInSourceID source{number};
    for (const uint32_t channel : {1u, channels}) {
      // Channels count from 1 and codes from 0. Source 5, channel 8 gives 16 + 8 - 1 = 23, so 2863
      // receives 23 without the valid bit and then 2799 receives 0x80000017.
      const uint32_t code = firstCode + channel - 1;
      board.ClearLog();
      // One channel past the source's last would run into the next source's codes, so it must be
      // refused. The log check below also proves that the refusal wrote nothing.
      EXPECT_EQ(widget.SetCrosspoint(kProc, 15, source, channels + 1), QAZ_STATUS_BAD_PARAM);
      EXPECT_EQ(widget.SetCrosspoint(kProc, 15, source, channel), QAZ_STATUS_SUCCESS);
      EXPECT_THAT(board.Log(), ElementsAre(Write(other, code), Write(own, code | kValid)));

      std::pair<VEXA_AudioInSourceID, uint32_t> route;
      EXPECT_EQ(widget.GetCrosspoint(kProc, 15, route.first, route.second), QAZ_STATUS_SUCCESS);
      EXPECT_EQ(route, std::pair(source, channel));
    }
    // A route takes two writes, and a failure of either has to reach the caller. A status of 1
    // still counts as success for these writes.
    ExpectEveryFailureReported([&] { return widget.SetCrosspoint(kProc, 15, VEXA_AudioInSource_SDI1, 1); },
                               StatusOne::kSucceeds);
  }
}

TEST_F(AudioIn, DecodesAnInvalidEntryAsTheOtherBlocks) {
  // This overload takes a block selector and a raw code. Selector 2 matches neither block, so both
  // entries receive 53 with bit 31 clear, the main block's first.
  EXPECT_EQ(widget.SetCrosspoint(VEXA_AudioInProc_2, 0, VEXA_AudioInSubWidgetSelector{2}, 53), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(2832, 53), Write(2768, 53)));

  VEXA_AudioInSourceID source{};
  uint32_t channel = 0;
  bool valid = true;
  EXPECT_EQ(expansion.GetCrosspoint(VEXA_AudioInProc_2, 0, source, channel, valid), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(source, channel, valid), std::tuple(VEXA_AudioInSource_Fiber2, 5u, false));
  // With neither entry valid there is no route to report, so the facade fails although both reads
  // succeed. The block's own getter above succeeds and reports the entry through its valid flag
  // instead.
  EXPECT_EQ(widget.GetCrosspoint(VEXA_AudioInProc_2, 0, source, channel), QAZ_STATUS_FAIL);
}

// Argument checks come before any write. The bounds shown are processors 0 to 2, inputs 0 to 15,
// source channels from 1 and sources 0 to 8, with negative enum values refused too.
TEST_F(AudioIn, RefusesArgumentsOutOfRangeAndAMissingBlock) {
  constexpr auto kProc = VEXA_AudioInProc_1;
  auto source = VEXA_AudioInSource_AES;
  uint32_t channel = 0;
  bool pcm = false;
  EXPECT_EQ(widget.SetCrosspoint(VEXA_AudioInProcID{3}, 0, source, 1), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetCrosspoint(kProc, 16, source, 1), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetCrosspoint(kProc, 0, source, 0), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetCrosspoint(kProc, 0, VEXA_AudioInSourceID{9}, 1), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetCrosspoint(kProc, 0, VEXA_AudioInSourceID{-1}, 1), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetCrosspoint(kProc, 16, source, channel), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetPCMStatus(VEXA_AudioInProcID{-1}, 0, pcm), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(board.Log(), IsEmpty());

  // Losing one block is enough to make the calls fail, since setting a route has to update both
  // entries and the PCM flags are in the main block.
  widget.SetMainWidget(nullptr);
  EXPECT_EQ(widget.SetCrosspoint(kProc, 0, source, 1), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetCrosspoint(kProc, 0, source, channel), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetPCMStatus(kProc, 0, pcm), QAZ_STATUS_FAIL);
}

TEST_F(AudioIn, ReportsWhichInputsCarryPcm) {
  // Bits 15 to 31 are set, but the PCM flags are in bits 0 to 15. Input 16 would hit the set bit
  // 16 without a range check, and input 47 would hit bit 15 if the shift wrapped at 32, so both
  // must answer false.
  board.SetRegister(2878, 0xFFFF8000);
  for (const uint32_t channel : {14, 15, 16, 47}) {
    EXPECT_EQ(GetAt<bool>(widget, &VexaAudioInWidget::GetPCMStatus, VEXA_AudioInProc_2, channel), channel == 15);
  }
}

TEST_F(AudioIn, TakesAWriteThatIsNoFailureAsSuccess) {
  // 2752 is the expansion block's first entry. The setter turns the driver's 1 into plain success,
  // unlike some getters below that hand the 1 on.
  board.FailWrites(2752, sim::Failure::Status(kNoSuccess));
  EXPECT_EQ(expansion.SetCrosspoint(VEXA_AudioInProc_1, 0, 5, true), QAZ_STATUS_SUCCESS);
}

// An expansion block of a client's own, which answers every entry it reads with a status that is no failure.
class ExpansionAnsweringOne : public VexaAudioInExpansionWidget {
 public:
  // Runs the real read first so that the outputs are filled, then replaces its success with 1. The
  // facade must use those outputs although the status is not success.
  QazStatus GetCrosspoint(VEXA_AudioInProcID proc, uint32_t channel, VEXA_AudioInSourceID& source,
                          uint32_t& sourceChannel, bool& valid) override {
    VEXA_TRY(VexaAudioInExpansionWidget::GetCrosspoint(proc, channel, source, sourceChannel, valid));
    return kNoSuccess;
  }
};

TEST_F(AudioIn, AnswersARouteWithTheStatusOfTheLastBlockItAsked) {
  // Takes the place of the fixture's expansion block, so the facade now reads its expansion
  // entries through the override.
  widget.SetExpansionWidget(&Map<ExpansionAnsweringOne>());
  std::pair<VEXA_AudioInSourceID, uint32_t> route;

  ASSERT_EQ(widget.SetCrosspoint(VEXA_AudioInProc_1, 2, VEXA_AudioInSource_HDMI, 3), QAZ_STATUS_SUCCESS);
  // The HDMI route is valid in the expansion block, whose 1 becomes the facade's answer. The SDI2
  // route further down is valid in the main block, so the expansion block's 1 does not show.
  EXPECT_EQ(widget.GetCrosspoint(VEXA_AudioInProc_1, 2, route.first, route.second), kNoSuccess);
  EXPECT_EQ(route, std::pair(VEXA_AudioInSource_HDMI, 3u));

  ASSERT_EQ(widget.SetCrosspoint(VEXA_AudioInProc_1, 2, VEXA_AudioInSource_SDI2, 5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetCrosspoint(VEXA_AudioInProc_1, 2, route.first, route.second), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(route, std::pair(VEXA_AudioInSource_SDI2, 5u));
}

TEST_F(AudioIn, DescribesBothBlocks) {
  // Totals are registers, fields and named values. The 48 entries have 52 source names and 2 valid
  // names each, 2592 together. The control register adds 3 two-valued fields and the status
  // register 2, giving 2602. In the main block, 48 * (64 + 2) plus 48 PCM flags with 2 names each
  // gives 3264.
  EXPECT_EQ(TotalsOf(expansion), (Totals{50, 101, 2602}));
  EXPECT_EQ(TotalsOf(main), (Totals{51, 144, 3264}));
  EXPECT_THAT(Layout(main, "Bus Assignment, Proc 2, in1"), StartsWith("16: Proc 2, in1 Bus Src[0:5]{0=SDI1 Ch1,"));
  EXPECT_THAT(Layout(expansion, "Bus Assignment, Dolby Modules, in16"),
              EndsWith("51=Dolby Module2 Ch10} Entry Valid[31]{1=Valid,0=Invalid}"));
  EXPECT_THAT(Layout(expansion, "DolbyDecoder Control"), StartsWith("48: ModuleReset[0]{0=Idle,1=Active}"));
  EXPECT_THAT(Layout(main, "Module Status"), StartsWith("63: In1 PCM[0]{0=non-PCM,1=PCM}"));
}

TEST_F(ModuleControl, IsTheSameForDecodersAndEncoders) {
  using Control = DolbyModuleControl;
  // Decoder and encoder blocks share the control interface and differ in register position alone,
  // so one loop covers both. The status register directly follows the control register.
  const std::pair<Control*, uint32_t> cases[] = {{&Map<VexaAudioInExpansionWidget>(), 2800},
                                                 {&Map<VexaAudioOutExpansionWidget>(), 2912}};
  for (const auto& [modules, reg] : cases) {
    board.ClearLog();
    EXPECT_EQ(modules->ModuleReset(), QAZ_STATUS_SUCCESS);
    // A reset is a pulse: bit 0 is raised and then lowered, both through mask 1 so that the enable
    // bits at 4 and 8 keep their state.
    EXPECT_THAT(board.Log(), ElementsAre(Write(reg, 1, 1, 0), Write(reg, 0, 1, 0)));
    ExpectSwitch(board, *modules, &Control::SetModuleResetState, &Control::GetModuleResetState, reg, 0);
    ExpectSwitch(board, *modules, &Control::SetModuleEnable, &Control::GetModuleEnable, reg, 4);
    ExpectSwitch(board, *modules, &Control::SetModuleSyncEnable, &Control::GetModuleSyncEnable, reg, 8);
    // The two flags have opposite polarity. Bit 0 set means an error, while bit 4 set means that
    // VFS is false, so 0x01 makes both true and 0x10 makes both false.
    for (const uint32_t status : {0x01, 0x10}) {
      board.SetRegister(reg + 1, status);
      EXPECT_EQ(Get(*modules, &Control::GetModuleERRStatus), status == 0x01);
      EXPECT_EQ(Get(*modules, &Control::GetModuleVFSStatus), status == 0x01);
    }
  }
}

TEST_F(ModuleControl, GivesTheStatusOfEachStatusRead) {
  using Control = DolbyModuleControl;
  const std::pair<Control*, uint32_t> cases[] = {{&Map<VexaAudioInExpansionWidget>(), 2801},
                                                 {&Map<VexaAudioOutExpansionWidget>(), 2913}};
  for (const auto& [modules, reg] : cases) {
    // The driver's answer of 1 carries a word of 0, which is stored.
    board.SetRegister(reg, 0x11);
    board.FailReads(reg, sim::Failure::Status(kNoSuccess));
    bool error = true;
    bool valid = false;
    EXPECT_EQ(modules->GetModuleERRStatus(error), kNoSuccess);
    EXPECT_EQ(modules->GetModuleVFSStatus(valid), kNoSuccess);
    EXPECT_EQ(std::pair(error, valid), std::pair(false, true));

    board.FailReads(reg, sim::Failure::Transport());
    // Starts as false on purpose: a word of 0 would decode to true, so a value still false proves
    // that nothing was stored.
    valid = false;
    EXPECT_EQ(modules->GetModuleVFSStatus(valid), QAZ_STATUS_IO);
    EXPECT_FALSE(valid);
  }
}

TEST_F(AudioOut, SetsAGroupsSourceAndSwapInOneWrite) {
  EXPECT_EQ(widget.SetGroupSource(VEXA_AudioOutGroup_AES, VEXA_AudioProcessor_1, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetGroupSource(VEXA_AudioOutGroup_Module2, VEXA_AudioProcessor_2, false), QAZ_STATUS_SUCCESS);
  // Bit 0 selects the processor, with 0 for the first, and bit 8 the swap. Mask 0x101 changes both
  // together, so no state with a new source and an old swap reaches the outputs.
  EXPECT_THAT(board.Log(), ElementsAre(Write(2880, 0x100, 0x101, 0), Write(2884, 0x001, 0x101, 0)));

  auto processor = VEXA_AudioProcessor_1;
  bool swap = true;
  EXPECT_EQ(widget.GetGroupSource(VEXA_AudioOutGroup_Module2, processor, swap), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(processor, swap), std::pair(VEXA_AudioProcessor_2, false));
}

TEST_F(AudioOut, PassesOnAGroupReadThatIsNoSuccess) {
  board.FailReads(2880, sim::Failure::Status(kNoSuccess));
  auto processor = VEXA_AudioProcessor_2;
  bool swap = true;
  EXPECT_EQ(widget.GetGroupSource(VEXA_AudioOutGroup_AES, processor, swap), kNoSuccess);
  // The starting values are the opposite of what a word of 0 decodes to, first processor and no
  // swap, so they show that the outputs were left alone.
  EXPECT_EQ(std::pair(processor, swap), std::pair(VEXA_AudioProcessor_2, true));
}

TEST_F(AudioOut, OverwritesPairsWithDolbyE) {
  // The mask overload keeps the low 8 bits, one for each channel pair, so 0x1A5 becomes 0xA5.
  // Clearing pair 0 through the other overload then leaves 0xA4, which shows that it preserves the
  // remaining pairs.
  EXPECT_EQ(main.SetDolbyEOverwrite(VEXA_AudioProcessor_1, 0x1A5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(main.SetDolbyEOverwrite(VEXA_AudioProcessor_1, 0, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(main.SetDolbyEOverwrite(VEXA_AudioProcessor_2, 7, true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(2944, 2), ElementsAre(0xA4, 0x80));

  uint32_t pairs = 0;
  bool overwrite = false;
  EXPECT_EQ(main.GetDolbyEOverwrite(VEXA_AudioProcessor_1, pairs), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(main.GetDolbyEOverwrite(VEXA_AudioProcessor_2, 7, overwrite), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(pairs, overwrite), std::pair(0xA4u, true));

  // Any read above 0 counts as success, and the driver's answer is stored.
  overwrite = true;
  board.FailReads(2945, sim::Failure::Status(kNoSuccess));
  EXPECT_EQ(main.GetDolbyEOverwrite(VEXA_AudioProcessor_2, pairs), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(main.GetDolbyEOverwrite(VEXA_AudioProcessor_2, 6, overwrite), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(pairs, overwrite), std::pair(0u, false));
}

TEST_F(AudioOut, RefusesArgumentsOutOfRangeAndAMissingBlock) {
  auto processor = VEXA_AudioProcessor_1;
  bool flag = false;
  for (const int32_t group : {-1, 3, 9, 36}) {
    EXPECT_EQ(widget.SetGroupSource(VEXA_AudioOutGroup{group}, processor, false), QAZ_STATUS_BAD_PARAM);
    EXPECT_EQ(widget.GetGroupSource(VEXA_AudioOutGroup{group}, processor, flag), QAZ_STATUS_BAD_PARAM);
  }
  EXPECT_EQ(widget.SetGroupSource(VEXA_AudioOutGroup_AES, VEXA_AudioProcessor_3, false), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(main.SetDolbyEOverwrite(processor, 8, true), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(main.GetDolbyEOverwrite(processor, 8, flag), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(main.SetDolbyEOverwrite(VEXA_AudioProcessor_3, 0xFF), QAZ_STATUS_BAD_PARAM);
  // AES is accepted as a group for source selection but has no packet generation, so a valid group
  // can still be a bad parameter here.
  for (const auto group : {VEXA_AudioOutGroup{0}, VEXA_AudioOutGroup_AES, VEXA_AudioOutGroup{8}}) {
    EXPECT_EQ(widget.SetGroupPacketGeneration(group, true), QAZ_STATUS_BAD_PARAM);
    EXPECT_EQ(widget.GetGroupPacketGeneration(group, flag), QAZ_STATUS_BAD_PARAM);
  }
  widget.SetExpansionWidget(nullptr);
  EXPECT_EQ(widget.SetGroupSource(VEXA_AudioOutGroup_AES, processor, false), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());
  EXPECT_EQ(InitializeStatus<VexaAudioOutWidget>(1), QAZ_STATUS_NO_FEATURE);
}

TEST_F(AudioOut, DescribesBothBlocks) {
  // Five groups with 2 fields, 3 control fields and 2 status fields make 15 fields of 2 named
  // values. The main block has 8 pair flags for each of two processors.
  EXPECT_EQ(TotalsOf(expansion), (Totals{7, 15, 30}));
  EXPECT_EQ(TotalsOf(main), (Totals{2, 16, 32}));
  EXPECT_EQ(Layout(expansion, "HDMI Control"),
            "2: HDMI ProcSelect[0]{0=Processor1,1=Processor2} HDMI SwapUpperLower[8]{0=Straight,1=Swap}");
  EXPECT_THAT(Layout(expansion, "DolbyEncoder Control"), StartsWith("32: ModuleReset[0]{0=Idle,1=Reset}"));
  EXPECT_THAT(Layout(main, "DolbyEProc2 Control"), EndsWith("P2Ch15Ch16Overwrite[7]{0=Pass,1=Overwrite}"));
}

TEST_F(AudioMemory, PlacesEachDelay) {
  EXPECT_EQ(widget.SetDelay(VEXA_AudioProcessor_1, 0, 100), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetDelay(VEXA_AudioProcessor_2, 15, 0x7FFF), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSubFrameDelay(VEXA_AudioProcessor_2, 4095), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStartAddress(0x12345678), QAZ_STATUS_SUCCESS);
  // Two channels share a register, the odd one in the upper half. Channel 15 of the second
  // processor is index 16 + 15 = 31, so it goes to 3009 + 31 / 2 = 3024 with shift 16. The mask is
  // 15 bits wide and leaves bits 15 and 31 alone.
  EXPECT_THAT(board.Log(), ElementsAre(Write(3009, 100, 0x7FFF, 0), Write(3024, 0x7FFF, 0x7FFF0000, 16),
                                       Write(3049, 4095, 0xFFF, 0), Write(3025, 0x12345678)));
  EXPECT_EQ(GetAt<uint32_t>(widget, &Memory::GetDelay, VEXA_AudioProcessor_2, 15), 0x7FFFu);
  EXPECT_EQ(GetAt<uint32_t>(widget, &Memory::GetSubFrameDelay, VEXA_AudioProcessor_2), 4095u);

  // Both measurements share this register, one in each half. The set bits 11 to 15 and 27 to 31
  // must be masked off to leave 1 and 2.
  board.SetRegister(3070, 0xF802F801);
  EXPECT_EQ(GetAt<uint32_t>(widget, &Memory::GetMeasuredDelay, VEXA_AudioProcessor_1), 1u);
  EXPECT_EQ(GetAt<uint32_t>(widget, &Memory::GetMeasuredDelay, VEXA_AudioProcessor_2), 2u);

  ExpectSwitch(board, widget, &Memory::SetWriteEnable, &Memory::GetWriteEnable, 3008, 0, /*activeLow=*/true);
  ExpectSwitch(board, widget, &Memory::SetReadEnable, &Memory::GetReadEnable, 3008, 4, /*activeLow=*/true);
}

TEST_F(AudioMemory, GivesWhatTheCacheReadEvenWhenAReadFails) {
  // The driver's answer of 0 when the read was delivered; the caller's own value when it was not.
  for (const auto& [failure, left] :
       {std::pair{sim::Failure::Transport(), 7u}, std::pair{sim::Failure::Status(QAZ_STATUS_DISABLED), 0u}}) {
    for (const uint32_t reg : {3009u, 3025u, 3041u, 3070u}) {
      // The register holds a non-zero value so that neither expected result, 7 or 0, could come
      // from it by accident.
      board.SetRegister(reg, 0x07FF07FF);
      board.FailReads(reg, failure);
    }
    uint32_t delay = 7;
    uint32_t address = 7;
    uint32_t subFrame = 7;
    uint32_t measured = 7;
    EXPECT_EQ(widget.GetDelay(VEXA_AudioProcessor_1, 0, delay), failure.Result());
    EXPECT_EQ(widget.GetStartAddress(address), failure.Result());
    EXPECT_EQ(widget.GetSubFrameDelay(VEXA_AudioProcessor_1, subFrame), failure.Result());
    EXPECT_EQ(widget.GetMeasuredDelay(VEXA_AudioProcessor_2, measured), failure.Result());
    EXPECT_EQ((std::vector{delay, address, subFrame, measured}), (std::vector{left, left, left, left}));
    board.ClearFailures();
  }

  bool enabled = true;
  board.FailReads(3008, sim::Failure::Transport());
  EXPECT_EQ(widget.GetWriteEnable(enabled), QAZ_STATUS_IO);
  EXPECT_TRUE(enabled);
}

TEST_F(AudioMemory, AnswersAnEnableReadAboveZeroWithSuccess) {
  // The driver answers 0 with its 1, which reads as enabled.
  board.FailReads(3008, sim::Failure::Status(QazStatus{1}));
  for (const auto get : {&Memory::GetReadEnable, &Memory::GetWriteEnable}) {
    bool enabled = false;
    EXPECT_EQ(std::invoke(get, widget, enabled), QAZ_STATUS_SUCCESS);
    EXPECT_TRUE(enabled);
  }
}

TEST_F(AudioMemory, RefusesAProcessorOrChannelThatItCanStillPlace) {
  uint32_t offset = 0;
  uint32_t value = 0;
  EXPECT_EQ(widget.SetDelay(VEXA_AudioProcessor_2, 16, 1), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetDelay(VEXA_AudioProcessor_3, 0, value), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetSubFrameDelay(VEXA_AudioProcessor_3, 1), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetSubFrameDelay(VEXA_AudioProcessor_3, value), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetDelay(VEXA_AudioProcessor_2, 16, value), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetMeasuredDelay(VexaAudioProcessor{-1}, value), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(board.Log(), IsEmpty());

  // The placement helper does arithmetic without a range check. Channel 17 of the second processor
  // is index 33, so the offset from 3008 is 1 + 33 / 2 = 17 and the odd index gives shift 16.
  EXPECT_EQ(widget.GetDelayOffsetAndShift(VEXA_AudioProcessor_2, 17, offset, value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(offset, value), std::pair(17u, 16u));
}

TEST_F(AudioMemory, DescribesItsRegisters) {
  // Sixteen delay registers give 32 fields. The start address, two sub-frame delays, two measured
  // delays and two enables bring it to 39, and the enables supply the 4 named values.
  EXPECT_EQ(TotalsOf(widget), (Totals{21, 39, 4}));
  EXPECT_EQ(Layout(widget, "DelayProc2Ch15Ch16"), "16: DelayProc2Ch15[0:14] DelayProc2Ch16[16:30]");
}

}  // namespace
}  // namespace vexa::test
