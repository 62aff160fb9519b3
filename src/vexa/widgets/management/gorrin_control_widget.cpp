#include "vexa/widgets/management/gorrin_control_widget.h"

#include <limits>

#include "vexa/device/registers/register_cache.h"
#include "vexa/widgets/management/control_block_registers.h"

using namespace vexa::control_block;

QazStatus VexaGorrinControlWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return HasInstance(VEXA_Feature_GorrinControlWidget) ? QAZ_STATUS_SUCCESS : QAZ_STATUS_NO_FEATURE;
}

QazStatus VexaGorrinControlWidget::RegisterWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift) {
  return mRegisterCache ? mRegisterCache->RegisterWrite(reg, value, mask, shift) : QAZ_STATUS_NULL;
}

QazStatus VexaGorrinControlWidget::RegisterRead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift) {
  return mRegisterCache ? mRegisterCache->RegisterRead(reg, value, mask, shift) : QAZ_STATUS_NULL;
}

float VexaGorrinControlWidget::FPGADieTemp() {
  uint32_t raw = 0;
  if (QazFailed(RegisterRead(kDieTemp.offset, &raw, kDieTemp.Mask(), kDieTemp.shift))) {
    return std::numeric_limits<float>::quiet_NaN();
  }
  // The six bits below the converter's reading count as a fraction.
  return static_cast<float>(raw / 64.0 * 503.975 / 1024 - 273.15);
}

QazStatus VexaGorrinControlWidget::BuildRegisterIndex() {
  for (const vexa::Register& reg : {kIntEnable, kIntActive}) {
    Describe(reg, {kNwlDma, kVideoOutput, kVideoInputs[0], kVideoInputs[1], kVideoInputs[2], kVideoInputs[3],
                   kIpxFrameDone});
  }
  Describe(kFirmwareRevision);
  Describe(kVideoStatus);
  for (const vexa::Field& field : kFieldIds) DescribeField(field);
  Describe(kPcieStatus, {kLinkWidth, kLinkGen2});
  Describe(kReferenceStatus, {kReferenceValid});
  Describe(kDmaStatus);
  for (const vexa::Field& field : kDmaFlags) DescribeField(field);
  Describe(kPanelControl, {kFrontIdent, kBackIdent, kFrontAlarm});
  Describe(kDeviceDnaLow);
  Describe(kDeviceDnaHigh);
  Describe(kEFuse);
  Describe(kHardwareStatus0, {kDieTemp, kVccInt});
  Describe(kHardwareStatus1, {kVccAux, kVccExt});
  Describe(kHardwareStatus2, {kOtAlarm, kVccIntAlarm, kVccAuxAlarm, kUserOtAlarm});
  return QAZ_STATUS_SUCCESS;
}
