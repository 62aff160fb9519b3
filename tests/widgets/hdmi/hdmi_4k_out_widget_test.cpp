/*
 * Drives an HDMI output widget on a simulated board and checks the registers it writes, the
 * command words it queues for the transmitter chip and the infoframes that result. A source
 * configuration goes into the widget, which weighs it against what the sink can take and arrives
 * at an output coding. Outside dynamic mode a setter can act at once; in dynamic mode its setting
 * waits for a later UpdateConfiguration. Widget objects mapped on the same block share their
 * settings through registers, so some tests set through one object and read through another. Time
 * is a simulated clock that the tests advance by hand.
 */
#include "vexa/widgets/hdmi/hdmi_4k_out_widget.h"

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/widgets/hdmi/hdmi_output_test.h"
#include "vexa/common/format.h"

namespace vexa::test {
namespace {

using testing::Each;
using testing::IsSupersetOf;
using testing::Key;
using testing::Pair;
using Widget = VexaHDMI4kOutWidget;

constexpr uint32_t kBase = 8000;
// Registers apart from the block at kBase, where settings stay between calls. The tests read the
// source audio mode at offset 48, which is 1 for two channels and 3 for eight at 48 kHz, and clear
// the mute at offset 50.
constexpr uint32_t kStored = 0x20000 + 3776;

constexpr auto k720p50 = VEXA_VideoFormat_1280x720p_5000;
constexpr auto k1080p60 = VEXA_VideoFormat_1920x1080p_6000;

// No board makes this widget; it stands on the registers of its successor.
class Hdmi4kOut : public Hdmi4kOutputTest<Widget, kBase> {
 protected:
  // Moves the clock first and then makes a single update, so the pass sees the new time. With 0 it
  // is simply another pass at the same moment.
  void UpdateAfter(uint32_t milliseconds) {
    clock.Advance(milliseconds);
    EXPECT_EQ(widget.UpdateConfiguration(), QAZ_STATUS_SUCCESS);
  }

