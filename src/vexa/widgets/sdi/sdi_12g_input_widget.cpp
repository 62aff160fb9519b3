/*
 * Turns the receiver's raw registers into a description of the incoming signal. GetInputStatus
 * drives the main path: the result is cleared, the lock and the field flags are judged, the raw
 * codes are matched against sHardwareFormat, the matching row fills the result, and the payload
 * identifiers then refine it. GetVideoConfiguration and GetVideoFormat are built on that path. The
 * single getters read and decode one register field each, most of them after asking for the lock.
 * No result is cached, so each call reads the registers again and the signal may change between
 * two reads.
 */
#include "vexa/widgets/sdi/sdi_12g_input_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/widgets/sdi/sdi_12g_input_formats.h"
#include "vexa/widgets/sdi/sdi_12g_input_registers.h"
#include "vexa/widgets/sdi/sdi_detection.h"

using namespace vexa;
using namespace vexa::sdi;
using namespace vexa::sdi_12g;
using namespace vexa::sdi_12g::input;

namespace {

// The block measures the scan of the transport only. On an interlaced one, the picture is taken to be progressive
// wherever no interlaced picture is in use.
bool IsProgressivePicture(const VexaFormatDetect12G& measured) {
  // Any other raster is progressive on the wire already, so only the two interlaced 1080-line
  // codes and SD need the tests below.
  if (!IsOneOf(measured.vidStd, kSDRaster, k1080i, k2K1080i)) return true;
  // An interlaced raster on 3G level B counts as progressive at whatever rate it runs.
  if (measured.rxMode == k3G && measured.sdiLevel == kLevelB) return true;
  // At these two rates an interlaced transport is read as one progressive picture sent in two
  // segments.
  if (IsOneOf(measured.frameRate, k2398, k2400)) return true;
  // The 2048-wide raster is read as progressive at three more rates. At k2997 outside 3G level B,
  // k2K1080i therefore gives true while k1080i gives false.
  return measured.vidStd == k2K1080i && IsOneOf(measured.frameRate, k2500, k2997, k3000);
}

// The row must come first: its level and family may be all ones, which accepts either measured
// value. The other four cells have to be equal.
bool Matches(const VexaFormatDetect12G& row, const VexaFormatDetect12G& measured) {
  return row.rxMode == measured.rxMode && CellMatches(row.sdiLevel, measured.sdiLevel) &&
         row.vidStd == measured.vidStd && row.frameRate == measured.frameRate &&
         row.progressive == measured.progressive && CellMatches(row.rxm, measured.rxm);
}

// Builds the set of field flags that count for a signal, with one bit per stream. 12G without
// level B uses link A of four lanes, streams 0, 2, 4 and 6, which gives 0x55. 6G level B uses both
// links of two lanes and gives 0x0F. An unknown mode falls to one lane and gives 0x01, so stream
// 0A is still judged.
uint32_t BadFieldMask(VexaSDIIOMode mode, VexaSDIIO3GLevel level) {
  const uint32_t lanes = mode == VEXA_SDIIOMode_12G ? 4 : mode == VEXA_SDIIOMode_6G ? 2 : 1;
  // HD and SD have no second link, so a level B code is ignored for them.
  const bool linkB =
      level == VEXA_SDIIO3GLevel_B && IsOneOf(mode, VEXA_SDIIOMode_3G, VEXA_SDIIOMode_6G, VEXA_SDIIOMode_12G);
  uint32_t mask = 0;
  // Even streams are link A and odd ones link B, so a step of 2 passes over link B.
  for (uint32_t stream = 0; stream < 2 * lanes; stream += linkB ? 1 : 2) mask |= kBadField[stream].Mask();
  return mask;
}

}  // namespace

// The base class has to take the control and the instance before the registers of that instance
// can be bound.
QazStatus VexaSDI12gInputWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_SDI12gInputWidget);
}

QazStatus VexaSDI12gInputWidget::InitializeHardware() { return QAZ_STATUS_SUCCESS; }

