/*
 * Keeps the client's settings for the HDMI output and shares them with other clients of the device
 * through virtual registers. Setters go through Request, which refreshes mSettings with ReadState,
 * notes a difference in mChanges and, outside dynamic mode, has UpdateConfiguration program it;
 * getters refresh in the same way and then copy. Mute and the names skip mChanges and go straight
 * to the transmitter. Code that needs both locks takes mI2cLock before mConfigurationLock, and
 * mI2cLock is taken again by nested calls, so it has to be recursive.
 */
#include "vexa/widgets/hdmi/hdmi_4k_out_widget.h"

#include <string>

#include "vexa/common/assign.h"
#include "vexa/device/registers/poll.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v1_registers.h"

using namespace vexa::hdmi_4k;
using namespace vexa::hdmi_4k::v1;

namespace {

// How this thread's last look at the EDID fetch went. A derived IsSinkReadActive answers only yes or no, and a failed
// read must not pass for a finished fetch.
thread_local QazStatus lastFetchLook = QAZ_STATUS_SUCCESS;

}  // namespace

VexaHDMI4kOutWidget::VexaHDMI4kOutWidget() : HDMI4kOutBase(kStoredHotPlugCount) {}

template <typename Value>
QazStatus VexaHDMI4kOutWidget::Request(Change change, Value Settings::*setting, const Value& value,
                                       bool Settings::*fixed) {
  {
    // This scope ends before UpdateConfiguration is called, because that takes mI2cLock first and
    // mConfigurationLock second; holding this one across the call would reverse the order and
    // could deadlock.
    const QazAutoLock lock(&mConfigurationLock);
    // Refreshed first, so that the comparison is with what another client may have stored since,
    // not with an old copy.
    VEXA_TRY(ReadState());
    if (value != mSettings.*setting) {
      mSettings.*setting = value;
      mChanges |= change;
    }
    // Set even if the value is the same, since asking for the current value also fixes it.
    if (fixed) mSettings.*fixed = true;
  }
  // Looks at mChanges and not at whether this call changed something, so setting the same value
  // again retries a change that is still pending.
  if ((mChanges & change) && mState == State::kOff) VEXA_TRY(UpdateConfiguration(noTimeout));
  return QAZ_STATUS_SUCCESS;
}

template <typename Value>
QazStatus VexaHDMI4kOutWidget::GetSetting(Value Settings::*setting, Value& value) {
  // If the registers cannot be read, the error is returned and `value` stays as it was.
  const QazAutoLock lock(&mConfigurationLock);
  VEXA_TRY(ReadState());
  return vexa::Assign(value, mSettings.*setting);
}

VexaHDMI4kOutWidget::Settings VexaHDMI4kOutWidget::CopySettings() {
  // Copies without ReadState, so the result is what this object last knew, pending values
  // included.
  const QazAutoLock lock(&mConfigurationLock);
  return mSettings;
}

QazStatus VexaHDMI4kOutWidget::SetSourceConfiguration(const VexaVideoConfiguration* configuration) {
  return configuration ? Request(kSourceChanged, &Settings::source, *configuration) : QAZ_STATUS_NULL;
}

QazStatus VexaHDMI4kOutWidget::GetSourceConfiguration(VexaVideoConfiguration* configuration) {
  return configuration ? GetSetting(&Settings::source, *configuration) : QAZ_STATUS_NULL;
}

QazStatus VexaHDMI4kOutWidget::SetSourceAudioMode(VexaAudioFormat format) {
  return Request(kAudioFormatChanged, &Settings::audioFormat, format);
}

QazStatus VexaHDMI4kOutWidget::GetSourceAudioMode(VexaAudioFormat& format) {
  return GetSetting(&Settings::audioFormat, format);
}

QazStatus VexaHDMI4kOutWidget::SetSinkConfiguration(const VexaHDMIConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  return Request(kOutputChanged, &Settings::output, *configuration, &Settings::outputFixed);
}

QazStatus VexaHDMI4kOutWidget::GetSinkConfiguration(VexaHDMIConfiguration* configuration) {
  return configuration ? GetSetting(&Settings::output, *configuration) : QAZ_STATUS_NULL;
}

QazStatus VexaHDMI4kOutWidget::SetSinkAudioMode(VexaHDMI4kAudioMode mode) {
  return Request(kAudioModeChanged, &Settings::audioMode, mode, &Settings::audioModeFixed);
}

