/*
 * Runs the receiver's monitor loop, which turns raw presence and lock readings into a debounced
 * state and a published status. A pass first follows presence, then takes either the locked or the
 * unlocked path, and publishes last; the later steps rely on the presence found by the first.
 * Watch belongs to the monitor thread and needs no lock, while mInputStatus is shared with clients
 * and is touched under mLock. Both paths feed one failure count, which ends in a hot-plug pulse
 * sent outside mLock.
 */
#include "vexa/widgets/hdmi/hdmi_in_v4_widget.h"

#include "qaz/debug.h"
#include "vexa/common/assign.h"
#include "vexa/common/debug_units.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_registers.h"
#include "vexa/widgets/hdmi/reports.h"

using namespace vexa::hdmi_in_v4;

namespace {

constexpr char kSourceFile[] = "widgets/hdmiinv4widget";

constexpr uint32_t kPollMs = 250;
constexpr uint32_t kHotPlugPulseMs = 250;
constexpr uint32_t kPollsToLock = 2;
constexpr uint32_t kPollsToUnlock = 4;
// The pulse comes with failure 33, as CountFailure lets 32 pass. A locked source that loses its
// lock counts its first failure on unlocked pass 4 and its 33rd on pass 36, and 36 x 250 ms = 9 s.
constexpr uint32_t kFailuresTolerated = 32;

// Rounding hides the jitter of the measurement.
bool FollowClock(uint32_t measuredHz, uint32_t& storedHz) {
  // The step stays below half the distance between a whole clock and its 1000/1001 neighbour,
  // which is 37,088 Hz at 74.25 MHz and 13,486 Hz at 27 MHz, so rounding down does not by itself
  // favour the wrong one. 148,500,000 and 148,480,000 Hz are both stored as 4531 x 32768 =
  // 148,471,808, and the second reports no change.
  const uint32_t step = measuredHz >= 50'000'000 ? 32768 : 8192;
  const uint32_t before = storedHz;
  storedHz = measuredHz / step * step;
  return storedHz != before;
}

const char* Grade(bool found, bool exact) {
  if (!found) return "bad";
  return exact ? "match" : "good";
}

void Trace(const VexaHDMIInV4InputStatus& status) {
  const char* whenPresent = status.state.locked ? "locked" : "present";
  VEXA_HDMI_INFO(kSourceFile, VEXA_DebugUnit_HDMIInStatus,
                 "VexaHDMIInV4Widget::MonitorThread input status %s  protocol %s  clock %s  raster %s  format %s",
                 status.state.present ? whenPresent : "absent", status.input.hdmi ? "hdmi" : "dvi",
                 Grade(status.format.clockFound, status.format.clockInTolerance),
                 Grade(status.format.rasterFound, status.format.rasterExact), Grade(status.format.formatFound, true));
}

}  // namespace

// What the monitor thread carries from one pass to the next.
struct VexaHDMIInV4Widget::Watch {
  VexaHDMIInV4InputStatus::State state;
  VexaHDMIInV4InputStatus traced;
  uint32_t lockedPolls = 0;
  uint32_t unlockedPolls = 0;
  // Counts failed identifications as well as passes without lock. A good pass does not clear it; a
  // change of presence or of lock does, and so does a pulse.
  uint32_t failures = 0;
  // Keeps the reset to one per unlocked spell; a single locked pass rearms it.
  bool lockWasReset = false;
};

VexaHDMIInV4Widget::VexaHDMIInV4Widget()
    : VexaHDMIInV4Base({.sourceFile = kSourceFile,
                        .className = "VexaHDMIInV4Widget",
                        .registers = VEXA_Feature_HDMIInV4Widget,
                        .virtualRegisters = VEXA_Feature_HDMIInV4Virtual,
                        .hasTolerances = true,
                        .ignoredControlBits = kDeserializerLock.Mask(),
                        .followClock = FollowClock},
                       MonitorThreadStatic, this) {}

// mInputStatus is destroyed before the base class is, so the thread has to be stopped here and not
// in the base destructor.
VexaHDMIInV4Widget::~VexaHDMIInV4Widget() { mMonitor.Stop(); }

QazStatus VexaHDMIInV4Widget::GetInputStatus(VexaHDMIInV4InputStatus* status) {
  if (status == nullptr) return QAZ_STATUS_NULL;
  const QazAutoLock lock(&mLock);
  return vexa::Assign(*status, mInputStatus);
}

QazStatus VexaHDMIInV4Widget::SetFormatHMax(uint32_t pixels) { return ChangeSetting(mFormatHMax, pixels); }
QazStatus VexaHDMIInV4Widget::GetFormatHMax(uint32_t& pixels) { return GetPublished(mFormatHMax, pixels); }
QazStatus VexaHDMIInV4Widget::SetFormatVMax(uint32_t lines) { return ChangeSetting(mFormatVMax, lines); }
QazStatus VexaHDMIInV4Widget::GetFormatVMax(uint32_t& lines) { return GetPublished(mFormatVMax, lines); }

QazStatus VexaHDMIInV4Widget::SetFormatLock(bool lock) { return mBank.Write(kFormatLock, lock); }
QazStatus VexaHDMIInV4Widget::GetFormatLock(bool& lock) { return mBank.Exact().Read(kFormatLock, lock); }

