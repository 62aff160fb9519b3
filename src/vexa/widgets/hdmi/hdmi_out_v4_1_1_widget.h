#pragma once

#include <atomic>

#include "vexa/widgets/hdmi/hdmi_out_v4_base.h"

/// The revised HDMI transmitter in the FPGA. Its monitor makes a pass every 500 ms and waits 300 ms more after
/// applying a client's change. It reads no sink while both the sink configuration and the sink audio mode are fixed.
///
/// It has no DVI signalling and no Dolby Vision, and sends SD as YCbCr only with a fixed BT.601 sink configuration. A
/// sink configuration without a format is applied for its HDR settings.
class VexaHDMIOutV4_1_1Widget : public vexa::HDMIOutV4Base {
 public:
  VexaHDMIOutV4_1_1Widget();
  ~VexaHDMIOutV4_1_1Widget() override;

  QazStatus BuildRegisterIndex() override;

  /// Does not ask whether the sink would need another colour space than the source has.
  bool CanDoSourceConfiguration(const VexaVideoConfiguration* configuration) override;

  /// Stops the link's clock until the video is next programmed.
  QazStatus DisableOutput() override;

  // The monitor's steps.

  bool IsNewHotPlugEvent();
  /// Programs what has changed, or everything if the monitor has asked for a reset. `configured` tells whether there
  /// was a client's change.
  QazStatus ConfigureHardware(bool& configured);
  QazStatus ResolveHDMIAudio(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* sink,
                             VexaHDMIOutV4AudioMode& mode, bool report);
  /// Switches the audio off as well. What the block cannot make from the source gives QAZ_STATUS_FAIL.
  QazStatus ConfigureHDMIVideo(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* output,
                               bool sinkHasScdc);

 private:
  void Watch(const QazThread& thread) override;
  void ReportSink(const VexaDisplayIDSinkVideoStatus& video, const VexaDisplayIDSinkAudioStatus& audio) override;
  void ReportAudio(VexaAudioFormat format, VexaHDMIOutV4AudioMode mode, bool mute) override;
  vexa::hdmi::SourceNames NamesToSend(const vexa::hdmi::SourceNames& given) override;
  QazStatus ResolveAudio(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* sink, VexaHDMIOutV4AudioMode& mode,
                         bool report) override;
  QazStatus ConfigureVideo(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* output,
                           bool sinkHasScdc) override;

  void MakePass(uint32_t& unlockRetries);
  bool IsSinkKnown(bool hotPlug);
  [[nodiscard]] QazStatus SetScrambling(bool scrambled);

  std::atomic<bool> mResetRequested = false;
};
