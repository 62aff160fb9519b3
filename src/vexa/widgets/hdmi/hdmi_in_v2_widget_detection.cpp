/*
 * Follows the source on an HDMI receiver chip, pass by pass, until its video format is known and
 * programmed. PeriodicUpdate reads the chip's status into a Pass, then runs a chain of stages:
 * lock, clock, dereplicator, raster, infoframes, 4K mode and format. A stage that needs fresh
 * readings ends the pass and asks for a retry. What must outlive a pass stays in members, above
 * all mPending, whose bits say which work and log lines are still due. Chip registers are reached
 * through the map selected last, so the order of the SelectBank calls matters as much as that of
 * the stages.
 */
#include <atomic>

#include "vexa/common/assign.h"
#include "vexa/common/display/vesa_configuration.h"
#include "vexa/common/video/text.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/hdmi/hdmi_in_multi_map_registers.h"
#include "vexa/widgets/hdmi/hdmi_in_v2_widget.h"
#include "vexa/widgets/hdmi/received_infoframes.h"
#include "vexa/widgets/hdmi/video_codes.h"

using namespace vexa::hdmi_in_chip;
using namespace vexa::hdmi_in_chip::multi_map;
using namespace vexa::hdmi_in_chip::multi_map::v2;
using vexa::Assign;
using vexa::IsOneOf;

namespace {

constexpr double kTmdsStepsPerMHz = 128;
constexpr int kFirst4KVic = 93;
constexpr int kLast4KVic = 107;

// Anything smaller is a measurement that has not settled.
constexpr uint32_t kFewestLines = 200;
constexpr uint32_t kFewestPixels = 600;
constexpr uint32_t kFewestSyncPixels = 2;

// By the AVI infoframe's colour component.
constexpr VexaHDMIInColorspace kColorspaces[] = {VEXA_HDMIInColorspace_RGB, VEXA_HDMIInColorspace_YCbCr422,
                                                 VEXA_HDMIInColorspace_YCbCr444, VEXA_HDMIInColorspace_YCbCr420};

// Shared by all widgets in the process, hence atomic. It holds the clock flags seen last, so that
// a change can be logged.
std::atomic<uint8_t> gLoggedClockStatus = 0;

}  // namespace

// What one call of PeriodicUpdate has read.
struct VexaHDMIInV2Widget::Pass {
  // The defaults mean that nothing was seen. They stand when a stage is skipped: for a DVI source,
  // for example, `announced` stays Unknown and `status4K` stays Non4K.
  bool lockTransition = false;
  bool clockLocked = false;
  bool newFrequency = false;
  bool aviReceived = false;
  bool vsiReceived = false;
  bool dereplicating = false;
  bool hdmi = false;
  VexaVesaFormat announced = VEXA_VesaFormat_Unknown;
  VexaHDMI_3D_FORMAT format3D = VEXA_HDMI_3D_FORMAT_None;
  VexaHDMI4KStatus status4K = VEXA_HDMI4KStatus_Non4K;
};

QazStatus VexaHDMIInV2Widget::PeriodicUpdate(bool& retry) {
  Pass pass;
  ReadIoStatus(pass);
  ReadHdmiStatus(pass);

  // Without a clock lock the clock and dereplicator stages are skipped, and the next branch
  // forgets the format.
  if (!SettleLock(pass) || (pass.clockLocked && !(SettleClock(pass) && SettleDereplicator(pass)))) {
    retry = true;
  } else if (!pass.clockLocked || !InputIsLocked()) {
    LoseFormat();
    // With no clock there is nothing to wait for, so no early call is requested. A clock whose
    // raster is not locked yet is still settling.
    retry = pass.clockLocked;
  } else {
    // The chain stops at the first unsettled stage. Settle4K needs the status that
    // SettleInfoFrames has put in the pass, and SettleFormat needs the raster from SettleRaster.
    retry = !(SettleRaster() && SettleInfoFrames(pass) && Settle4K(pass) && SettleFormat(pass));
  }
  return QAZ_STATUS_SUCCESS;
}

