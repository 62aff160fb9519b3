// Bringing the output in line with its settings and its sink, at once or step by step.

#include "vexa/common/assign.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_widget.h"
#include "vexa/widgets/hdmi/video_coding.h"

using vexa::hdmi::HasFormat;

/// All that one pass programs, taken at one instant.
struct VexaHDMI4kOutWidget::Snapshot {
  // Stays 0 in a snapshot taken without changes, as UpdateSinkData does, which programs everything
  // regardless.
  Changes changes = 0;
  Settings settings;
  VexaDisplayIDSinkVideoStatus sinkVideo;
  VexaDisplayIDSinkAudioStatus sinkAudio;
};

VexaHDMI4kOutWidget::Snapshot VexaHDMI4kOutWidget::TakeSnapshot(bool withChanges) {
  const QazAutoLock lock(&mConfigurationLock);
  Snapshot snapshot;
  // The change bits and the values they stand for are taken under one lock, so they match. A
  // setter that comes later raises its bit again, and Apply looks for that.
  if (withChanges) snapshot.changes = TakeChanges();
  snapshot.settings = mSettings;
  mSinkReader.GetVideoStatus(snapshot.sinkVideo);
  mSinkReader.GetAudioStatus(snapshot.sinkAudio);
  return snapshot;
}

QazStatus VexaHDMI4kOutWidget::UpdateConfiguration() {
  if (mState != State::kOff) return vexa::SuccessUnlessFailed(UpdateDynamicConfiguration(0));
  {
    // Or a client that has set nothing would store its empty settings over those of the others.
    const QazAutoLock lock(&mConfigurationLock);
    VEXA_TRY(ReadState());
  }
  // Pending settings go first, so that the sink is then judged against the current source.
  VEXA_TRY(UpdateConfiguration(defaultTimeout));
  VEXA_TRY(ReadSinkData(defaultTimeout));
  VEXA_TRY(ParseSinkData(defaultTimeout));
  return vexa::SuccessUnlessFailed(UpdateSinkData(defaultTimeout));
}

QazStatus VexaHDMI4kOutWidget::UpdateConfiguration(uint32_t timeoutMs) {
  if (mChanges == 0) return QAZ_STATUS_SUCCESS;
  // Locked first: a snapshot from before another thread's commit would undo that commit.
  const QazAutoLock lock(&mI2cLock);
  Snapshot snapshot = TakeSnapshot(true);
  // The changes have already been taken, so whatever Apply returns has to pass through
  // FinishChanges. A return between the two would lose them.
  return FinishChanges(Apply(snapshot, timeoutMs));
}

QazStatus VexaHDMI4kOutWidget::Apply(Snapshot& snapshot, uint32_t timeoutMs) {
  // Setters pass noTimeout, so their commands queue up behind those still waiting; other callers
  // want an empty queue first.
  if (timeoutMs != noTimeout) VEXA_TRY(WaitForI2CWrite(0, timeoutMs));

  Settings& applied = snapshot.settings;
  // A new source and a new output both lead here, as either alters what is sent. An output set
  // before there is a source format is only stored, and is used once a source arrives.
  if ((snapshot.changes & (kSourceChanged | kOutputChanged)) && HasFormat(applied.source)) {
    VEXA_TRY(SetVideoConfiguration(&applied.source, &snapshot.sinkVideo, &applied.output));
  }
  if ((snapshot.changes & (kAudioFormatChanged | kAudioModeChanged)) &&
      applied.audioFormat != VEXA_AudioFormat_Unknown) {
    VEXA_TRY(SetAudioConfiguration(applied.audioFormat, &snapshot.sinkAudio, applied.audioMode));
  }

  // What a setter has changed meanwhile stays, for the next pass.
  const QazAutoLock lock(&mConfigurationLock);
  // Judged setting by setting. If mChanges is 2 by now, only kOutputChanged is set: the newer
  // output stays, and the other three take the values just applied.
  if (!(mChanges & kSourceChanged)) mSettings.source = applied.source;
  if (!(mChanges & kOutputChanged)) mSettings.output = applied.output;
  if (!(mChanges & kAudioFormatChanged)) mSettings.audioFormat = applied.audioFormat;
  if (!(mChanges & kAudioModeChanged)) mSettings.audioMode = applied.audioMode;
  return WriteState();
}

QazStatus VexaHDMI4kOutWidget::UpdateSinkStatus(uint32_t timeoutMs) {
  VEXA_TRY(ReadSinkData(timeoutMs));
  return vexa::SuccessUnlessFailed(ParseSinkData(timeoutMs));
}

