/*
 * Keeps what clients ask of an HDMI output and hands it to a monitor thread, instead of
 * programming the hardware in the setters. A setter compares its value with the settings in force
 * and, if needed, puts it in mPending and raises a flag in mChanges; the getters return mCurrent.
 * The virtual registers hold a stored copy of mCurrent, which is read back before each comparison.
 * mConfigurationLock guards the settings, the flags and the names. The thread itself only loads
 * the state and then runs the subclass's Watch. Source selection and raw register access go
 * straight to the registers.
 */
#include "vexa/widgets/hdmi/hdmi_out_v4_base.h"

#include "qaz/debug.h"
#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_link.h"
#include "vexa/widgets/hdmi/output_support.h"
#include "vexa/widgets/hdmi/reports.h"

namespace vexa {

using namespace hdmi_out_v4;

HDMIOutV4Base::HDMIOutV4Base(const Generation& generation) : mGeneration(generation), mClass(generation.className) {
  // The sink object fetches EDID data through this widget, which it is given by address.
  mSink.SetRegisterCallback(ReadEDIDRegister, this);
}

// The register banks can be bound only once the widget has its device and instance, so the base
// class comes first.
QazStatus HDMIOutV4Base::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(mGeneration.registers));
  BindVirtualRegisters(mGeneration.virtualRegisters);
  return QAZ_STATUS_SUCCESS;
}

QazStatus HDMIOutV4Base::SetMonitorState(bool on) { return mMonitor.SetState(on); }
QazStatus HDMIOutV4Base::GetMonitorState(bool& on) { return Assign(on, mMonitor.IsOn()); }

void HDMIOutV4Base::MonitorThreadStatic(QazThread* thread, void* context) {
  // A void pointer can only be cast back to the type it came from, so the thread has to be started
  // with an HDMIOutV4Base pointer, not with one to a subclass.
  if (context != nullptr) static_cast<HDMIOutV4Base*>(context)->MonitorThread(thread);
}

void HDMIOutV4Base::MonitorThread(QazThread* thread) {
  if (thread == nullptr) return;
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::MonitorThread start", mClass);
  std::ignore = ReadState();  // Without it the monitor starts from the empty settings.
  // Stays here until the subclass's loop ends, which is why the exit message can follow directly.
  Watch(*thread);
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::MonitorThread exit", mClass);
}

// Stores only what is in force; requests still waiting in mPending are not written.
// ResetConfiguration calls this with the lock already held, so the lock has to allow the same
// thread to take it again. The first failure ends the call and leaves the remaining registers as
// they were.
QazStatus HDMIOutV4Base::WriteState() {
  const QazAutoLock lock(&mConfigurationLock);
  VEXA_TRY(StoreState(&mCurrent.source, kStoredSource));
  VEXA_TRY(StoreState(&mCurrent.output, kStoredOutput));
  VEXA_TRY(StoreState(&mSink, kStoredSink));
  return mVirtualBank.WriteEach({
      {kStoredAudioFormat, mCurrent.audioFormat},
      {kStoredAudioMode, mCurrent.audioMode},
      {kStoredMute, mCurrent.mute},
      {kStoredCenterCut, mCurrent.centerCut},
      {kStoredOutputFixed, mCurrent.outputFixed},
      {kStoredAudioModeFixed, mCurrent.audioModeFixed},
      {kStoredDefaultRange, mCurrent.defaultRange},
  });
}

// Has to cover the same registers as WriteState, or a setting would be stored and never come back.
// It changes mCurrent and mSink but not mPending, so waiting requests survive. After a failure,
// the settings read so far keep their new values.
QazStatus HDMIOutV4Base::ReadState() {
  const QazAutoLock lock(&mConfigurationLock);
  VEXA_TRY(LoadState(&mCurrent.source, kStoredSource));
  VEXA_TRY(LoadState(&mCurrent.output, kStoredOutput));
  VEXA_TRY(LoadState(&mSink, kStoredSink));
  VEXA_TRY(mVirtualBank.Read(kStoredAudioFormat, mCurrent.audioFormat));
  VEXA_TRY(mVirtualBank.Read(kStoredAudioMode, mCurrent.audioMode));
  VEXA_TRY(mVirtualBank.Read(kStoredMute, mCurrent.mute));
  VEXA_TRY(mVirtualBank.Read(kStoredCenterCut, mCurrent.centerCut));
  VEXA_TRY(mVirtualBank.Read(kStoredOutputFixed, mCurrent.outputFixed));
  VEXA_TRY(mVirtualBank.Read(kStoredAudioModeFixed, mCurrent.audioModeFixed));
  VEXA_TRY(mVirtualBank.Read(kStoredDefaultRange, mCurrent.defaultRange));
  return QAZ_STATUS_SUCCESS;
}

