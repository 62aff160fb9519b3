// The dynamic update: the work of the synchronous one in steps, with a timer in place of each sleep.

#include "vexa/common/assign.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/table.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_reports.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"
#include "vexa/widgets/hdmi/video_coding.h"

using vexa::hdmi::HasFormat;

namespace {

// Spreads the configuration of the output over repeated calls of UpdateDynamicConfiguration. Each
// call builds a Machine under mDynamicLock, which steps on from mState until a transition has to
// wait for the next call. The usual path finds work in kIdle, reads and parses the sink, pulses
// the reset, configures, switches the termination, checks the clock and returns to kIdle. State
// and timer belong to the widget, so a sequence advances only while the caller keeps calling.
constexpr int kUnit = VEXA_DebugUnit_HDMIOut;

void Announce(const char* event) {
  HDMI4K_OUT_V2_INFO(kUnit, "VexaHDMI4kOutV2Widget::UpdateDynamicConfiguration - %s", event);
}
void Warn(const char* event) {
  HDMI4K_OUT_V2_WARNING(kUnit, "VexaHDMI4kOutV2Widget::UpdateDynamicConfiguration - %s", event);
}

}  // namespace

/// Lives for one call, under the dynamic lock.
class VexaHDMI4kOutV2Widget::Machine {
 public:
  explicit Machine(VexaHDMI4kOutV2Widget& output) : mOutput(output), mTimer(output.mStepTimer) {}

  QazStatus Run() {
    // Without a source the call succeeds and leaves mState where it is, even in the middle of a
    // sequence.
    if (!HasSource()) return QAZ_STATUS_SUCCESS;
    for (;;) {
      const Transition transition = Step(mOutput.mState);
      // Stored before the return, so that the next call resumes here. A first parse that finds no
      // HDMI sink, for example, goes on to kSecondRead within the same call, and the outcome of
      // that read ends the loop.
      mOutput.mState = transition.next;
      if (!transition.atOnce) return transition.status;
    }
  }

 private:
  using enum State;

  struct Transition {
    State next = kIdle;
    bool atOnce = false;  // Within the same call.
    QazStatus status = QAZ_STATUS_SUCCESS;
  };

  static Transition AtOnce(State next) { return {.next = next, .atOnce = true}; }
  static Transition NextCall(State next) { return {.next = next}; }

  Transition AfterPause(State next) {
    mTimer.Start();
    return NextCall(next);
  }

  static Transition Abandon(QazStatus status, const char* warning) {
    Warn(warning);
    return {.next = kIdle, .status = status};
  }

  Transition Proceed(QazStatus status, State next, const char* warning) {
    return QazFailed(status) ? Abandon(status, warning) : AfterPause(next);
  }

  /// The pause, in milliseconds, before a state acts.
  static uint32_t PauseBefore(State state) {
    if (state == kSettling) return debounceTime;
    if (vexa::IsOneOf(state, kFirstParse, kSecondParse)) return edidReadTime;
    if (vexa::IsOneOf(state, kResetOff, kConfigure)) return hdmiResetTime;
    if (vexa::IsOneOf(state, kSelectTermination, kEnableTermination)) return terminatorTime;
    return vexa::IsOneOf(state, kSelectClockStatus, kCheckClock) ? checkClockTime : 0;
  }

  bool HasSource() {
    const QazAutoLock lock(&mOutput.mConfigurationLock);
    return HasFormat(mOutput.mCurrent.source) ||
           ((mOutput.mChanges & kSourceChanged) && HasFormat(mOutput.mPending.source));
  }

  Transition Step(State state) {
    // A further hot plug while settling starts the timer again, so that a bouncing connector is
    // not read too early.
    if (state == kSettling && mOutput.IsNewHotPlugEvent()) return AfterPause(kSettling);
    // A state entered without a running timer acts at once: kConfigure waits after a reset, but
    // not when a mute change leads to it.
    if (const uint32_t pause = PauseBefore(state); pause != 0 && mTimer.IsRunning()) {
      if (!mTimer.Timeout(pause)) return NextCall(state);
      mTimer.Stop();
    }

    switch (state) {
      case kSynchronous:
        break;
      case kIdle:
        return LookForWork();
      case kSettling:
        return AtOnce(kFirstRead);
      case kFirstRead:
        return Read(state, kFirstParse);
      case kSecondRead:
        return Read(state, kSecondParse);
      case kFirstParse:
        return Parse(kSecondRead);
      case kSecondParse:
        return Parse(kResetOn);
      case kResetOn:
        return Proceed(mOutput.ResetHDMI(false, true), kResetOff, "reset hdmi failed");
      case kResetOff:
        return EndReset();
      case kConfigure:
        return Configure();
      case kSelectTermination:
        return Proceed(mOutput.ConfigureTermination(false, true), kEnableTermination, "configure termination failed");
      case kEnableTermination:
        return Proceed(mOutput.ConfigureTermination(false, false), kSelectClockStatus, "configure termination failed");
      case kSelectClockStatus:
        return Proceed(mOutput.CheckOutputClock(false, true), kCheckClock, "check output failed");
      case kCheckClock:
        return CheckClock();
    }
    return NextCall(state);
  }

