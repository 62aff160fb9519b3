// How pending settings become current: the synchronous update, and the step that it shares with the dynamic one.

#include "vexa/common/debug_units.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_reports.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"
#include "vexa/widgets/hdmi/output_support.h"
#include "vexa/widgets/hdmi/video_coding.h"

namespace {

// Carries pending settings to the hardware and records them as current. The synchronous update
// rereads the sink if needed, calls ConfigureHardware and checks the output clock; the dynamic one
// calls ConfigureHardware with a timeout of zero as one of its steps. ConfigureHardware takes a
// Snapshot and applies video, audio and names from it in that order, so that setters on other
// threads cannot alter a pass halfway. mI2cLock is taken before mConfigurationLock.
constexpr int kUnit = VEXA_DebugUnit_HDMIOut;

}  // namespace

/// All that one pass programs, taken at one instant.
struct VexaHDMI4kOutV2Widget::Snapshot {
  const char* Age(Change change) const { return changes & change ? "new" : "old"; }

  Changes changes = 0;
  Settings settings;
  VexaDisplayIDSinkVideoStatus sinkVideo;
  VexaDisplayIDSinkAudioStatus sinkAudio;
  bool ignoreEDID = false;
  vexa::hdmi::SourceNames names;
  bool sendNames = false;
};

QazStatus VexaHDMI4kOutV2Widget::UpdateConfiguration(uint32_t timeoutMs) {
  if (mState != State::kSynchronous) return UpdateDynamicConfiguration();
  HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::UpdateConfiguration - synchronous");

  VexaDisplayIDSinkVideoStatus sink;
  {
    // Released before ConfigureHardware, which takes mI2cLock first; holding this lock until then
    // would reverse the order and could deadlock.
    const QazAutoLock lock(&mConfigurationLock);
    VEXA_TRY(ReadState());
    VEXA_TRY(mSinkReader.GetVideoStatus(sink));
  }
  if (!mIgnoreEDID && (IsNewHotPlugEvent() || sink.protocol == VEXA_DisplayIDProtocol_None)) {
    VEXA_TRY(ReadAndParseSink(timeoutMs, sink));
    // An HDMI sink that is still waking up can look like a DVI one.
    if (sink.protocol != VEXA_DisplayIDProtocol_HDMI) VEXA_TRY(ReadAndParseSink(timeoutMs, sink));
    // Makes ConfigureHardware program everything for the sink just read, even if no setting has
    // changed.
    mChanges |= kSinkReread;
  }

  VEXA_TRY(ConfigureHardware(timeoutMs));
  // Runs after a pass without changes too, so a repeated update still examines the clock.
  VEXA_TRY(CheckOutputClock(true, true));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMI4kOutV2Widget::ReadAndParseSink(uint32_t timeoutMs, VexaDisplayIDSinkVideoStatus& sink) {
  if (const QazStatus status = ReadSinkData(timeoutMs); QazFailed(status)) {
    HDMI4K_OUT_V2_WARNING(kUnit, "VexaHDMI4kOutV2Widget::UpdateConfiguration - read sink data failed");
    return status;
  }
  if (const QazStatus status = ParseSinkData(); QazFailed(status)) {
    HDMI4K_OUT_V2_WARNING(kUnit, "VexaHDMI4kOutV2Widget::UpdateConfiguration - parse sink data failed");
    return status;
  }
  return TakeSinkVideoStatus(sink);
}

QazStatus VexaHDMI4kOutV2Widget::ConfigureHardware(uint32_t timeoutMs) {
  if (mChanges == 0) {
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHardware - no changes");
    return QAZ_STATUS_SUCCESS;
  }
  // Locked first: a snapshot from before another thread's commit would undo that commit.
  const QazAutoLock lock(&mI2cLock);
  Snapshot snapshot = TakeSnapshot();
  return FinishChanges(Apply(snapshot, timeoutMs));
}

VexaHDMI4kOutV2Widget::Snapshot VexaHDMI4kOutV2Widget::TakeSnapshot() {
  const QazAutoLock lock(&mConfigurationLock);
  Snapshot snapshot;
  snapshot.changes = TakeChanges();
  // Picks each setting by its own change bit. If only kMuteChanged is set, mute comes from
  // mPending and the rest from mCurrent. The two fixed flags have no bit of their own and follow
  // the output and the audio mode.
  const auto from = [&](Change change) -> const Settings& { return snapshot.changes & change ? mPending : mCurrent; };
  snapshot.settings = {
      .source = from(kSourceChanged).source,
      .output = from(kOutputChanged).output,
      .audioFormat = from(kAudioFormatChanged).audioFormat,
      .audioMode = from(kAudioModeChanged).audioMode,
      .defaultRange = from(kDefaultRangeChanged).defaultRange,
      .centerCut = from(kCenterCutChanged).centerCut,
      .mute = from(kMuteChanged).mute,
      .outputFixed = from(kOutputChanged).outputFixed,
      .audioModeFixed = from(kAudioModeChanged).audioModeFixed,
  };
  mSinkReader.GetVideoStatus(snapshot.sinkVideo);
  mSinkReader.GetAudioStatus(snapshot.sinkAudio);
  snapshot.ignoreEDID = mIgnoreEDID;
  snapshot.names = Names();
  return snapshot;
}

// The order matters, as each part can require the next. After a changed source, ApplyVideo sets
// kSinkReread in the snapshot, which brings in audio and names as well.
QazStatus VexaHDMI4kOutV2Widget::Apply(Snapshot& snapshot, uint32_t timeoutMs) {
  if (timeoutMs != noTimeout) VEXA_TRY(WaitForI2CWrite(0, timeoutMs));

  if (snapshot.changes & (kVideoChanges | kSinkReread)) VEXA_TRY(ApplyVideo(snapshot, timeoutMs));
  if (snapshot.changes & (kAudioChanges | kSinkReread)) VEXA_TRY(ApplyAudio(snapshot));
  if (snapshot.sendNames || (snapshot.changes & kSinkReread)) {
    const char* vendor = snapshot.names.vendor.Text();
    const char* product = snapshot.names.product.Text();
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHardware - vendor name: %s  product name: %s", vendor,
                       product);
    VEXA_TRY(ConfigureHDMIName(vendor, product));
    // With a timeout of zero this is left to the dynamic update, which has states of its own for
    // the termination.
    if (timeoutMs != 0) VEXA_TRY(ConfigureTermination(true, false));
  }

  // Reached only when all parts have succeeded, so a failed pass leaves mCurrent as it was. The
  // settings stored include the output and audio mode resolved on the way.
  const QazAutoLock lock(&mConfigurationLock);
  mCurrent = snapshot.settings;
  return WriteState();
}

