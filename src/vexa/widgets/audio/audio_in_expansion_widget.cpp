#include "vexa/widgets/audio/audio_in_expansion_widget.h"

#include "vexa/device/features/device_features.h"
#include "vexa/widgets/audio/audio_in_registers.h"
#include "vexa/widgets/audio/audio_value_names.h"
#include "vexa/widgets/audio/dolby_module_registers.h"

using vexa::audio_in::kDecoderRegisters;
using namespace vexa::dolby_module;

QazStatus VexaAudioInExpansionWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_AudioInExpansionWidget));
  mModuleBank = mBank.Moved(kDecoderRegisters);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioInExpansionWidget::BuildRegisterIndex() {
  if (mFeatures == nullptr || !mFeatures->QueryExist(VEXA_Feature_AudioInExpansionWidget)) return QAZ_STATUS_SUCCESS;

  DescribeEntries();
  Describe(kControl.Moved(kDecoderRegisters).Named("DolbyDecoder Control"),
           {kReset.Values(vexa::audio::kIdleActive), kEnable, kSyncEnable});
  Describe(kStatus.Moved(kDecoderRegisters).Named("DolbyDecoder Status"), {kError, kVfsNotValid});
  return QAZ_STATUS_SUCCESS;
}
