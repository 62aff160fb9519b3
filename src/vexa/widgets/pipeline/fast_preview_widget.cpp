/*
 * Controls the fast preview's Bayer phase, green averaging, cropping and sources through hardware
 * registers, and keeps a whole configuration in a virtual register. Initialize binds both sets, so
 * it must succeed before the other calls are used. The configuration calls also keep a copy in
 * mConfiguration, while the remaining accessors work on the registers directly.
 */
#include "vexa/widgets/pipeline/fast_preview_widget.h"

#include "vexa/common/assign.h"
#include "vexa/widgets/pipeline/fast_preview_registers.h"

using namespace vexa::fast_preview;

QazStatus VexaFastPreviewWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  if (!HasInstance(VEXA_Feature_FastPreviewVirtual)) return QAZ_STATUS_NO_FEATURE;
  VEXA_TRY(BindRegisters(VEXA_Feature_FastPreviewWidget));
  // SetConfiguration and GetConfiguration use kConfiguration, which is virtual and so needs this
  // binding besides the hardware one.
  BindVirtualRegisters(VEXA_Feature_FastPreviewVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaFastPreviewWidget::SetConfiguration(VexaVideoConfiguration* configuration) {
  // Storing comes first, so a failed store leaves mConfiguration as it was.
  VEXA_TRY(StoreState(configuration, kConfiguration));
  return vexa::Assign(mConfiguration, *configuration);
}

QazStatus VexaFastPreviewWidget::GetConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // Loads into the member and then copies out, so the caller's object is left untouched if loading
  // fails.
  VEXA_TRY(LoadState(&mConfiguration, kConfiguration));
  return vexa::Assign(*configuration, mConfiguration);
}

QazStatus VexaFastPreviewWidget::SetColorPhase(VexaBayerColorPhase phase) {
  // A phase missing from kPhaseCodes, such as Unknown, is refused with QAZ_STATUS_RANGE.
  return mBank.WriteCode(kPhase, kPhaseCodes, phase, QAZ_STATUS_RANGE);
}

QazStatus VexaFastPreviewWidget::GetColorPhase(VexaBayerColorPhase& phase) {
  // The table covers all four values of the two-bit field, so Unknown does not arise from an
  // unlisted code.
  return mBank.ReadCodeOr(kPhase, kPhaseCodes, phase, VEXA_BayerColorPhase_Unknown);
}

QazStatus VexaFastPreviewWidget::SetGreenAverage(bool enable) { return mBank.Write(kGreenAverage, enable); }
QazStatus VexaFastPreviewWidget::GetGreenAverage(bool& enable) { return mBank.Read(kGreenAverage, enable); }
QazStatus VexaFastPreviewWidget::SetCropEnable(bool enable) { return mBank.Write(kCrop, enable); }
QazStatus VexaFastPreviewWidget::GetCropEnable(bool& enable) { return mBank.Read(kCrop, enable); }
QazStatus VexaFastPreviewWidget::SetVideoSourceA(VexaVideoSource source) { return WriteSource(kSourceA, source); }
QazStatus VexaFastPreviewWidget::GetVideoSourceA(VexaVideoSource& source) { return ReadSource(kSourceA, source); }
QazStatus VexaFastPreviewWidget::SetVideoSourceB(VexaVideoSource source) { return WriteSource(kSourceB, source); }
QazStatus VexaFastPreviewWidget::GetVideoSourceB(VexaVideoSource& source) { return ReadSource(kSourceB, source); }

QazStatus VexaFastPreviewWidget::BuildRegisterIndex() {
  Describe(kSetup, {kPhase, kGreenAverage, kCrop});
  Describe(kInputSelect, {kSourceA, kSourceB});
  Describe(kConfiguration);
  return QAZ_STATUS_SUCCESS;
}