void VexaHDMIInV2Widget::ReadIoStatus(Pass& pass) {
  // Handles an event once: a set flag is acknowledged by writing its mask back, and a flag that
  // cannot be read counts as no event. The IO map must be selected.
  const auto takeEvent = [this](const Event& event, const char* text) {
    if (!ReadFlags(event.flag)) return false;
    Log(__LINE__, __FILE__, 0, "%s", text);
    WriteI2c(event.acknowledge, static_cast<uint8_t>(event.flag.Mask()));
    return true;
  };

  SelectBank(kIoMap, true);
  pass.lockTransition = takeEvent(kLockTransition, "TMDS PLL lock transition detected\n");
  // This comes before GetInputClockPresent so that its log line is due again in this same pass.
  if (pass.lockTransition) mPending = kEverything;
  GetInputClockPresent(pass.clockLocked);

  const uint32_t infoFrames = ReadFlags(ChipBits(kInfoFrameStatus, 0, 7));
  pass.aviReceived = kAviReceived.Unpack(infoFrames);
  pass.vsiReceived = kVsiReceived.Unpack(infoFrames);
  pass.newFrequency = takeEvent(kNewTmdsFrequency, "New TMDS frequency\n");

  // The IO map is still selected here, as the format registers need. The 4K mode and colour space
  // are those the previous pass left, so a change reaches the chip one pass later.
  ProgramVideoMap();
  mSourcePresent = ReadFlags(kSourcePresent);
  dumpBank(&mBus, "IO  ");
}

// In 4K the chip passes 4:2:0 on as it does RGB, and the block converts it.
void VexaHDMIInV2Widget::ProgramVideoMap() {
  const bool is4K = m4KStatus == VEXA_HDMI4KStatus_4K;
  const bool is420 = mColorspace == VEXA_HDMIInColorspace_YCbCr420;
  // For example, 4:2:0 in 4K gives false here, so the chip gets the RGB 4K format while the block
  // has its 4:2:0 state switched on. Below 4K the same source is passed on as YCbCr.
  const bool as422 =
      IsOneOf(mColorspace, VEXA_HDMIInColorspace_YCbCr422, VEXA_HDMIInColorspace_YCbCr444) || (is420 && !is4K);
  if (is4K) {
    WriteI2c(kOutputFormat, as422 ? kYCbCr4KFormat : kRgb4KFormat);
  } else {
    // The other bits of this register must survive, so it is written only if its present value
    // could be read.
    if (uint8_t color = 0; QazSucceeded(ReadI2c(kOutputColor, color))) {
      WriteI2c(kOutputColor, static_cast<uint8_t>((color & ~kRgbOutput.Mask()) | kRgbOutput.Pack(!as422)));
    }
    WriteI2c(kOutputFormat, as422 ? kYCbCrFormat : kRgbFormat);
  }
  if (QazFailed(mBank.Write(kVideoMap, !as422))) Log(__LINE__, __FILE__, 0, "Unable to set the Video Map\n");
  if (QazFailed(mBank.Write(k420Enable, is420))) Log(__LINE__, __FILE__, 0, "Unable to set the 4:2:0 state\n");
}

void VexaHDMIInV2Widget::ReadHdmiStatus(Pass& pass) {
  SelectBank(kHdmiMap, true);
  dumpBank(&mBus, "HDMI");
  pass.dereplicating = ReadFlags(kDereplicatorSetting);
  pass.hdmi = ReadFlags(kHdmiMode);
  mDeepColor = ReadFlags(kDeepColor);
}

// A new link is measured in the plain set-up.
bool VexaHDMIInV2Widget::SettleLock(const Pass& pass) {
  if (!pass.lockTransition) return true;
  if (m4KStatus != VEXA_HDMI4KStatus_Non4K) {
    SetMode_4K_Non4K(VEXA_HDMI4KStatus_Non4K);
    // The dereplicator register is in the HDMI map, so that map is selected again after the mode
    // switch.
    if (pass.dereplicating) SelectBank(kHdmiMap, false);
  }
  if (pass.dereplicating) WriteI2c(kDereplicator, kDereplicatorOff);
  // The pass ends even if nothing had to be changed, because its readings may straddle the
  // transition. The event is acknowledged by now, so the next pass can go on.
  return false;
}

