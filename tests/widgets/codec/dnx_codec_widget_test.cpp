/*
 * Exercises the DNx widget against a model of its block: output raster, frame addresses, sources,
 * table loading and the bring-up of decoder and encoder. A configuration is both programmed into
 * the block and kept in stored registers, from which a later call or a second widget reads it
 * back. A coder comes up in a fixed order: tables are loaded from a file, the Initialize call
 * insists on them and resets the coder, and the Enable call sets the control word. Some calls pass
 * a driver status of 1 on and others turn it into success, so the failure checks name which is
 * meant.
 */
#include "vexa/widgets/codec/dnx_codec_widget.h"

#include <functional>

#include "tests/support/value_of.h"
#include "tests/widgets/codec/dnx_test.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::test {
namespace {

constexpr uint32_t kReset = kDnx + 3;
constexpr uint32_t kControl = kDnx + 4;
constexpr uint32_t kResetDone = kDnx + 10;
constexpr uint32_t kEncoderControl = kDnx + 0x10001;
constexpr uint32_t kDecoderControl = kDnx + 0x14001;
// Where the widget keeps its configuration: words 2 to 4 are the ring's base address, buffer size
// and buffer number.
constexpr uint32_t kStored = 0x8000000 + 320;

// Makes the two table paths public, so that a test can check the defaults and point the widget at
// files of its own.
struct Widget : VexaDNxcodecWidget {
  using VexaDNxcodecWidget::mDecoderTablePath;
  using VexaDNxcodecWidget::mEncoderTablePath;
};

class DnxWidget : public DnxTest {
 protected:
  // With the default size, buffer number 2 puts the frame address at 0x100000 + 2 * 0x1000 =
  // 0x102000.
  QazStatus Configure(VexaVideoFormat format, VexaDNxQuality quality = VEXA_DNxQuality_HD145, uint32_t size = 0x1000) {
    auto configuration = MakeRing<VexaDNxcodecConfiguration>(format, quality, 0x100000, size, 2);
    return widget.SetConfiguration(&configuration);
  }

  // Only writes the two files and sets the paths; nothing reaches the block until a test calls one
  // of the load methods.
  void SupplyTables(const Words& vcids) {
    widget.mDecoderTablePath = Save(TableFile(kDecoderFile, vcids), "decoder");
    widget.mEncoderTablePath = Save(TableFile(kEncoderFile, vcids), "encoder");
  }

  // Bring-up refuses to run before tables have been loaded. Files made from an empty VCID list are
  // enough to satisfy it. The log and the errors are then cleared, so that a test sees only what
  // its own calls cause.
  void MarkTablesLoaded() {
    SupplyTables({});
    ASSERT_TRUE(widget.LoadTables());
    board.ClearLog();
    console.TakeErrors();
  }

  Widget& widget = Map<Widget>();
};

TEST_F(DnxWidget, RefusesAnInstanceThatTheBoardLacks) { EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE); }

TEST_F(DnxWidget, ProgramsTheOutputRasterFromItsFirstBlankLine) {
  const std::pair<VexaVideoFormat, Words> cases[] = {
      {k1080i, {HighLow(3, 1), 0, HighLow(1920, 4400), 1125, 563, HighLow(22, 585), HighLow(3, 566)}},
      {k1080psf, {HighLow(3, 1), 0, HighLow(1920, 5500), 1125, 563, HighLow(22, 0), HighLow(3, 566)}},
      {k1080p24, {HighLow(3, 1), 0, HighLow(1920, 5500), 1125, 4, HighLow(45, 0), HighLow(4, 4)}},
  };
  for (const auto& [format, words] : cases) {
    EXPECT_EQ(Configure(format), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Registers(kDnx + 16, 7), words) << format;
  }
  EXPECT_EQ(board.Register(kDnx + 24), 0x102000u);
  EXPECT_EQ(board.Registers(kStored, 8), (Words{26, 2, 0x100000, 0x1000, 2, 0, 0, 0}));
  EXPECT_NE(Get(widget, &Widget::GetMaximumFrameSize), 0u);
  // Every access of a configuration is made to fail in turn; a driver status of 1 does not count
  // as a failure here.
  ExpectEveryFailureReported([&] { return Configure(k1080i); }, StatusOne::kSucceeds);
}

