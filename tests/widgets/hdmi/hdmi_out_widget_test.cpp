/*
 * Runs the HDMI output widget against a simulated board with a chip model attached at register
 * 1152. The usual test plugs a sink or arranges a failure, calls the widget, and then compares its
 * status, the board's registers and the log of chip writes. The widget carries state from one call
 * to the next, such as the wanted pixel format, the last hot-plug count and what it learnt from
 * the EDID, so the order of calls within a test matters. Chip writes made by set-up steps are
 * dropped before those of the tested step are counted.
 */
#include "vexa/widgets/hdmi/hdmi_out_widget.h"

#include <algorithm>
#include <random>
#include <type_traits>

#include "sim/models/hdmi_chip_output.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using testing::Each;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Widget = VexaHDMIOutWidget;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kBase = 1152;
constexpr uint32_t kEdidControl = kBase + 16;
constexpr uint32_t kHotPlug = kBase + 18;
constexpr auto kIoError = sim::Failure::Transport();

constexpr auto kDvi = VEXA_HDMIOutProtocol_DVI;
constexpr auto kHdmi = VEXA_HDMIOutProtocol_HDMI;
constexpr auto k1080p50 = VEXA_VideoFormat_1920x1080p_5000;

// A CTA-861 extension with basic audio and these data blocks.
sim::Edid EdidWith(const Bytes& dataBlocks) {
  // The array starts zeroed, and no checksum is filled in, so these tests rely on the widget
  // reading the blocks without one.
  sim::Edid edid{};
  // Byte 126 of the first block holds the number of extensions; the extension itself starts at
  // byte 128.
  edid[126] = 1;
  // The third byte is the offset within the extension at which the data blocks end. They start at
  // offset 4, so 7 bytes of blocks give 11. The 0x40 is the basic audio flag.
  std::ranges::copy(Bytes{2, 3, static_cast<uint8_t>(4 + dataBlocks.size()), 0x40}, edid.begin() + 128);
  std::ranges::copy(dataBlocks, edid.begin() + 132);
  return edid;
}

class HdmiOut : public WidgetTest<Widget, kPelsk> {
 protected:
  // Since the last call, each as its register in the high byte and its value in the low one.
  std::vector<int> ChipWrites() {
    // Register 0x41 written with 0x10 becomes 0x4110. Clearing the log makes each call start
    // afresh, which is why some tests call this and ignore the result.
    std::vector<int> writes;
    for (const auto& write : model.ChipBus().Writes()) writes.push_back(write.reg << 8 | write.value);
    model.ChipBus().ClearLog();
    return writes;
  }

  // Bit 16 is the read-disable bit of the control register, where 1 stops the reading.
  bool IsEdidReadPaused() const { return board.Register(kEdidControl) & 0x10000; }
  // Thirteen registers, from kBase + 3 to kBase + 15. Element 4 is therefore kBase + 7, the line
  // total, and element 11 is kBase + 14, the frame total.
  std::vector<uint32_t> Raster() const { return board.Registers(kBase + 3, 13); }

  void Poll(int times) {
    while (times-- > 0) EXPECT_EQ(widget.PeriodicUpdate(), QAZ_STATUS_SUCCESS);
  }

  // Attached by a member initialiser, so the chip model is in place before a test body makes its
  // first call to the widget.
  sim::HdmiChipOutput& model = board.Attach<sim::HdmiChipOutput>(kBase);
};

// Indexes start at 0, so 1 asks for a second output, which this board does not have.
TEST_F(HdmiOut, ExistsOncePerBoard) { EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE); }

