/*
 * Identifies an HDMI source by table lookup and keeps the published result in step with it. A
 * monitor thread polls for a present and locked input and has the base class measure it. On news
 * it looks up first the clock and then the raster, programs the block and publishes the outcome.
 * Losing the input publishes an empty configuration. The steps share the base's members under
 * mLock, which a thread may take again while it holds it.
 */
#include "vexa/widgets/hdmi/hdmi_in_v4_1_1_widget.h"

#include <utility>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/video/text.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_registers.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_tables.h"
#include "vexa/widgets/hdmi/reports.h"
#include "vexa/widgets/hdmi/video_coding.h"

using namespace vexa::hdmi;
using namespace vexa::hdmi_in_v4;

namespace {

constexpr char kSourceFile[] = "widgets/hdmiinv4_1_1widget";

constexpr uint32_t kPollMs = 500;
constexpr uint32_t kStuckPollsTolerated = 8;
constexpr uint32_t kClockToleranceHz = 15000;

// Both bounds are exclusive: against 148500000, 148514999 matches and 148515000 does not. A
// reference below 15000 wraps around in the subtraction and matches nothing, so the first
// measurement, compared with a stored 0, counts as a change.
constexpr bool CompareTmdsRate(uint32_t hz, uint32_t referenceHz) {
  return referenceHz - kClockToleranceHz < hz && referenceHz + kClockToleranceHz > hz;
}

// The new value is stored even when it counts as no change, so each poll is compared with the one
// before it, not with the clock last identified.
bool FollowClock(uint32_t measuredHz, uint32_t& storedHz) {
  return !CompareTmdsRate(measuredHz, std::exchange(storedHz, measuredHz));
}

const ClockRow* GetClockData(uint32_t lineRate, uint32_t tmdsHz) {
  for (const ClockRow& row : cHDMIClockData) {
    if (static_cast<uint32_t>(row.lineRate) == lineRate && CompareTmdsRate(tmdsHz, row.tmdsHz)) return &row;
  }
  return nullptr;
}

const RasterRow* GetFormatData(const RasterTiming& raster, VexaHDMIClockType clock) {
  for (const RasterRow& row : kRevisedRasters) {
    if (row.timing == raster && row.clock == clock) return &row;
  }
  return nullptr;
}

}  // namespace

VexaHDMIInV4_1_1Widget::VexaHDMIInV4_1_1Widget()
    : VexaHDMIInV4Base({.sourceFile = kSourceFile,
                        .className = "VexaHDMIInV4_1_1Widget",
                        .registers = VEXA_Feature_HDMIInV4_1_1Widget,
                        .virtualRegisters = VEXA_Feature_HDMIInV4_1_1Virtual,
                        .hasTolerances = false,
                        .ignoredControlBits = 0,
                        .followClock = FollowClock},
                       MonitorThreadStatic, this) {}

// The thread runs this class's methods, so it is stopped while the derived object still exists.
VexaHDMIInV4_1_1Widget::~VexaHDMIInV4_1_1Widget() { mMonitor.Stop(); }

QazStatus VexaHDMIInV4_1_1Widget::UpdateInputState() {
  using Info = VexaVideoFormatInfo;
  const QazAutoLock lock(&mLock);
  const ClockRow* clock = GetClockData(kLineRate.Unpack(mMeasured.control), mMeasured.tmdsHz);
  const RasterRow* row = clock ? GetFormatData(mMeasured.raster, clock->clock) : nullptr;
  if (row == nullptr) {
    Reject(clock ? "raster" : "clock");
    return QAZ_STATUS_FAIL;
  }

  mUnrecognizedCount = 0;
  VEXA_TRY(Program420());
  VEXA_TRY(ProgramPipeline({.width = Info::GetImageWidth(row->format),
                            .frameRate = Info::ConvertVideoRateToTicksPerSecond(Info::GetFrameRate(row->format)),
                            .lineFilter = true}));
  VEXA_TRY(mBank.Write(kBoost, kBoost4d1dB));

  VideoCoding picture;
  VEXA_TRY(Adopt(row->format, picture));
  VEXA_HDMI_INFO(kSourceFile, VEXA_DebugUnit_HDMIIn,
                 "VexaHDMIInV4_1_1Widget::UpdateInputStatus  format %s  cs %d  vs %d  vr %d  bd %d  audio %d",
                 VexaText::GetInstance()->mVideoFormatText[picture.format].c_str(), picture.colorSpace,
                 picture.sampling, picture.range, picture.depth, mAudioFormat);
  return QAZ_STATUS_SUCCESS;
}

void VexaHDMIInV4_1_1Widget::MonitorThreadStatic(QazThread* thread, void* context) {
  if (context != nullptr) static_cast<VexaHDMIInV4_1_1Widget*>(context)->MonitorThread(thread);
}

void VexaHDMIInV4_1_1Widget::MonitorThread(QazThread* thread) {
  if (thread == nullptr) return;
  ReportMonitor("start");
  ReadState();

  bool locked = true;       // So that a first poll without a source clears what an earlier process has published.
  uint32_t stuckPolls = 0;  // With the lanes locked but not the input.
  while (!thread->StopRequested()) {
    if (IsInputPresent() && IsInputLocked()) {
      if (!std::exchange(locked, true)) ReportMonitor("input is locked");
      stuckPolls = 0;
      PublishChange();
    } else {
      if (std::exchange(locked, false)) {
        ReportMonitor("input is unlocked");
        ResetConfiguration();
      }
      // The count has to pass 8, so the reset comes at the ninth successive poll, about four
      // seconds after the first. A poll without all lanes locked starts it over.
      stuckPolls = IsDeserializerLocked() ? stuckPolls + 1 : 0;
      if (stuckPolls > kStuckPollsTolerated) {
        ReportMonitor("reset input lock");
        ResetLock();
        stuckPolls = 0;
      }
    }
    mMonitor.Wait(kPollMs);
  }
  ReportMonitor("exit");
}

void VexaHDMIInV4_1_1Widget::PublishChange() {
  // This call also takes the measurements that UpdateInputState works on, so it has to run at
  // every poll, even when a changed setting alone would force an identification.
  const bool inputChanged = HasVideoInputChanged() || HasAudioInputChanged();
  if (inputChanged) ReportMonitor("input change detected");

  // Held until WriteState is done. A getter in between would call ReadState and replace the fresh
  // result with the one published before.
  const QazAutoLock lock(&mLock);
  if (!inputChanged && !mConfigurationChanged && HasFormat(mHDMIConfiguration)) return;
  // A rejected source is published too, as format Unknown. Having no format, it is then tried
  // again at every poll.
  UpdateInputState();
  mConfigurationChanged = false;
  WriteState();
}
