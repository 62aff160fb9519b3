/*
 * Drives one sync generator: it picks the reference, sets rate and scan for the input and output
 * sides, chooses the system clock and reports what the genlock and the reference input see.
 * SetConfiguration is the main path: it stores the configuration and transport in virtual
 * registers, then derives the register settings from them through the single setters. The getters
 * for video configuration and format answer from that stored copy, while those for lock and
 * reference decode the status register through tables. Initialize has to come first, since it
 * binds the registers that the other methods use.
 */
#include "vexa/widgets/sync/sync_generator_widget.h"

#include "vexa/common/table.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/sync/output_timing.h"
#include "vexa/widgets/sync/sync_generator_registers.h"

using namespace vexa::sync_generator;

namespace {

// The rows carry no key, so a row's position is its only link to a reference source, and new
// sources have to go in at the matching place. This order is not that of the register codes: free
// run is the third row here but code 8 in kSourceNames.
constexpr _VexaFeature widgetToFeature[] = {
    VEXA_Feature_None,
    VEXA_Feature_SyncGeneratorWidgetSourceExternal,
    VEXA_Feature_SyncGeneratorWidgetSourceFreeRun,
    VEXA_Feature_SyncGeneratorWidgetSourceSDIIn1,
    VEXA_Feature_SyncGeneratorWidgetSourceSDIIn2,
    VEXA_Feature_SyncGeneratorWidgetSourceSDIIn3,
    VEXA_Feature_SyncGeneratorWidgetSourceSDIIn4,
    VEXA_Feature_SyncGeneratorWidgetSourceFiberIn1,
    VEXA_Feature_SyncGeneratorWidgetSourceFiberIn2,
    VEXA_Feature_SyncGeneratorWidgetSourceFiberIn3,
    VEXA_Feature_SyncGeneratorWidgetSourceFiberIn4,
    VEXA_Feature_SyncGeneratorWidgetSourceHDMIIn1,
    VEXA_Feature_SyncGeneratorWidgetSourceHDMIIn2,
    VEXA_Feature_SyncGeneratorWidgetSourceHDMIIn3,
    VEXA_Feature_SyncGeneratorWidgetSourceHDMIIn4,
    VEXA_Feature_SyncGeneratorWidgetSourceCompositeIn1,
    VEXA_Feature_SyncGeneratorWidgetSourceComponentIn1,
};
constexpr vexa::sync::ReferenceSelect kReference{kSource, widgetToFeature};

// Extends the common rate codes for the two rate fields that can be written. Encode and Decode
// both use this table, so a rate set through WriteRate reads back as itself.
constexpr auto frameRateToRegister = vexa::CommonRateCodesAnd({
    {VEXA_VideoRate_4800, 9},
    {VEXA_VideoRate_9600, 10},
    {VEXA_VideoRate_12000, 11},
    {VEXA_VideoRate_4795, 12},
    {VEXA_VideoRate_Unknown, 0},
});

// By code. The genlock chip's own table goes further.
constexpr VexaVideoFormat kLockFormats[] = {
    VEXA_VideoFormat_720x486i_2997,   VEXA_VideoFormat_720x576i_2500,   VEXA_VideoFormat_720x486p_5994,
    VEXA_VideoFormat_720x576p_5000,   VEXA_VideoFormat_1280x720p_6000,  VEXA_VideoFormat_1280x720p_5994,
    VEXA_VideoFormat_1280x720p_5000,  VEXA_VideoFormat_1280x720p_3000,  VEXA_VideoFormat_1280x720p_2997,
    VEXA_VideoFormat_1280x720p_2500,  VEXA_VideoFormat_1280x720p_2400,  VEXA_VideoFormat_1280x720p_2398,
    VEXA_VideoFormat_1920x1080p_6000, VEXA_VideoFormat_1920x1080p_5994, VEXA_VideoFormat_1920x1080p_5000,
    VEXA_VideoFormat_1920x1080p_3000, VEXA_VideoFormat_1920x1080p_2997, VEXA_VideoFormat_1920x1080p_2500,
    VEXA_VideoFormat_1920x1080p_2400, VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080i_3000,
    VEXA_VideoFormat_1920x1080i_2997, VEXA_VideoFormat_1920x1080i_2500,
};
constexpr uint32_t kLockedToOwnSync = 29;

// The values are the codes of kRefLines, which lets GetReferenceInputFormat compare them with the
// raw field. Code 0, an unknown height, has no entry and so matches no row.
enum Lines : uint32_t { k525 = 1, k625 = 2, k750 = 3, k1125 = 4 };

struct ReferenceRow {
  Lines lines;
  VexaVideoRate rate;
  VexaVideoFormat format;
  // A row that leaves this out gets its own format here, so scan makes no difference to it: 525
  // lines at 29.97 give 720x486i whether the progressive bit is set or not.
  VexaVideoFormat ifInterlaced = format;
};

// No pair of lines and rate occurs twice. The search runs through the whole table and would let a
// later duplicate replace an earlier row.
constexpr ReferenceRow kReferenceFormats[] = {
    {k525, VEXA_VideoRate_5994, VEXA_VideoFormat_720x486p_5994},
    {k525, VEXA_VideoRate_2997, VEXA_VideoFormat_720x486i_2997},
    {k525, VEXA_VideoRate_2400, VEXA_VideoFormat_720x486psf_2400},
    {k525, VEXA_VideoRate_2398, VEXA_VideoFormat_720x486psf_2398},
    {k625, VEXA_VideoRate_5000, VEXA_VideoFormat_720x576p_5000},
    {k625, VEXA_VideoRate_2500, VEXA_VideoFormat_720x576i_2500},
    {k750, VEXA_VideoRate_6000, VEXA_VideoFormat_1280x720p_6000},
    {k750, VEXA_VideoRate_5994, VEXA_VideoFormat_1280x720p_5994},
    {k750, VEXA_VideoRate_3000, VEXA_VideoFormat_1280x720p_3000},
    {k750, VEXA_VideoRate_2997, VEXA_VideoFormat_1280x720p_2997},
    {k750, VEXA_VideoRate_2500, VEXA_VideoFormat_1280x720p_2500},
    {k750, VEXA_VideoRate_2400, VEXA_VideoFormat_1280x720p_2400},
    {k750, VEXA_VideoRate_2398, VEXA_VideoFormat_1280x720p_2398},
    {k750, VEXA_VideoRate_5000, VEXA_VideoFormat_1280x720p_5000},
    {k1125, VEXA_VideoRate_6000, VEXA_VideoFormat_1920x1080p_6000},
    {k1125, VEXA_VideoRate_5994, VEXA_VideoFormat_1920x1080p_5994},
    {k1125, VEXA_VideoRate_3000, VEXA_VideoFormat_1920x1080p_3000, VEXA_VideoFormat_1920x1080i_3000},
    {k1125, VEXA_VideoRate_2997, VEXA_VideoFormat_1920x1080p_2997, VEXA_VideoFormat_1920x1080i_2997},
    {k1125, VEXA_VideoRate_2500, VEXA_VideoFormat_1920x1080p_2500, VEXA_VideoFormat_1920x1080i_2500},
    {k1125, VEXA_VideoRate_2400, VEXA_VideoFormat_1920x1080p_2400, VEXA_VideoFormat_2048x1080psf_2400},
    {k1125, VEXA_VideoRate_2398, VEXA_VideoFormat_1920x1080p_2398},
    {k1125, VEXA_VideoRate_5000, VEXA_VideoFormat_1920x1080p_5000},
};

constexpr uint32_t kStartUpVideoDelay = 512;

// A value that is no rate is refused with QAZ_STATUS_RANGE before the register is touched. A rate
// that passes but has no code is written as 0, which the register lists as not valid.
QazStatus WriteRate(const vexa::RegisterBank& bank, const vexa::Field& field, VexaVideoRate rate) {
  return vexa::sync::IsRate(rate) ? bank.Write(field, frameRateToRegister.Encode(rate).value_or(0)) : QAZ_STATUS_RANGE;
}

// Only success itself counts: any other status leaves no rate.
QazStatus ReadRate(const vexa::RegisterBank& bank, const vexa::Field& field, VexaVideoRate& rate) {
  uint32_t code = 0;
  const QazStatus status = bank.Exact().Read(field, code);
  if (!vexa::IsExactSuccess(status)) {
    rate = VEXA_VideoRate_Unknown;
    return status;
  }
  const auto decoded = frameRateToRegister.Decode(code);
  // The read worked, but the code has no rate in the table, 13 for instance if the common codes
  // lack it too. The caller's rate is not assigned in this case.
  if (!decoded) return QAZ_STATUS_FAIL;
  rate = *decoded;
  return status;
}

// Turns a getter of a format into one of a configuration. The configuration is changed only after
// the read has succeeded, and a format of Unknown is passed on to SetVideoFormat like any other.
QazStatus SetFormatFrom(VexaSyncGeneratorWidget& widget, QazStatus (VexaSyncGeneratorWidget::*read)(VexaVideoFormat&),
                        VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  VEXA_TRY((widget.*read)(format));
  return configuration->SetVideoFormat(format);
}

}  // namespace

