/*
 * Computes buffer sizes from an audio format and a sample format, and finds how many samples go
 * with each video frame. The two stored formats are the whole state; sizes and cadences are worked
 * out anew on each call, so a format change takes effect at once. The cadence getters go through
 * GetCadenceTable(), which picks a constant sequence by channel count, audio rate, sample format
 * and video rate. Byte results scale the sample counts by BytesPerBufferSample().
 */
#include "vexa/common/audio/audio_buffer_configuration.h"

#include <tuple>

#include "vexa/common/assign.h"
#include "vexa/common/audio/audio_cadences.h"
#include "vexa/common/audio/audio_format_info.h"
#include "vexa/common/state_words.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

using vexa::Assign;

VexaAudioBufferConfiguration::VexaAudioBufferConfiguration()
    : VexaAudioBufferConfiguration(VEXA_AudioFormat_Unknown, VEXA_SampleFormat_Unknown) {}

// The qualified call names this class's version, the one that a virtual call would reach during
// construction anyway. It cannot fail, so its status is dropped.
VexaAudioBufferConfiguration::VexaAudioBufferConfiguration(VexaAudioFormat audioFormat, VexaSampleFormat sampleFormat) {
  InitializeCadenceTables();
  std::ignore = VexaAudioBufferConfiguration::SetDefaultFormat(audioFormat, sampleFormat);
}

// Relaxed order is enough because the flag publishes no other data: the tables are constants.
void VexaAudioBufferConfiguration::InitializeCadenceTables() { cCadenceInit.store(true, std::memory_order_relaxed); }

// The order of the fields is the order of the saved words: index 0 is the audio format, 1 the
// sample format. Swapping them would make older saved states restore wrongly. `self` may be const
// or not, so saving and restoring share this one list.
auto VexaAudioBufferConfiguration::Words(auto& self) { return std::tie(self.mAudioFormat, self.mSampleFormat); }

uint32_t VexaAudioBufferConfiguration::GetStateSize() const { return kStateSize; }

uint32_t VexaAudioBufferConfiguration::SaveState(uint32_t index) const { return vexa::SaveWord(Words(*this), index); }

void VexaAudioBufferConfiguration::RestoreState(uint32_t index, uint32_t value) {
  vexa::RestoreWord(Words(*this), index, value);
}