TEST_F(HdmiOut, BringsTheChipUpFor1080iAndReadsTheSink) {
  ASSERT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);

  const auto writes = ChipWrites();
  // The first 3 and the last 22 entries are compared: 44 + 22 = 66. In the tail, 0xF97C is the
  // 45th write, and the 14 from 0xFB06 to 0xA408 are the load of the pixel format, with matrix
  // byte 0x06 and depth byte 4.
  ASSERT_EQ(writes.size(), 66u);
  EXPECT_THAT(std::vector(writes.begin(), writes.begin() + 3), ElementsAre(0xD600, 0x4110, 0x40C1));
  EXPECT_THAT(std::vector(writes.begin() + 44, writes.end()),
              ElementsAre(0xF97C, 0xFB06, 0x0100, 0x0218, 0x0300, 0x1521, 0x169D, 0x1702, 0x1806, 0x4C04, 0x553C,
                          0x56A8, 0x5700, 0x9D61, 0xA408, 0x0100, 0x022D, 0x0380, 0x7301, 0x0F13, 0x7600, 0xAF16));
  EXPECT_FALSE(IsEdidReadPaused());
  EXPECT_THAT(Get(widget, &Widget::GetLocalEDIDSinkDeviceVideoInfo),
              FieldsAre(kHdmi, false, true, true, false, true, true, true));
  // The last field is the channel count.
  EXPECT_THAT(Get(widget, &Widget::GetLocalEDIDSinkDeviceAudioInfo), FieldsAre(kHdmi, true, 8));
  // Bringing the hardware up has already read the EDID, so the present hot-plug count is not taken
  // for a new event.
  EXPECT_FALSE(widget.SinkEdidInfoNeedsUpdate());
}

TEST_F(HdmiOut, FollowsAHotPlugFromAnHdmiSinkToADviSinkAndBack) {
  widget.InitializeHardware();
  widget.SetVideoFormat(k1080p50);
  widget.SetOutputPixelFormat(VEXA_HDMIOutPixelFormat_RGB24Full);
  widget.SetAudioConfiguration(VEXA_HDMIOutAudioConfiguration_8Channel);
  widget.SetOutputProtocol(kDvi);
  // Drops the writes of the set-up, so that the next check sees only what the polls cause.
  ChipWrites();

  model.Sink().Unplug();
  // Without a sink the polls succeed but leave the chip alone.
  Poll(5);
  EXPECT_THAT(ChipWrites(), IsEmpty());
  EXPECT_FALSE(Get(widget, &Widget::GetHotPlugStatus));

  model.Sink().Plug(sim::kDviMonitor);
  // Three polls are enough to set the chip up again but one too few for the EDID, which is read
  // once the hot-plug count has been seen four times.
  Poll(3);
  // 95 writes in all. The 14 + 32 are the 46 that a converted 8-bit pixel format takes, so the
  // format chosen before the unplugging is loaded again.
  EXPECT_EQ(ChipWrites().size(), 45u + 14 + 32 + 3 + 1);
  EXPECT_TRUE(Get(widget, &Widget::GetHotPlugStatus));
  EXPECT_TRUE(Get(widget, &Widget::GetOutputIsPoweredUp));
  EXPECT_EQ(Get(widget, &Widget::GetOutputPixelFormat), VEXA_HDMIOutPixelFormat_RGB24Full);
  EXPECT_EQ(Get(widget, &Widget::GetAudioConfiguration), VEXA_HDMIOutAudioConfiguration_8Channel);
  EXPECT_EQ(Get(widget, &Widget::GetOutputProtocol), kDvi);
  // In pixels: 528 + 44 + 148 + 1920 = 2640 a line. The vertical values are whole lines times
  // 2640: 4, 5 and 36 lines make 45 (118800), and with 1080 active lines the frame has 1125
  // (2970000).
  EXPECT_THAT(Raster(), ElementsAre(528, 44, 148, 1920, 2640, 10560, 13200, 95040, 118800, 0, 2851200, 2970000, 0));
  // Still the answer kept from the earlier sink; the fourth poll replaces it.
  EXPECT_EQ(Get(widget, &Widget::GetLocalEDIDSinkDeviceVideoInfo).protocol, kHdmi);
  Poll(1);
  EXPECT_THAT(Get(widget, &Widget::GetLocalEDIDSinkDeviceVideoInfo),
              FieldsAre(kDvi, false, false, false, false, false, false, false));
  EXPECT_THAT(Get(widget, &Widget::GetLocalEDIDSinkDeviceAudioInfo), FieldsAre(kDvi, false, 0));
  EXPECT_EQ(Get(widget, &Widget::GetEdidSinkProtocol), kDvi);

  model.Sink().Plug(sim::kHdTelevision);
  Poll(4);
  EXPECT_THAT(Get(widget, &Widget::GetLocalEDIDSinkDeviceAudioInfo), FieldsAre(kHdmi, true, 2));
  EXPECT_EQ(Get(widget, &Widget::GetEdidSinkProtocol), kHdmi);
}

