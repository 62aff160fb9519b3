#include "vexa/widgets/management/hardware_registers_widget.h"

#include "vexa/common/table.h"
#include "vexa/widgets/management/hardware_registers_registers.h"

using namespace vexa::hardware_registers;

namespace {

// Field and frame are the other way round from most blocks.
constexpr auto kStrobeCodes = vexa::MakeCodeTable<VexaRegisterSync>({
    {VEXA_RegisterSync_Field, 0},
    {VEXA_RegisterSync_Frame, 1},
    {VEXA_RegisterSync_Immediate, 2},
});

constexpr uint8_t kLastPingBit = 31;

}  // namespace

QazStatus VexaHardwareRegistersWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_HardwareRegistersWidget);
}

QazStatus VexaHardwareRegistersWidget::SetProgressiveMode(VexaHardwareRegistersProgressiveMode mode) {
  return mBank.Write(kProgressive, mode == VEXA_HardwareRegistersProgressiveMode_Progressive);
}

QazStatus VexaHardwareRegistersWidget::GetProgressiveMode(VexaHardwareRegistersProgressiveMode& mode) {
  mode = VEXA_HardwareRegistersProgressiveMode_Invalid;
  return mBank.Exact().Read(kProgressive, mode);
}

QazStatus VexaHardwareRegistersWidget::SetLED(VexaHardwareRegistersLEDID led, VexaHardwareRegistersLEDControl control) {
  return mBank.Write(vexa::RowOrFirst(kLeds, led), control == VEXA_HardwareRegistersLEDControl_On);
}

QazStatus VexaHardwareRegistersWidget::GetLED(VexaHardwareRegistersLEDID led,
                                              VexaHardwareRegistersLEDControl& control) {
  control = VEXA_HardwareRegistersLEDControl_Invalid;
  return mBank.Exact().Read(vexa::RowOrFirst(kLeds, led), control);
}

QazStatus VexaHardwareRegistersWidget::SetPing(uint8_t bit, bool on) {
  return bit <= kLastPingBit ? mBank.Write(kDebugOut.Bit(bit), on) : QAZ_STATUS_RANGE;
}

QazStatus VexaHardwareRegistersWidget::GetPing(uint8_t bit, bool& on) {
  return bit <= kLastPingBit ? mBank.Read(kDebugOut.Bit(bit), on) : QAZ_STATUS_RANGE;
}

QazStatus VexaHardwareRegistersWidget::TogglePing(uint8_t bit) {
  if (bit > kLastPingBit) return QAZ_STATUS_RANGE;
  bool on = false;
  VEXA_TRY(GetPing(bit, on));
  return SetPing(bit, !on);
}

QazStatus VexaHardwareRegistersWidget::GetDebugData(uint32_t& data) { return mBank.Straight().Read(kDebugIn, data); }

QazStatus VexaHardwareRegistersWidget::GetVP1InputFieldCounter(uint8_t& count) { return mBank.Read(kVP1In, count); }
QazStatus VexaHardwareRegistersWidget::GetVP1OutputFieldCounter(uint8_t& count) { return mBank.Read(kVP1Out, count); }
QazStatus VexaHardwareRegistersWidget::GetVP2InputFieldCounter(uint8_t& count) { return mBank.Read(kVP2In, count); }
QazStatus VexaHardwareRegistersWidget::GetVP2OutputFieldCounter(uint8_t& count) { return mBank.Read(kVP2Out, count); }
QazStatus VexaHardwareRegistersWidget::GetVP3InputFieldCounter(uint8_t& count) { return mBank.Read(kVP3In, count); }
QazStatus VexaHardwareRegistersWidget::GetVP3OutputFieldCounter(uint8_t& count) { return mBank.Read(kVP3Out, count); }
QazStatus VexaHardwareRegistersWidget::GetVP4InputFieldCounter(uint8_t& count) { return mBank.Read(kVP4In, count); }
QazStatus VexaHardwareRegistersWidget::GetVP4OutputFieldCounter(uint8_t& count) { return mBank.Read(kVP4Out, count); }

QazStatus VexaHardwareRegistersWidget::GetFpgaBitfileVersion(uint8_t& major, uint8_t& minor, uint8_t& revision) {
  return mBank.ReadTogether(kVersion, vexa::FieldRead{kMajor, major}, vexa::FieldRead{kMinor, minor},
                            vexa::FieldRead{kRevision, revision});
}

QazStatus VexaHardwareRegistersWidget::GetFpgaBitfileID(uint8_t& id) {
  uint32_t word = 0;
  const QazStatus status = mBank.Read(kVersion, word);
  if (QazFailed(status)) return status;
  id = kId.Unpack(word);
  return status;
}

QazStatus VexaHardwareRegistersWidget::SetRegisterSync(VexaRegisterSync sync) {
  return mBank.Write(kStrobeMode, kStrobeCodes.Encode(sync).value_or(*kStrobeCodes.Encode(VEXA_RegisterSync_Frame)));
}

QazStatus VexaHardwareRegistersWidget::GetRegisterSync(VexaRegisterSync& sync) {
  sync = VEXA_RegisterSync_None;
  return mBank.Exact().ReadCodeOr(kStrobeMode, kStrobeCodes, sync, VEXA_RegisterSync_None);
}

QazStatus VexaHardwareRegistersWidget::BuildRegisterIndex() {
  Describe(kStrobe, {kStrobeMode, kProgressive});
  Describe(kDebugOut, {kLeds[0], kLeds[1], kLeds[2]});
  Describe(kDebugIn);
  Describe(kCounters12, {kVP2Out, kVP2In, kVP1Out, kVP1In});
  Describe(kVersion, {kRevision, kMinor, kMajor, kId});
  Describe(kCounters34, {kVP4Out, kVP4In, kVP3Out, kVP3In});
  return QAZ_STATUS_SUCCESS;
}
