/*
 * Loads DNx table files through the decoder and the encoder and judges the result on the far side
 * of a simulated codec block. Both coders share one board and one base address. DnxTables runs the
 * same cases against either coder: Load builds a file, saves it and hands over its path, and the
 * case then looks at the parameter RAM, the table words that arrived, the writes to the control
 * register, the loaded flag and the error text. The cases on DnxCoders call the coders directly to
 * check polling, raster sizes and plain register access.
 */
#include <type_traits>

#include "tests/widgets/codec/dnx_test.h"
#include "vexa/device/device_control.h"
#include "vexa/widgets/codec/dnx_decoder.h"
#include "vexa/widgets/codec/dnx_encoder.h"

namespace vexa::test {
namespace {

class DnxCoders : public DnxTest {
 protected:
  // A fatal ASSERT cannot stand in a constructor, so a failed Initialize is only recorded here and
  // the test body still runs.
  DnxCoders() {
    VexaRegisterCache* cache = device.GetDeviceControl()->GetRegisterCache();
    EXPECT_EQ(decoder.Initialize(kDnx, cache), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(encoder.Initialize(kDnx, cache), QAZ_STATUS_SUCCESS);
  }

  CDNXDecoder decoder;
  CDNXEncoder encoder;
};

// The parameter says whether the decoder is under test, or else the encoder.
class DnxTables : public DnxCoders, public testing::WithParamInterface<bool> {
 protected:
  // With the default 4095 the loaders take every supported id in the file, repeats included. The
  // other values passed in these cases pick out a single id.
  bool LoadFile(const std::string& path, uint32_t vcid = 4095) {
    return isDecoder ? decoder.ManualVCIDLoad(path, vcid) : encoder.LoadTables(path, vcid);
  }
  bool Load(const Words& vcids, uint32_t vcid = 4095) { return LoadFile(Save(TableFile(format, vcids)), vcid); }
  bool IsLoaded() { return isDecoder ? decoder.AreVCIDTablesLoaded() : encoder.AreVCIDTablesLoaded(); }
  Words Received() const { return isDecoder ? block.DecoderTableWords() : block.EncoderTableWords(); }