TEST_F(HdmiOut, PeriodicUpdateReportsOnlyTheQueryForTheSink) {
  // The set-up is refused here, yet the update below answers success with a sink plugged in. Only
  // when the register that carries the chip's answers fails does the update report it.
  EXPECT_EQ(widget.SetupForVanillaSinkDevice(), QAZ_STATUS_BAD_PARAM);  // No audio configuration yet.
  model.Sink().Plug(sim::kDviMonitor);
  EXPECT_EQ(widget.PeriodicUpdate(), QAZ_STATUS_SUCCESS);
  board.FailRegister(kBase + 1, kIoError);
  EXPECT_EQ(widget.PeriodicUpdate(), QAZ_STATUS_IO);
}

TEST_F(HdmiOut, WaitsForTheHotPlugCountToHoldStill) {
  uint32_t count = 0;
  // The lambda holds a reference, so each assignment to count changes what the next read returns.
  board.OnRead(kHotPlug, [&] { return count; });
  const auto answers = [&](std::initializer_list<uint32_t> counts) {
    std::string text;
    for (const uint32_t next : counts) {
      count = next;
      text += widget.SinkEdidInfoNeedsUpdate() ? 'y' : 'n';
    }
    return text;
  };
  // One letter a call. The 5 is new at the third call and must be seen four times, so the sixth
  // call is the first to say yes.
  EXPECT_EQ(answers({0, 0, 5, 5, 5, 5}), "nnnnny");
  // The widget keeps its state between the lists: 5 has been dealt with and gives no, and 6 again
  // needs four calls.
  EXPECT_EQ(answers({5, 6, 6, 6, 6}), "nnnny");
  // A count of 0 neither adds to the tally nor restarts it: 7 is seen twice, the zeros pass, and
  // two more sevens make the four.
  EXPECT_EQ(answers({7, 7, 0, 0, 7, 7}), "nnnnny");
}

TEST_F(HdmiOut, DiscardsAnEdidThatChangesWhileItIsRead) {
  uint32_t count = 7;
  // Each read gives a higher count, so the one taken after the EDID cannot equal the one taken
  // before it.
  board.OnRead(kHotPlug, [&] { return count++; });
  EXPECT_EQ(widget.UpdateSinkEdidInfo(), QAZ_STATUS_FAIL);
  // The kept audio information shows no audio and 0 channels, so nothing of the discarded EDID is
  // used.
  EXPECT_THAT(Get(widget, &Widget::GetLocalEDIDSinkDeviceAudioInfo), FieldsAre(kHdmi, false, 0));
}

