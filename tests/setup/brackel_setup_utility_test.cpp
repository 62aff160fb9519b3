/*
 * Runs the setup utility for the Brackel board on a simulated board and checks its recipes by the
 * registers and widget settings they leave behind. The fixture first fills the source selects with
 * a marker, so that a select a recipe left alone differs from one it set to 0. Tests then connect
 * simulated inputs or describe pictures, call a recipe, and compare one value per channel. A
 * second fixture runs the same utility on a Tamsel board, which has the scaler that the Brackel
 * board lacks.
 */
#include "vexa/setup/brackel_setup_utility.h"

#include <vector>

#include "tests/setup/setup_test.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"
#include "vexa/widgets/sdi/sdi_output_widget.h"

namespace vexa::test {
namespace {

using testing::Each;
using testing::ElementsAre;

// Base registers of the blocks, one per channel and 64 apart. The fixture's readers add an offset
// to each, so the order here is the order of the values in every comparison.
const Words kDualIn = {1088, 1152, 1216, 1280};
const Words kDualOut = {1344, 1408, 1472, 1536};
const Words kSdi = {768, 832, 896, 960};
const Words kCapture = {512, 576, 640, 704};
const Words kPlay = {256, 320, 384, 448};
const Words kCsc = {1664, 1728, 1792, 1856, 1920};
constexpr uint32_t kSync = 192;
constexpr uint32_t U = kUnset;

class BrackelSetup : public SetupTest<VexaBrackelSetupUtility, VEXA_DeviceType_Brackel> {
 protected:
  // The base class and its board exist before this body runs, and SetUp runs after it, so the
  // markers are in place before the utility opens the board.
  BrackelSetup() { Unset({kDualIn, kDualOut, kSdi, kCapture, kCsc}); }