// Where a setting will stand once the monitor has finished what it is applying.
const HDMIOutV4Base::Settings& HDMIOutV4Base::Expected(Change change) const {
  // A set bit in mChangesTaken means the monitor is applying that setting from mPending. Without
  // it this is mCurrent again.
  return mChangesTaken & change ? mPending : mCurrent;
}

// What the monitor is applying may become current or be dropped, so a request has to agree with both to be needless.
template <typename Differs>
bool HDMIOutV4Base::IsNeeded(Change change, Differs differs) const {
  // Suppose mute is off and the monitor is just switching it on. A request for "off" equals
  // mCurrent but not the expected value, so it is kept; otherwise the output would end up muted. A
  // request that is still waiting is always overwritten, even by the current value, so that the
  // last caller wins.
  return (mChanges & change) || differs(mCurrent) || differs(Expected(change));
}

// Success means that the request is noted or was needless, not that the hardware has it. The
// member pointer picks the setting, so one function serves them all.
template <typename T>
QazStatus HDMIOutV4Base::Request(T Settings::*setting, const T& value, Change change) {
  const QazAutoLock lock(&mConfigurationLock);
  // The comparison has to be with the stored state, not with what this object last saw of it.
  VEXA_TRY(ReadState());
  if (IsNeeded(change, [&](const Settings& held) { return value != held.*setting; })) {
    // Value and flag change under one lock, so nobody who takes it can see the flag without its
    // value.
    mPending.*setting = value;
    mChanges |= change;
  }
  return QAZ_STATUS_SUCCESS;
}

// For a setting that the client either fixes or leaves to the sink.
template <typename T>
QazStatus HDMIOutV4Base::RequestOrRelease(T Settings::*setting, bool Settings::*isFixed, const T& value, bool fixed,
                                          bool countsUnfixed, Change change) {
  const QazAutoLock lock(&mConfigurationLock);
  VEXA_TRY(ReadState());
  // Fixing compares the flag and the value. Releasing compares the value only if countsUnfixed is
  // set. So asking twice for an Unknown audio mode makes one change: the second time the flag
  // already agrees, and the mode held does not matter.
  const auto differs = [&](const Settings& held) {
    return fixed != held.*isFixed || ((fixed || countsUnfixed) && value != held.*setting);
  };
  if (IsNeeded(change, differs)) {
    mPending.*setting = value;
    // The flag travels with its value under the same change bit, so the two are requested
    // together.
    mPending.*isFixed = fixed;
    mChanges |= change;
  }
  return QAZ_STATUS_SUCCESS;
}

template <typename T>
QazStatus HDMIOutV4Base::GetCurrent(T Settings::*setting, T& value) {
  // Returns what is in force. A value just set shows up here only after it has become current.
  const QazAutoLock lock(&mConfigurationLock);
  VEXA_TRY(ReadState());
  return Assign(value, mCurrent.*setting);
}

QazStatus HDMIOutV4Base::SetSourceConfiguration(const VexaVideoConfiguration* configuration) {
  return configuration ? Request(&Settings::source, *configuration, kSourceChange) : QAZ_STATUS_NULL;
}

QazStatus HDMIOutV4Base::GetSourceConfiguration(VexaVideoConfiguration* configuration) {
  return configuration ? GetCurrent(&Settings::source, *configuration) : QAZ_STATUS_NULL;
}

QazStatus HDMIOutV4Base::SetSinkConfiguration(const VexaHDMIConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format{};
  // A configuration without a format releases the output to the sink. Its other contents still
  // matter where the generation has takesUnfixedOutput.
  VEXA_TRY(configuration->GetVideoFormat(format));
  return RequestOrRelease(&Settings::output, &Settings::outputFixed, *configuration, format != VEXA_VideoFormat_Unknown,
                          mGeneration.takesUnfixedOutput, kOutputChange);
}

QazStatus HDMIOutV4Base::GetSinkConfiguration(VexaHDMIConfiguration* configuration) {
  return configuration ? GetCurrent(&Settings::output, *configuration) : QAZ_STATUS_NULL;
}

QazStatus HDMIOutV4Base::SetSinkAudioMode(VexaHDMIOutV4AudioMode mode) {
  // Unknown hands the choice back to the sink; any other mode fixes it.
  return RequestOrRelease(&Settings::audioMode, &Settings::audioModeFixed, mode,
                          mode != VEXA_HDMIOutV4AudioMode_Unknown, /*countsUnfixed=*/false, kAudioModeChange);
}

QazStatus HDMIOutV4Base::GetSinkAudioMode(VexaHDMIOutV4AudioMode& mode) {
  return GetCurrent(&Settings::audioMode, mode);
}