// The base comes first because the bindings below depend on the control and instance it is given.
// A failure to bind the block's own registers ends the call before the virtual ones are bound.
QazStatus VexaSyncGeneratorWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_SyncGeneratorWidget));
  BindVirtualRegisters(VEXA_Feature_SyncGeneratorVirtual);
  return QAZ_STATUS_SUCCESS;
}

// Leaves an empty configuration and transport in the virtual registers, so that nothing from an
// earlier session is taken for the current setting.
QazStatus VexaSyncGeneratorWidget::InitializeHardware() {
  VEXA_TRY(SetFrameBufferOutputDelay(0));
  VEXA_TRY(SetVideoOutputDelay(kStartUpVideoDelay));
  return StoreConfiguration({}, {});
}

QazStatus VexaSyncGeneratorWidget::SetReferenceSource(VexaSyncGeneratorReferenceSource source) {
  return kReference.Write(mBank, mFeatures, source);
}

QazStatus VexaSyncGeneratorWidget::GetReferenceSource(VexaSyncGeneratorReferenceSource& source) {
  return kReference.Read(mBank.Exact(), mFeatures, source);
}

// The configuration sets the input side and the clock, and the transport sets the output side, so
// the two sides may run at different rates. With a 1080p 59.94 configuration and a transport at
// 29.97, register 0 gets code 2 and register 1 gets code 4. The steps stop at the first failure
// and nothing is rolled back. The last parameter has no effect here; the V3 widget stores it.
QazStatus VexaSyncGeneratorWidget::SetConfiguration(const VexaVideoConfiguration* configuration,
                                                    const VexaSDITransport* transport, bool) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  const auto input = vexa::sync::CadenceOf(configuration);
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  VEXA_TRY(configuration->GetVideoFormat(format));
  // Declared outside the branch because transport may point to it until the end of the method.
  VexaSDITransport usual;
  if (transport == nullptr) {
    usual.SetDefaultFormat(format, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
    transport = &usual;
  }
  // Stored before the registers are written, so after a failure further down the stored copy
  // already describes the new setting while the registers may still hold part of the old one.
  VEXA_TRY(StoreConfiguration(*configuration, *transport));

  VEXA_TRY(SetFrameRate(input.rate));
  VEXA_TRY(SetProgressiveMode(input.progressive));

  VexaVideoRate outputRate = VEXA_VideoRate_Unknown;
  VEXA_TRY(transport->GetVideoFrameRate(outputRate));
  VEXA_TRY(SetOutputFrameRate(outputRate));
  VEXA_TRY(SetOutputProgressiveMode(transport->IsProgressive()));
  // Integer rates such as 60 or 25 take the 148.5 MHz clock, and fractional ones such as 59.94
  // take 148.35. The choice follows the configuration's rate, not the transport's.
  return vexa::SuccessUnlessFailed(SetSystemSourceClock(
      input.integerRate ? VEXA_SyncGeneratorSystemSourceClock_148p5 : VEXA_SyncGeneratorSystemSourceClock_148p35));
}

