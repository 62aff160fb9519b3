#pragma once

#include "vexa/widgets/hdmi/hdmi_out_v4_base.h"

/// The HDMI transmitter in the FPGA, up to 2160p 60. Its monitor makes a pass every 100 ms and waits 500 ms more after
/// programming. It keeps the output driver on only while there is a sink and the link's clock is locked.
///
/// A sink configuration without a format only releases a fixed one; HDR needs a fixed configuration.
class VexaHDMIOutV4Widget : public vexa::HDMIOutV4Base {
 public:
  VexaHDMIOutV4Widget();
  ~VexaHDMIOutV4Widget() override;

  QazStatus BuildRegisterIndex() override;

  /// False, too, if the sink would need another colour space than the source has.
  bool CanDoSourceConfiguration(const VexaVideoConfiguration* configuration) override;

  /// Gives QAZ_STATUS_TIMEOUT if the transmitter is not back after about 10 ms.
  virtual QazStatus ResetTransmit();

  /// The output driver. The two that switch it do nothing if this object has already done so.
  virtual bool IsOutputEnabled();
  QazStatus DisableOutput() override;
  virtual QazStatus EnableOutput();

  // The monitor's steps.

  bool HasConfigChanged();
  /// Programs what has changed or, with `reset`, everything.
  QazStatus ConfigureHardware(bool reset);
  QazStatus ResolveHDMIAudio(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* sink,
                             VexaHDMIOutV4AudioMode& mode, bool report);
  /// Switches the audio off as well. What the block cannot make from the source gives QAZ_STATUS_FAIL.
  QazStatus ConfigureHDMIVideo(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* output,
                               bool sinkHasScdc);

 private:
  struct MonitorState;

  void Watch(const QazThread& thread) override;
  void ReportSink(const VexaDisplayIDSinkVideoStatus& video, const VexaDisplayIDSinkAudioStatus& audio) override;
  void ReportAudio(VexaAudioFormat format, VexaHDMIOutV4AudioMode mode, bool mute) override;
  vexa::hdmi::SourceNames NamesToSend(const vexa::hdmi::SourceNames& given) override;
  QazStatus ResolveAudio(VexaAudioFormat format, const VexaDisplayIDSinkAudioStatus* sink, VexaHDMIOutV4AudioMode& mode,
                         bool report) override;
  QazStatus ConfigureVideo(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* output,
                           bool sinkHasScdc) override;

  void MakePass(MonitorState& state);
  bool IsSinkSettled(MonitorState& state);
  void FollowClock(MonitorState& state);
  bool IsSinkKnown(MonitorState& state, bool hotPlug);

  [[nodiscard]] QazStatus SwitchDriver(bool on);
  [[nodiscard]] QazStatus SetScrambling(bool scrambled);
  uint32_t ReadScdc(uint32_t reg);

  QazLock mDriverLock;  // Guards the next. No other lock of the widget is taken under it.
  bool mOutputEnabled = false;
  bool mScramblingEnabled = false;  // In the sink.
};
