/*
 * Checks the register words that the LVDS output widget produces on a simulated board. SetFormat
 * wraps a video format in a configuration and hands it to the widget, which fills a block of
 * eleven words from kBase on; the cases compare that block word for word. The others cover a raw
 * configuration row, refused arguments, the mode bits and source selection, and the description of
 * the registers. Failing accesses are injected to see which status comes back.
 */
#include "vexa/widgets/codec/imb_lvds_out_widget.h"

#include <functional>

#include "tests/widgets/codec/codec_test.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::test {
namespace {

using Widget = VexaIMBLVDSOutWidget;

constexpr uint32_t kBase = 1216;

class LvdsOut : public WidgetTest<Widget, kGorrin> {
 protected:
  QazStatus SetFormat(VexaVideoFormat format) {
    const VexaVideoConfiguration picture(format);
    return widget.SetSourceConfiguration(&picture);
  }
};

TEST_F(LvdsOut, ProgramsTheRasterAndOnlyThe4KBitOfItsModes) {
  // Words 2 to 4 are the active width, the total width and the total lines. Words 5 and 6 span
  // 1080 lines inclusive in every row, 1121 - 42 + 1 as well as 1097 - 18 + 1, even for the
  // 2160-line format.
  const std::pair<VexaVideoFormat, Words> cases[] = {
      {k1080p24, {0xFFFFFBFF, 0, 1920, 5500, 1125, 42, 1121, 0, 0, 0, 5156}},
      {VEXA_VideoFormat_1920x1080p_5000, {0xFFFFFBFF, 0, 1920, 2640, 1125, 42, 1121, 0, 0, 0, 2474}},
      {VEXA_VideoFormat_4096x2160p_3000_Dual, {0xFFFFFFFF, 0, 4096, 4500, 1100, 18, 1097, 0, 0, 0, 4218}},
      {VEXA_VideoFormat_2048x1080p_5994, {0xFFFFFBFF, 0, 2048, 2250, 1100, 18, 1097, 0, 0, 0, 2109}},
  };
  // Word 0 starts with all bits set, so 0xFFFFFBFF shows that bit 10 alone was cleared. The nines
  // would show up in the comparison if a raster word were left unwritten.
  board.SetRegisters(kBase, {0xFFFFFFFF, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9});
  for (const auto& [format, words] : cases) {
    EXPECT_EQ(SetFormat(format), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Registers(kBase, 11), words) << format;
  }
  ExpectEveryFailureReported([&] { return SetFormat(k1080p24); }, StatusOne::kSucceeds);
}

TEST_F(LvdsOut, ProgramsARowGivenAsThirteenWords) {
  // The row is filled by position. Its words 2 to 9 go to the registers with the same offsets, and
  // its last word goes to register 10. The values 7, 8 and 9 prove three columns that are 0 for
  // the formats above.
  const VexaIMBLVDSOutHwCfg row{161, 0x80000000, 4096, 5500, 1100, 18, 1097, 7, 8, 9, 0, 0, 5156};
  board.SetRegisters(kBase, {0xFFFFFBFF});
  EXPECT_EQ(widget.SetupHardwareConfig(&row), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase, 11), (Words{0xFFFFFFFF, 0, 4096, 5500, 1100, 18, 1097, 7, 8, 9, 5156}));
}

TEST_F(LvdsOut, WritesNothingForWhatItRefuses) {
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(SetFormat(k1080i), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(SetFormat(VEXA_VideoFormat_4096x2160p_2400_Quad), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(widget.SetSourceConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetupHardwareConfig(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.RegisterRead(0, nullptr, 1, 0), QAZ_STATUS_NULL);
  // This getter answers NO_FEATURE before it looks at the pointer, and a source that the widget
  // cannot take is answered with NULL.
  EXPECT_EQ(widget.GetSourceConfiguration(nullptr), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(widget.SetVideoSourceLinkA(VEXA_VideoSource_ProResDecoderA), QAZ_STATUS_NULL);
  // The log holds reads as well as writes, so a refusal must come before the first access of
  // either kind.
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(LvdsOut, ReachesItsWordsByOffsetFromItsBase) {
  // The value is passed unshifted along with its mask and shift. 0xA5 shifted by 8 gives 0xA500,
  // from which the read below takes the top digit: 0xA500 & 0xF000, shifted down by 12, is 0xA.
  EXPECT_EQ(widget.RegisterWrite(3, 0xA5, 0xFF00, 8), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 3, 0xA5, 0xFF00, 8)));
  ExpectStraightRead(board, kBase + 3, 0xA, [&](uint32_t* value) { return widget.RegisterRead(3, value, 0xF000, 12); });
}

TEST_F(LvdsOut, SwitchesModesAndSources) {
  ExpectFields<Widget, bool>(board, widget, kBase,
                             {{&Widget::Set3DEnabled, &Widget::Get3DEnabled, 0, 0x200},
                              {&Widget::Set4KEnabled, &Widget::Get4KEnabled, 0, 0x400}});
  // A read answered 1 is taken, with the driver's 0. std::invoke, as GCC's vptr check misreads
  // `(widget.*member)(...)` on a fixture's member.
  for (const auto get : {&Widget::Get3DEnabled, &Widget::Get4KEnabled}) {
    // Starts as true so that the 0 taken from the failed read is visible.
    bool enabled = true;
    board.FailReads(kBase, sim::Failure::Status(QazStatus{1}));
    EXPECT_EQ(std::invoke(get, widget, enabled), QAZ_STATUS_SUCCESS);
    EXPECT_FALSE(enabled);
    board.ClearFailures();
    ExpectEveryFailureReported([&] { return std::invoke(get, widget, enabled); }, StatusOne::kSucceeds);
  }
  EXPECT_EQ(widget.SetVideoSourceLinkA(VEXA_VideoSource_IPXJP2KDecLinkA), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoSourceLinkB(VEXA_VideoSource_IPXJP2KDecLinkB), QAZ_STATUS_SUCCESS);
  // Both links share one word: link B's code 20 is in the upper half and link A's 19 in the lower.
  // Setting B must leave A's half alone.
  EXPECT_EQ(board.Register(kBase + 63), HighLow(20, 19));
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceLinkA), VEXA_VideoSource_IPXJP2KDecLinkA);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceLinkB), VEXA_VideoSource_IPXJP2KDecLinkB);

  // Only success itself gives a source.
  ExpectReadAnsweredOneRefused(board, kBase + 63, widget, &Widget::GetVideoSourceLinkB, VEXA_VideoSource_Unused);
  VexaVideoSource source = VEXA_VideoSource_Unused;
  ExpectEveryFailureReported([&] { return widget.GetVideoSourceLinkA(source); }, StatusOne::kStops);
  // The variable began as Unused, so a successful call has filled it and the failed ones have not
  // spoiled it.
  EXPECT_EQ(source, VEXA_VideoSource_IPXJP2KDecLinkA);
}

TEST_F(LvdsOut, DescribesItsRegisters) {
  // This is not the count of the eleven consecutive raster words, since InputSelect lies apart
  // from them at offset 63.
  EXPECT_EQ(widget.GetNumberOfRegisters(), 11u);
  EXPECT_THAT(Layout(widget, "Config"),
              EndsWith("4K[10]{0=Disable,1=Enable} Mode[24]{0=444,1=422 1,2=422 2,3=422 3D} TestMode[25]"));
  EXPECT_EQ(Layout(widget, "InputSelect"), "63: InSelLinkA[0:7] InSelLinkB[16:23]");
}

}  // namespace
}  // namespace vexa::test