  // The constants below are built from this one and from each other, and members are initialized
  // in the order of their declaration, so isDecoder must stay first and section must stay ahead of
  // control and ram.
  const bool isDecoder = GetParam();
  const TableFormat format = isDecoder ? kDecoderFile : kEncoderFile;
  const uint32_t section = kDnx + (isDecoder ? 0x14000 : 0x10000);
  const uint32_t control = section + 1;
  const uint32_t ram = section + 0x800;
  // The encoder reports under the name ManualVCIDLoad too, although LoadFile calls its LoadTables.
  const std::string prefix = isDecoder ? "CDNXDecoder::ManualVCIDLoad" : "CDNXEncoder::ManualVCIDLoad";
};

INSTANTIATE_TEST_SUITE_P(, DnxTables, testing::Bool(),
                         [](const auto& test) { return test.param ? "Decoder" : "Encoder"; });

TEST_P(DnxTables, LoadsEverySupportedTableWordForWord) {
  // Entries 1 and 2 (9999 and 0x14F8) are skipped without an error. The RAM is packed by what was
  // loaded, not by position in the file: entry 3 lands in the second pair of words and brings its
  // own parameter word, 0xA0B0C003.
  EXPECT_TRUE(Load({1235, 9999, 0x14F8, 0x24FA}));
  EXPECT_TRUE(IsLoaded());
  EXPECT_EQ(board.Registers(ram, 5), (Words{1235, 0xA0B0C000, 0x24FA, 0xA0B0C003, 0}));
  EXPECT_EQ(Received(), TablesOf(format, {0, 3}));
  // One load raises the control register to 1 once and leaves it at 0.
  EXPECT_EQ(board.WrittenTo(control), (Words{0, 1, 0, 0}));
  EXPECT_EQ(board.Register(section + 0x400), 0u);
  EXPECT_THAT(clock.SleepsInMicroseconds(), ElementsAre(1000));
  EXPECT_EQ(console.TakeErrors(), "");
}

TEST_P(DnxTables, LoadsOneIdOnceForTheDecoderAndAsOftenAsListedForTheEncoder) {
  EXPECT_TRUE(Load({1235, 1237, 1237}, 1237));
  // Entries 1 and 2 carry the same id. The decoder stops at the first match, so its third RAM word
  // stays 0, while the encoder loads both and has 1237 there again.
  EXPECT_EQ(Received(), TablesOf(format, isDecoder ? Words{1} : Words{1, 2}));
  EXPECT_EQ(board.Registers(ram, 3), (Words{1237, 0xA0B0C001, isDecoder ? 0u : 1237u}));
  // Only the decoder leaves the chosen id in this register. After a load of the whole file it
  // reads 0.
  EXPECT_EQ(board.Register(section + 0x400), isDecoder ? 1237u : 0u);
}

TEST_P(DnxTables, FailsForAnIdThatItCannotLoadAndKeepsTheFlag) {
  // A file of no bytes at all fails, unlike the well-formed file with a count of zero below, which
  // loads and sets the flag.
  EXPECT_FALSE(LoadFile(Save({})));
  EXPECT_FALSE(Load({1235}, 1237));
  EXPECT_FALSE(IsLoaded());

  EXPECT_TRUE(Load({}));
  board.ClearLog();
  // The id is in the file but is not a supported one. Nothing about the tables has changed at that
  // point, so the earlier flag stands, and the handshake still runs to its end.
  EXPECT_FALSE(Load({1270}, 1270));
  EXPECT_TRUE(IsLoaded());
  EXPECT_EQ(board.WrittenTo(control), (Words{0, 1, 0, 0}));
}

TEST_P(DnxTables, FailsWithoutAFileAndLoadsTheNext) {
  EXPECT_FALSE(LoadFile(Save({})));
  board.ClearLog();
  console.TakeErrors();
  // An empty path is turned down before the first register access.
  EXPECT_FALSE(LoadFile(std::string()));
  EXPECT_THAT(board.Log(), IsEmpty());

  const std::string missing = directory.Path() / "missing";
  EXPECT_FALSE(LoadFile(missing));
  EXPECT_FALSE(IsLoaded());
  // The control register still reads 1 after the failed open, and the load that follows has to
  // succeed from that state.
  EXPECT_EQ(board.Register(control), 1u);
  EXPECT_EQ(console.TakeErrors(),
            prefix + ": No Table File Name was specified\n" + prefix + ": Unable to open " + missing + "\n");

  EXPECT_TRUE(Load({1235}));
  // A file that cannot be opened does not take back the flag of the load before it.
  EXPECT_FALSE(LoadFile(missing));
  EXPECT_TRUE(IsLoaded());
  EXPECT_FALSE(LoadFile(directory.Path().string()));
}

TEST_P(DnxTables, SendsNothingOfATableThatIsCutShort) {
  const Bytes whole = TableFile(format, {9999, 1235, 1237});
  // The header has 16 bytes and each directory entry 8, so the directory ends at byte 40. Size 15
  // cuts the header, 31 cuts the second entry, 100 cuts the first table, and the last size lacks
  // one byte of the third table. Only then has a supported table, entry 1, arrived whole.
  const std::pair<size_t, Words> cases[] = {{15, {}}, {31, {}}, {100, {}}, {whole.size() - 1, {1}}};
  for (const auto& [size, entries] : cases) {
    SCOPED_TRACE(size);
    // Sets the flag afresh, so that the check below shows the cut file clearing it.
    EXPECT_TRUE(Load({}));
    const std::string path = Save(Bytes(whole.begin(), whole.begin() + size));
    EXPECT_FALSE(LoadFile(path));
    EXPECT_FALSE(IsLoaded());
    EXPECT_EQ(Received(), TablesOf(format, entries));
    // Entry 1 fills the first pair of words, so entry 2 would have gone here. Its id must not
    // appear when its table is incomplete.
    EXPECT_EQ(board.Register(ram + 2), 0u);
    EXPECT_EQ(console.TakeErrors(), prefix + ": Unexpected end of " + path + "\n");
  }
}

TEST_P(DnxTables, StopsAtTheEndOfTheParameterRam) {
  EXPECT_TRUE(Load({}));
  board.SetLogging(false);
  // The RAM holds 64 pairs, which is 128 words. The 64th entry has index 63, or 0x3F, and fills
  // words 126 and 127; the 65th has to fail without touching the two words after them.
  EXPECT_FALSE(Load(Words(65, 1235)));
  EXPECT_FALSE(IsLoaded());
  EXPECT_EQ(board.Registers(ram + 126, 4), (Words{1235, 0xA0B0C03F, 0, 0}));
}

TEST_P(DnxTables, EndsTheHandshakeAfterAFailedWriteAndThenFails) {
  // The id word, its parameter word and one more register of the section must each fail the load.
  // The decoder's list also has the register that takes the chosen id, which is why the load below
  // names 1235 instead of using the default.
  Words registers = {ram, ram + 1, section + (isDecoder ? 5 : 8)};
  if (isDecoder) registers.push_back(section + 0x400);
  for (const uint32_t reg : registers) {
    SCOPED_TRACE(reg);
    EXPECT_TRUE(Load({}));
    board.ClearLog();
    board.FailWrites(reg, kBroken);
    EXPECT_FALSE(Load({1235}, 1235));
    board.ClearFailures();
    EXPECT_FALSE(IsLoaded());
    EXPECT_EQ(board.WrittenTo(control), (Words{0, 1, 0, 0}));
  }
  const std::string start =
      "bool CDNXEncoder::ManualVCIDLoad(const string&, uint32_t) "
      "RegisterWrite(mWidgetHardware + VEXA_DNxcodecRegister_EncoderParameterRAMLocation";
  // The decoder prints nothing for these failures. The encoder names only the two parameter RAM
  // writes and fails silently for its third register.
  EXPECT_EQ(console.TakeErrors(), isDecoder ? "" : start + "0_0 fail\n" + start + "1_0 fail\n");
}

TEST_P(DnxTables, FailsIfTheBlockNeverAcknowledges) {
  board.OnRead(control, [] { return 0u; });
  EXPECT_FALSE(Load({1235}));
  EXPECT_FALSE(IsLoaded());
  EXPECT_EQ(console.TakeErrors(), isDecoder
                                      ? "CDNXDecoder::WaitForTableLoadDone: The decoder control register timed out\n"
                                      : "CDNXEncoder::WaitForTableLoadDone: The encoder control register timed out\n");
}

TEST_F(DnxCoders, DecoderWaitsForAllFourChannels) {
  // Bits 12 and 13 of this register select the channel, so 0x2000 is channel 2. It alone answers
  // here, and one channel out of four must not count as done.
  board.OnRead(kDnx + 0x14001, [this] { return board.Register(kDnx + 4) == 0x2000 ? 2u : 0u; });
  EXPECT_FALSE(decoder.WaitForTableLoadDone(true));
  // Forty reads make ten for each of four channels. Each read has its channel selected by a write,
  // and the 41st write puts the selection back to channel 0.
  EXPECT_EQ(board.Reads().size(), 40u);
  EXPECT_EQ(board.Writes().size(), 41u);
  EXPECT_EQ(board.Log().back(), Write(kDnx + 4, 0, 0x3000, 12));

  board.FailWrites(kDnx + 4, kBroken);
  EXPECT_FALSE(decoder.WaitForTableLoadDone(true)) << "channel 0 was taken for the others";
}

TEST_F(DnxCoders, EncoderWaitsForOneBitToClearAndAnotherToBeSet) {
  uint32_t word = 2;
  board.OnRead(kDnx + 0x10001, [&word] { return word; });
  // Word 2 has bit 0 clear and bit 1 set, which satisfies both waits at the first read. Word 1 is
  // the reverse and satisfies neither, so both run out after ten reads: 1 + 1 + 10 + 10 = 22.
  EXPECT_TRUE(encoder.WaitForTableLoadDone(true) && encoder.WaitForTableLoadDone(false));
  word = 1;
  EXPECT_FALSE(encoder.WaitForTableLoadDone(true) || encoder.WaitForTableLoadDone(false));
  EXPECT_EQ(board.Reads().size(), 22u);
}

TEST_F(DnxCoders, PutsTheRasterBesideItsId) {
  // Ids stand at even offsets, with their partner word right after. Offset 126 is the 64th and
  // last pair, so the search has to reach the end of the RAM.
  board.SetRegister(kDnx + 0x14800 + 10, 1271);
  board.SetRegister(kDnx + 0x14800 + 126, 1273);
  EXPECT_TRUE(decoder.SetDNXHRRasterSize(1271, kUhd));
  EXPECT_TRUE(decoder.SetDNXHRRasterSize(1273, k1080p24));
  EXPECT_FALSE(decoder.SetDNXHRRasterSize(1274, k1080p24));
  // The height goes into the upper half and the width into the lower half. The first raster also
  // has 0x8000 added to its width, the second does not.
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kDnx + 0x14801 + 10, HighLow(2160, 0x8000 + 3840)),
                                          Write(kDnx + 0x14801 + 126, HighLow(1080, 1920))));
  EXPECT_THAT(console.TakeErrors(), EndsWith("VexaVideoFormat), vcid not found in 64 parameter ram locations\n"));

