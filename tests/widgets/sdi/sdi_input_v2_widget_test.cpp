#include "vexa/widgets/sdi/sdi_input_v2_widget.h"

#include "sim/models/sdi_input.h"
#include "tests/widgets/sdi/sdi_test.h"

namespace vexa::test {
namespace {

using Widget = VexaSDIInputV2Widget;

constexpr uint32_t kBase = 768;
constexpr uint32_t kCrop = kBase + 25;
constexpr uint32_t kVBlank = kBase + 36;
constexpr uint32_t kCropMode = 0x8000000 + 2304;

class SdiInV2 : public WidgetTest<Widget, kBrackel> {
 protected:
  sim::SdiInput& cable = board.Attach<sim::SdiInput>(kBase);
};

TEST_F(SdiInV2, ProgramsTheRasterOfEachSignalThatItFinds) {
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), VEXA_VideoFormat_Unknown);
  EXPECT_THAT(board.Writes(), IsEmpty());

  cable.Connect(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kBase + 21, 1125, 0xFFFF, 0), Write(kBase + 20, 2200, 0xFFFF, 0),
                                          Write(kBase + 20, 1920, 0xFFFF0000, 16), Write(kBase + 22, 563, 0xFFFF, 0),
                                          Write(kBase + 23, 22, 0xFFFF0000, 16), Write(kBase + 23, 585, 0xFFFF, 0),
                                          Write(kBase + 24, 3, 0xFFFF0000, 16), Write(kBase + 24, 566, 0xFFFF, 0),
                                          Write(kBase + 19, 0, 0x7000, 12), Write(kCrop, 0), Write(kVBlank, 0x170016)));
  EXPECT_EQ(Get(widget, &Widget::GetField1BlankLineStart), 1124u);
  EXPECT_EQ(Get(widget, &Widget::GetField2BlankLineStart), 561u);
  EXPECT_EQ(Get(widget, &Widget::GetFIDTransitionLineLow), 1u);
}

TEST_F(SdiInV2, SetsTheBlankingOfEachStandardAndFailsWithoutOne) {
  const std::tuple<VexaVideoFormat, uint32_t, uint32_t> cases[] = {
      {VEXA_VideoFormat_720x486i_2997, 20, 19},     {VEXA_VideoFormat_720x576i_2500, 24, 25},
      {VEXA_VideoFormat_1280x720p_5000, 30, 0},     {VEXA_VideoFormat_1920x1080p_2400, 45, 0},
      {VEXA_VideoFormat_2048x1080psf_2400, 22, 23}, {VEXA_VideoFormat_2048x1080p_6000, 45, 0},
  };
  for (const auto& [format, field1, field2] : cases) {
    cable.Connect(format);
    EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), format);
    std::pair<uint32_t, uint32_t> sizes;
    EXPECT_EQ(widget.GetVBlankSize(sizes.first, sizes.second), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(sizes, std::pair(field1, field2));
  }

  VexaSDIInputStatus status;
  cable.Connect(VEXA_VideoFormat_2048x1556psf_2500);
  EXPECT_EQ(widget.GetInputStatus(status), QAZ_STATUS_FAIL);
  EXPECT_EQ(FormatOf(status), VEXA_VideoFormat_2048x1556psf_2500);
  EXPECT_EQ(Get(widget, &Widget::GetVideoHeight), 1980u);
}

