/*
 * Identifies a measured source as a known video format and programs the pipeline for it.
 * UpdateInputState takes the measurements in mMeasured, sets the pipeline up from an estimate,
 * finds the clock class with GetClockData and the raster within that class with GetFormatData, and
 * hands the format to Adopt. The two searches write their verdicts straight into
 * mInputStatus.format, so the lock has to be held until they are done. A clock or raster without a
 * row ends in Reject and still counts as success.
 */
#include <algorithm>
#include <cmath>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/table.h"
#include "vexa/common/video/text.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_registers.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_tables.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_widget.h"
#include "vexa/widgets/hdmi/reports.h"
#include "vexa/widgets/hdmi/video_coding.h"

using namespace vexa::hdmi;
using namespace vexa::hdmi_in_v4;
using vexa::IsOneOf;
using vexa::RowOrFirst;

namespace {

constexpr char kSourceFile[] = "widgets/hdmiinv4widget";

// The four lists are indexed by the enum values in VideoCoding, so their order has to follow those
// enums.
constexpr const char* cVideoColorString[] = {"ukn", "yuv601", "yuv709", "rgb", "xyz"};
constexpr const char* cVideoSamplingString[] = {"ukn", "420", "422", "4204", "4224", "444", "4444", "bayer"};
constexpr const char* cVideoRangeString[] = {"ukn", "smpte", "full"};
constexpr const char* cVideoDepthString[] = {"ukn", "8", "10", "12"};

// The limits decide clockInTolerance and nothing else: a clock outside them still gives its class
// to the raster search. Around 148,500,000 Hz they span 147,609,000 to 149,242,500 Hz.
constexpr double kLowestClockErrorPercent = -0.6;
constexpr double kHighestClockErrorPercent = 0.5;
constexpr uint32_t kHdWidth = 1920;

// By the fourth try in a row the measurements have settled, and are worth a report.
constexpr uint32_t kUnrecognizedCountToDump = 3;

// The measurements may be anything, so their differences wrap.
constexpr uint32_t Distance(uint32_t a, uint32_t b) { return std::min(a - b, b - a); }

// Good enough to set the pipeline up for a raster that is not yet identified.
double EstimateFrameRate(uint32_t lineRate, const RasterTiming& raster) {
  // A progressive raster has a vTotalF2 of 0, so the sum is its line count: 2200 x (1125 + 0) =
  // 2,475,000 pixels, and 148,500,000 / 2,475,000 = 60. The floor of 1 keeps an empty measurement
  // from dividing by zero.
  const double pixels = std::max(raster.hTotal * (raster.vTotalF1 + raster.vTotalF2), 1u);
  // Deep colour raises the line rate but not the pixel rate, so the line rates of one pixel rate
  // share a numerator. The 1000/1001 clocks share it too, and a progressive 59.94 source is
  // estimated as 60.
  switch (lineRate) {
    case kLineRate5940:
      return 594e6 / pixels;
    case kLineRate2970:
    case kLineRate3712:
    case kLineRate4455:
      return 297e6 / pixels;
    case kLineRate1485:
    case kLineRate1856:
    case kLineRate2227:
      return 148.5e6 / pixels;
    case kLineRate742:
    case kLineRate928:
    case kLineRate1113:
      return 74.25e6 / pixels;
    case kLineRate270:
    case kLineRate337:
    case kLineRate405:
      return 13.5e6 / pixels;
    default:
      return 1.0;
  }
}

// The row of that line rate whose clock is nearest, however far off it is.
const ClockRow* GetClockData(uint32_t lineRate, uint32_t tmdsHz, bool& found, bool& inTolerance) {
  const ClockRow* best = nullptr;
  double bestError = 0;
  for (const ClockRow& row : cHDMIClockData) {
    if (static_cast<uint32_t>(row.lineRate) != lineRate) continue;
    const double error = (static_cast<double>(tmdsHz) - row.tmdsHz) / row.tmdsHz * 100;
    if (best == nullptr || std::abs(error) < std::abs(bestError)) {
      best = &row;
      bestError = error;
    }
  }

  found = best != nullptr;
  // Without a candidate bestError is still 0, which would pass for a perfect clock.
  inTolerance = found && vexa::IsBetween(bestError, kLowestClockErrorPercent, kHighestClockErrorPercent);
  if (found) {
    VEXA_HDMI_INFO(
        kSourceFile, VEXA_DebugUnit_HDMIInMatching,
        "VexaHDMIInV4Widget::GetClockData HDMI line rate %u, tmds rate %u best entry is %d, error is %.3lf%%", lineRate,
        tmdsHz, static_cast<int>(best - cHDMIClockData), bestError);
  } else {
    VEXA_HDMI_INFO(kSourceFile, VEXA_DebugUnit_HDMIIn,
                   "VexaHDMIInV4Widget::GetClockData No match found for HDMI line rate %u, tmds rate %u", lineRate,
                   tmdsHz);
  }
  return best;
}

// vTotalF2 counts the lines of both fields, so the second field's own share is the difference,
// such as 525 - 262 = 263.
void TraceFields(const char* verdict, VexaHDMIClockType clock, const RasterTiming& raster) {
  VEXA_HDMI_INFO(kSourceFile, VEXA_DebugUnit_HDMIInMatching,
                 "VexaHDMIInV4Widget::GetFormatData %s  clock %u  h %u/%u  f1 %u/%u  f2 %u/%u", verdict, clock,
                 raster.ActiveWidth(), raster.hTotal, raster.ActiveLinesF1(), raster.vTotalF1, raster.ActiveLinesF2(),
                 raster.vTotalF2 - raster.vTotalF1);
}

void TraceRow(const char* verdict, const RasterRow& row) {
  const RasterTiming& raster = row.timing;
  if (raster.vTotalF2 != 0) return TraceFields(verdict, row.clock, raster);
  VEXA_HDMI_INFO(kSourceFile, VEXA_DebugUnit_HDMIInMatching,
                 "VexaHDMIInV4Widget::GetFormatData %s  clock %u  h %u/%u  v %u/%u", verdict, row.clock,
                 raster.ActiveWidth(), raster.hTotal, raster.ActiveLinesF1(), raster.vTotalF1);
}

// Among the rows of that clock with about the raster's active size: the one with its totals, or else the one whose
// frame is nearest in pixels.
const RasterRow* GetFormatData(const RasterTiming& raster, VexaHDMIClockType clock, uint32_t hMax, uint32_t vMax,
                               bool& found, bool& exact) {
  TraceFields("find", clock, raster);

  const RasterRow* best = nullptr;
  uint32_t bestDelta = 1'000'000'000;
  for (const RasterRow& row : kRasters) {
    const RasterTiming& known = row.timing;
    // The clock class must be equal, while the active size may be off by hMax and vMax either way:
    // with an hMax of 4 a width of 1916 passes for 1920 and 1915 does not.
    if (row.clock != clock || Distance(raster.ActiveWidth(), known.ActiveWidth()) > hMax ||
        Distance(raster.ActiveLinesF1(), known.ActiveLinesF1()) > vMax ||
        Distance(raster.ActiveLinesF2(), known.ActiveLinesF2()) > vMax) {
      continue;
    }
    // The totals alone decide what is exact, so sync positions may differ. 1920x1080p at 2400,
    // 2500 and 3000 share a class and an active size, and are separated here by an hTotal of 2750,
    // 2640 or 2200.
    if (raster.hTotal == known.hTotal && raster.vTotalF1 == known.vTotalF1 && raster.vTotalF2 == known.vTotalF2) {
      TraceRow("found", row);
      found = exact = true;
      return &row;
    }

    // The row and not the measurement decides which total is the frame's, so both sides of the
    // difference use the same field.
    const auto lines = known.vTotalF2 != 0 ? &RasterTiming::vTotalF2 : &RasterTiming::vTotalF1;
    // For 1920x1080p in class 7425, a measured 2199 x 1125 is 1,125 pixels from the row with 2200
    // and 496,125 from the one with 2640, so the format at 3000 wins.
    const uint32_t delta = Distance(raster.hTotal * raster.*lines, known.hTotal * known.*lines);
    VEXA_HDMI_INFO(kSourceFile, VEXA_DebugUnit_HDMIInMatching,
                   "VexaHDMIInV4Widget::GetFormatData delta %d  h %u/%u  f1 %u/%u  f2 %u/%u", delta, raster.hTotal,
                   known.hTotal, raster.vTotalF1, known.vTotalF1, raster.vTotalF2, known.vTotalF2);
    if (delta < bestDelta) {
      best = &row;
      bestDelta = delta;
    }
  }

  found = best != nullptr;
  exact = false;
  if (found) {
    TraceRow("closest", *best);
  } else {
    VEXA_HDMI_WARNING(kSourceFile, VEXA_DebugUnit_HDMIIn,
                      "VexaHDMIInV4Widget::GetFormatData missing  clock %u  h %u  f1 %u  f2 %u", clock,
                      raster.ActiveWidth(), raster.ActiveLinesF1(), raster.ActiveLinesF2());
  }
  return best;
}

void ReportUnsupported(uint32_t coding, const RasterTiming& raster, VexaHDMIClockType clock) {
  VEXA_HDMI_WARNING(
      kSourceFile, VEXA_DebugUnit_HDMIIn,
      "VexaHDMIInV4Widget::UpdateInputState  unsupported timing: colorSpace %u, colorDepth %u, dvi %u, "
      "hSyncStart %u, hSyncEnd %u, hDeStart %u, hTotal %u, vTransF1 %u, vTransF2 %u, vSyncStartF1 %u, "
      "vSyncEndF1 %u, vDeStartF1 %u, vDeStartF2 %u, vSyncStartF2 %u, vSyncEndF2 %u, vTotalF1 %u, vTotalF2 %u, "
      "Clock %u",
      kColorSpace.Unpack(coding), kColorDepth.Unpack(coding), kInterfaceMode.Unpack(coding), raster.hSyncStart,
      raster.hSyncEnd, raster.hDeStart, raster.hTotal, raster.vTransF1, raster.vTransF2, raster.vSyncStartF1,
      raster.vSyncEndF1, raster.vDeStartF1, raster.vDeStartF2, raster.vSyncStartF2, raster.vSyncEndF2, raster.vTotalF1,
      raster.vTotalF2, clock);
}

VexaHDMIInV4InputStatus::Input DecodeInput(uint32_t coding) {
  const bool dvi = kInterfaceMode.Unpack(coding) != 0;
  const auto color = static_cast<ColorCode>(kColorSpace.Unpack(coding));
  // Every colour code but RGB counts as yCbCr, 4:2:0 and 4:2:2 included; an unlisted code sets
  // yCbCr and none of the narrower flags.
  return {.hdmi = !dvi,
          .dvi = dvi,
          .yCbCr420 = color == kYCbCr420,
          .yCbCr = color != kRgb444,
          .yCbCr444Or420 = IsOneOf(color, kYCbCr444, kYCbCr420),
          .yCbCr422Or420 = IsOneOf(color, kYCbCr422, kYCbCr420)};
}

}  // namespace

