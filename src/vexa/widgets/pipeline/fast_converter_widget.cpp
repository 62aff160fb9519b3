/*
 * Controls the fast converter through two registers, one holding both pixel discard counts and the
 * other both video sources. Initialize must succeed first, because it binds the bank that the
 * accessors go through. Each setter touches one field, so the two halves of a register are
 * programmed by separate calls.
 */
#include "vexa/widgets/pipeline/fast_converter_widget.h"

#include "vexa/widgets/pipeline/fast_converter_registers.h"

using namespace vexa::fast_converter;

QazStatus VexaFastConverterWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  // Checked before binding, so an instance the device does not have ends with
  // QAZ_STATUS_NO_FEATURE and no registers bound.
  if (!HasInstance(VEXA_Feature_FastConverterVirtual)) return QAZ_STATUS_NO_FEATURE;
  return BindRegisters(VEXA_Feature_FastConverterWidget);
}

QazStatus VexaFastConverterWidget::SetLeftPixelDiscardCount(uint32_t pixels) {
  // The left count sits above the right one in the same register: left 5 and right 3 make 0x0503.
  return mBank.Write(kLeftDiscard, pixels);
}

QazStatus VexaFastConverterWidget::GetLeftPixelDiscardCount(uint32_t& pixels) {
  return mBank.Straight().Read(kLeftDiscard, pixels);
}

QazStatus VexaFastConverterWidget::SetRightPixelDiscardCount(uint32_t pixels) {
  return mBank.Write(kRightDiscard, pixels);
}

QazStatus VexaFastConverterWidget::GetRightPixelDiscardCount(uint32_t& pixels) {
  return mBank.Straight().Read(kRightDiscard, pixels);
}

QazStatus VexaFastConverterWidget::SetVideoSourceA(VexaVideoSource source) { return WriteSource(kSourceA, source); }
QazStatus VexaFastConverterWidget::GetVideoSourceA(VexaVideoSource& source) { return ReadSource(kSourceA, source); }
QazStatus VexaFastConverterWidget::SetVideoSourceB(VexaVideoSource source) { return WriteSource(kSourceB, source); }
QazStatus VexaFastConverterWidget::GetVideoSourceB(VexaVideoSource& source) { return ReadSource(kSourceB, source); }

QazStatus VexaFastConverterWidget::BuildRegisterIndex() {
  Describe(kSetup, {kRightDiscard, kLeftDiscard});
  Describe(kInputSelect.reg, {kSourceA, kSourceB});
  return QAZ_STATUS_SUCCESS;
}