QazStatus VexaSDI12gInputWidget::GetInputStandard(VexaVideoStandard& standard) {
  // Without a lock the codes describe no signal, so the registers are not even read.
  if (!IsRxLocked()) return Assign(standard, VEXA_VideoStandard_Unknown);
  uint32_t code = 0;
  VEXA_TRY(mBank.Read(kVidStd, code));
  // One raster code stands for both SD standards, and only the frame rate tells them apart. Any
  // other code decodes by itself, and a code without an entry gives Unknown with success.
  if (code != kSDRaster)
    return Assign(standard, kReceivedRasterCodes.Decode(code).value_or(VEXA_VideoStandard_Unknown));

  auto rate = VEXA_VideoRate_Unknown;
  VEXA_TRY(GetInputFrameRate(rate));
  return Assign(standard, SDStandardAt(rate));
}

QazStatus VexaSDI12gInputWidget::GetInputFrameRate(VexaVideoRate& rate) {
  if (!IsRxLocked()) return Assign(rate, VEXA_VideoRate_Unknown);
  return mBank.ReadCodeOr(kFrameRate, kCommonRateCodes, rate, VEXA_VideoRate_Unknown);
}

QazStatus VexaSDI12gInputWidget::GetVideoRxm(VexaSDI12gInRxm& family) {
  if (!IsRxLocked()) return Assign(family, VEXA_SDI12gInRxm_Unknown);
  // A clear bit gives the first of the two values and a set bit the second. The flags of single
  // streams below are read in the same way.
  return ReadState(mBank, kRxm, family, VEXA_SDI12gInRxm_1000, VEXA_SDI12gInRxm_1001);
}

QazStatus VexaSDI12gInputWidget::GetDetectedMode(VexaSDIIOMode& mode) {
  // Set before anything can return, so that the caller does not keep an old mode when there is no
  // lock.
  mode = VEXA_SDIIOMode_Unknown;
  if (!IsRxLocked()) return QAZ_STATUS_SUCCESS;
  // A failed read is reported, where its Unknown would otherwise pass for a measurement.
  return SuccessUnlessFailed(mBank.ReadCodeOr(kMode, kModeCodes12G, mode, VEXA_SDIIOMode_Unknown));
}

QazStatus VexaSDI12gInputWidget::GetDetected3GLevel(VexaSDIIO3GLevel& level) {
  level = VEXA_SDIIO3GLevel_Unknown;
  if (!IsRxLocked()) return QAZ_STATUS_SUCCESS;
  auto mode = VEXA_SDIIOMode_Unknown;
  VEXA_TRY(GetDetectedMode(mode));
  // The level has no meaning at these two rates, so Invalid is given in place of whatever the
  // level bit holds. This is why the mode has to be known before the level is read.
  if (IsOneOf(mode, VEXA_SDIIOMode_HD, VEXA_SDIIOMode_SD)) return Assign(level, VEXA_SDIIO3GLevel_Invalid);
  return mBank.ReadCodeOr(kLevel, kLevelCodes, level, VEXA_SDIIO3GLevel_Unknown);
}

QazStatus VexaSDI12gInputWidget::InitClearErrors() { return mBank.Write(kClearErrors, false); }

QazStatus VexaSDI12gInputWidget::ClearErrors() {
  // Both values go to the same bit, so they must be two separate writes in this order: the first
  // raises the clear, and the second ends it so that errors can be counted again.
  return mBank.Exact().WriteEach({{kClearErrors, true}, {kClearErrors, false}});
}

QazStatus VexaSDI12gInputWidget::GetBadFieldStatus(VexaSDI12gInputLink link, VexaSDI12gInRxBadFieldStatus& status) {
  const Field* flag = RowAt(kBadField, link);
  // A link outside the table is refused before any register is touched, and the status is left as
  // it was.
  if (flag == nullptr) return QAZ_STATUS_RANGE;
  return ReadState(mBank, *flag, status, VEXA_SDI12gInRxBadFieldStatus_FieldOK, VEXA_SDI12gInRxBadFieldStatus_BadField);
}