  // Leaves a widget in dynamic mode whose sink has already been read. The order matters: the
  // update reads the sink, the hot plug query takes up the event of the first plug, and clearing
  // the log last means that later checks see just the writes of the test itself.
  void StartDynamic() {
    SetSource(Source(k1080p60));
    UpdateAfter(0);
    widget.IsNewHotPlugEvent();
    widget.SetDynamicMode(true);
    model.ClearLog();
  }
};

TEST_F(Hdmi4kOut, RefusesAnInstanceThatTheBoardLacks) { EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE); }

TEST_F(Hdmi4kOut, FollowsAnHdmiSinkAndThenADviOne) {
  widget.SetVendorName("Caf\xFF");
  EXPECT_EQ(SetSource(Source(k1080p60)), QAZ_STATUS_SUCCESS);
  // The sink has not been read yet, so the output starts with 8-bit 4:2:2. The update below reads
  // it, and the depth rises to 10 bits.
  EXPECT_EQ(Output(), Hdmi(k1080p60, Yuv422(8)));

  UpdateAfter(0);
  EXPECT_EQ(Output(), Hdmi(k1080p60, Yuv422(10)));
  // The mode was settled by an update through another object, so it can be seen here only if it is
  // kept in shared registers.
  EXPECT_EQ(Get(other, &Widget::GetSinkAudioMode), VEXA_HDMI4kAudioMode_8Channel);
  EXPECT_THAT(model.InfoFrames(), ElementsAre(Key(0x82), Key(0x83), Key(0x84)));
  EXPECT_THAT(model.InfoFrames(), Each(Pair(testing::_, SumsToZero())));
  // Three header bytes and a checksum come before the name, so index 4 is the C and index 7 the
  // fourth character. The byte 0xFF must pass through unchanged although it is not ASCII.
  EXPECT_EQ(model.InfoFrames()[0x83].at(7), 0xFF);

  // A client that has set nothing does so with the settings of the first.
  model.Sink().Plug(sim::kDviMonitor);
  EXPECT_EQ(Map<Widget>().UpdateConfiguration(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Output(), Dvi(k1080p60));
  EXPECT_EQ(model.ChipRegister(0x1A), 0x00);
  // The audio infoframe 0x84 has gone with the change to DVI, while the other two are still held.
  EXPECT_THAT(model.InfoFrames(), ElementsAre(Key(0x82), Key(0x83)));
}

TEST_F(Hdmi4kOut, ProgramsTheRaster) {
  SetSource(Source(VEXA_VideoFormat_1920x1080i_2500));
  // The four parts of the line, 528 + 44 + 148 + 1920, make its 2640 pixels. The vertical values
  // are counted in pixels too: 0x14A0 is 5280 or two lines, given once for each field, 13200 is
  // five lines, 39600 fifteen, 2851200 the 1080 active lines and 2970000 all 1125. The final 1320
  // is half a line.
  EXPECT_THAT(board.Registers(kBase + 2, 14), ElementsAre(0x01050000, 528, 44, 148, 1920, 2640, 0x14A014A0, 13200,
                                                          39600, 58080, 60720, 2851200, 2970000, 1320));

  widget.Set2kCenterCut(true);
  board.ClearLog();
  SetSource(Source(VEXA_VideoFormat_2048x1080p_5994, Rgb(12)));
  SetSource(Source(k720p50, Yuv422(12)));
  EXPECT_EQ(SetSource(Source(VEXA_VideoFormat_720x576i_2500, Yuv420(8))), QAZ_STATUS_FAIL);
  EXPECT_EQ(SetSource(Source(VEXA_VideoFormat_4096x2160p_2400_HDMI)), QAZ_STATUS_FAIL);
  // A refused source still leaves its word in the setup register: the four nonzero words belong to
  // the four sources in turn. Bit 0x00800000 marks the centre cut, and it is set for the source
  // 2048 pixels wide but not for 720p, though the setting stays on throughout.
  EXPECT_THAT(board.WrittenTo(kBase + 2), ElementsAre(0x21820602, 0, 0x31080100, 0, 0x11050301, 0, 0x01060002));
  EXPECT_THAT(board.Registers(kBase + 3, 13), Each(0));

  board.ClearLog();
  // A format value out of range is turned away before the first register write, unlike the two
  // unsupported sources above.
  EXPECT_EQ(SetSource(Source(static_cast<VexaVideoFormat>(254))), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Writes(), IsEmpty());
}

TEST_F(Hdmi4kOut, ChoosesTheCodingForTheSink) {
  // Each row gives the source coding, what the display can take and the coding expected. RGB is
  // the fallback when the display lacks the source's coding. A depth that is not offered drops
  // straight to 8 bits and not to the next lower one: 12-bit RGB on a display with just
  // deepColor30 goes out with 8. For a 4:4:4 source the depth also needs deepColorY444, even when
  // the output becomes RGB, as rows two and three show.
  const std::tuple<Coding, sim::Display, Coding> cases[] = {
      {Yuv422(10), {.yCbCr444 = true, .deepColor30 = true, .deepColorY444 = true}, Yuv444(10)},
      {Yuv444(10), {.deepColor30 = true, .deepColorY444 = true}, Rgb(10)},
      {Yuv444(10), {.yCbCr422 = true, .deepColor30 = true}, Rgb(8)},
      {Yuv420(12), sim::kUhdTelevision, Rgb(12)},
      {Rgb(12), {.yCbCr444 = true, .deepColor30 = true}, Rgb(8)},
      {Rgb(12), {.deepColor36 = true}, Rgb(12)},
  };
  for (const auto& [source, display, output] : cases) {
    model.Sink().Plug(display);
    EXPECT_EQ(widget.UpdateSinkStatus(100), QAZ_STATUS_SUCCESS);
    // Clears the settings left by the previous row. It comes after the sink has been read, and the
    // parsed abilities have to outlast it, since the output expected below depends on them.
    widget.ResetConfiguration();
    SetSource(Source(k1080p60, source));
    EXPECT_EQ(Output(), Hdmi(k1080p60, output));
  }
}

TEST_F(Hdmi4kOut, AParsedSinkSurvivesTheNextSetter) {
  model.Sink().Plug(sim::kHdTelevision);
  widget.UpdateSinkStatus(100);
  widget.SetSourceAudioMode(VEXA_AudioFormat_8Channel_48kHz);
  // The first value is the audio mode just set; the second has to be there still after the setter
  // has run.
  EXPECT_THAT(board.Registers(kStored + 48, 2), ElementsAre(3, 2));
}

TEST_F(Hdmi4kOut, SendsTheVideoList) {
  // Source and sink name different formats on purpose. The timing sent is that of the source, and
  // the sink configuration contributes the coding and the choice of HDMI or DVI.
  SendVideo(Source(k1080p60, Yuv422(8)), Hdmi(k720p50, Yuv422(8)));
  // Each word is a chip register in the high byte and its value in the low one. Wide values go low
  // byte first: 0x0498 and 0x0508 make 0x0898, 2200 pixels a line, and 0x0665 and 0x0704 make 1125
  // lines. The AVI infoframe starts at register 0x0C with its checksum: 0x97 + 0x20 + 0xA8 + 0x10
  // and the header bytes 0x82, 0x02 and 0x0D add up to 0x200, which is zero in a byte.
  EXPECT_THAT(model.ChipWrites(),
              ElementsAreArray({0xC713, 0x1A10, 0x6004, 0x4000, 0x0002, 0x013A, 0x023C, 0x0300, 0x0498, 0x0508, 0x0665,
                                0x0704, 0x0860, 0x0902, 0x0A40, 0x0A12, 0x0C97, 0x0D20, 0x0EA8, 0x0F00, 0x1010, 0x1100,
                                0x1200, 0x1300, 0x1400, 0x1500, 0x1600, 0x1700, 0x1800, 0x1900, 0x1A01}));

  SendVideo(Source(k1080p60, Rgb(8)), Dvi(k1080p60));
  EXPECT_THAT(model.ChipWrites(), IsSupersetOf({0x0900, 0x0A10, 0x0C37, 0x0D00, 0x0E28, 0x1A00}));
  SendVideo(Source(k720p50, Yuv444(10)), Hdmi(k720p50, Yuv444(10)));
  EXPECT_THAT(model.ChipWrites(), IsSupersetOf({0x4004, 0x0002, 0x0981, 0x0A91, 0x0D40}));
}

TEST_F(Hdmi4kOut, AnnouncesEachFormatThatItSendsAndRefusesTheRest) {
  // Formats 12 to 53; 0 for one that is refused.
  const std::vector<int> vics = {61, 62, 62, 19, 4, 4, 20, 5, 5,  0, 0, 20, 5,  5,  32, 32, 33, 34, 34, 0,  0,
                                 31, 16, 16, 20, 5, 5, 0,  0, 20, 5, 5, 32, 32, 33, 34, 34, 0,  0,  31, 16, 16};
  // The range leaves out 254, which is refused with another status, and the unknown format, which
  // succeeds without sending.
  for (int format = 1; format < 254; ++format) {
    // The table starts at format 12, so format 15, 720p50, is at index 3 and has code 19. Formats
    // that differ only by 59.94 and 60 Hz share a code, such as 34 and 35 with 16.
    const int vic = format >= 12 && format <= 53 ? vics.at(format - 12) : 0;
    const QazStatus status = SendVideo(Source(static_cast<VexaVideoFormat>(format)), Dvi(k1080p60));
    EXPECT_EQ(status, vic != 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL) << format;
    // After a refusal the chip register still holds the code of the last format sent, so it is
    // read only when this call has written something.
    EXPECT_EQ(model.ChipWrites().empty() ? 0 : model.ChipRegister(0x10), vic) << format;
  }
}

TEST_F(Hdmi4kOut, MutesOnceWithTheEightChannelList) {
  widget.SetSinkAudioMode(VEXA_HDMI4kAudioMode_2Channel);
  EXPECT_EQ(widget.SetAudioMute(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(other.SetAudioMute(true), QAZ_STATUS_SUCCESS);
  // The total covers both calls. The second finds the mute already on in the shared registers and
  // adds no words.
  EXPECT_EQ(model.ChipWrites().size(), 25u + 31u);
  EXPECT_EQ(model.ChipRegister(0x26), 0xB0);
  // The 7 is the channel count less one, so eight channels are announced although the sink mode
  // was set to two. The checksum 0x57 makes the bytes 0x84 + 1 + 10 + 0x57 + 7 + 0x13 add up to
  // 256.
  EXPECT_THAT(model.InfoFrames()[0x84], ElementsAre(0x84, 1, 10, 0x57, 7, 0, 0, 0x13, 0, 0, 0, 0, 0, 0));
}

TEST_F(Hdmi4kOut, SettingsFromBeforeTheSourceHoldUntilTheSinkIsRead) {
  const auto fixed = Dvi(k720p50);
  widget.SetSinkConfiguration(&fixed);
  widget.SetSinkAudioMode(VEXA_HDMI4kAudioMode_Disable);
  widget.Set2kCenterCut(true);
  // Without a source the setters just keep their values. The words go out once a source arrives.
  EXPECT_THAT(model.ChipWrites(), IsEmpty());

  SetSource(Source(k1080p60));
  widget.SetSourceAudioMode(VEXA_AudioFormat_2Channel_48kHz);
  EXPECT_EQ(Output(), fixed);
  // Register 0x1A at 0 is DVI and 0x26 at 0 follows from the disabled audio mode, so both early
  // settings have reached the chip.
  EXPECT_THAT(model.ChipWrites(), IsSupersetOf({0x1A00, 0x2600}));
  EXPECT_TRUE(Get(other, &Widget::Get2kCenterCut));

  UpdateAfter(0);
  // Reading the sink replaces the sink configuration set by hand, so the output now follows the
  // source and the display.
  EXPECT_EQ(Output(), Hdmi(k1080p60, Yuv422(10)));
}

TEST_F(Hdmi4kOut, KeepsChangesPendingThroughATimeOut) {
  // Queueing a list waits until at most 128 entries are left, so 129 is the smallest depth that
  // runs into the time-out. The updates below wait for an empty queue, and there a single entry is
  // enough to fail.
  model.SetQueueDepth(129);
  EXPECT_EQ(SetSource(Source(k720p50)), QAZ_STATUS_TIMEOUT);
  model.SetQueueDepth(1);
  EXPECT_EQ(widget.UpdateConfiguration(100), QAZ_STATUS_TIMEOUT);
  model.SetQueueDepth(0);
  EXPECT_EQ(widget.UpdateConfiguration(100), QAZ_STATUS_SUCCESS);
  // Code 19 is 720p50, the source whose setter timed out. It was kept as pending and sent by the
  // first update that found the queue empty.
  EXPECT_EQ(model.ChipRegister(0x10), 19);
}

TEST_F(Hdmi4kOut, KeepsAValueThatIsSetDuringAnUpdate) {
  struct Interrupted : Widget {
    QazStatus ConfigureHDMIVideo(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* sink) override {
      // Sets a new source in the middle of an update, as another client could. The exchange clears
      // the pointer, so this happens only once.
      if (next) SetSourceConfiguration(std::exchange(next, nullptr));
      return Widget::ConfigureHDMIVideo(source, sink);
    }
    const VexaVideoConfiguration* next = nullptr;
  };
  const auto first = Source(k1080p60);
  const auto second = Source(k720p50);
  auto& output = Map<Interrupted>();
  output.SetDynamicMode(true);
  output.SetSourceConfiguration(&first);
  output.next = &second;
  output.UpdateConfiguration(0);
  // The first update is still sending the first source when the second one arrives. If it marked
  // everything as done at its end, the new source would be lost and this pass would have nothing
  // to send.
  output.UpdateConfiguration(0);
  EXPECT_EQ(model.ChipRegister(0x10), 19);
}

// Answers from the picture it was made with, which its own fields do not hold, and notes each setting it is asked for.
template <typename Configuration>
struct Answering : Configuration {
  explicit Answering(const Configuration& picture) : answers(picture) {}
  QazStatus GetVideoFormat(VexaVideoFormat& v) const override { return Ask("format", answers.GetVideoFormat(v)); }
  QazStatus GetVideoColorSpace(VexaVideoColorSpace& v) const override {
    return Ask("space", answers.GetVideoColorSpace(v));
  }
  QazStatus GetVideoColorRange(VexaVideoColorRange& v) const override {
    return Ask("range", answers.GetVideoColorRange(v));
  }
  QazStatus GetVideoSampling(VexaVideoSampling& v) const override {
    return Ask("sampling", answers.GetVideoSampling(v));
  }
  QazStatus GetVideoBitDepth(VexaVideoBitDepth& v) const override { return Ask("depth", answers.GetVideoBitDepth(v)); }
  // The getter in the argument runs before this body, so the value is already filled in when the
  // name is noted. The status goes back unchanged.
  QazStatus Ask(const char* name, QazStatus status) const {
    calls.push_back(name);
    return status;
  }
  Configuration answers;
  // Mutable because the getters that note their calls are const.
  mutable std::vector<std::string> calls;
};

using AskedSource = Answering<VexaVideoConfiguration>;

struct AskedOutput : Answering<VexaHDMIConfiguration> {
  using Answering::Answering;
  QazStatus GetDVIMode(bool& v) const override { return Ask("dvi", answers.GetDVIMode(v)); }
};

TEST_F(Hdmi4kOut, ProgramsTheBlockFromWhatTheSourceAnswers) {
  const AskedSource source(Source(k720p50, Yuv422(12)));
  const VexaDisplayIDSinkVideoStatus unknown;
  // With a default sink status the result is the 8-bit 4:2:2 used before a sink is known. The
  // setup word still carries the 12-bit source, as the same value does in ProgramsTheRaster.
  VexaHDMIConfiguration sink;
  EXPECT_EQ(widget.SetVideoConfiguration(&source, &unknown, &sink), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(source.calls, ElementsAre("format", "sampling", "depth", "format", "space",  // The block, then the sink.
                                        "format", "space", "sampling", "depth"));          // The transmitter.
  EXPECT_EQ(board.Register(kBase + 2), 0x31080100u);
  EXPECT_EQ(sink, Hdmi(k720p50, Yuv422(8)));
}

TEST_F(Hdmi4kOut, AsksTheSinkConfigurationOnlyForWhatItSends) {
  const AskedSource source(Source(k1080p60, Yuv422(8)));
  const AskedOutput sent(Hdmi(k720p50, Yuv422(8)));
  EXPECT_EQ(SendVideo(source, sent), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(source.calls, ElementsAre("format", "space", "sampling", "depth"));
  // The format of the sink configuration is not asked for at all, so its 720p50 cannot reach the
  // chip: the words below carry the 2200 pixels of the 1080p60 source.
  EXPECT_THAT(sent.calls, ElementsAre("space", "sampling", "depth", "dvi"));
  EXPECT_THAT(model.ChipWrites(), IsSupersetOf({0x023C, 0x0498, 0x0508, 0x0902, 0x0A12, 0x1010, 0x1A01}));

  const AskedSource none(Source(VEXA_VideoFormat_Unknown));
  EXPECT_EQ(SendVideo(none, sent), QAZ_STATUS_SUCCESS);
  // An unknown format ends the work after the first question, with success and without a write.
  EXPECT_THAT(none.calls, ElementsAre("format"));
  EXPECT_THAT(model.ChipWrites(), IsEmpty());
}

// Replaces each step of the queue, the sink read and the hot plug, and notes each call before it runs the widget's own.
class Steps : public Widget {
 public:
  QazStatus WriteI2C(uint16_t device, const uint16_t* list) override {
    Note(vexa::Format("WriteI2C %04x", list[0]));
    return Widget::WriteI2C(device, list);
  }
  QazStatus WaitForI2CWrite(uint32_t depth, uint32_t timeoutMs) override {
    Note(vexa::Format("WaitForI2CWrite %u %u", depth, timeoutMs));
    return Widget::WaitForI2CWrite(depth, timeoutMs);
  }
  QazStatus ConfigureHDMIName(const char* vendor, const char* product) override {
    Note("ConfigureHDMIName");
    return Widget::ConfigureHDMIName(vendor, product);
  }
  QazStatus WaitForSinkRead(uint32_t timeoutMs) override {
    Note(vexa::Format("WaitForSinkRead %u", timeoutMs));
    return Widget::WaitForSinkRead(timeoutMs);
  }
  bool IsNewHotPlugEvent() override {
    Note("IsNewHotPlugEvent");
    return Widget::IsNewHotPlugEvent();
  }
  bool IsSinkReadActive() override {
    Note("IsSinkReadActive");
    return Widget::IsSinkReadActive();
  }

  std::vector<std::string> calls;

 private:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};

TEST_F(Hdmi4kOut, ADerivedClassReplacesTheQueueTheSinkReadAndTheHotPlug) {
  auto& derived = Map<Steps>();
  EXPECT_EQ(derived.DisableOutput(), QAZ_STATUS_SUCCESS);
  // Queueing waits for room inside WriteI2C, which is why the wait with 128 follows the list. The
  // last wait is for the queue to drain, so the output is off when the call returns.
  EXPECT_THAT(derived.calls, ElementsAre("WriteI2C 1a10", "WaitForI2CWrite 128 100", "WaitForI2CWrite 0 1000"));

  derived.calls.clear();
  EXPECT_EQ(derived.SetVendorName("Vendor"), QAZ_STATUS_SUCCESS);
  // Guards the iterator arithmetic below, which needs at least three calls.
  ASSERT_THAT(derived.calls, testing::SizeIs(testing::Gt(2)));
  EXPECT_THAT(std::vector(derived.calls.begin(), derived.calls.begin() + 3),
              ElementsAre("ConfigureHDMIName", testing::StartsWith("WriteI2C "), "WaitForI2CWrite 128 100"));

  derived.calls.clear();
  EXPECT_EQ(derived.UpdateSinkStatus(40), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(derived.calls, ElementsAre("WaitForI2CWrite 0 40", "WaitForSinkRead 40", "IsSinkReadActive"));

  const VexaVideoConfiguration source = Source(k1080p60);
  derived.SetSourceConfiguration(&source);
  derived.SetDynamicMode(true);
  derived.calls.clear();
  model.Sink().Plug(sim::kDviMonitor);
  EXPECT_EQ(derived.UpdateConfiguration(), QAZ_STATUS_SUCCESS);
  // A hot plug ends the pass at once: the source set above is still pending, yet nothing is queued
  // until the plug has settled.
  EXPECT_THAT(derived.calls, ElementsAre("IsNewHotPlugEvent"));
}

// Each step answers 1 once its own work is done, as a driver beneath an override may.
class AnswersOne : public Widget {
 public:
  QazStatus ConfigureHDMIVideo(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* sink) override {
    return One(Widget::ConfigureHDMIVideo(source, sink));
  }
  QazStatus ConfigureHDMIName(const char* vendor, const char* product) override {
    return One(Widget::ConfigureHDMIName(vendor, product));
  }
  QazStatus ParseSinkData(uint32_t timeoutMs) override { return One(Widget::ParseSinkData(timeoutMs)); }
  QazStatus UpdateSinkData(uint32_t timeoutMs) override { return One(Widget::UpdateSinkData(timeoutMs)); }
  QazStatus UpdateDynamicConfiguration(uint32_t timeoutMs) override {
    return One(Widget::UpdateDynamicConfiguration(timeoutMs));
  }

 private:
  // Failures pass through unchanged; any other status becomes 1. The calls that run these steps
  // have to turn that 1 back into plain success.
  static QazStatus One(QazStatus status) { return QazFailed(status) ? status : static_cast<QazStatus>(1); }
};

TEST_F(Hdmi4kOut, AnUpdateWhoseLastStepAnswersOneSucceeds) {
  // One object leaves the sink settings to the widget and the other has them set by hand, so that
  // both ways through the configuration calls end in a step that answers 1.
  auto& free = Map<AnswersOne>();
  auto& fixed = Map<AnswersOne>();
  const VexaVideoConfiguration source = Source(k1080p60);
  const VexaDisplayIDSinkVideoStatus video;
  const VexaDisplayIDSinkAudioStatus audio;
  VexaHDMIConfiguration sink = Hdmi(k720p50, Yuv422(8));
  VexaHDMI4kAudioMode mode = VEXA_HDMI4kAudioMode_2Channel;
  model.Sink().Plug(sim::kHdTelevision);

  EXPECT_EQ(free.SetAudioConfiguration(VEXA_AudioFormat_8Channel_48kHz, &audio, mode), QAZ_STATUS_SUCCESS);
  // The mode passed in was two channels. With no sink audio mode set, the call replaces it with
  // one chosen for the eight-channel source.
  EXPECT_EQ(mode, VEXA_HDMI4kAudioMode_8Channel);
  EXPECT_EQ(free.UpdateSinkStatus(100), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(free.UpdateConfiguration(), QAZ_STATUS_SUCCESS);

  std::ignore = fixed.SetSinkConfiguration(&sink);
  std::ignore = fixed.SetSinkAudioMode(VEXA_HDMI4kAudioMode_2Channel);
  EXPECT_EQ(fixed.SetVideoConfiguration(&source, &video, &sink), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(fixed.SetAudioConfiguration(VEXA_AudioFormat_8Channel_48kHz, &audio, mode), QAZ_STATUS_SUCCESS);

  std::ignore = free.SetSourceConfiguration(&source);
  std::ignore = free.SetDynamicMode(true);
  EXPECT_EQ(free.UpdateConfiguration(), QAZ_STATUS_SUCCESS);

  board.FailWrites(kBase, sim::Failure::Status(static_cast<QazStatus>(1)));
  EXPECT_EQ(free.ReadSinkData(100), QAZ_STATUS_SUCCESS);
}

TEST_F(Hdmi4kOut, ReportsEveryFailedAccess) {
  // The last argument restores the starting state. A setting already in force would lead to no
  // further access, so there would be nothing left to fail.
  ExpectEveryFailureReported([&] { return SetSource(Source(k720p50)); }, StatusOne::kSucceeds,
                             [&] { widget.ResetConfiguration(); });
  ExpectEveryFailureReported([&] { return widget.SetAudioMute(true); }, StatusOne::kSucceeds,
                             [&] { board.SetRegister(kStored + 50, 0); });
  ExpectEveryFailureReported([&] { return widget.UpdateSinkData(100); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.WaitForSinkRead(100); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.DisableOutput(); }, StatusOne::kSucceeds);
}

TEST_F(Hdmi4kOut, DynamicModeBeginsByReadingTheSinkEvenWithoutAHotPlug) {
  // Takes up the pending event, so the reading of the sink below cannot be put down to a hot plug.
  widget.IsNewHotPlugEvent();
  widget.SetDynamicMode(true);
  SetSource(Source(k720p50));
  for (const uint32_t pause : {100, 100, 0}) UpdateAfter(pause);
  EXPECT_EQ(Output(), Hdmi(k720p50, Yuv422(10)));
  // 1980 is the whole line of 720p50, so the block has been programmed as well as the output
  // chosen.
  EXPECT_EQ(board.Register(kBase + 7), 1980u);
}

TEST_F(Hdmi4kOut, DynamicModeHoldsSettingsUntilTheQueueHasDrained) {
  StartDynamic();
  SetSource(Source(VEXA_VideoFormat_2048x1080p_2500));
  widget.Set2kCenterCut(true);
  widget.SetSourceAudioMode(VEXA_AudioFormat_2Channel_48kHz);
  model.SetQueueDepth(1);
  UpdateAfter(0);
  // The value can be read back at once. Only its effect on the chip waits for the queue.
  EXPECT_TRUE(Get(widget, &Widget::Get2kCenterCut));
  EXPECT_THAT(model.ChipWrites(), IsEmpty());

  model.SetQueueDepth(0);
  UpdateAfter(0);
  // Contains the centre-cut bit 0x00800000, so the source and the cut set after it were applied
  // together.
  EXPECT_EQ(board.Register(kBase + 2), 0x01850600u);
  EXPECT_EQ(board.Register(kStored + 48), 1u);
}

TEST_F(Hdmi4kOut, DynamicModeFollowsAHotPlugOnceItHasSettled) {
  StartDynamic();
  // The second plug comes after 99 ms, just before the first would have settled, and starts the
  // wait again. Another 99 ms later still nothing has been sent.
  for (const sim::Display& display : {sim::kHdTelevision, sim::kDviMonitor}) {
    model.Sink().Plug(display);
    UpdateAfter(0);
    UpdateAfter(99);
  }
  EXPECT_THAT(model.ChipWrites(), IsEmpty());

  // Completes the 100 ms since the last plug. A second wait of the same length follows, again
  // split into 99 and 1 to catch an early end.
  UpdateAfter(1);
  UpdateAfter(99);
  model.SetFetchActive(true);
  UpdateAfter(1);
  EXPECT_THAT(model.ChipWrites(), ElementsAre(0x1A07, 0x1A01));

  // The output is checked only once the fetch has ended. It is DVI, so the display plugged last is
  // the one that counts.
  model.SetFetchActive(false);
  UpdateAfter(0);
  EXPECT_EQ(Output(), Dvi(k1080p60));
  EXPECT_EQ(board.Register(kStored + 52), 3u);
}

TEST_F(Hdmi4kOut, ListsFromSeveralThreadsDoNotMix) {
  board.SetLogging(false);
  std::thread naming([&] {
    for (int i = 0; i < 20; ++i) widget.SetProductName("Name");
  });
  for (int i = 0; i < 20; ++i) {
    widget.DisableOutput();
    SetSource(Source(i % 2 != 0 ? k720p50 : k1080p60));
  }
  naming.join();

  const auto writes = model.ChipWrites();
  for (size_t i = 0; i < writes.size(); ++i) {
    // A name list starts with 0xBFC1 and has 0xDE00 thirty words later. Words of the other
    // thread's lists in between would move that entry, and at() throws if the list was cut short.
    EXPECT_TRUE(writes[i] != 0xBFC1 || writes.at(i + 30) == 0xDE00) << i;
  }
}

TEST_F(Hdmi4kOut, DescribesItsRegisters) {
  ASSERT_EQ(widget.GetNumberOfRegisters(), 49u);
  // Adding up the fields over all registers catches one that is lost or doubled even where no
  // layout is compared.
  uint32_t fields = 0;
  for (const auto& reg : widget.GetRegisters()) fields += reg.GetNumberOfFields();
  EXPECT_EQ(fields, 38u);
  EXPECT_EQ(Layout(widget, "VerticalSync"), "9: DurationField1[0:15] DurationField2[16:31]");
  // Nothing follows the colon for a register without fields.
  EXPECT_EQ(Layout(widget, "VField2EnableHighCorrect"), "43:");
  EXPECT_EQ(Layout(widget, "HotPlugCount"), "virtual 44:");
}

}  // namespace
}  // namespace vexa::test