bool VexaHDMIInV2Widget::SettleClock(const Pass& pass) {
  // In 4K mode the clock is not measured here, and mTmdsMHz keeps what it held.
  if (m4KStatus != VEXA_HDMI4KStatus_Non4K || !(pass.newFrequency || (mPending & kMeasureClock))) return true;

  uint8_t high = 0;
  uint8_t low = 0;
  ReadI2c(kTmdsFrequency, high);
  ReadI2c(kTmdsFrequency + 1, low);
  mTmdsMHz = (high << 8 | low) / kTmdsStepsPerMHz;
  Log(__LINE__, __FILE__, 0, "TMDS @ %.4f MHz %s\n", mTmdsMHz, HasSlowClock() ? "(x2)" : "");
  SetPixelClock();
  // A new clock makes every later result stale, so all is due again except this measurement.
  // Leaving kMeasureClock set would repeat it at each pass.
  mPending = kEverything & ~kMeasureClock;
  if (pass.newFrequency) return false;

  // The stages that follow read the HDMI map, so it is selected and fetched anew.
  SelectBank(kHdmiMap, true);
  return true;
}

// An HDMI source announces repeated pixels, and the chip drops them by itself. For DVI it has to be told.
bool VexaHDMIInV2Widget::SettleDereplicator(const Pass& pass) {
  // True only passes the decision on: PeriodicUpdate checks the lock again and then drops the
  // format.
  if (!InputIsLocked()) return true;
  if (QazFailed(DetermineInterlacedInput(mInterlaced))) mInterlaced = false;
  if (!mPixelRepetition || pass.hdmi || !mInterlaced || pass.dereplicating) return true;

  Log(__LINE__, __FILE__, 0, "Enable pixel de-replicator\n");
  WriteI2c(kDereplicator, kDropEverySecondPixel);
  // The raster changes once pixels are dropped, so it is measured in the next pass, which finds
  // the dereplicator on and goes past this stage.
  return false;
}

void VexaHDMIInV2Widget::LoseFormat() {
  // Logged only on the way from a known format, so an idle input does not repeat the line at each
  // pass.
  if (mVideoFormat != VEXA_VideoFormat_Unknown)
    Log(__LINE__, __FILE__, 0, "No timing data yet - video format unknown\n");
  mVideoFormat = VEXA_VideoFormat_Unknown;
  mColorspace = VEXA_HDMIInColorspace_Unknown;
  mFrameRate = VEXA_VideoRate_Unknown;
  m3DFormat = VEXA_HDMI_3D_FORMAT_None;
}

bool VexaHDMIInV2Widget::SettleRaster() {
  // The limits hold for a single field: the 240 active lines of a 480i field pass.
  const auto isPlausible = [](const Axis& field) {
    return field.active >= kFewestLines && field.total >= kFewestLines && field.sync != 0;
  };
  // Both measurements run even if the first fails, since the list is evaluated in full before the
  // call.
  const QazStatus status = vexa::FirstFailure({GetDetectedHTiming(), GetDetectedVTiming()});
  if (QazSucceeded(status) && mLine.active >= kFewestPixels && mLine.sync >= kFewestSyncPixels &&
      isPlausible(mFields[0]) && (!mInterlaced || isPlausible(mFields[1]))) {
    return true;
  }

  Log(__LINE__, __FILE__, 0, "*** Bad measurements; retrying\n");
  // This also makes the clock due again, so a retry starts from a new frequency as well as a new
  // raster.
  mPending = kEverything;
  return false;
}

bool VexaHDMIInV2Widget::SettleInfoFrames(Pass& pass) {
  mColorspace = VEXA_HDMIInColorspace_Unknown;
  if (!pass.hdmi) return true;
  if (!pass.aviReceived) {
    Log(__LINE__, __FILE__, 0, "waiting for AVI info frame\n");
    return false;
  }

  SelectBank(kInfoFrameMap, true);
  VEXA_HDMI_AVI_Params avi;
  if (QazSucceeded(ReadAVIInfoFrameData(pass.announced, avi))) {
    CopyAVIframeData(avi, mAVIParams);
  } else {
    Log(__LINE__, __FILE__, 0, "Failed AVI infoFrame read\n");
  }
  // The vendor infoframe is optional, so neither its absence nor a failed read holds up the pass.
  if (pass.vsiReceived && QazFailed(ReadVSIInfoFrameData(pass.format3D, pass.status4K))) {
    Log(__LINE__, __FILE__, 0, "Failed VSI infoFrame read\n");
  }

  // Either infoframe can announce 4K. A VIC from 93 to 107 does so whatever the vendor infoframe
  // said.
  if (vexa::IsBetween(avi.vic, kFirst4KVic, kLast4KVic)) pass.status4K = VEXA_HDMI4KStatus_4K;
  // Taken from the stored record, so after a failed read the last good one still gives the colour
  // space.
  mColorspace = vexa::RowOrFirst(kColorspaces, mAVIParams.colorComponent);
  return true;
}

