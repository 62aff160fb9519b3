#include "vexa/widgets/management/ulvo_12g_output_mezz_widget.h"

#include "vexa/widgets/management/ulvo_12g_mezz_registers.h"

using namespace vexa::ulvo_12g_mezz;

QazStatus VexaUlvo12gOutputMezzWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_Ulvo12gOutputMezzWidget);
}

QazStatus VexaUlvo12gOutputMezzWidget::SetOutputMode(VexaSDIIOMode mode) {
  return mBank.Write(kOutputRate, kRateCodes.Encode(mode).value_or(k3GCode));
}

QazStatus VexaUlvo12gOutputMezzWidget::GetOutputMode(VexaSDIIOMode& mode) { return ReadRate(mBank, kOutputRate, mode); }

QazStatus VexaUlvo12gOutputMezzWidget::BuildRegisterIndex() {
  Describe(kOutputControl, {kOutputRate});
  return QAZ_STATUS_SUCCESS;
}