QazStatus VexaHDMIInV4Widget::UpdateInputState() {
  // FollowLocked already holds mLock when it calls this, so mLock has to admit its owner again.
  const QazAutoLock lock(&mLock);
  const uint32_t lineRate = kLineRate.Unpack(mMeasured.control);
  const RasterTiming& raster = mMeasured.raster;
  // Cleared first, so that an early return leaves no match of the previous source behind.
  mInputStatus.ClearFormat();
  mInputStatus.input = DecodeInput(mMeasured.coding);
  mInputStatus.raster = raster;

  // Programmed before the identification, so that a source without a known raster gets a pipeline
  // too. The minimum HD width gives way with the width tolerance: a tolerance of 16 pixels makes
  // it 1904.
  VEXA_TRY(Program420());
  VEXA_TRY(ProgramPipeline({.width = raster.ActiveWidth(),
                            .frameRate = EstimateFrameRate(lineRate, raster),
                            .minimumHdWidth = kHdWidth - mFormatHMax}));

  VexaHDMIInV4InputStatus::Format& match = mInputStatus.format;
  const ClockRow* clock = GetClockData(lineRate, mMeasured.tmdsHz, match.clockFound, match.clockInTolerance);
  if (clock == nullptr) {
    Reject("clock");
    return QAZ_STATUS_SUCCESS;
  }

  const RasterRow* row =
      GetFormatData(raster, clock->clock, mFormatHMax, mFormatVMax, match.rasterFound, match.rasterExact);
  if (row == nullptr) {
    // Equality gives one report while the count goes on rising; past 3 it stays quiet until the
    // count has started again from 0.
    if (mUnrecognizedCount == kUnrecognizedCountToDump) ReportUnsupported(mMeasured.coding, raster, clock->clock);
    Reject("raster");
    return QAZ_STATUS_SUCCESS;
  }

  mUnrecognizedCount = 0;
  match.formatFound = true;
  VideoCoding picture;
  VEXA_TRY(Adopt(row->format, picture));
  VEXA_HDMI_INFO(kSourceFile, VEXA_DebugUnit_HDMIIn,
                 "VexaHDMIInV4Widget::UpdateInputStatus  format %s  cs %s  vs %s  vr %s  bd %s  aud %d",
                 VexaText::GetInstance()->mVideoFormatText[picture.format].c_str(),
                 RowOrFirst(cVideoColorString, picture.colorSpace), RowOrFirst(cVideoSamplingString, picture.sampling),
                 RowOrFirst(cVideoRangeString, picture.range), RowOrFirst(cVideoDepthString, picture.depth),
                 mAudioFormat);
  return QAZ_STATUS_SUCCESS;
}