bool VexaHDMIInV2Widget::Settle4K(const Pass& pass) {
  if (pass.status4K == m4KStatus) return true;
  Log(__LINE__, __FILE__, 0, "4K mode select: %s\n", pass.status4K == VEXA_HDMI4KStatus_Non4K ? "off" : "on");
  SetMode_4K_Non4K(pass.status4K);
  // The raster was measured in the other mode, so the format waits for a pass that starts in the
  // new one.
  return false;
}

bool VexaHDMIInV2Widget::SettleFormat(const Pass& pass) {
  VexaVideoRate rate{};
  GetFrameRate(rate);
  const VexaVesaFormat vesa = InferVesaFormat(pass, rate);

  // These are separate statements because joining them with || would skip the later Follow calls
  // once one had reported a change.
  if (Follow(rate)) mPending |= kChangeFormat;
  if (Follow(vesa)) mPending |= kChangeFormat;
  if (Follow(pass.format3D)) {
    Log(__LINE__, __FILE__, 0, "3D format: %s\n", NameOf(m3DFormat));
    mPending |= kChangeFormat;
  }
  if (!(mPending & kChangeFormat)) return true;

  VexaVideoFormat format{};
  PollForVideoFormat(format, mFrameRate, mVesaFormat, m3DFormat, m4KStatus);
  const QazStatus status = VideoFormatChanged(format);
  Log(__LINE__, __FILE__, 0, "Videoformat:%s (%d)\n", VexaText::GetInstance()->mVideoFormatText[format].c_str(),
      format);
  if (QazFailed(status)) {
    Log(__LINE__, __FILE__, 0, "Format change failed (%d); retrying.\n", status);
    // kChangeFormat stays set, so the next pass that gets this far programs the block again, and
    // GetConnectionStatus reports Establishing until then.
    return false;
  }

  mVideoFormat = format;
  if (bool progressive = false; QazSucceeded(IsProgressiveTransport(progressive))) SetProgressiveDetected(progressive);
  mPending &= ~kChangeFormat;
  return true;
}

// The measured timing holds over the announced one.
VexaVesaFormat VexaHDMIInV2Widget::InferVesaFormat(const Pass& pass, VexaVideoRate rate) {
  if (!mInterlaced) {
    // SettleInfoFrames may have left the infoframe map selected. Only a write follows, so there is
    // no need to wait for a fetch.
    SelectBank(kHdmiMap, false);
    WriteI2c(kDereplicator, kDereplicatorOff);
  }

  // The match looks at neither the scan nor the field order.
  VexaVesaConfiguration measured;
  measured.SetHActivePixels(mLine.active);
  measured.SetVActiveLines(mFields[0].active);
  // An interlaced source is matched by its field rate: 1080i at 30 frames is looked up as 540
  // lines at 60 Hz.
  measured.SetVFrequency((mInterlaced ? 2 : 1) * VexaVideoFormatInfo::ConvertVideoRateToTicksPerSecond(rate));
  VexaVesaFormat best = VEXA_VesaFormat_Unknown;
  measured.GetBestMatchingVesaFormat(best);
  const VexaVesaFormat vesa = best != VEXA_VesaFormat_Unknown ? best : pass.announced;

  if (Take(kLogVesaFormat)) {
    const char* label = VexaVesaConfiguration::GetLabelString(vesa);
    if (pass.announced != VEXA_VesaFormat_Unknown && pass.announced != vesa) {
      Log(__LINE__, __FILE__, 0, "Inferred format %s is not the same as AVI VIC\n", label);
    }
    Log(__LINE__, __FILE__, 0, "%s mode, selected VESA format: %s\n", pass.hdmi ? "HDMI" : "DVI", label);
  }
  return vesa;
}

