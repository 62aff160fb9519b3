/*
 * Runs the setup utility for the Tamsel board on a simulated board and checks its recipes for
 * opening, input detection, genlock, buffer layout, routing, scaling and raw pictures. Before each
 * test the fixture marks the source selects and switches the buffers off, so that whatever a
 * recipe writes stands out. Tests follow a path by comparing source numbers from block to block,
 * for instance from a play buffer through a converter to a dual-link output and a cable. Some
 * tests use derived devices, widgets, pictures or transports to see which virtual functions the
 * utility calls and when. Others open a Femu board, which lacks the widgets that the recipes need.
 */
#include "vexa/setup/tamsel_setup_utility.h"

#include <type_traits>

#include "sim/bitstream.h"
#include "sim/models/hdmi_4k_output.h"
#include "sim/models/sync_generator.h"
#include "tests/setup/setup_test.h"
#include "tests/support/temporary_directory.h"
#include "vexa/boards/device_registration.h"
#include "vexa/boards/tamsel_device.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/camera/bayer_framer_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_pyx_widget.h"
#include "vexa/widgets/sdi/sdi_output_widget.h"

namespace vexa::test {
namespace {

using testing::Each;
using testing::IsEmpty;

// Base registers, one per channel and 64 apart; offset 63, where the source select lies, is the
// last register of a block.
const Words kDualIn = {1920, 1984, 2048, 2112};
const Words kDualOut = {1664, 1728, 1792, 1856};
const Words kSdi = {512, 576, 640, 704};
const Words kCapture = {2944, 3008, 3072, 3136};
// The fifth and sixth buffers have descending addresses. These two play the HDMI quad picture in
// the tests below.
const Words kPlay = {256, 320, 384, 448, 3840, 3776};
// These are converters 0 to 3 in the widget list, and the input converters on the next line are 4
// to 7.
const Words kOutputCsc = {768, 832, 896, 960};
const Words kInputCsc = {3520, 3584, 3648, 3712};
const Words kDeBayers = {2688, 2752, 2816, 2880};
const Words kLuts = {1408, 1472, 1536, 1600};
const Words kHdmi = {1152};
constexpr uint32_t kSync = 128;
constexpr uint32_t kAudio = 192;
constexpr uint32_t U = kUnset;

class TamselSetup : public SetupTest<VexaTamselSetupUtility, VEXA_DeviceType_Tamsel> {
 protected:
  TamselSetup() {
    // Runs before SetUp opens the device, so a test starts with marked selects and idle buffers.
    UnsetAll();
    SwitchOff(kCapture);
    SwitchOff(kPlay);
  }

  // Kept apart from the constructor so that a test can wipe the selects between two recipes and
  // see what the second one wrote.
  void UnsetAll() { Unset({kDualIn, kDualOut, kSdi, kCapture, kOutputCsc, kInputCsc, kHdmi}); }

  /// Buses A to D.
  Words Buses(uint32_t slot) const { return Field({0, 2, 1, 3}, 1280 + 64 * slot, 0xFF); }
  uint32_t Reference() const { return board.Register(kSync) >> 12 & 0xF; }

  VexaVideoConfiguration HdmiPicture() {
    VexaVideoConfiguration shown;
    widgets.tamselHdmiOutput->GetSourceConfiguration(&shown);
    return shown;
  }

  bool CenterCut() {
    bool cut = false;
    widgets.tamselHdmiOutput->GetCenterCut(cut);
    return cut;
  }

  // Takes the pictures by value, so temporaries can be passed and a recipe that alters them does
  // not change the caller's.
  QazStatus InputPath(VexaVideoConfiguration input, VexaVideoConfiguration capture, bool loop,
                      VexaSDITransport* wire = nullptr) {
    return utility.setupInputPath(&input, &capture, loop, wire);
  }

  /// The recipes that need a widget or card memory that Femu lacks.
  std::vector<QazStatus> RunRecipes() {
    VexaVideoConfiguration rgb = Rgb(kHD);
    VexaVideoConfiguration yuv = Yuv(kHD);
    VexaSDITransport wire;
    VexaFrameBufferConfiguration frames;
    const auto mode = VEXA_BayerFramerMode_QAZ;
    const auto phase = VEXA_DeBayerColorPhase_RedGreen;
    // A braced list runs the calls in the order written. The tests expect one and the same status
    // from all entries, so a recipe added here must need something that Femu lacks.
    return {
        utility.waitForVideoInput(100),
        utility.determineInputConfig(picture, true),
        utility.determineInputConfig(picture, 1u),
        utility.deviceLock(VEXA_TamselReferenceLock_FreeRun, yuv, false, nullptr),
        utility.setupCaptureBuffers(yuv, kYuv8, 1, picture, size),
        utility.setupPlayBuffers(kHD, kYuv8, &wire, 1, picture, size),
        utility.setupAudioBuffers(kHD, 1, size),
        utility.setupInputPath(&rgb, &yuv, false, nullptr),
        utility.setupInputPath(&yuv, &yuv, true, nullptr),
        utility.setupOutputPath(&yuv, &yuv, nullptr, false),
        utility.setAllOutputs(&yuv, nullptr),
        utility.setupHDMI(yuv),
        utility.setupHDMIQuad(kQuad, kYuv8),
        utility.SetEtoE(),
        utility.insertScalerInInputPath(&rgb, nullptr, 0),
        utility.insertScalerInOuputPath(&rgb, &rgb, 0),
        utility.routeDeBayerOutput(true),
        utility.congfigureBayerFramer(&yuv, mode),
        utility.configureDeBayer(&frames, false, phase),
        utility.SetupRAWCapture(1, kHD, kYuv8, 1, mode, picture, size),
        utility.SetupHSRAWCapture(kHD, 1, &yuv, nullptr, picture, size),
        utility.SetupRAWPlay(kHD, kYuv8, kHD, &wire, 1, false, false, picture, size, phase),
    };
  }