QazStatus VexaSyncGeneratorWidget::GetVideoConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // Read into a local first, so that a failed load leaves the caller's configuration as it was.
  VexaVideoConfiguration stored;
  VEXA_TRY(LoadState(&stored, kConfiguration));
  *configuration = stored;
  return QAZ_STATUS_SUCCESS;
}

// Passes no transport, so the usual one for the format is used. The call is virtual: in the V3
// widget it reaches the override with false and so also clears the stored E-to-E flag.
QazStatus VexaSyncGeneratorWidget::SetVideoFormat(VexaVideoFormat format) {
  const VexaVideoConfiguration configuration(format);
  return SetConfiguration(&configuration, nullptr, false);
}

QazStatus VexaSyncGeneratorWidget::GetVideoFormat(VexaVideoFormat& format) {
  // Set first, so the caller has Unknown and not an old value if the stored configuration cannot
  // be read.
  format = VEXA_VideoFormat_Unknown;
  return vexa::sync::FormatFrom(*this, &VexaSyncGeneratorWidget::GetVideoConfiguration, format);
}

// Two separate writes. If the second fails, the new configuration stands beside the old transport.
QazStatus VexaSyncGeneratorWidget::StoreConfiguration(const VexaVideoConfiguration& configuration,
                                                      const VexaSDITransport& transport) {
  VEXA_TRY(StoreState(&configuration, kConfiguration));
  return StoreState(&transport, kTransport);
}