  // Bit 8 of the first register of each dual-link input block.
  Words Bypassed() const { return Field(kDualIn, 0, 1, 8); }
};

TEST_F(BrackelSetup, StartsTheBoardWithItsBuffersOff) {
  // Switched off first, so that the checks for 1 below prove that the enable calls did something.
  SwitchOff(kCapture);
  SwitchOff(kPlay);
  EXPECT_EQ(utility.enableCaptureBufs(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(utility.enablePlayBufs(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Running(kCapture), Each(1));
  EXPECT_THAT(Running(kPlay), Each(1));
  // The second argument asks for the hardware to be started, and that switches off all the buffers
  // enabled just above. SetUp opened the board without it.
  ASSERT_EQ(utility.initializeDevice(0, true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Running(kCapture), Each(0));
  EXPECT_THAT(Running(kPlay), Each(0));
  // A widget that this board does not have is a null pointer in the list, so callers have to test
  // before use.
  EXPECT_EQ(widgets.brackelHdmiOutput, nullptr);
  EXPECT_EQ(widgets.interruptIO[1], nullptr);

  // After release the recipes answer with a status instead of touching widgets that are gone.
  utility.releaseDevice();
  EXPECT_THAT((std::vector{utility.enableCaptureBufs(), utility.setAllOutputs(kHD), utility.SetEtoE(),
                           utility.setupPlayBuffers(kHD, kYuv8, 1, picture, size),
                           utility.setupInputPath(&picture, &picture, false, nullptr),
                           utility.setupOutputPath(&picture, &picture, nullptr)}),
              Each(QAZ_STATUS_NOT_INITIALIZED));
  // This utility is built without the fixture's board registration, so creating the device fails,
  // and the printed text names that step.
  EXPECT_EQ(Printing([] { return VexaBrackelSetupUtility().initializeDevice(0, false); }),
            Outcome(QAZ_STATUS_FAIL, "CreateLocalDevice: FAILED\n"));
}

TEST(BrackelSetupUtility, NamesFormatsAndRatesThroughAnObject) {
  // A pointer to member compiles only while the function is not static; the Tamsel utility's
  // counterpart is static.
  std::string (VexaBrackelSetupUtility::*format)(VexaVideoFormat) = &VexaBrackelSetupUtility::getFormatInfo;
  std::string (VexaBrackelSetupUtility::*rate)(VexaVideoRate) = &VexaBrackelSetupUtility::getRateInfo;
  VexaBrackelSetupUtility utility;
  EXPECT_EQ((utility.*format)(VEXA_VideoFormat_1920x1080i_2997), "1080i2997");
  EXPECT_EQ((utility.*format)(VexaVideoFormat{255}), "Unknown");
  EXPECT_EQ((utility.*rate)(VexaVideoRate{19}), "Unknown");
}

TEST_F(BrackelSetup, DetectsAndWatchesTheFirstInput) {
  EXPECT_EQ(utility.determineInputConfig(picture, true), QAZ_STATUS_NO_DATA);
  ConnectAll(kHD);
  EXPECT_EQ(Printing([&] { return utility.waitForVideoInput(100); }).first, QAZ_STATUS_SUCCESS);
  // Four equal HD inputs are taken together as one quad picture.
  EXPECT_EQ(utility.determineInputConfig(picture, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(FormatOf(picture), kQuad);
  EXPECT_EQ(utility.deviceLock(VEXA_BrackelReferenceLock_FreeRun, picture, nullptr), QAZ_STATUS_SUCCESS);
  // Free run shows as code 8 in bits 12 to 15 of the sync register.
  EXPECT_EQ(Field({kSync}, 0, 0xF, 12), Words{8});

  // Losing the second input goes unnoticed, while a new format on the first input counts as a
  // change.
  Input(1).Disconnect();
  EXPECT_FALSE(utility.videoHasChanged());
  Input(0).Connect(kFastHD);
  EXPECT_TRUE(utility.videoHasChanged());
}

TEST_F(BrackelSetup, GivesAQuadPictureItsFormatThroughTheCallersOwnSetter) {
  struct Noted : VexaVideoConfiguration {
    QazStatus SetVideoFormat(VexaVideoFormat format) override {
      formats.push_back(format);
      return VexaVideoConfiguration::SetVideoFormat(format);
    }
    std::vector<VexaVideoFormat> formats;
  } noted;
  ConnectAll(kHD);
  EXPECT_EQ(utility.determineInputConfig(noted, true), QAZ_STATUS_SUCCESS);
  // A single entry shows that the HD format of the separate inputs does not pass through the
  // caller's setter on the way to the quad format.
  EXPECT_THAT(noted.formats, ElementsAre(kQuad));
  EXPECT_EQ(FormatOf(noted), kQuad);
}

TEST_F(BrackelSetup, LaysOutItsBuffers) {
  EXPECT_EQ(utility.setupCaptureBuffers(Yuv(kHalves), kYuv8, 1, picture, size), QAZ_STATUS_SUCCESS);
  // The split picture takes a single buffer here; the others keep an empty layout.
  EXPECT_EQ(Layouts(widgets.captureBuffers), (std::vector<Words>{{223, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(utility.setupPlayBuffers(kQuad, kYuv8, 1, picture, size), QAZ_STATUS_SUCCESS);
  // One split frame is 4096 x 2160 x 2 = 17694720 bytes, exactly 1080 blocks of 16384. One more
  // block is added, so playout starts at 1081 x 16384 = 17711104.
  constexpr uint32_t kAt = 17711104;
  EXPECT_EQ(Layouts(widgets.playBuffers), (std::vector<Words>{{66, 1, kAt}, {66, 2, kAt}, {66, 3, kAt}, {66, 4, kAt}}));
  EXPECT_EQ(utility.setupAudioBuffers(kHD, 1, size), QAZ_STATUS_SUCCESS);
  // The audio starts behind the quad play frame: 16588800 bytes take 1013 blocks, or 16596992
  // bytes, and 17711104 + 16596992 = 34308096.
  EXPECT_EQ(board.Register(3009), 34308096u);
}

TEST_F(BrackelSetup, RoutesInputsToCapture) {
  VexaVideoConfiguration input = Yuv(kHD);
  VexaVideoConfiguration capture = Rgb(kHD);
  EXPECT_EQ(utility.setupInputPath(&input, &capture, false, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Bypassed(), (Words{1, 0, 0, 0}));
  // The conversion uses the fifth converter, which reads dual-link input 1; the capture buffer
  // then reads the converter as source 17.
  EXPECT_EQ(Sources(kCsc), (Words{U, U, U, U, 1}));
  EXPECT_EQ(RangeOf(OutputOf(widgets.converters[4])), VEXA_VideoColorRange_Full);
  EXPECT_EQ(Sources(kCapture), (Words{17, U, U, U}));
  // Without the loop-through argument the outputs keep their markers.
  EXPECT_THAT(Sources(kDualOut), Each(U));

  input = Yuv(VEXA_VideoFormat_3840x2160p_2500_SID);
  EXPECT_EQ(utility.setupInputPath(&input, &input, true, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Sources(kDualIn), (Words{64, 66, 68, 70}));
  EXPECT_THAT(LinkB(kDualIn), Each(0));
  // Input and capture formats agree here, so the four inputs feed the buffers directly, with no
  // converter between.
  EXPECT_EQ(Sources(kCapture), (Words{1, 2, 3, 4}));
  EXPECT_EQ(Sources(kDualOut), (Words{1, 2, 3, 4}));
  EXPECT_THAT(Sources(kSdi), Each(U));
}

TEST_F(BrackelSetup, RoutesOnlyTheChannelsOfThePlayout) {
  VexaVideoConfiguration output = Yuv(kHD);
  VexaVideoConfiguration playout = Rgb(kHD);
  EXPECT_EQ(utility.setupOutputPath(&output, &playout, nullptr), QAZ_STATUS_SUCCESS);
  // The caller's playout picture keeps its full range on this board.
  EXPECT_EQ(RangeOf(playout), VEXA_VideoColorRange_Full);
  EXPECT_EQ(Sources(kCsc), (Words{5, U, U, U, U}));
  EXPECT_EQ(Sources(kDualOut), (Words{13, U, U, U}));
  EXPECT_EQ(Sources(kSdi), (Words{72, U, U, U}));

  output = Yuv(kFastHD);
  VexaSDITransport wire(kFastHD, VEXA_TransportMap_DualLink_HighRate, VEXA_TransportLink_1);
  EXPECT_EQ(utility.setupOutputPath(&output, &output, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Sources(kDualOut), (Words{5, U, U, U}));
  // The two links of one dual-link output, 72 and 73, leave on the first two cables.
  EXPECT_EQ(Sources(kSdi), (Words{72, 73, U, U}));
  EXPECT_EQ(ValueOf(wire, &VexaSDITransport::GetTransportLink), VEXA_TransportLink_1);

  EXPECT_EQ(utility.setAllOutputs(kHD), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Sources(kSdi), (Words{72, 74, 76, 78}));
  auto format = VEXA_VideoFormat_Unknown;
  widgets.sdiOutputs[3]->GetVideoFormat(format);
  EXPECT_EQ(format, kHD);
}

TEST_F(BrackelSetup, PassesInputsEndToEnd) {
  ConnectAll(kHD);
  // Sets the bits beforehand, so that the check for 0 below proves that the recipe clears them.
  for (const uint32_t sdi : kSdi) board.SetRegister(sdi + 6, 0x01010003);
  EXPECT_EQ(utility.SetEtoE(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Field({kSync}, 0, 0xF, 12), Words{1});
  EXPECT_THAT(Bypassed(), Each(1));
  EXPECT_EQ(Sources(kDualIn), (Words{64, 66, 68, 70}));
  EXPECT_EQ(Sources(kDualOut), (Words{1, 2, 3, 4}));
  EXPECT_EQ(Sources(kSdi), (Words{72, 74, 76, 78}));
  // The markers have been replaced by 0: a single-link signal leaves link B without a source.
  EXPECT_THAT(LinkB(kSdi), Each(0));
  EXPECT_THAT(Field(kSdi, 6, 0x01010003), Each(0));
  EXPECT_EQ(board.Register(3008), 0u);

  Input(0).Connect({kFastHD, VEXA_TransportMap_3Gb_HighRate});
  EXPECT_EQ(utility.SetEtoE(), QAZ_STATUS_SUCCESS);
  // Just the first input changed to a signal with two links, so its block alone loses the bypass
  // and its output alone gets a link B source.
  EXPECT_EQ(Bypassed(), (Words{0, 1, 1, 1}));
  EXPECT_EQ(LinkB(kSdi), (Words{73, 0, 0, 0}));
}

TEST_F(BrackelSetup, RefusesWhatItsBoardLacksAndWritesNothing) {
  VexaVideoConfiguration rgb = Rgb(kQuad);
  VexaVideoConfiguration yuv = Yuv(kQuad);
  // Forgets the writes made while the fixture opened the board, so the empty list below speaks for
  // these three calls.
  board.ClearLog();
  EXPECT_EQ(utility.setupInputPath(&rgb, &yuv, true, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(utility.insertScalerInInputPath(&rgb, nullptr, 0), QAZ_STATUS_NULL);
  EXPECT_EQ(utility.insertScalerInOuputPath(&rgb, &yuv, 0), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Writes(), testing::IsEmpty());
}

using BrackelSetupOnTamsel = SetupTest<VexaBrackelSetupUtility, VEXA_DeviceType_Tamsel>;

// This fixture sets no markers, so the test lists just the registers that the recipe is expected
// to write.
TEST_F(BrackelSetupOnTamsel, FeedsAScalerFromTheFirstConverters) {
  VexaVideoConfiguration rgb = Rgb(kHD);
  VexaVideoConfiguration yuv = Yuv(kQuad);
  EXPECT_EQ(utility.insertScalerInOuputPath(&rgb, &yuv, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Sources({768, 832, 896, 960}), (Words{18, 19, 20, 21}));
  // The scaler's registers hold buses A, C, B and D in that order, so converters 13 to 16 appear
  // as 13, 15, 14, 16.
  EXPECT_EQ(board.Registers(1280, 4), (Words{13, 15, 14, 16}));
  EXPECT_EQ(Sources({1664, 1728, 1792, 1856}), (Words{28, 30, 29, 31}));
}

}  // namespace
}  // namespace vexa::test
