/*
 * Drives an HDMI input widget against a simulated receiver chip and checks both its answers and
 * the registers it writes. A test plugs a signal into the model, runs one or more update passes,
 * then looks at the widget's getters, at the board registers from kBase on, or at the chip's main
 * and packet maps. Many getters answer from what a pass has found, so most tests send their signal
 * through Follow before asking. Other tests make single messages fail and check which status comes
 * back and what the widget still counts as done.
 */
#include "vexa/widgets/hdmi/hdmi_in_widget.h"

#include "sim/models/hdmi_chip_input.h"
#include "tests/support/value_of.h"
#include "tests/support/widget_test.h"
#include "vexa/common/display/vesa_configuration.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::test {
namespace {

using sim::HdmiSignal;
using sim::I2cWrite;
using Widget = VexaHDMIInWidget;

constexpr uint32_t kBase = 1088;
constexpr uint32_t kVideoSetup = kBase + 2;
constexpr uint32_t kVideoStatus = kBase + 9;
constexpr uint32_t kChromaFilter = kBase + 12;
// Bit 16 of this register is set while the second I2C master has to pause, and the bits below it
// name the device and subaddress it works on.
constexpr uint32_t kSecondMaster = kBase + 16;

// A line has 1280 + 48 + 32 + 80 = 1440 clocks and a frame 768 + 3 + 7 + 12 = 790 lines, so the
// rate is 68250000 / (1440 * 790) = 59.995 Hz. It serves as the DVI source that matches no
// television format.
constexpr HdmiSignal kWxga = HdmiSignal{{1280, 48, 32, 80}, {768, 3, 7, 12}, 68.25e6}.AsDvi();

class HdmiIn : public WidgetTest<Widget, kPelsk> {
 protected:
  // Whether the pass reports a change.
  bool Update() { return Get(widget, &Widget::PeriodicUpdate); }

  // Gives the format number once the widget has settled on the signal. A pass that reports a
  // change must be followed by one that reports none, otherwise the widget would take the same
  // source for a new one again and again.
  int Follow(const HdmiSignal& signal) {
    input.Plug(signal);
    if (Update()) {
      EXPECT_FALSE(Update());
    }
    return Get(widget, &Widget::GetVideoFormat);
  }

  // The three chip registers that differ between the colour conversions, in the order in which the
  // conversion table below lists them.
  std::array<uint8_t, 3> Conversion() const { return {main.Register(0x80), main.Register(0x81), main.Register(0x83)}; }

  // Must stay declared before the two maps: members are initialized in the order of declaration,
  // and both references are taken from this model.
  sim::HdmiChipInput& input = board.Attach<sim::HdmiChipInput>(kBase);
  sim::I2cChip& main = input.MainMap();
  sim::I2cChip& packets = input.PacketMap();
};

TEST_F(HdmiIn, LoadsTheChipWhileTheOtherMasterPauses) {
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  ASSERT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);

  const auto writes = input.MainBus().Writes();
  // The exact count catches an entry dropped from or added to the load, which the checks of the
  // first and last write would miss.
  ASSERT_EQ(writes.size(), 90u);
  EXPECT_EQ(writes.front(), (I2cWrite{0x30, 0x16, 0x00}));
  EXPECT_EQ(writes.back(), (I2cWrite{0x30, 0x17, 0x07}));
  // 0x134FF is the pause bit 0x10000 with 0x34FF below it: device 0x34, which is 52, and
  // subaddress 0xFF. As the first and last entries of the log, the two writes enclose everything
  // else done to the board, and the last differs only in the cleared pause bit.
  EXPECT_EQ(board.Log().front(), Write(kSecondMaster, 0x134FF, 0x17FFF, 0));
  EXPECT_EQ(board.Log().back(), Write(kSecondMaster, 0x034FF, 0x17FFF, 0));
}