QazStatus HDMIOutV4Base::SetSourceAudioMode(VexaAudioFormat format) {
  return Request(&Settings::audioFormat, format, kAudioFormatChange);
}

QazStatus HDMIOutV4Base::GetSourceAudioMode(VexaAudioFormat& format) {
  return GetCurrent(&Settings::audioFormat, format);
}

QazStatus HDMIOutV4Base::SetDefaultVideoColorRange(VexaVideoColorRange range) {
  return Request(&Settings::defaultRange, range, kDefaultRangeChange);
}

QazStatus HDMIOutV4Base::GetDefaultVideoColorRange(VexaVideoColorRange& range) {
  return GetCurrent(&Settings::defaultRange, range);
}

QazStatus HDMIOutV4Base::SetCenterCut(bool cut) { return Request(&Settings::centerCut, cut, kCenterCutChange); }
QazStatus HDMIOutV4Base::GetCenterCut(bool& cut) { return GetCurrent(&Settings::centerCut, cut); }
QazStatus HDMIOutV4Base::SetAudioMute(bool mute) { return Request(&Settings::mute, mute, kMuteChange); }
QazStatus HDMIOutV4Base::GetAudioMute(bool& mute) { return GetCurrent(&Settings::mute, mute); }

QazStatus HDMIOutV4Base::ResetConfiguration() {
  const QazAutoLock lock(&mConfigurationLock);
  // Both copies are cleared, since a value left in mPending would still be there for a later
  // change to pick up.
  for (Settings* settings : {&mCurrent, &mPending}) {
    settings->source = VexaVideoConfiguration();
    settings->output = VexaHDMIConfiguration();
    settings->audioFormat = VEXA_AudioFormat_Unknown;
    settings->audioMode = VEXA_HDMIOutV4AudioMode_Unknown;
  }
  // Drops only the requests for the settings cleared above. Waiting changes to mute, centre cut
  // and default range stay flagged and will still be applied.
  mChanges &= ~(kSourceChange | kOutputChange | kAudioFormatChange | kAudioModeChange);
  // Comes before WriteState, which stores the sink's status along with the settings.
  std::ignore = mSink.ClearStatus();
  return WriteState();
}

// Returns a copy, so the caller can look at several settings that belong together without holding
// the lock.
HDMIOutV4Base::Settings HDMIOutV4Base::CurrentSettings() {
  const QazAutoLock lock(&mConfigurationLock);
  return mCurrent;
}

bool HDMIOutV4Base::HasChanges() {
  const QazAutoLock lock(&mConfigurationLock);
  // Counts waiting requests only; what is marked in mChangesTaken is not looked at.
  return mChanges != 0;
}

uint32_t HDMIOutV4Base::VendorNameSize() { return hdmi::cVendorNameSize; }
uint32_t HDMIOutV4Base::ProductNameSize() { return hdmi::cProductNameSize; }

QazStatus HDMIOutV4Base::SetVendorName(const char* name) {
  const QazAutoLock lock(&mConfigurationLock);
  return mNames.vendor.Set(name);
}

QazStatus HDMIOutV4Base::SetProductName(const char* name) {
  const QazAutoLock lock(&mConfigurationLock);
  return mNames.product.Set(name);
}

// Reads from a copy made under the lock, so a name being set at the same time cannot come out half
// changed.
QazStatus HDMIOutV4Base::GetVendorName(char* name) { return Names().vendor.Get(name); }
QazStatus HDMIOutV4Base::GetProductName(char* name) { return Names().product.Get(name); }

hdmi::SourceNames HDMIOutV4Base::Names() {
  const QazAutoLock lock(&mConfigurationLock);
  return mNames;
}

QazStatus HDMIOutV4Base::SetVideoSourceA(VexaVideoSource source) { return WriteSource(kSourceA, source); }
QazStatus HDMIOutV4Base::SetVideoSourceB(VexaVideoSource source) { return WriteSource(kSourceB, source); }
QazStatus HDMIOutV4Base::SetVideoSourceC(VexaVideoSource source) { return WriteSource(kSourceC, source); }
QazStatus HDMIOutV4Base::SetVideoSourceD(VexaVideoSource source) { return WriteSource(kSourceD, source); }
QazStatus HDMIOutV4Base::GetVideoSource(VexaVideoSource& source) { return GetVideoSourceA(source); }
QazStatus HDMIOutV4Base::GetVideoSourceA(VexaVideoSource& source) { return ReadSource(kSourceA, source); }
QazStatus HDMIOutV4Base::GetVideoSourceB(VexaVideoSource& source) { return ReadSource(kSourceB, source); }
QazStatus HDMIOutV4Base::GetVideoSourceC(VexaVideoSource& source) { return ReadSource(kSourceC, source); }
QazStatus HDMIOutV4Base::GetVideoSourceD(VexaVideoSource& source) { return ReadSource(kSourceD, source); }

