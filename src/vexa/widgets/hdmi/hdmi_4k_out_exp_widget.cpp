/*
 * Sets and reads the expander's sample packing and quad mode, two fields of one control register.
 */
#include "vexa/widgets/hdmi/hdmi_4k_out_exp_widget.h"

#include "vexa/widgets/hdmi/hdmi_4k_out_exp_registers.h"

using namespace vexa::hdmi_4k_expander;

QazStatus VexaHDMI4kOutExpWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  // Comes before the binding, so that a failure here ends Initialize with the bank still unbound.
  VEXA_TRY(RequireRegisterBases());
  return BindRegisters(VEXA_Feature_HDMI4kOutExpWidget);
}

QazStatus VexaHDMI4kOutExpWidget::SetVideoMap(VexaHDMI4kVideoMap map) {
  return mBank.WriteCode(kVideoMap, kMapCodes, map, QAZ_STATUS_BAD_PARAM);
}

// Code 2 is not in the table. Its status is QAZ_STATUS_FAIL, with no fallback to Unknown.
QazStatus VexaHDMI4kOutExpWidget::GetVideoMap(VexaHDMI4kVideoMap& map) {
  return mBank.ReadCode(kVideoMap, kMapCodes, map, QAZ_STATUS_FAIL);
}

QazStatus VexaHDMI4kOutExpWidget::SetQuadMode(bool quad) { return mBank.Write(kVideoMode, quad); }
QazStatus VexaHDMI4kOutExpWidget::GetQuadMode(bool& quad) { return mBank.Read(kVideoMode, quad); }

QazStatus VexaHDMI4kOutExpWidget::BuildRegisterIndex() {
  Describe(kControl, {kVideoMap, kVideoMode});
  return QAZ_STATUS_SUCCESS;
}