TEST_F(HdmiOut, LoadsAndReadsBackEachPixelFormat) {
  // The fields matrix and depth are the values expected in chip registers 0x18 and 0x4C. Format 1
  // takes 14 writes; the converted formats take 32 more, and formats 4 and 5 one more again. The
  // matrix byte depends on the video too: format 2 gives 0xE7 at 1080p but 0xE6 at 486i.
  const struct {
    VexaVideoFormat video;
    int format;
    size_t writes;
    int matrix;
    int depth;
  } cases[] = {
      {k1080p50, 1, 14, 0x06, 4},
      {k1080p50, 2, 46, 0xE7, 4},
      {k1080p50, 3, 46, 0xAC, 4},
      {k1080p50, 4, 47, 0xE7, 5},
      {k1080p50, 5, 47, 0xAC, 5},
      {VEXA_VideoFormat_720x486i_2997, 1, 14, 0x06, 4},
      {VEXA_VideoFormat_720x486i_2997, 2, 46, 0xE6, 4},
      {VEXA_VideoFormat_720x486i_2997, 3, 46, 0xAA, 4},
      {VEXA_VideoFormat_720x576i_2500, 4, 47, 0xE6, 5},
      {VEXA_VideoFormat_720x576i_2500, 5, 47, 0xAA, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.video << " as " << c.format);
    widget.SetVideoFormat(c.video);
    // Setting the video format writes to the chip as well, and those writes must not be counted
    // below.
    ChipWrites();
    EXPECT_EQ(widget.SetOutputPixelFormat(VexaHDMIOutPixelFormat{c.format}), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(ChipWrites().size(), c.writes);
    EXPECT_EQ(model.Chip().Register(0x18), c.matrix);
    EXPECT_EQ(model.Chip().Register(0x4C), c.depth);
    // Formats 2 and 4 share a matrix byte, so the depth byte is what tells them apart when reading
    // back.
    EXPECT_EQ(Get(widget, &Widget::GetOutputPixelFormat), c.format);
  }
  // A depth byte of 6 belongs to none of the formats, so the answer is Unknown with a status of
  // success.
  model.Chip().SetRegister(0x4C, 6);
  EXPECT_EQ(Get(widget, &Widget::GetOutputPixelFormat), VEXA_HDMIOutPixelFormat_Unknown);
}

TEST_F(HdmiOut, KeepsThePixelFormatUntilThereIsASource) {
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_Unknown), QAZ_STATUS_FAIL);
  // The call fails and writes nothing, but the widget remembers the request and loads it with the
  // next valid video format.
  EXPECT_EQ(widget.SetOutputPixelFormat(VEXA_HDMIOutPixelFormat_RGB30Full), QAZ_STATUS_FAIL);
  EXPECT_THAT(ChipWrites(), IsEmpty());
  widget.SetVideoFormat(k1080p50);
  EXPECT_EQ(Get(widget, &Widget::GetOutputPixelFormat), VEXA_HDMIOutPixelFormat_RGB30Full);
}

TEST_F(HdmiOut, RefusesOtherAudioConfigurationsAndProtocols) {
  // Also gives the widget an audio configuration, without which the set-up below would be refused.
  widget.InitializeHardware();
  EXPECT_EQ(widget.SetAudioConfiguration(VexaHDMIOutAudioConfiguration{3}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetOutputProtocol(VexaHDMIOutProtocol{0}), QAZ_STATUS_BAD_PARAM);
  // After the refusals the reading of the EDID is still paused; the set-up that succeeds resumes
  // it.
  EXPECT_TRUE(IsEdidReadPaused());
  EXPECT_EQ(widget.SetupForVanillaSinkDevice(), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(IsEdidReadPaused());
}

// The frame-rate select is a member of the widget, not of its class.
static_assert(std::is_same_v<decltype(&Widget::SetFrameRateSelect),
                             void (Widget::*)(VEXA_I2cIoRegisterLoadItem*, VexaVideoRate)>);

TEST_F(HdmiOut, KeepsItsOwnFrameRateByte) {
  // Returns what chip register 0xFB holds after the format is set. Both widget objects write to
  // the same chip.
  const auto rateByte = [&](Widget& output, VexaVideoFormat format) {
    EXPECT_EQ(output.SetVideoFormat(format), QAZ_STATUS_SUCCESS);
    return model.Chip().Register(0xFB);
  };
  EXPECT_EQ(rateByte(widget, VEXA_VideoFormat_1920x1080p_2398), 2);
  EXPECT_EQ(rateByte(widget, k1080p50), 0);
  EXPECT_EQ(rateByte(widget, VEXA_VideoFormat_1920x1080p_2500), 4);
  EXPECT_EQ(rateByte(Map<Widget>(), VEXA_VideoFormat_1920x1080p_3000), 6);
  // 48 Hz has no byte of its own, so the widget writes its last one again: the 4 from 25 Hz, not
  // the 6 that the other object has just written.
  EXPECT_EQ(rateByte(widget, VEXA_VideoFormat_1920x1080p_4800), 4);
  // For this format the raster registers are written with zeros although the call succeeds.
  EXPECT_THAT(Raster(), Each(0u));
}

TEST_F(HdmiOut, ProgramsAFormatAndReadsBackTheFirstWithItsCodes) {
  // The field setup is the register at kBase + 2, with the rate from bit 16 up and the standard
  // from bit 8: 1080p gives 0x10402 at 60 Hz and 0x80402 at 50 Hz. Formats can share codes, so
  // readBack is the first format that has them and may differ from the one set.
  const struct {
    VexaVideoFormat format;
    uint32_t setup;
    uint32_t hTotal;
    int readBack;
  } cases[] = {
      {VEXA_VideoFormat_720x486i_2997, 0x40201, 1716, 3},    {VEXA_VideoFormat_720x486p_5994, 0x20001, 1716, 6},
      {VEXA_VideoFormat_720x576i_2500, 0x50301, 1728, 7},    {VEXA_VideoFormat_1280x720p_5000, 0x80100, 1980, 15},
      {VEXA_VideoFormat_1920x1080p_6000, 0x10402, 2200, 35}, {VEXA_VideoFormat_2048x1080psf_2997, 0x40700, 2200, 37},
      {VEXA_VideoFormat_2048x1080p_2400, 0x60600, 2750, 45}, {VEXA_VideoFormat_1920x1080psf_2500, 0x50000, 2640, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(widget.SetVideoFormat(c.format), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + 2), c.setup);
    EXPECT_EQ(board.Register(kBase + 7), c.hTotal);
    EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), c.readBack);
  }
  // The raster of the last case, 1080psf at 25 Hz. The sixth register packs a value for each
  // field, 2 lines of 2640 in either half. The later ones are 5, 15, 22 and 23 lines; 22 + 23 = 45
  // blank lines and 1080 active ones make 1125. The last, 1320, is half a line.
  EXPECT_THAT(Raster(), ElementsAre(528, 44, 148, 1920, 2640, 5280 << 16 | 5280, 13200, 39600, 58080, 60720, 2851200,
                                    2970000, 1320));

  VexaVideoFormat format = k1080p50;
  // A pair of codes that no format has: the read fails, and the caller's format is overwritten
  // with Unknown.
  board.SetRegister(kBase + 2, 0x10500);
  EXPECT_EQ(widget.GetVideoFormat(format), QAZ_STATUS_FAIL);
  EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
}

