/*
 * Reads the receiver's status register and turns it into a video format, transport and single
 * measurements. `GetInputStatus` checks the lock flags, matches the measured codes against a table
 * and then lets the payload identifiers refine the result; `GetVideoConfiguration` and
 * `GetVideoFormat` are built on it. Control of the error and reset bits and most single
 * measurements go through `mLayout`, so later generations can reuse them with other bit positions.
 * `Initialize` must succeed before any method that touches registers.
 */
#include "vexa/widgets/sdi/sdi_input_widget.h"

#include "vexa/common/assign.h"
#include "vexa/widgets/sdi/sdi_detection.h"
#include "vexa/widgets/sdi/sdi_input_formats.h"
#include "vexa/widgets/sdi/sdi_input_registers.h"

using namespace vexa;
using namespace vexa::sdi;
using namespace vexa::sdi_input;

namespace {

// Handed to `ReportHardwareFormat` with each match. The third generation passes an empty set there
// instead.
constexpr Conventions kConventions{.sdPixelRate = VEXA_PixelRate_2700, .rgbRange = VEXA_VideoColorRange_Full};

}  // namespace

VexaSDIInputWidget::VexaSDIInputWidget() : VexaSDIInputWidget(kLayout) {}
// Only the reference is kept, so the layout must outlive the widget. Methods that name `kVidStd`,
// `kFrameRate`, `kModeLocked` or `kCrcError` don't follow it and stay with the first generation's
// positions.
VexaSDIInputWidget::VexaSDIInputWidget(const Layout& layout) : mLayout(layout) {}

QazStatus VexaSDIInputWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_SDIInputWidget);
}