QazStatus VexaHDMIInV4Widget::InitHardware() {
  constexpr uint32_t kOn = kPower.Pack(1);
  constexpr uint32_t kEqualized = kOn | kDeemphasis.Pack(kDeemphasis3d5dB) | kBoost.Pack(kBoost1d1dB);
  // The last value repeats the power bit beside the equalizer settings, as a value without it
  // would write that bit as 0.
  VEXA_TRY(mBank.WriteEach({{kRedriverControl, 0}, {kRedriverControl, kOn}, {kRedriverControl, kEqualized}}));

  // Kept until the end, so that a failed reset is still followed by the hot-plug pulse.
  const QazStatus status = ResetConfiguration();
  HotPlug();
  return status;
}

bool VexaHDMIInV4Widget::HotPlug() {
  std::ignore = mBank.Write(kHotPlugDetect, false);
  ResetLock();
  mMonitor.Wait(kHotPlugPulseMs);
  return IsInputPresent();
}

void VexaHDMIInV4Widget::MonitorThreadStatic(QazThread* thread, void* context) {
  if (context != nullptr) static_cast<VexaHDMIInV4Widget*>(context)->MonitorThread(thread);
}

// No failure ends the loop: a failed read counts as no source.
void VexaHDMIInV4Widget::MonitorThread(QazThread* thread) {
  if (thread == nullptr) return;
  ReportMonitor("start");
  ReadState();
  ReportMonitor("Initialize hardware");
  InitHardware();

  Watch watch;
  while (!thread->StopRequested()) {
    FollowPresence(watch);
    if (watch.state.present && IsInputLocked()) {
      FollowLocked(watch);
    } else {
      FollowUnlocked(watch);
    }
    PublishStatus(watch);
    mMonitor.Wait(kPollMs);
  }

  ResetConfiguration();
  ReportMonitor("exit");
}

void VexaHDMIInV4Widget::FollowPresence(Watch& watch) {
  const bool present = IsInputPresent();
  if (present == watch.state.present) return;

  ReportMonitor(present ? "input present" : "input absent");
  if (watch.state.locked) ReportMonitor("input is unlocked");
  watch.state = {.present = present, .locked = false};
  watch.failures = 0;
  watch.lockedPolls = 0;
  // FollowUnlocked raises the 4 to 5 in the same pass, and so resets without waiting.
  if (!present) watch.unlockedPolls = kPollsToUnlock;  // A source that is gone needs no debounce.
}

void VexaHDMIInV4Widget::FollowLocked(Watch& watch) {
  watch.lockWasReset = false;
  watch.unlockedPolls = 0;
  // A lock lost for up to three passes stays below the limit in FollowUnlocked, so
  // watch.state.locked is still set when this count reaches 2 again, and no new lock is reported.
  if (++watch.lockedPolls < kPollsToLock) return;

  if (!watch.state.locked) {
    ReportMonitor("input is locked");
    watch.state.locked = true;
    watch.failures = 0;
  }

  const bool inputChanged = HasVideoInputChanged() || HasAudioInputChanged();
  if (inputChanged) ReportMonitor("input change detected");

  bool failed = false;
  {
    const QazAutoLock lock(&mLock);
    // hTotal is 0 once PublishStatus has cleared the status in an unlocked pass. This forces an
    // identification on a new lock even if the measurements equal the old ones.
    if (inputChanged || mInputStatus.raster.hTotal == 0 || mConfigurationChanged) {
      // Set under the same lock as the format, so that a client that reads before PublishStatus
      // runs does not see a new format beside an old state.
      mInputStatus.state = watch.state;
      failed = QazFailed(UpdateInputState());
    }
    mConfigurationChanged = false;  // Before the pulse, so that a setting made during it is identified next pass.
  }
  // Outside the lock, so that no client waits for a hot-plug pulse; what is published follows it.
  if (failed) CountFailure(watch, "hardware failure (hot plug)");

  const QazAutoLock lock(&mLock);
  WriteState();
}

void VexaHDMIInV4Widget::FollowUnlocked(Watch& watch) {
  watch.lockedPolls = 0;
  if (++watch.unlockedPolls < kPollsToUnlock) return;

  if (watch.state.locked) {
    ReportMonitor("input is unlocked");
    watch.state.locked = false;
    watch.failures = 0;
  }

  if (!watch.lockWasReset) {
    ReportMonitor("reset lock");
    ResetConfiguration();
    ResetLock();
    watch.lockWasReset = true;

    const QazAutoLock lock(&mLock);
    mConfigurationCount = 0;
    mUnrecognizedCount = 0;
  }

  // An absent source counts nothing, so an empty input gets no pulses from here.
  if (watch.state.present) CountFailure(watch, "lock timeout (hot plug)");
}

void VexaHDMIInV4Widget::CountFailure(Watch& watch, const char* report) {
  if (++watch.failures <= kFailuresTolerated) return;
  ReportMonitor(report);
  watch.failures = 0;
  HotPlug();
}

void VexaHDMIInV4Widget::PublishStatus(Watch& watch) {
  VexaHDMIInV4InputStatus status;
  {
    const QazAutoLock lock(&mLock);
    if (!watch.state.locked) mInputStatus.Clear();
    mInputStatus.state = watch.state;
    status = mInputStatus;
  }
  if (status.CompareState(watch.traced) && status.CompareFormat(watch.traced)) return;
  Trace(status);
  watch.traced = status;
}