  // Kept apart from the recipes because on a Femu board these succeed with nothing to switch,
  // while the recipes answer with a null status.
  std::vector<QazStatus> RunSwitches() {
    return {utility.enableCaptureBufs(5), utility.disableCaptureBufs(), utility.enablePlayBufs(6),
            utility.disablePlayBufs(),    utility.disableAudioBuf(),    utility.disableANCBuf()};
  }
};

TEST_F(TamselSetup, StartsTheBoardWithItsBuffersOff) {
  const TemporaryDirectory directory;
  // The directory is still empty, so starting the hardware finds no bitstream and fails.
  utility.setBitstreamDirectory(directory.Path());
  EXPECT_EQ(Printing([&] { return utility.initializeDevice(0, true); }),
            Outcome(QAZ_STATUS_IO, "Device Initialize Hardware: FAILED\n"));
  // The failed start leaves the utility without a device, although SetUp had opened one before.
  EXPECT_EQ(utility.disableAudioBuf(), QAZ_STATUS_NOT_INITIALIZED);

  ASSERT_TRUE(sim::WriteTamselBitstreams(directory.Path()));
  // The low 16 bits of 65536 are 0, and the first board opens, while index 1 is refused as out of
  // range in the next test.
  ASSERT_EQ(utility.initializeDevice(65536, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(utility.enableCaptureBufs(4), QAZ_STATUS_SUCCESS);
  // The argument is a count: five of the six play buffers run afterwards.
  EXPECT_EQ(utility.enablePlayBufs(5), QAZ_STATUS_SUCCESS);
  board.SetRegister(kAudio, 0x57);
  // Opening again without starting the hardware leaves the running buffers as they were.
  ASSERT_EQ(utility.initializeDevice(0, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Running(kCapture), (Words{1, 1, 1, 1}));
  EXPECT_EQ(Running(kPlay), (Words{1, 1, 1, 1, 1, 0}));

  // Starting the hardware switches off all the buffers and clears the audio bits set above.
  ASSERT_EQ(utility.initializeDevice(0, true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Running(kCapture), Each(0));
  EXPECT_THAT(Running(kPlay), Each(0));
  EXPECT_EQ(board.Register(kAudio) & 0x57, 0u);
  // The device has been opened several times, yet one node is open, so each new opening gives up
  // the one before.
  EXPECT_EQ(driver.OpenNodeCount(), 1u);
  EXPECT_TRUE(widgets.interruptIO[5] && widgets.deinterlacer && widgets.scalers[1] && widgets.ltc && widgets.dma &&
              widgets.aesControl && widgets.registerIO);
}

TEST_F(TamselSetup, SaysWhichStepOfOpeningFailed) {
  EXPECT_EQ(Printing([&] { return utility.initializeDevice(1, false); }),
            Outcome(QAZ_STATUS_RANGE, "CreateLocalDevice: FAILED\n"));
  EXPECT_EQ(Printing([] { return VexaTamselSetupUtility().initializeDevice(0, false); }),
            Outcome(QAZ_STATUS_FAIL, "CreateLocalDevice: FAILED\n"));
  // With this value in register 0 the device can still be created, but not opened, and the message
  // names the later step.
  board.SetRegister(0, 0xFFFFFFFF);
  EXPECT_EQ(Printing([&] { return utility.initializeDevice(0, false); }),
            Outcome(QAZ_STATUS_FAIL, "Device Open: FAILED\n"));
}

TEST_F(TamselSetup, RefusesEverythingAfterRelease) {
  utility.releaseDevice();
  EXPECT_EQ(driver.OpenNodeCount(), 0u);
  EXPECT_EQ(utility.getDevice(), nullptr);
  // The fixture's reference shows the utility's own list, so this proves that release clears the
  // widget pointers.
  EXPECT_EQ(widgets.syncGenerator, nullptr);
  EXPECT_THAT(RunRecipes(), Each(QAZ_STATUS_NOT_INITIALIZED));
  EXPECT_THAT(RunSwitches(), Each(QAZ_STATUS_NOT_INITIALIZED));
  EXPECT_EQ(utility.routeFramerInput(), QAZ_STATUS_NOT_INITIALIZED);
  EXPECT_EQ(utility.validatePCIBus(size, size), QAZ_STATUS_NOT_INITIALIZED);
  // This function returns a bool and has no status to give, so without a device it reports no
  // change.
  EXPECT_FALSE(utility.videoHasChanged());
}

/// A utility on a simulated Tamsel board whose product list builds that board as `Device`.
template <typename Device>
struct OwnTamsel {
  // Declared before the utility, as in the fixture, so that clock, driver and board outlive it.
  const TestClock clock;
  sim::Driver driver;
  sim::Board& board = sim::Equip(driver.AddBoard(VEXA_DeviceType_Tamsel, 1));
  VexaTamselSetupUtility utility{[](VexaDeviceRegistration* registration) {
    // The list holds a single product, so the utility can create nothing but the test's own class.
    registration->RegisterDevice("Tamsel", []() -> VexaDevice* { return new Device; });
  }};
};

TEST(TamselSetupUtility, ClosesItsDeviceBeforeReleasingIt) {
  // Static, because a class defined inside a function cannot use the function's automatic
  // variables.
  static int closes = 0;
  struct CountedTamsel : VexaTamselDevice {
    QazStatus Close() override {
      ++closes;
      return VexaTamselDevice::Close();
    }
  };
  OwnTamsel<CountedTamsel> own;
  auto& utility = own.utility;
  ASSERT_EQ(utility.initializeDevice(0, false), QAZ_STATUS_SUCCESS);
  utility.releaseDevice();
  // One call through the virtual Close, made while the derived device still exists.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(own.driver.OpenNodeCount(), 0u);
}

TEST(TamselSetupUtility, AnswersSuccessFromARawCaptureWhoseFramerTookTheModeWithAnAnswerAboveZero) {
  struct OneAnsweringFramer : VexaBayerFramerWidget {
    QazStatus SetFramerMode(VexaBayerFramerMode mode) override {
      // The mode is really set, so the answer of 1 comes from a framer that did its work.
      VEXA_TRY(VexaBayerFramerWidget::SetFramerMode(mode));
      return QazStatus(1);
    }
  };
  struct FramedTamsel : VexaTamselDevice {
    QazStatus Initialize() override {
      VEXA_TRY(VexaTamselDevice::Initialize());
      // Mapped after the base class has set up the board, so that this framer ends up as instance
      // 0.
      return MapWidget(std::make_unique<OneAnsweringFramer>(), VEXA_WidgetType_BayerFramer, 0);
    }
  };
  OwnTamsel<FramedTamsel> own;
  auto& utility = own.utility;
  ASSERT_EQ(utility.initializeDevice(0, false), QAZ_STATUS_SUCCESS);
  constexpr auto kRaw = VEXA_VideoFormat_3840x2160p_2398_ZvFrm;
  VexaVideoConfiguration picture(kRaw);
  // Called directly, the framer recipe passes the 1 on; the raw capture recipe below turns the
  // same answer into plain success.
  EXPECT_EQ(utility.congfigureBayerFramer(&picture, VEXA_BayerFramerMode_QAZ), QazStatus(1));
  uint32_t size = 0;
  EXPECT_EQ(
      utility.SetupRAWCapture(1, kRaw, VEXA_PixelFormat_Bayer12_PACK_HS, 1, VEXA_BayerFramerMode_QAZ, picture, size),
      QAZ_STATUS_SUCCESS);
}

TEST_F(TamselSetup, RefusesWhatTheWrongBoardLacksAndWritesNothing) {
  sim::Board& femu = sim::Equip(driver.AddBoard(VEXA_DeviceType_Femu));
  // Adding a board is not enough: the utility has to open again to get the Femu board, which now
  // comes first.
  ASSERT_EQ(utility.initializeDevice(0, false), QAZ_STATUS_SUCCESS);  // The list is in the order of the names.
  ASSERT_EQ(utility.getDevice()->GetName(), "Femu");
  EXPECT_THAT(RunRecipes(), Each(QAZ_STATUS_NULL));
  // An empty list means that a recipe finds out about missing widgets before it changes a
  // register.
  EXPECT_THAT(femu.Writes(), IsEmpty());
  EXPECT_THAT(RunSwitches(), Each(QAZ_STATUS_SUCCESS));
  EXPECT_EQ(utility.validatePCIBus(size, size), QAZ_STATUS_FAIL);
  EXPECT_FALSE(utility.videoHasChanged());
}

TEST_F(TamselSetup, RefusesBadArgumentsAndWritesNothing) {
  picture = Yuv(kHD);
  // Forgets the traffic of opening the board, so the empty log at the end covers just the refused
  // calls.
  board.ClearLog();
  // Each number is one past the limit: inputs go up to 4, capture buffers to 5, play buffers to 6,
  // and the scaler slots are 0 and 1.
  EXPECT_THAT((std::vector{utility.determineInputConfig(picture, 5u), utility.enableCaptureBufs(6),
                           utility.enablePlayBufs(7), utility.insertScalerInInputPath(&picture, nullptr, 2),
                           utility.insertScalerInOuputPath(&picture, &picture, 2)}),
              Each(QAZ_STATUS_RANGE));
  EXPECT_THAT(
      (std::vector{utility.setupPlayBuffers(kHD, kYuv8, nullptr, 1, picture, size),
                   utility.setupInputPath(&picture, nullptr, false, nullptr),
                   utility.setupOutputPath(nullptr, &picture, nullptr, false), utility.setAllOutputs(nullptr, nullptr),
                   utility.insertScalerInOuputPath(&picture, nullptr, 0),
                   utility.SetupHSRAWCapture(kHD, 1, nullptr, nullptr, picture, size),
                   utility.congfigureBayerFramer(nullptr, VexaBayerFramerMode{1}),
                   utility.configureDeBayer(nullptr, false, VexaDeBayerColorPhase{1})}),
      Each(QAZ_STATUS_NULL));
  // The HDMI quad recipe takes quad formats only, so HD is unsupported instead of out of range.
  EXPECT_EQ(utility.setupHDMIQuad(kHD, kYuv8), QAZ_STATUS_UNSUPPORTED);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(TamselSetup, NamesFormatsAndRates) {
  std::string (*format)(VexaVideoFormat) = &VexaTamselSetupUtility::getFormatInfo;  // No object is needed.
  EXPECT_EQ(format(VEXA_VideoFormat_1920x1080i_2997), "1080i2997");
  // 254 is still in range but has no name, so it gives an empty text; 255 and -1 lie outside and
  // give "Unknown". Rates behave alike at 18 and 19.
  EXPECT_EQ(utility.getFormatInfo(VexaVideoFormat{254}), "");
  EXPECT_EQ(utility.getFormatInfo(VexaVideoFormat{255}), "Unknown");
  EXPECT_EQ(utility.getFormatInfo(VexaVideoFormat{-1}), "Unknown");
  EXPECT_EQ(utility.getRateInfo(VexaVideoRate{18}), "");
  EXPECT_EQ(utility.getRateInfo(VexaVideoRate{19}), "Unknown");
}

TEST_F(TamselSetup, WantsEightLanesOfTheSecondGeneration) {
  uint32_t generation = 0;
  uint32_t lanes = 0;
  EXPECT_EQ(utility.validatePCIBus(generation, lanes), QAZ_STATUS_SUCCESS);
  // The next message to the driver fails, so the bus state cannot be read, and that too counts as
  // failure.
  board.FailMessage(0, sim::Failure::Transport());
  EXPECT_EQ(utility.validatePCIBus(generation, lanes), QAZ_STATUS_FAIL);
  board.SetRegister(4, 0x08);
  EXPECT_EQ(utility.validatePCIBus(generation, lanes), QAZ_STATUS_FAIL);
  board.SetRegister(4, 0x14);
  EXPECT_EQ(utility.validatePCIBus(generation, lanes), QAZ_STATUS_FAIL);
  // The values are filled in even though the check fails: the second generation is right, but 4
  // lanes are fewer than the eight wanted.
  EXPECT_EQ(std::pair(generation, lanes), std::pair(2u, 4u));
}

TEST_F(TamselSetup, WaitsForAnInput) {
  // Forgets the sleeps made so far, so that the list below holds just those of the wait.
  clock.Restart();
  EXPECT_EQ(Printing([&] { return utility.waitForVideoInput(200); }),
            Outcome(QAZ_STATUS_TIMEOUT, "waiting for valid video input...\n"));
  // The wait looks again every 50 ms, so 200 ms give four sleeps.
  EXPECT_THAT(clock.SleepsInMicroseconds(), testing::ElementsAre(50000, 50000, 50000, 50000));
  EXPECT_EQ(utility.determineInputConfig(picture, true), QAZ_STATUS_NO_DATA);
  EXPECT_EQ(utility.SetEtoE(), QAZ_STATUS_NO_DATA);

  Input(0).Connect(kHD);
  EXPECT_EQ(Printing([&] { return utility.waitForVideoInput(200); }).first, QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(utility.getInputs()[0].locked);
  // With no time to wait the answer is a timeout although a signal is connected, and the stored
  // lock flag is cleared as well.
  EXPECT_EQ(Printing([&] { return utility.waitForVideoInput(0); }).first, QAZ_STATUS_TIMEOUT);
  EXPECT_FALSE(utility.getInputs()[0].locked);
}

TEST_F(TamselSetup, TakesFourEqualInputsForOneQuadPicture) {
  ConnectAll(kHD);
  // Reading no inputs succeeds and leaves the picture's format unknown.
  EXPECT_EQ(utility.determineInputConfig(picture, 0u), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(FormatOf(picture), VEXA_VideoFormat_Unknown);
  // Three equal inputs give the first one's format; four are needed for a quad picture.
  EXPECT_EQ(utility.determineInputConfig(picture, 3u), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(FormatOf(picture), kHD);
  EXPECT_EQ(utility.determineInputConfig(picture, 4u), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(FormatOf(picture), kQuad);
  // The stored state of the separate inputs takes the quad format too, not just the caller's
  // picture.
  EXPECT_EQ(FormatOf(utility.getInputs()[3].videoConfiguration), kQuad);
  EXPECT_FALSE(utility.videoHasChanged());

  Input(2).Connect(kFastHD);
  EXPECT_TRUE(utility.videoHasChanged());
  // Four inputs that differ are no quad picture, so the first input's format is the answer.
  EXPECT_EQ(utility.determineInputConfig(picture, 4u), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(FormatOf(picture), kHD);
  Input(1).Disconnect();
  // After that reading the inputs no longer form one picture, so losing the second one does not
  // count as a change.
  EXPECT_FALSE(utility.videoHasChanged());
}

TEST_F(TamselSetup, WatchesTheFirstInputOnceItHasReadIt) {
  Input(0).Connect(kHD);
  // Nothing has been read yet, so there is no earlier state to differ from.
  EXPECT_FALSE(utility.videoHasChanged());
  EXPECT_EQ(utility.determineInputConfig(picture, true), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(utility.videoHasChanged());
  Input(0).Disconnect();
  EXPECT_TRUE(utility.videoHasChanged());
  EXPECT_EQ(utility.determineInputConfig(picture, 2u), QAZ_STATUS_NO_DATA);
  // The failed reading has made "no signal" the known state. Staying without a signal is then no
  // change, while connecting one is.
  EXPECT_FALSE(utility.videoHasChanged());
  Input(0).Connect(kFastHD);
  EXPECT_TRUE(utility.videoHasChanged());
}

TEST_F(TamselSetup, LocksOrGoesOnWithout) {
  picture = Yuv(kHD);
  const auto lock = [&](int32_t reference) {
    // Restarted for each call, so the slept time below belongs to one lock attempt.
    clock.Restart();
    return Printing([&] { return utility.deviceLock(VexaTamselReferenceLock{reference}, picture, false, nullptr); });
  };
  // Pairs of a reference and the code expected in the sync register. The value 7 gets the same
  // code 8 as reference 1 instead of an error.
  for (const auto& [reference, code] : {std::pair{2, 1u}, {0, 0u}, {1, 8u}, {7, 8u}}) {
    EXPECT_EQ(lock(reference), Outcome(QAZ_STATUS_SUCCESS, ""));
    EXPECT_EQ(Reference(), code);
    EXPECT_EQ(clock.SleptMs(), 100);
  }
  board.Attach<sim::SyncGenerator>(kSync, sim::SyncGenerator::kNever);
  // A generator that does not lock costs 4000 ms instead of 100, but the call still succeeds with
  // a warning.
  EXPECT_EQ(lock(0), Outcome(QAZ_STATUS_SUCCESS, "Warning: continuing without syngcgen genlock\n"));
  EXPECT_EQ(clock.SleptMs(), 4000);

  // A refused register write, unlike a missing lock, ends the call with the driver's status.
  board.FailWrites(kSync, sim::Failure::Status(QAZ_STATUS_BUSY));
  EXPECT_EQ(lock(0), Outcome(QAZ_STATUS_BUSY, "Syncgen: SetConfiguration: FAILED\n"));
}

TEST_F(TamselSetup, LaysOutNewFramesForEachCapture) {
  // Switched on first, so that the check for 0 below shows that the layout recipe stops the
  // buffers.
  EXPECT_EQ(utility.enableCaptureBufs(4), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(utility.setupCaptureBuffers(Yuv(kQuad), kYuv8, 2, picture, size), QAZ_STATUS_SUCCESS);
  // 3840 x 2160 pixels of two bytes each make 16588800 bytes.
  EXPECT_EQ(size, 16588800u);
  EXPECT_EQ(FormatOf(picture), kQuad);
  EXPECT_THAT(Running(kCapture), Each(0));
  EXPECT_EQ(utility.setupCaptureBuffers(Yuv(kHalves), kYuv8, 2, picture, size), QAZ_STATUS_SUCCESS);
  // Each quad frame takes 1013 blocks of 16384 bytes, or 16596992, so the second layout starts
  // behind two of them at 33193984. The split picture uses two buffers; the third and fourth keep
  // the quad layout of the first call, and the fifth was not laid out.
  EXPECT_EQ(Layouts(widgets.captureBuffers),
            (std::vector<Words>{{223, 1, 33193984}, {223, 2, 33193984}, {66, 3, 0}, {66, 4, 0}, {0, 0, 0}}));

  // 64 such frames would need about 1.06 billion bytes, more than the card memory can give.
  EXPECT_EQ(utility.setupCaptureBuffers(Yuv(kQuad), kYuv8, 64, picture, size), QAZ_STATUS_NO_OBJECT);
  EXPECT_EQ(utility.setupCaptureBuffers(Yuv(VEXA_VideoFormat_Unknown), kYuv8, 1, picture, size), QAZ_STATUS_FAIL);
}

TEST_F(TamselSetup, LaysOutQuadPlayoutForHdmiToo) {
  VexaSDITransport wire(kFastQuad, VEXA_TransportMap_3Gb_HighRate, VEXA_TransportLink_1);
  const auto levelB = [&] {
    return ValueOf(utility.getPlayConfiguration(), &VexaFrameBufferConfiguration::GetLevelBOutputEnable);
  };
  EXPECT_EQ(utility.setupPlayBuffers(kFastHD, kYuv8, &wire, 1, picture, size), QAZ_STATUS_SUCCESS);
  // The high-rate map on 3 Gb turns level B on; the map with two low-rate links, below, leaves it
  // off.
  EXPECT_TRUE(levelB());
  EXPECT_EQ(Layouts(widgets.playBuffers)[1], (Words{0, 0, 0}));

  wire.SetTransportMap(VEXA_TransportMap_3Gb_2xLowRate);
  EXPECT_EQ(utility.setupPlayBuffers(kQuad, kYuv8, &wire, 1, picture, size), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(levelB());
  // The HD frame laid out first has 4147200 bytes, which take 254 blocks of 16384, so the quad
  // frame starts at 4161536.
  constexpr uint32_t kAt = 4161536;
  // The last two buffers have the same base as the first four but a format of their own, so HDMI
  // shows the same stored frames as SDI.
  EXPECT_EQ(Layouts(widgets.playBuffers),
            (std::vector<Words>{{66, 1, kAt}, {66, 2, kAt}, {66, 3, kAt}, {66, 4, kAt}, {169, 1, kAt}, {169, 2, kAt}}));
  EXPECT_EQ(utility.setupPlayBuffers(kHD, VEXA_PixelFormat_PRORES, &wire, 1, picture, size), QAZ_STATUS_FAIL);
}

TEST_F(TamselSetup, AsksThePlayoutTransportForItsMapOnceTheFramesAreTaken) {
  struct Asked : VexaSDITransport {
    using VexaSDITransport::VexaSDITransport;
    QazStatus GetTransportMap(VexaTransportMap& map) const override {
      ++times;
      return VexaSDITransport::GetTransportMap(map);
    }
    // Mutable, because the overridden getter is const and still has to count.
    mutable int times = 0;
  } wire(kQuad, VEXA_TransportMap_3Gb_HighRate, VEXA_TransportLink_1);
  EXPECT_EQ(utility.setupPlayBuffers(kQuad, kYuv8, &wire, 250, picture, size), QAZ_STATUS_NO_OBJECT);
  // 250 quad frames do not fit, and the call gives up before it asks the transport for its map.
  EXPECT_EQ(wire.times, 0);
  EXPECT_EQ(utility.setupPlayBuffers(kQuad, kYuv8, &wire, 1, picture, size), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(wire.times, 1);
}

TEST_F(TamselSetup, LaysOutTwoAudioRings) {
  EXPECT_EQ(utility.setupAudioBuffers(VEXA_VideoFormat_Unknown, 10, size), QAZ_STATUS_FAIL);
  // A ring here takes 2 x 102528 bytes per buffer. 20945 buffers stay just below 2^32 bytes and
  // 20946 go beyond it, so a size computed in 32 bits would wrap to a small number and seem to
  // fit.
  EXPECT_EQ(utility.setupAudioBuffers(VEXA_VideoFormat_1920x1080i_2997, 20946, size), QAZ_STATUS_NO_OBJECT);
  EXPECT_EQ(utility.setupAudioBuffers(VEXA_VideoFormat_1920x1080i_2997, 10, size), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(size, 102528u);
  EXPECT_EQ(board.Register(kAudio + 1), 0u);
  // One ring of 10 buffers has 2050560 bytes, which take 126 blocks of 16384, so the second ring
  // starts at 2064384.
  EXPECT_EQ(board.Register(kAudio + 4), 2064384u);
  VexaRingBufferConfiguration rings;
  widgets.audioBuffer->GetConfiguration(&rings);
  EXPECT_EQ(ValueOf(rings, &VexaRingBufferConfiguration::GetRingBufferSize), 2050560u);
}

TEST_F(TamselSetup, RoutesOneInputToCaptureAndThrough) {
  EXPECT_EQ(InputPath(Yuv(kHD), Yuv(kHD), false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Sources(kDualIn), (Words{64, U, U, U}));
  // 0 rather than the marker: the recipe switches link B off explicitly for a single-link signal.
  EXPECT_EQ(LinkB(kDualIn), (Words{0, U, U, U}));
  EXPECT_EQ(Sources(kCapture), (Words{1, U, U, U}));
  EXPECT_THAT(Sources(kDualOut), Each(U));

  // The loop argument adds the way out: the input also goes to the dual-link output, the first
  // cable and HDMI.
  EXPECT_EQ(InputPath(Yuv(kHD), Yuv(kHD), true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Sources(kDualOut), (Words{1, U, U, U}));
  EXPECT_EQ(Sources(kSdi), (Words{72, U, U, U}));
  EXPECT_EQ(LinkB(kSdi), (Words{0, U, U, U}));
  EXPECT_EQ(Sources(kHdmi), Words{1});
  EXPECT_EQ(FormatOf(HdmiPicture()), kHD);
  // 0x83 is the HDMI info frame that describes the source product. The lookup throws if no such
  // frame was sent, so the test fails in that case too.
  const std::vector<uint8_t> product = board.Attached<sim::Hdmi4kOutput>()->InfoFrames().at(0x83);
  EXPECT_THAT(std::string(product.begin(), product.end()),
              testing::AllOf(testing::HasSubstr("qaz"), testing::HasSubstr("tamsel")));
}

TEST_F(TamselSetup, ConvertsAQuadInputAndShowsItsFramesOnHdmi) {
  VexaVideoConfiguration input = Rgb(kQuad);
  VexaSDITransport wire(kQuad, VEXA_TransportMap_3Gb_444_12Bit, VEXA_TransportLink_1);
  // The audio rings come first, so the capture frames, and with them the HDMI playout, start at
  // 524288 and not at 0.
  ASSERT_EQ(utility.setupAudioBuffers(kQuad, 1, size), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(utility.setupCaptureBuffers(input, kYuv8, 1, picture, size), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(utility.setupInputPath(&input, &picture, true, &wire), QAZ_STATUS_SUCCESS);

  // The recipe changes the caller's own picture, which was built with full range.
  EXPECT_EQ(RangeOf(input), VEXA_VideoColorRange_SMPTE);
  EXPECT_EQ(Sources(kDualIn), (Words{64, 66, 68, 70}));
  EXPECT_EQ(LinkB(kDualIn), (Words{65, 67, 69, 71}));
  EXPECT_EQ(Sources(kInputCsc), (Words{1, 2, 3, 4}));
  // The buffers read the four input converters, 56 to 59, and not the inputs themselves.
  EXPECT_EQ(Sources(kCapture), (Words{56, 57, 58, 59}));
  EXPECT_EQ(Sources(kDualOut), (Words{1, 2, 3, 4}));
  EXPECT_EQ(Sources(kSdi), (Words{72, 74, 76, 78}));
  EXPECT_EQ(LinkB(kSdi), (Words{73, 75, 77, 79}));
  EXPECT_EQ(Layouts(widgets.playBuffers)[5], (Words{169, 2, 524288}));
  // HDMI gets the captured frames back from card memory through the fifth and sixth play buffers,
  // and the recipe starts just those.
  EXPECT_EQ(Running(kPlay), (Words{0, 0, 0, 0, 1, 1}));
  EXPECT_EQ(FormatOf(HdmiPicture()), VEXA_VideoFormat_3840x2160p_2500_HDMI);
  EXPECT_TRUE(CenterCut());
}

TEST_F(TamselSetup, ConvertersAskTheCallersOwnPicture) {
  // RGB that stays of full range whatever it is told.
  struct Full : VexaVideoConfiguration {
    QazStatus GetVideoColorRange(VexaVideoColorRange& range) const override {
      range = VEXA_VideoColorRange_Full;
      return QAZ_STATUS_SUCCESS;
    }
  };
  Full input;
  // Assigning through the base class copies the stored values but keeps the overriding getter.
  static_cast<VexaVideoConfiguration&>(input) = Rgb(kHD);
  VexaVideoConfiguration yuv = Yuv(kHD);
  EXPECT_EQ(utility.setupInputPath(&input, &yuv, false, nullptr), QAZ_STATUS_SUCCESS);
  Full playout;
  static_cast<VexaVideoConfiguration&>(playout) = Rgb(kHD);
  EXPECT_EQ(utility.setupOutputPath(&yuv, &playout, nullptr, false), QAZ_STATUS_SUCCESS);
  // The first coefficients of full-range RGB into BT.709; SMPTE-range RGB would give 0xB71800.
  EXPECT_EQ(board.Register(3520 + 3), 0x9CC804u);
  EXPECT_EQ(board.Register(768 + 3), 0x9CC804u);
}

TEST_F(TamselSetup, ShowsTheScaledPictureAsTheCallersOutputSaysItIs) {
  // Stored as YUV, but its owner says RGB.
  struct SaysRgb : VexaVideoConfiguration {
    QazStatus GetVideoColorSpace(VexaVideoColorSpace& space) const override {
      space = VEXA_VideoColorSpace_RGB;
      return QAZ_STATUS_SUCCESS;
    }
  };
  SaysRgb output;
  // Stores YUV values in the base part, so the stored color space and the one the getter names
  // disagree.
  static_cast<VexaVideoConfiguration&>(output) = Yuv(kHD);
  VexaVideoConfiguration playout = Rgb(kHD);
  EXPECT_EQ(utility.insertScalerInOuputPath(&output, &playout, 0), QAZ_STATUS_SUCCESS);
  // 28 is the scaler's first output, so the HDMI picture comes straight from it.
  EXPECT_EQ(Sources(kHdmi), Words{28});
  EXPECT_EQ(ValueOf(HdmiPicture(), &VexaVideoConfiguration::GetVideoColorSpace), VEXA_VideoColorSpace_RGB);
}

TEST_F(TamselSetup, RoutesCrossedDualLinkAndSplitInputs) {
  // Link 2 on the first cable means that the cables are crossed, so the links are swapped: link A
  // reads the second input, 66, and link B the first, 64.
  VexaSDITransport wire(kFastHD, VEXA_TransportMap_DualLink_HighRate, VEXA_TransportLink_2);
  EXPECT_EQ(InputPath(Yuv(kFastHD), Yuv(kFastHD), true, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Sources(kDualIn), (Words{66, U, U, U}));
  EXPECT_EQ(LinkB(kDualIn), (Words{64, U, U, U}));
  // On the way out the links are in plain order, one on each of the first two cables.
  EXPECT_EQ(Sources(kSdi), (Words{72, 73, U, U}));
  EXPECT_EQ(LinkB(kSdi), (Words{0, 0, U, U}));

  wire.SetTransportMap(VEXA_TransportMap_3Gb_HighRate);
  EXPECT_EQ(InputPath(Yuv(kHalves), Yuv(kHalves), false, &wire), QAZ_STATUS_SUCCESS);
  // Each half of the split picture arrives on one input with two links. The selects are not wiped
  // between the calls of this test, so the later checks see what earlier calls left as well.
  EXPECT_EQ(LinkB(kDualIn), (Words{65, 67, U, U}));
  EXPECT_EQ(Sources(kCapture), (Words{1, U, U, U}));

  const VexaVideoConfiguration interleaved = Yuv(VEXA_VideoFormat_3840x2160p_2500_SID);
  EXPECT_EQ(InputPath(interleaved, interleaved, false, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Field(kDualIn, 0, 1, 8), (Words{1, 1, 0, 0}));
  // The interleaved picture comes in on two bypassed inputs and reaches the buffers through other
  // sources than the split one.
  EXPECT_EQ(Sources(kCapture), (Words{132, 133, U, U}));
}

TEST_F(TamselSetup, RoutesPlayoutToAllOutputs) {
  VexaVideoConfiguration output = Yuv(kHD);
  VexaVideoConfiguration playout = Rgb(kHD);
  // Set in advance, to show below which cables the recipe clears.
  for (const uint32_t sdi : kSdi) board.SetRegister(sdi + 9, 0x01010001);
  EXPECT_EQ(utility.setupOutputPath(&output, &playout, nullptr, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(RangeOf(playout), VEXA_VideoColorRange_SMPTE);
  // The path runs from the play buffers, 18 to 21, through the output converters, 13 to 16, to the
  // dual-link outputs. All four channels are routed even for one HD picture.
  EXPECT_EQ(Sources(kOutputCsc), (Words{18, 19, 20, 21}));
  EXPECT_EQ(Sources(kDualOut), (Words{13, 14, 15, 16}));
  EXPECT_EQ(Sources(kSdi), (Words{72, 74, 76, 78}));
  EXPECT_THAT(LinkB(kSdi), Each(0));
  // An HD picture clears the bits on the first cable alone; the quad picture below clears them on
  // all four.
  EXPECT_EQ(Field(kSdi, 9, 0x01010001), (Words{0, 0x01010001, 0x01010001, 0x01010001}));
  EXPECT_EQ(Sources(kHdmi), Words{13});
  EXPECT_NE(FormatOf(HdmiPicture()), kHD);

  constexpr auto kCinema = VEXA_VideoFormat_4096x2160p_2398_Quad;
  VexaSDITransport wire(kCinema, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
  // Fills the member picture with the playout layout, which the next call takes as both output and
  // playout, so no converter is needed.
  ASSERT_EQ(utility.setupPlayBuffers(kCinema, kYuv8, &wire, 1, picture, size), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(utility.setupOutputPath(&picture, &picture, &wire, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Sources(kDualOut), (Words{18, 19, 20, 21}));
  EXPECT_EQ(Sources(kHdmi), Words{18});
  EXPECT_THAT(Field(kSdi, 9, 0x01010001), Each(0));
  EXPECT_EQ(FormatOf(HdmiPicture()), VEXA_VideoFormat_4096x2160p_2398_HDMI);
  // A 4096-pixel picture is shown without the center cut that the 3840-pixel one gets.
  EXPECT_FALSE(CenterCut());
  EXPECT_EQ(utility.getHDMIQuadFormat(VEXA_VideoFormat_3840x2160p_4800_Quad), VEXA_VideoFormat_3840x2160p_2400_HDMI);
  // Pins the signature: a member function that is not static and takes the format by value.
  static_assert(std::is_same_v<decltype(&VexaTamselSetupUtility::getHDMIQuadFormat),
                               VexaVideoFormat (VexaTamselSetupUtility::*)(VexaVideoFormat)>);
}

TEST_F(TamselSetup, SendsEachLinkOfADualLinkOutputOnItsOwnCable) {
  picture = Yuv(kFastHD);
  VexaSDITransport wire(kFastHD, VEXA_TransportMap_DualLink_HighRate, VEXA_TransportLink_Unknown);
  EXPECT_EQ(utility.setAllOutputs(&picture, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Sources(kSdi), (Words{72, 73, U, U}));
  // The caller's transport is updated cable by cable and ends with the link of the second one.
  EXPECT_EQ(ValueOf(wire, &VexaSDITransport::GetTransportLink), VEXA_TransportLink_2);
  for (const size_t cable : {0, 1}) {
    uint8_t byte4 = 0;
    widgets.sdiOutputs[cable]->GetPayloadIDByte(VEXA_VideoChannel_1, 4, byte4);
    // The top two bits of payload byte 4 carry the link: 0 on the first cable and 1 on the second.
    EXPECT_EQ(byte4 >> 6, cable);
  }
}

TEST_F(TamselSetup, PassesAnInputEndToEnd) {
  Input(0).Connect(kHD);
  // Starts the audio control and its select with other values, so that the 0x40 and 16 below must
  // come from the recipe.
  board.SetRegister(kAudio, 0x97);
  board.SetRegister(kAudio + 63, 0xFF);
  EXPECT_EQ(utility.SetEtoE(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Reference(), 1u);
  EXPECT_EQ(Sources(kDualIn), (Words{64, U, U, U}));
  EXPECT_EQ(Sources(kDualOut), (Words{1, U, U, U}));
  EXPECT_EQ(Sources(kSdi), (Words{72, U, U, U}));
  EXPECT_EQ(Sources(kHdmi), Words{1});
  EXPECT_EQ(FormatOf(HdmiPicture()), kHD);
  EXPECT_EQ(board.Register(kAudio) & 0xFF, 0x40u);
  EXPECT_EQ(Sources({kAudio}), Words{16});
  // Passing a signal through does not touch the capture buffers.
  EXPECT_THAT(Sources(kCapture), Each(U));

  UnsetAll();
  ConnectAll({kFastHD, VEXA_TransportMap_3Gb_HighRate});
  EXPECT_EQ(utility.SetEtoE(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(LinkB(kDualIn), (Words{65, 67, 69, 71}));
  EXPECT_EQ(Sources(kDualOut), (Words{1, 2, 3, 4}));
  EXPECT_EQ(LinkB(kSdi), (Words{73, 75, 77, 79}));
  // With four 3 Gb inputs the recipe leaves HDMI alone.
  EXPECT_EQ(Sources(kHdmi), Words{U});

  UnsetAll();
  // The three other inputs keep their earlier signal, and the recipe follows the first one: link B
  // comes from the second cable, 66, and the two links leave on two cables.
  Input(0).Connect({kFastHD, VEXA_TransportMap_DualLink_HighRate});
  EXPECT_EQ(utility.SetEtoE(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(LinkB(kDualIn), (Words{66, U, U, U}));
  EXPECT_EQ(Sources(kSdi), (Words{72, 73, U, U}));
  EXPECT_EQ(ValueOf(utility.getInputs()[0].sdiTransport, &VexaSDITransport::GetTransportLink), VEXA_TransportLink_1);
}

TEST_F(TamselSetup, PutsAScalerIntoTheOutputPath) {
  const Words unset = {U, U, U, U};
  const Words none = {0, 0, 0, 0};
  // These are source numbers: play buffers as 18 to 21, input converters as 56 to 59, and each
  // scaler slot with outputs of its own. Slot 1 drives just the last two outputs, so the first two
  // places keep the marker.
  const Words play = {18, 19, 20, 21};
  const Words converted = {56, 57, 58, 59};
  const Words card1 = {28, 30, 29, 31};
  const Words card2 = {U, U, 32, 34};
  // One row gives the input picture types and the slot, then the expected sources in the order of
  // the path. In the row with both YUV and slot 0, play 18 to 21 feed the input converters, 56 to
  // 59 feed the scaler, 28, 30, 29, 31 feed the output converters, and 13 to 16 feed the outputs.
  struct Case {
    bool rgbPlayout, rgbOutput;
    uint32_t slot;
    Words before, buses, behind, outputs;
    uint32_t hdmi;
  };
  const Case cases[] = {
      {true, true, 0, unset, none, unset, card1, 28},
      {true, true, 1, unset, none, unset, card2, U},
      {true, false, 0, unset, play, card1, unset, 13},
      {false, true, 1, play, converted, unset, card2, U},
      {false, false, 0, play, converted, card1, {13, 14, 15, 16}, 13},
      {false, false, 1, play, converted, card2, {U, U, 15, 16}, U},
  };
  for (const Case& c : cases) {
    // The distance from the start of the array is the row number, so a failure message names its
    // row.
    SCOPED_TRACE(&c - cases);
    UnsetAll();
    // The wipe above does not cover the scaler's buses, so they are set to 0 here for each row.
    board.SetRegisters(1280 + 64 * c.slot, none);
    VexaVideoConfiguration playout = c.rgbPlayout ? Rgb(kQuad) : Yuv(kQuad);
    VexaVideoConfiguration output = c.rgbOutput ? Rgb(kHD) : Yuv(kHD);
    EXPECT_EQ(utility.insertScalerInOuputPath(&output, &playout, c.slot), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Sources(kInputCsc), c.before);
    EXPECT_EQ(Buses(c.slot), c.buses);
    EXPECT_EQ(Sources(kOutputCsc), c.behind);
    EXPECT_EQ(Sources(kDualOut), c.outputs);
    EXPECT_EQ(Sources(kHdmi), Words{c.hdmi});
  }
  // These checks read what the rows left behind. The last row had YUV on both sides, so converter
  // 7 turned the playout into RGB of SMPTE range for the scaler, and converter 3 turned the scaled
  // picture back into 4:2:2.
  EXPECT_EQ(ValueOf(OutputOf(widgets.converters[7]), &VexaVideoConfiguration::GetVideoColorSpace),
            VEXA_VideoColorSpace_RGB);
  EXPECT_EQ(RangeOf(OutputOf(widgets.converters[7])), VEXA_VideoColorRange_SMPTE);
  EXPECT_EQ(ValueOf(OutputOf(widgets.converters[3]), &VexaVideoConfiguration::GetVideoSampling),
            VEXA_VideoSampling_422);
  // Slot 1 does not touch HDMI, so the picture there is still the one from the row before the
  // last.
  EXPECT_TRUE(HdmiPicture() == OutputOf(widgets.converters[0]));

  picture = Rgb(kQuad);
  EXPECT_EQ(utility.insertScalerInOuputPath(&picture, &picture, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Running(kPlay), (Words{0, 0, 0, 0, 1, 1}));
}

TEST_F(TamselSetup, FeedsAScalerFromTheInputs) {
  picture = Rgb(kQuad);
  // An RGB input can feed the scaler directly, so the buses read inputs 1 to 4 and the converters
  // keep their markers.
  EXPECT_EQ(utility.insertScalerInInputPath(&picture, nullptr, 1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Buses(1), (Words{1, 2, 3, 4}));
  EXPECT_THAT(Sources(kInputCsc), Each(U));

  picture = Yuv(kQuad);
  EXPECT_EQ(utility.insertScalerInInputPath(&picture, nullptr, 0), QAZ_STATUS_SUCCESS);
  // A YUV input first passes through the input converters, whose outputs the scaler then reads.
  EXPECT_EQ(Buses(0), (Words{56, 57, 58, 59}));
  EXPECT_EQ(Sources(kInputCsc), (Words{1, 2, 3, 4}));
  EXPECT_EQ(FormatOf(OutputOf(widgets.converters[4])), kQuad);
}

TEST_F(TamselSetup, CapturesThroughTheBayerFramers) {
  constexpr auto kRaw = VEXA_VideoFormat_3840x2160p_2398_ZvFrm;
  const auto capture = [&](uint32_t framers, VexaBayerFramerMode mode) {
    return utility.SetupRAWCapture(framers, kRaw, VEXA_PixelFormat_Bayer12_PACK_HS, 1, mode, picture, size);
  };
  // The mode is refused late: the inputs and buffers have already been routed and laid out, as the
  // checks below show.
  EXPECT_EQ(capture(1, VEXA_BayerFramerMode_Unknown), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Sources(kDualIn), (Words{64, 66, U, U}));
  EXPECT_EQ(LinkB(kDualIn), (Words{65, 67, U, U}));
  EXPECT_EQ(Field(kDualIn, 0, 1, 8), (Words{1, 1, 0, 0}));
  EXPECT_EQ(Sources(kCapture), (Words{128, 129, 130, 131}));
  // One framer uses two capture buffers, so the third has no layout yet.
  EXPECT_EQ(Layouts(widgets.captureBuffers)[2], (Words{0, 0, 0}));

  EXPECT_EQ(capture(2, VEXA_BayerFramerMode_QAZ), QAZ_STATUS_SUCCESS);
  // Whole blocks of 16384 bytes, plus one: a size of exactly 16384 would give 32768. The earlier
  // capture took that much memory from 0, so the new frames start right behind it.
  const uint32_t at = (size / 16384 + 1) * 16384;
  EXPECT_EQ(Layouts(widgets.captureBuffers),
            (std::vector<Words>{{kRaw, 1, at}, {kRaw, 2, at}, {kRaw, 1, at}, {kRaw, 2, at}, {0, 0, 0}}));
  // Starts as unknown, so the check proves that the framer itself reports the mode.
  auto mode = VEXA_BayerFramerMode_Unknown;
  widgets.bayerFramers[0]->GetFramerMode(mode);
  EXPECT_EQ(mode, VEXA_BayerFramerMode_QAZ);
}

TEST_F(TamselSetup, CapturesFourInputsIntoTwoStores) {
  VexaVideoConfiguration input = Yuv(kFastHD);
  VexaSDITransport wire(kFastHD, VEXA_TransportMap_3Gb_HighRate, VEXA_TransportLink_1);
  EXPECT_EQ(utility.SetupHSRAWCapture(kHalves, 2, &input, &wire, picture, size), QAZ_STATUS_SUCCESS);
  // Each store holds two frames, so the second one starts two rounded frames behind the first,
  // which starts at 0.
  const uint32_t at = (size / 16384 + 1) * 16384 * 2;
  EXPECT_EQ(Layouts(widgets.captureBuffers),
            (std::vector<Words>{{223, 1, 0}, {223, 2, 0}, {223, 1, at}, {223, 2, at}, {0, 0, 0}}));
  EXPECT_EQ(Sources(kDualIn), (Words{64, 66, 68, 70}));
  EXPECT_EQ(LinkB(kDualIn), (Words{65, 67, 69, 71}));
  EXPECT_EQ(Sources(kCapture), (Words{1, 2, 3, 4}));
  // The frame count makes each of the two stores nearly 0x28000000 bytes, or 640 MiB, and both
  // together do not fit.
  EXPECT_EQ(utility.SetupHSRAWCapture(kHalves, 0x28000000 / size, &input, &wire, picture, size), QAZ_STATUS_NO_OBJECT);
}

TEST_F(TamselSetup, PlaysRawFramesThroughTheDeBayerBlocks) {
  constexpr auto kOutput = VEXA_VideoFormat_4096x2160p_2398_Quad;
  VexaSDITransport wire(kOutput, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
  const auto play = [&](bool rgb, VexaDeBayerColorPhase phase) {
    return utility.SetupRAWPlay(VEXA_VideoFormat_4096x2160p_2398_ZvDeb, VEXA_PixelFormat_Bayer12_PACK_HS, kOutput,
                                &wire, 1, rgb, false, picture, size, phase);
  };
  EXPECT_EQ(play(false, VEXA_DeBayerColorPhase_Unknown), QAZ_STATUS_RANGE);
  // An unknown color phase is refused before the outputs are routed.
  EXPECT_THAT(Sources(kDualOut), Each(U));

  EXPECT_EQ(play(false, VEXA_DeBayerColorPhase_GreenBlue), QAZ_STATUS_SUCCESS);
  // Sources follow the path: play buffers 18 to 21 feed the de-Bayer blocks, 36 to 39 the lookup
  // tables, 5 to 8 the output converters, and 13 to 16 the dual-link outputs.
  EXPECT_EQ(Sources(kDeBayers), (Words{18, 19, 20, 21}));
  EXPECT_EQ(Sources(kLuts), (Words{36, 37, 38, 39}));
  EXPECT_EQ(Sources(kOutputCsc), (Words{5, 6, 7, 8}));
  EXPECT_EQ(Sources(kDualOut), (Words{13, 14, 15, 16}));
  EXPECT_THAT(LinkB(kSdi), Each(0));

  EXPECT_EQ(play(true, VEXA_DeBayerColorPhase_GreenBlue), QAZ_STATUS_SUCCESS);
  // For RGB the converters are passed over: the lookup tables feed the outputs directly, link B is
  // used on all four cables, and the caller's transport is changed to the 4:4:4 map.
  EXPECT_EQ(Sources(kDualOut), (Words{5, 6, 7, 8}));
  EXPECT_EQ(LinkB(kSdi), (Words{73, 75, 77, 79}));
  EXPECT_EQ(ValueOf(wire, &VexaSDITransport::GetTransportMap), VEXA_TransportMap_3Gb_444_12Bit);
}

}  // namespace
}  // namespace vexa::test
