/*
 * Drives the DNx core class directly, without the widget around it, and compares register writes,
 * results and printed text with fixed expectations. The fixture initializes the core with the
 * block's base and the device's register cache, and the later calls reach the block through these.
 * Refusals and progress are told apart by a bool and by console text. Taking that text empties it,
 * so each check covers what was printed since the one before.
 */
#include "vexa/widgets/codec/dnx_codec.h"

#include "tests/widgets/codec/dnx_test.h"
#include "vexa/device/device_control.h"

namespace vexa::test {
namespace {

constexpr uint32_t kControl = kDnx + 4;

class DnxCore : public DnxTest {
 protected:
  // EXPECT rather than ASSERT, which returns from the function and so cannot be used in a
  // constructor.
  DnxCore() { EXPECT_EQ(codec.Initialize(kDnx, device.GetDeviceControl()->GetRegisterCache()), QAZ_STATUS_SUCCESS); }

  CDNXCodec codec;
};

TEST_F(DnxCore, RefusesANullCacheAndKeepsItsOwn) {
  EXPECT_EQ(codec.Initialize(0, nullptr), QAZ_STATUS_NOT_READY);
  EXPECT_EQ(console.TakeErrors(),
            "virtual QazStatus CDNXCodec::Initialize(uint32_t, VexaRegisterCache*), failed! pRegister == NULL\n");
  // This overload uses the base and cache of the first Initialize. Had the refused call stored its
  // 0 and null, these writes would not reach the block.
  EXPECT_TRUE(codec.Initialize(true, true));
  EXPECT_THAT(board.Writes(),
              ElementsAre(Write(kControl, 0), Write(kControl, 0), Write(kDnx + 8, 0), Write(kDnx + 7, 0x1FFFFFF)));
}

TEST_F(DnxCore, SwitchesOffBeforeEachMode) {
  // Starting from all ones, the first word clears the low six bits except bit 3 for option3 and
  // bit 4 for option4, and the second sets the mode: type 1 with option3 gives 0xFFFFFFC8, then
  // 0xFFFFFDCE. Types 0, 1 and 4 also clear bit 9. The unknown type 5 still switches the block off
  // before it is refused.
  const struct {
    int32_t type;
    bool option3, option4;
    Words written;
  } cases[] = {
      {0, false, false, {0xFFFFFFC0, 0xFFFFFDC5}}, {1, true, false, {0xFFFFFFC8, 0xFFFFFDCE}},
      {2, false, true, {0xFFFFFFD0, 0xFFFFFFD5}},  {3, false, false, {0xFFFFFFC0, 0xFFFFFFC6}},
      {4, true, true, {0xFFFFFFD8, 0xFFFFFDC0}},   {5, false, false, {0xFFFFFFC0}},
  };
  for (const auto& [type, option3, option4, written] : cases) {
    board.SetRegister(kControl, 0xFFFFFFFF);
    board.ClearLog();
    EXPECT_EQ(codec.SetCodecConfiguration(static_cast<CodecEnableType>(type), option3, option4), type != 5);
    EXPECT_EQ(board.WrittenTo(kControl), written) << type;
  }
  EXPECT_EQ(clock.SleptMs(), 5);
  EXPECT_EQ(console.TakeErrors(), "CDNXCodec::SetCodecConfiguration: Unsupported codec enable state\n");
}

TEST_F(DnxCore, RunsAsManyDecodersAsTheFormatNeeds) {
  // Bits 16 to 19 stand for the decoders: 0x10000 runs one, 0x30000 two and 0xF0000 four. An
  // unknown format runs none and still succeeds.
  const std::pair<VexaVideoFormat, uint32_t> cases[] = {
      {k1080i, 0x10000},
      {k1080p60, 0x30000},
      {VEXA_VideoFormat_2048x1080p_2400, 0x10000},
      {VEXA_VideoFormat_2048x1080p_5000, 0x30000},
      {kUhd, 0xF0000},
      {VEXA_VideoFormat_Unknown, 0},
  };
  for (const auto& [format, word] : cases) {
    EXPECT_TRUE(codec.SetActiveDecoders(format));
    EXPECT_EQ(board.Register(kControl), word) << format;
  }
  EXPECT_EQ(console.TakeOutput(), "");
  EXPECT_THAT(console.TakeErrors(),
              HasSubstr("bool CDNXCodec::SetActiveDecoders(VexaVideoFormat)videoFormat = 1080i2997\n"));

  board.FailRegister(kControl, kBroken);
  EXPECT_FALSE(codec.SetActiveDecoders(k486i));
  EXPECT_EQ(console.TakeOutput(),
            "VexaDNxcodecWidget::SetActiveDecoders: WARNING EnableAllDecoders for un-handled video type\n"
            "VexaDNxcodecWidget::SetActiveDecoders: Could not EnableAllDecoders\n");
}

TEST_F(DnxCore, ProgramsTheFormatterAndThenTheDeformatter) {
  bool psf = false;
  EXPECT_TRUE(codec.SetupSMPTEFormatterDeformatters(k1080psf, psf));
  EXPECT_TRUE(psf);
  EXPECT_EQ(board.Registers(kDnx + 16392, 16),
            (Words{0x4014, 0x2230, 0x3233, 0x5247, 0x3463, 0xA465, 0, 0, 0, 0, 2, 3, 4, 826, 830, 2750}));
  EXPECT_EQ(board.Registers(kDnx + 16384, 5),
            (Words{HighLow(1, 563), HighLow(21, 560), HighLow(564, 1125), HighLow(584, 1123), HighLow(3580, 5500)}));
  // Writes 0 to 15 fill the sixteen formatter registers, so write 16 is the first of the
  // deformatter.
  EXPECT_EQ(board.Writes().at(16).reg, kDnx + 16384);

  EXPECT_TRUE(codec.SetSMPTEDeformatter({.mode = 21}));
  EXPECT_EQ(board.Register(kDnx + 16384), 0x80040109u);
  EXPECT_EQ(console.TakeErrors(), "");

  EXPECT_TRUE(codec.SetupSMPTEFormatterDeformatters(VEXA_VideoFormat_2048x1080p_6000, psf));
  // The flag was true from the psf call above, so this shows that it is cleared as well as set.
  EXPECT_FALSE(psf);
  EXPECT_EQ(board.Registers(kDnx + 16405, 3), (Words{148, 152, 2200}));
  // The text appears although the call succeeds and programs the raster.
  EXPECT_THAT(console.TakeErrors(), EndsWith("formatterMode == eFormatter_2Kp50 UNDEFINED\n\n"));
}

TEST_F(DnxCore, RefusesARasterThatItHasNoRowFor) {
  // Preset to true, so that a refused call that touched the flag would show.
  bool psf = true;
  EXPECT_FALSE(codec.SetupSMPTEFormatterDeformatters(VEXA_VideoFormat_1280x720p_2500, psf));
  EXPECT_TRUE(psf);
  EXPECT_FALSE(codec.SetSMPTEFormatter({.mode = 33}));
  EXPECT_FALSE(codec.SetSMPTEDeformatter({.mode = 33}));
  EXPECT_THAT(board.Log(), IsEmpty());
  // For mode 33 only the deformatter prints a line; SetSMPTEFormatter refuses it silently.
  EXPECT_EQ(console.TakeErrors(),
            "SetupSMPTEFormatterDeformatters: Unable to find an appropriate Formatter/Deformatter for format 12\n"
            "CDNXCodec::SetSMPTEDeformatter: Unknown Formatter (33)\n");
}

TEST_F(DnxCore, ReachesItsPlainRegisters) {
  // In the revision word at offset 1 the top byte is the major number, 3, the next the minor, 2,
  // and the low half is ignored. The 0x104 at offset 4 is the control word: the loopback call
  // below clears 0x100 of it and the frame-valid call 0x4.
  board.SetRegisters(kDnx, {0xD0, 0x0302FFFF, 0, 0, 0x104, 0, 0x60, 0x70, 0x80});
  Words values(4);
  uint16_t major = 0;
  uint16_t minor = 0;
  EXPECT_TRUE(codec.ReadDeviceID(values[0]) && codec.GetStatus(values[1]) && codec.GetInterruptBits(values[2]) &&
              codec.GetInterruptEnable(values[3]) && codec.ReadRevision(major, minor));
  EXPECT_EQ(values, (Words{0xD0, 0x60, 0x70, 0x80}));
  EXPECT_EQ(HighLow(major, minor), HighLow(3, 2));

  EXPECT_TRUE(codec.EnableDiagnosticLoopback(false) && codec.SetEncoderFrameValid(false) && codec.ResetDecoder());
  EXPECT_THAT(board.Writes(),
              ElementsAre(Write(kControl, 4), Write(kControl, 0), Write(kDnx + 3, 0x30), Write(kDnx + 3, 0)));
}

TEST_F(DnxCore, ReportsEveryFailedAccess) {
  bool psf = false;
  ExpectFalseForEveryFailure([&] { return codec.Initialize(false, false); });
  ExpectFalseForEveryFailure([&] { return codec.SetupSMPTEFormatterDeformatters(k1080i, psf); });
  ExpectFalseForEveryFailure([&] { return codec.EnableDiagnosticLoopback(true); });
  ExpectFalseForEveryFailure([&] { return codec.SetEncoderFrameValid(true); });

  board.ClearLog();
  board.FailMessage(0, kBroken);
  EXPECT_FALSE(codec.SetSMPTEFormatter({}));
  EXPECT_EQ(board.Writes().size(), 15u);
}

TEST_F(DnxCore, KnowsTheFramesOfDNxHDOnly) {
  // A VCID without an entry gives 0, so a caller has to check for 0 before it relies on a size or
  // bit rate.
  EXPECT_EQ(CDNXCodec::GetDNXFrameSize(1253), 188416u);
  EXPECT_EQ(CDNXCodec::GetDNXFrameSize(1271), 0u);
  EXPECT_EQ(console.TakeErrors(),
            "GetDNXFrameSizeDNx Frame Size = 188416\nGetDNXFrameSizeDNx Frame Size Undefined (return 0)\n");
  EXPECT_EQ(CDNXCodec::GetDNXFrameSize(0x24F9), 0u);
  EXPECT_EQ(CDNXCodec::GetDNXBitRate(1237), 145u);
  EXPECT_EQ(CDNXCodec::GetDNXBitRate(1), 0u);
}

}  // namespace
}  // namespace vexa::test