QazStatus VexaHDMI4kOutWidget::ReadSinkData(uint32_t timeoutMs) {
  // Without a sink no fetch is started, and the success lets the steps that follow run.
  return IsSinkPresent() ? RequestEdid(timeoutMs) : QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMI4kOutWidget::ParseSinkData(uint32_t timeoutMs) {
  VEXA_TRY(WaitForSinkRead(timeoutMs));
  return ParseEdid();
}

QazStatus VexaHDMI4kOutWidget::UpdateSinkData(uint32_t timeoutMs) {
  const QazAutoLock i2cLock(&mI2cLock);
  // Programs the transmitter only; the block's setup and raster are written by
  // SetVideoConfiguration. The fixed flags are not looked at, so both choices are made afresh.
  const Snapshot snapshot = TakeSnapshot(false);
  const Settings& settings = snapshot.settings;

  VexaHDMIConfiguration output;
  VexaHDMI4kAudioMode audioMode = VEXA_HDMI4kAudioMode_Unknown;
  VEXA_TRY(WaitForI2CWrite(0, timeoutMs));
  VEXA_TRY(OpineHDMIVideo(&settings.source, &snapshot.sinkVideo, &output));
  VEXA_TRY(ConfigureHDMIVideo(&settings.source, &output));
  VEXA_TRY(OpineHDMIAudio(settings.audioFormat, &snapshot.sinkAudio, audioMode));
  VEXA_TRY(ConfigureHDMIAudio(audioMode, settings.mute));
  VEXA_TRY(SendNames());

  const QazAutoLock lock(&mConfigurationLock);
  // Reached only if every list was queued, so a failure on the way leaves the stored output and
  // audio mode as they were.
  mSettings.output = output;
  mSettings.audioMode = audioMode;
  return WriteState();
}

QazStatus VexaHDMI4kOutWidget::SetDynamicMode(bool enable) {
  const QazAutoLock lock(&mDynamicLock);
  if (!enable) {
    // Pending changes are kept, and the next setter or UpdateConfiguration outside dynamic mode
    // works on them.
    mState = State::kOff;
  } else if (mState == State::kOff) {
    const Settings settings = CopySettings();
    // If an output and an audio mode are already known, it only watches for news. Otherwise it
    // starts as after a hot plug, which leads to reading the sink.
    if (HasFormat(settings.output) && settings.audioMode != VEXA_HDMI4kAudioMode_Unknown) {
      mState = State::kWatching;
    } else {
      EnterWait(State::kSettling);
    }
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMI4kOutWidget::GetDynamicMode(bool& enable) { return vexa::Assign(enable, mState != State::kOff); }

QazStatus VexaHDMI4kOutWidget::UpdateDynamicConfiguration(uint32_t timeoutMs) {
  const QazAutoLock lock(&mDynamicLock);
  // Until there is a source format no step is taken and the state stays where it is.
  if (!HasFormat(CopySettings().source)) return QAZ_STATUS_SUCCESS;

  // A step that succeeds leaves the machine either at a state that waits or at one that is due at once.
  QazStatus status = QAZ_STATUS_SUCCESS;
  // Once the debounce time is over, one call goes from kSettling through kReadSink to kParseSink
  // and stops there, as that state has to wait.
  do {
    status = Step(timeoutMs);
  } while (QazSucceeded(status) &&
           vexa::IsOneOf(mState.load(), State::kReadSink, State::kApplySink, State::kApplyChanges));
  return status == QAZ_STATUS_TIMEOUT ? QAZ_STATUS_SUCCESS : status;
}

QazStatus VexaHDMI4kOutWidget::Step(uint32_t timeoutMs) {
  using enum State;
  switch (mState.load()) {
    case kOff:
      break;
    case kWatching:
      // A hot plug comes before changed settings, which stay pending in mChanges meanwhile.
      if (IsNewHotPlugEvent()) {
        EnterWait(kSettling);
      } else if (mChanges & (kSourceChanged | kAudioFormatChanged)) {
        mState = kApplyChanges;
      }
      break;
    case kSettling:
      if (IsNewHotPlugEvent()) {
        // Each further event starts the wait again, so the sink is read only after the line has
        // been quiet for the whole debounce time.
        EnterWait(kSettling);
      } else if (mStepTimer.Timeout(debounceTime)) {
        mState = kReadSink;
      }
      break;
    case kReadSink:
      // As in the later steps, the state moves on only after success, so a failed step is the one
      // the next call repeats.
      VEXA_TRY(ReadSinkData(timeoutMs));
      EnterWait(kParseSink);
      break;
    case kParseSink:
      // The timer is not restarted when parsing fails, so the next call tries again without
      // another wait.
      if (!mStepTimer.Timeout(edidReadTime)) break;
      VEXA_TRY(ParseSinkData(timeoutMs));
      mState = kApplySink;
      break;
    case kApplySink:
      VEXA_TRY(UpdateSinkData(timeoutMs));
      mState = kWatching;
      break;
    case kApplyChanges:
      VEXA_TRY(UpdateConfiguration(timeoutMs));
      mState = kWatching;
      break;
  }
  return QAZ_STATUS_SUCCESS;
}

void VexaHDMI4kOutWidget::EnterWait(State state) {
  mState = state;
  // kSettling and kParseSink share this timer, so it has to start anew on each entry, or the time
  // of the earlier wait would count.
  mStepTimer.Start();
}
