/*
 * Keeps the settings of the second generation 4K HDMI output and shares them between clients
 * through virtual registers. Setters go through Request, which compares the value with the shared
 * state, notes a difference in mPending and mChanges and, in synchronous mode, starts
 * UpdateConfiguration. Getters reload mCurrent from the registers before they answer. ReadState
 * and WriteState carry mCurrent and the sink reader to and from those registers and rely on the
 * caller for mConfigurationLock. Source selects bypass all this and write the hardware at once.
 */
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"

#include "vexa/common/assign.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_registers.h"
#include "vexa/widgets/hdmi/hdmi_4k_transmitter.h"
#include "vexa/widgets/hdmi/output_support.h"

using namespace vexa::hdmi_4k;
using namespace vexa::hdmi_4k::v2;

namespace {

constexpr uint16_t kDefaultClockPhase = 0x70;

}  // namespace

// The base class is told where this generation keeps its hot plug count; v1 uses another word.
VexaHDMI4kOutV2Widget::VexaHDMI4kOutV2Widget() : HDMI4kOutBase(kStoredHotPlugCount) {}

QazStatus VexaHDMI4kOutV2Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(HDMI4kOutBase::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  // Applied settings live in the virtual registers, so the widget can't work on a device without
  // them.
  if (!HasInstance(VEXA_Feature_HDMI4kOutVirtual)) return QAZ_STATUS_NO_FEATURE;

  const uint32_t phase = mFeatures->QueryExist(VEXA_Feature_HDMI4kOutV2WidgetClockPhase)
                             ? FeatureValue(VEXA_Feature_HDMI4kOutV2WidgetClockPhase)
                             : kDefaultClockPhase;
  // An item has the register number in the high byte and the value in the low one. The phase is
  // merged into an empty low byte and must fit it, as higher bits would alter the register number.
  mClockPhaseItem = static_cast<uint16_t>(Item(ChipRegister::kClockPhase, 0) | phase);
  return QAZ_STATUS_SUCCESS;
}

// A setting that the client can fix comes with its `fixed` flag, and with `fixes`, which tells whether a value fixes
// it. The value then counts only while it does.
template <typename Value, typename Fixes>
QazStatus VexaHDMI4kOutV2Widget::Request(Change change, Value Settings::*setting, const Value& value,
                                         bool Settings::*fixed, Fixes fixes) {
  {
    // The scope ends before the update below, which can block for half a second or more, so
    // Request does not hold the lock across it.
    const QazAutoLock lock(&mConfigurationLock);
    // Another client may have applied something since, so the comparison needs the shared state
    // and not this object's last copy.
    VEXA_TRY(ReadState());
    bool fix = false;
    bool differs = value != mCurrent.*setting;
    if (fixed) {
      VEXA_TRY(fixes(value, fix));
      // A fixing value counts as a change if it differs or if the current one was not fixed.
      // Asking for the audio mode that the widget has already chosen by itself is thus a change,
      // as it pins the mode. A value that fixes nothing is a change only if something was fixed
      // before, whatever the value is.
      differs = (fix && differs) || fix != mCurrent.*fixed;
    }

    // Even the current value must be noted if another is on its way.
    if (differs || IsUnsettled(change)) {
      mPending.*setting = value;
      if (fixed) mPending.*fixed = fix;
      mChanges |= change;
    }
  }
  // Tests the noted change and not just this call's result, so a change left pending by an update
  // that timed out is tried again when the same setter is called. In dynamic mode it waits for the
  // client's next UpdateConfiguration.
  if ((mChanges & change) && mState == State::kSynchronous) VEXA_TRY(UpdateConfiguration(noTimeout));
  return QAZ_STATUS_SUCCESS;
}

template <typename Value>
QazStatus VexaHDMI4kOutV2Widget::GetCurrent(Value Settings::*setting, Value& value) {
  const QazAutoLock lock(&mConfigurationLock);
  // Overwrites mCurrent with what any client applied last; a value still in mPending does not
  // show.
  VEXA_TRY(ReadState());
  return vexa::Assign(value, mCurrent.*setting);
}

