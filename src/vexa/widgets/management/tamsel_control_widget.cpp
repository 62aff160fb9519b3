#include "vexa/widgets/management/tamsel_control_widget.h"

#include <array>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/widgets/management/control_block_registers.h"

using namespace vexa::control_block;

QazStatus VexaTamselControlWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  if (!HasInstance(VEXA_Feature_TamselControlWidget) && !HasInstance(VEXA_Feature_TamselControlVirtual)) {
    return QAZ_STATUS_NO_FEATURE;
  }
  mBank = BankOf(VEXA_Feature_TamselControlWidget);
  BindVirtualRegisters(VEXA_Feature_TamselControlVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselControlWidget::InitializeHardware() {
  uint32_t generation = 0;
  uint32_t lanes = 0;
  VEXA_TRY(GetPCIInfo(generation, lanes));
  QazDebug::Report(VEXA_DebugUnit_Device, QAZ_DebugSeverity_Info, "widgets/tamselcontrolwidget", __LINE__,
                   "VexaTamselControlWidget::Initialize: PCI Bus: Gen=%d Lanes=%d", generation, lanes);
  return QAZ_STATUS_SUCCESS;
}

float VexaTamselControlWidget::DecodeDieTemp(uint32_t raw) { return MonitorCelsius(raw); }
float VexaTamselControlWidget::DecodeVoltage(uint32_t raw) { return MonitorVolts(raw); }

QazStatus VexaTamselControlWidget::ReadMonitor(const vexa::Field& field, float (*decode)(uint32_t), float& value) {
  uint32_t raw = 0;
  VEXA_TRY(mBank.Read(field, raw));
  value = decode(raw);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselControlWidget::GetDieTemp(float& celsius) { return ReadMonitor(kDieTemp, DecodeDieTemp, celsius); }
QazStatus VexaTamselControlWidget::GetVccInt(float& volts) { return ReadMonitor(kVccInt, DecodeVoltage, volts); }
QazStatus VexaTamselControlWidget::GetVccAux(float& volts) { return ReadMonitor(kVccAux, DecodeVoltage, volts); }
QazStatus VexaTamselControlWidget::GetVccExt(float& volts) { return ReadMonitor(kVccExt, DecodeVoltage, volts); }

QazStatus VexaTamselControlWidget::GetAlarmState(bool& raised) {
  uint32_t word = 0;
  VEXA_TRY(mBank.Read(kHardwareStatus2, word));
  raised = kAlarmSummary.Unpack(word) != 0;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselControlWidget::GetAlarmTemp(bool& raised) {
  return vexa::SuccessUnlessFailed(mBank.Read(kUserOtAlarm, raised));
}
QazStatus VexaTamselControlWidget::GetAlarmVccInt(bool& raised) {
  return vexa::SuccessUnlessFailed(mBank.Read(kVccIntAlarm, raised));
}
QazStatus VexaTamselControlWidget::GetAlarmVccAux(bool& raised) {
  return vexa::SuccessUnlessFailed(mBank.Read(kVccAuxAlarm, raised));
}
QazStatus VexaTamselControlWidget::GetAlarmVccExt(bool& raised) { return GetAlarmVccInt(raised); }

QazStatus VexaTamselControlWidget::GetPCIInfo(uint32_t& generation, uint32_t& lanes) {
  int32_t width = 0;
  VEXA_TRY(mBank.Read(kLinkWidth, width));
  lanes = vexa::FindRow(kLaneNames, &vexa::NamedValue::value, width) ? width : 0;
  bool gen2 = false;
  const QazStatus status = mBank.Read(kLinkGen2, gen2);
  if (QazFailed(status)) return status;
  generation = gen2 ? 2 : 1;
  return status;
}

QazStatus VexaTamselControlWidget::GetSPI1FIFOEmpty(bool& empty) {
  return vexa::SuccessUnlessFailed(mBank.Read(kAudioFifoEmpty, empty));
}
QazStatus VexaTamselControlWidget::GetSPI2FIFOEmpty(bool& empty) {
  return vexa::SuccessUnlessFailed(mBank.Read(kVideoFifoEmpty, empty));
}

QazStatus VexaTamselControlWidget::GetDeviceDNA(uint32_t& high, uint32_t& low) {
  VEXA_TRY(mBank.Read(kDeviceDnaHigh, high));
  return vexa::SuccessUnlessFailed(mBank.Read(kDeviceDnaLow, low));
}

QazStatus VexaTamselControlWidget::GetFirmwareVersion(uint32_t& version) {
  version = 0;
  return vexa::SuccessUnlessFailed(mBank.Read(kFirmwareRevision, version));
}

QazStatus VexaTamselControlWidget::GetAEFirmwareVersion(uint32_t& version) {
  return ReadExpansionVersion(VEXA_Feature_AEFirmwareVersionOffset, version);
}

QazStatus VexaTamselControlWidget::GetVEFirmwareVersion(uint32_t& version) {
  return ReadExpansionVersion(VEXA_Feature_VEFirmwareVersionOffset, version);
}

// The feature holds a board-wide register number.
QazStatus VexaTamselControlWidget::ReadExpansionVersion(_VexaFeature location, uint32_t& version) {
  const vexa::RegisterBank bank(mRegisterCache, FeatureValue(location));
  return bank.Base() != 0 && QazSucceeded(bank.Read(vexa::Unlisted(0), version)) ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

QazStatus VexaTamselControlWidget::SetHardwareInitialized(bool initialized) {
  return mVirtualBank.Write(kHardwareInitialized, initialized);
}

QazStatus VexaTamselControlWidget::GetHardwareInitialized(bool& initialized) {
  return mVirtualBank.Read(kHardwareInitialized, initialized);
}

QazStatus VexaTamselControlWidget::SetAEFirmwareDate(uint32_t date) { return mVirtualBank.Write(kAeDate, date); }
QazStatus VexaTamselControlWidget::GetAEFirmwareDate(uint32_t& date) { return mVirtualBank.Read(kAeDate, date); }
QazStatus VexaTamselControlWidget::SetAEFirmwareTime(uint32_t time) { return mVirtualBank.Write(kAeTime, time); }
QazStatus VexaTamselControlWidget::GetAEFirmwareTime(uint32_t& time) { return mVirtualBank.Read(kAeTime, time); }
QazStatus VexaTamselControlWidget::SetVEFirmwareDate(uint32_t date) { return mVirtualBank.Write(kVeDate, date); }
QazStatus VexaTamselControlWidget::GetVEFirmwareDate(uint32_t& date) { return mVirtualBank.Read(kVeDate, date); }
QazStatus VexaTamselControlWidget::SetVEFirmwareTime(uint32_t time) { return mVirtualBank.Write(kVeTime, time); }
QazStatus VexaTamselControlWidget::GetVEFirmwareTime(uint32_t& time) { return mVirtualBank.Read(kVeTime, time); }

QazStatus VexaTamselControlWidget::BuildRegisterIndex() {
  for (const vexa::Register& reg : {kIntEnable, kIntActive}) {
    DescribeQualified(reg, std::array{kNwlDma, kVideoOutput, kSpiMaster, kVideoInputs[0], kVideoInputs[1],
                                      kVideoInputs[2], kVideoInputs[3], kPowerDown});
  }
  Describe(kFirmwareRevision);
  DescribeQualified(kVideoStatus, kFieldIds);
  DescribeQualified(kPcieStatus, std::array{kLinkWidth.Values(kTamselLaneNames), kLinkGen2});
  DescribeField(kAudioFifoEmpty);
  DescribeField(kVideoFifoEmpty);
  DescribeQualified(kReferenceStatus, std::array{kReferenceValid});
  DescribeQualified(kDmaStatus, kDmaFlags);
  DescribeQualified(kPanelControl, std::array{kFrontIdent, kBackIdent, kFrontAlarm, kLed2Pwm, kLed1Pwm});
  Describe(kDeviceDnaLow);
  Describe(kDeviceDnaHigh);
  Describe(kEFuse);
  DescribeQualified(kHardwareStatus0,
                    std::array{kDieTemp.Type(VEXA_FieldType_Temperature), kVccInt.Type(VEXA_FieldType_Voltage)});
  DescribeQualified(kHardwareStatus1,
                    std::array{kVccAux.Type(VEXA_FieldType_Voltage), kVccExt.Type(VEXA_FieldType_Voltage)});
  DescribeQualified(kHardwareStatus2, std::array{kOtAlarm, kVccIntAlarm, kVccAuxAlarm, kUserOtAlarm});
  DescribeQualified(kFirmwareDate.ReadOnly(), kDateDigits);
  DescribeQualified(kFirmwareTime.ReadOnly(), kTimeDigits);
  DescribeQualified(kPowerSetup, std::array{kPowerDownLevel});
  return QAZ_STATUS_SUCCESS;
}

// The name of each field starts with that of its register.
void VexaTamselControlWidget::DescribeQualified(const vexa::Register& reg, std::span<const vexa::Field> fields) {
  Describe(reg);
  for (const vexa::Field& field : fields) {
    DescribeField(field.Named(vexa::Format("%s %s", reg.name, field.name).c_str()));
  }
}