QazStatus VexaHDMI4kOutV2Widget::ApplyVideo(Snapshot& snapshot, uint32_t timeoutMs) {
  HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHardware - video source: %s  sink: %s  center cut: %s",
                     snapshot.Age(kSourceChanged), snapshot.Age(kOutputChanged), snapshot.Age(kCenterCutChanged));
  Settings& settings = snapshot.settings;
  vexa::hdmi::VideoCoding coding;
  VEXA_TRY(coding.ReadFrom(&settings.source));
  // Returns before kSinkReread is set, so an unknown source does not force audio and names to be
  // sent.
  if (coding.format == VEXA_VideoFormat_Unknown) return QAZ_STATUS_SUCCESS;

  // The dynamic update has already pulsed the reset in its own states and passes zero.
  if (timeoutMs != 0) VEXA_TRY(ResetHDMI(true, false));
  // A fixed output or an ignored EDID keeps the sink from having a say in the coding.
  if (!settings.outputFixed && !snapshot.ignoreEDID) {
    VEXA_TRY(ResolveHDMIVideo(&settings.source, &snapshot.sinkVideo, &settings.output, settings.defaultRange,
                              settings.centerCut));
  }

  // Happens, for example, when the EDID is ignored and no output was ever set. The source's own
  // coding is then sent at 8 bits, as HDMI and not DVI.
  if (!vexa::hdmi::HasFormat(settings.output)) {
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHardware - using default sink video config");
    coding.format = vexa::hdmi::SentFormat(coding.format, settings.centerCut);
    coding.depth = VEXA_VideoBitDepth_8Bit;
    VEXA_TRY(coding.WriteTo(settings.output));
    VEXA_TRY(settings.output.SetDVIMode(false));
  }

  VEXA_TRY(SetVideoConfiguration(&settings.source, &settings.output, settings.centerCut));
  snapshot.changes |= kSinkReread;  // The reset has cleared the rest of the transmitter too.
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMI4kOutV2Widget::ApplyAudio(Snapshot& snapshot) {
  HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHardware - audio source: %s  sink: %s  audio mute: %s",
                     snapshot.Age(kAudioFormatChanged), snapshot.Age(kAudioModeChanged), snapshot.Age(kMuteChanged));
  Settings& settings = snapshot.settings;
  if (settings.audioFormat == VEXA_AudioFormat_Unknown) return QAZ_STATUS_SUCCESS;

  if (!settings.audioModeFixed && !snapshot.ignoreEDID) {
    VEXA_TRY(ResolveHDMIAudio(settings.audioFormat, &snapshot.sinkAudio, settings.audioMode));
  }
  // The widest mode is a workable default, because ConfigureHDMIAudio uses eight channels only if
  // the source format fills them.
  if (settings.audioMode == VEXA_HDMI4kAudioMode_Unknown) {
    HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::ConfigureHardware - using default sink audio config");
    settings.audioMode = VEXA_HDMI4kAudioMode_8Channel;
  }

  VEXA_TRY(SetAudioConfiguration(settings.audioFormat, settings.audioMode, settings.mute));
  // Makes Apply send the names after the audio, even when the video was not touched.
  snapshot.sendNames = true;
  return QAZ_STATUS_SUCCESS;
}
