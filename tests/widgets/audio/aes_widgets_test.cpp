/*
 * Checks two audio widgets against a simulated board: a codec widget with its control register at
 * 1408 and its status at 1409, and an AES widget with the same two at 0x200000 and the register
 * after it. Tests call setters and compare the register's value or the log of masked writes, then
 * read back through the getters; others plant register values or make accesses fail and check what
 * the getters make of them. The codec's calls number channel pairs from 0, with bit n for pair n,
 * while the AES monitor choice counts from 1.
 */
#include "sim/models/fifo_port.h"
#include "tests/widgets/audio/audio_test.h"
#include "vexa/widgets/audio/adav801_widget.h"
#include "vexa/widgets/audio/aes_control_widget.h"

namespace vexa::test {
namespace {

using Codec = VexaADAV801Widget;
using Aes = VexaAESControlWidget;
using Adav801 = WidgetTest<Codec, kPelsk>;
using AesControl = WidgetTest<Aes, kTamsel>;
using AllPairs = QazStatus (Codec::*)(uint32_t&);
using OnePair = QazStatus (Codec::*)(uint32_t, bool&);

constexpr uint32_t kAesControl = 0x200000;

TEST_F(Adav801, ReportsTheNonPcmPairsAsBypassedUntilAllPairsAreSet) {
  // 0x06 marks pairs 1 and 2 in the status register.
  board.SetRegister(1409, 0x06);
  EXPECT_EQ(widget.SetSRCAutoBypass(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSRCBypass(7, true), QAZ_STATUS_SUCCESS);
  // Bit 12 is the automatic mode and bit 7 the request for pair 7. The request is stored, but
  // while the mode is on the getter gives the status register's 0x06 and not 0x80.
  EXPECT_EQ(board.Register(1408), 0x1080u);
  EXPECT_EQ(Get(widget, AllPairs{&Codec::GetSRCBypass}), 0x06u);
  EXPECT_TRUE(GetAt<bool>(widget, OnePair{&Codec::GetSRCBypass}, 1));
  EXPECT_TRUE(GetAt<bool>(widget, OnePair{&Codec::GetAESInputLocked}, 2));

  // Setting all pairs at once also clears bit 12, so the register holds exactly 0xA5 and the
  // getter turns to those bits. Bit 1 of 0xA5 is clear, hence false for pair 1.
  EXPECT_EQ(widget.SetSRCBypass(0xA5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(1408), 0xA5u);
  EXPECT_EQ(Get(widget, AllPairs{&Codec::GetSRCBypass}), 0xA5u);
  EXPECT_FALSE(GetAt<bool>(widget, OnePair{&Codec::GetSRCBypass}, 1));

  uint32_t pairs = 0;
  // A status of 1 is no failure: the two looks at the mode go on, and the last read's status is the answer.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetSRCBypass(pairs); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QazStatus(1)));
  // Successive reads take 0 and then 0x1000, so automatic mode is off at the first look and on at
  // the second. The getter then fails instead of giving pairs read while the mode changed.
  board.Attach<sim::FifoPort>(1408).Feed({0, 0x1000});
  EXPECT_EQ(widget.GetSRCBypass(pairs), QAZ_STATUS_FAIL);
}

// The top byte is inverted: 0xFC with pairs 0 and 1 held, 0xFD once pair 0 is released, 0x7D once
// pair 7 is held. The getter inverts it back, 0x7D to 0x82. The automatic reset in bits 16 to 23
// is stored as given, 0x81.
TEST_F(Adav801, HoldsAReceiverInResetWithAClearBit) {
  EXPECT_EQ(widget.SetAESReset(0x03), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAESReset(0, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAESReset(7, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAESAutoReset(0x81), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(1408), 0x7D810000u);
  EXPECT_EQ(Get(widget, AllPairs{&Codec::GetAESReset}), 0x82u);
  EXPECT_TRUE(GetAt<bool>(widget, OnePair{&Codec::GetAESReset}, 7));
  EXPECT_EQ(Get(widget, &Codec::GetAESAutoReset), 0x81u);
}

TEST_F(Adav801, PulsesItsResetAndTakesAnUnknownLevelAsTheFirst) {
  EXPECT_EQ(widget.Reset(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAnalogLevelSelect(VexaADAV801AnalogLevelSelect{7}), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAnalogLevelSelect(VEXA_ADAV801AnalogLevel_15dBu), QAZ_STATUS_SUCCESS);
  // The first two writes must come in this order to make a pulse on bit 15. Level 7 would not fit
  // the two bits of mask 0x300 and goes out as 0; the 15 dBu level goes out as 3.
  EXPECT_THAT(board.Log(), ElementsAre(Write(1408, 1, 0x8000, 15), Write(1408, 0, 0x8000, 15), Write(1408, 0, 0x300, 8),
                                       Write(1408, 3, 0x300, 8)));
}

TEST_F(Adav801, PassesOnTheStatusOfItsLastAccess) {
  constexpr QazStatus kNoSuccess{1};
  board.FailRegister(1408, sim::Failure::Status(kNoSuccess));
  uint32_t pairs = 0;
  bool reset = true;
  EXPECT_EQ(widget.Reset(), kNoSuccess);
  EXPECT_EQ(widget.SetSRCBypass(0xA5), kNoSuccess);
  EXPECT_EQ(widget.GetAESReset(pairs), kNoSuccess);
  EXPECT_EQ(widget.GetAESReset(0, reset), kNoSuccess);
  // A read answered with 1 leaves 0 in the register value. As a clear bit means held in reset,
  // that 0 comes out as all eight pairs, 0xFF, so the output has a meaning only when the status is
  // success.
  EXPECT_EQ(std::pair(pairs, reset), std::pair(0xFFu, true));
}

TEST_F(Adav801, RefusesAPairOutOfRange) {
  EXPECT_EQ(widget.SetSRCBypass(15, true), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetAESReset(8, true), QAZ_STATUS_BAD_PARAM);
  // These names are overloaded; the spelled-out element type picks the versions that take a pair
  // index. Index 8 is the first beyond the valid 0 to 7.
  for (const OnePair get : std::initializer_list<OnePair>{&Codec::GetSRCBypass, &Codec::GetAESReset,
                                                          &Codec::GetAESInputLocked, &Codec::GetNonPCMDetected}) {
    bool flag = false;
    EXPECT_EQ((widget.*get)(8, flag), QAZ_STATUS_BAD_PARAM);
  }
  // The index is checked before any message is sent, so a refused call leaves the board untouched.
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(Adav801, DescribesItsRegisters) {
  EXPECT_EQ(TotalsOf(widget), (Totals{2, 43, 88}));
  // A value of 0 is described as Active, which agrees with the clear bit that holds a receiver in
  // reset.
  EXPECT_THAT(Layout(widget, "Control"), testing::EndsWith(" ResetCh15Ch16[31]{0=Active,1=Idle}"));
  EXPECT_THAT(Layout(widget, "Status"),
              testing::HasSubstr("DirLockedCh15Ch16[7]{0=Unlocked,1=Locked} NonPCMCh1Ch2[0]"));
}

TEST_F(AesControl, ResetsTheOutputAtStartUpAndAfterToneOrLoopbackChange) {
  const sim::Access hold = Write(kAesControl, 1, 0x80, 7);
  const sim::Access release = Write(kAesControl, 0, 0x80, 7);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAESToneEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAESLoopbackEnable(false), QAZ_STATUS_SUCCESS);
  // Initialization makes the first two writes. Each setter then writes its own bit, 16 or 17,
  // before it pulses bit 7, and switching something off pulses it just as switching on does.
  EXPECT_THAT(board.Log(), ElementsAre(hold, release, Write(kAesControl, 1, 0x10000, 16), hold, release,
                                       Write(kAesControl, 0, 0x20000, 17), hold, release));
  EXPECT_TRUE(Get(widget, &Aes::GetAESToneEnable));
  EXPECT_FALSE(Get(widget, &Aes::GetAESLoopbackEnable));
  // Each step goes on after a status of 1; the answer is the last write's.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetAESLoopbackEnable(true); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QazStatus(1)));
}

TEST_F(AesControl, SelectsTheMonitorPairAndReportsLock) {
  EXPECT_EQ(widget.SetAESMonitorChannel(VexaAESMonitorChannel{0}), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetAESMonitorChannel(VexaAESMonitorChannel{9}), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetAESMonitorChannel(VEXA_AESMonitorChannel_15_16), QAZ_STATUS_SUCCESS);
  // The choice is stored less one, so 8 becomes 7, the most that three bits hold, and the getter
  // adds the one back. 0 and 9 have no such value; their refusal leaves no write in the log.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kAesControl, 7, 0x7, 0)));
  EXPECT_EQ(Get(widget, &Aes::GetAESMonitorChannel), 8);

  ExpectSwitch(board, widget, &Aes::SetRateConvertDisable, &Aes::GetRateConvertDisable, kAesControl, 3);
  // Bits above the eight lock flags are set as well, so the getter has to mask them off: 0x3FF81
  // gives 0x81.
  board.SetRegister(kAesControl + 1, 0x3FF81);
  EXPECT_EQ(Get(widget, &Aes::GetAESInputStatus), 0x81u);
}

TEST_F(AesControl, PassesOnTheStatusOfItsReads) {
  constexpr QazStatus kNoSuccess{1};
  board.FailRegister(kAesControl, sim::Failure::Status(kNoSuccess));
  board.FailRegister(kAesControl + 1, sim::Failure::Status(kNoSuccess));
  auto pair = VEXA_AESMonitorChannel_15_16;
  uint32_t locked = 7;
  EXPECT_EQ(widget.GetAESMonitorChannel(pair), kNoSuccess);
  EXPECT_EQ(widget.GetAESInputStatus(locked), kNoSuccess);
  // Both outputs are overwritten although the status is not success: the 0 that was read becomes
  // monitor choice 0 + 1 = 1 in place of 8, and no pair locked in place of 7.
  EXPECT_EQ(std::pair(pair, locked), std::pair(VexaAESMonitorChannel{1}, 0u));
}

TEST_F(AesControl, DescribesItsRegisters) {
  EXPECT_EQ(TotalsOf(widget), (Totals{3, 27, 33}));
  // Bit 7 is the last lock flag and bit 8 the first of the next group, the border at which the
  // input status is cut.
  EXPECT_THAT(Layout(widget, "AudioStatus"), testing::HasSubstr("ChannelLocked 15 16[7] ChannelNoDetect 1 2[8]"));
}

}  // namespace
}  // namespace vexa::test