QazStatus VexaHDMI4kOutWidget::GetSinkAudioMode(VexaHDMI4kAudioMode& mode) {
  return GetSetting(&Settings::audioMode, mode);
}

QazStatus VexaHDMI4kOutWidget::Set2kCenterCut(bool enable) {
  // Shares the source's change bit, because the cut is programmed along with the source in
  // WriteVideoSetup.
  return Request(kSourceChanged, &Settings::centerCut, enable);
}

QazStatus VexaHDMI4kOutWidget::Get2kCenterCut(bool& enable) { return GetSetting(&Settings::centerCut, enable); }
QazStatus VexaHDMI4kOutWidget::GetAudioMute(bool& mute) { return GetSetting(&Settings::mute, mute); }

QazStatus VexaHDMI4kOutWidget::SetAudioMute(bool mute) {
  // Held from the comparison to the store, so two threads that set the mute cannot mix their
  // commands or store the value that was sent first.
  const QazAutoLock i2cLock(&mI2cLock);
  bool muted = false;
  VEXA_TRY(GetSetting(&Settings::mute, muted));
  if (mute == muted) return QAZ_STATUS_SUCCESS;

  const VexaHDMI4kAudioMode mode = CopySettings().audioMode;
  // An unknown mode is replaced for this command only; the stored mode stays unknown.
  VEXA_TRY(ConfigureHDMIAudio(mode == VEXA_HDMI4kAudioMode_Unknown ? VEXA_HDMI4kAudioMode_8Channel : mode, mute));
  VEXA_TRY(SendNames());

  const QazAutoLock lock(&mConfigurationLock);
  // Stored only after the commands were queued. Stored earlier, a failed call would make the next
  // one look like no change and return without sending anything.
  mSettings.mute = mute;
  return WriteState();
}

QazStatus VexaHDMI4kOutWidget::SetVendorName(const char* name) {
  VEXA_TRY(HDMI4kOutBase::SetVendorName(name));
  return SendNames();
}

QazStatus VexaHDMI4kOutWidget::SetProductName(const char* name) {
  VEXA_TRY(HDMI4kOutBase::SetProductName(name));
  return SendNames();
}

bool VexaHDMI4kOutWidget::IsNewHotPlugEvent() { return TakeHotPlugEvent(); }
bool VexaHDMI4kOutWidget::IsSinkReadActive() {
  bool active = false;
  lastFetchLook = mBank.Read(kEDIDActive, active);
  return QazSucceeded(lastFetchLook) && active;
}
bool VexaHDMI4kOutWidget::IsConfigWriteActive() { return QueueBusy(); }

QazStatus VexaHDMI4kOutWidget::ConfigureHDMIName(const char* vendor, const char* product) {
  return SendNameList(vendor, product);
}

QazStatus VexaHDMI4kOutWidget::WaitForI2CWrite(uint32_t depth, uint32_t timeoutMs) {
  return AwaitQueueLevel(depth, timeoutMs);
}

QazStatus VexaHDMI4kOutWidget::WaitForSinkRead(uint32_t timeoutMs) {
  return vexa::Poll({.timeoutMs = timeoutMs, .sleepMs = 0}, [&](bool& done) {
    // Cleared before each look, because a derived IsSinkReadActive may never set it, and a failure
    // left by an earlier look on this thread would then be reported here.
    lastFetchLook = QAZ_STATUS_SUCCESS;
    done = !IsSinkReadActive();
    return lastFetchLook;
  });
}

// Lists that come in through this hook take the virtual WriteI2C, so a derived class that replaces
// WriteI2C gets them too. AwaitQueue does the same for WaitForI2CWrite.
QazStatus VexaHDMI4kOutWidget::SendList(uint16_t device, const uint16_t* list) { return WriteI2C(device, list); }

QazStatus VexaHDMI4kOutWidget::AwaitQueue(uint32_t depth, uint32_t timeoutMs) {
  return WaitForI2CWrite(depth, timeoutMs);
}

QazStatus VexaHDMI4kOutWidget::SendNames() {
  const QazAutoLock lock(&mI2cLock);
  // Copied under mI2cLock, so of two threads that change a name, the one that sends last also
  // sends the latest names.
  const vexa::hdmi::SourceNames names = Names();
  return ConfigureHDMIName(names.vendor.Text(), names.product.Text());
}