// A source configuration given with a status of 1.
class UnsureHdmiOut : public Widget {
 public:
  // The configuration is filled in with a valid format, so a caller that looked only at the
  // contents would take it.
  QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration) override {
    configuration->SetDefaultFormat(VEXA_VideoFormat_1920x1080i_2500);
    return QazStatus{1};
  }
};

TEST(HdmiOutFormat, IsOnlyThatOfASourceConfigurationGivenWithSuccess) {
  UnsureHdmiOut widget;
  VexaVideoFormat format = VEXA_VideoFormat_1280x720p_5000;
  // The status of 1 is passed on as it is, while the format is set to Unknown instead of 1080i.
  EXPECT_EQ(widget.GetVideoFormat(format), QazStatus{1});
  EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
}

// A configuration that gives these formats, one a question, and then the last again.
class ChangingConfiguration : public VexaVideoConfiguration {
 public:
  // The base class is built before the member, so front() is read before the vector is moved from.
  // The list must hold at least one format.
  explicit ChangingConfiguration(std::vector<VexaVideoFormat> answers)
      : VexaVideoConfiguration(answers.front()), mAnswers(std::move(answers)) {}

  QazStatus GetVideoFormat(VexaVideoFormat& format) const override {
    // With three answers, the fourth and later questions all get index 2. The counter is mutable
    // because the getter is const.
    format = mAnswers[std::min<size_t>(asked++, mAnswers.size() - 1)];
    return QAZ_STATUS_SUCCESS;
  }

  mutable size_t asked = 0;

 private:
  std::vector<VexaVideoFormat> mAnswers;
};