QazStatus VexaSyncGeneratorWidget::LoadConfiguration(VexaVideoConfiguration& configuration,
                                                     VexaSDITransport& transport) {
  VEXA_TRY(LoadState(&configuration, kConfiguration));
  return LoadState(&transport, kTransport);
}

// The input and output pairs below differ only in the field they pass, so range checks and
// handling of unknown codes are the same for both sides.
QazStatus VexaSyncGeneratorWidget::SetFrameRate(VexaVideoRate rate) { return WriteRate(mBank, kInputRate, rate); }
QazStatus VexaSyncGeneratorWidget::GetFrameRate(VexaVideoRate& rate) { return ReadRate(mBank, kInputRate, rate); }
QazStatus VexaSyncGeneratorWidget::SetProgressiveMode(bool progressive) { return mBank.Write(kInputScan, progressive); }
QazStatus VexaSyncGeneratorWidget::GetProgressiveMode(bool& progressive) {
  return vexa::SuccessUnlessFailed(mBank.Read(kInputScan, progressive));
}

QazStatus VexaSyncGeneratorWidget::SetOutputFrameRate(VexaVideoRate rate) {
  return WriteRate(mBank, kOutputRate, rate);
}

QazStatus VexaSyncGeneratorWidget::GetOutputFrameRate(VexaVideoRate& rate) {
  return ReadRate(mBank, kOutputRate, rate);
}

QazStatus VexaSyncGeneratorWidget::SetOutputProgressiveMode(bool progressive) {
  return mBank.Write(kOutputScan, progressive);
}

QazStatus VexaSyncGeneratorWidget::GetOutputProgressiveMode(bool& progressive) {
  return vexa::SuccessUnlessFailed(mBank.Read(kOutputScan, progressive));
}

QazStatus VexaSyncGeneratorWidget::SetFrameBufferOutputDelay(uint32_t delay) {
  return mBank.Write(kFrameBufferDelay, delay);
}

QazStatus VexaSyncGeneratorWidget::GetFrameBufferOutputDelay(uint32_t& delay) {
  return mBank.Read(kFrameBufferDelay, delay);
}

QazStatus VexaSyncGeneratorWidget::SetVideoOutputDelay(uint32_t delay) { return mBank.Write(kVideoDelay, delay); }
QazStatus VexaSyncGeneratorWidget::GetFrameVideoOutputDelay(uint32_t& delay) { return mBank.Read(kVideoDelay, delay); }

// The clock's number goes into the bit without a table, so the enum has to keep the register's
// codes, 0 for 148.35 and 1 for 148.5. Anything above 148p5, which is the upper limit given here,
// is refused with QAZ_STATUS_RANGE.
QazStatus VexaSyncGeneratorWidget::SetSystemSourceClock(VexaSyncGeneratorSystemSourceClock clock) {
  return vexa::sync::WriteUpTo(mBank, kClock, clock, VEXA_SyncGeneratorSystemSourceClock_148p5, QAZ_STATUS_RANGE);
}

QazStatus VexaSyncGeneratorWidget::GetSystemSourceClock(VexaSyncGeneratorSystemSourceClock& clock) {
  // Set before the read, so a failure leaves Invalid and not a clock that could be mistaken for a
  // real one.
  clock = VEXA_SyncGeneratorSystemSourceClock_Invalid;
  return mBank.Exact().Read(kClock, clock);
}