TEST_F(DnxWidget, GivesBackTheLinesOfTheTransport) {
  // Runs before any configuration, when the block holds no height to count lines by. The call
  // still succeeds.
  EXPECT_EQ(widget.SetFIDTransitionLineHigh(500), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kDnx + 22), 1u) << "without a height";

  ASSERT_EQ(Configure(k1080i), QAZ_STATUS_SUCCESS);
  EXPECT_EQ((Words{Get(widget, &Widget::GetField1BlankLineStart), Get(widget, &Widget::GetField1BlankLineEnd),
                   Get(widget, &Widget::GetField2BlankLineStart), Get(widget, &Widget::GetField2BlankLineEnd),
                   Get(widget, &Widget::GetFIDTransitionLineLow), Get(widget, &Widget::GetFIDTransitionLineHigh)}),
            (Words{1124, 20, 561, 583, 1, 564}));
  // Members of the timing base are reached through it: GCC's vptr check misreads a call through a member pointer
  // that has been converted to the derived class.
  using Timing = VexaCodecOutputTiming;
  ExpectFields<Timing, uint32_t>(board, widget, kDnx,
                                 {
                                     {&Timing::SetVideoTimingHPhase, &Timing::GetVideoTimingHPhase, 16, 0x3FFF},
                                     {&Timing::SetVideoTimingVPhase, &Timing::GetVideoTimingVPhase, 16, 0x7FF0000},
                                     {&Timing::SetVideoHCadence, &Timing::GetVideoHCadence, 17, 0x7},
                                     {&Timing::SetVideoWidth, &Timing::GetVideoWidth, 18, 0x1FFF},
                                     {&Timing::SetActiveWidth, &Timing::GetActiveWidth, 18, 0x1FFF0000},
                                     {&Timing::SetVideoHeight, &Timing::GetVideoHeight, 19, 0x7FF},
                                 });
  ExpectFields<Widget, uint32_t>(board, widget, kDnx,
                                 {{&Widget::SetFrameBufferAddress, &Widget::GetFrameBufferAddress, 24, 0xFFFFFFFF}});
}

