/*
 * Lays out the capture and playback rings and turns delays in samples into aligned byte offsets
 * within them. Setting a format or the ring size stores the value and then runs SetupConstants,
 * which caches the sample size, the channel count, the alignment unit and the usable ring size.
 * The offset getters read only those cached values and the stored delays, so any new setter that
 * affects the layout must run SetupConstants too.
 */
#include "vexa/common/audio/ring_buffer_configuration.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "vexa/common/assign.h"
#include "vexa/common/state_words.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

using vexa::Assign;

namespace {

bool IsStream(VexaAudioStream stream) { return stream > VEXA_AudioStream_Unused && stream < VEXA_AudioStream_Count; }

}  // namespace

// The order of the members is the order of the saved words, so changing it changes the meaning of
// states saved earlier.
auto VexaRingBufferConfiguration::Words(auto& self) {
  return std::tie(self.mRingBufferSize, self.mCaptureBufferAddress, self.mPlaybackBufferAddress, self.mCaptureDelay);
}

uint32_t VexaRingBufferConfiguration::GetStateSize() const { return kStateSize + kOwnWords; }

// The words of the base come first, then a span of eight for the members in Words, then one word
// for each entry of mStreamDelays. The 24 own words leave 16 for the delays, of which 11 are in
// use; those past the end read as 0.
uint32_t VexaRingBufferConfiguration::SaveState(uint32_t index) const {
  if (index < kStateSize) return VexaAudioBufferConfiguration::SaveState(index);
  if (index < kFirstStreamDelayWord) return vexa::SaveWord(Words(*this), index - kStateSize);
  const int32_t* delay = vexa::RowAt(mStreamDelays, index - kFirstStreamDelayWord);
  return delay ? *delay : 0;
}

void VexaRingBufferConfiguration::RestoreState(uint32_t index, uint32_t value) {
  if (index < kStateSize) return VexaAudioBufferConfiguration::RestoreState(index, value);
  if (index < kFirstStreamDelayWord) {
    vexa::RestoreWord(Words(*this), index - kStateSize, value);
  } else if (const uint32_t stream = index - kFirstStreamDelayWord; stream < mStreamDelays.size()) {
    mStreamDelays[stream] = static_cast<int32_t>(value);
  }
  // The cached values are not part of the state, so they are worked out again here. A failure has
  // no way out of a void function.
  std::ignore = SetupConstants();
}

QazStatus VexaRingBufferConfiguration::SetDefaultFormat(VexaAudioFormat audioFormat, VexaSampleFormat sampleFormat) {
  VEXA_TRY(VexaAudioBufferConfiguration::SetDefaultFormat(audioFormat, sampleFormat));
  return SetupConstants();
}

QazStatus VexaRingBufferConfiguration::SetAudioFormat(VexaAudioFormat format) {
  VEXA_TRY(VexaAudioBufferConfiguration::SetAudioFormat(format));
  return SetupConstants();
}

QazStatus VexaRingBufferConfiguration::SetSampleFormat(VexaSampleFormat format) {
  VEXA_TRY(VexaAudioBufferConfiguration::SetSampleFormat(format));
  return SetupConstants();
}

QazStatus VexaRingBufferConfiguration::SetRingBufferSize(uint32_t bytes) {
  mRingBufferSize = bytes;
  return SetupConstants();
}

QazStatus VexaRingBufferConfiguration::GetRingBufferSize(uint32_t& bytes) const {
  return Assign(bytes, mRingBufferSize);
}

// Addresses and delays do not enter into the alignment, so their setters need no SetupConstants.
QazStatus VexaRingBufferConfiguration::SetCaptureBufferAddress(uint32_t address) {
  return Assign(mCaptureBufferAddress, address);
}

QazStatus VexaRingBufferConfiguration::GetCaptureBufferAddress(uint32_t& address) const {
  return Assign(address, mCaptureBufferAddress);
}

QazStatus VexaRingBufferConfiguration::SetCaptureDelay(int32_t samples) { return Assign(mCaptureDelay, samples); }

QazStatus VexaRingBufferConfiguration::GetCaptureDelay(int32_t& samples) const {
  return Assign(samples, mCaptureDelay);
}

QazStatus VexaRingBufferConfiguration::SetPlaybackBufferAddress(uint32_t address) {
  return Assign(mPlaybackBufferAddress, address);
}