  board.FailWrites(kDnx + 0x14801 + 10, kBroken);
  EXPECT_FALSE(decoder.SetDNXHRRasterSize(1271, kUhd));
}

TEST_F(DnxCoders, TellTheirLoadedFlagsThroughPlainMembers) {
  // The type of a member pointer includes const, noexcept and the class that declares the member.
  // Making the method const or static, or moving it to a base class, would therefore stop this
  // from compiling.
  static_assert(std::is_same_v<decltype(&CDNXDecoder::AreVCIDTablesLoaded), bool (CDNXDecoder::*)()>);
  static_assert(std::is_same_v<decltype(&CDNXEncoder::AreVCIDTablesLoaded), bool (CDNXEncoder::*)()>);
  bool (CDNXDecoder::*decoderLoaded)() = &CDNXDecoder::AreVCIDTablesLoaded;
  bool (CDNXEncoder::*encoderLoaded)() = &CDNXEncoder::AreVCIDTablesLoaded;
  EXPECT_EQ((decoder.*decoderLoaded)(), decoder.AreVCIDTablesLoaded());
  EXPECT_EQ((encoder.*encoderLoaded)(), encoder.AreVCIDTablesLoaded());
}

TEST_F(DnxCoders, ReachTheirOwnRegisters) {
  const auto read = []<typename Coder, typename Record>(Coder& coder, bool (Coder::*get)(Record&)) {
    Record record;
    EXPECT_TRUE((coder.*get)(record));
    return record.word;
  };
  using D = CDNXDecoder;
  using E = CDNXEncoder;
  // Each decoder register holds its own offset, 3 to 10, so a getter that reads its neighbour
  // gives a wrong number. The interrupt values written below follow the same idea: 30 and 32 for
  // offsets 0 and 2, then 40 and 42 for the encoder.
  board.SetRegisters(kDnx + 0x14003, {3, 4, 5, 6, 7, 8, 9, 10});
  board.SetRegister(kDnx + 0x10009, 19);
  EXPECT_TRUE(decoder.ClearInterrupts({30}) && decoder.EnableInterrupts({32}));
  EXPECT_TRUE(encoder.ClearInterrupts({40}) && encoder.EnableInterrupts({42}));
  EXPECT_THAT(board.Log(), ElementsAre(Write(kDnx + 0x14000, 30), Write(kDnx + 0x14002, 32), Write(kDnx + 0x10000, 40),
                                       Write(kDnx + 0x10002, 42)));
  EXPECT_EQ((Words{read(decoder, &D::GetInterrupts), read(decoder, &D::GetEnableInterrupts),
                   read(decoder, &D::GetDecodeTime), read(decoder, &D::GetFrameCount),
                   read(decoder, &D::GetDebugRegister), read(decoder, &D::GetPipe1StallStatus1),
                   read(decoder, &D::GetPipe1StallStatus2), read(decoder, &D::GetPipe2StallStatus1),
                   read(decoder, &D::GetPipe2StallStatus2), read(encoder, &E::GetInterrupts),
                   read(encoder, &E::GetEnableInterrupts), read(encoder, &E::GetDebugRegister)}),
            (Words{30, 32, 3, 4, 6, 7, 8, 9, 10, 40, 42, 19}));
}

}  // namespace
}  // namespace vexa::test