TEST_F(HdmiOut, AsksTheCallersConfigurationForTheFormatOfItsRaster) {
  // Checked, then taken for the video set-up, then for the raster.
  const ChangingConfiguration configuration({k1080p50, k1080p50, VEXA_VideoFormat_1280x720p_5000});
  EXPECT_EQ(widget.SetSourceConfiguration(&configuration), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(configuration.asked, 3u);
  // The second answer, 1080p50, gives these codes, while the third, 720p50, gives the raster: 1980
  // pixels times 750 lines is 1485000.
  EXPECT_EQ(board.Register(kBase + 2), 0x80402u);
  EXPECT_EQ(board.Register(kBase + 7), 1980u);
  EXPECT_EQ(board.Register(kBase + 14), 1485000u);
}

TEST_F(HdmiOut, RefusesABadSourceConfigurationUntouched) {
  EXPECT_EQ(widget.SetSourceConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetSourceConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetVideoFormat(VexaVideoFormat{254}), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetVideoFormat(VexaVideoFormat{-1}), QAZ_STATUS_RANGE);
  // The refusals come before any message to the board, so nothing is half set.
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(HdmiOut, ReportsAFailedWriteOfTheRasterAndMakesTheOthers) {
  board.FailWrites(kBase + 4, kIoError);
  EXPECT_EQ(widget.SetVideoFormat(k1080p50), QAZ_STATUS_IO);
  // The frame total is written after the failed register, which shows that the remaining writes
  // are still made: 2640 * 1125 = 2970000.
  EXPECT_EQ(board.Register(kBase + 14), 2970000u);

  board.ClearFailures();
  // Messages are counted from 0, so this fails the second one.
  board.FailMessage(1, kIoError);  // The standard.
  EXPECT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1280x720p_6000), QAZ_STATUS_IO);
  // The raster still follows the failed standard: 1650 * 750 = 1237500.
  EXPECT_EQ(board.Register(kBase + 14), 1237500u);

  // Of the raster, the write of the second field's offset gives the answer.
  for (const auto& [reg, answer] : {std::pair{kBase + 3, QAZ_STATUS_SUCCESS}, {kBase + 15, QazStatus{1}}}) {
    board.ClearFailures();
    // Unlike a transport failure, a status of 1 from an earlier raster write does not show in the
    // answer; from the last write, at kBase + 15, it does.
    board.FailWrites(reg, sim::Failure::Status(QazStatus{1}));
    EXPECT_EQ(widget.SetVideoFormat(k1080p50), answer) << reg;
  }
}

TEST_F(HdmiOut, ReportsEveryFailedRead) {
  widget.SetOutputPixelFormat(VEXA_HDMIOutPixelFormat_RGB24Full);
  VexaVideoFormat format{};
  VexaHDMIOutPixelFormat pixels{};
  VexaHDMIOutAudioConfiguration audio{};
  VexaHDMIOutProtocol protocol{};
  bool flag = false;
  ExpectEveryFailureReported([&] { return widget.GetVideoFormat(format); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetOutputPixelFormat(pixels); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetAudioConfiguration(audio); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetOutputProtocol(protocol); }, StatusOne::kPassesOn);
  // The search for the vendor block answers 2 whatever its reads answered; the read of the flags passes its 1 on.
  std::vector<QazStatus> answers(16, QAZ_STATUS_SUCCESS);
  // Sixteen successes and two ones make eighteen expected answers, in the order of the reads.
  answers.insert(answers.end(), {QazStatus{1}, QazStatus{1}});
  EXPECT_EQ(ExpectEveryFailureReportedAnsweringOne(
                [&] { return widget.GetCEA861DeepColorStatus(flag, flag, flag, flag, 1); }),
            answers);
}

TEST_F(HdmiOut, AnswersWhatTheChipAnswered) {
  ASSERT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  // This register carries the bytes read from the chip, so the getters that ask the chip all meet
  // the status of 1.
  board.FailReads(kBase + 1, sim::Failure::Status(QazStatus{1}));
  VexaHDMIOutProtocol protocol = kDvi;
  VexaHDMIOutAudioConfiguration audio{};
  VexaHDMIOutPixelFormat pixels{};
  EXPECT_EQ(widget.GetOutputProtocol(protocol), QazStatus{1});
  EXPECT_EQ(widget.GetAudioConfiguration(audio), QazStatus{1});
  EXPECT_EQ(widget.GetOutputPixelFormat(pixels), QazStatus{1});
  EXPECT_EQ(widget.PeriodicUpdate(), QazStatus{1});
  board.ClearFailures();

  board.FailWrites(kEdidControl, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.SetAudioConfiguration(VEXA_HDMIOutAudioConfiguration_8Channel), QazStatus{1});
  EXPECT_EQ(widget.SetOutputProtocol(kDvi), QazStatus{1});
  board.ClearFailures();
  // The protocol was set although the call answered 1: that status does not stop the remaining
  // steps.
  EXPECT_EQ(Get(widget, &Widget::GetOutputProtocol), kDvi);

  // The count is what the register cache left, also from a read that failed.
  board.FailReads(kHotPlug, kIoError);
  // Starts at 7 so that a count left alone can be told from one overwritten with 0.
  uint32_t count = 7;
  EXPECT_EQ(widget.GetHotPlugEventCount(count), QAZ_STATUS_IO);
  EXPECT_EQ(count, 7u);
  board.FailReads(kHotPlug, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.GetHotPlugEventCount(count), QAZ_STATUS_DISABLED);
  EXPECT_EQ(count, 0u);
}

