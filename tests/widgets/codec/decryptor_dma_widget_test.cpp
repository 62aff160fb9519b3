/*
 * Checks how a coded frame is staged for the decryptor and sent to the card, against a model of
 * the block and the captured standard output. For an encrypted frame the layout and key are
 * programmed, the go bit is set, the buffer is transferred and the go bit is polled; a clear frame
 * takes two control writes and the transfer. The fixture's descriptor is a good encrypted frame of
 * 201 bytes with the cipher range 40 to 105, and tests change just the fields they are about.
 */
#include "vexa/widgets/codec/decryptor_dma_widget.h"

#include <numeric>
#include <utility>

#include "sim/models/decryptor.h"
#include "tests/support/widget_test.h"
#include "tests/widgets/codec/codec_test.h"
#include "vexa/device/dma/dma_io_widget.h"

namespace vexa::test {
namespace {

using testing::HasSubstr;
using Widget = VexaDecryptorDmaWidget;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kBase = 1664;
constexpr uint32_t kOutput = 0x100000;

Bytes Join(std::initializer_list<Bytes> runs) {
  Bytes all;
  for (const Bytes& run : runs) {
    for (const uint8_t byte : run) all.push_back(byte);
  }
  return all;
}

Bytes Counting(uint8_t first, size_t count) {
  Bytes bytes(count);
  std::iota(bytes.begin(), bytes.end(), first);
  return bytes;
}

class DecryptorDma : public WidgetTest<Widget, kGorrin> {
 protected:
  DecryptorDma() {
    widget.SetDMA(&Map<VexaDmaIO>());
    std::iota(std::begin(desc.key), std::end(desc.key), 0xA0);
    testing::internal::CaptureStdout();
  }

  // Output reaches the real stdout only when the test has failed, and without what Printed has
  // already taken.
  ~DecryptorDma() override {
    const std::string output = testing::internal::GetCapturedStdout();
    if (HasFailure()) std::fputs(output.c_str(), stdout);
  }

  // Gives what was printed since the last call. It must start a new capture, because the
  // destructor ends one and needs to find it running.
  static std::string Printed() {
    std::string output = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    return output;
  }