QazStatus VexaSDI12gInputWidget::GetVpidValid(VexaSDI12gInputLink link, VexaSDI12gInRxVPIDValid& valid) {
  const Field* flag = RowAt(kVpidValid, link);
  if (flag == nullptr) return QAZ_STATUS_RANGE;
  return ReadState(mBank, *flag, valid, VEXA_SDI12gInRxVPIDValid_Invalid, VEXA_SDI12gInRxVPIDValid_Valid);
}

// Reads the identifier only while the stream's valid flag is set. In every other case the method
// itself leaves vpid alone, and ProcessVpid relies on that to keep a missing identifier at 0.
QazStatus VexaSDI12gInputWidget::GetVpid(VexaSDI12gInputLink link, uint32_t& vpid) {
  auto valid = VEXA_SDI12gInRxVPIDValid_Unknown;
  VEXA_TRY(GetVpidValid(link, valid));
  const Field* word = RowAt(kVpid, link);
  if (word == nullptr) return QAZ_STATUS_RANGE;
  return valid == VEXA_SDI12gInRxVPIDValid_Valid ? mBank.Read(*word, vpid) : QAZ_STATUS_FAIL;
}

QazStatus VexaSDI12gInputWidget::GetVpidA(uint32_t& vpid) { return GetVpid(VEXA_SDI12gInputLink_0A, vpid); }
QazStatus VexaSDI12gInputWidget::GetVpidB(uint32_t& vpid) { return GetVpid(VEXA_SDI12gInputLink_0B, vpid); }

QazStatus VexaSDI12gInputWidget::GetInputStatus(VexaSDI12gInputStatus& status) {
  // Statuses that are not failures become plain success, so callers need to tell only success from
  // failure.
  return vexa::SuccessUnlessFailed(ProcessInputStatus(status));
}

QazStatus VexaSDI12gInputWidget::SetFormatLock(bool enable) { return mBank.Write(kFormatLock, enable); }
QazStatus VexaSDI12gInputWidget::GetFormatLock(bool& enabled) { return mBank.Exact().Read(kFormatLock, enabled); }

QazStatus VexaSDI12gInputWidget::GetDetectedBadField(VexaSDI12gInFieldIntegrity& integrity) {
  auto valid = VEXA_SDI12gInRxValid_Invalid;
  // Anything short of exact success counts as not knowing, which is kept apart from NoLock.
  if (const QazStatus status = GetFormatValid(valid); !IsExactSuccess(status)) {
    integrity = VEXA_SDI12gInFieldIntegrity_Unknown;
    return status;
  }
  if (valid != VEXA_SDI12gInRxValid_Valid) return Assign(integrity, VEXA_SDI12gInFieldIntegrity_NoLock);

  auto level = VEXA_SDIIO3GLevel_Unknown;
  auto mode = VEXA_SDIIOMode_Unknown;
  // Level and mode together choose which streams are judged, so both are needed before the flags
  // are read.
  VEXA_TRY(GetDetected3GLevel(level));
  VEXA_TRY(GetDetectedMode(mode));

  // Set ahead of the register read, so that a failed read leaves Unknown and not a verdict.
  integrity = VEXA_SDI12gInFieldIntegrity_Unknown;
  uint32_t bad = 0;
  // The mask drops the streams that are not in use. With 0x55, a flag on stream 1 (0x02) is
  // ignored, while one on stream 2 (0x04) makes the field bad. The bits stay unshifted, as only
  // zero or not zero matters.
  VEXA_TRY_EXACT(mBank.Exact().ReadMasked(kBadFields.offset, bad, BadFieldMask(mode, level), 0));
  return Assign(integrity, bad == 0 ? VEXA_SDI12gInFieldIntegrity_FieldOK : VEXA_SDI12gInFieldIntegrity_BadField);
}

bool VexaSDI12gInputWidget::IsRxLocked() {
  bool locked = false;
  // The bit counts only after a read that succeeded, so callers get one plain answer and no error
  // to handle.
  return QazSucceeded(mBank.Read(kLocked, locked)) && locked;
}

