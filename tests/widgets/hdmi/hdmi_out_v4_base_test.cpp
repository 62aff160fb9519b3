// What the two generations of the FPGA output do alike.

#include <functional>
#include <random>
#include <thread>
#include <utility>

#include "tests/widgets/hdmi/hdmi_out_v4_test.h"
#include "tests/widgets/hdmi/reported_files.h"

namespace vexa::test {
namespace {

using testing::Each;
using testing::Key;
using testing::Pair;
using Base = HDMIOutV4Base;

// A message that is not delivered. The tests expect QAZ_STATUS_IO from it, unlike a status that
// the driver returns itself.
constexpr auto kIoError = sim::Failure::Transport();

// Passes on the fixture of either generation. Since the base depends on the template parameter,
// the tests must reach its members through this or TestFixture.
template <typename Fixture>
class HdmiOutFpga : public Fixture {};

using Generations = testing::Types<HdmiOutV4, HdmiOutV411>;
TYPED_TEST_SUITE(HdmiOutFpga, Generations);

TYPED_TEST(HdmiOutFpga, FollowsAHotPlugFromAnHdmiSinkToADviSinkAndBack) {
  // Used after every change of sink, because the raster depends on the format alone. In the 1080p
  // raster 132 is 88 + 44, the end of the sync, 280 is 2200 - 1920, 9 is 4 + 5 and 45 is 1125 -
  // 1080.
  const auto expectTiming = [&] {
    EXPECT_THAT(this->Regs(2, 7), ElementsAre(132 << 16 | 88, 2200 << 16 | 280, 88, 9 << 16 | 4, 45, 0, 1125));
  };
  this->SetSource(Source(k1080p5994, Rgb(12)));
  this->widget.SetSourceAudioMode(VEXA_AudioFormat_16Channel_48kHz);
  this->widget.SetAudioSource(VEXA_AudioProcessor_3);
  this->widget.SetVendorName("Ab");
  this->widget.SetProductName("A name of more than 16");
  this->StartMonitor();
  this->CatchUp();

  expectTiming();
  // The low three bits of the top byte tell the audio: 5 for eight channels here, 0 for the DVI
  // sink below and 4 for the two channels of the television.
  EXPECT_EQ(this->Reg(0), 0x150B0180u);
  EXPECT_EQ(this->Reg(1), 0x56u);
  // The values of the HDMI audio clock: twelve bits a component make 148.5 / 1.001 * 12 / 8 =
  // 222.527 MHz, and 222.527 MHz * 11648 / (128 * 48000) = 421875.
  EXPECT_THAT(this->Regs(20, 5), ElementsAre(421875, 421875, 421875, 421875, 11648));
  EXPECT_THAT(this->model.InfoFrames(), ElementsAre(Key(kVendor), Key(kAvi), Key(kProduct), Key(kAudio)));
  EXPECT_THAT(this->model.InfoFrames(), Each(Pair(testing::_, SumsToZero())));
  // The first byte is the number of channels less one. The source has sixteen channels, but the
  // sink mode is limited to eight.
  EXPECT_THAT(this->Payload(kAudio, 4), ElementsAre(7, 0, 0, 0x13));
  // The vendor name is padded with spaces to 8 characters and the product name is cut at 16.
  EXPECT_THAT(this->Payload(kProduct), ElementsAreArray(std::string("Ab      A name of more t\4")));
  EXPECT_EQ(Get(this->other, &Base::GetSinkAudioMode), VEXA_HDMIOutV4AudioMode_8Channel);
  EXPECT_EQ(this->widget.GetHotPlugCount(), 1u);

  this->model.Sink().Unplug();
  this->CatchUp();
  this->model.Sink().Plug(sim::kDviMonitor);
  this->CatchUp();
  expectTiming();
  EXPECT_EQ(this->Reg(0), 0x10030180u);
  EXPECT_EQ(this->Reg(1) & 0x5F, 0x54u);
  EXPECT_TRUE(Get(this->Output(), &VexaHDMIConfiguration::GetDVIMode));
  // A DVI sink takes no audio, so the audio InfoFrame must be gone while the other three remain.
  EXPECT_THAT(this->model.InfoFrames(), ElementsAre(Key(kVendor), Key(kAvi), Key(kProduct)));
  EXPECT_THAT(this->model.InfoFrames(), Each(Pair(testing::_, SumsToZero())));

  // Plugged without pulling the DVI monitor first, so the change of sink has to be noticed without
  // a pause between the two.
  this->model.Sink().Plug(sim::kHdTelevision);
  this->CatchUp();
  expectTiming();
  EXPECT_EQ(this->Reg(0), 0x14030180u);
  EXPECT_EQ(this->Reg(1), 0x54u);
  EXPECT_THAT(this->Payload(kAudio, 4), ElementsAre(1, 0, 0, 0));
}

TYPED_TEST(HdmiOutFpga, SharesWhatWasAppliedThroughTheVirtualRegisters) {
  auto& output = this->widget;
  this->SetSource(Source(VEXA_VideoFormat_2048x1080p_2400, Rgb(8)));
  output.SetSourceAudioMode(VEXA_AudioFormat_8Channel_48kHz);
  output.SetSinkAudioMode(VEXA_HDMIOutV4AudioMode_2Channel);
  output.SetAudioMute(true);
  output.SetCenterCut(true);
  output.SetDefaultVideoColorRange(VEXA_VideoColorRange_Full);
  // The setters only file a request. Until the monitor or ConfigureHardware applies it, the
  // getters keep giving the old value and the board sees no write.
  EXPECT_FALSE(Get(output, &Base::GetCenterCut));
  EXPECT_THAT(this->board.Writes(), IsEmpty());

  this->StartMonitor();
  this->CatchUp();
  EXPECT_EQ(this->board.Register(this->kStored), 45u);
  // The centre cut turns the 2048 wide source, format 45, into the 1920 wide output at the same
  // rate, format 27.
  EXPECT_EQ(this->board.Register(this->kStored + 16), 27u);
  // Among these are the source audio mode, the sink audio mode and, at offset 51, the centre cut.
  // Offset 52 is 0 because no client has set a sink configuration.
  EXPECT_THAT(this->board.Registers(this->kStored + 48, 9), ElementsAre(3, 2, 1, 1, 0, 1, 1, 2, 0));

  EXPECT_EQ(output.ResetConfiguration(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(this->board.Register(this->kStored), 0u);
  EXPECT_THAT(this->board.Registers(this->kStored + 32, 16), Each(0u));
  // Only the two audio modes have gone back to 0 compared with the list above.
  EXPECT_THAT(this->board.Registers(this->kStored + 48, 9), ElementsAre(0, 0, 1, 1, 0, 1, 1, 2, 0));

  // A reset keeps the settings that its widget holds, which in another client are those it read last.
  EXPECT_EQ(this->other.ResetConfiguration(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(this->board.Registers(this->kStored + 48, 9), ElementsAre(0, 0, 0, 0, 0, 0, 1, 0, 0));
}

TYPED_TEST(HdmiOutFpga, LetsTheLastOfSeveralRequestsWin) {
  this->SetSource(Source(k720p50));
  this->StartMonitor();
  this->CatchUp();

  this->widget.SetCenterCut(true);
  this->widget.SetCenterCut(false);
  this->SetOutput(Hdmi(k720p50, Yuv422(10)));
  this->SetOutput({});
  this->CatchUp();
  // Each second request takes back the first before the monitor applies either, so neither the
  // centre cut nor the sink configuration is left behind.
  EXPECT_THAT(this->board.Registers(this->kStored + 51, 2), ElementsAre(0, 0));

  this->reports.Clear();
  // Both requests repeat what is already in force, so the monitor finds nothing to program.
  this->SetSource(Source(k720p50));
  this->widget.SetSinkAudioMode(VEXA_HDMIOutV4AudioMode_Unknown);
  this->CatchUp();
  EXPECT_FALSE(this->reports.Contains("ConfigureHardware"));
}

TYPED_TEST(HdmiOutFpga, DropsAChangeThatCannotBeProgrammed) {
  this->SetSource(Source(k720p50));
  this->StartMonitor();
  this->CatchUp();
  this->SetSource(Source(VEXA_VideoFormat_1920x1080psf_2398));
  this->CatchUp();
  // A count of one shows that the monitor gives the request up instead of trying it again on every
  // round. The output goes on with the last configuration that worked.
  EXPECT_EQ(this->reports.Count("MonitorThread - hadware configuration failed"), 1);
  EXPECT_EQ(Get(this->Output(), &VexaHDMIConfiguration::GetVideoFormat), k720p50);
}

TYPED_TEST(HdmiOutFpga, KeepsTheSinkThatAClientHasRead) {
  EXPECT_EQ(this->widget.UpdateSinkStatus(0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(this->reports.Count("ParseSinkData - 00 ff ff ff ff ff ff 00 4d 2d 01 00 00 00 00 00"), 1);
  EXPECT_EQ(this->reports.Count("ParseSinkData - scdc[y]  420 30bit[y]  36bit[y]  48bit[n]"), 1);
  Get(this->other, &Base::GetAudioMute);
  // Asked of a second widget that never read the sink, so the status must have reached it through
  // what the widgets share.
  EXPECT_TRUE(Get(this->other, &Base::GetVideoSinkStatus).scdc);
  EXPECT_EQ(Get(this->other, &Base::GetAudioSinkStatus).channels, 8u);

  this->model.Sink().Unplug();
  EXPECT_EQ(this->widget.UpdateSinkStatus(0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(this->widget, &Base::GetVideoSinkStatus).protocol, VEXA_DisplayIDProtocol_DVI);
  // With the sink gone the call still succeeds, falls back to DVI and does not try to fetch
  // another EDID.
  EXPECT_EQ(this->model.EdidFetches(), 1u);
}

TYPED_TEST(HdmiOutFpga, SendsAPictureWhateverTheEdidHolds) {
  // The fixed seed gives the same twenty EDIDs on every run, so a failure can be repeated.
  std::mt19937 random(1);
  QazDebug::EnableAll(QAZ_DebugSeverity_Off);
  this->board.SetLogging(false);
  this->SetSource(Source(k720p50, Rgb(8)));
  this->StartMonitor();
  for (int i = 0; i < 20; ++i) {
    sim::Edid edid;
    for (uint8_t& byte : edid) byte = static_cast<uint8_t>(random());
    // Random bytes would rarely look like an extension worth parsing. The tag 2 marks the second
    // block as a CEA extension, and the mask keeps the offset of its timing descriptors within the
    // 128 bytes of the block.
    edid[128] = 2;
    edid[130] &= 0x7F;
    this->model.Sink().Plug(edid);
    this->CatchUp();
  }
  // The source format must go out whatever the sink claims: 19 is the code of 720p50, and the
  // first byte of 0 stands for RGB.
  EXPECT_THAT(this->Payload(kAvi, 4), ElementsAre(0, testing::_, testing::_, 19));
}

TYPED_TEST(HdmiOutFpga, TakesSettersFromOtherThreadsWhileTheMonitorRuns) {
  auto& output = this->widget;
  QazDebug::EnableAll(QAZ_DebugSeverity_Off);
  this->board.SetLogging(false);
  this->StartMonitor();

  std::thread video([&] {
    for (int i = 0; i < 100; ++i) {
      // The last turn has i = 99, which is odd, so 720p50 is the final request and the format
      // expected at the end. In the other thread i = 19 likewise leaves the audio muted.
      this->SetSource(Source(i % 2 ? k720p50 : kUhd60));
      this->CanDo(Source(kUhd60));
      output.SetVendorName("Racing");
    }
  });
  std::thread sink([&] {
    for (int i = 0; i < 20; ++i) {
      output.SetAudioMute(i % 2);
      output.GenerateHotPlugEvent();
      output.DisableOutput();
      EXPECT_EQ(output.UpdateSinkStatus(200), QAZ_STATUS_SUCCESS);
    }
  });
  // Keeps the monitor running while both threads make their requests. CatchUp may only follow the
  // joins, as a request made after it would not be applied when the checks run.
  this->clock.Step(60);
  video.join();
  sink.join();
  this->CatchUp();

  EXPECT_EQ(Get(this->Output(), &VexaHDMIConfiguration::GetVideoFormat), k720p50);
  EXPECT_TRUE(Get(output, &Base::GetAudioMute));
}

TYPED_TEST(HdmiOutFpga, IsReleasedWhileItsMonitorWaitsForAHungTransfer) {
  this->model.SetTransferHangs(true);
  {
    // Lives only in this scope, so its destructor has to end the monitor thread while that thread
    // still waits for the transfer.
    typename TestFixture::Widget output;
    ASSERT_EQ(output.Initialize(this->device.GetDeviceControl(), 0), QAZ_STATUS_SUCCESS);
    output.SetMonitorState(true);
    // Waits for the report that the sink is being read, otherwise the widget could be gone before
    // its monitor reached the hung transfer.
    ASSERT_TRUE(this->clock.StepUntil([&] { return this->reports.Contains("MonitorThread - read sink"); }));
  }
  EXPECT_EQ(this->reports.Count("MonitorThread exit"), 1);

  this->widget.SetMonitorState(true);  // This one goes with its device, in whatever step it then is.
}

TYPED_TEST(HdmiOutFpga, ExistsOnceAndRefusesNullPointers) {
  auto& output = this->widget;
  VexaHDMIOutV4AudioMode mode{};
  // The word template is needed because the fixture's type is dependent here. Without it the angle
  // bracket would be parsed as a comparison.
  EXPECT_EQ(this->template InitializeStatus<typename TestFixture::Widget>(1), QAZ_STATUS_NO_FEATURE);
  EXPECT_FALSE(output.CanDoSourceConfiguration(nullptr));
  EXPECT_THAT(
      (std::vector{
          output.SetSourceConfiguration(nullptr), output.GetSourceConfiguration(nullptr),
          output.SetSinkConfiguration(nullptr), output.GetSinkConfiguration(nullptr), output.SetVendorName(nullptr),
          output.GetProductName(nullptr), output.ResolveHDMIVideo(nullptr, nullptr, nullptr, {}, false, false),
          output.ResolveHDMIAudio({}, nullptr, mode, false), output.ConfigureHDMIVideo(nullptr, nullptr, false),
          output.ConfigureHDMIName("", nullptr), output.WriteAuxData(0, 4, nullptr, false)}),
      Each(QAZ_STATUS_NULL));
}

// Lets a source see whether the output's configuration lock is held while the output asks it.
template <typename W>
struct LockWatched : W {
  // Tries the lock on a thread of its own with no waiting time, so the answer does not depend on
  // whether the holding thread could take the lock again. A lock that was obtained is given back,
  // as the probe would otherwise block the output. The join comes before the return because the
  // thread writes to a local variable.
  bool IsConfigurationLocked() {
    bool locked = false;
    std::thread([&] {
      locked = QazFailed(this->mConfigurationLock.Lock(0));
      if (!locked) std::ignore = this->mConfigurationLock.Unlock();
    }).join();
    return locked;
  }
};

// Records the settings it is asked for, each marked "!" if asked without the lock.
struct WatchingSource : VexaVideoConfiguration {
  // The constructor below would suppress the default one, which the source without a format needs.
  WatchingSource() = default;
  // Left implicit so that a plain configuration can initialize a watching one.
  WatchingSource(const VexaVideoConfiguration& source) : VexaVideoConfiguration(source) {}
  QazStatus GetVideoFormat(VexaVideoFormat& v) const override {
    return Note("format", VexaVideoConfiguration::GetVideoFormat(v));
  }
  QazStatus GetVideoColorSpace(VexaVideoColorSpace& v) const override {
    return Note("space", VexaVideoConfiguration::GetVideoColorSpace(v));
  }
  QazStatus Note(std::string name, QazStatus status) const {
    calls.push_back(isLocked() ? name : name + "!");
    return status;
  }
  // Must be set before the source is handed to an output, since calling an empty std::function
  // throws.
  std::function<bool()> isLocked;
  mutable std::vector<std::string> calls;
};

TYPED_TEST(HdmiOutFpga, AsksASourceItsFormatFirstAndAllUnderTheLock) {
  const bool v4 = std::is_same_v<typename TestFixture::Widget, VexaHDMIOutV4Widget>;
  LockWatched<typename TestFixture::Widget> output;
  WatchingSource source = Source(k720p50, Rgb(8));
  source.isLocked = [&] { return output.IsConfigurationLocked(); };
  EXPECT_TRUE(output.CanDoSourceConfiguration(&source));
  const std::vector<std::string> asked =
      v4 ? std::vector<std::string>{"format", "space", "format"} : std::vector<std::string>{"format", "format"};
  // A name with "!" would not match, so this checks the lock together with the order. Only the V4
  // widget also asks for the colour space.
  EXPECT_EQ(source.calls, asked);

  WatchingSource unknown;
  unknown.isLocked = source.isLocked;
  EXPECT_FALSE(output.CanDoSourceConfiguration(&unknown));
  // Without a format the answer is already known, and nothing more is asked.
  EXPECT_THAT(unknown.calls, ElementsAre("format"));
}

TYPED_TEST(HdmiOutFpga, NamesItsSourceFileInItsReports) {
  const bool v4 = std::is_same_v<typename TypeParam::Widget, VexaHDMIOutV4Widget>;
  const auto files = FilesReported([&] {
    this->StartMonitor();
    this->CatchUp();
    EXPECT_EQ(this->widget.RegisterWriteRaw(30, 77), QAZ_STATUS_SUCCESS);
  });
  // Exactly one file is expected although much of the work is shared, so the shared code has to
  // report under the name of the widget it runs for.
  EXPECT_THAT(files, ElementsAre(v4 ? "widgets/hdmioutv4widget" : "widgets/hdmioutv4_1_1widget"));
}

TYPED_TEST(HdmiOutFpga, ChoosesTheAudioThatTheSinkTakes) {
  constexpr auto kHdmi = VEXA_DisplayIDProtocol_HDMI;
  // The sink is given as its protocol, whether it takes audio, and its number of channels. Mode 1
  // comes out where either of the first two rules audio out, 2 where the sink has fewer than eight
  // channels and 3 where it has eight. The source format matters only when it is 0, where the
  // generations differ.
  const auto resolve = [&](int format, const VexaDisplayIDSinkAudioStatus& sink) {
    VexaHDMIOutV4AudioMode mode{};
    EXPECT_EQ(this->widget.ResolveHDMIAudio(VexaAudioFormat{format}, &sink, mode, false), QAZ_STATUS_SUCCESS);
    return mode;
  };
  EXPECT_EQ(resolve(3, {VEXA_DisplayIDProtocol_CEA861Rev1, true, 8}), 1);
  EXPECT_EQ(resolve(3, {kHdmi, false, 8}), 1);
  EXPECT_EQ(resolve(3, {kHdmi, true, 7}), 2);
  EXPECT_EQ(resolve(1, {kHdmi, true, 8}), 3);
  EXPECT_EQ(resolve(0, {kHdmi, true, 8}), (std::is_same_v<TypeParam, HdmiOutV4> ? 1 : 3));
}

// The rest is not affected by the generation, and is tried on one.

// Record which of their settings the programming of the video asks for, in order, and answer each with its zero.
template <typename Configuration>
struct Recording : Configuration {
  QazStatus GetVideoFormat(VexaVideoFormat& v) const override { return Note("format", v); }
  QazStatus GetVideoColorSpace(VexaVideoColorSpace& v) const override { return Note("space", v); }
  QazStatus GetVideoSampling(VexaVideoSampling& v) const override { return Note("sampling", v); }
  QazStatus GetVideoBitDepth(VexaVideoBitDepth& v) const override { return Note("depth", v); }
  QazStatus GetVideoColorRange(VexaVideoColorRange& v) const override { return Note("range", v); }
  QazStatus GetVideoColoremitry(VexaVideoColoremitry& v) const override { return Note("colorimetry", v); }
  QazStatus GetVideoEOTF(VexaVideoEOTF& v) const override { return Note("eotf", v); }
  // Does not ask the base class: whatever was set in the object, the programming sees the zero of
  // the type. For the format that means unknown.
  template <typename T>
  QazStatus Note(const char* name, T& value) const {
    calls.push_back(name);
    value = T{};
    return QAZ_STATUS_SUCCESS;
  }
  mutable std::vector<std::string> calls;
};

struct SourceRecord : Recording<VexaVideoConfiguration> {
  QazStatus GetVideoAspectRatio(VexaVideoAspectRatio& v) const override { return Note("aspect", v); }
};

struct OutputRecord : Recording<VexaHDMIConfiguration> {
  QazStatus GetDVIMode(bool& v) const override { return Note("dvi", v); }
  QazStatus GetHDRMode(bool& v) const override { return Note("hdr", v); }
  QazStatus GetDolbyVision(bool& v) const override { return Note("dolby", v); }
};

TYPED_TEST(HdmiOutFpga, ReadsTheSourceAndTheOutputInTheirOrder) {
  // Never initialized, which is enough because the call gives up for want of a format.
  typename TestFixture::Widget output;
  const SourceRecord source;
  const OutputRecord sent;
  EXPECT_EQ(output.ConfigureHDMIVideo(&source, &sent, false), QAZ_STATUS_FAIL);  // Without a format.
  EXPECT_THAT(source.calls,
              ElementsAre("format", "space", "sampling", "depth", "aspect", "range", "colorimetry", "eotf"));
  // The call reads everything first and judges the format afterwards, so the lists are complete
  // although it fails. Only the V4 widget also asks for Dolby Vision.
  std::vector<std::string> expected = {"format", "space",       "sampling", "depth", "range",
                                       "dvi",    "colorimetry", "eotf",     "hdr"};
  if (std::is_same_v<typename TestFixture::Widget, VexaHDMIOutV4Widget>) expected.push_back("dolby");
  EXPECT_EQ(sent.calls, expected);
}

// Records which of its four luminance values it is asked for.
struct LuminanceRecord : VexaHDMIConfiguration {
  // Copies the settings of an ordinary configuration, so the lambda below can start from any
  // output and still see which values are asked for.
  LuminanceRecord(const VexaHDMIConfiguration& output) : VexaHDMIConfiguration(output) {}
  QazStatus GetHDRMinLuminosity(uint16_t& v) const override {
    return Note("min", VexaHDMIConfiguration::GetHDRMinLuminosity(v));
  }
  QazStatus GetHDRMaxLuminosity(uint16_t& v) const override {
    return Note("max", VexaHDMIConfiguration::GetHDRMaxLuminosity(v));
  }
  QazStatus GetHDRMaxCLL(uint16_t& v) const override { return Note("cll", VexaHDMIConfiguration::GetHDRMaxCLL(v)); }
  QazStatus GetHDRMaxFALL(uint16_t& v) const override { return Note("fall", VexaHDMIConfiguration::GetHDRMaxFALL(v)); }
  QazStatus Note(const char* name, QazStatus status) const {
    calls.push_back(name);
    return status;
  }
  mutable std::vector<std::string> calls;
};

TYPED_TEST(HdmiOutFpga, AsksForTheLuminancesOnlyToBuildTheHdrInfoFrame) {
  // Builds a fresh record for each transmission, so the calls it returns belong to that one alone.
  // The four luminances are set in each case, so an empty list means they were not wanted, not
  // that they were missing.
  const auto send = [&](const VexaHDMIConfiguration& output) {
    LuminanceRecord sent = output;
    sent.SetHDRMinLuminosity(50);
    sent.SetHDRMaxLuminosity(4000);
    sent.SetHDRMaxCLL(1000);
    sent.SetHDRMaxFALL(400);
    EXPECT_EQ(this->Send(Source(k720p50, Rgb(8)), sent), QAZ_STATUS_SUCCESS);
    return sent.calls;
  };
  EXPECT_THAT(send(Hdmi(k720p50, Rgb(8))), IsEmpty());
  EXPECT_THAT(send(WithHdr(Hdmi(k720p50, Rgb(8)), 3)), ElementsAre("min", "max", "cll", "fall"));
  const auto hdr = this->Payload(kHdr);
  ASSERT_EQ(hdr.size(), 26u);
  // Two bytes each, the low one first: 4000 is 0x0FA0, 50 is 0x0032, 1000 is 0x03E8 and 400 is
  // 0x0190. The maximum comes before the minimum here, although the getters are called the other
  // way round.
  EXPECT_THAT(std::vector(hdr.begin() + 18, hdr.end()), ElementsAre(0xA0, 0x0F, 0x32, 0, 0xE8, 0x03, 0x90, 0x01));

  if constexpr (std::is_same_v<typename TestFixture::Widget, VexaHDMIOutV4Widget>) {
    auto dolbyVision = WithHdr(Hdmi(k720p50, Rgb(8)), 3);
    dolbyVision.SetDolbyVision(true);
    // Dolby Vision takes the place of the HDR InfoFrame on this widget, so the luminances are not
    // asked for even with HDR set.
    EXPECT_THAT(send(dolbyVision), IsEmpty());
  }
}

TEST_F(HdmiOutV4, KeepsARequestMadeWhileTheOneBeforeIsApplied) {
  // A client's request made while the video is programmed, which the widget does through its own hook.
  struct Interrupted : Widget {
    QazStatus ConfigureVideo(const VexaVideoConfiguration*, const VexaHDMIConfiguration*, bool) override {
      // The request is taken out of the member before it runs, so it is made once and later calls
      // of the hook simply succeed.
      return meanwhile ? std::exchange(meanwhile, nullptr)() : QAZ_STATUS_SUCCESS;
    }
    std::function<QazStatus()> meanwhile;
  };
  auto& output = Map<Interrupted>();
  const auto source = Source(k720p50);
  output.SetSourceConfiguration(&source);
  output.SetCenterCut(true);
  output.meanwhile = [&] { return output.SetCenterCut(false); };
  // Applies the cut that was set before the call. The request to end it arrives during the
  // programming and must be neither lost nor mixed into this run, so it shows only after the next
  // one.
  output.ConfigureHardware(false);
  EXPECT_TRUE(Get(output, &Base::GetCenterCut));
  output.ConfigureHardware(false);
  EXPECT_FALSE(Get(output, &Base::GetCenterCut));

  // The same request again outlives the failure of the first.
  output.SetCenterCut(true);
  // Makes the same request again and then lets the programming fail. The failure drops the request
  // that was being applied, but the one made meanwhile remains for the next run.
  output.meanwhile = [&] { return FirstFailure({output.SetCenterCut(true), QAZ_STATUS_IO}); };
  EXPECT_EQ(output.ConfigureHardware(false), QAZ_STATUS_IO);

  // A client that keeps repeating it does not keep the monitor programming.
  output.meanwhile = [&] { return output.SetCenterCut(true); };
  output.ConfigureHardware(false);
  EXPECT_TRUE(Get(output, &Base::GetCenterCut));
  output.meanwhile = [&] { return output.SetCenterCut(true); };
  output.ConfigureHardware(false);
  // The repeated request equals what has just been applied, so nothing is left to do. Otherwise a
  // client that keeps setting the same value would cause endless programming.
  EXPECT_FALSE(output.HasConfigChanged());
}

TEST_F(HdmiOutV4, ChoosesWhatTheSinkCanShow) {
  using Sink = VexaDisplayIDSinkVideoStatus;
  constexpr auto kHdmi = VEXA_DisplayIDProtocol_HDMI;
  const auto full = [](Coding coding) { return coding.In(VEXA_VideoColorRange_Full); };
  const auto smpte = [](Coding coding) { return coding.In(VEXA_VideoColorRange_SMPTE); };
  // The comma lets the copy be changed and returned in one expression.
  const auto dvi = [](VexaHDMIConfiguration output) { return output.SetDVIMode(true), output; };
  constexpr auto kUhd2997 = VEXA_VideoFormat_3840x2160p_2997_HDMI;
  constexpr auto kUhd25 = VEXA_VideoFormat_3840x2160p_2500_HDMI;

  // A coding that the sink lists is kept, otherwise RGB with 8 bits is used. RGB above 8 bits goes
  // to the depth the sink has: 10 becomes 12 with only deepColor36, and 12 becomes 10 with only
  // deepColor30. UHD at 60 Hz needs scdc or 4:2:0, and at the lower rates the flag of that very
  // rate. Where nothing fits, the output has no format, yet the call succeeds.
  const struct {
    VexaVideoFormat format;
    Coding source;
    Sink sink;
    VexaHDMIConfiguration output;
  } cases[] = {
      {k720p50, Yuv422(10), {.yCbCr422 = true}, dvi(Hdmi(k720p50, full(Rgb(8))))},
      {k720p50, Yuv422(12), {.protocol = kHdmi, .yCbCr422 = true}, Hdmi(k720p50, smpte(Yuv422(12)))},
      {k720p50, Yuv444(12), {.protocol = kHdmi, .yCbCr422 = true}, Hdmi(k720p50, full(Rgb(8)))},
      {k720p50,
       Yuv444(10),
       {.protocol = kHdmi, .yCbCr444 = true, .deepColor36 = true},
       Hdmi(k720p50, smpte(Yuv444(8)))},
      {k720p50, Rgb(10), {.protocol = kHdmi, .deepColor36 = true}, Hdmi(k720p50, full(Rgb(12)))},
      {k720p50, Rgb(12), {.protocol = kHdmi, .deepColor30 = true}, Hdmi(k720p50, full(Rgb(10)))},
      {k720p50, Rgb(8), {.protocol = kHdmi, .deepColor36 = true}, Hdmi(k720p50, full(Rgb(8)))},
      {k486i,
       Yuv422(8),
       {.protocol = kHdmi, .yCbCr422 = true},
       Hdmi(k486i, smpte({VEXA_VideoColorSpace_YUV601, VEXA_VideoSampling_422, 8}))},
      {kUhd60, Rgb(12), {.protocol = kHdmi, .deepColor36 = true, .scdc = true}, Hdmi(kUhd60, full(Rgb(8)))},
      {kUhd60, Rgb(12), {.protocol = kHdmi, .yCbCr420 = true}, Hdmi(kUhd60, smpte(Yuv420(8)))},
      {kUhd60, Rgb(8), {.protocol = kHdmi, .quad30 = true}, {}},
      {kUhd2997, Rgb(10), {.protocol = kHdmi, .deepColor30 = true, .quad30 = true}, Hdmi(kUhd2997, full(Rgb(8)))},
      {kUhd25,
       Rgb(10),
       {.protocol = kHdmi, .deepColor30 = true, .quad25 = true, .scdc = true},
       Hdmi(kUhd25, full(Rgb(10)))},
      {kUhd25, Rgb(8), {.protocol = kHdmi, .quad30 = true, .quad24 = true, .smpte4k24 = true}, {}},
      {k4k24, Rgb(8), {.protocol = kHdmi, .quad24 = true}, Hdmi(kUhd24, full(Rgb(8)))},
      {k4k24, Rgb(8), {.protocol = kHdmi, .smpte4k24 = true}, Hdmi(k4k24, full(Rgb(8)))},
      {kUhd24, Rgb(8), {.quad24 = true}, dvi({})},
  };
  for (const auto& c : cases) {
    // Names the failing row by its index in the table.
    SCOPED_TRACE(&c - cases);
    const auto source = Source(c.format, c.source);
    // Starts with HDR settings, because resolving may change only the format, the coding and the
    // DVI mode and must hand the rest back untouched.
    VexaHDMIConfiguration output = WithHdr({}, 3);
    EXPECT_EQ(widget.ResolveHDMIVideo(&source, &c.sink, &output, VEXA_VideoColorRange_Full, false, true),
              QAZ_STATUS_SUCCESS);
    EXPECT_TRUE(output == WithHdr(c.output, 3));
  }
  EXPECT_EQ(reports.Count("VexaHDMIOutV4Widget::ResolveHDMIVideo - default hdmi(720p5000) rgb 444 8"), 1);
  EXPECT_EQ(reports.Count("limit 4k/uhd to RGB 8 bit"), 2);
  // From the row whose sink lists quad24 but not smpte4k24: the 4096 wide source then goes out as
  // UHD.
  EXPECT_EQ(reports.Count("limit 4k to uhd"), 1);
}

TEST_F(HdmiOutV4, RefusesToResolveAFormatWithoutARate) {
  const auto source = Source(VexaVideoFormat{254});
  const VexaDisplayIDSinkVideoStatus sink;
  VexaHDMIConfiguration output;
  EXPECT_EQ(widget.ResolveHDMIVideo(&source, &sink, &output, {}, false, true), QAZ_STATUS_FAIL);
  // The output must be as it was, with no half of a decision left in it.
  EXPECT_TRUE(output == VexaHDMIConfiguration());
  EXPECT_FALSE(CanDo(source));
}

TEST_F(HdmiOutV4, SendsASourceThatTheSinkDoesNotListAsItComes) {
  model.Sink().Plug(sim::kHdTelevision);
  widget.UpdateSinkStatus(0);
  SetSource(Source(k4k24, Rgb(12)));
  widget.SetCenterCut(true);
  EXPECT_EQ(widget.ConfigureHardware(false), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(reports.Contains("video sink config default"));
  EXPECT_EQ(Reg(1), 0x54u);
  // The first register holds 0x40 and 0x07BF, which are 64 and 1983: 1920 positions with 64 left
  // over on either side of 2048, half the width of the 4096 source.
  EXPECT_THAT(Regs(30, 2), ElementsAre(0x07BF0040, 0x1B));
  // The first three bytes are the HDMI identifier 0x000C03, low byte first. 0x20 announces a 4K
  // format, and code 3 is 3840 by 2160 at 24 Hz, the size after the centre cut.
  EXPECT_THAT(Payload(kVendor), ElementsAre(0x03, 0x0C, 0x00, 0x20, 3));
}

TEST_F(HdmiOutV4, ProgramsOnlyTheAudioForAnAudioChange) {
  SetSource(Source(k720p50, Rgb(8)));
  widget.SetSinkAudioMode(VEXA_HDMIOutV4AudioMode_8Channel);
  widget.ConfigureHardware(false);
  // The sink mode alone does not start the audio; there must be a source mode too.
  EXPECT_THAT(Payload(kAudio), IsEmpty());

  board.ClearLog();
  // The sink mode stays at eight channels throughout, so the smaller number sent for formats 1 and
  // 7 comes from the source.
  for (const auto& [format, lastChannel] : {std::pair{3, 7}, {1, 1}, {7, 1}}) {
    widget.SetSourceAudioMode(VexaAudioFormat{format});
    EXPECT_EQ(widget.ConfigureHardware(false), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(Payload(kAudio, 1), ElementsAre(lastChannel));
    EXPECT_EQ(Reg(0) >> 24 & 7, lastChannel == 7 ? 5u : 4u);
  }
  // Register 1 belongs to the video setup, and a change of audio must not interrupt the picture by
  // writing it again.
  EXPECT_THAT(board.WrittenTo(kBase + 1), IsEmpty());
  EXPECT_TRUE(reports.Contains("ConfigureHDMIAudio - src format: unknown  dst mode: 8 channel  mute: false"));
}

TEST_F(HdmiOutV4, MovesBytesOverTheDisplayDataChannel) {
  uint32_t value = 0;
  EXPECT_EQ(widget.WriteI2C(0x54, 0x20, 3), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.ReadI2C(0x54, 0x01, value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 1u);
  // Device, register and data fill one byte each: 0x54, 0x20 and 3. A read adds the top bit to the
  // device, 0x54 + 0x80 = 0xD4, and leaves the data at 0.
  EXPECT_THAT(board.WrittenTo(kBase + 32), ElementsAre(0x00542003, 0x00D40100));

  uint8_t byte = 0;
  // Block 2 and offset 128 are each the first value past the range, as an EDID block has 128
  // bytes.
  EXPECT_EQ(Widget::ReadEDIDRegister(&widget, 2, 0, byte), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Widget::ReadEDIDRegister(&widget, 0, 128, byte), QAZ_STATUS_BAD_PARAM);
  // A wait looks again while the monitor runs; without it a transfer that looks busy once gives up.
  StartMonitor();
  ExpectEveryFailureReported([&] { return widget.ReadI2C(0x54, 0x01, value); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.ReadEDID(8, value); }, StatusOne::kSucceeds);
  EXPECT_EQ(widget.SetMonitorState(false), QAZ_STATUS_SUCCESS);

  // A byte is taken as the register cache left it, also from a read that failed: the driver's answer once the read
  // was delivered, nothing before that.
  value = 7;
  // The read is not delivered, so the 7 survives. With the status from the driver below, the read
  // was delivered and the value becomes 0, though the call fails as well.
  board.FailReads(kBase + 32, kIoError);
  EXPECT_EQ(widget.ReadI2C(0x54, 0x01, value), QAZ_STATUS_IO);
  EXPECT_EQ(value, 7u);
  board.FailReads(kBase + 32, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.ReadI2C(0x54, 0x01, value), QAZ_STATUS_DISABLED);
  EXPECT_EQ(value, 0u);
  board.ClearFailures();
  value = 7;
  // Fails a message in the middle of the sequence, before any byte has arrived, so the value again
  // keeps its 7.
  board.FailMessage(3, kIoError);
  EXPECT_EQ(widget.ReadEDID(8, value), QAZ_STATUS_IO);
  EXPECT_EQ(value, 7u);
  board.ClearFailures();

  // An EDID fetch is asked for unless the request fails.
  board.FailWrites(kBase + 33, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.UpdateEDID(), QAZ_STATUS_SUCCESS);
  board.ClearFailures();

  model.SetTransferHangs(true);
  EXPECT_TRUE(widget.IsActiveI2C());
  // The monitor was stopped above, so the wait gives up at its first busy look instead of using
  // the 200 it is allowed.
  EXPECT_EQ(widget.WaitForI2C(200), QAZ_STATUS_FAIL);
  board.FailReads(kBase + 33, kIoError);
  // A status that cannot be read counts as idle, although the transfer still hangs.
  EXPECT_FALSE(widget.IsActiveI2C());
}

TEST_F(HdmiOutV4, WritesAPacketBeforeItsEnableByte) {
  // The fourth byte is the place of the checksum and is filled in by the call: 0xFF + 0xF0 + 0x01
  // + 0x04 = 0x1F4, and 0xF4 + 0x0C is 0x100, so 0x0C goes out in place of the 0.
  uint8_t packet[32] = {0xFF, 0xF0, 0x01, 0x00, 0x04};
  EXPECT_EQ(widget.WriteAuxData(160, 5, packet, true), QAZ_STATUS_SUCCESS);
  // Three bytes do not reach the checksum, and 32 leave no room for the enable byte in a slot of
  // 32.
  EXPECT_EQ(widget.WriteAuxData(160, 3, packet, true), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.WriteAuxData(160, 32, packet, false), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.WriteAuxData(160, 5, nullptr, false), QAZ_STATUS_NULL);
  // The data go to addresses 0xA1 to 0xA5 and the enable byte to 0xA0 comes last. Enabled earlier,
  // a packet could be sent while only part of it was in place.
  EXPECT_THAT(board.WrittenTo(kBase + 9), ElementsAre(0x10A1FF, 0x10A2F0, 0x10A301, 0x10A40C, 0x10A504, 0x10A001));
  ExpectEveryFailureReported([&] { return widget.WriteAuxData(160, 5, packet, true); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.ConfigureHDMIName("Vendor", "Product"); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.ClearAuxData(64); }, StatusOne::kSucceeds);

  board.ClearLog();
  EXPECT_EQ(widget.ClearAuxData(), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(board.WrittenTo(kBase + 9).size(), 64u);
  // Only the first byte of each of the 64 slots is cleared, which disables the packet. The last
  // slot starts at 63 * 32 = 0x7E0.
  EXPECT_EQ(board.WrittenTo(kBase + 9).back(), 0x17E000u);
}

TEST_F(HdmiOutV4, SelectsItsSourcesAtOnce) {
  widget.SetVideoSourceA(VEXA_VideoSource_SDIIn1);
  widget.SetVideoSourceB(VEXA_VideoSource_SDIIn2);
  widget.SetVideoSourceC(VEXA_VideoSource_SDIIn1B);
  widget.SetVideoSourceD(VEXA_VideoSource_TestSignalGenerator1);
  // Source A is in the lowest byte and D in the highest. No monitor runs and ConfigureHardware is
  // not called, so the setters write the register themselves, unlike the requests tested above.
  EXPECT_EQ(Reg(63), 0x1D414240u);
  EXPECT_THAT((std::vector{Get(widget, &Base::GetVideoSource), Get(widget, &Base::GetVideoSourceB),
                           Get(widget, &Base::GetVideoSourceC), Get(widget, &Base::GetVideoSourceD)}),
              ElementsAre(VEXA_VideoSource_SDIIn1, VEXA_VideoSource_SDIIn2, VEXA_VideoSource_SDIIn1B,
                          VEXA_VideoSource_TestSignalGenerator1));

  // 0xC0 is 3 in bits 6 and 7, counted from 0 and therefore the fourth processor. The refused 4
  // would not fit into the two bits and must leave them as they are.
  EXPECT_EQ(widget.RegisterWriteRaw(0, 0xC0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAudioSource(VexaAudioProcessor{4}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Get(widget, &Base::GetAudioSource), VEXA_AudioProcessor_4);
  VexaAudioProcessor processor{};
  ExpectEveryFailureReported([&] { return widget.GetAudioSource(processor); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GenerateHotPlugEvent(); }, StatusOne::kSucceeds);
}

TEST_F(HdmiOutV4, ResetsItsConfigurationWithTheSettingsItHolds) {
  board.SetRegister(kStored + 51, 1);  // Another client's centre cut, which this widget has not read.
  // The reset succeeds although the stored state cannot be read, because it writes from what this
  // widget holds. That is why the other client's setting is lost.
  board.FailReads(kStored, kIoError);
  EXPECT_EQ(widget.ResetConfiguration(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kStored + 51), 0u);
  EXPECT_THAT(board.Registers(kStored + 48, 2), ElementsAre(0, 0));
}

TEST_F(HdmiOutV4, ReportsEveryFailedAccessOfItsState) {
  // Fails each access of the call in turn. StatusOne::kSucceeds tells the helper that a status of
  // 1 counts as success here, so only real failures have to come back.
  ExpectEveryFailureReported([&] { return widget.SetCenterCut(true); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.ResetConfiguration(); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.ReadState(); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.WriteState(); }, StatusOne::kSucceeds);
}

}  // namespace
}  // namespace vexa::test