bool VexaHDMIInV2Widget::Take(Pending task) {
  const bool pending = mPending & task;
  mPending &= ~task;
  return pending;
}

// A failed read looks like a cleared flag: an event then goes unacknowledged and kHdmiMode reads
// as DVI.
uint32_t VexaHDMIInV2Widget::ReadFlags(const vexa::Field& field) {
  uint32_t value = 0;
  ReadChip(mBus, field, value);
  return value;
}

QazStatus VexaHDMIInV2Widget::GetVideoFormat(VexaVideoFormat& format) {
  format = VEXA_VideoFormat_Unknown;
  VexaVideoConfiguration configuration;
  const QazStatus status = GetVideoConfiguration(&configuration);
  if (QazSucceeded(status)) VEXA_TRY(configuration.GetVideoFormat(format));
  return status;
}

// Reads no register, so the answer is as old as the last PeriodicUpdate.
QazStatus VexaHDMIInV2Widget::GetConnectionStatus(VexaHDMI_ConnectionStatus& status) {
  if (!mSourcePresent) return Assign(status, VEXA_HDMI_ConnectionStatus_NoSource);
  return Assign(status, mPending & kChangeFormat ? VEXA_HDMI_ConnectionStatus_Establishing
                                                 : VEXA_HDMI_ConnectionStatus_Established);
}

QazStatus VexaHDMIInV2Widget::GetDetectedColorspace(VexaHDMIInColorspace& colorspace) {
  return Assign(colorspace, mColorspace);
}

// Selects no map itself, so the HDMI map must be the current one. The lock is checked last because
// NoInput overrides the other two answers.
QazStatus VexaHDMIInV2Widget::GetDVIStatus(VexaHDMIInDVIvsHDMI& mode) {
  bool hdmi = false;
  const QazStatus status = ReadChip(mBus, kHdmiMode, hdmi);
  mode = hdmi ? VEXA_HDMIInDVIvsHDMI_HDMI : VEXA_HDMIInDVIvsHDMI_DVI;
  if (!InputIsLocked()) mode = VEXA_HDMIInDVIvsHDMI_NoInput;
  return status;
}

QazStatus VexaHDMIInV2Widget::GetInputClockPresent(bool& present) {
  uint8_t flags = 0;
  // On failure `present` is left as the caller set it, which in a Pass is false.
  VEXA_TRY(ReadI2c(clockDetectRegAddr, flags));
  present = clockDetectTMDSA.Unpack(flags);
  if (!present) mTmdsMHz = 0;

  const bool changed = gLoggedClockStatus.exchange(flags) != flags;
  // Take stands first so that the bit is cleared even when the flags have changed too.
  if (Take(kLogClock) || changed) {
    const auto lock = [flags](const vexa::Field& flag) { return flag.Unpack(flags) ? "locked" : "no lock"; };
    Log(__LINE__, __FILE__, 0, "TMDS clock %s (%s), VSYNC %s, DE %s\n",
        kClockPresent.Unpack(flags) ? "present" : "absent", lock(clockDetectTMDSA), lock(kVSyncLocked),
        lock(kDeLocked));
  }
  return QAZ_STATUS_SUCCESS;
}

bool VexaHDMIInV2Widget::InputIsLocked() {
  uint8_t flags = 0;
  return QazSucceeded(ReadI2c(detected_deFilterLocked_RegAddr, flags)) && vFilterLocked.Unpack(flags) &&
         deFilterLocked.Unpack(flags);
}

QazStatus VexaHDMIInV2Widget::GetPairedValue(uint8_t reg, uint32_t& value, uint32_t bits, uint32_t shift) {
  std::array<uint8_t, 2> bytes{};
  VEXA_TRY(ReadRun(mBus, reg, bytes));
  // The mask is applied before the shift, so `bits` counts the bits shifted out as well. With 14
  // bits and a shift of 1, bytes 0x08 and 0xCA give 2250 and then 1125.
  const uint32_t word = (bytes[0] << 8 | bytes[1]) & vexa::LowBits(bits);
  return Assign(value, shift < 32 ? word >> shift : 0);
}

