/*
 * Checks that the window written to the crop register and the format reported by GetCropStatus
 * agree for each crop mode. SetVideoConfiguration writes one word, which is 0 when nothing is to
 * be cropped, and GetCropStatus describes the signal that results. Later tests cover the
 * transport's say in the decision, the order in which failures count, and the use of the caller's
 * own objects through their virtual getters.
 */
#include "vexa/widgets/camera/crop_2k_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaCrop2KWidget;
using Crop2K = WidgetTest<Widget, kDunmo, 8>;

constexpr uint32_t kWindow = 5185;

// The signal is marked locked so that the test can see the flag carried over into the cropped
// status.
VexaSDIInputStatus Signal(VexaVideoFormat format) {
  return {.videoConfiguration = VexaVideoConfiguration(format),
          .sdiTransport = VexaSDITransport(format, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown),
          .locked = true};
}

TEST_F(Crop2K, CropsInTheBlockExactlyWhatItReportsAsCropped) {
  // Bit 31 enables the crop, bits 16 to 27 hold the first sample and bits 0 to 11 the last one,
  // inclusive. Mode 2 gives 0x040 to 0x7BF, which is 64 to 1983 or 1920 samples; mode 3 starts at
  // 0 and mode 4 at 128. The 4096 formats use the same 2048-sample scale. Modes 0, 1 and 5 write
  // 0, and so does the 4800 format even in mode 2.
  const struct {
    int mode;
    VexaVideoFormat input;
    uint32_t word;
    VexaVideoFormat output;
  } cases[] = {
      {2, VEXA_VideoFormat_2048x1080i_2500, 0x804007BF, VEXA_VideoFormat_1920x1080i_2500},
      {3, VEXA_VideoFormat_4096x2160p_2500_SID, 0x8000077F, VEXA_VideoFormat_3840x2160p_2500_SID},
      {4, VEXA_VideoFormat_4096x2160p_6000_Quad, 0x808007FF, VEXA_VideoFormat_3840x2160p_6000_Quad},
      {2, VEXA_VideoFormat_2048x1080p_4800, 0, VEXA_VideoFormat_2048x1080p_4800},
      {1, VEXA_VideoFormat_2048x1080p_2398, 0, VEXA_VideoFormat_2048x1080p_2398},
      {0, VEXA_VideoFormat_2048x1080p_2398, 0, VEXA_VideoFormat_2048x1080p_2398},
      {5, VEXA_VideoFormat_2048x1080p_2398, 0, VEXA_VideoFormat_2048x1080p_2398},
  };
  for (const auto& c : cases) {
    VexaSDIInputStatus input = Signal(c.input);
    VexaSDIInputStatus cropped;
    board.ClearLog();
    widget.Set2kVideoCropMode(VexaVideoCropMode{c.mode});
    EXPECT_EQ(widget.SetVideoConfiguration(&input.videoConfiguration, nullptr), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Log(), ElementsAre(Write(kWindow, c.word)));

    EXPECT_EQ(widget.GetCropStatus(&cropped, &input), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Get(cropped.videoConfiguration, &VexaVideoConfiguration::GetVideoFormat), c.output);
    EXPECT_EQ(Get(cropped.sdiTransport, &VexaSDITransport::GetVideoStandard),
              Get(Signal(c.output).sdiTransport, &VexaSDITransport::GetVideoStandard));
    EXPECT_TRUE(cropped.locked);
  }
}

TEST_F(Crop2K, NeedsAWideTransportUnlessToldToCropAtOnce) {
  EXPECT_EQ(Get(widget, &Widget::Get2kVideoCropMode), 1);
  // Without a configuration or a transport the new mode is stored and the crop is switched on at
  // once.
  EXPECT_EQ(widget.Update2KVideoCropMode(nullptr, nullptr, VEXA_VideoCropMode_Right), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::Get2kVideoCropMode), 4);

  VexaVideoConfiguration wide(VEXA_VideoFormat_2048x1080p_2398);
  VexaSDIInputStatus narrow = Signal(VEXA_VideoFormat_1920x1080p_2398);
  // The configuration is 2048 wide but the transport is 1920, so the window is written as 0.
  EXPECT_EQ(widget.SetVideoConfiguration(&wide, &narrow.sdiTransport), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoConfiguration(nullptr, &narrow.sdiTransport), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetCropStatus(nullptr, &narrow), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetCropStatus(&narrow, nullptr), QAZ_STATUS_NULL);
  // Only two writes: the refused null calls add none.
  EXPECT_THAT(board.WrittenTo(kWindow), ElementsAre(0x808007FF, 0));

  ExpectEveryFailureReported([&] { return widget.SetVideoConfiguration(&wide, nullptr); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.Update2KVideoCropMode(nullptr, nullptr, VEXA_VideoCropMode_Left); },
                             StatusOne::kSucceeds);
}

// A configuration and a transport that answer from their own getters, whatever they hold.
struct Reported : VexaVideoConfiguration {
  // The value is filled in even when the status is a failure, so a caller that ignored the status
  // would go on with a plausible format.
  QazStatus GetVideoFormat(VexaVideoFormat& value) const override {
    value = format;
    return status;
  }
  VexaVideoFormat format = VEXA_VideoFormat_2048x1080p_2398;
  QazStatus status = QAZ_STATUS_SUCCESS;
};

struct ReportedTransport : VexaSDITransport {
  QazStatus GetVideoStandard(VexaVideoStandard& value) const override {
    value = VEXA_VideoStandard_2k1080p;
    return status;
  }
  QazStatus status = QAZ_STATUS_SUCCESS;
};

TEST_F(Crop2K, AsksTheCallersConfigurationAndTransport) {
  widget.Set2kVideoCropMode(VEXA_VideoCropMode_Center);
  // The wide format exists only in the overridden getter. A widget that worked from a copy of the
  // base class would lose it and miss the crop.
  Reported configuration;
  ReportedTransport transport;
  EXPECT_EQ(widget.SetVideoConfiguration(&configuration, &transport), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.WrittenTo(kWindow), ElementsAre(0x804007BF));

  board.ClearLog();
  transport.status = QAZ_STATUS_FAIL;
  EXPECT_EQ(widget.SetVideoConfiguration(&configuration, &transport), QAZ_STATUS_FAIL);
  // With both getters failing, the configuration's status wins over the transport's.
  configuration.status = QAZ_STATUS_TIMEOUT;
  EXPECT_EQ(widget.SetVideoConfiguration(&configuration, &transport), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(widget.SetVideoConfiguration(&configuration, nullptr), QAZ_STATUS_TIMEOUT);
  EXPECT_THAT(board.Writes(), IsEmpty());
}

TEST_F(Crop2K, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 2u);
  // These bit positions are the ones that the words in the tests above are built from.
  EXPECT_EQ(Layout(widget, "VideoCropControl"),
            "1: StopCrop[0:11] StartCrop[16:27] CropEnable[31]{0=CropOff,1=CropOn}");
}

}  // namespace
}  // namespace vexa::test