QazStatus VexaRingBufferConfiguration::GetPlaybackBufferAddress(uint32_t& address) const {
  return Assign(address, mPlaybackBufferAddress);
}

QazStatus VexaRingBufferConfiguration::SetStreamDelay(VexaAudioStream stream, int32_t samples) {
  return IsStream(stream) ? Assign(mStreamDelays[stream], samples) : QAZ_STATUS_RANGE;
}

QazStatus VexaRingBufferConfiguration::GetStreamDelay(VexaAudioStream stream, int32_t& samples) const {
  return IsStream(stream) ? Assign(samples, mStreamDelays[stream]) : QAZ_STATUS_RANGE;
}

// With 3 bytes per sample, 16 channels and a unit of 3072 bytes, this gives 3072 / 48 = 64
// samples.
QazStatus VexaRingBufferConfiguration::GetSampleResolution(uint32_t& samples) const {
  const uint32_t bytesPerBufferSample = mBytesPerSingleSample * mChannels;
  return bytesPerBufferSample == 0 ? QAZ_STATUS_FAIL : Assign(samples, mAlignmentUnit / bytesPerBufferSample);
}

QazStatus VexaRingBufferConfiguration::GetAudioBurstSize(uint32_t& bytes) const { return Assign(bytes, kBurstSize); }

QazStatus VexaRingBufferConfiguration::GetRingAlignSize(uint32_t& bytes) const { return Assign(bytes, mRingAlignSize); }

QazStatus VexaRingBufferConfiguration::GetCaptureAlignOffset(uint32_t& offset) const {
  return GetAlignOffset(mCaptureDelay, offset);
}

// The delay is widened before it is negated, because the negative of the lowest 32-bit value does
// not fit 32 bits.
QazStatus VexaRingBufferConfiguration::GetStreamAlignOffset(VexaAudioStream stream, uint32_t& offset) const {
  return IsStream(stream) ? GetAlignOffset(-int64_t{mStreamDelays[stream]}, offset) : QAZ_STATUS_RANGE;
}

// Take a ring of 8192 bytes, a unit of 1024 and 32 bytes for one sample of all channels. A capture
// delay of 48 samples is 1536 bytes, which rounds down to offset 1024. The same stream delay gives
// 8192 - 1536 = 6656, which rounds down to 6144.
QazStatus VexaRingBufferConfiguration::GetAlignOffset(int64_t samples, uint32_t& offset) const {
  const int64_t ring = mRingAlignSize;
  if (ring == 0) return QAZ_STATUS_FAIL;
  const int64_t bytes = samples * mBytesPerSingleSample * mChannels;
  // This limit also keeps ring + bytes positive, so the remainder below is a valid offset in the
  // ring.
  if (std::abs(bytes) > ring / 2) return QAZ_STATUS_RANGE;
  return Assign(offset, BurstAlign(static_cast<uint32_t>((ring + bytes) % ring)));
}

QazStatus VexaRingBufferConfiguration::SetupConstants() {
  uint32_t group = 0;
  VEXA_TRY(GetBytesPerSingleSample(mBytesPerSingleSample));
  VEXA_TRY(GetNumberOfInterleavedChannels(mChannels));
  VEXA_TRY(GetBytesPerInterleavedChannels(group));
  // A group of 192 bytes gives a unit of 1024 x 192 / 64 = 3072. An empty group makes the LCM 0,
  // and the floor of 1 then keeps BurstAlign from dividing by zero.
  mAlignmentUnit = std::max(LCM(kBurstSize, group), 1u);
  // Must follow the line above, since BurstAlign divides by the new unit. With a unit of 3072, a
  // ring of 1000000 bytes becomes 998400.
  mRingAlignSize = BurstAlign(mRingBufferSize);
  return QAZ_STATUS_SUCCESS;
}

uint32_t VexaRingBufferConfiguration::LCM(uint32_t a, uint32_t b) {
  return a == 0 || b == 0 ? 0 : a * b / std::gcd(a, b);
}

uint32_t VexaRingBufferConfiguration::BurstAlign(uint32_t bytes) const {
  return bytes / mAlignmentUnit * mAlignmentUnit;
}

int64_t VexaRingBufferConfiguration::SampleAlign(long long position) const {
  uint32_t group = 0;
  if (QazFailed(GetBytesPerInterleavedChannels(group)) || group == 0) return 0;
  return position / group * group;
}