TEST_F(HdmiIn, FollowsASourceAsItComesChangesAndGoes) {
  EXPECT_EQ(Follow(sim::kHdmi1080i2997), 19);
  // The figures agree with the 1080i raster of 2200 clocks a line: 192 is sync plus back porch, 44
  // + 148, the two positions lie half a line apart, 45013 - 43913 = 1100, and 1188000 is 540 lines
  // of a field times 2200.
  EXPECT_THAT(board.Registers(kVideoSetup, 7), ElementsAre(0x1040000, 192, 1920, 43913, 45013, 1188000, 1188000));

  input.Plug(sim::kHdmi576i25);
  EXPECT_TRUE(Update());
  // One bit, 0x10, more than the 0x07 that the hardware setup writes here last.
  EXPECT_EQ(main.Register(0x17), 0x17);
  EXPECT_FALSE(Update());
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), 8);
  // Here the pixels are sent twice, so the width is 1440 and a line has 1728 clocks: 38857 - 37993
  // = 864 is half a line and 288 * 1728 = 497664.
  EXPECT_THAT(board.Registers(kVideoSetup, 7), ElementsAre(0x1050301, 264, 1440, 37993, 38857, 497664, 497664));
  EXPECT_EQ(board.Register(kChromaFilter), 0x11u);

  // The failing pass and the lock are the only signs of a source that is gone.
  input.Unplug();
  // Starts as true so that the check below proves that the failing pass clears it.
  bool changed = true;
  EXPECT_EQ(widget.PeriodicUpdate(changed), QAZ_STATUS_FAIL);
  EXPECT_FALSE(changed);
  EXPECT_FALSE(Get(widget, &Widget::GetHVLocked));
  EXPECT_EQ(Get(widget, &Widget::GetFrameRate), VEXA_VideoRate_Unknown);
}

TEST_F(HdmiIn, TellsFormatsApartByRasterAndRate) {
  // 1080p at 59.94 and at 60 Hz share one raster, so only the measured rate can part 34 from 35,
  // and a rate taken too coarsely fails here.
  const std::pair<HdmiSignal, int> cases[] = {
      {sim::kHdmi480i2997, 4}, {sim::kHdmi720p50, 15},    {sim::kHdmi720p5994, 16}, {sim::kHdmi1080i25, 18},
      {sim::kHdmi1080p24, 27}, {sim::kHdmi1080p5994, 34}, {sim::kHdmi1080p60, 35}};
  for (const auto& [signal, format] : cases) EXPECT_EQ(Follow(signal), format);
  EXPECT_EQ(board.Register(kVideoSetup), 0x10402u);

  // A raster without a format of its own gives 0 but still counts as a detected input, and the low
  // two bits of the setup go from 2 to 1.
  EXPECT_EQ(Follow(sim::kHdmi2Kp24), 0);
  EXPECT_TRUE(Get(widget, &Widget::GetInputDetected));
  EXPECT_EQ(board.Register(kVideoSetup) & 3, 1u);
}

TEST_F(HdmiIn, KnowsAnInterlacedRasterInEitherField) {
  Follow(sim::kHdmi1080i25);
  // 0x33 is the low byte of 563, which is 0x233, so the chip now shows the longer of the two
  // fields. The format has to stay the same.
  main.SetRegister(0x73, 0x33);
  main.SetRegister(0x7A, 3);
  Update();
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), 18);

  for (const bool field2 : {false, true}) {
    uint32_t total = 0, frontPorch = 0, rest = 0;
    EXPECT_EQ(widget.GetDetectedVTotalLines(total, field2), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetDetectedVFrontPorchLines(frontPorch, field2), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetDetectedVSyncPlusBackPorchLines(rest, field2), QAZ_STATUS_SUCCESS);
    // Each field has 540 active lines: 540 + 2 + 20 = 562 and 540 + 2 + 21 = 563, together the
    // 1125 lines of the frame.
    EXPECT_EQ(std::tuple(total, frontPorch, rest), field2 ? std::tuple(563u, 2u, 21u) : std::tuple(562u, 2u, 20u));
  }
}

