/*
 * Runs two HDMI receiver widgets against a simulated input chip whose register maps are reached
 * over I2C through a few board registers. A test plugs in a signal and repeats PeriodicUpdate
 * until no further pass is asked for, then checks the format found, the measurements copied into
 * the block and the chip registers written. Tests typed over both receivers hold what they share;
 * the rest pin where they differ, above all in how they report failures. Failures are injected by
 * message, by board register or by chip register, and some behaviour is steered by environment
 * variables.
 */
#include <cstdlib>
#include <numeric>

#include "sim/models/hdmi_multi_map_input.h"
#include "tests/support/widget_test.h"
#include "vexa/common/display/display_id.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/hdmi/hdmi_in_adv7619_widget.h"
#include "vexa/widgets/hdmi/hdmi_in_v2_widget.h"

namespace vexa::test {
namespace {

using sim::HdmiSignal;
using sim::I2cWrite;
using testing::HasSubstr;
using testing::Not;
using Input = sim::HdmiMultiMapInput;
using V2 = VexaHDMIInV2Widget;
using Adv = VexaHDMIInAdv7619Widget;

// A failure of the transport itself, as distinct from an access that completes with some other
// status.
constexpr auto kBroken = sim::Failure::Transport();

/// An environment variable until the end of the scope.
class Variable {
 public:
  // An existing value is replaced. The name is kept as a pointer, so it has to outlive the object,
  // as a literal does.
  Variable(const char* name, const char* value) : mName(name) { setenv(name, value, 1); }
  // Removes the variable and does not bring back a value from before, so later tests start without
  // it.
  ~Variable() { unsetenv(mName); }

 private:
  const char* mName;
};

// Fixture shared by both receivers, which differ in widget class, board and first register. The
// base class depends on a template argument, so its members have to be reached through this.
template <typename W, const BoardKind& kKind, uint32_t kFirstRegister>
class MultiMapInput : public WidgetTest<W, kKind> {
 public:
  using Widget = W;
  static constexpr uint32_t kBase = kFirstRegister;
  static constexpr uint32_t kVideoSetup = kBase + 2;

 protected:
  // Makes one pass. True means that the widget wants another one soon, not that something has
  // changed.
  bool Update() { return Get(this->widget, &W::PeriodicUpdate); }
  int Format() { return Get(this->widget, &W::GetVideoFormat); }

  // Makes passes until none is asked for, and gives the format.
  int Settle() {
    // Allows six passes. If the sixth still asks for more, the result is -1, which cannot be
    // mistaken for format 0, the answer when there is no known format.
    for (int passes = 1; Update(); ++passes) {
      if (passes == 6) return -1;
    }
    return Format();
  }

  int Follow(const HdmiSignal& signal) {
    input.Plug(signal);
    return Settle();
  }

  // The maps that were written to, each with the number of bytes in a row.
  std::vector<std::pair<int, int>> Runs() const {
    std::vector<std::pair<int, int>> runs;
    // Writes to one map in succession count as one run, and coming back to a map opens a new one:
    // 4C, 4C, 34, 4C gives {4C, 2}, {34, 1}, {4C, 1}. This pins the order of the maps without
    // listing each byte.
    for (const I2cWrite& write : input.Bus().Writes()) {
      if (runs.empty() || runs.back().first != write.device) runs.emplace_back(write.device, 0);
      ++runs.back().second;
    }
    return runs;
  }

  // Fails the access after each selection of that register of that map.
  void FailChipRegister(uint32_t map, uint32_t reg) {
    this->board.OnWrite(kBase, [this, map, reg](uint32_t control) {
      // The control word has the chip register in its low byte and the map above it, so map 0x4C
      // with register 0x02 is 0x4C02; the mask drops the higher bits. Message 0 is the next one,
      // the access that follows the selection. The flag is read at each write, so a test can end
      // the failures later.
      if (failing && (control & 0x7FFF) == (map << 8 | reg)) this->board.FailMessage(0, kBroken);
    });
  }

