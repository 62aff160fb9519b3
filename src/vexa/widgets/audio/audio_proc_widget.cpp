/*
 * Keeps gain and phase inversion in one control register per channel, at the offset equal to the
 * channel number. The setters and getters check the channel against kChannels and move the first
 * channel's field to the wanted register: channel 5 uses register 5, with gain in bits 0 to 9 and
 * phase in bit 16. The limits are the same for all channels, so their getters check nothing.
 */
#include "vexa/widgets/audio/audio_proc_widget.h"

#include "vexa/common/format.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/audio/audio_proc_registers.h"
#include "vexa/widgets/audio/field_access.h"

using namespace vexa;
using namespace vexa::audio_proc;

QazStatus VexaAudioProcWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_AudioProcWidget);
}

QazStatus VexaAudioProcWidget::SetGain(uint32_t channel, int32_t gain) {
  const auto code = EncodeGain(gain);
  // A gain outside the scale is reported before the channel is looked at, so a call with both
  // wrong gives QAZ_STATUS_RANGE and not QAZ_STATUS_BAD_PARAM.
  if (!code) return QAZ_STATUS_RANGE;
  return channel < kChannels ? mBank.Write(kGain.Moved(channel), *code) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaAudioProcWidget::GetGain(uint32_t channel, int32_t& gain) {
  return channel < kChannels ? audio::ReadGain(mBank, kGain.Moved(channel), gain) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaAudioProcWidget::GetGainMin(uint32_t, int32_t& gain) { return Assign(gain, kMinAudioGain); }
QazStatus VexaAudioProcWidget::GetGainMax(uint32_t, int32_t& gain) { return Assign(gain, kMaxAudioGain); }

QazStatus VexaAudioProcWidget::SetPhaseInversion(uint32_t channel, bool invert) {
  return channel < kChannels ? mBank.Write(kPhase.Moved(channel), invert) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaAudioProcWidget::GetPhaseInversion(uint32_t channel, bool& invert) {
  return channel < kChannels ? mBank.Exact().Read(kPhase.Moved(channel), invert) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaAudioProcWidget::BuildRegisterIndex() {
  // A board without this block still gives success, with nothing described.
  if (mFeatures == nullptr || !mFeatures->QueryExist(VEXA_Feature_AudioProcWidget)) return QAZ_STATUS_SUCCESS;

  for (int channel = 0; channel < int{kChannels}; ++channel) {
    // The names count from 1, so channel 0 is listed as "Channel 1 Control".
    const std::string name = Format("Channel %d Control", channel + 1);
    const std::string description = Format("Control register for audio channel %d", channel + 1);
    Describe({kControl.Moved(channel).offset, name.c_str(), description.c_str()}, {kGain});
    // DescribeValue is given no field, so the order of calls ties the gain steps to kGain: they
    // must come before kPhase is described.
    for (const auto& [decibels, code] : gainTable) DescribeValue({code, Format("%2.1f", decibels).c_str()});
    DescribeField(kPhase);
  }
  return QAZ_STATUS_SUCCESS;
}
