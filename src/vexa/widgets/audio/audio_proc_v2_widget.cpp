/*
 * Reads and writes a gain and a phase flag for a named input and channel, at positions that the
 * board's features set. Initialize binds the registers and then has CreateRegisters build two
 * field shapes, mGain and mPhase, on which the other calls depend. Locate turns a shape, an input
 * name and a channel into that channel's own field for the bank. When it finds none, the call
 * gives QAZ_STATUS_RANGE and touches no register.
 */
#include "vexa/widgets/audio/audio_proc_v2_widget.h"

#include "vexa/widgets/audio/field_access.h"

using namespace vexa;

QazStatus VexaAudioProcV2Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_AudioProcV2Widget));
  return CreateRegisters();
}

QazStatus VexaAudioProcV2Widget::CreateRegisters() {
  constexpr Layout kLayout = {.numberOfFields = VEXA_Feature_AudioProcNumberOfFields,
                              .fieldAlignment = VEXA_Feature_AudioProcFieldAlignment,
                              .inputs = VEXA_Feature_AudioProcInputs,
                              .inputCounts = VEXA_Feature_AudioProcInputCounts,
                              .placeholder = "NoReg"};
  // The gain takes only its width from the features and keeps Field's default shift, while the
  // phase below gets its own offset.
  mGain = {.width = FeatureValue(VEXA_Feature_AudioProcGainSignificantBits), .name = "_Gain"};
  mPhase = {.shift = FeatureValue(VEXA_Feature_AudioProcPhaseFieldOffset),
            .width = FeatureValue(VEXA_Feature_AudioProcPhaseSignificantBits),
            .name = "_Phase"};
  return CreateInputRegisters(kLayout, {mGain, mPhase});
}

QazStatus VexaAudioProcV2Widget::SetGain(const std::string& input, uint32_t channel, int32_t gain) {
  const auto code = EncodeGain(gain);
  const auto field = Locate(input, channel, mGain);
  // A gain without a code and an unknown channel end in the same status with nothing written; a
  // failed write keeps its own status.
  return code && field ? mBank.Write(*field, *code) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioProcV2Widget::GetGain(const std::string& input, uint32_t channel, int32_t& gain) {
  const auto field = Locate(input, channel, mGain);
  // Any failure of the read becomes QAZ_STATUS_RANGE here, unlike in VexaAudioProcWidget::GetGain,
  // which passes on what ReadGain returns.
  return field && audio::ReadGain(mBank, *field, gain) == QAZ_STATUS_SUCCESS ? QAZ_STATUS_SUCCESS : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioProcV2Widget::GetGainMin(const std::string&, uint32_t, int32_t& gain) {
  return Assign(gain, kMinAudioGain);
}

QazStatus VexaAudioProcV2Widget::GetGainMax(const std::string&, uint32_t, int32_t& gain) {
  return Assign(gain, kMaxAudioGain);
}

QazStatus VexaAudioProcV2Widget::SetPhaseInversion(const std::string& input, uint32_t channel, bool invert) {
  const auto field = Locate(input, channel, mPhase);
  return field ? mBank.Write(*field, invert) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioProcV2Widget::GetPhaseInversion(const std::string& input, uint32_t channel, bool& invert) {
  const auto field = Locate(input, channel, mPhase);
  return field ? audio::ReadFlagFromZero(mBank, *field, invert) : QAZ_STATUS_RANGE;
}
