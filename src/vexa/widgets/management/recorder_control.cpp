#include "vexa/widgets/management/recorder_control.h"

#include "vexa/common/assign.h"
#include "vexa/widgets/management/control_block_registers.h"

namespace vexa {

using namespace control_block;

QazStatus RecorderControl::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(mFeature);
}

QazStatus RecorderControl::GetDieTemp(float& celsius) {
  uint32_t raw = 0;
  const QazStatus status = mBank.Read(kDieTemp, raw);
  if (QazFailed(status)) return status;
  celsius = DecodeDieTemp(raw);
  return Answer(status);
}

// The recorder boards take the code through single precision before the arithmetic: a code above 2^24, which only a
// raw value with bit 30 or 31 set gives, rounds to a float first.
float RecorderControl::DecodeVoltage(uint32_t raw) {
  const double code = static_cast<float>(raw >> 6);
  return static_cast<float>(code / 1024.0 * 3.0);
}

QazStatus RecorderControl::GetLumoOvertempShutdownThreshold(float& celsius) {
  return Assign(celsius, mThresholds.shutdown);
}

QazStatus RecorderControl::GetLumoOvertempAlarmUpperThreshold(float& celsius) {
  return Assign(celsius, mThresholds.alarmUpper);
}

QazStatus RecorderControl::GetLumoOvertempAlarmLowerThreshold(float& celsius) {
  return Assign(celsius, mThresholds.alarmLower);
}

void RecorderControl::DescribeFields(std::span<const Field> fields) {
  for (const Field& field : fields) DescribeField(field);
}

QazStatus PcieRecorderControl::GetVccInt(float& volts) { return Assign(volts, 0); }
QazStatus PcieRecorderControl::GetVccAux(float& volts) { return Assign(volts, 0); }
QazStatus PcieRecorderControl::GetVccExt(float& volts) { return Assign(volts, 0); }
QazStatus PcieRecorderControl::GetAlarmTemp(bool& raised) { return Answer(mBank.Read(kSoleOtAlarm, raised)); }
QazStatus PcieRecorderControl::GetAlarmVccInt(bool& raised) { return Assign(raised, false); }
QazStatus PcieRecorderControl::GetAlarmVccAux(bool& raised) { return Assign(raised, false); }
QazStatus PcieRecorderControl::GetAlarmVccExt(bool& raised) { return Assign(raised, false); }
float PcieRecorderControl::DecodeDieTemp(uint32_t raw) { return static_cast<float>(raw); }
QazStatus PcieRecorderControl::GetC0DDRPhyStatus(bool& ready) { return Answer(mBank.Read(kController0Ready, ready)); }
QazStatus PcieRecorderControl::GetC1DDRPhyStatus(bool& ready) { return Answer(mBank.Read(kController1Ready, ready)); }

QazStatus PcieRecorderControl::SetFrameApertureBaseAddress(uint32_t address) {
  return mBank.Write(kFrameAperture, address);
}

QazStatus PcieRecorderControl::GetFrameApertureBaseAddress(uint32_t& address) {
  return mBank.Read(kFrameAperture, address);
}

QazStatus PcieRecorderControl::BuildRegisterIndex() {
  for (const Register& reg : {kIntEnable, kIntActive}) {
    Describe(reg, {kNwlDma, kVideoOutput});
    DescribeFields(kVideoInputs);
    DescribeFields(kRecorderInterrupts);
  }
  DescribeRevisionToLink();
  DescribeMemoryStatus();
  DescribeTemperatureToAperture();
  return QAZ_STATUS_SUCCESS;
}

void PcieRecorderControl::DescribeRevisionToLink() {
  Describe(kFirmwareRevision);
  Describe(kVideoStatus);
  DescribeFields(kRecorderFieldIds);
  Describe(kPcieStatus, {kLinkWidth, kLinkGen2});
}

void PcieRecorderControl::DescribeMemoryStatus() { Describe(kMemoryStatus, {kController0Ready, kController1Ready}); }

void PcieRecorderControl::DescribeTemperatureToAperture() {
  Describe(kHardwareStatus0, {kDieTemp});
  Describe(kHardwareStatus2, {kSoleOtAlarm});
  Describe(kFirmwareDate);
  DescribeFields(kDateDigits);
  Describe(kFirmwareTime);
  DescribeFields(kTimeDigits);
  Describe(kFrameAperture);
}

}  // namespace vexa