  // Bytes 6 to 15 are headerHalf, headerWord1 and headerWord2 of the descriptor below, each with
  // its high byte first.
  const Bytes header = {0xFF, 0x64, 0x00, 0x0E, 0x4D, 0x4D, 0xC0, 0xC1, 0xD0, 0xD1, 0xD2, 0xD3, 0xE0, 0xE1, 0xE2, 0xE3};
  // Stands before desc, whose initializer takes its address. The values 1 to 201 are all
  // different, so a shifted or missing byte shows.
  const Bytes frame = Counting(1, 201);
  VexaDecryptorDmaTransferDesc desc{.frameData = frame.data(),
                                    .outputAddress = kOutput,
                                    .frameSize = 201,
                                    .encrypted = true,
                                    .cipherStart = 40,
                                    .cipherEnd = 105,
                                    .headerWord1 = 0xD0D1D2D3,
                                    .headerWord2 = 0xE0E1E2E3,
                                    .headerHalf = 0xC0C1};
  sim::Decryptor& decryptor = board.Attach<sim::Decryptor>(kBase);
};

TEST_F(DecryptorDma, RefusesAnInstanceThatTheBoardLacks) {
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  // The source line is matched as any number, so that edits to the widget do not break the test.
  EXPECT_THAT(Printed(), testing::AllOf(testing::StartsWith("decryptor_dma_widget.cpp:"),
                                        testing::ContainsRegex(":[0-9]+ QueryNumValues <= widget index \\(1\\)\n")));
}

TEST_F(DecryptorDma, ProgramsTheBlockAndStagesAnEncryptedFrame) {
  EXPECT_EQ(widget.TransferFrame(desc), QAZ_STATUS_SUCCESS);

  // The go bit, 0x10, comes after all the set-up writes. The key fills registers 7 down to 4, its
  // first four bytes in the highest. The transfer falls between the go bit and the poll, but it is
  // not in this log and is checked apart.
  EXPECT_THAT(board.Log(), ElementsAreArray({Write(kBase + 1, 0, 0x8), Write(kBase, 1, 0x9), Write(kBase + 12, 24),
                                             Write(kBase + 13, 4), Write(kBase + 14, 5), Write(kBase + 2, kOutput),
                                             Write(kBase + 7, 0xA0A1A2A3), Write(kBase + 6, 0xA4A5A6A7),
                                             Write(kBase + 5, 0xA8A9AAAB), Write(kBase + 4, 0xACADAEAF),
                                             Write(kBase + 15, 145), Write(kBase, 0x10, 0x10), Read(kBase, 0x10)}));
  EXPECT_THAT(board.Transfers(), ElementsAre(sim::ToCard(kOutput, 4096)));
  // Frame byte 40, where the cipher starts, is brought to a multiple of 16: 32 clear bytes, 8 of
  // padding, 16 of header and 8 more of the frame put it at 64. The last 3 bytes round 225 up to
  // 228.
  EXPECT_EQ(board.ReadMemory(kOutput, 228), Join({Counting(1, 32), Bytes(8), header, Counting(33, 169), Bytes(3)}));
  // The header begins after 32 + 8 bytes. The stream size leaves the padding out: 201 + 16 = 217,
  // rounded up to a multiple of four, is 220.
  EXPECT_EQ(std::tuple(desc.headerAddress, desc.streamSize, desc.checksum), std::tuple(kOutput + 40, 220u, 0u));
  EXPECT_EQ(Printed(), "");
}

TEST_F(DecryptorDma, DerivesTheLayoutFromTheCipherRange) {
  // The first word is the padding plus the 16 header bytes, the second the 16-byte block where the
  // cipher starts, the third the cipher's length in blocks, rounded up. For 47 to 169 the padding
  // is 1, 47 + 17 = 64 is block 4, and 122 bytes take 8 blocks. The fourth word depends on more
  // than the length: the last two rows both span 122 bytes and differ in it.
  const std::tuple<uint32_t, uint32_t, std::vector<uint32_t>> cases[] = {
      {0, 112, {16, 1, 7, 145}},
      {48, 113, {32, 5, 5, 0}},
      {47, 169, {17, 4, 8, 0}},
      {48, 170, {32, 5, 8, 145}},
  };
  for (const auto& [start, end, registers] : cases) {
    desc.cipherStart = start;
    desc.cipherEnd = end;
    EXPECT_EQ(widget.TransferFrame(desc), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Registers(kBase + 12, 4), registers) << start << " to " << end;
  }
}

TEST_F(DecryptorDma, SendsAClearFrameBehindItsHeaderAndNothingOfTheFrameBefore) {
  // Stages a longer encrypted frame first, so that anything left of it would show behind the
  // shorter clear one.
  ASSERT_EQ(widget.SetupBuffer(desc), QAZ_STATUS_SUCCESS);
  desc.encrypted = false;
  desc.frameSize = 101;
  // This end lies before the start of 40, which is refused for an encrypted frame; for a clear one
  // the range does not matter.
  desc.cipherEnd = 0;
  EXPECT_EQ(widget.TransferFrame(desc), QAZ_STATUS_SUCCESS);

  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 1, 0, 0x8), Write(kBase, 0, 0x9)));
  // 16 + 101 + 3979 makes up the 4096 bytes transferred, and the stream size is 117 rounded up to
  // 120.
  EXPECT_EQ(board.ReadMemory(kOutput, 4096), Join({header, Counting(1, 101), Bytes(3979)}));
  EXPECT_EQ(std::pair(desc.headerAddress, desc.streamSize), std::pair(kOutput, 120u));
}

