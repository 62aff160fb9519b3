#include "vexa/widgets/audio/audio_crosspoint_widget.h"

#include "vexa/device/features/device_features.h"

QazStatus VexaAudioCrosspointWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_AudioCrosspointWidget));
  return CreateRegisters();
}

QazStatus VexaAudioCrosspointWidget::CreateRegisters() {
  constexpr Layout kLayout = {.numberOfFields = VEXA_Feature_AudioCrosspointNumberOfFields,
                              .fieldAlignment = VEXA_Feature_AudioCrosspointFieldAlignment,
                              .inputs = VEXA_Feature_AudioCrosspointInputs,
                              .inputCounts = VEXA_Feature_AudioCrosspointInputCounts};
  mSelect = {.width = FeatureValue(VEXA_Feature_AudioCrosspointSignificantBits), .name = "_"};
  VEXA_TRY(CreateInputRegisters(kLayout, {mSelect}));

  mSources = {};
  for (uint32_t input = 0; input < mFeatures->QueryNumValues(kLayout.inputs); ++input) {
    mSources.AddChannels(FeatureValue(VEXA_Feature_AudioCrosspointApplicationOffsets, input),
                         ChannelsOf(kLayout, input));
  }
  constexpr auto kSelections = VEXA_Feature_AudioCrosspointFPGAApplicationSourceSelection;
  for (uint32_t i = 0; i < mFeatures->QueryNumValues(kSelections); ++i) {
    mSources.AddSelection(FeatureValue(kSelections, i),
                          FeatureValue(VEXA_Feature_AudioCrosspointFPGAHardwareSourceSelection, i));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioCrosspointWidget::SetCrosspoint(const std::string& input, uint32_t channel,
                                                   uint32_t applicationCrosspoint) {
  const auto hardware = mSources.ToHardware(applicationCrosspoint);
  const auto select = Locate(input, channel, mSelect);
  return hardware && select ? mBank.Write(*select, *hardware) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioCrosspointWidget::GetCrosspoint(const std::string& input, uint32_t channel,
                                                   uint32_t& applicationCrosspoint) {
  const auto select = Locate(input, channel, mSelect);
  if (!select) return QAZ_STATUS_RANGE;

  // A failed read still gives a source: the select starts at 0 and takes whatever the register cache answered.
  uint32_t hardware = 0;
  const QazStatus status = mBank.Straight().Read(*select, hardware);
  const auto application = mSources.ToApplication(hardware);
  if (!application) return QAZ_STATUS_RANGE;
  applicationCrosspoint = *application;
  return status;
}