QazStatus HDMIOutV4Base::SetAudioSource(VexaAudioProcessor processor) {
  // The enumerator's value is written to the register as it is, so anything outside the four
  // processors is turned away before the write.
  if (!IsBetween(processor, VEXA_AudioProcessor_1, VEXA_AudioProcessor_4)) return QAZ_STATUS_BAD_PARAM;
  VEXA_TRY(mBank.Write(kAudioSource, processor));
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::SetAudioSource - src set to: %d", mClass, processor);
  return QAZ_STATUS_SUCCESS;
}

QazStatus HDMIOutV4Base::GetAudioSource(VexaAudioProcessor& processor) {
  return vexa::SuccessUnlessFailed(mBank.Read(kAudioSource, processor));
}

// Goes past the settings: neither mCurrent nor mPending learns of the value, so the monitor may
// write over it when it next programs the block.
QazStatus HDMIOutV4Base::RegisterWriteRaw(uint32_t offset, uint32_t value) {
  VEXA_TRY(mBank.Write(Unlisted(offset), value));
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::RegisterWriteRaw - regNum: %d, value: %d", mClass, offset, value);
  return QAZ_STATUS_SUCCESS;
}

QazStatus HDMIOutV4Base::RegisterReadRaw(uint32_t offset, uint32_t& value) {
  VEXA_TRY(mBank.Read(Unlisted(offset), value));
  VEXA_HDMI_INFO(mGeneration.sourceFile, kUnit, "%s::RegisterReadRaw - regNum: %d, currentValue: %d", mClass, offset,
                 value);
  return QAZ_STATUS_SUCCESS;
}

// A failed read counts as "not set". For IsClockLocked this means that an unreadable register
// looks like a lost lock.
bool HDMIOutV4Base::IsSet(const Field& flag) const {
  bool set = false;
  return QazSucceeded(mBank.Read(flag, set)) && set;
}

bool HDMIOutV4Base::IsClockLocked() { return IsSet(kTxLockState); }
bool HDMIOutV4Base::IsQuadFormat(VexaVideoFormat format) { return hdmi::IsQuadFormat(format); }

// Makes the registers and their fields known by name. A new field has to be added to its
// register's list here to be described.
void HDMIOutV4Base::DescribeRegisters(bool nameVideoSources) {
  Describe(kVideoControl, {kScrambleMode, kTranceiverMode, k4KMode, k420Mode, kAudioSource, kPixelPerClock,
                           kPixelReplicate, kReplicateFactor, kLineRate, kAudioChannels, kAudioSelect, kAudioMode,
                           kTxLockState, kTxConfigMode, kSinkPresent, kResetDone, kReset});
  Describe(kVideoSetup0, {kColorDepth, kColorSpace, kScanMode, kInterfaceMode, kSyncPolarity});
  for (const auto& raster : kRasterRegisters) {
    // The name is built from the raster's number: number 3 gives "VideoSetup3".
    Describe(raster.reg.Named(Format("VideoSetup%u", raster.Number()).c_str()), {raster.Low(), raster.High()});
  }
  Describe(kAuxControl, {kAuxData, kAuxAddress, kAuxWrite});
  Describe(kRedriverControl, {kPower, kPinMode, kVODRange, kDeemphasis, kPreemphasis, kBoost});
  for (const Register& frequency : kFrequencies) Describe(frequency);
  for (const Register& cts : kAudioCts) Describe(cts);
  Describe(kAudioN);
  Describe(kCropLocation, {kCropStart, kCropEnd});
  Describe(kPixelControl, {kLineInterleave, kPixelInterleave, k420Convert, kCropMode, kRefSelect});
  Describe(kI2CControl, {kWriteData, kSubAddress, kDevAddress, kRead, kReadData});
  Describe(kI2CEDID, {kEdidAddress, kEdidData, kUpdate, kDone, kPresent, kHotPlugCount});

  Describe(kInputSelect);
  for (const Field& select : {kSourceA, kSourceB, kSourceC, kSourceD}) {
    // Only with nameVideoSources are the selects shown as named sources; otherwise they are
    // described as plain fields.
    DescribeField(nameVideoSources ? select.Described("Current input source widget").Decimal().VideoSources() : select);
  }

  // The hot plug count and the HDR flag are listed too, although WriteState and ReadState do not
  // handle them.
  for (const Register& stored :
       {kStoredSource, kStoredOutput, kStoredSink, kStoredAudioFormat, kStoredAudioMode, kStoredMute, kStoredCenterCut,
        kStoredOutputFixed, kStoredAudioModeFixed, kStoredHotPlugCount, kStoredDefaultRange, kStoredHdrEnabled}) {
    Describe(stored);
  }
}

}  // namespace vexa