QazStatus VexaSDIInputWidget::GetInputStatus(VexaSDIInputStatus& status) {
  // Comes first, so that a failed read further down can't leave the caller with the previous
  // signal's result.
  ClearDetection(status);

  bool locked = false;
  bool modeLocked = false;
  bool badField = false;
  // These reads use the first generation's layout and not `mLayout`, so a generation with another
  // status register has to override the whole method, as the third does.
  VEXA_TRY(mBank.Read(kLayout.locked, locked));
  VEXA_TRY(mBank.Read(kModeLocked, modeLocked));
  VEXA_TRY(mBank.Read(kLayout.badField, badField));
  // No usable signal is a valid answer here: the call succeeds and the status stays cleared. The
  // third generation returns QAZ_STATUS_NO_DATA in the same case.
  if (!locked || !modeLocked || badField) return QAZ_STATUS_SUCCESS;
  status.locked = true;

  VEXA_TRY(MatchHardwareFormat(status));
  if (mIgnoreVpid) return QAZ_STATUS_SUCCESS;

  PayloadIDs ids;
  VEXA_TRY(ReadPayloadIDs(ids));
  // Reached even if no table row matched, since `MatchHardwareFormat` reports that as success too.
  RefineWithinTiming(ids, status);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIInputWidget::MatchHardwareFormat(VexaSDIInputStatus& status) {
  FormatRow measured;
  VEXA_TRY(mBank.Read(kVidStd, measured.vidStd));
  VEXA_TRY(mBank.Read(kFrameRate, measured.frameRate));
  VEXA_TRY(mBank.Read(kLayout.mode, measured.rxMode));
  VEXA_TRY(mBank.Read(kLayout.level, measured.level));

  // The two tables give different readings of the same measurements, and the flag from
  // `SetIgnoreVPID` decides between them. The first matching row wins, so order within a table
  // matters; without a match the status is left as it is.
  for (const FormatRow& row : mUseRgbTable ? sHardwareFormatRGB : sHardwareFormatYUV) {
    if (row.vidStd != measured.vidStd || row.frameRate != measured.frameRate || row.rxMode != measured.rxMode ||
        !CellMatches(row.level, measured.level)) {
      continue;
    }
    const HardwareFormat found{
        .format = row.videoFormat,
        .standard = row.videoStandard,
        .map = row.transportMap,
        .rate = kCommonRateCodes.Decode(row.frameRate).value_or(VEXA_VideoRate_Unknown),
        .mode = kModeCodes.Decode(row.rxMode).value_or(VEXA_SDIIOMode_Unknown),
        .levelA = measured.level == kLevelA,
        .fractional = IsOneOf(row.frameRate, k5994, k2997, k2398),
    };
    ReportHardwareFormat(found, kConventions, status);
    break;
  }
  return QAZ_STATUS_SUCCESS;
}

// A failed read of a valid flag ends the method, but a failed read of an identifier is ignored and
// leaves it 0. `GetVpidA` and `GetVpidB` check the flag once more, so an identifier that vanishes
// in between also stays 0.
QazStatus VexaSDIInputWidget::ReadPayloadIDs(PayloadIDs& ids) {
  auto valid = VEXA_SDIInRxVPIDValid_Unknown;
  VEXA_TRY(GetVpidAValid(valid));
  if (valid == VEXA_SDIInRxVPIDValid_Valid) std::ignore = GetVpidA(ids.linkA);
  VEXA_TRY(GetVpidBValid(valid));
  if (valid == VEXA_SDIInRxVPIDValid_Valid) std::ignore = GetVpidB(ids.linkB);
  return QAZ_STATUS_SUCCESS;
}

// Touches no register. The flags take effect at the next `GetInputStatus`, and each works without
// the other: the RGB table is used even while identifiers are being honoured.
QazStatus VexaSDIInputWidget::SetIgnoreVPID(bool ignoreVpid, bool useRgbTable) {
  mIgnoreVpid = ignoreVpid;
  mUseRgbTable = useRgbTable;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIInputWidget::GetIgnoreVPID(bool& ignoreVpid, bool& useRgbTable) {
  ignoreVpid = mIgnoreVpid;
  useRgbTable = mUseRgbTable;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIInputWidget::GetVideoConfiguration(VexaVideoConfiguration* configuration,
                                                    VexaSDITransport* transport) {
  VexaSDIInputStatus status;
  // Measures anew on every call. The method is virtual, and in the second and third generations it
  // also programs the block, so this seemingly plain getter can write registers there, as can
  // `GetVideoFormat`.
  VEXA_TRY(GetInputStatus(status));
  CopySignal(status, configuration, transport);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIInputWidget::GetVideoFormat(VexaVideoFormat& format) {
  VexaVideoConfiguration configuration;
  VEXA_TRY(GetVideoConfiguration(&configuration, nullptr));
  return configuration.GetVideoFormat(format);
}

QazStatus VexaSDIInputWidget::InitClearErrors() { return mBank.Write(mLayout.clearErrors, false); }

QazStatus VexaSDIInputWidget::ClearErrors() {
  // The second write matters as much as the first: without it the bit would stay set and
  // `GetClearErrors` would go on reporting Trigger.
  return mBank.WriteEach({{mLayout.clearErrors, true}, {mLayout.clearErrors, false}});
}

QazStatus VexaSDIInputWidget::GetClearErrors(VexaSDIInClearErrors& state) {
  // The two values passed to `ReadState` stand for a clear and a set bit, in that order. The
  // getters below follow the same pattern.
  return ReadState(mBank.Exact(), mLayout.clearErrors, state, VEXA_SDIInClearErrors_Normal,
                   VEXA_SDIInClearErrors_Trigger);
}

QazStatus VexaSDIInputWidget::Reset() { return mBank.Write(mLayout.reset, true); }
QazStatus VexaSDIInputWidget::GetResetState(bool& inReset) { return mBank.Exact().Read(mLayout.reset, inReset); }

QazStatus VexaSDIInputWidget::GetFrameRate(VexaVideoRate& rate) {
  rate = VEXA_VideoRate_Unknown;
  return mBank.Exact().ReadCodeOr(kFrameRate, kCommonRateCodes, rate, VEXA_VideoRate_Unknown);
}

QazStatus VexaSDIInputWidget::GetVideoStandard(VexaVideoStandard& standard) {
  standard = VEXA_VideoStandard_Unknown;
  return mBank.Exact().ReadCodeOr(kVidStd, raster::kCodes, standard, VEXA_VideoStandard_Unknown);
}

QazStatus VexaSDIInputWidget::GetVideoRxm(VexaSDIInRxm& family) {
  // The divisor family of the rate: 60 frames a second is 60000/1000, and 59.94 is 60000/1001.
  return ReadState(mBank.Exact(), mLayout.rxm, family, VEXA_SDIInRxm_1000, VEXA_SDIInRxm_1001);
}

QazStatus VexaSDIInputWidget::GetFormatValid(VexaSDIInRxValid& valid) {
  return ReadState(mBank.Exact(), mLayout.locked, valid, VEXA_SDIInRxValid_Invalid, VEXA_SDIInRxValid_Valid);
}

QazStatus VexaSDIInputWidget::GetModeValid(VexaSDIInRxModeValid& valid) {
  return ReadState(mBank.Exact(), kModeLocked, valid, VEXA_SDIInRxModeValid_Invalid, VEXA_SDIInRxModeValid_Valid);
}

QazStatus VexaSDIInputWidget::GetGtxPllLocked(VexaSDIInPllLocked& locked) {
  return ReadState(mBank.Exact(), mLayout.pllLocked, locked, VEXA_SDIInPllLocked_Unlocked, VEXA_SDIInPllLocked_Locked);
}

QazStatus VexaSDIInputWidget::GetDetectedMode(VexaSDIIOMode& mode) {
  mode = VEXA_SDIIOMode_Unknown;
  auto valid = VEXA_SDIInRxModeValid_Unknown;
  VEXA_TRY_EXACT(GetModeValid(valid));
  // Until the mode is locked its code means nothing, so the call succeeds and leaves Unknown.
  if (valid != VEXA_SDIInRxModeValid_Valid) return QAZ_STATUS_SUCCESS;
  mode = VEXA_SDIIOMode_Invalid;
  return mBank.Exact().ReadCodeOr(mLayout.mode, kModeCodes, mode, VEXA_SDIIOMode_Unknown);
}

QazStatus VexaSDIInputWidget::GetDetected3GLevel(VexaSDIIO3GLevel& level) {
  level = VEXA_SDIIO3GLevel_Unknown;
  auto mode = VEXA_SDIIOMode_Unknown;
  VEXA_TRY_EXACT(GetDetectedMode(mode));
  // The level has meaning for 3G alone. HD gives Invalid with success, and so does a mode that
  // isn't locked, because `GetDetectedMode` then succeeds with Unknown.
  if (mode != VEXA_SDIIOMode_3G) return Assign(level, VEXA_SDIIO3GLevel_Invalid);
  return mBank.Exact().ReadCodeOr(mLayout.level, kLevelCodes, level, VEXA_SDIIO3GLevel_Unknown);
}

QazStatus VexaSDIInputWidget::GetVpidAValid(VexaSDIInRxVPIDValid& valid) {
  return ReadState(mBank.Exact(), mLayout.vpidAValid, valid, VEXA_SDIInRxVPIDValid_Invalid,
                   VEXA_SDIInRxVPIDValid_Valid);
}

QazStatus VexaSDIInputWidget::GetVpidBValid(VexaSDIInRxVPIDValid& valid) {
  return ReadState(mBank.Exact(), mLayout.vpidBValid, valid, VEXA_SDIInRxVPIDValid_Invalid,
                   VEXA_SDIInRxVPIDValid_Valid);
}

QazStatus VexaSDIInputWidget::GetCRCErrorState(VexaSDIInRxCRCError& error) {
  return ReadState(mBank.Exact(), kCrcError, error, VEXA_SDIInRxCRCError_None, VEXA_SDIInRxCRCError_Detected);
}

QazStatus VexaSDIInputWidget::GetDetectedBadField(VexaSDIInFieldIntegrity& integrity) {
  integrity = VEXA_SDIInFieldIntegrity_Unknown;
  auto valid = VEXA_SDIInRxValid_Unknown;
  VEXA_TRY_EXACT(GetFormatValid(valid));
  // Asked first, because without lock the bad field bit says nothing and a clear one would pass
  // for FieldOK.
  if (valid != VEXA_SDIInRxValid_Valid) return Assign(integrity, VEXA_SDIInFieldIntegrity_NoLock);
  return ReadState(mBank.Exact(), mLayout.badField, integrity, VEXA_SDIInFieldIntegrity_FieldOK,
                   VEXA_SDIInFieldIntegrity_BadField);
}

// The flag is checked before the register is read, so a link without an identifier fails and
// leaves `vpid` untouched instead of yielding whatever the register holds.
QazStatus VexaSDIInputWidget::GetVpidA(uint32_t& vpid) {
  auto valid = VEXA_SDIInRxVPIDValid_Unknown;
  VEXA_TRY(GetVpidAValid(valid));
  return valid == VEXA_SDIInRxVPIDValid_Valid ? mBank.Read(mLayout.vpidA, vpid) : QAZ_STATUS_FAIL;
}

QazStatus VexaSDIInputWidget::GetVpidB(uint32_t& vpid) {
  auto valid = VEXA_SDIInRxVPIDValid_Unknown;
  VEXA_TRY(GetVpidBValid(valid));
  return valid == VEXA_SDIInRxVPIDValid_Valid ? mBank.Read(mLayout.vpidB, vpid) : QAZ_STATUS_FAIL;
}

QazStatus VexaSDIInputWidget::BuildRegisterIndex() {
  // Describes the first generation's layout, not `mLayout`. The second generation doesn't override
  // this method, which is why raster, crop and blanking registers are listed although this class
  // never uses them.
  const Layout& rx = kLayout;
  Describe(rx.control, {rx.clearErrors, rx.reset});
  Describe(rx.status, {kFrameRate, kVidStd, kFormat, rx.rxm, rx.locked, kModeLocked, rx.pllLocked, rx.mode, rx.level,
                       rx.vpidAValid, rx.vpidBValid, kCrcError, rx.badField});
  Describe(rx.vpidA);
  Describe(rx.vpidB);
  // The raster describes its own registers and hands each back through the lambda, which forwards
  // it to this widget's `Describe`.
  kRaster.DescribeWith([this](const Register& reg, auto fields) { Describe(reg, fields); });
  Describe(rx.crop.control, {rx.crop.stop, rx.crop.start, rx.crop.enable});
  Describe(rx.vBlankSize, {rx.vBlankField1, rx.vBlankField2});
  Describe(kCropMode);
  return QAZ_STATUS_SUCCESS;
}