  // Has to be declared before the three maps, which are taken from it while the members are
  // initialised in order.
  Input& input = this->board.template Attach<Input>(kBase);
  sim::I2cChip& io = input.Map(Input::kIo);
  sim::I2cChip& hdmi = input.Map(Input::kHdmi);
  sim::I2cChip& packets = input.Map(Input::kInfoFrame);
  bool failing = true;
};

using HdmiInV2 = MultiMapInput<V2, kDunmo, 3648>;
using HdmiInAdv7619 = MultiMapInput<Adv, kVelm, 960>;

// The checksums identify the two blocks of an EDID; the other fields are what a parser must make
// of them.
struct EdidFacts {
  uint8_t baseChecksum;
  uint8_t extensionChecksum;
  uint32_t maxMHz;
  bool deepColor36;
  bool quad30;
  bool yCbCr420;
  uint32_t audioChannels;
};

// Checks the bytes themselves and then what VexaDisplayID reads from them. The EDID is taken by
// value because the callback below needs a pointer that is not const.
void ExpectEdid(sim::Edid edid, const EdidFacts& facts) {
  // Each block of 128 bytes has to add up to zero in a byte, its checksum included.
  EXPECT_EQ(std::accumulate(edid.begin(), edid.begin() + 128, 0) % 256, 0);
  EXPECT_EQ(std::accumulate(edid.begin() + 128, edid.end(), 0) % 256, 0);
  EXPECT_EQ(edid[127], facts.baseChecksum);
  EXPECT_EQ(edid[255], facts.extensionChecksum);

  VexaDisplayID display;
  display.SetRegisterCallback(
      [](void* context, uint8_t block, uint8_t reg, uint8_t& value) {
        // Turns a block and an offset into an index, so block 1 with register 127 is byte 255. A
        // request beyond the second block throws instead of reading past the array.
        value = static_cast<sim::Edid*>(context)->at(block * 128 + reg);
        return QAZ_STATUS_SUCCESS;
      },
      &edid);
  ASSERT_EQ(display.UpdateStatus(), QAZ_STATUS_SUCCESS);
  const auto video = Get(display, &VexaDisplayID::GetVideoStatus);
  EXPECT_EQ(video.protocol, VEXA_DisplayIDProtocol_HDMI);
  EXPECT_EQ(video.maxTMDSClock, facts.maxMHz);
  EXPECT_EQ(video.deepColor36, facts.deepColor36);
  EXPECT_EQ(video.quad30, facts.quad30);
  EXPECT_EQ(video.yCbCr420, facts.yCbCr420);
  EXPECT_EQ(Get(display, &VexaDisplayID::GetAudioStatus).channels, facts.audioChannels);
}

template <typename Fixture>
class MultiMapHdmiIn : public Fixture {};
using Receivers = testing::Types<HdmiInV2, HdmiInAdv7619>;
TYPED_TEST_SUITE(MultiMapHdmiIn, Receivers);

TYPED_TEST(MultiMapHdmiIn, FollowsASourceAsItComesChangesAndGoes) {
  ASSERT_EQ(this->widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(this->Settle(), 0);

  // The formats are given as enum values. Rates that lie close together must still be told apart,
  // such as 34 for 59.94 Hz and 35 for 60 Hz, and the last two signals show that 10- and 12-bit
  // colour does not change the format found.
  const std::pair<HdmiSignal, int> cases[] = {
      {sim::kHdmi1080p5994, 34},
      {sim::kHdmi1080p60, 35},
      {sim::kHdmi1080i2997, 19},
      {sim::kHdmi720p50, 15},
      {sim::kHdmi480i2997, 4},
      {sim::kHdmi480p5994, 6},
      {sim::kHdmi576i25, 8},
      {sim::kHdmi576p50, 9},
      {sim::kHdmi1080p24.As(HdmiSignal::kRgb, 10), 27},
      {sim::kHdmi720p5994.As(HdmiSignal::kRgb, 12), 16},
  };
  for (const auto& [signal, format] : cases) EXPECT_EQ(this->Follow(signal), format);
  EXPECT_EQ(Get(this->widget, &TypeParam::Widget::GetVesaFormat), 57);

  this->input.Unplug();
  EXPECT_EQ(this->Settle(), 0);
  // The same signal as the last one before the unplugging. It has to be found again and not be
  // passed over as unchanged.
  EXPECT_EQ(this->Follow(sim::kHdmi720p5994), 16);
}

TYPED_TEST(MultiMapHdmiIn, CopiesTheMeasurementsIntoTheBlock) {
  this->Follow(sim::kHdmi1080i25);
  // Each register holds two measurements, the first in the upper half. The blanking of 720 is 528
  // + 44 + 148, and the two fields have 562 and 563 lines, 1125 together.
  EXPECT_THAT(this->board.Registers(this->kBase + 10, 5),
              ElementsAre(1920 << 16 | 2640, 148 << 16 | 528, 720 << 16 | 44, 540 << 16 | 562, 540 << 16 | 563));
  this->Follow(sim::kHdmi1080p60);
  // The second field's register has to be cleared for a progressive signal, or it would keep the
  // values of the interlaced one before.
  EXPECT_THAT(this->board.Registers(this->kBase + 13, 2), ElementsAre(1080 << 16 | 1125, 0));
}

TYPED_TEST(MultiMapHdmiIn, DecodesEveryFieldOfTheAviInfoFrame) {
  this->input.Plug(sim::kHdmi1080p60);
  uint16_t reg = 1;
  for (const uint8_t byte : {0xD9, 0x9A, 0xDB, 0xC1, 0x6F, 1, 2, 3, 4, 5, 6, 7, 8})
    this->packets.SetRegister(reg++, byte);
  this->Settle();
  // Bar positions go low byte first, so the bytes 1 and 2 make 0x201. The code is 0xC1 without its
  // top bit, 65, and the repetition is the low half of 0x6F plus one, 16.
  const VEXA_HDMI_AVI_Params expected{1, 2, 1, 2, 10, 1, 2, 3, 2, 5, 1, 2, 16, 1, 0x201, 0x403, 0x605, 0x807, 65};
  EXPECT_EQ(Get(this->widget, &TypeParam::Widget::GetAVIframeData), expected);

  // With 3 in this register the new code in 0x04 is not taken over, and the values decoded earlier
  // stay.
  this->packets.SetRegister(0xE1, 3);
  this->packets.SetRegister(0x04, 16);
  this->Settle();
  EXPECT_EQ(Get(this->widget, &TypeParam::Widget::GetAVIframeData), expected);
}

TYPED_TEST(MultiMapHdmiIn, FollowsThe3DStructure) {
  HdmiSignal signal = sim::kHdmi1080p24;
  // In the setup word 0x40000000 stands for any 3D signal, and bits 20 to 23 carry the structure:
  // 8 gives 0x00800000. Structure 0 also sets the top bit. Structure 7 is programmed like 6,
  // although its 3D format is reported like that of 2.
  const struct {
    uint8_t structure;
    int format3D;
    uint32_t setup;
  } cases[] = {{0, 2, 0xC0000000}, {8, 3, 0x40800000}, {6, 4, 0x40600000}, {7, 5, 0x40600000}, {2, 5, 0x40200000}};
  for (const auto& [structure, format3D, setup] : cases) {
    signal.structure3D = structure;
    this->Follow(signal);
    EXPECT_EQ(Get(this->widget, &TypeParam::Widget::Get3DFormat), format3D);
    EXPECT_EQ(this->board.Register(this->kVideoSetup) & 0xC0F00000, setup);
  }
}

TYPED_TEST(MultiMapHdmiIn, SwitchesTo4KOnceAndBackForTheNextSource) {
  sim::I2cChip& dpll = this->input.Map(Input::kDpll);
  this->Follow(sim::kHdmi4K24);
  EXPECT_EQ(this->io.Register(0xDD), 0xA0);
  EXPECT_EQ(dpll.Register(0xC3), 0x80);
  EXPECT_EQ(this->board.Register(this->kVideoSetup) & 0x10000000, 0x10000000u);

  this->input.Bus().ClearLog();
  this->io.SetRegister(0x6A, 0);  // The clock goes before the infoframes do.
  this->Update();
  // A lost clock alone must not switch the chip back, so this pass has no write to the DPLL map.
  // The switch comes with the next source.
  EXPECT_THAT(this->Runs(), Not(testing::Contains(testing::Key(Input::kDpll))));

  EXPECT_EQ(this->Follow(sim::kHdmi1080p60), 35);
  EXPECT_EQ(this->io.Register(0xDD), 0);
  EXPECT_EQ(dpll.Register(0xC3), 0);
  EXPECT_EQ(this->board.Register(this->kVideoSetup) & 0x10000000, 0u);
}

TYPED_TEST(MultiMapHdmiIn, SurvivesAnyFailedMessageOfAPass) {
  this->board.SetLogging(false);
  this->Follow(sim::kHdmi1080i25);
  const size_t before = this->board.MessageCount();
  // A pass with nothing new to find, made to count its messages. The loop then fails each of them
  // in turn, from the last to the first.
  this->Update();
  for (size_t message = this->board.MessageCount() - before; message-- > 0;) {
    this->board.FailMessage(message, kBroken);
    this->Update();
    this->board.ClearFailures();
    // Whatever the failed message has spoilt, clean passes must lead back to format 18, 1080i25.
    ASSERT_EQ(this->Settle(), 18) << message;
  }
}

TYPED_TEST(MultiMapHdmiIn, ReadsTheBlocksStatusUnderTheGeneralRule) {
  bool flag = false;
  this->ExpectEveryFailureReported([&] { return this->widget.GetHVLocked(flag); }, StatusOne::kSucceeds);
  this->ExpectEveryFailureReported([&] { return this->widget.IsProgressiveTransport(flag); }, StatusOne::kSucceeds);
}

TYPED_TEST(MultiMapHdmiIn, ProgramsNoFormatWithTheCodesOf1080i) {
  // Gives the setup register other codes first, so the value below cannot be a leftover.
  this->Follow(sim::kHdmi576p50);
  EXPECT_EQ(this->widget.VideoFormatChanged(VEXA_VideoFormat_Unknown), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(this->board.Register(this->kVideoSetup) & 0xF0703, 0x40000u);
}

TEST_F(HdmiInV2, DecodesTheVendorInfoFrame) {
  // The top three bits of byte 4 say what follows: 0x20 announces a 4K code in byte 5. Codes 1 to
  // 4 exist, so 4 is taken as 4K, while 0 and 5, just outside, are not. Another version is
  // refused, and the outputs are then set all the same.
  const struct {
    uint8_t version, byte4, byte5;
    QazStatus status;
    int format3D, status4K;
  } cases[] = {
      {1, 0x00, 3, QAZ_STATUS_SUCCESS, 1, 2}, {1, 0x20, 0, QAZ_STATUS_SUCCESS, 1, 2},
      {1, 0x20, 4, QAZ_STATUS_SUCCESS, 1, 1}, {1, 0x20, 5, QAZ_STATUS_SUCCESS, 1, 2},
      {1, 0xA0, 1, QAZ_STATUS_SUCCESS, 0, 2}, {2, 0x20, 1, QAZ_STATUS_BAD_PARAM, 0, 2},
  };
  VexaHDMI_3D_FORMAT format3D{};
  VexaHDMI4KStatus status4K{};
  // The reader is called here outside a pass, so the test selects the map itself.
  ASSERT_EQ(widget.SelectBank(0x3E, true), QAZ_STATUS_SUCCESS);
  // The type of a vendor infoframe, without which the bytes below would not be taken for one.
  packets.SetRegister(0xEC, 0x81);
  for (const auto& expected : cases) {
    packets.SetRegister(0xED, expected.version);
    packets.SetRegister(0x58, expected.byte4);
    packets.SetRegister(0x59, expected.byte5);
    EXPECT_EQ(widget.ReadVSIInfoFrameData(format3D, status4K), expected.status);
    EXPECT_EQ(format3D, expected.format3D);
    EXPECT_EQ(status4K, expected.status4K);
  }

  // Messages count from 0, so this is the tenth from here. The status is not handed on as it is:
  // busy comes back as an I/O error.
  board.FailMessage(9, sim::Failure::Status(QAZ_STATUS_BUSY));
  EXPECT_EQ(widget.ReadVSIInfoFrameData(format3D, status4K), QAZ_STATUS_IO);
}

TEST_F(HdmiInV2, LoadsEveryMapAndSucceedsWithoutAChip) {
  ASSERT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  // The order of the maps and the number of bytes for each. The run of 256 is the EDID with its
  // two blocks.
  const std::pair<int, int> runs[] = {{0x4C, 8}, {0x34, 17}, {0x4C, 15}, {0x22, 2}, {0x36, 256},
                                      {0x32, 2}, {0x26, 3},  {0x34, 22}, {0x4C, 3}, {0x26, 3}};
  EXPECT_THAT(Runs(), ElementsAreArray(runs));
  EXPECT_THAT(board.WrittenTo(kBase + 18), testing::Contains(1));
  EXPECT_EQ(clock.SleptMs(), 30);

  EXPECT_EQ(widget.ClearHPD(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(input.Bus().Writes().back(), (I2cWrite{0x32, 0x74, 0}));

  board.FailRegister(kBase, kBroken);
  // The bring-up of this receiver does not report failed accesses. The other receiver does, apart
  // from its reset.
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
}

TEST_F(HdmiInV2, OffersTheEdidThatTheEnvironmentNames) {
  constexpr EdidFacts kDefault{0x96, 0x59, 300, true, true, false, 8};
  // A number without an EDID behind it, negative or too high, selects the default, and so does
  // text that is not a number.
  const std::pair<const char*, EdidFacts> cases[] = {
      {"0", kDefault},
      {"1", {0xC2, 0x99, 230, true, false, false, 0}},
      {"2", {0x69, 0xD2, 300, true, true, false, 8}},
      {"3", {0x4C, 0x0B, 300, false, true, true, 8}},
      {"4", kDefault},
      {"-1", kDefault},
      {"three", kDefault},
  };
  for (const auto& [value, facts] : cases) {
    SCOPED_TRACE(value);
    const Variable variable("QAZHDMIEDID", value);
    // The variable is read during the bring-up, so each choice needs a new one.
    ASSERT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
    ExpectEdid(input.OfferedEdid(), facts);
  }
}

TEST_F(HdmiInV2, SetsTheOutputClockByTheLinkAndTheEnvironment) {
  const auto clockFor = [&](double hertz) {
    HdmiSignal signal = sim::kHdmi1080p60;
    signal.pixelHz = hertz;
    Follow(signal);
    return std::pair<int, int>(io.Register(0x19), hdmi.Register(0x85));
  };
  // 41 MHz is the last clock with the low setting, and 41.01 MHz already gets the other.
  EXPECT_EQ(clockFor(41e6), std::pair(0xC0, 0x11));
  EXPECT_EQ(clockFor(41.01e6), std::pair(0x80, 0x10));
  EXPECT_EQ(clockFor(279e6), std::pair(0x92, 0x10));

  const Variable phase("QAZHDMICLOCKPHASE", "37");
  const Variable invert("QAZHDMIINVERTLLC", "");
  // Only the low five bits of the phase fit: 37 is 32 + 5, so 0x80 becomes 0x85.
  EXPECT_EQ(clockFor(297e6).first, 0x85);
  EXPECT_EQ(io.Register(0x06), 0xA7);
}

TEST_F(HdmiInV2, ProgramsTheBlockFromTheMeasurements) {
  Follow(sim::kHdmi1080i25.As(HdmiSignal::kYCbCr422));
  Update();
  // 192 is sync and back porch, 44 + 148, and 1425600 is 540 lines of 2640 pixels, once for each
  // field. The first vertical offset is 20 lines less the front porch: 52800 - 528 = 52272.
  EXPECT_THAT(board.Registers(kVideoSetup, 7), ElementsAre(0x20050000, 192, 1920, 52272, 56232, 1425600, 1425600));
  EXPECT_EQ(Get(widget, &V2::GetDetectedColorspace), VEXA_HDMIInColorspace_YCbCr422);
  EXPECT_EQ(io.Register(0x03), 0x82);

  Follow(sim::kHdmi576p50);
  Update();
  // The block counts this raster in doubled pixels: 1440 is twice 720, and 995328 is 576 lines of
  // 1728. The second field has no size because the signal is progressive.
  EXPECT_THAT(board.Registers(kVideoSetup, 7), ElementsAre(0x80305, 264, 1440, 76008, 839, 995328, 0));
  EXPECT_EQ(io.Register(0x02) & 0x02, 0x02);
}

TEST_F(HdmiInV2, KnowsTheWideRasters) {
  EXPECT_EQ(Follow(sim::kHdmi2Kp24), 45);
  EXPECT_EQ(Follow(sim::kHdmiUhd25), 169);
  EXPECT_EQ(Follow(sim::kHdmi4K24), 176);
  EXPECT_EQ(Follow(sim::kHdmiUhd5994.As(HdmiSignal::kYCbCr420)), 173);
  EXPECT_EQ(board.Register(kVideoSetup) & 0x1C, 0x14u);

  HdmiSignal packed = sim::kHdmi1080p24;
  packed.structure3D = 0;
  // Frame packing leaves even a known timing without a format. The same signal is 1080p24, format
  // 27, once it is not taken as 3D.
  EXPECT_EQ(Follow(packed), 0);
}

TEST_F(HdmiInV2, TakesARateWithinItsTolerance) {
  HdmiSignal signal = sim::kHdmi1080p60;
  for (const auto& [hertz, rate] : {std::pair{59.8, 11}, {59.5, 0}}) {
    // The whole raster is 2200 by 1125, so the clock alone sets the rate: 59.8 Hz needs 148.005
    // MHz. That still counts as a known rate, while 59.5 Hz gives 0.
    signal.pixelHz = hertz * 2200 * 1125;
    Follow(signal);
    EXPECT_EQ(Get(widget, &V2::GetFrameRate), rate);
  }
}

TEST_F(HdmiInV2, DropsRepeatedPixelsOnlyForInterlacedDvi) {
  // DVI has no infoframe to announce repeated pixels, so the chip is told to drop them. The HDMI
  // signal below needs no such setting.
  EXPECT_EQ(Follow(sim::kHdmi576i25.AsDvi()), 8);
  EXPECT_EQ(hdmi.Register(0x41), 0x11);
  EXPECT_EQ(Get(widget, &V2::GetDVIStatus), VEXA_HDMIInDVIvsHDMI_DVI);

  EXPECT_EQ(widget.SetMode_4K_Non4K(VEXA_HDMI4KStatus_4K), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Follow(sim::kHdmi576i25), 8);
  EXPECT_EQ(hdmi.Register(0x41), 0);
}

TEST_F(HdmiInV2, IsEstablishedOnlyOnceTheBlockIsProgrammed) {
  // The status goes from 1 without a source to 2 while the signal is being taken in and 3 once the
  // block is programmed.
  EXPECT_EQ(Get(widget, &V2::GetConnectionStatus), 1);
  input.Plug(sim::kHdmi1080p60);
  EXPECT_TRUE(Update());
  EXPECT_EQ(Get(widget, &V2::GetConnectionStatus), 2);
  EXPECT_FALSE(Update());  // It measures the clock, and goes on in the HDMI map.
  EXPECT_EQ(Get(widget, &V2::GetConnectionStatus), 3);

  HdmiSignal slower = sim::kHdmi1080p60;  // 50 frames a second on the same clock, so without any event.
  // The line grows to 2640 pixels, and 148.5 MHz over 2640 by 1125 is 50 Hz.
  slower.line.frontPorch = 528;
  input.Plug(slower);
  io.SetRegister(0x6B, 0);
  io.SetRegister(0x83, 0);
  board.FailWrites(kBase + 13, kBroken);
  // The measurements cannot be stored, so the pass asks for another and falls back to status 2.
  // The old format stays until a pass succeeds in full.
  EXPECT_TRUE(Update());
  EXPECT_EQ(Format(), 35);
  EXPECT_EQ(Get(widget, &V2::GetConnectionStatus), 2);

  board.ClearFailures();
  EXPECT_EQ(Settle(), 33);
}

TEST_F(HdmiInV2, WaitsForSoundMeasurementsAndTheAviInfoFrame) {
  HdmiSignal narrow = sim::kHdmi480p5994;
  // A line this short is not accepted as a measurement, so the widget goes on asking for passes
  // and never settles on a format.
  narrow.line.active = 599;
  EXPECT_EQ(Follow(narrow), -1);

  input.Plug(sim::kHdmi1080p60);
  // Takes away the sign that an AVI infoframe has arrived. Sound timing alone is not enough to
  // settle.
  io.SetRegister(0x60, 0);
  EXPECT_EQ(Settle(), -1);

  io.SetRegister(0x60, 1);
  FailChipRegister(Input::kHdmi, 0x25);
  EXPECT_EQ(Settle(), -1);
  failing = false;
  EXPECT_EQ(Settle(), 35);
}

TEST_F(HdmiInV2, TakesA3DSourceWhoseVendorInfoFrameCannotBeReadAsNot3D) {
  HdmiSignal framePacked = sim::kHdmi1080p24;
  framePacked.structure3D = 0;
  ASSERT_EQ(Follow(framePacked), 0);
  ASSERT_EQ(Get(widget, &V2::Get3DFormat), VEXA_HDMI_3D_FORMAT_FramePacked);

  // The infoframe's type can no longer be read. What was known about 3D must then be dropped and
  // not kept, and the format comes back.
  FailChipRegister(Input::kInfoFrame, 0xEC);
  EXPECT_EQ(Settle(), 27);
  EXPECT_EQ(Get(widget, &V2::Get3DFormat), VEXA_HDMI_3D_FORMAT_None);
  EXPECT_EQ(board.Register(kVideoSetup) & 0x80000000, 0u);
}

TEST_F(HdmiInV2, DoesNotWriteBackARegisterThatItCouldNotRead) {
  io.SetRegister(0x02, 0xF0);
  board.OnWrite(kBase, [&](uint32_t control) {
    // Bit 16 is part of this mask and has to be clear, so the failure meets one kind of access to
    // the register and not both.
    if ((control & 0x17FFF) == 0x4C02) board.FailMessage(0, kBroken);
  });
  Update();
  EXPECT_EQ(io.Register(0x02), 0xF0);
}

TEST_F(HdmiInV2, RunsEveryStepAndReportsAFailure) {
  FailChipRegister(Input::kHdmi, 0x86);
  FailChipRegister(Input::kIo, 0xF5);
  FailChipRegister(Input::kIo, 0x04);
  EXPECT_EQ(widget.SetPixelClock(), QAZ_STATUS_IO);
  // The clock could not be read, yet the step after it still ran and wrote the setting for a low
  // clock.
  EXPECT_EQ(io.Register(0x19), 0xC0);
  EXPECT_EQ(widget.ClearHPD(), QAZ_STATUS_IO);
  EXPECT_EQ(widget.SetMode_4K_Non4K(VEXA_HDMI4KStatus_4K), QAZ_STATUS_IO);
  // The chip part failed, but the block was switched to 4K all the same. The other receiver leaves
  // the block alone in this case.
  EXPECT_EQ(board.Register(kVideoSetup), 0x10000000u);
  // Every write runs; the answer is what the last one answered.
  std::vector<QazStatus> answers(19, QAZ_STATUS_SUCCESS);
  answers.push_back(QazStatus{1});
  EXPECT_EQ(ExpectEveryFailureReportedAnsweringOne(
                [&] { return widget.VideoFormatChanged(VEXA_VideoFormat_1280x720p_5000); }),
            answers);

  ExpectEveryFailureReported([&] { return widget.SelectBank(0x4C, false); }, StatusOne::kSucceeds);

  input.SetRamReady(false);
  clock.Restart();
  EXPECT_EQ(widget.SelectBank(0x4C, true), QAZ_STATUS_TIMEOUT);
  // The wait for the map to be fetched is bounded at 200 ms on the simulated clock.
  EXPECT_EQ(clock.SleptMs(), 200);
}

TEST_F(HdmiInV2, LogsAndDumpsOnlyWhenTheEnvironmentAsks) {
  testing::internal::CaptureStderr();
  Follow(sim::kHdmi1080p60);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  const Variable log("QAZHDMILOG", "");
  // A new object is mapped once the variable is set, because the fixture's own was made before
  // that.
  V2& logging = Map<V2>();
  HdmiSignal signal = sim::kHdmi1080i2997;
  signal.structure3D = 8;
  testing::internal::CaptureStderr();
  for (const HdmiSignal& next : {signal, sim::kHdmi1080i2997}) {
    input.Plug(next);
    for (int pass = 0; pass < 3; ++pass) Get(logging, &V2::PeriodicUpdate);
  }
  // A plain member, reached as a client takes it.
  void (V2::*plainLog)(int, const char*, int, const char*, ...) = &V2::Log;
  (logging.*plainLog)(7, "", -2, "%300s\n", "cut");
  const std::string text = testing::internal::GetCapturedStderr();
  for (const char* line : {" ] TMDS @ 74.1797 MHz \n", "AVI CEA-VIC 5 = 1920x1080i 59.94Hz/60Hz\n[",
                           "HDMI mode, selected VESA format: HDMI 1920x1080i 60Hz\n", "3D format: Side-by-side\n",
                           "3D format: None\n", "Videoformat:1080i2997 (19)\n"}) {
    EXPECT_THAT(text, HasSubstr(line));
  }
  EXPECT_THAT(text, testing::EndsWith("\nError -2: " + std::string(245, ' ') + "\n"));

  // The dump is asked for on the fixture's older object, so this variable takes effect without a
  // new one. It prints to the standard output, not to the error stream of the log.
  const Variable dump("QAZHDMIDUMP", "");
  testing::internal::CaptureStdout();
  Update();
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              HasSubstr("\nIO   60: 01 00 00 00 00 00 00 00 00 00 53 00 00 00 00 01 \n"));
}

TEST_F(HdmiInV2, LogsTheBarsOfTheAviInfoFrame) {
  const Variable log("QAZHDMILOG", "");
  V2& logging = Map<V2>();
  input.Plug(sim::kHdmi1080p60);
  uint16_t reg = 1;
  for (const uint8_t byte : {0xD9, 0x9A, 0xDB, 0xC1, 0x6F, 1, 2, 3, 4, 5, 6, 7, 8}) packets.SetRegister(reg++, byte);
  testing::internal::CaptureStderr();
  for (int pass = 0; pass < 3; ++pass) Get(logging, &V2::PeriodicUpdate);
  // Bytes 5 and 6 make 0x605, 1541, and bytes 7 and 8 make 0x807, 2055.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(" .. Pixel end Left Bar 1541, start right bar 2055\n"));
}

TEST_F(HdmiInV2, LogsAChipWriteThatDoesNotSucceed) {
  const Variable log("QAZHDMILOG", "");
  V2& logging = Map<V2>();
  // A status of 1 is no failure elsewhere, but here it is logged as one and still handed to the
  // caller as it is.
  board.FailWrites(kBase + 1, sim::Failure::Status(QazStatus{1}));
  testing::internal::CaptureStderr();
  EXPECT_EQ(logging.WriteI2c(0x19, 0x80), QazStatus{1});
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("I2C write failed 19 <- 80"));
}

// Hides each plain member of the widget with another result, which would not compile over a virtual one.
class PlainV2 : public V2 {
 public:
  void GetVideoConfiguration(VexaVideoConfiguration* /*configuration*/) { ADD_FAILURE() << "asked"; }
  void GetVideoFormat(VexaVideoFormat& /*format*/) {}
  void Get3DFormat(VexaHDMI_3D_FORMAT& /*format3D*/) {}
  void GetVesaFormat(VexaVesaFormat& /*vesa*/) {}
  void GetAVIframeData(VEXA_HDMI_AVI_Params& /*params*/) {}
  void GetHVLocked(bool& /*locked*/) {}
  void IsProgressiveTransport(bool& /*progressive*/) {}
  void DetermineInterlacedInput(bool& /*interlaced*/) {}
};

TEST(HdmiInV2Format, IsThatOfItsOwnConfiguration) {
  PlainV2 widget;
  VexaVideoFormat format = VEXA_VideoFormat_1920x1080i_2500;
  // The qualified name reaches the hidden member. It has to use the widget's own configuration,
  // since a call to the one above would report a failure, and it must overwrite the value passed
  // in.
  EXPECT_EQ(widget.V2::GetVideoFormat(format), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
}

// A configuration given with a status of 1.
class UnsureAdv : public Adv {
 public:
  QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration) override {
    // Puts in a real format, so the test can tell whether it is used in spite of the status.
    configuration->SetVideoFormat(VEXA_VideoFormat_1920x1080i_2500);
    return QazStatus{1};
  }
};

TEST(HdmiInAdv7619Format, IsOnlyThatOfAConfigurationGivenWithSuccess) {
  UnsureAdv widget;
  VexaVideoFormat format = VEXA_VideoFormat_1280x720p_5000;
  EXPECT_EQ(widget.GetVideoFormat(format), QazStatus{1});
  // The status of 1 goes back to the caller, but a format is taken from the configuration only on
  // plain success.
  EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
}

TEST_F(HdmiInV2, CropsAndDescribesItsRegisters) {
  EXPECT_EQ(widget.CropStartOffset(64), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.CropEndOffset(1983), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.EnableCrop(true), QAZ_STATUS_SUCCESS);
  // Start, end and switch share one register: 64 is 0x040 in the low bits, 1983 is 0x7BF from bit
  // 12, and bit 24 turns the crop on. Both ends belong to the picture, which leaves 1920 pixels.
  EXPECT_EQ(board.Register(kBase + 16), 0x17BF040u);

  EXPECT_EQ(widget.GetNumberOfRegisters(), 19u);
  EXPECT_THAT(Layout(widget, "i2c1Control"), testing::EndsWith("1RamDataStatus[28]{0=1RamDataBusy,1=1RamDataReady}"));
}

TEST_F(HdmiInAdv7619, LoadsEveryMapAndItsEdid) {
  ASSERT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  const std::pair<int, int> runs[] = {{0x4C, 8}, {0x34, 1},  {0x4C, 14},  {0x22, 1}, {0x32, 2},
                                      {0x26, 3}, {0x34, 21}, {0x36, 256}, {0x34, 1}};
  EXPECT_THAT(Runs(), ElementsAreArray(runs));
  EXPECT_EQ(clock.SleptMs(), 50);
  ExpectEdid(input.OfferedEdid(), {0x93, 0xCA, 150, true, false, false, 8});
}

TEST_F(HdmiInAdv7619, ReportsFailedWritesButThatOfTheReset) {
  board.OnWrite(kBase + 1, [&](uint32_t data) {
    // Matches just the write of 0x80 to chip register 0xFF, the reset, whose failure is tolerated.
    // The register comes from the last control word and the value from the data word.
    if ((board.Register(kBase) & 0xFF) == 0xFF && (data & 0xFF) == 0x80) board.FailMessage(0, kBroken);
  });
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);

  FailChipRegister(Input::kCp, 0xBA);
  FailChipRegister(Input::kHdmi, 0x86);
  FailChipRegister(Input::kIo, 0xDD);
  input.Bus().ClearLog();
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_IO);
  // The last write of the bring-up still happens after the failures before it, so an I/O error
  // does not mean that it stopped early.
  EXPECT_EQ(input.Bus().Writes().back(), (I2cWrite{0x34, 0x6C, 0x04}));

  VexaVideoFormat format = VEXA_VideoFormat_720x576i_2500;
  EXPECT_EQ(widget.SetPixelClock(format), QAZ_STATUS_IO);
  EXPECT_EQ(io.Register(0x19), 0xC0);

  VexaHDMI4KStatus status = VEXA_HDMI4KStatus_Non4K;
  EXPECT_EQ(widget.SetMode_4K_Non4K(status), QAZ_STATUS_IO);
  // When the chip cannot be switched, the block keeps its mode.
  EXPECT_THAT(board.WrittenTo(kVideoSetup), IsEmpty());
  EXPECT_EQ(widget.VideoFormatChanged(static_cast<VexaVideoFormat>(-1)), QAZ_STATUS_RANGE);
}

TEST_F(HdmiInAdv7619, AnswersWhatTheLastWriteOfAFormatAnswered) {
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne(
                  [&] { return widget.VideoFormatChanged(VEXA_VideoFormat_1280x720p_5000); }),
              ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 1));
}