TEST_F(HdmiOut, SelectsOneOfFourFixedSources) {
  // The codes are 0, 1, 2 and 4. A code of 3 names no source, so reading it back gives a range
  // error.
  for (const auto& [source, code] : {std::pair{237, 0u}, {238, 1u}, {216, 2u}, {152, 4u}}) {
    EXPECT_EQ(widget.SetVideoSource(VexaVideoSource{source}), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + 63), code);
    EXPECT_EQ(Get(widget, &Widget::GetVideoSource), source);
  }
  VexaVideoSource source = VEXA_VideoSource_SDIIn2;
  EXPECT_EQ(widget.SetVideoSource(source), QAZ_STATUS_BAD_PARAM);
  board.SetRegister(kBase + 63, 3);
  EXPECT_EQ(widget.GetVideoSource(source), QAZ_STATUS_RANGE);
}

TEST_F(HdmiOut, ReadsTheEdidWithinItsTwoBlocks) {
  const sim::Edid edid = sim::MakeEdid(sim::kUhdTelevision);
  uint8_t value = 0;
  // Registers are numbered within a 128-byte block, 0 to 127, and blocks 0 and 1 are accepted.
  EXPECT_EQ(widget.GetEdidRegister(1, 128, value), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetEdidRegister(2, 0, value), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Get(widget, &Widget::GetEdidNumExtensions), 1);
  widget.GetEdidExtensionTag(1, value);
  EXPECT_EQ(value, 2);
  widget.GetEdidExtensionRevision(1, value);
  EXPECT_EQ(value, 3);
  widget.GetEdidExtensionChecksumReg(1, value);
  // The checksum is the last byte of block 1: 128 + 127 = 255.
  EXPECT_EQ(value, edid[255]);

  // Not finding the block is still a success and leaves the index alone, so 99 marks that it was
  // not written.
  uint8_t index = 99;
  EXPECT_EQ(widget.GetCEA861IndexForDataBlock(1, Widget::VEXA_CEA861_DataBlockTag_SpeakerAllocation,
                                              Widget::VEXA_CEA861_DataBlockExtendedTag_None, 0, index, value),
            QAZ_STATUS_SUCCESS);
  EXPECT_EQ(index, 99);
}