TEST_F(SdiInV2, CropsOnlyAFormatThatHasAPartner) {
  const struct {
    int32_t mode;
    VexaVideoFormat format, cropped;
    uint32_t window;
  } cases[] = {
      {3, VEXA_VideoFormat_2048x1080i_2500, VEXA_VideoFormat_1920x1080i_2500, 0x8000077F},
      {2, VEXA_VideoFormat_2048x1080p_6000, VEXA_VideoFormat_1920x1080p_6000, 0x804007BF},
      {4, VEXA_VideoFormat_4096x2160p_3000_SID, VEXA_VideoFormat_3840x2160p_3000_SID, 0x808007FF},
      {4, VEXA_VideoFormat_4096x2160p_5994_SID, VEXA_VideoFormat_3840x2160p_5994_SID, 0x808007FF},
      {4, VEXA_VideoFormat_4096x2160p_3000_Quad, VEXA_VideoFormat_4096x2160p_3000_Quad, 0},
      {3, VEXA_VideoFormat_2048x1080p_4795, VEXA_VideoFormat_2048x1080p_4795, 0},
      {3, VEXA_VideoFormat_1920x1080p_2400, VEXA_VideoFormat_1920x1080p_2400, 0},
      {1, VEXA_VideoFormat_2048x1080p_2400, VEXA_VideoFormat_2048x1080p_2400, 0},
      {7, VEXA_VideoFormat_2048x1080p_2400, VEXA_VideoFormat_1920x1080p_2400, 0},
  };
  for (const auto& [mode, format, croppedFormat, window] : cases) {
    SCOPED_TRACE(testing::Message() << mode << ' ' << format);
    const VexaSDIInputStatus source{VexaVideoConfiguration(format), Wire(format), true};
    VexaSDIInputStatus cropped;
    EXPECT_EQ(widget.Set2kVideoCropMode(static_cast<VexaVideoCropMode>(mode)), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetCropStatus(&cropped, &source), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(FormatOf(cropped), croppedFormat);
    EXPECT_EQ(cropped.sdiTransport, Wire(croppedFormat));
    EXPECT_TRUE(cropped.locked);
    EXPECT_EQ(widget.SetVideoConfiguration(&source.videoConfiguration, nullptr), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kCrop), window);
  }
  EXPECT_EQ(board.Register(kCropMode), 7u);
  EXPECT_EQ(Get(widget, &Widget::Get2kVideoCropMode), VEXA_VideoCropMode_NoCrop);
}

TEST_F(SdiInV2, AsksTheCallersOwnConfigurationAndTransportInTurn) {
  const AskedConfiguration picture(VEXA_VideoFormat_2048x1080p_2400);
  const AskedTransport wire(VEXA_VideoFormat_2048x1080p_2400, VEXA_TransportMap_Unknown, VEXA_TransportLink_1);
  EXPECT_EQ(widget.Set2kVideoCropMode(VEXA_VideoCropMode_Left), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(wire.asked, ElementsAre("height", "width", "active", "f1 blank start", "f2 blank start", "f1 blank end",
                                      "f2 blank end", "fid low", "fid high", "standard"));
  EXPECT_THAT(picture.asked, ElementsAre("format"));
  EXPECT_EQ(board.Register(kCrop), 0x8000077Fu);
  EXPECT_EQ(board.Register(kVBlank), 45u);
}

TEST_F(SdiInV2, CropsThePresentInputAsAnotherClientChose) {
  EXPECT_EQ(Map<Widget>().Set2kVideoCropMode(VEXA_VideoCropMode_Center), QAZ_STATUS_SUCCESS);
  cable.Connect(VEXA_VideoFormat_2048x1080psf_2500);
  VexaSDIInputStatus cropped;
  EXPECT_EQ(widget.GetCropStatus(&cropped, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(FormatOf(cropped), VEXA_VideoFormat_1920x1080psf_2500);
}

TEST_F(SdiInV2, SurvivesNullsAndValuesOutsideTheirEnumerations) {
  EXPECT_EQ(widget.SetVideoConfiguration(nullptr, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetCropStatus(nullptr, nullptr), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());

  EXPECT_EQ(widget.Set2kVideoCropMode(VEXA_VideoCropMode_Left), QAZ_STATUS_SUCCESS);
  VexaSDIInputStatus status{VexaVideoConfiguration(static_cast<VexaVideoFormat>(999)),
                            Wire(VEXA_VideoFormat_2048x1080p_2400)};
  EXPECT_EQ(widget.SetVideoConfiguration(&status.videoConfiguration, &status.sdiTransport), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kCrop), 0u);

  status.videoConfiguration.SetVideoFormat(VEXA_VideoFormat_2048x1080p_2400);
  status.sdiTransport.RestoreState(0, 999);
  EXPECT_EQ(widget.GetCropStatus(&status, &status), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(FormatOf(status), VEXA_VideoFormat_2048x1080p_2400);
}

TEST_F(SdiInV2, ReportsEveryFailedAccess) {
  cable.Connect(SdiSignal(VEXA_VideoFormat_1920x1080i_2997).WithoutPayloadIDs());
  VexaSDIInputStatus cropped;
  ExpectEveryFailureReported([&] { return widget.GetCropStatus(&cropped, nullptr); }, StatusOne::kSucceeds);
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080i_2997);
  ExpectEveryFailureReported([&] { return widget.SetVideoConfiguration(&picture, nullptr); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.Set2kVideoCropMode(VEXA_VideoCropMode_Left); }, StatusOne::kSucceeds);
}

}  // namespace
}  // namespace vexa::test