TEST_F(DnxWidget, GivesEachTimingReadItsOwnStatusAndTheRevisionSuccess) {
  ASSERT_EQ(Configure(k1080i), QAZ_STATUS_SUCCESS);
  ExpectTimingReadsPassTheirStatusOn(*this, widget);
  uint32_t value = 0;
  ExpectEveryFailureReported([&] { return widget.GetFrameBufferAddress(value); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetWidgetRevision(value); }, StatusOne::kSucceeds);

  // A line read answered 1 is taken: the driver's 0 is the line before the origin.
  board.FailReads(kDnx + 22, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.GetFIDTransitionLineLow(value), 1);
  // The driver's 0 goes through the same sum as a real line: 0 - 2 + 1125 = 1123.
  EXPECT_EQ(value, 1123u);
  board.FailReads(kDnx + 1, sim::Failure::Status(QazStatus{1}));
  // Preset, so that the check below shows the driver's 0 replacing it even though the call answers
  // success.
  value = 7;
  EXPECT_EQ(widget.GetWidgetRevision(value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 0u);
}

TEST_F(DnxWidget, RefusesAFormatWithoutAStandardAndNullPointers) {
  // This format and the null pointers are turned down before any register is touched, which the
  // empty log at the end confirms.
  EXPECT_EQ(Configure(VEXA_VideoFormat_1280x720p_2398), QAZ_STATUS_FAIL);
  EXPECT_THAT(console.TakeErrors(), EndsWith("SetConfiguration(VexaDNxcodecConfiguration*), codecStandard failed\n"));
  EXPECT_EQ(widget.SetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetOutputVideoConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.InitializeSequenceTasks(0, 0, nullptr), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(DnxWidget, SharesItsConfigurationWithAnotherClient) {
  ASSERT_EQ(Configure(VEXA_VideoFormat_2048x1080p_2400), QAZ_STATUS_SUCCESS);
  // This second widget was never configured itself; what it answers comes from the registers that
  // the first one stored.
  Widget& other = Map<Widget>();
  VexaVideoConfiguration picture;
  EXPECT_EQ(other.GetOutputVideoConfiguration(&picture), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(ValueOf(picture, &VexaVideoConfiguration::GetVideoFormat), VEXA_VideoFormat_2048x1080p_2400);
  EXPECT_EQ(ValueOf(picture, &VexaVideoConfiguration::GetVideoColorSpace), VEXA_VideoColorSpace_YUV709);
  EXPECT_EQ(ValueOf(picture, &VexaVideoConfiguration::GetVideoAspectRatio), VEXA_VideoAspectRatio_16x9);
  EXPECT_EQ(ValueOf(picture, &VexaVideoConfiguration::GetVideoSampling), VEXA_VideoSampling_422);

  // The new number goes into the block's address, 0x100000 + 5 * 0x1000, and into the stored
  // configuration, where the first widget then finds it.
  EXPECT_EQ(other.UpdateFrameBufferNumber(5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kDnx + 24), 0x105000u);
  VexaDNxcodecConfiguration stored;
  ExpectEveryFailureReported([&] { return widget.GetConfiguration(&stored); }, StatusOne::kSucceeds);
  EXPECT_EQ(Get(stored, &VexaDNxcodecConfiguration::GetFrameBufferNumber), 5u);
  ExpectEveryFailureReported([&] { return other.UpdateFrameBufferNumber(5); }, StatusOne::kSucceeds);
}

TEST_F(DnxWidget, TakesNoBufferSizeAsFourMebibytesExceptInASequence) {
  // With a size of 0 the address is worked out with 0x400000 bytes for each buffer: 0x100000 + 2 *
  // 0x400000 = 0x900000.
  ASSERT_EQ(Configure(k1080i, VEXA_DNxQuality_HD145, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kDnx + 24), 0x900000u);
  Words buffer = {1, 1};
  // Here the stored size of 0 is taken as it is, so buffer 3 lies at the base itself and its size
  // comes out as 0.
  EXPECT_EQ(widget.GetSequenceFrameBuffer(3, 0, buffer[0], buffer[1]), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(buffer, (Words{0x100000, 0}));
  EXPECT_EQ(widget.GetSequenceFrameBuffer(3, 1, buffer[0], buffer[1]), QAZ_STATUS_BAD_PARAM);
}

TEST_F(DnxWidget, SelectsItsSources) {
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_SDIIn2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoSourceA(VEXA_VideoSource_ProResDecoderA), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoSourceB(VEXA_VideoSource_ProResDecoderB), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoSourceC(VEXA_VideoSource_ProResDecoderC), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoSourceD(VEXA_VideoSource_ProResDecoderD), QAZ_STATUS_SUCCESS);
  // A source that the widget cannot select is refused, and the one selected before stays in the
  // control word.
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_IPXJP2KDecLinkA), QAZ_STATUS_NULL);
  EXPECT_EQ(board.Register(kControl), 66u << 24);
  // Each of the four sources has a byte of this word, A in the lowest and D in the highest.
  EXPECT_EQ(board.Register(kDnx + 13), 0x1C1B1A19u);

  board.ClearLog();
  auto source = VEXA_VideoSource_SDIIn1;
  // These getters answer FAIL without reading the block and leave the caller's variable as it was.
  for (const auto getter :
       {&Widget::GetVideoSourceA, &Widget::GetVideoSourceB, &Widget::GetVideoSourceC, &Widget::GetVideoSourceD}) {
    EXPECT_EQ(std::invoke(getter, widget, source), QAZ_STATUS_FAIL);
  }
  EXPECT_EQ(source, VEXA_VideoSource_SDIIn1);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(DnxWidget, LeavesDecodingAndTheInterfaceRevisionToTheCore) {
  // Preset to values that the refused calls must leave alone.
  bool enabled = true;
  uint32_t revision = 7;
  EXPECT_EQ(widget.SetDecodeEnable(true), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetDecodeEnable(enabled), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetAPIRevision(revision), QAZ_STATUS_FAIL);
  EXPECT_EQ(std::pair(enabled, revision), std::pair(true, 7u));
  EXPECT_THAT(board.Log(), IsEmpty());

  board.SetRegister(kDnx + 1, 0x00030102);
  EXPECT_EQ(Get(widget, &Widget::GetWidgetRevision), 0x00030102u);
  EXPECT_EQ(widget.GetDNXBitRate(1237), 145u);
  EXPECT_EQ(widget.GetDNXBitRate(1272), 0u);
}

TEST_F(DnxWidget, LoadsEachFileIntoItsOwnCoder) {
  SupplyTables({1237, 1271});
  EXPECT_TRUE(widget.LoadTables());
  EXPECT_EQ(board.Writes().front(), Write(kControl, 4));
  // The list given to TablesOf holds positions in the file, not VCIDs: 0 is 1237 and 1 is 1271.
  EXPECT_EQ(block.DecoderTableWords(), TablesOf(kDecoderFile, {0, 1}));
  EXPECT_EQ(block.EncoderTableWords(), TablesOf(kEncoderFile, {0, 1}));
  EXPECT_EQ(console.TakeErrors(), "bool CDNXDecoder::LoadTables(const string&) Loading VCID_ALL\n");

  // After a load for one VCID the encoder holds that set alone.
  EXPECT_TRUE(widget.LoadTablesEncode(1271));
  EXPECT_EQ(block.EncoderTableWords(), TablesOf(kEncoderFile, {1}));

  // Format and quality select the VCID: 1080p24 at HD145 is 1237, and UHD at HRHQX is 1271. From
  // 0x14800 on each entry takes two words, the VCID first. A VCID that the file lacks makes the
  // load fail.
  EXPECT_TRUE(widget.LoadTablesDecode(k1080p24, VEXA_DNxQuality_HD145));
  EXPECT_TRUE(widget.LoadTablesDecode(kUhd, VEXA_DNxQuality_HRHQX));
  EXPECT_EQ(board.Registers(kDnx + 0x14800, 4), (Words{1237, 0xA0B0C000, 1271, 0x08708F00}));
  EXPECT_FALSE(widget.LoadTablesDecode(kUhd, VEXA_DNxQuality_HRSQ)) << "not in the file";
}

TEST_F(DnxWidget, LoadsTablesAfterAFailedFirstStepButSaysSo) {
  SupplyTables({1237});
  const std::function<bool()> loads[] = {
      [&] { return widget.LoadTables(); },
      [&] { return widget.LoadTablesEncode(1237); },
      [&] { return widget.LoadTablesDecode(); },
      [&] { return widget.LoadTablesDecode(k1080p24, VEXA_DNxQuality_HD145); },
  };
  for (const auto& load : loads) {
    board.ClearLog();
    // The first access fails, yet well over two thousand writes still follow. The failure is
    // remembered and shows in the result, so a false does not mean that the tables were left
    // untouched.
    board.FailMessage(0, kBroken);
    EXPECT_FALSE(load());
    EXPECT_GT(board.Writes().size(), 2048u);
  }
}

TEST_F(DnxWidget, StartsNeitherCoderWithoutTables) {
  EXPECT_EQ(widget.mDecoderTablePath, "/usr/local/share/dnx/decoder_table.vcid");
  EXPECT_EQ(widget.mEncoderTablePath, "/usr/local/share/dnx/encoder_table.vcid");
  widget.mDecoderTablePath = widget.mEncoderTablePath = Save({});
  EXPECT_FALSE(widget.LoadTablesEncode(1237));
  EXPECT_FALSE(widget.LoadTables());
  EXPECT_THAT(console.TakeErrors(), EndsWith("bool VexaDNxcodecWidget::LoadTables() LoadTables Fail\n"));

  // Both sides run because the first gives false. The decoder complains on standard error and the
  // encoder on standard output, hence the two different checks.
  EXPECT_FALSE(widget.InitializeDecoder(k1080i) || widget.InitializeEncoder(k1080i));
  EXPECT_EQ(console.TakeErrors(), "VexaDNxcodecWidget::InitializeDecoder: No VCID table has been loaded\n");
  EXPECT_EQ(console.TakeOutput(), "VexaDNxcodecWidget::InitializeEncoder VCIDTables Not Loaded\n");

  board.ClearLog();
  widget.mDecoderTablePath = widget.mEncoderTablePath = "";
  EXPECT_FALSE(widget.InitializeDecoder(k1080i) || widget.InitializeEncoder(k1080i));
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(DnxWidget, BringsUpTheDecoder) {
  MarkTablesLoaded();
  // VCID 0 leaves the choice to the stream's header: VCIDMode, bit 5, is set in 0xE4. With VCID
  // 1237 below, the bit is clear in 0x4C and the number is written to 0x14400 instead.
  EXPECT_TRUE(widget.InitializeDecoder(0, k1080p60));
  EXPECT_EQ(board.Register(kDecoderControl), 0xE4u);
  EXPECT_EQ(board.WrittenTo(kReset), (Words{0x130, 0}));
  EXPECT_TRUE(widget.EnableDecoder(false, k1080p60));
  // Bits 16 to 19 are the running decoders, two for 1080p60 here and four for UHD at the end of
  // the test.
  EXPECT_EQ(board.Register(kControl), 0x30106u);

  widget.SetDecoderAutoReset(false);
  EXPECT_TRUE(widget.InitializeDecoder(1237, k1080psf));
  EXPECT_EQ(board.Register(kDecoderControl), 0x4Cu);
  EXPECT_EQ(board.Register(kDnx + 0x14400), 1237u);
  EXPECT_EQ(board.Register(kControl), 0u);
  EXPECT_TRUE(widget.EnableDecoder(true, kUhd));
  EXPECT_EQ(board.Register(kControl), 0xF0206u);
}

TEST_F(DnxWidget, GoesOnWithADecoderThatNeverEndsItsReset) {
  MarkTablesLoaded();
  // With the done bit held at 0 the widget polls 2000 times, prints the timeout and carries on, so
  // InitializeDecoder still gives true.
  board.SetRegister(kResetDone, 0);
  EXPECT_TRUE(widget.InitializeDecoder(k1080i));
  EXPECT_THAT(board.Reads(), testing::Contains(Read(kResetDone, 1)).Times(2000));
  EXPECT_THAT(console.TakeErrors(),
              EndsWith("timeout waiting for DecoderResetDone\n"
                       "void VexaDNxcodecWidget::ResetDecoder(VexaVideoFormat) FAIL But proceeding as if it hasn't\n"));
  // Enabling does not depend on the reset either: the missing done bit is printed and the call
  // succeeds.
  EXPECT_TRUE(widget.EnableDecoder(false, k1080i));
  EXPECT_THAT(console.TakeErrors(), HasSubstr("EnableDecoder(bool, VexaVideoFormat) GetDecoderResetDone Failed\n"));
}

TEST_F(DnxWidget, BringsUpTheEncoderForItsConfiguration) {
  MarkTablesLoaded();
  // Without a stored configuration InitializeEncoder refuses, while EnableEncoder falls back to
  // one encoder and succeeds.
  EXPECT_EQ(widget.InitializeEncoder(), QAZ_STATUS_UNSUPPORTED);
  EXPECT_TRUE(widget.EnableEncoder());
  EXPECT_THAT(console.TakeOutput(), HasSubstr("EnableEncoder Unknown video standard, enabling 1 encoder"));

  // The stored format and quality decide the VCID. The encoder control word is 0x14 and gains 0x8
  // for psf, which gives 0x1C; the block's control word is 0x5 and gains 0x200 for the quad
  // formats.
  const struct {
    VexaVideoFormat format;
    VexaDNxQuality quality;
    Words vcidEncoderAndControl;
  } cases[] = {
      {k1080i, VEXA_DNxQuality_HD220, {1241, 0x14, 0x5}},
      {k1080psf, VEXA_DNxQuality_HD36, {1253, 0x1C, 0x5}},
      {kUhd, VEXA_DNxQuality_HRLB, {0x24FA, 0x14, 0x205}},
      {VEXA_VideoFormat_4096x2160p_2400_Quad, VEXA_DNxQuality_HRSQ, {0x34F9, 0x14, 0x205}},
  };
  for (const auto& [format, quality, words] : cases) {
    ASSERT_EQ(Configure(format, quality), QAZ_STATUS_SUCCESS);
    board.ClearLog();
    EXPECT_EQ(widget.InitializeEncoder(), QAZ_STATUS_SUCCESS);
    EXPECT_TRUE(widget.EnableEncoder());
    // 7 resets the encoder and the 0 releases it; the decoder's reset uses 0x130 in the same
    // register.
    EXPECT_EQ(board.WrittenTo(kReset), (Words{7, 0}));
    EXPECT_EQ((Words{board.Register(kDnx + 0x10400), board.Register(kEncoderControl), board.Register(kControl)}),
              words);
  }

  board.FailWrites(kEncoderControl, kBroken);
  EXPECT_EQ(widget.InitializeEncoder(), QAZ_STATUS_FAIL);
}

TEST_F(DnxWidget, ResetsEverythingAndClipsToLegalCodes) {
  EXPECT_TRUE(widget.ResetCodec());
  // 0x130 and 7 together reset both coders in one write, and the 0 releases them.
  EXPECT_EQ(board.WrittenTo(kReset), (Words{0x137, 0}));
  // 10-bit SDI reserves codes 0 to 3 and 1020 to 1023 for timing references, so samples are held
  // between 4 and 1019.
  EXPECT_EQ(board.Registers(kDnx + 16389, 2), (Words{HighLow(1019, 4), HighLow(1019, 4)}));
}

TEST_F(DnxWidget, ReportsAFailedStepOfABringUp) {
  MarkTablesLoaded();
  ExpectFalseForEveryFailure([&] { return widget.ResetCodec(); });
  ExpectFalseForEveryFailure([&] { return widget.ResetDecoder(); });
  // The list names messages, counted from 0, whose failure does not turn the result into false.
  // Adding, dropping or moving an access in the widget shifts these numbers, here and in the two
  // calls below.
  ExpectFalseForEveryFailure([&] { return widget.EnableDecoder(false, k1080i); }, {0});
  // Message 28 reads the control word back. The decoder's reset, from 30 on, has no result.
  ExpectFalseForEveryFailure([&] { return widget.InitializeEncoder(1242, k1080i); }, {28});
  ExpectFalseForEveryFailure([&] { return widget.InitializeDecoder(0, k1080i); },
                             {28, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39});
}

TEST_F(DnxWidget, DescribesItsRegisters) {
  ASSERT_EQ(widget.GetNumberOfRegisters(), 142u);
  // The last of the 142 registers is left out of the comparison. CodecConfiguration is a virtual
  // register with offset 0, which could not follow the others in ascending order.
  for (uint32_t i = 1; i < 141; ++i) {
    EXPECT_LT(widget.GetRegister(i - 1).GetRegisterOffset(), widget.GetRegister(i).GetRegisterOffset()) << i;
  }
  EXPECT_EQ(Layout(widget, "VideoTimingVBlankEnd"), "21: Field2Line[0:10] Field1Line[16:26]");
  // Parameter RAM is laid out in pairs, from 0x10800 for the encoder and 0x14800 for the decoder:
  // 0x10800 + 2 * 22 + 1 = 67629, and 0x14800 + 2 * 12 = 83992.
  EXPECT_EQ(Layout(widget, "EncoderParameterRAMLocation1 22"), "67629:");
  EXPECT_EQ(Layout(widget, "DecoderParameterRAMLocation0 12"), "83992:");
  EXPECT_THAT(Layout(widget, "Interrupt"),
              HasSubstr("Underrun Error[21]{1=Interrupt Underrun Error True,0=Interrupt Under Error False}"));
  EXPECT_THAT(Layout(widget, "DecoderControl"),
              HasSubstr("VCIDMode[5]{1=DecoderControl VCIDMode Header,0=DecoderControl VCIDMode Register}"));
  EXPECT_EQ(Layout(widget, "CodecConfiguration"), "virtual 0:");
}

}  // namespace
}  // namespace vexa::test