TEST_F(HdmiIn, ChoosesTheConversionOfEachSource) {
  // DVI carries no description of its colours, so the raster decides: the 576i signal is handled
  // as colour space 1 and the computer raster as 4. The component signals are told apart by their
  // sampling, 4:4:4 as 3 and 4:2:2 as 2.
  const struct {
    HdmiSignal signal;
    std::array<uint8_t, 3> conversion;
    int colorspace;
  } cases[] = {
      {sim::kHdmi1080p60, {0x11, 0x09, 0x02}, 1},
      {sim::kHdmi576i25.AsDvi(), {0x01, 0x09, 0x02}, 1},
      {kWxga, {0x13, 0x09, 0x02}, 4},
      {sim::kHdmi720p50.As(HdmiSignal::kYCbCr444), {0x00, 0x09, 0x00}, 3},
      {sim::kHdmi720p50.As(HdmiSignal::kYCbCr422), {0x00, 0x00, 0x00}, 2},
  };
  for (const auto& [signal, conversion, colorspace] : cases) {
    Follow(signal);
    EXPECT_EQ(Conversion(), conversion);
    EXPECT_EQ(Get(widget, &Widget::GetInputColorspace), colorspace);
    // The filter bit is off only for 4:2:2, the one sampling in the table that arrives with its
    // chroma already reduced.
    EXPECT_EQ(board.Register(kChromaFilter) & 1, colorspace != 2);
  }

  // A pass over an unchanged source and a refused colour space must both leave the chip alone, and
  // neither may leave the second master paused.
  input.MainBus().ClearLog();
  Update();
  EXPECT_EQ(widget.SetInputColorspace(VEXA_HDMIInColorspace_Unknown, false), QAZ_STATUS_RANGE);
  EXPECT_THAT(input.MainBus().Writes(), IsEmpty());
  EXPECT_EQ(board.Register(kSecondMaster) & 0x10000, 0u);
}

TEST_F(HdmiIn, AnswersWhatTheLastStepOfAPassAnswered) {
  Follow(sim::kHdmi720p50.As(HdmiSignal::kYCbCr422));
  input.Plug(sim::kHdmi720p50.As(HdmiSignal::kYCbCr444));
  // Status 1 is neither QAZ_STATUS_SUCCESS nor a failure that stops the pass: the conversion is
  // loaded all the same, and the 1 is handed on as the answer.
  board.FailWrites(kChromaFilter, sim::Failure::Status(QazStatus{1}));
  bool changed = true;
  EXPECT_EQ(widget.PeriodicUpdate(changed), QazStatus{1});
  EXPECT_EQ(Conversion(), (std::array<uint8_t, 3>{0x00, 0x09, 0x00}));

  VexaVideoStandard standard = VEXA_VideoStandard_576i;
  board.FailWrites(kBase + 1, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.SetInputPixelDuplication(standard), QazStatus{1});

  // The colour space counts as loaded: the next pass loads nothing.
  board.ClearFailures();
  input.MainBus().ClearLog();
  EXPECT_EQ(widget.PeriodicUpdate(changed), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(input.MainBus().Writes(), IsEmpty());
}

// A configuration that cannot be given leaves no format.
class UnsureHdmiIn : public Widget {
 public:
  // Fills in a valid format and yet answers 1, so a caller that looked only at the configuration
  // would take 1080i25 for the input. No device is touched, which lets the test use a widget that
  // was never initialized.
  QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration) override {
    configuration->SetVideoFormat(VEXA_VideoFormat_1920x1080i_2500);
    return QazStatus{1};
  }
};

TEST(HdmiInFormat, IsOnlyThatOfAConfigurationGivenWithSuccess) {
  UnsureHdmiIn widget;
  // Starts as a real format, so the Unknown below must have been written by the call.
  VexaVideoFormat format = VEXA_VideoFormat_1280x720p_5000;
  EXPECT_EQ(widget.GetVideoFormat(format), QazStatus{1});
  EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
}

TEST_F(HdmiIn, ResetsAudioAfterAnErrorAndDetectionForAClockWithoutARaster) {
  board.SetRegister(kVideoStatus, 0x10700);
  main.SetRegister(0x14, 0x02);
  main.SetRegister(0x32, 0x08);
  Update();
  // Each reset is a pulse on register 0x12 that returns to 0x04: first bit 0x02 is added, then the
  // bits 0x1A. Without the second write of a pair the reset would stay on.
  EXPECT_THAT(input.MainBus().Writes(), ElementsAre(I2cWrite{0x30, 0x12, 0x06}, I2cWrite{0x30, 0x12, 0x04},
                                                    I2cWrite{0x30, 0x12, 0x1E}, I2cWrite{0x30, 0x12, 0x04}));
}

TEST_F(HdmiIn, RepeatsAPixelSetUpThatFailed) {
  input.Plug(sim::kHdmi576i25);
  // A transport failure, unlike the status 1 used further up, must not count as done: the pass
  // reports no change, and the next one repeats the setup and reports it.
  board.FailWrites(kChromaFilter, sim::Failure::Transport());
  bool changed = true;
  EXPECT_EQ(widget.PeriodicUpdate(changed), QAZ_STATUS_IO);
  EXPECT_FALSE(changed);

  board.ClearFailures();
  EXPECT_TRUE(Update());
}

