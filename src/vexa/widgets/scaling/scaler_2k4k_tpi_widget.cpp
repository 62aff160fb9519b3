/*
 * Binds an upscaler block that takes its whole picture from one source field, and describes its
 * registers: the channel registers of the base class first, then the source select.
 */
#include "vexa/widgets/scaling/scaler_2k4k_tpi_widget.h"

#include "vexa/widgets/scaling/tpi_scaler_registers.h"

using namespace vexa::tpi_scaler;

QazStatus VexaScaler2k4kTPIWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  // A failure here ends the call before any register is bound.
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_Scaler2k4kTPIWidget);
}

QazStatus VexaScaler2k4kTPIWidget::SetSource(VexaVideoSource source) { return WriteSource(kSource, source); }

QazStatus VexaScaler2k4kTPIWidget::GetSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSource, source);
}

QazStatus VexaScaler2k4kTPIWidget::BuildRegisterIndex() {
  DescribeChannels();
  Describe(kSourceSelect, {kSource});
  return QAZ_STATUS_SUCCESS;
}
