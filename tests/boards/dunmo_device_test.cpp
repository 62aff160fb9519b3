/*
 * Tests the Dunmo device: its widgets through the board sweep, its choice between three models,
 * the order in which it creates croppers, and its codecs running under a sequencer. The model
 * tests set the identifier registers of the simulated boot block and see what the device makes of
 * them. The codec tests share a fixture that opens the board, gives each codec a ring in card
 * memory and a track, and then moves time on one frame at a time. Within it, codecs must be added
 * before Prepare, and Prepare must come before the sequencer starts.
 */
#include "vexa/boards/dunmo_device.h"

#include <gmock/gmock.h>

#include "sim/equipment.h"
#include "sim/frame_clock.h"
#include "sim/models/prores_encoder.h"
#include "tests/boards/board_sweep.h"
#include "tests/support/report_capture.h"
#include "vexa/common/buffer/buffer_memory_mgr.h"
#include "vexa/sequencer/codec_tracks.h"
#include "vexa/sequencer/sequencer.h"
#include "vexa/widgets/codec/dnx_codec_widget.h"
#include "vexa/widgets/codec/prores_decoder_widget.h"
#include "vexa/widgets/codec/prores_encoder_widget.h"
#include "vexa/widgets/management/dunmo_boot_widget.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;

// One kind may take several rows where its instances bear different names, and the first instances
// must then fit together without overlap. Playout buffers (type 6) are 0 to 3, then 4 for the
// monitor, 5 for the LCD, and 6 and 7 for 4K PsF. The five interrupt blocks all sit at 3456,
// instance 0 under one name and 1 to 4 under another.
const ExpectedBoard kDunmoBoard = {
    .kind = kDunmo,
    .boardID = 0x10592600,
    .widgets =
        {
            {58, "Audio Buffer", {3008, 5248, 5312, 5376}},
            {9, "Color Converter", {1664, 1728, 1792, 1856, 1920, 4416}},
            {51, "DMA IO", {0}},
            {38, "Dual Link In", Spaced(1088, 4)},
            {125, "Crop 2K In", Spaced(4672, 4)},
            {39, "Dual Link Out", Spaced(1344, 5)},
            {125, "Crop 2K Out", Spaced(4928, 5), 4},
            {6, "Playout Buffer", Spaced(256, 4)},
            {6, "4K PsF Playout Buffer", {4096, 4160}, 6},
            {6, "Playout Buffer Monitor", {3520}, 4},
            {6, "Playout Buffer LCD", {3584}, 5},
            {5, "Capture Buffer", Spaced(512, 4)},
            {119, "Frame Sync Control", Spaced(6080, 4)},
            {70, "Mixer Overlay", {4608}},
            {40, "HDMI In", {3648}},
            {141, "HDMI In V4_1_1", {3648}},
            {142, "HDMI Out V4_1_1", {2752}},
            {81, "HDMI 4k Out", {2752}},
            {78, "Dunmo Control", {64}},
            {56, "LUT 1D", {1984, 2048, 2112, 2176, 3072, 4224, 4288, 4480, 4544}},
            {2, "SDI In", Spaced(768, 4)},
            {2, "Fiber In", Spaced(3712, 4), 4},
            {139, "Ulvo12g Input Mezzanine Control", {2240}},
            {140, "Ulvo12g Output Mezzanine Control", {2304}},
            {3, "SDI Out", Spaced(768, 4)},
            {3, "Fiber Out", Spaced(3712, 4), 4},
            {3, "SDI to FPGA", {3968, 4032}, 8},
            {3, "SDI Monitor Out", {1024}, 10},
            {30, "Sync Generator", {192}},
            {88, "Interrupt Control SyncGen", {3456}},
            {88, "Interrupt Control Video Input", Spaced(3456, 4, 0), 1},
            {75, "ProRes Decoder", {2816}},
            {80, "ProRes Encoder", {98304, 196608, 212992, 229376}},
            {126, "DNx codec", {262144}},
            {110, "Scaler 4K TPI to 2K", {2560}},
            {79, "Panel Display", {2688}},
            {44, "Anc Extractor", {2944}},
            {45, "Anc Inserter", {2880}},
            {82, "LTC IO", {3200}},
            {83, "Test Signal Generator", {2624, 3264}},
            {84, "Time Code Burn", {3328}},
            {87, "Time Code Generator", {134221120}},
            {77, "Dunmo Boot FPGA", {67108864}},
            {109, "Dunmo Display Control", {114688}},
            {133, "Quad Split Scaler", {2368}},
            {23, "Sequencer", Spaced(134221376, 4)},
        },
    .texts =
        {
            {3, 10, "Widget provides interface to the SDI Output 11 hardware block."},
            {6, 4, "Playout frame buffer 5 widget controls frame buffer <=> video formatting."},
            {6, 5, "Playout frame buffer 6 widget controls frame buffer <=> video formatting."},
            {6, 7, "Playout frame buffer 8 widget controls frame buffer <=> video formatting."},
            {88, 4, "Widget provides interface to the Interrupt Control 5 hardware block."},
            {125, 8, "Interface to the Crop2K Widget for Dual Link Output 5"},
        },
    .memorySize = 0x40000000,
    .checksDeviceType = true,
    .sharedState = {VEXA_WidgetType_InterruptControl, VEXA_WidgetType_Sequencer},
};
INSTANTIATE_TEST_SUITE_P(Dunmo, BoardSweep, testing::Values(kDunmoBoard));