QazStatus VexaAudioBufferConfiguration::SetDefaultFormat(VexaAudioFormat audioFormat, VexaSampleFormat sampleFormat) {
  mAudioFormat = audioFormat;
  mSampleFormat = sampleFormat;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioBufferConfiguration::SetAudioFormat(VexaAudioFormat format) {
  return vexa::AssignIfListed(mAudioFormat, format, kVexaAudioFormatCount);
}

QazStatus VexaAudioBufferConfiguration::GetAudioFormat(VexaAudioFormat& format) const {
  return Assign(format, mAudioFormat);
}

QazStatus VexaAudioBufferConfiguration::SetSampleFormat(VexaSampleFormat format) {
  return vexa::AssignIfListed(mSampleFormat, format, kVexaSampleFormatCount);
}

QazStatus VexaAudioBufferConfiguration::GetSampleFormat(VexaSampleFormat& format) const {
  return Assign(format, mSampleFormat);
}

// One sample of every channel: 4 bytes per sample and 8 channels give 32.
uint32_t VexaAudioBufferConfiguration::BytesPerBufferSample() const {
  return VexaSampleFormatInfo::GetBytesPerSample(mSampleFormat) *
         VexaAudioFormatInfo::GetNumberOfChannels(mAudioFormat);
}

QazStatus VexaAudioBufferConfiguration::GetBytesPerSingleSample(uint32_t& bytes) const {
  return Assign(bytes, VexaSampleFormatInfo::GetBytesPerSample(mSampleFormat));
}

QazStatus VexaAudioBufferConfiguration::GetBytesPerBufferSample(uint32_t& bytes) const {
  return Assign(bytes, BytesPerBufferSample());
}

QazStatus VexaAudioBufferConfiguration::GetSamplesPerInterleavedChannel(uint32_t& samples) const {
  return Assign(samples, VexaSampleFormatInfo::GetSamplesPerChannel(mSampleFormat));
}

QazStatus VexaAudioBufferConfiguration::GetBytesPerInterleavedChannel(uint32_t& bytes) const {
  const uint32_t run = VexaSampleFormatInfo::GetSamplesPerChannel(mSampleFormat);
  return Assign(bytes, VexaSampleFormatInfo::ConvertSamplesToBytes(mSampleFormat, run));
}

QazStatus VexaAudioBufferConfiguration::GetNumberOfInterleavedChannels(uint32_t& count) const {
  return Assign(count, VexaAudioFormatInfo::GetNumberOfChannels(mAudioFormat));
}

// One run of every channel: with 3 bytes per sample, 16 channels and runs of 4 samples, 3 * 16 * 4
// = 192 bytes.
QazStatus VexaAudioBufferConfiguration::GetBytesPerInterleavedChannels(uint32_t& bytes) const {
  return Assign(bytes, BytesPerBufferSample() * VexaSampleFormatInfo::GetSamplesPerChannel(mSampleFormat));
}

// A sequence is its length, its largest entry, then the entries; the length is never 0, but a table that said so would
// leave no entry to take.
namespace {
// In a sequence 5, 1602, 1602, 1601, 1602, 1601, 1602 the length is 5, the maximum 1602, and the
// entries start at index 2.
constexpr uint32_t kLength = 0;
constexpr uint32_t kMaximum = 1;
constexpr uint32_t kFirstEntry = 2;
}  // namespace

// For callers that divide by the length: a length of 0 counts as no cadence, so the remainder is
// never taken by 0.
const int32_t* VexaAudioBufferConfiguration::Cadence(VexaVideoRate rate) const {
  const int32_t* sequence = GetCadenceTable(rate);
  return sequence && sequence[kLength] > 0 ? sequence : nullptr;
}

QazStatus VexaAudioBufferConfiguration::GetNumCadenceFrames(VexaVideoRate rate, uint32_t& frames) const {
  const int32_t* sequence = GetCadenceTable(rate);
  return sequence ? Assign(frames, static_cast<uint32_t>(sequence[kLength])) : QAZ_STATUS_FAIL;
}

QazStatus VexaAudioBufferConfiguration::GetSamplesPerCadenceFrame(VexaVideoRate rate, uint32_t frame,
                                                                  uint32_t& samples) const {
  const int32_t* sequence = Cadence(rate);
  if (!sequence) return QAZ_STATUS_FAIL;
  // Frames beyond the sequence wrap around. With a length of 5, frame 6 takes entry 1, which is
  // element 3 of the array.
  const uint32_t entry = frame % static_cast<uint32_t>(sequence[kLength]);
  return Assign(samples, static_cast<uint32_t>(sequence[kFirstEntry + entry]));
}

// A frame of 1601 samples at 32 bytes for all channels takes 51232 bytes. `bytes` is left alone
// when there is no cadence.
QazStatus VexaAudioBufferConfiguration::GetBytesPerCadenceFrame(VexaVideoRate rate, uint32_t frame,
                                                                uint32_t& bytes) const {
  uint32_t samples = 0;
  VEXA_TRY(GetSamplesPerCadenceFrame(rate, frame, samples));
  return Assign(bytes, samples * BytesPerBufferSample());
}

// Reads the stored maximum and does not search the entries, so a table has to keep the two in
// step.
QazStatus VexaAudioBufferConfiguration::GetMaxSamplesPerCadenceFrame(VexaVideoRate rate, uint32_t& samples) const {
  const int32_t* sequence = GetCadenceTable(rate);
  return sequence ? Assign(samples, static_cast<uint32_t>(sequence[kMaximum])) : QAZ_STATUS_FAIL;
}

QazStatus VexaAudioBufferConfiguration::GetMaxBytesPerCadenceFrame(VexaVideoRate rate, uint32_t& bytes) const {
  const int32_t* sequence = GetCadenceTable(rate);
  return sequence ? Assign(bytes, static_cast<uint32_t>(sequence[kMaximum]) * BytesPerBufferSample()) : QAZ_STATUS_FAIL;
}

// Null here is what the cadence getters turn into QAZ_STATUS_FAIL. The checks run before the
// choice of a family, so an unsupported channel count fails for every rate.
const int32_t* VexaAudioBufferConfiguration::GetCadenceTable(VexaVideoRate rate) const {
  if (!vexa::IsOneOf(VexaAudioFormatInfo::GetNumberOfChannels(mAudioFormat), 8u, 16u)) return nullptr;
  if (rate == VEXA_VideoRate_Unknown) return nullptr;

  // Any rate other than 48 kHz takes the 96 kHz tables.
  const bool is48kHz = VexaAudioFormatInfo::GetAudioRate(mAudioFormat) == VEXA_AudioRate_48kHz;
  const vexa::CadenceFamily* family = nullptr;
  switch (mSampleFormat) {
    case VEXA_SampleFormat_1Sample_32Bit:
      family = is48kHz ? &vexa::cpCadence_1_48000 : &vexa::cpCadence_1_96000;
      break;
    case VEXA_SampleFormat_4Sample_24Bit:
      family = is48kHz ? &vexa::cpCadence_4_48000 : &vexa::cpCadence_4_96000;
      break;
    // Other sample formats leave here, so `family` is set whenever the lookup below is reached.
    default:
      return nullptr;
  }
  // The row is itself a pointer to the sequence, so there are two levels: no row for the rate
  // gives null, and so does a row that holds null.
  const int32_t* const* sequence = vexa::RowAt(*family, rate);
  return sequence ? *sequence : nullptr;
}