QazStatus VexaHDMI4kOutV2Widget::SetSourceConfiguration(const VexaVideoConfiguration* configuration) {
  return configuration ? Request(kSourceChanged, &Settings::source, *configuration) : QAZ_STATUS_NULL;
}

QazStatus VexaHDMI4kOutV2Widget::GetSourceConfiguration(VexaVideoConfiguration* configuration) {
  return configuration ? GetCurrent(&Settings::source, *configuration) : QAZ_STATUS_NULL;
}

QazStatus VexaHDMI4kOutV2Widget::SetSourceAudioMode(VexaAudioFormat format) {
  return Request(kAudioFormatChanged, &Settings::audioFormat, format);
}

QazStatus VexaHDMI4kOutV2Widget::GetSourceAudioMode(VexaAudioFormat& format) {
  return GetCurrent(&Settings::audioFormat, format);
}

QazStatus VexaHDMI4kOutV2Widget::SetSinkConfiguration(const VexaHDMIConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // The coding is fixed exactly when the configuration names a format, and one without a format
  // gives the choice back to the widget. If the format can't be read, the setter fails before
  // anything is noted.
  return Request(kOutputChanged, &Settings::output, *configuration, &Settings::outputFixed,
                 [](const VexaHDMIConfiguration& output, bool& fix) {
                   VexaVideoFormat format{};
                   VEXA_TRY(output.GetVideoFormat(format));
                   return vexa::Assign(fix, format != VEXA_VideoFormat_Unknown);
                 });
}

QazStatus VexaHDMI4kOutV2Widget::GetSinkConfiguration(VexaHDMIConfiguration* configuration) {
  return configuration ? GetCurrent(&Settings::output, *configuration) : QAZ_STATUS_NULL;
}

QazStatus VexaHDMI4kOutV2Widget::SetSinkAudioMode(VexaHDMI4kAudioMode mode) {
  return Request(
      kAudioModeChanged, &Settings::audioMode, mode, &Settings::audioModeFixed,
      [](VexaHDMI4kAudioMode chosen, bool& fix) { return vexa::Assign(fix, chosen != VEXA_HDMI4kAudioMode_Unknown); });
}

QazStatus VexaHDMI4kOutV2Widget::GetSinkAudioMode(VexaHDMI4kAudioMode& mode) {
  return GetCurrent(&Settings::audioMode, mode);
}

QazStatus VexaHDMI4kOutV2Widget::SetDefaultVideoColorRange(VexaVideoColorRange range) {
  return Request(kDefaultRangeChanged, &Settings::defaultRange, range);
}

QazStatus VexaHDMI4kOutV2Widget::GetDefaultVideoColorRange(VexaVideoColorRange& range) {
  return GetCurrent(&Settings::defaultRange, range);
}

QazStatus VexaHDMI4kOutV2Widget::SetCenterCut(bool cut) {
  return Request(kCenterCutChanged, &Settings::centerCut, cut);
}
QazStatus VexaHDMI4kOutV2Widget::GetCenterCut(bool& cut) { return GetCurrent(&Settings::centerCut, cut); }
QazStatus VexaHDMI4kOutV2Widget::SetAudioMute(bool mute) { return Request(kMuteChanged, &Settings::mute, mute); }
QazStatus VexaHDMI4kOutV2Widget::GetAudioMute(bool& mute) { return GetCurrent(&Settings::mute, mute); }

// Unlike the getters, this answers from mCurrent without reloading it. A source whose format can't
// be had counts as not quad.
bool VexaHDMI4kOutV2Widget::IsQuadConfiguration() {
  const QazAutoLock lock(&mConfigurationLock);
  VexaVideoFormat format{};
  return QazSucceeded(mCurrent.source.GetVideoFormat(format)) && IsQuadFormat(format);
}

bool VexaHDMI4kOutV2Widget::IsQuadFormat(VexaVideoFormat format) { return vexa::hdmi::IsQuadFormat(format); }