TEST_F(HdmiOut, LooksForTheHdmiBlockOnlyInAnExtension) {
  model.Sink().Plug(sim::Edid{});
  // All start as true to show that the call clears them even when it refuses block 0, which is the
  // base block and not an extension.
  bool flags[4] = {true, true, true, true};
  EXPECT_EQ(widget.GetCEA861DeepColorStatus(flags[0], flags[1], flags[2], flags[3], 0), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(flags, Each(false));
  std::ranges::fill(flags, true);
  EXPECT_EQ(widget.GetCEA861GlobalSupportStatus(flags[0], flags[1], flags[2], flags[3], 0), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(flags, Each(false));
  EXPECT_THAT(Get(widget, &Widget::GetEDIDSinkDeviceVideoInfo),
              FieldsAre(kDvi, false, false, false, false, false, false, false));
}

TEST_F(HdmiOut, TakesDeepColourOnlyFromAnHdmiBlockThatHasIt) {
  const auto video = [&](const Bytes& dataBlocks) {
    model.Sink().Plug(EdidWith(dataBlocks));
    return Get(widget, &Widget::GetEDIDSinkDeviceVideoInfo);
  };
  // The header 0x66 is tag 3, vendor-specific, with 6 bytes. The first block has another
  // identifier, so its 0x78 is passed over. The second begins with 03 0C 00, and the two bits set
  // in its 0x50 give the two true flags.
  EXPECT_THAT(video({0x66, 0xD8, 0x5D, 0xC4, 1, 0, 0x78, 0x66, 0x03, 0x0C, 0x00, 0x10, 0, 0x50}),
              FieldsAre(kHdmi, false, false, false, true, false, true, false));
  // The header 0x65 gives the block 5 bytes, which end before the 0x78. That byte lies outside the
  // block and must not be read as its flags.
  EXPECT_THAT(video({0x65, 0x03, 0x0C, 0x00, 0x10, 0, 0x78}),
              FieldsAre(kHdmi, false, false, false, false, false, false, false));
}

TEST_F(HdmiOut, CountsChannelsThroughAllAudioBlocks) {
  // The low three bits of a descriptor's first byte are the channels less one, and the bits above
  // give the coding. 0x09 is linear PCM with 2 channels, 0x17 another coding with 8, and 0x0D
  // linear PCM with 6. The answer is 6, so the 8 do not count.
  model.Sink().Plug(EdidWith({0x23, 0x09, 7, 7, 0x26, 0x17, 7, 0, 0x0D, 7, 7}));
  EXPECT_THAT(Get(widget, &Widget::GetEDIDSinkDeviceAudioInfo), FieldsAre(kHdmi, true, 6));
  model.Sink().Plug(EdidWith({}));
  // With no audio block, the basic audio flag alone stands for 2 channels.
  EXPECT_THAT(Get(widget, &Widget::GetEDIDSinkDeviceAudioInfo), FieldsAre(kHdmi, true, 2));
}

TEST_F(HdmiOut, AnswersAnyEdidWithAStatus) {
  // A fixed seed gives the same hundred EDIDs in each run, so a failure can be repeated.
  std::mt19937 random(1);
  board.SetLogging(false);
  for (int i = 0; i < 100; ++i) {
    sim::Edid edid;
    for (uint8_t& byte : edid) byte = static_cast<uint8_t>(random());
    // Marks the extension as CTA-861, so that its random bytes are parsed as data blocks and not
    // passed over.
    edid[128] = 2;
    model.Sink().Plug(edid);
    EXPECT_THAT(widget.UpdateSinkEdidInfo(), testing::AnyOf(QAZ_STATUS_SUCCESS, QAZ_STATUS_BAD_PARAM));
  }
}

using HdmiOutOnACrosspoint = WidgetTest<Widget, kSorvent>;

TEST_F(HdmiOutOnACrosspoint, SelectsItsSourceThroughTheBoardsMap) {
  // The board without a crosspoint refuses this same source as a bad parameter.
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_SDIIn2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSource), VEXA_VideoSource_SDIIn2);
  EXPECT_THAT(Layout(widget, "HDMIOut InputSelect"),
              testing::AllOf(StartsWith("63: InputXptSel[0:7]"), HasSubstr("SDI")));
}

TEST_F(HdmiOut, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 20u);
  // A layout gives the register's offset, then each field with its bits and named values. Bit 16
  // here is the one that IsEdidReadPaused tests.
  EXPECT_EQ(Layout(widget, "i2cControl2"),
            "16: 2SubAddr[0:7]{1=DevStatus,2=LockStatus,5=DevCtl,32=InputFormat} 2DevAddr[8:14]{63=EDIDregs} "
            "2ReadDisable[16]{0=EnableRead,1=DisableRead} 2WriteBusy[20]{0=Idle,1=Busy} "
            "2I2cError[21]{0=NoError,1=Error} 2I2cBusy[22]{0=Idle,1=Busy} 2Reseti2c[24]{0=Idle,1=Reset}");
  EXPECT_EQ(Layout(widget, "i2cData1"), "1: 1DataOut[0:7] 1DataIn[8:15]");
  EXPECT_EQ(Layout(widget, "Hot Plug Detect"), "18: HotPlugEventCount[0:11] HotPlugDetect[15]");
}

}  // namespace
}  // namespace vexa::test