TEST_F(DecryptorDma, SumsLittleEndianWordsUpToTheStreamSize) {
  const Bytes sparse = Join({{1, 0, 0, 2}, Bytes(36), Bytes(8, 0xFF)});  // The pad pushes the last 8 out of the sum.
  // The staged layout is 32 frame bytes, 8 of padding, 16 of header and the other 16 frame bytes,
  // 72 in all. The sum ends at the stream size, 48 + 16 = 64, so only the frame's first word and
  // the header's first two add anything to it.
  desc = {.frameData = sparse.data(), .frameSize = 48, .encrypted = true, .cipherStart = 40, .cipherEnd = 48};
  widget.SetChecksumEnabled(true);
  EXPECT_EQ(widget.SetupBuffer(desc), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(desc.checksum, 0x02000001u + 0x0E0064FF + 0x4D4D);
}

TEST_F(DecryptorDma, TakesTheLargestFrameAndRefusesLargerOnesBeforeAnyAccess) {
  // The first size is one byte over the limit. The other two would wrap in 32 bits once the header
  // is added and the total is rounded up to 4096.
  for (const uint32_t size : {4190144u, 0xFFFFF000u, 0xFFFFFFFFu}) {
    desc.frameSize = size;
    const size_t before = board.MessageCount();
    EXPECT_EQ(widget.TransferFrame(desc), QAZ_STATUS_FAIL);
    EXPECT_EQ(board.MessageCount(), before);
    EXPECT_THAT(Printed(),
                AllOf(HasSubstr(" Input buffer too big\n"), HasSubstr(" Error -2 Failed to setup buffer\n")));
  }

  const Bytes largest(4190143, 0x55);
  desc.frameData = largest.data();
  desc.frameSize = 4190143;
  EXPECT_EQ(widget.TransferFrame(desc), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Transfers(), ElementsAre(sim::ToCard(kOutput, 0x3FF000)));
}

TEST_F(DecryptorDma, RefusesAMalformedFrameBeforeAnyAccess) {
  const size_t before = board.MessageCount();
  // Each case starts from a fresh copy, so that one changed field accounts for each refusal.
  auto bad = desc;
  bad.frameData = nullptr;
  EXPECT_EQ(widget.TransferFrame(bad), QAZ_STATUS_NULL);
  bad = desc;
  bad.frameSize = 31;
  EXPECT_EQ(widget.TransferFrame(bad), QAZ_STATUS_BAD_PARAM);
  bad = desc;
  // One byte before cipherStart.
  bad.cipherEnd = 39;
  EXPECT_EQ(widget.TransferFrame(bad), QAZ_STATUS_BAD_PARAM);

  widget.SetDMA(nullptr);
  EXPECT_EQ(widget.TransferFrame(desc), QAZ_STATUS_FAIL);
  EXPECT_EQ(board.MessageCount(), before);
}

TEST_F(DecryptorDma, ReportsEveryFailedAccessWithoutShowingTheKey) {
  ASSERT_EQ(widget.TransferFrame(desc), QAZ_STATUS_SUCCESS);  // Finds the DMA engines.
  // Register 7 takes the first word of the key, so register 6 is word 2 in the message.
  board.FailRegister(kBase + 6, sim::Failure::Transport());
  EXPECT_EQ(widget.SetAESKey(desc.key), QAZ_STATUS_IO);
  EXPECT_THAT(Printed(), testing::EndsWith(" Error -8 Failed to write AES key word 2\n"));
  board.ClearFailures();

  // Fourteen messages: eleven writes that set the block up, its go bit, the transfer and the poll of the go bit. Only a
  // status below 1 is a failure: a transfer answered 1 goes on to the poll, and the block, which never got the frame,
  // keeps its go bit until the time is up.
  const size_t before = board.MessageCount();
  ASSERT_EQ(widget.TransferFrame(desc), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(board.MessageCount() - before, 14u);
  // Messages 0 to 10 are the set-up writes, 11 is the go bit, 12 the transfer and 13 the poll.
  for (size_t failed = 0; failed < 14; ++failed) {
    const sim::Failure failures[] = {sim::Failure::Transport(), sim::Failure::Status(QAZ_STATUS_DISABLED),
                                     sim::Failure::Status(QazStatus(1))};
    for (const sim::Failure failure : failures) {
      const bool one = failure.Result() == QazStatus(1);
      const QazStatus expected = !one ? failure.Result() : failed == 12 ? QAZ_STATUS_TIMEOUT : QAZ_STATUS_SUCCESS;
      board.FailMessage(failed, failure);
      EXPECT_EQ(widget.TransferFrame(desc), expected) << "message " << failed << " answered " << failure.Result();
      board.ClearFailures();
    }
  }
  desc.encrypted = false;
  // A clear frame answers with its transfer, whatever that answered.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.TransferFrame(desc); }), ElementsAre(2, 2, 1));
}

TEST_F(DecryptorDma, GivesUpOnABlockThatStaysBusyForTenSeconds) {
  // The go bit never drops and each read costs 1000 ms, so ten reads use up the ten seconds.
  board.OnRead(kBase, [&](uint32_t control) {
    clock.Advance(1000);
    return control | 0x10;
  });
  EXPECT_EQ(widget.TransferFrame(desc), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(board.Reads().size(), 10u);
  EXPECT_THAT(Printed(), HasSubstr("Error -3 Wait for decryptor go bit to clear failed with error (-3)\n"));
}

TEST_F(DecryptorDma, SleepsAfterEveryTenthPollOfAnUnlimitedWait) {
  uint32_t polls = 0;
  // The count sits from bit 8 up, where the mask and shift of the wait look for 22. So 21 polls
  // miss, with three sleeps among them; sleeping after polls 10 and 20 alone would give two.
  board.OnRead(kBase + 1, [&] { return ++polls << 8; });
  EXPECT_EQ(widget.WaitForRegister(0, 1, 22, 0xFFFFFF00, 8), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(clock.SleepsInMicroseconds(), ElementsAre(1000, 1000, 1000));
}

TEST_F(DecryptorDma, ReadsARegisterStraightIntoTheCallersWord) {
  // 0x1234 under the mask 0xFF00, shifted down by 8, is 0x12.
  board.SetRegister(kBase + 12, 0x1234);
  ExpectStraightRead(board, kBase + 12, 0x12,
                     [&](uint32_t* value) { return widget.RegisterRead(12, value, 0xFF00, 8); });
}

TEST_F(DecryptorDma, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 25u);
  EXPECT_EQ(Layout(widget, "AESIV Bits 128 96"), "7:");
  EXPECT_EQ(Layout(widget, "HMAC Bits 159 128"), "25:");
  EXPECT_EQ(RegisterNamed(widget, "HMACKey Bits 31 0").GetRegisterRange(), 1u);
}

}  // namespace
}  // namespace vexa::test