TEST(Dunmo, TellsItsThreeModelsApart) {
  const WholeBoard whole(kDunmo);
  auto& dunmo = dynamic_cast<VexaDunmoDevice&>(*whole.device);
  ASSERT_EQ(dunmo.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(dunmo.IsDunmoPlus());

  const struct {
    uint32_t reported, id;
    bool plus, twelveG;
  } cases[] = {
      {0x10901300, 0x10901300, true, true},
      {0x10592600, 0x10592600, false, false},
      {0x10732000, 0x10732000, true, false},
      {0x12345678, 0x10732000, true, false},
  };
  for (const auto& [reported, id, plus, twelveG] : cases) {
    SCOPED_TRACE(reported);
    // The boot block starts at 67108864 (0x4000000) and holds the identifier in two halves, the
    // low one in its register 0x32 and the high one in 0x33. So 0x10901300 is stored as 0x1300 and
    // 0x1090.
    whole.board.SetRegister(0x4000032, reported & 0xFFFF);
    whole.board.SetRegister(0x4000033, reported >> 16);
    EXPECT_EQ(dunmo.GetBoardID(), id);
    EXPECT_EQ(dunmo.IsDunmoPlus(), plus);
    EXPECT_EQ(dunmo.IsDunmo12G(), twelveG);
  }
}

TEST(Dunmo, CountsAsThePlainModelWithoutAnAnswerFromItsBootBlock) {
  const WholeBoard whole(kDunmo);
  ASSERT_EQ(whole.device->Open(), QAZ_STATUS_SUCCESS);
  // With this high half a successful read could not give the plain model's identifier, so the
  // answer below must come from the fallback.
  whole.board.SetRegister(0x4000033, 0x1073);
  whole.board.FailMessage(0, sim::Failure::Transport());

  const ReportCapture reports(QAZ_DebugSeverity_Error);
  EXPECT_EQ(whole.device->GetBoardID(), 0x10592600u);
  EXPECT_EQ(reports.Count("problem getting board/product ID from Actel: 0xfffffff8"), 1);

  testing::internal::CaptureStderr();
  // This device was never initialized and has no boot widget to ask, which gives a different
  // status and a different report from a failed read.
  EXPECT_EQ(VexaDunmoDevice().GetBoardID(), 0x10592600u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "VexaDunmoDevice::GetBoardID: Cannot get boardID from boot widget: 0xfffffffa\n");
}

TEST(Dunmo, NamesItsUnitAsTheSourceOfItsReports) {
  testing::internal::CaptureStderr();
  const SourceCapture sources;
  EXPECT_EQ(VexaDunmoDevice().GetBoardID(), 0x10592600u);
  // Ends the capture, which only keeps the report out of the test's output. GoogleTest allows one
  // capture of standard error at a time, so leaving it open would break the next.
  testing::internal::GetCapturedStderr();
  EXPECT_THAT(sources.Sources(), ElementsAre(SourceCapture::Source{6, "device/dunmodevice"}));
}

// A boot block that answers above 0 and leaves the identifier as it found it.
struct BootGivingNoIdentifier : VexaDunmoBootWidget {
  QazStatus GetProductID(uint32_t&) override { return QazStatus(1); }
};

TEST(Dunmo, ReadsItsIdentifierIntoTheOneItHolds) {
  const WholeBoard whole(kDunmo);
  auto& dunmo = dynamic_cast<VexaDunmoDevice&>(*whole.device);
  ASSERT_EQ(dunmo.Open(), QAZ_STATUS_SUCCESS);
  whole.board.SetRegister(0x4000032, 0x1300);
  whole.board.SetRegister(0x4000033, 0x1090);
  ASSERT_EQ(dunmo.GetBoardID(), 0x10901300u);

  ASSERT_EQ(dunmo.MapWidget(std::make_unique<BootGivingNoIdentifier>(), VexaWidgetType{77}, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(dunmo.GetBoardID(), 0x10901300u);
  EXPECT_TRUE(dunmo.IsDunmo12G());
}

// A Dunmo whose feature store notes the instances of the dual-link and cropper features that are asked for.
class DunmoNotingRows : public VexaDunmoDevice {
 public:
  struct Store : VexaDeviceFeatures {
    explicit Store(VexaDunmoDevice& owner) : device(owner) {}

    // The qualified call bypasses the override below. A virtual call would return this store again
    // and recurse without end.
    VexaDeviceFeatures& Inner() const { return *device.VexaDunmoDevice::GetDeviceFeatures(); }
    QazStatus AddTable(_VexaFeatureTable table, uint32_t version) override { return Inner().AddTable(table, version); }
    bool QueryExist(_VexaFeature feature) const override { return Inner().QueryExist(feature); }
    uint32_t QueryNumValues(_VexaFeature feature) const override { return Inner().QueryNumValues(feature); }
    uint64_t QueryInteger(_VexaFeature feature, uint32_t index) const override {
      // Other features are passed on unrecorded, so the expected list holds just the order of
      // dual-link blocks and croppers.
      if (feature == VEXA_Feature_DualLinkInWidget || feature == VEXA_Feature_DualLinkOutWidget ||
          feature == VEXA_Feature_Crop2KWidget) {
        asked.emplace_back(feature, index);
      }
      return Inner().QueryInteger(feature, index);
    }

    VexaDunmoDevice& device;
    mutable std::vector<std::pair<_VexaFeature, uint32_t>> asked;
  };

  VexaDeviceFeatures* GetDeviceFeatures() override {
    // Passes on a null from the base class, so the store is not handed out while Inner has nothing
    // to refer to.
    return VexaDunmoDevice::GetDeviceFeatures() != nullptr ? &store : nullptr;
  }

  Store store{*this};
};

TEST(Dunmo, CreatesEachCropperRightAfterItsDualLinkBlock) {
  StartedBoard<DunmoNotingRows> started(kDunmo);
  ASSERT_EQ(started.status, QAZ_STATUS_SUCCESS);
  const DunmoNotingRows& dunmo = started.device;

  const auto in = VEXA_Feature_DualLinkInWidget;
  const auto out = VEXA_Feature_DualLinkOutWidget;
  const auto crop = VEXA_Feature_Crop2KWidget;
  // Croppers are numbered through both directions: inputs 0 to 3 pair with croppers 0 to 3, and
  // output n pairs with cropper 4 + n, so output 2 is followed by cropper 6.
  EXPECT_THAT(
      dunmo.store.asked,
      ElementsAre(std::pair{in, 0u}, std::pair{crop, 0u}, std::pair{in, 1u}, std::pair{crop, 1u}, std::pair{in, 2u},
                  std::pair{crop, 2u}, std::pair{in, 3u}, std::pair{crop, 3u}, std::pair{out, 0u}, std::pair{crop, 4u},
                  std::pair{out, 1u}, std::pair{crop, 5u}, std::pair{out, 2u}, std::pair{crop, 6u}, std::pair{out, 3u},
                  std::pair{crop, 7u}, std::pair{out, 4u}, std::pair{crop, 8u}));
}

using Bytes = std::vector<uint8_t>;

// Both length and content tell frames apart: frame 0 is 64 bytes of 1, and frame 20 is 144 bytes
// of 21. The highest frame the tests compare, 74, takes 360 bytes and so fits the 0x1000-byte
// buffers.
Bytes CodedFrame(uint32_t frame) { return Bytes(64 + 4 * frame, static_cast<uint8_t>(frame + 1)); }

class DunmoCodecs : public testing::Test {
 protected:
  static constexpr uint32_t kSlots = 5;
  static constexpr uint32_t kBufferSize = 0x1000;

  DunmoCodecs() {
    board.LimitInterruptWaits(std::chrono::milliseconds(2));
    EXPECT_EQ(whole.device->Open(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(whole.device->InitializeHardware(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(sequencer.Initialize(whole.device.get()), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(sequencer.SetClockSource(VEXA_InterruptSource_VideoOutputFrame), QAZ_STATUS_SUCCESS);
    // 30000/1001 is 29.97 frames a second, the rate of the video format in both codec
    // configurations.
    EXPECT_EQ(sequencer.SetClockRate(30000, 1001), QAZ_STATUS_SUCCESS);
  }

  // The tracks are declared after the sequencer and so are destroyed before it. Releasing it here
  // happens while they still exist.
  void TearDown() override { sequencer.Release(); }

  // Gives the codec a ring from the board's allocator, and the sequencer a track for it.
  template <typename Widget, typename Configuration>
  void Add(VexaFrameTrack& track, Widget& codec, Configuration configuration) {
    uint32_t ring = 0;
    ASSERT_EQ(whole.device->GetMemoryMapper()->acquireBlock(kBufferSize, kSlots, ring), QAZ_STATUS_SUCCESS);
    // The configuration is the function's own copy, so the fixture's constant can serve several
    // codecs, each with its own ring.
    configuration.SetFrameBufferBaseAddress(ring);
    configuration.SetFrameBufferSize(kBufferSize);
    ASSERT_EQ(codec.SetConfiguration(&configuration), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(track.Initialize(whole.device.get()), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(track.AddWidget(&codec), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(sequencer.AddTrack(&track), QAZ_STATUS_SUCCESS);
  }

  void Prepare() {
    // The queue is as long as each codec's ring, so every queued frame has a buffer of its own.
    ASSERT_EQ(sequencer.SetQueueSize(kSlots), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(sequencer.Prepare(), QAZ_STATUS_SUCCESS);
    ASSERT_TRUE(frames.Settle());
  }

  static void Send(VexaFrameTrack& track, Bytes bytes) {
    VexaFrameTrackBuffer buffer;
    // The buffer takes a pointer to writable bytes, which is why the frame is passed by value.
    buffer.hostBuffer = bytes.data();
    buffer.hostBufferSize = buffer.dataSize = static_cast<uint32_t>(bytes.size());
    EXPECT_EQ(track.TransferTrackBuffer(&buffer), QAZ_STATUS_SUCCESS);
  }

  static Bytes Receive(VexaFrameTrack& track) {
    // The filler differs from the frames under test and from zeros, so bytes that the transfer did
    // not write stand out. The result is then cut to the size that the track reports.
    Bytes bytes(kBufferSize, 0xEE);
    VexaFrameTrackBuffer buffer;
    buffer.hostBuffer = bytes.data();
    buffer.hostBufferSize = kBufferSize;
    EXPECT_EQ(track.TransferTrackBuffer(&buffer), QAZ_STATUS_SUCCESS);
    bytes.resize(buffer.dataSize);
    return bytes;
  }

  const VexaProResCodecConfiguration proRes{VEXA_VideoFormat_1920x1080i_2997, VEXA_ProResQuality_HQ};
  const VexaDNxcodecConfiguration dnx{VEXA_VideoFormat_1920x1080i_2997, VEXA_DNxQuality_HD145};
  WholeBoard whole{kDunmo};
  sim::Board& board = whole.board;
  sim::FrameClock frames{board, 0x400};
  VexaSequencer sequencer{"Codecs"};
  VexaProResDecoderTrack proResPlayback;
  VexaProResEncoderTrack proResCapture[4];
  VexaDNxDecoderTrack dnxPlayback;
  VexaDNxEncoderTrack dnxCapture;
};

TEST_F(DunmoCodecs, RecordsFromEveryEncoderAtOnce) {
  // The explicit return type makes the lambda return a reference; without it, it would try to copy
  // the widget.
  const auto encoder = [this](uint32_t i) -> auto& {
    return whole.Widget<VexaProResEncoderWidget>(VEXA_WidgetType_ProResEncoder, i);
  };
  for (uint32_t i = 0; i < 4; ++i) {
    // Each source counts on from its own start, 0, 20, 40 or 60. As 15 frames are received from
    // each encoder, the ranges stay apart and a frame from the wrong encoder cannot match.
    board.Attached<sim::ProResEncoder>(i)->SetSource([frame = 20 * i]() mutable { return CodedFrame(frame++); });
    Add(proResCapture[i], encoder(i), proRes);
  }
  Add(dnxCapture, whole.Widget<VexaDNxcodecWidget>(VEXA_WidgetType_DNxcodec), dnx);
  Prepare();

  ASSERT_EQ(sequencer.Start(true), QAZ_STATUS_SUCCESS);
  ASSERT_TRUE(frames.Tick());
  // The encoders are enabled once the sequencer is running, and one more frame passes before the
  // first is fetched. The loop expects each source's very first frame, so none may be lost here.
  for (uint32_t i = 0; i < 4; ++i) ASSERT_EQ(encoder(i).SetEncodeEnable(true), QAZ_STATUS_SUCCESS);
  ASSERT_TRUE(frames.Tick());
  // Three times round the ring, so that reused slots are checked too.
  for (uint32_t frame = 0; frame < 3 * kSlots; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_TRUE(frames.Tick());
    for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(Receive(proResCapture[i]), CodedFrame(20 * i + frame));
    // The zeros replace the 0xEE filler, which shows that a full buffer was transferred.
    EXPECT_EQ(Receive(dnxCapture), Bytes(kBufferSize));  // Its model codes nothing.
  }
}

TEST_F(DunmoCodecs, PlaysThroughBothDecodersInStep) {
  Add(proResPlayback, whole.Widget<VexaProResDecoderWidget>(VEXA_WidgetType_ProResDecoder), proRes);
  Add(dnxPlayback, whole.Widget<VexaDNxcodecWidget>(VEXA_WidgetType_DNxcodec), dnx);
  Prepare();

  const auto send = [this](uint32_t frame) {
    Send(proResPlayback, CodedFrame(frame));
    Send(dnxPlayback, CodedFrame(20 + frame));
  };
  const auto expectAt = [this](uint32_t addressRegister, const Bytes& bytes) {
    // The register holds the card-memory address of the frame that the decoder is on, and the
    // frame is read back from there.
    EXPECT_EQ(board.ReadMemory(board.Register(addressRegister), bytes.size()), bytes);
  };
  // Fills the whole queue before the start, so that the first frames are ready when the clock
  // begins.
  for (uint32_t frame = 0; frame < kSlots; ++frame) send(frame);
  ASSERT_EQ(sequencer.Start(true), QAZ_STATUS_SUCCESS);
  for (uint32_t frame = 0; frame < 3 * kSlots; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_TRUE(frames.Tick());
    // These are register 2 of the ProRes decoder at 2816 and register 24 of the DNx codec at
    // 262144.
    expectAt(2818, CodedFrame(frame));
    expectAt(262168, CodedFrame(20 + frame));
    // With five slots, frame 5 has to reuse a slot, and it is sent two frames after frame 0 was
    // seen playing. From there each tick sends one frame: frame 5 at tick 2, and frame 17 at tick
    // 14.
    if (frame >= 2) send(frame - 2 + kSlots);
  }
}

}  // namespace
}  // namespace vexa::test