TEST_F(HdmiInAdv7619, CountsABlockWriteAnsweredWithAStatusOfOneAsDone) {
  Follow(sim::kHdmi1080p60);
  board.FailWrites(kBase + 12, sim::Failure::Status(QazStatus{1}));
  // The blanking of 1080p60, 2200 less 1920.
  uint32_t pixels = 280;
  EXPECT_EQ(widget.SetHBlankingPixels(pixels), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetDetectedHSyncPixels(pixels), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetDetectedHTiming(), QAZ_STATUS_SUCCESS);

  board.FailWrites(kVideoSetup, sim::Failure::Status(QazStatus{1}));
  VexaHDMI4KStatus status = VEXA_HDMI4KStatus_4K;
  EXPECT_EQ(widget.SetMode_4K_Non4K(status), QAZ_STATUS_SUCCESS);
}

TEST_F(HdmiInAdv7619, ProgramsTheBlockFromItsTables) {
  Follow(sim::kHdmi1080p5994);
  // The sizes count pixels: 2376000 is 1080 lines of 2200, and the offset 90112 is 41 lines less
  // the front porch of 88.
  EXPECT_THAT(board.Registers(kVideoSetup, 7), ElementsAre(0x20020402, 192, 1920, 90112, 0, 2376000, 0));
  EXPECT_EQ(io.Register(0x19), 0x80);

  // The values below do not depend on reading this register, because the raster comes from the
  // tables once the format is known.
  board.FailReads(kBase + 9, kBroken);
  EXPECT_EQ(Follow(sim::kHdmi576i25), 8);
  EXPECT_THAT(board.Registers(kVideoSetup, 7), ElementsAre(0x20050301, 264, 1440, 37992, 38856, 497664, 497664));
  EXPECT_EQ(hdmi.Register(0x85), 0x11);

  // No format has the line of 1080i at 29.97 and no frame rows.
  EXPECT_EQ(widget.VideoFormatChanged(VEXA_VideoFormat_Unknown), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kVideoSetup + 1, 6), ElementsAre(192, 1920, 0, 0, 0, 0));
}