TEST_F(HdmiIn, CompletesTheFrontPorchFromTheLengthOfTheLine) {
  HdmiSignal slow720 = sim::kHdmi720p50;
  // With the usual 40 clocks of sync and 220 of back porch the line grows to 1280 + 1760 + 40 +
  // 220 = 3300. Taking the other parts from that length gives the front porch back, however long
  // it is.
  slow720.line.frontPorch = 1760;
  for (const HdmiSignal& signal : {sim::kHdmi1080p24, sim::kHdmi1080i25, sim::kHdmi720p50, slow720, kWxga}) {
    // No update pass runs here, so the timing has to be read from the chip by the call itself.
    input.Plug(signal);
    uint32_t total = 0;
    HdmiSignal::Axis line;
    EXPECT_EQ(widget.GetDetectedHTiming(total, line.active, line.frontPorch, line.sync, line.backPorch),
              QAZ_STATUS_SUCCESS);
    EXPECT_EQ(line.frontPorch, signal.line.frontPorch);
    EXPECT_EQ(line.backPorch, signal.line.backPorch);
  }
}

TEST_F(HdmiIn, MeasuresFrequenciesAndGivesZeroWithoutASignal) {
  using Reader = QazStatus (Widget::*)(double&);
  // What 576i gives at a 27 MHz clock: sent twice, the pixels make 13.5 MHz; 27 MHz / 1728 is
  // 15.625 kHz; a field of 312 lines gives 15625 / 312 = 50.08 Hz, which the standardized rate
  // turns into 50.
  const std::pair<Reader, double> readers[] = {
      {&Widget::GetDetectedFrameRate, 25},          {&Widget::GetDetectedPixelFrequency, 13.5},
      {&Widget::GetFPGADetectedPixelFrequency, 27}, {&Widget::GetDetectedHFrequency, 15.625},
      {&Widget::GetDetectedVFrequency, 50.08},      {&Widget::GetDetectedStandardizedVFrequency, 50},
  };
  for (const auto& [reader, value] : readers) EXPECT_EQ(Get(widget, reader), 0.0);

  // The DVI variant has no InfoFrame to announce the repetition, so it must also be found from the
  // raster.
  for (const HdmiSignal& signal : {sim::kHdmi576i25, sim::kHdmi576i25.AsDvi()}) {
    Follow(signal);
    EXPECT_EQ(Get(widget, &Widget::GetDetectedPixelRepetition), 2u);
  }
  Follow(sim::kHdmi576i25);
  for (const auto& [reader, value] : readers) EXPECT_NEAR(Get(widget, reader), value, 0.001);
}

TEST_F(HdmiIn, TellsReducedBlankingByTheSyncPolarity) {
  HdmiSignal signal = kWxga;
  Follow(signal);
  EXPECT_DOUBLE_EQ(Get(widget, &Widget::GetDetectedStandardizedVFrequency), 59.995);
  // Clock and raster stay as they were, so the polarity alone moves the standardized rate from
  // 59.995 to 59.87.
  signal.positiveSync = false;
  Follow(signal);
  EXPECT_DOUBLE_EQ(Get(widget, &Widget::GetDetectedStandardizedVFrequency), 59.87);
}

