#include "vexa/widgets/management/ulvo_12g_input_mezz_widget.h"

#include "vexa/widgets/management/ulvo_12g_mezz_registers.h"

using namespace vexa::ulvo_12g_mezz;

QazStatus VexaUlvo12gInputMezzWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_Ulvo12gInputMezzWidget);
}

QazStatus VexaUlvo12gInputMezzWidget::InitializeHardware() { return mBank.Write(kSpiChipSelect, true); }
QazStatus VexaUlvo12gInputMezzWidget::SetInSelectFiber(bool fiber) { return mBank.Write(kFiber, fiber); }

bool VexaUlvo12gInputMezzWidget::IsRxLocked() {
  int32_t state = 0;
  return QazSucceeded(mBank.Write(kView, kGearboxView)) && QazSucceeded(mBank.Read(kInputPresent, state)) &&
         state == kLocked;
}

QazStatus VexaUlvo12gInputMezzWidget::GetSDIIOMode(VexaSDIIOMode& mode) {
  mode = VEXA_SDIIOMode_Invalid;
  if (!IsRxLocked()) return QAZ_STATUS_SUCCESS;
  VEXA_TRY(mBank.Write(kView, kReceiverView));
  return ReadRate(mBank, kLineRate, mode);
}

QazStatus VexaUlvo12gInputMezzWidget::BuildRegisterIndex() {
  Describe(kInputControl, {kFiber, kSpiOut, kSpiIn, kSpiChipSelect, kSpiClock});
  Describe(kStatusAddress, {kView});
  Describe(kStatusData, {kAnyStatus, kInputPresent, kMuxDemux, kModeSelect, kSystemReset, kGearboxReset, kLineRate,
                         kFrequencyRate, kCdrLocked, kPageSelect});
  return QAZ_STATUS_SUCCESS;
}