bool VexaHDMI4kOutV2Widget::IsNewHotPlugEvent() { return TakeHotPlugEvent(); }
bool VexaHDMI4kOutV2Widget::IsSinkReadActive() { return SinkReadActive(); }
bool VexaHDMI4kOutV2Widget::IsConfigWriteActive() { return QueueBusy(); }
QazStatus VexaHDMI4kOutV2Widget::WaitForSinkRead(uint32_t timeoutMs) { return AwaitSinkRead(timeoutMs); }

QazStatus VexaHDMI4kOutV2Widget::WaitForI2CWrite(uint32_t depth, uint32_t timeoutMs) {
  return AwaitQueueLevel(depth, timeoutMs);
}

QazStatus VexaHDMI4kOutV2Widget::ConfigureHDMIName(const char* vendor, const char* product) {
  return SendNameList(vendor, product);
}

// The base class sends its lists through this hook and waits through AwaitQueue; both lead to this
// widget's public methods.
QazStatus VexaHDMI4kOutV2Widget::SendList(uint16_t device, const uint16_t* list) { return WriteI2C(device, list); }

QazStatus VexaHDMI4kOutV2Widget::AwaitQueue(uint32_t depth, uint32_t timeoutMs) {
  return WaitForI2CWrite(depth, timeoutMs);
}

QazStatus VexaHDMI4kOutV2Widget::TakeSinkVideoStatus(VexaDisplayIDSinkVideoStatus& status) {
  // ReadState reloads mSinkReader under the same lock, so the status must not be taken while that
  // happens.
  const QazAutoLock lock(&mConfigurationLock);
  return mSinkReader.GetVideoStatus(status);
}

QazStatus VexaHDMI4kOutV2Widget::SetVideoSourceB(VexaVideoSource source) { return WriteSource(kSourceB, source); }
QazStatus VexaHDMI4kOutV2Widget::SetVideoSourceC(VexaVideoSource source) { return WriteSource(kSourceC, source); }
QazStatus VexaHDMI4kOutV2Widget::SetVideoSourceD(VexaVideoSource source) { return WriteSource(kSourceD, source); }
QazStatus VexaHDMI4kOutV2Widget::GetVideoSource(VexaVideoSource& source) { return GetVideoSourceA(source); }
QazStatus VexaHDMI4kOutV2Widget::GetVideoSourceB(VexaVideoSource& source) { return ReadSource(kSourceB, source); }
QazStatus VexaHDMI4kOutV2Widget::GetVideoSourceC(VexaVideoSource& source) { return ReadSource(kSourceC, source); }
QazStatus VexaHDMI4kOutV2Widget::GetVideoSourceD(VexaVideoSource& source) { return ReadSource(kSourceD, source); }