QazStatus VexaHDMIInV2Widget::ReadMeasurement(const vexa::Field& field, uint32_t& value) {
  return GetPairedValue(static_cast<uint8_t>(field.offset), value, field.shift + field.width, field.shift);
}

// Stops at the first failed read, which leaves new and old values mixed in mLine. SettleRaster
// rejects such a raster by the status.
QazStatus VexaHDMIInV2Widget::GetDetectedHTiming() {
  VEXA_TRY(ReadMeasurement(kChipHActive, mLine.active));
  VEXA_TRY(ReadMeasurement(kChipHTotal, mLine.total));
  VEXA_TRY(ReadMeasurement(kChipHFrontPorch, mLine.frontPorch));
  VEXA_TRY(ReadMeasurement(kChipHSync, mLine.sync));
  VEXA_TRY(ReadMeasurement(kChipHBackPorch, mLine.backPorch));
  if (Take(kLogHTiming)) {
    Log(__LINE__, __FILE__, 0, "Horiz active %4d,      total %4d,      FP %4d,      sync %4d,      BP %4d\n",
        mLine.active, mLine.total, mLine.frontPorch, mLine.sync, mLine.backPorch);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInV2Widget::GetDetectedVTiming() {
  auto& [first, second] = mFields;
  VEXA_TRY(ReadMeasurement(kChipVTotal[0], first.total));
  VEXA_TRY(ReadMeasurement(kChipVActive[0], first.active));
  VEXA_TRY(ReadMeasurement(kChipVFrontPorch[0], first.frontPorch));
  VEXA_TRY(ReadMeasurement(kChipVBackPorch[0], first.backPorch));
  VEXA_TRY(ReadMeasurement(kChipVSync[0], first.sync));

  // A progressive source keeps this field at zero, so that the sum of both totals is the frame
  // height in either case. mInterlaced must already be settled for this pass.
  second = {};
  if (mInterlaced) {
    VEXA_TRY(ReadMeasurement(kChipVTotal[1], second.total));
    VEXA_TRY(ReadMeasurement(kChipVActive[1], second.active));
    VEXA_TRY(ReadMeasurement(kChipVSync[1], second.sync));
    VEXA_TRY(ReadMeasurement(kChipVFrontPorch[1], second.frontPorch));
    VEXA_TRY(ReadMeasurement(kChipVBackPorch[1], second.backPorch));
  }

  if (Take(kLogVTiming)) {
    Log(__LINE__, __FILE__, 0, "Vert  active %4d/%4d, total %4d/%4d, FP %4d/%4d, Sync %4d/%4d, BP %4d/%4d\n",
        first.active, second.active, first.total, second.total, first.frontPorch, second.frontPorch, first.sync,
        second.sync, first.backPorch, second.backPorch);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIInV2Widget::ReadAVIInfoFrameData(VexaVesaFormat& vesa, VEXA_HDMI_AVI_Params& params) {
  VEXA_TRY(DecodeAviInfoFrame(mBus, mBank, params));
  return Assign(vesa, vexa::hdmi::TimingOfVic(params.vic));
}

QazStatus VexaHDMIInV2Widget::ReadVSIInfoFrameData(VexaHDMI_3D_FORMAT& format3D, VexaHDMI4KStatus& status4K) {
  return DecodeVendorInfoFrame(mBus, mBank, format3D, status4K, [this](const std::string& line) {
    if (Take(kLogVendorInfoFrame)) Log(__LINE__, __FILE__, 0, "%s", line.c_str());
  });
}

QazStatus VexaHDMIInV2Widget::CopyAVIframeData(VEXA_HDMI_AVI_Params& fresh, VEXA_HDMI_AVI_Params& stored) {
  // Take stands first so that the bit is cleared even when the record is new as well.
  if (Take(kLogAviInfoFrame) || fresh != stored) {
    stored = fresh;
    for (const std::string& line : DescribeAvi(stored)) Log(__LINE__, __FILE__, 0, "%s", line.c_str());
  }
  return QAZ_STATUS_SUCCESS;
}