// Reads the status word once, so the four bits belong to the same moment. All have to be set:
// 0x0F000000 counts as locked, 0x07000000 does not, because the 24.576 MHz lock is missing. A
// failed read also gives false, so the caller cannot tell it from a lost lock.
bool VexaSyncGeneratorWidget::IsLocked() {
  constexpr uint32_t kAllLocks = kLock27.Mask() | kLock14835.Mask() | kLock1485.Mask() | kLockAudio.Mask();
  uint32_t word = 0;
  return vexa::IsExactSuccess(mBank.Exact().Read(kStatus, word)) && (word & kAllLocks) == kAllLocks;
}

QazStatus VexaSyncGeneratorWidget::GetLockConfiguration(VexaVideoConfiguration* configuration) {
  return SetFormatFrom(*this, &VexaSyncGeneratorWidget::GetLockFormat, configuration);
}

QazStatus VexaSyncGeneratorWidget::GetLockFormat(VexaVideoFormat& format) {
  uint32_t code = 0;
  VEXA_TRY(mBank.Read(kLockFormat, code));
  // Locked to its own sync, it reports its own format; where that cannot be read, the failure is reported.
  if (code == kLockedToOwnSync) return GetVideoFormat(format);
  // Codes past the end of the table, from 23 on apart from 29, give Unknown with success. Code 21,
  // for example, gives 1080i 29.97.
  const VexaVideoFormat* known = vexa::RowAt(kLockFormats, code);
  format = known != nullptr ? *known : VEXA_VideoFormat_Unknown;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSyncGeneratorWidget::GetReferenceInputConfiguration(VexaVideoConfiguration* configuration) {
  return SetFormatFrom(*this, &VexaSyncGeneratorWidget::GetReferenceInputFormat, configuration);
}

// Looks up the height and rate that the status register reports, then lets the scan bit choose
// between the row's two formats. Lines code 4 with 29.97 gives 1080p when the bit is set and 1080i
// when it is clear. If no row fits, the result is Unknown with success, so callers have to check
// the format as well as the status.
QazStatus VexaSyncGeneratorWidget::GetReferenceInputFormat(VexaVideoFormat& format) {
  uint32_t lines = 0;
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
  bool progressive = false;
  VEXA_TRY(mBank.Read(kRefLines, lines));
  // A code outside the common rates becomes Unknown instead of a failure. No row has that rate, so
  // the format then ends as Unknown too.
  VEXA_TRY(mBank.ReadCodeOr(kRefRate, vexa::kCommonRateCodes, rate, VEXA_VideoRate_Unknown));
  VEXA_TRY(mBank.Read(kRefScan, progressive));

  format = VEXA_VideoFormat_Unknown;
  for (const ReferenceRow& row : kReferenceFormats) {
    if (row.lines == lines && row.rate == rate) format = progressive ? row.format : row.ifInterlaced;
  }
  return QAZ_STATUS_SUCCESS;
}

// The base has no E-to-E flag or output delay, so these four fail and leave their arguments
// untouched. The V3 widget overrides them.
QazStatus VexaSyncGeneratorWidget::SetEtoEModeTiming(bool) { return QAZ_STATUS_FAIL; }
QazStatus VexaSyncGeneratorWidget::GetEtoEModeTiming(bool&) { return QAZ_STATUS_FAIL; }
QazStatus VexaSyncGeneratorWidget::SetOutputDelay(int, int) { return QAZ_STATUS_FAIL; }
QazStatus VexaSyncGeneratorWidget::GetOutputDelay(int&, int&) { return QAZ_STATUS_FAIL; }

// The bit means disabled when set, so true is what turns I2C off.
QazStatus VexaSyncGeneratorWidget::DisableI2C() { return mBank.Write(kI2cDisabled, true); }

// Succeeds without describing anything if there are no features or the board has no sync
// generator. A field added to the register header shows up in the index only once it is listed
// here under its own register.
QazStatus VexaSyncGeneratorWidget::BuildRegisterIndex() {
  if (mFeatures == nullptr || !mFeatures->QueryExist(VEXA_Feature_SyncGeneratorWidget)) return QAZ_STATUS_SUCCESS;
  Describe(kInputSide, {kInputRate, kInputScan, kSource, kStrobeMode, kClock, kI2cDisabled});
  Describe(kOutputSide, {kOutputRate, kOutputScan});
  Describe(kFrameBufferDelay);
  Describe(kVideoDelay);
  Describe(kStatus, {kRefLines, kRefRate, kRefScan, kLockFormat, kLock27, kLock14835, kLock1485, kLockAudio});
  return QAZ_STATUS_SUCCESS;
}
