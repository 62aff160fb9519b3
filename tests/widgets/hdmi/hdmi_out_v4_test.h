/*
 * Gives the tests of two HDMI output widgets a common fixture, bound by its template arguments to
 * a widget class, a board kind and a first register. A test sets source and sink through the
 * widget and then either starts the monitor and steps the clock, or calls Send to program the link
 * at once. Results are read from the other end: registers from the board, infoframes and SCDC
 * state from the simulated output, and the stored configuration through a second widget mapped on
 * the same board.
 */
#pragma once

#include <algorithm>

#include "sim/models/hdmi_v4_output.h"
#include "tests/support/report_capture.h"
#include "tests/widgets/hdmi/hdmi_output_test.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_1_1_widget.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_widget.h"

namespace vexa::test {

inline constexpr auto k486i = VEXA_VideoFormat_720x486i_2997;
inline constexpr auto k720p50 = VEXA_VideoFormat_1280x720p_5000;
inline constexpr auto k1080p5994 = VEXA_VideoFormat_1920x1080p_5994;
inline constexpr auto kUhd24 = VEXA_VideoFormat_3840x2160p_2400_HDMI;
inline constexpr auto kUhd60 = VEXA_VideoFormat_3840x2160p_6000_HDMI;
inline constexpr auto k4k24 = VEXA_VideoFormat_4096x2160p_2400_HDMI;

// Values are the infoframe type bytes with the top bit set, and serve as keys into the frames that
// the model returns.
enum InfoFrameType : uint8_t { kVendor = 0x81, kAvi = 0x82, kProduct = 0x83, kAudio = 0x84, kHdr = 0x87 };

inline VexaHDMIConfiguration WithHdr(VexaHDMIConfiguration configuration, int colorimetry) {
  configuration.SetHDRMode(true);
  configuration.SetVideoColoremitry(VexaVideoColoremitry{colorimetry});
  configuration.SetVideoEOTF(VEXA_VideoEOTF_HLG);
  return configuration;
}

/// An FPGA HDMI output with a UHD television plugged in. Its monitor moves only by `clock.Step`.
template <typename W, const BoardKind& kKind, uint32_t kFirstRegister, uint32_t kFirstStored>
class FpgaOutputTest : public WidgetTest<W, kKind> {
 protected:
  using Widget = W;
  static constexpr uint32_t kBase = kFirstRegister;
  static constexpr uint32_t kStored = kFirstStored;

  FpgaOutputTest() { this->clock.StepEventWaits(); }

  /// Returns when the first pass has been made.
  void StartMonitor() {
    EXPECT_EQ(this->widget.SetMonitorState(true), QAZ_STATUS_SUCCESS);
    this->clock.Settle();
  }

  /// Enough passes for the monitor to have caught up with any one event.
  void CatchUp() { this->clock.Step(10); }

  void SetSource(const VexaVideoConfiguration& source) {
    EXPECT_EQ(this->widget.SetSourceConfiguration(&source), QAZ_STATUS_SUCCESS);
  }

  void SetOutput(const VexaHDMIConfiguration& output) {
    EXPECT_EQ(this->widget.SetSinkConfiguration(&output), QAZ_STATUS_SUCCESS);
  }

  /// As another client sees it.
  VexaHDMIConfiguration Output() {
    VexaHDMIConfiguration output;
    EXPECT_EQ(other.GetSinkConfiguration(&output), QAZ_STATUS_SUCCESS);
    return output;
  }

  bool CanDo(const VexaVideoConfiguration& source) { return this->widget.CanDoSourceConfiguration(&source); }

  // Hands back the status instead of expecting success, so that refusals can be tested too. It
  // needs no running monitor.
  QazStatus Send(const VexaVideoConfiguration& source, const VexaHDMIConfiguration& output, bool scdc = true) {
    return this->widget.ConfigureHDMIVideo(&source, &output, scdc);
  }

  QazStatus Send(VexaVideoFormat format, const Coding& coding) {
    return Send(Source(format, coding), Hdmi(format, coding));
  }

  uint32_t Reg(uint32_t offset) const { return this->board.Register(kBase + offset); }
  std::vector<uint32_t> Regs(uint32_t offset, uint32_t count) const {
    return this->board.Registers(kBase + offset, count);
  }

  /// Empty if that infoframe is not being sent.
  std::vector<uint8_t> Payload(InfoFrameType type, size_t count = 27) const {
    // Keeps a local copy, since `frame` below refers into it. The first four bytes, three of
    // header and the checksum, are skipped, so Payload(kAvi, 5) yields bytes 4 to 8; the min stops
    // a frame shorter than that from being read past its end.
    const auto frames = model.InfoFrames();
    if (!frames.contains(type)) return {};
    const auto& frame = frames.at(type);
    EXPECT_THAT(frame, SumsToZero());
    return {frame.begin() + 4, frame.begin() + static_cast<ptrdiff_t>(std::min(frame.size(), 4 + count))};
  }

  // Device 0x54, address 0x20 is the SCDC TMDS configuration; 0xFF stands for a sink that gives no
  // answer.
  int SinkTmdsConfig() const { return model.Sink().Read(0x54, 0x20).value_or(0xFF); }

  // Initialised before the constructor body runs, so the model is attached before the clock is set
  // up there.
  sim::HdmiV4Output& model = this->board.template Attach<sim::HdmiV4Output>(kBase);
  Widget& other = this->template Map<Widget>();
  ReportCapture reports;
};

using HdmiOutV4 = FpgaOutputTest<VexaHDMIOutV4Widget, kOstrander, 6464, 0xF000000 + 3392>;
using HdmiOutV411 = FpgaOutputTest<VexaHDMIOutV4_1_1Widget, kDunmo, 2752, 0x8000000 + 5504>;

}  // namespace vexa::test