QazStatus VexaHDMI4kOutWidget::ResetConfiguration() {
  const QazAutoLock lock(&mConfigurationLock);
  mSettings.source = {};
  mSettings.output = {};
  mSettings.audioFormat = VEXA_AudioFormat_Unknown;
  mSettings.audioMode = VEXA_HDMI4kAudioMode_Unknown;
  // Drops changes not yet applied, or the next update would still act on them. Mute, centre cut
  // and the two fixed flags keep their values.
  mChanges = 0;
  return WriteState();
}

QazStatus VexaHDMI4kOutWidget::DisableOutput() {
  const QazAutoLock lock(&mI2cLock);
  return HDMI4kOutBase::DisableOutput();
}

QazStatus VexaHDMI4kOutWidget::WriteState() {
  VEXA_TRY(StoreState(&mSettings.source, kStoredSource));
  VEXA_TRY(StoreState(&mSettings.output, kStoredOutput));
  VEXA_TRY(StoreState(&mSinkReader, kStoredSink));
  return mVirtualBank.WriteEach({
      {kStoredAudioFormat, mSettings.audioFormat},
      {kStoredAudioMode, mSettings.audioMode},
      {kStoredMute, mSettings.mute},
      {kStoredCenterCut, mSettings.centerCut},
  });
}

QazStatus VexaHDMI4kOutWidget::ReadState() {
  Settings discarded;
  // Each register is read in any case, but the value of an unsettled setting lands in `discarded`.
  // With only kSourceChanged unsettled, the stored source and centre cut are dropped while the
  // output and both audio settings are refreshed.
  const auto into = [&](Change change) -> Settings& { return IsUnsettled(change) ? discarded : mSettings; };
  VEXA_TRY(LoadState(&into(kSourceChanged).source, kStoredSource));
  VEXA_TRY(LoadState(&into(kOutputChanged).output, kStoredOutput));
  VEXA_TRY(LoadState(&mSinkReader, kStoredSink));
  VEXA_TRY(mVirtualBank.Read(kStoredAudioFormat, into(kAudioFormatChanged).audioFormat));
  VEXA_TRY(mVirtualBank.Read(kStoredAudioMode, into(kAudioModeChanged).audioMode));
  // Needs no such detour, as the mute is never a pending change.
  VEXA_TRY(mVirtualBank.Read(kStoredMute, mSettings.mute));
  return mVirtualBank.Read(kStoredCenterCut, into(kSourceChanged).centerCut);
}

QazStatus VexaHDMI4kOutWidget::BuildRegisterIndex() {
  DescribeI2cRegisters();
  Describe(kVideoSetup, {kVideoMode, kVideoStandard, kFramesPerSec, kCenterCut, kSMPTELimit, kRGBLimit, kVideoMap});
  Describe(kHorizontalFrontPorch, {kHFrontPorch});
  Describe(kHorizontalSync, {kHSync});
  Describe(kHorizontalBackPorch, {kHBackPorch});
  Describe(kHorizontalActive, {kHActive});
  Describe(kHorizontalTotal, {kHTotal});
  Describe(kVerticalFrontPorch, {kVFrontPorch1, kVFrontPorch2});
  Describe(kVerticalSync, {kVSync1, kVSync2});
  Describe(kVerticalBackPorch, {kVBackPorch});
  Describe(kVerticalBlankingField1, {kVBlanking1});
  Describe(kVerticalBlankingField2, {kVBlanking2});
  Describe(kVerticalActive, {kVActive});
  Describe(kVerticalTotal, {kVTotal});
  Describe(kField2, {kField2Offset});
  for (const vexa::Register& first : {kFirstStatus, kFirstCorrection}) {
    // Measurement i lies i registers after the first of its group, and its name is the
    // measurement's followed by the group's.
    for (uint32_t i = 0; i < std::size(kMeasurements); ++i) {
      Describe(first.Moved(i).Named((std::string(kMeasurements[i]) + first.name).c_str()));
    }
  }
  Describe(kInputSelect.Named("HDMI4kOut InputSelect"), {kSourceA, kSourceB, kSourceC, kSourceD});

  for (const vexa::Register& reg : {kStoredSource, kStoredOutput, kStoredSink}) Describe(reg);
  for (const vexa::Register& reg :
       {kStoredAudioFormat, kStoredAudioMode, kStoredMute, kStoredCenterCut, kStoredHotPlugCount}) {
    // Keeps each register's distance from kStoredAudioFormat: one that lies 2 after it is listed 2
    // after kFirstListedWord.
    Describe(kFirstListedWord.Moved(reg.offset - kStoredAudioFormat.offset).Named(reg.name));
  }
  return QAZ_STATUS_SUCCESS;
}
