#include "vexa/widgets/timecode/ltc_control_widget.h"

#include "vexa/widgets/frame_rate_codes.h"
#include "vexa/widgets/ltc_registers.h"

using namespace vexa::ltc;

QazStatus VexaLTCControlWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  return BindRegisters(VEXA_Feature_LTCControlWidget);
}

QazStatus VexaLTCControlWidget::SetTimeCodeOutputLow(uint32_t word) { return mBank.Write(kOutLow, word); }
QazStatus VexaLTCControlWidget::GetTimeCodeOutputLow(uint32_t& word) {
  return vexa::SuccessUnlessFailed(mBank.Read(kOutLow, word));
}
QazStatus VexaLTCControlWidget::SetTimeCodeOutputHigh(uint32_t word) { return mBank.Write(kOutHigh, word); }
QazStatus VexaLTCControlWidget::GetTimeCodeOutputHigh(uint32_t& word) {
  return vexa::SuccessUnlessFailed(mBank.Read(kOutHigh, word));
}
QazStatus VexaLTCControlWidget::GetTimeCodeInputLow(uint32_t& word) {
  return vexa::SuccessUnlessFailed(mBank.Read(kInLow, word));
}
QazStatus VexaLTCControlWidget::GetTimeCodeInputHigh(uint32_t& word) {
  return vexa::SuccessUnlessFailed(mBank.Read(kInHigh, word));
}
QazStatus VexaLTCControlWidget::SetLTCLoopbackEnable(bool enable) { return mBank.Write(kLoopback, enable); }
QazStatus VexaLTCControlWidget::GetLTCLoopbackEnable(bool& enable) {
  return vexa::SuccessUnlessFailed(mBank.Read(kLoopback, enable));
}
QazStatus VexaLTCControlWidget::GetLTCInputDetect(bool& detected) {
  return vexa::SuccessUnlessFailed(mBank.Read(kDetect, detected));
}

QazStatus VexaLTCControlWidget::SetFrameRate(VexaVideoRate rate) {
  return mBank.WriteCode(kFrameRate, vexa::kCommonRateCodes, rate, QAZ_STATUS_FAIL);
}

QazStatus VexaLTCControlWidget::GetFrameRate(VexaVideoRate& rate) {
  return vexa::SuccessUnlessFailed(mBank.ReadCode(kFrameRate, vexa::kCommonRateCodes, rate, QAZ_STATUS_FAIL));
}

QazStatus VexaLTCControlWidget::BuildRegisterIndex() {
  for (const auto& reg : {kOutLow, kOutHigh, kInLow, kInHigh}) Describe(reg);
  Describe(kControl, {kFrameRate, kLoopback});
  Describe(kStatus, {kDetect});
  return QAZ_STATUS_SUCCESS;
}