QazStatus VexaHDMI4kOutV2Widget::UseCrosspointAsSource(bool use) {
  // Only sets an atomic flag, which needs no lock and programs nothing by itself.
  mUseCrosspointAsSource = use;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMI4kOutV2Widget::SetIgnoreEDID(bool ignore) {
  mIgnoreEDID = ignore;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMI4kOutV2Widget::GetIgnoreEDID(bool& ignore) { return vexa::Assign(ignore, mIgnoreEDID); }

// Clears the source, the output, both audio settings and the sink status, but keeps the default
// range, centre cut and mute along with any pending change to them.
QazStatus VexaHDMI4kOutV2Widget::ResetConfiguration() {
  const QazAutoLock lock(&mConfigurationLock);
  for (Settings* settings : {&mCurrent, &mPending}) {
    settings->source = {};
    settings->output = {};
    settings->audioFormat = VEXA_AudioFormat_Unknown;
    settings->audioMode = VEXA_HDMI4kAudioMode_Unknown;
  }
  // Drops the pending changes to what was just cleared, as they would otherwise apply the empty
  // values in mPending. The other bits, kSinkReread among them, stay set.
  mChanges &= ~(kSourceChanged | kOutputChanged | kAudioFormatChanged | kAudioModeChanged);
  mSinkReader.ClearStatus();
  // Without this, the next setter or getter would load the old settings back from the virtual
  // registers.
  return WriteState();
}

QazStatus VexaHDMI4kOutV2Widget::DisableOutput() {
  // If the base class fails to disable the output, the configuration is left as it was.
  VEXA_TRY(HDMI4kOutBase::DisableOutput());
  return vexa::SuccessUnlessFailed(ResetConfiguration());
}

// Stores only mCurrent and the sink reader; pending values stay private to this object. A setting
// added here needs its counterpart in ReadState, or the getters will not see what other clients
// apply.
QazStatus VexaHDMI4kOutV2Widget::WriteState() {
  VEXA_TRY(StoreState(&mCurrent.source, kStoredSource));
  VEXA_TRY(StoreState(&mCurrent.output, kStoredOutput));
  VEXA_TRY(StoreState(&mSinkReader, kStoredSink));
  return vexa::SuccessUnlessFailed(mVirtualBank.WriteEach({
      {kStoredAudioFormat, mCurrent.audioFormat},
      {kStoredAudioMode, mCurrent.audioMode},
      {kStoredMute, mCurrent.mute},
      {kStoredCenterCut, mCurrent.centerCut},
      {kStoredOutputFixed, mCurrent.outputFixed},
      {kStoredAudioModeFixed, mCurrent.audioModeFixed},
      {kStoredDefaultRange, mCurrent.defaultRange},
  }));
}

// Stops at the first read that fails, with the settings before it already replaced in mCurrent.
QazStatus VexaHDMI4kOutV2Widget::ReadState() {
  VEXA_TRY(LoadState(&mCurrent.source, kStoredSource));
  VEXA_TRY(LoadState(&mCurrent.output, kStoredOutput));
  // The parsed sink travels with the settings, so this replaces the reader's content with what was
  // last stored.
  VEXA_TRY(LoadState(&mSinkReader, kStoredSink));
  VEXA_TRY(mVirtualBank.Read(kStoredAudioFormat, mCurrent.audioFormat));
  VEXA_TRY(mVirtualBank.Read(kStoredAudioMode, mCurrent.audioMode));
  VEXA_TRY(mVirtualBank.Read(kStoredMute, mCurrent.mute));
  VEXA_TRY(mVirtualBank.Read(kStoredCenterCut, mCurrent.centerCut));
  VEXA_TRY(mVirtualBank.Read(kStoredOutputFixed, mCurrent.outputFixed));
  VEXA_TRY(mVirtualBank.Read(kStoredAudioModeFixed, mCurrent.audioModeFixed));
  VEXA_TRY(mVirtualBank.Read(kStoredDefaultRange, mCurrent.defaultRange));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMI4kOutV2Widget::BuildRegisterIndex() {
  DescribeI2cRegisters();
  Describe(kVideoSetup, {kVideoMode, kChipReset, kVideoStandard, kPllReset, kFramesRate, kCenterCut, kClockInvert,
                         k420Chrominance, kVideoMap, kVideoSrc});
  for (const DelayRegister& delay : kDelays) {
    Describe(delay.reg, {delay.Line(0), delay.Line(1), delay.Line(2), delay.Line(3)});
    // Only the first delay register has the Load bit, so it is described as an extra field there.
    if (delay.reg.offset == kLoadDelays.offset) DescribeField(kLoadDelays);
  }
  Describe(kInputSelect.Named("HDMI4kOutV2 InputSelect"), {kSourceA, kSourceB, kSourceC, kSourceD});
  for (const vexa::Register& reg :
       {kStoredSource, kStoredOutput, kStoredSink, kStoredAudioFormat, kStoredAudioMode, kStoredMute, kStoredCenterCut,
        kStoredOutputFixed, kStoredAudioModeFixed, kStoredHotPlugCount, kStoredDefaultRange}) {
    Describe(reg);
  }
  return QAZ_STATUS_SUCCESS;
}
