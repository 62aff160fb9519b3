#include "vexa/widgets/management/hw_control_wyn_widget.h"

#include <algorithm>

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/widgets/management/hw_control_wyn_registers.h"

using namespace vexa::hw_control_wyn;

namespace {

constexpr vexa::NamedValue kButtonNames[] = {
    {VEXA_WynButton_Status, "StatusButton"},   {VEXA_WynButton_Config, "ConfigButton"},
    {VEXA_WynButton_Media, "MediaButton"},     {VEXA_WynButton_Rewind, "RewindButton"},
    {VEXA_WynButton_Play, "PlayButton"},       {VEXA_WynButton_FastFwd, "FastFwdButton"},
    {VEXA_WynButton_Stop, "StopButton"},       {VEXA_WynButton_Record, "RecordButton"},
    {VEXA_WynButton_Display, "DisplayButton"}, {VEXA_WynButton_Slot, "SlotButton"},
    {VEXA_WynButton_Knob, "KnobButton"},
};

constexpr uint32_t BitOf(VexaWynButton button) {
  return static_cast<uint32_t>(button) < kButtons.width ? 1u << button : 0;
}

// The hardware counts in the other direction.
constexpr int16_t StepsOf(uint16_t count) { return static_cast<int16_t>(-vexa::SignExtend(count, kKnobCount.width)); }

}  // namespace

QazStatus VexaHwControlWynWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_HwControlWynWidget);
}

QazStatus VexaHwControlWynWidget::ReadButton(const vexa::Field& field, VexaWynButton button, bool& set) {
  uint32_t buttons = 0;
  const QazStatus status = mBank.Read(field, buttons);
  if (QazSucceeded(status)) set = buttons & BitOf(button);
  return status;
}

// Only what was read is written back, so a change in between stays for the next read.
QazStatus VexaHwControlWynWidget::ReadAndAcknowledge(const vexa::Field& field, uint16_t& value) {
  VEXA_TRY(mBank.Read(field, value));
  return mBank.Write(field, value);
}

QazStatus VexaHwControlWynWidget::ReadKeyPadState(uint16_t& buttons) {
  return vexa::SuccessUnlessFailed(mBank.Read(kButtons, buttons));
}

QazStatus VexaHwControlWynWidget::ReadKeyPadState(VexaWynButton button, bool& pressed) {
  return ReadButton(kButtons, button, pressed);
}

QazStatus VexaHwControlWynWidget::ReadKeyPadChange(uint16_t& buttons) {
  return ReadAndAcknowledge(kButtonChanges, buttons);
}

QazStatus VexaHwControlWynWidget::ReadKeyPadChange(VexaWynButton button, bool& changed) {
  VEXA_TRY(ReadButton(kButtonChanges, button, changed));
  return mBank.Write(kButtonChanges, changed ? BitOf(button) : 0);
}

QazStatus VexaHwControlWynWidget::PeekKeyPadChange(uint16_t& buttons) {
  return vexa::SuccessUnlessFailed(mBank.Read(kButtonChanges, buttons));
}

QazStatus VexaHwControlWynWidget::PeekKeyPadChange(VexaWynButton button, bool& changed) {
  return vexa::SuccessUnlessFailed(ReadButton(kButtonChanges, button, changed));
}

QazStatus VexaHwControlWynWidget::ReadPowerButtonState(uint16_t& pressed) {
  return vexa::SuccessUnlessFailed(mBank.Read(kPowerButton, pressed));
}

QazStatus VexaHwControlWynWidget::ReadPowerButtonChange(uint16_t& changed) {
  return ReadAndAcknowledge(kPowerButtonChange, changed);
}

QazStatus VexaHwControlWynWidget::PeekPowerButtonChange(uint16_t& changed) {
  return vexa::SuccessUnlessFailed(mBank.Read(kPowerButtonChange, changed));
}

QazStatus VexaHwControlWynWidget::ReadShaftEncoder(int16_t& steps) {
  uint16_t count = 0;
  VEXA_TRY(mBank.Read(kKnobCount, count));
  steps = StepsOf(count);
  return mBank.Write(kKnobCount, count);
}

QazStatus VexaHwControlWynWidget::PeekShaftEncoder(int16_t& steps) {
  uint16_t count = 0;
  const QazStatus status = mBank.Read(kKnobCount, count);
  if (QazSucceeded(status)) steps = StepsOf(count);
  return status;
}

QazStatus VexaHwControlWynWidget::SetFanSpeedControlPWM(uint16_t duty) {
  return mBank.Write(kFanSpeed, std::min<uint32_t>(duty, kFanSpeed.Max()));
}

QazStatus VexaHwControlWynWidget::GetFanSpeedControlPWM(uint16_t& duty) { return mBank.Read(kFanSpeed, duty); }
QazStatus VexaHwControlWynWidget::GetFanTachometerCount(uint16_t& period) {
  return mBank.Exact().Read(kTachPeriod, period);
}
QazStatus VexaHwControlWynWidget::IsFanStopped(bool& stopped) { return mBank.Exact().Read(kFanStopped, stopped); }

QazStatus VexaHwControlWynWidget::IsFanActive(bool& active) {
  bool stopped = false;
  VEXA_TRY_EXACT(IsFanStopped(stopped));
  return vexa::Assign(active, !stopped);
}

QazStatus VexaHwControlWynWidget::SetPowerLEDIntensity(uint16_t level) {
  return mBank.Write(kPowerBrightness, std::min<uint32_t>(level, kPowerBrightness.Max()));
}

QazStatus VexaHwControlWynWidget::GetPowerLEDIntensity(uint16_t& level) { return mBank.Read(kPowerBrightness, level); }

QazStatus VexaHwControlWynWidget::BuildRegisterIndex() {
  Describe(kSwitches);
  DescribeButtons(kButtons, "");
  DescribeField(kPowerButton);
  DescribeButtons(kButtonChanges, "Changed");
  DescribeField(kPowerButtonChange);
  Describe(kKnob, {kKnobCount});
  Describe(kFan, {kFanSpeed, kTachPeriod, kFanStopped, kPowerBrightness});
  return QAZ_STATUS_SUCCESS;
}

void VexaHwControlWynWidget::DescribeButtons(const vexa::Field& word, const char* suffix) {
  DescribeField(word);
  for (const vexa::NamedValue& button : kButtonNames) {
    DescribeField(kSwitches.Bit(word.shift + button.value, vexa::Format("%s%s", button.name, suffix).c_str()));
  }
}