QazStatus VexaSDI12gInputWidget::SetHFilterCount(uint32_t count) { return mBank.Write(kHFilterCount, count); }
QazStatus VexaSDI12gInputWidget::GetHFilterCount(uint32_t& count) { return mBank.Read(kHFilterCount, count); }

QazStatus VexaSDI12gInputWidget::GetFormatValid(VexaSDI12gInRxValid& valid) {
  return Assign(valid, IsRxLocked() ? VEXA_SDI12gInRxValid_Valid : VEXA_SDI12gInRxValid_Invalid);
}

QazStatus VexaSDI12gInputWidget::GetModeValid(VexaSDI12gInRxModeValid& valid) {
  return Assign(valid, IsRxLocked() ? VEXA_SDI12gInRxModeValid_Valid : VEXA_SDI12gInRxModeValid_Invalid);
}

QazStatus VexaSDI12gInputWidget::GetVideoConfiguration(VexaVideoConfiguration* configuration,
                                                       VexaSDITransport* transport) {
  VexaSDI12gInputStatus status;
  VEXA_TRY(GetInputStatus(status));
  // Reached only after a successful detection, so the caller's objects stay untouched when no
  // signal is recognised.
  CopySignal(status, configuration, transport);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDI12gInputWidget::GetVideoFormat(VexaVideoFormat& format) {
  VexaVideoConfiguration configuration;
  VEXA_TRY(GetVideoConfiguration(&configuration, nullptr));
  return configuration.GetVideoFormat(format);
}

QazStatus VexaSDI12gInputWidget::ProcessInputStatus(VexaSDI12gInputStatus& status) {
  // Cleared first, so that an early return does not leave the description of an earlier signal in
  // the caller's structure.
  ClearDetection(status);
  uint32_t index = 0;
  VEXA_TRY(DetectInputStatus(status, index));
  const VexaFormatDetect12G* row = RowAt(sHardwareFormat, index);
  if (row == nullptr) return QAZ_STATUS_NO_DATA;
  // The only failure of this step is a null row, which has just been ruled out. It has to run
  // before ProcessVpid, which refines what it reports.
  std::ignore = SetupConfigFromHardware(row, status);
  return ProcessVpid(status, row->videoFormat, row->videoStandard);
}

QazStatus VexaSDI12gInputWidget::DetectInputStatus(VexaSDI12gInputStatus& status, uint32_t& index) {
  // GetDetectedBadField asks for the lock again by itself. Holding this earlier answer as well
  // means that a lock gained between the two reads is not yet accepted.
  const bool locked = IsRxLocked();
  auto integrity = VEXA_SDI12gInFieldIntegrity_Unknown;
  VEXA_TRY(GetDetectedBadField(integrity));
  if (!locked || integrity != VEXA_SDI12gInFieldIntegrity_FieldOK) return QAZ_STATUS_NO_DATA;
  // Set before the table search, so a locked signal with an unknown raster still shows as locked
  // although NO_DATA is returned.
  status.locked = true;

  VexaFormatDetect12G measured;
  // The codes are kept raw, because the table rows hold hardware codes too and are compared
  // without decoding.
  VEXA_TRY(mBank.Read(kVidStd, measured.vidStd));
  VEXA_TRY(mBank.Read(kFrameRate, measured.frameRate));
  VEXA_TRY(mBank.Read(kMode, measured.rxMode));
  VEXA_TRY(mBank.Read(kLevel, measured.sdiLevel));
  VEXA_TRY(mBank.Read(kRxm, measured.rxm));
  // Has to come after the reads, since it is worked out from the raster, rate, mode and level.
  measured.progressive = IsProgressivePicture(measured);

  // The first matching row wins, so where rows with all-ones cells overlap others, their order in
  // the table decides. The index found here is the method's result.
  for (index = 0; index < std::size(sHardwareFormat); ++index) {
    if (Matches(sHardwareFormat[index], measured)) return QAZ_STATUS_SUCCESS;
  }
  return QAZ_STATUS_NO_DATA;
}

QazStatus VexaSDI12gInputWidget::ProcessVpid(VexaSDI12gInputStatus& status, VexaVideoFormat /*format*/,
                                             VexaVideoStandard standard) {
  // An identifier that is absent or cannot be read stays 0.
  PayloadIDs ids;
  std::ignore = GetVpid(VEXA_SDI12gInputLink_0A, ids.linkA);
  std::ignore = GetVpid(VEXA_SDI12gInputLink_0B, ids.linkB);
  // The standard of the matched row is the limit: the identifiers may refine the result within it
  // but not replace the measured raster.
  RefineWithinStandard(ids, standard, status);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDI12gInputWidget::SetupConfigFromHardware(const VexaFormatDetect12G* row,
                                                         VexaSDI12gInputStatus& status) {
  if (row == nullptr) return QAZ_STATUS_NULL;
  // Translates the row's hardware codes into enumerations, with Unknown for a code that has none.
  // An all-ones cell equals neither kLevelA nor k1001, so such a row is reported as not level A or
  // not fractional.
  const HardwareFormat found{
      .format = row->videoFormat,
      .standard = row->videoStandard,
      .map = row->transportMap,
      .rate = kCommonRateCodes.Decode(row->frameRate).value_or(VEXA_VideoRate_Unknown),
      .mode = kModeCodes12G.Decode(row->rxMode).value_or(VEXA_SDIIOMode_Unknown),
      .levelA = row->sdiLevel == kLevelA,
      .fractional = row->rxm == k1001,
  };
  ReportHardwareFormat(found, {.knows4K = true}, status);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDI12gInputWidget::BuildRegisterIndex() {
  Describe(kConfig.Named("RXConfig"), {kClearErrors, kNumLanes, kFormatLock});
  for (const Field& enable : kRateEnables) DescribeField(enable);
  // This register and its fields are shared with the transmitter, so they are given receiver names
  // here, and the bit rate also gets the receiver's own value names.
  Describe(kSignal.Named("RXStatus1"),
           {kVidStd, kFrameRate, kMode.Named("RXMode"), kLevel, kBitRate.Named("RXBitRate").Values(kBitRateNames)});
  Describe(kStatus, {kRxm, kLocked, kPllSelect, kCdrLocked, kPll0Locked, kPll1Locked, kHFilterCount});

  const auto describe = [this](const Field& field, const std::string& name) {
    DescribeField(field.Named(name.c_str()));
  };
  Describe(kBadFields);
  for (uint32_t stream = 0; stream < kStreams; ++stream) describe(kBadField[stream], NameOf(kBadField, stream));
  Describe(kVpidStatus);
  for (uint32_t stream = 0; stream < kStreams; ++stream) describe(kVpidValid[stream], NameOf(kVpidValid, stream));

  for (uint32_t stream = 0; stream < kStreams; ++stream) {
    const uint32_t offset = kVpid[stream].offset;
    Describe({offset, NameOf(kVpid, stream).c_str()});
    for (uint32_t byte = 0; byte < kPayloadBytes; ++byte) {
      describe(PayloadByteField(offset, byte), PayloadByteName(stream, byte));
    }
  }

  // Stream 5 gives 5 / 2 = 2 and 5 % 2 = 1, so its name is Lane2LinkB.
  const auto laneAndLink = [](uint32_t stream) { return Format("Lane%uLink%c", stream / 2, "AB"[stream % 2]); };
  Describe(kErrors);
  for (uint32_t stream = 0; stream < kStreams; ++stream) {
    describe(kLumaCrcError[stream], "CRCErr " + laneAndLink(stream) + " Y");
    describe(kChromaCrcError[stream], "CRCErr " + laneAndLink(stream) + " C");
  }
  // A second loop keeps the index in bit order, since these flags all lie above the CRC pairs.
  for (uint32_t stream = 0; stream < kStreams; ++stream) {
    describe(kBadFieldError[stream], "BadFieldErr " + laneAndLink(stream));
  }
  return QAZ_STATUS_SUCCESS;
}
