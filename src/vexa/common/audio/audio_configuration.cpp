/*
 * Keeps one audio format and derives the rest from it on demand: the rate, the channel count and
 * the samples per second are looked up in VexaAudioFormatInfo at each call, so they cannot fall
 * out of step with the format.
 */
#include "vexa/common/audio/audio_configuration.h"

#include "vexa/common/assign.h"
#include "vexa/common/audio/audio_format_info.h"

using vexa::Assign;

namespace {

constexpr uint32_t kFormatWord = 0;
constexpr uint32_t kStateSize = 8;

}  // namespace

uint32_t VexaAudioConfiguration::GetStateSize() const { return kStateSize; }

// Only word 0 carries data. The other seven words of the state read as 0 and are ignored by
// RestoreState, which casts word 0 back without checking that it names a known format.
uint32_t VexaAudioConfiguration::SaveState(uint32_t index) const {
  return index == kFormatWord ? static_cast<uint32_t>(mAudioFormat) : 0;
}

void VexaAudioConfiguration::RestoreState(uint32_t index, uint32_t value) {
  if (index == kFormatWord) mAudioFormat = static_cast<VexaAudioFormat>(value);
}

QazStatus VexaAudioConfiguration::SetDefaultFormat(VexaAudioFormat format) { return Assign(mAudioFormat, format); }

QazStatus VexaAudioConfiguration::SetAudioFormat(VexaAudioFormat format) { return Assign(mAudioFormat, format); }

QazStatus VexaAudioConfiguration::GetAudioFormat(VexaAudioFormat& format) const { return Assign(format, mAudioFormat); }

QazStatus VexaAudioConfiguration::GetAudioRate(VexaAudioRate& rate) const {
  return Assign(rate, VexaAudioFormatInfo::GetAudioRate(mAudioFormat));
}

QazStatus VexaAudioConfiguration::GetNumberOfAudioChannels(uint32_t& count) const {
  return Assign(count, VexaAudioFormatInfo::GetNumberOfChannels(mAudioFormat));
}

uint32_t VexaAudioConfiguration::GetAudioSamplesPerSecond() const {
  return VexaAudioFormatInfo::GetSamplesPerSecond(VexaAudioFormatInfo::GetAudioRate(mAudioFormat));
}