  Transition LookForWork() {
    VexaDisplayIDSinkVideoStatus sink;
    if (const QazStatus status = mOutput.TakeSinkVideoStatus(sink); QazFailed(status)) return {.status = status};

    const bool followSink = !mOutput.mIgnoreEDID;
    // A sink without a known protocol is read at once, with no debounce pause. Neither this test
    // nor the next applies while the EDID is ignored.
    if (followSink && sink.protocol == VEXA_DisplayIDProtocol_None) {
      Announce("protocol unknown");
      return AtOnce(kFirstRead);
    }
    if (followSink && mOutput.IsNewHotPlugEvent()) {
      Announce("detected hot plug");
      return AfterPause(kSettling);
    }
    if (mOutput.mChanges & (kVideoChanges | kAudioFormatChanged | kAudioModeChanged)) {
      Announce("detected parameter change");
      return AtOnce(kFirstRead);
    }
    // A mute change alone needs no sink read and no reset, so it joins the sequence at kConfigure.
    if (mOutput.mChanges & kMuteChanged) {
      Announce("detected audio mute change");
      return AtOnce(kConfigure);
    }
    return NextCall(kIdle);
  }

  Transition Read(State state, State next) {
    const QazStatus status = mOutput.ReadSinkData(0);
    // A timeout keeps the state and counts as success for the caller: the next call simply asks
    // again.
    if (status != QAZ_STATUS_TIMEOUT) return Proceed(status, next, "read sink data failed");
    Warn("read sink data timeout");
    return NextCall(state);
  }

  // The first parse passes kSecondRead and the second kResetOn, so a sink that does not report
  // HDMI is read twice and then configured anyway.
  Transition Parse(State unlessHdmi) {
    if (const QazStatus status = mOutput.ParseSinkData(); QazFailed(status)) {
      return Abandon(status, "parse sink data failed");
    }
    VexaDisplayIDSinkVideoStatus sink;
    if (const QazStatus status = mOutput.TakeSinkVideoStatus(sink); QazFailed(status)) {
      return Abandon(status, "get video status failed");
    }
    return AtOnce(sink.protocol == VEXA_DisplayIDProtocol_HDMI ? kResetOn : unlessHdmi);
  }

  Transition EndReset() {
    const QazStatus status = mOutput.ResetHDMI(false, false);
    // Without this bit ConfigureHardware could find mChanges at zero and return early, leaving the
    // transmitter unprogrammed after its reset.
    if (QazSucceeded(status)) mOutput.mChanges |= kSinkReread;
    return Proceed(status, kConfigure, "reset hdmi failed");
  }

  Transition Configure() {
    const QazStatus status = mOutput.ConfigureHardware(0);
    // The timer has been stopped by now, so the retry does not wait for hdmiResetTime again.
    if (status == QAZ_STATUS_TIMEOUT) return NextCall(kConfigure);
    return Proceed(status, kSelectTermination, "configure hardware failed");
  }

  Transition CheckClock() {
    const QazStatus status = mOutput.CheckOutputClock(false, false);
    // Tested before QazFailed, so that an invalid clock restarts the sequence at the sink read
    // instead of being abandoned.
    if (status == kClockInvalid) return NextCall(kFirstRead);
    return QazFailed(status) ? Abandon(status, "check output failed") : NextCall(kIdle);
  }

  VexaHDMI4kOutV2Widget& mOutput;
  QazTimer& mTimer;
};

QazStatus VexaHDMI4kOutV2Widget::SetDynamicMode(bool dynamic) {
  const QazAutoLock lock(&mDynamicLock);
  // Entering kIdle also drops a sequence under way; the lock holds the change back until a running
  // call is done.
  mState = dynamic ? State::kIdle : State::kSynchronous;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMI4kOutV2Widget::GetDynamicMode(bool& dynamic) {
  return vexa::Assign(dynamic, mState != State::kSynchronous);
}

QazStatus VexaHDMI4kOutV2Widget::UpdateDynamicConfiguration() {
  const QazAutoLock lock(&mDynamicLock);
  return Machine(*this).Run();
}
