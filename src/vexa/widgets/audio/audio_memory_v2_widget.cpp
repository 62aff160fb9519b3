#include "vexa/widgets/audio/audio_memory_v2_widget.h"

QazStatus VexaAudioMemoryV2Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_AudioMemoryV2Widget));
  return CreateRegisters();
}

QazStatus VexaAudioMemoryV2Widget::CreateRegisters() {
  constexpr Layout kLayout = {.numberOfFields = VEXA_Feature_AudioMemoryNumberOfFields,
                              .fieldAlignment = VEXA_Feature_AudioMemoryFieldAlignment,
                              .inputs = VEXA_Feature_AudioMemoryInputs,
                              .inputCounts = VEXA_Feature_AudioMemoryInputCounts,
                              .channelsPerField = 2};
  mDelay = {.width = FeatureValue(VEXA_Feature_AudioMemorySignificantBits), .name = "_Pair"};
  return CreateInputRegisters(kLayout, {mDelay});
}

QazStatus VexaAudioMemoryV2Widget::SetDelay(const std::string& input, uint32_t pair, uint32_t delay) {
  const auto field = Locate(input, pair, mDelay);
  return field ? mBank.Write(*field, delay) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioMemoryV2Widget::GetDelay(const std::string& input, uint32_t pair, uint32_t& delay) {
  const auto field = Locate(input, pair, mDelay);
  return field ? mBank.Straight().Read(*field, delay) : QAZ_STATUS_RANGE;
}