TEST_F(HdmiInAdv7619, AnswersWhatTheLastPauseOfTheBringUpAnswered) {
  board.ClearLog();
  ASSERT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  // The log was cleared before a single bring-up, so its size is the number of messages, and the
  // last index is the read or write that ends the final pause.
  const size_t last = board.Log().size() - 1;
  for (const auto& [message, answer] :
       {std::pair{size_t{0}, QAZ_STATUS_SUCCESS}, {last - 1, QAZ_STATUS_SUCCESS}, {last, QazStatus{1}}}) {
    board.FailMessage(message, sim::Failure::Status(QazStatus{1}));
    EXPECT_EQ(widget.InitializeHardware(), answer) << "message " << message << " answered 1";
    board.ClearFailures();
  }
}

TEST_F(HdmiInAdv7619, ChoosesBetweenTheRatesOfATiming) {
  // Each row holds a timing, a measured rate and the format expected. One timing can stand for two
  // formats: 53 gives 11 with rate 4 but 10 without a known rate. Timing 1 has no format, whatever
  // the rate.
  const std::array<int, 3> cases[] = {{53, 4, 11}, {53, 0, 10}, {55, 6, 13}, {55, 11, 14},
                                      {62, 6, 35}, {59, 6, 28}, {49, 7, 4},  {1, 12, 0}};
  for (const auto& [timing, rate, expected] : cases) {
    // Plain locals, since the call takes its arguments by reference and cannot bind to the
    // constants of the table.
    auto vesa = static_cast<VexaVesaFormat>(timing);
    VexaHDMI_3D_FORMAT format3D{};
    VexaHDMI4KStatus status4K{};
    VexaVideoFormat format{};
    EXPECT_EQ(widget.PollForVideoFormat(format, static_cast<VexaVideoRate>(rate), vesa, format3D, status4K),
              QAZ_STATUS_SUCCESS);
    EXPECT_EQ(format, expected);
  }
}

TEST_F(HdmiInAdv7619, SkipsTheMapsThatTheBlockDoesNotFetch) {
  input.SetRamReady(false);
  EXPECT_EQ(Follow(sim::kHdmi1080p60), 35);
  // The waits for maps run out and the passes go on without them. The format is still found, but
  // the measurements are not copied into the block.
  EXPECT_EQ(clock.SleptMs(), 600);
  EXPECT_THAT(board.WrittenTo(kBase + 10), IsEmpty());
}

TEST_F(HdmiInAdv7619, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 17u);
  EXPECT_THAT(Layout(widget, "VideoSetup"), HasSubstr("FrameType[29]{1=Progressive,0=Interlaced}"));
  // This receiver has no ready bit in the control register named here, unlike the one tested for
  // the other widget.
  EXPECT_THAT(Layout(widget, "i2c2Control"), Not(HasSubstr("RamDataStatus")));
}

}  // namespace
}  // namespace vexa::test