TEST_F(HdmiIn, DecodesColorAndAudio) {
  EXPECT_EQ(Get(widget, &Widget::GetDetectedColorDepth), VEXA_HDMIInColorDepth_Unknown);
  EXPECT_EQ(Get(widget, &Widget::GetDetectedDeepColor), VEXA_HDMIInDeepColorStatus_NoInput);
  // Without an input both answers are given without any access to the board.
  EXPECT_THAT(board.Log(), IsEmpty());

  Follow(sim::kHdmi1080p60.As(HdmiSignal::kRgb, 12));
  EXPECT_EQ(Get(widget, &Widget::GetDetectedColorDepth), VEXA_HDMIInColorDepth_12Bit);
  EXPECT_EQ(Get(widget, &Widget::GetDetectedDeepColor), VEXA_HDMIInDeepColorStatus_On);
  EXPECT_EQ(Get(widget, &Widget::GetDetectedHdmiVICCode), 16);
  VexaHDMIInAudioMode mode{};
  // Until the chip reports audio there is no mode to give, which is answered as a range error.
  EXPECT_EQ(widget.GetAudioMode(mode), QAZ_STATUS_RANGE);

  main.SetRegister(0x15, 0x29);
  EXPECT_EQ(Get(widget, &Widget::GetAudioMode), 3);
  EXPECT_EQ(Get(widget, &Widget::GetAudioLayout), VEXA_HDMIInAudioLayout_Multichannel);

  // In an AVI InfoFrame the colorimetry is in the top two bits of byte 2. The value 3 there points
  // to bits 4 to 6 of byte 3, which are added: 0x44 gives 3 + 4 = 7 and 0x50 gives 3 + 5 = 8. The
  // quantization is in bits 2 and 3 of byte 3. With useDefault, bytes that state nothing usable
  // yield the default for the source instead.
  const struct {
    uint8_t byte2, byte3;
    bool useDefault;
    int colorimetry, quantization;
  } cases[] = {{0x00, 0x00, false, 0, 0},
               {0x00, 0x0C, true, 2, 1},
               {0x40, 0x08, true, 1, 2},
               {0xC0, 0x44, false, 7, 1},
               {0xC0, 0x50, false, 8, 0}};
  for (const auto& expected : cases) {
    packets.SetRegister(0xA5, expected.byte2);
    packets.SetRegister(0xA6, expected.byte3);
    VexaVesaColorimetry colorimetry{};
    VexaVesaRGBQuantization quantization{};
    EXPECT_EQ(widget.GetDetectedColorimetry(colorimetry, expected.useDefault), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetDetectedRGBQuantization(quantization, expected.useDefault), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(colorimetry, expected.colorimetry);
    EXPECT_EQ(quantization, expected.quantization);
  }
}

TEST_F(HdmiIn, DescribesASourceAsAVesaConfiguration) {
  using Vesa = VexaVesaConfiguration;
  Vesa vesa;
  Follow(sim::kHdmi480i2997);
  ASSERT_EQ(widget.GetDetectedVesaConfig(vesa), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(ValueOf(vesa, &Vesa::GetVesaFormat), 49);
  EXPECT_EQ(ValueOf(vesa, &Vesa::GetVideoScan), 2);
  // 1716 is twice the 858 clocks of a 480i line because of the repeated pixels. The aspect ratio
  // is that of 720 by 480 pixels shown at 4:3, (4 / 3) / (720 / 480) = 0.8889.
  EXPECT_EQ((ValueOf<Vesa, uint32_t>(vesa, &Vesa::GetHTotalClocks)), 1716u);
  EXPECT_NEAR((ValueOf<Vesa, double>(vesa, &Vesa::GetPixelAspectRatio)), 0.8889, 0.0001);

  Follow(sim::kHdmi720p50);  // Only a television standard ends the pixel repetition.
  Follow(kWxga);
  ASSERT_EQ(widget.GetDetectedVesaConfig(vesa), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(ValueOf(vesa, &Vesa::GetVesaFormat), 15);
  EXPECT_EQ(ValueOf(vesa, &Vesa::GetProtocol), VEXA_VesaProtocol_DVI);
  EXPECT_EQ(ValueOf(vesa, &Vesa::GetRGBQuantization), VEXA_VesaRGBQuantization_Full);
}

// Records what the widget asks of the picture, up to the search for the format.
class PictureRecord : public VexaVesaConfiguration {
 public:
  QazStatus SetPixelAspectRatio(double ratio) override {
    return Note("aspect", VexaVesaConfiguration::SetPixelAspectRatio(ratio));
  }
  QazStatus SetColorimetry(VexaVesaColorimetry colorimetry) override {
    return Note("colorimetry", VexaVesaConfiguration::SetColorimetry(colorimetry));
  }
  QazStatus SetRGBQuantization(VexaVesaRGBQuantization quantization) override {
    return Note("quantization", VexaVesaConfiguration::SetRGBQuantization(quantization));
  }
  QazStatus GetHActivePixels(uint32_t& pixels) const override {
    return Note("width?", VexaVesaConfiguration::GetHActivePixels(pixels));
  }
  QazStatus GetFrameActiveLines(uint32_t& lines) const override {
    return Note("height?", VexaVesaConfiguration::GetFrameActiveLines(lines));
  }
  QazStatus GetBestMatchingVesaFormat(VexaVesaFormat& format) const override {
    // Set before the search starts, so the getters that the search itself calls are left out of
    // the record. It is not reset, so each call under test needs a fresh object.
    searched = true;
    return VexaVesaConfiguration::GetBestMatchingVesaFormat(format);
  }

  mutable std::vector<std::string> calls;
  mutable bool searched = false;

 private:
  // The base method has already run when this is entered, because its status is an argument. A
  // call that it makes to another recorded method would therefore be listed first.
  QazStatus Note(const char* call, QazStatus status) const {
    if (!searched) calls.push_back(call);
    return status;
  }
};

TEST_F(HdmiIn, AsksOfTheVesaConfigurationOnlyTheFrameHeightOfAnSdSource) {
  PictureRecord dvi;
  Follow(kWxga);
  ASSERT_EQ(widget.GetDetectedVesaConfig(dvi), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(dvi.calls, ElementsAre("aspect", "colorimetry", "quantization"));

  PictureRecord sd;
  Follow(sim::kHdmi480i2997);
  ASSERT_EQ(widget.GetDetectedVesaConfig(sd), QAZ_STATUS_SUCCESS);
  // The height is asked before the aspect ratio is set, and only for this source; the 720p one
  // below goes without it.
  EXPECT_THAT(sd.calls, ElementsAre("colorimetry", "quantization", "height?", "aspect"));

  PictureRecord hd;
  Follow(sim::kHdmi720p50);
  ASSERT_EQ(widget.GetDetectedVesaConfig(hd), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(hd.calls, ElementsAre("colorimetry", "quantization", "aspect"));
}

TEST_F(HdmiIn, CopiesOnlyWhatARecordHolds) {
  // Each register holds its own number, so a copied byte tells where it came from. 0xB2 lies one
  // past the record and must not turn up.
  for (uint8_t reg = 0xA0; reg <= 0xB2; ++reg) packets.SetRegister(reg, reg);
  std::vector<uint8_t> bytes(18);
  EXPECT_EQ(widget.ReadAVIInfoFrameData(bytes.data(), 0, 100), QAZ_STATUS_SUCCESS);
  // The record has 17 bytes and leaves out register 0xA3: index 2 is 0xA2, index 3 is 0xA4 and
  // index 16 is 0xB1. A count of 100 is cut to that, so the last byte of the buffer stays 0.
  EXPECT_THAT((std::array{bytes[2], bytes[3], bytes[16], bytes[17]}), ElementsAre(0xA2, 0xA4, 0xB1, 0));

  main.SetRegister(0x7E, 0x7E);
  EXPECT_EQ(widget.ReadInputVideoDetectRegisters(bytes.data(), 20, 2), QAZ_STATUS_SUCCESS);
  // A first index past the end is taken as the last register, and only one byte is copied: the
  // second still holds the 0xA1 of the read before.
  EXPECT_THAT((std::array{bytes[0], bytes[1]}), ElementsAre(0x7E, 0xA1));
  EXPECT_EQ(widget.ReadAVIInfoFrameData(bytes.data(), 20, 1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(bytes[0], 0xB1);
  EXPECT_EQ(widget.ReadAVIInfoFrameData(nullptr, 0, 1), QAZ_STATUS_NULL);

  // Where first + count - 1 passes the largest number, the last index comes before the first.
  std::ranges::fill(bytes, 0);
  board.ClearLog();
  // 20 + 0xFFFFFFFF - 1 wraps to 18 and 5 + 0xFFFFFFFC - 1 wraps to 0, both below their first
  // index, so nothing is read.
  EXPECT_EQ(widget.ReadInputVideoDetectRegisters(bytes.data(), 20, 0xFFFFFFFF), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.ReadAVIInfoFrameData(bytes.data(), 5, 0xFFFFFFFC), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(bytes, testing::Each(0));
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(HdmiIn, ReadsTheNamesOfAValidProductDescription) {
  uint16_t reg = 0x40;
  // Type 0x83, version 1 and length 0x19, which is 25: 8 bytes of vendor, 16 of product and 1 of
  // kind follow the fourth byte.
  for (const char byte : std::string_view("\x83\x01\x19?Eight ch16 characters ..\x05"))
    packets.SetRegister(reg++, static_cast<uint8_t>(byte));
  std::array<uint8_t, 9> vendor{};
  std::array<uint8_t, 17> product{};
  uint8_t kind = 0;
  const auto read = [&] { return widget.ReadSPDInfoFrameData(vendor.data(), product.data(), kind); };
  // Only the read of the source information passes a 1 on: each of its two messages.
  std::vector<QazStatus> answers(54, QAZ_STATUS_SUCCESS);
  answers.insert(answers.end(), {QazStatus{1}, QazStatus{1}});
  EXPECT_EQ(ExpectEveryFailureReportedAnsweringOne(read), answers);

  // The call answers what the read of the source information answered.
  board.ClearLog();
  ASSERT_EQ(read(), QAZ_STATUS_SUCCESS);
  // The log holds exactly one complete read, so its size less one is the index of the last
  // message.
  board.FailMessage(board.Log().size() - 1, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(read(), QazStatus{1});
  board.ClearFailures();

  // Both arrays are one byte longer than their text, and the filling proves that the read itself
  // writes the closing zero.
  product.fill('x');
  EXPECT_EQ(read(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::string(vendor.begin(), vendor.end()), std::string("Eight ch", 9));
  EXPECT_EQ(std::string(product.begin(), product.end()), std::string("16 characters ..", 17));
  EXPECT_EQ(kind, 5);

  // Register 0x42 is the length. With 24 in place of 25 the description is not accepted, yet the
  // call succeeds and leaves the names empty.
  packets.SetRegister(0x42, 24);
  EXPECT_EQ(read(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(vendor, testing::Each(0));
}

TEST_F(HdmiIn, ReportsEveryFailure) {
  EXPECT_EQ(widget.VideoFormatChanged(static_cast<VexaVideoFormat>(254)), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetVideoConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());

  Follow(sim::kHdmi1080i25);
  VexaVesaConfiguration vesa;
  double hertz = 0;
  // Programming a format answers what its last write answered.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne(
                  [&] { return widget.VideoFormatChanged(VEXA_VideoFormat_1280x720p_5000); }),
              ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 1));
  ExpectEveryFailureReported([&] { return widget.GetDetectedVesaConfig(vesa); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetDetectedStandardizedVFrequency(hertz); }, StatusOne::kSucceeds);
}

// A pass fails at each of its messages in turn. Answered 1, the read of the block's status gives no standard.
TEST_F(HdmiIn, ReportsEveryFailureOfAPass) {
  Follow(sim::kHdmi1080i25);
  bool changed = false;
  board.ClearLog();
  ASSERT_EQ(widget.PeriodicUpdate(changed), QAZ_STATUS_SUCCESS);
  const std::vector<sim::Access> pass = board.Log();
  // The position of the first read of the status register, the one message for which an answer of
  // 1 turns into a failure.
  const auto standard = std::ranges::find(pass, kVideoStatus, &sim::Access::reg) - pass.begin();
  // The source does not change, so each repeated pass sends the same messages as the recorded one
  // and the index keeps its meaning.
  for (size_t failed = 0; failed < pass.size(); ++failed) {
    for (const QazStatus answer : {QAZ_STATUS_IO, QAZ_STATUS_DISABLED, QazStatus{1}}) {
      board.FailMessage(failed, answer == QAZ_STATUS_IO ? sim::Failure::Transport() : sim::Failure::Status(answer));
      const QazStatus result = widget.PeriodicUpdate(changed);
      board.ClearFailures();
      if (answer != 1) {
        EXPECT_EQ(result, answer) << "message " << failed;
      } else if (static_cast<ptrdiff_t>(failed) == standard) {
        EXPECT_EQ(result, QAZ_STATUS_FAIL);
      } else {
        EXPECT_GT(result, 0) << "message " << failed << " answered 1";
      }
    }
  }
}

TEST_F(HdmiIn, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 15u);
  // The 16 is the offset of kSecondMaster from kBase, and device 52 is the 0x34 of the pause
  // writes in the first test.
  EXPECT_THAT(Layout(widget, "i2c2Control"),
              testing::StartsWith("16: 2SubAddr[0:7] 2DevAddr[8:14]{52=HDMIChipRGBSetup}"));
  EXPECT_THAT(Layout(widget, "VideoSetup"), testing::HasSubstr("4=1080p} FrameRate[16:19]"));
  EXPECT_THAT(Layout(widget, "VideoStatus"), testing::HasSubstr("6=DetectedVideoStandard625p} IdentValid[16]"));
}

}  // namespace
}  // namespace vexa::test
