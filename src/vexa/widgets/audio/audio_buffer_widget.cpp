/*
 * Programs the registers of an audio block that captures into one ring and plays streams out of
 * another. Initialize binds the registers and takes the burst size, formats and stream count from
 * the device's features, and the ring methods rely on those values. SetConfiguration checks a
 * configuration against them, after which WriteState sends it to the registers and the store;
 * ReadState loads it back from the store. Offsets pass through WriteOffset and ReadOffset, which
 * convert between bytes and the bursts that the registers count in. The on/off controls go
 * straight to their fields and leave the configuration alone.
 */
#include "vexa/widgets/audio/audio_buffer_widget.h"

#include <algorithm>
#include <span>

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/audio/audio_buffer_registers.h"
#include "vexa/widgets/audio/field_access.h"

using namespace vexa;
using namespace vexa::audio;
using namespace vexa::audio_buffer;

namespace {

// The values of these features.
enum FormatSupport : uint32_t { kUnsupported, kSupported, kDefault };

// ReadFormats uses the format as an index into mAudioFormatSupported, so a new row needs a value
// below that array's size. Order counts only if several features report kDefault: the last such
// row wins.
constexpr std::pair<VexaAudioFormat, _VexaFeature> kAudioFormats[] = {
    {VEXA_AudioFormat_8Channel_48kHz, VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_8Channel_48kHz},
    {VEXA_AudioFormat_16Channel_48kHz, VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_16Channel_48kHz},
    {VEXA_AudioFormat_8Channel_96kHz, VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_8Channel_96kHz},
    {VEXA_AudioFormat_16Channel_96kHz, VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_16Channel_96kHz},
};

constexpr std::pair<VexaSampleFormat, _VexaFeature> kSampleFormats[] = {
    {VEXA_SampleFormat_1Sample_32Bit, VEXA_Feature_AudioBufferWidget_SampleFormat_1Sample_32Bit},
    {VEXA_SampleFormat_4Sample_24Bit, VEXA_Feature_AudioBufferWidget_SampleFormat_4Sample_24Bit},
};

// A null from RowAt counts as unsupported, so a format without an entry is refused just like one
// whose flag is false.
bool IsSupported(std::span<const bool> supported, int32_t format) {
  const bool* flag = RowAt(supported, format);
  return flag != nullptr && *flag;
}

}  // namespace

// Gives the configuration a format to start with; ReadFormats replaces it with the device's own
// default. Until then the support flags are all false, so SetConfiguration refuses every format.
VexaAudioBufferWidget::VexaAudioBufferWidget() {
  mRingConfiguration.SetDefaultFormat(VEXA_AudioFormat_16Channel_48kHz, VEXA_SampleFormat_1Sample_32Bit);
}

// The base class goes first, since the later steps look up features and registers. Formats and
// stream count come last, so a failure there leaves the burst size already set.
QazStatus VexaAudioBufferWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  // Presence is tested apart from value: a device without the burst size feature gets
  // QAZ_STATUS_NO_FEATURE, while one that reports a burst size of 0 gets QAZ_STATUS_FAIL below.
  if (!HasInstance(VEXA_Feature_AudioBufferVirtual) || !HasInstance(VEXA_Feature_AudioBufferWidget_BurstSize)) {
    return QAZ_STATUS_NO_FEATURE;
  }
  VEXA_TRY(BindRegisters(VEXA_Feature_AudioBufferWidget));
  BindVirtualRegisters(VEXA_Feature_AudioBufferVirtual);

  const uint32_t burstSize = FeatureValue(VEXA_Feature_AudioBufferWidget_BurstSize);
  // WriteOffset divides by mBurstSize, so the value is tested in a local first. On failure the
  // member keeps its former value, which is 1 on a new widget.
  if (burstSize == 0) return QAZ_STATUS_FAIL;
  mBurstSize = burstSize;

  VEXA_TRY(ReadFormats());
  // The cap matches the size of the per-stream arrays. A device that reports 9 streams is treated
  // as having 7, and one that reports 0 fails.
  mNumPlayStreams = std::min(FeatureValue(VEXA_Feature_AudioBufferWidget_NumPlayStreams), kMaxPlayStreams);
  return mNumPlayStreams != 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

// Fills both support tables and picks the default formats from the same feature values. The flags
// stay as read even if a default is missing or SetDefaultFormat refuses the pair.
QazStatus VexaAudioBufferWidget::ReadFormats() {
  const auto readDefault = [this](const auto& formats, std::span<bool> supported) {
    // decltype names the member's declared type, without the const of the table, so chosen can be
    // assigned in the loop.
    decltype(formats[0].first) chosen = {};
    for (const auto& [format, feature] : formats) {
      const uint32_t support = FeatureValue(feature, GetIndex());
      // Both tests are lower bounds. A value of 1 sets the flag only; 2 or more sets the flag and
      // also makes this format the choice, replacing one from an earlier row.
      supported[format] = support >= kSupported;
      if (support >= kDefault) chosen = format;
    }
    return chosen;
  };
  const VexaAudioFormat audioFormat = readDefault(kAudioFormats, mAudioFormatSupported);
  const VexaSampleFormat sampleFormat = readDefault(kSampleFormats, mSampleFormatSupported);
  if (audioFormat == VEXA_AudioFormat_Unknown || sampleFormat == VEXA_SampleFormat_Unknown) return QAZ_STATUS_FAIL;
  return mRingConfiguration.SetDefaultFormat(audioFormat, sampleFormat);
}

// Every check comes before the copy, so a refused configuration changes neither mRingConfiguration
// nor a register. The copy has to precede WriteState, which takes no argument and sends the
// member.
QazStatus VexaAudioBufferWidget::SetConfiguration(VexaRingBufferConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaAudioFormat audioFormat = VEXA_AudioFormat_Unknown;
  VexaSampleFormat sampleFormat = VEXA_SampleFormat_Unknown;
  VEXA_TRY(configuration->GetAudioFormat(audioFormat));
  VEXA_TRY(configuration->GetSampleFormat(sampleFormat));
  if (!IsSupported(mAudioFormatSupported, audioFormat) || !IsSupported(mSampleFormatSupported, sampleFormat)) {
    return QAZ_STATUS_UNSUPPORTED;
  }

  uint32_t burstSize = 0;
  VEXA_TRY(configuration->GetAudioBurstSize(burstSize));
  // WriteState turns bytes into bursts with mBurstSize, so a configuration built for another burst
  // size is refused. If the device has 256-byte bursts, one made for 128 gives QAZ_STATUS_FAIL.
  if (burstSize != mBurstSize) return QAZ_STATUS_FAIL;

  mRingConfiguration = *configuration;
  return WriteState();
}

QazStatus VexaAudioBufferWidget::GetConfiguration(VexaRingBufferConfiguration* configuration) {
  // Runs before the null test, so a call with a null pointer still refreshes mRingConfiguration
  // and then returns QAZ_STATUS_NULL.
  VEXA_TRY(ReadState());
  return configuration != nullptr ? Assign(*configuration, mRingConfiguration) : QAZ_STATUS_NULL;
}

// Sends the ring size, then the capture side, then the playback side, and stops at the first
// failure. StoreState comes last so that the stored copy is replaced only once the register writes
// have gone through.
QazStatus VexaAudioBufferWidget::WriteState() {
  uint32_t size = 0;
  uint32_t address = 0;
  uint32_t offset = 0;
  VEXA_TRY(mRingConfiguration.GetRingAlignSize(size));
  // A ring shorter than one burst ends here with QAZ_STATUS_RANGE, before an address or offset has
  // been written.
  VEXA_TRY(WriteRingSize(size));

  VEXA_TRY(mRingConfiguration.GetCaptureBufferAddress(address));
  VEXA_TRY(mBank.Write(kCaptureAddress, address));
  VEXA_TRY(mRingConfiguration.GetCaptureAlignOffset(offset));
  VEXA_TRY(WriteOffset(kCaptureOffset, offset));

  VEXA_TRY(mRingConfiguration.GetPlaybackBufferAddress(address));
  VEXA_TRY(mBank.Write(kPlaybackAddress, address));
  for (int32_t number = VEXA_AudioStream_Unused + 1; number < VEXA_AudioStream_Count; ++number) {
    const VexaAudioStream stream{number};
    uint32_t index = 0;
    // Streams that the device lacks are passed over without an error. The index comes from
    // EncodeSource, not from the enumeration value. With 4 streams on the device, indexes 0 to 3
    // are written and higher ones are left alone.
    if (QazFailed(EncodeSource(stream, index)) || index >= mNumPlayStreams) continue;
    VEXA_TRY(mRingConfiguration.GetStreamAlignOffset(stream, offset));
    VEXA_TRY(WriteOffset(kStreamOffset.Moved(index), offset));
  }
  return SuccessUnlessFailed(StoreState(&mRingConfiguration, kConfiguration));
}

QazStatus VexaAudioBufferWidget::ReadState() {
  return SuccessUnlessFailed(LoadState(&mRingConfiguration, kConfiguration));
}

// Gives the distance from the first stream's register, ready for Moved. The bound keeps it within
// 0 to 6, so Moved stays inside the stream registers. It tests against the fixed maximum, not
// mNumPlayStreams. A failure of EncodeSource is passed on with its own status.
QazStatus VexaAudioBufferWidget::FindStream(VexaAudioStream stream, uint32_t& index) {
  VEXA_TRY(EncodeSource(stream, index));
  return index < kMaxPlayStreams ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

// Integer division drops the remainder. With 128-byte bursts, 1000 bytes are written as 7, and
// ReadOffset gives back 896.
QazStatus VexaAudioBufferWidget::WriteOffset(const Register& reg, uint32_t bytes) const {
  return mBank.Write(reg, bytes / mBurstSize);
}

// The count goes to a local first, so bytes is left as it was if the read fails.
QazStatus VexaAudioBufferWidget::ReadOffset(const Register& reg, uint32_t& bytes) const {
  uint32_t bursts = 0;
  VEXA_TRY(mBank.Read(reg, bursts));
  return Assign(bytes, bursts * mBurstSize);
}

// The register holds the offset of the ring's last burst, not its size. With 128-byte bursts, a
// ring of 4096 bytes is written as 3968 / 128 = 31. The test must come before the subtraction,
// since an unsigned 64 - 128 would wrap to a huge offset.
QazStatus VexaAudioBufferWidget::WriteRingSize(uint32_t bytes) const {
  return bytes >= mBurstSize ? WriteOffset(kLastBurst, bytes - mBurstSize) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioBufferWidget::SetRingBufferSize(uint32_t size) { return WriteRingSize(size); }

// Adds back the burst that WriteRingSize took off: 31 * 128 + 128 = 4096. A register value of 0
// therefore means a ring of one burst.
QazStatus VexaAudioBufferWidget::GetRingBufferSize(uint32_t& size) {
  uint32_t lastBurst = 0;
  VEXA_TRY(ReadOffset(kLastBurst, lastBurst));
  return Assign(size, lastBurst + mBurstSize);
}

QazStatus VexaAudioBufferWidget::SetCaptureBufferAddress(uint32_t address) {
  return mBank.Write(kCaptureAddress, address);
}

QazStatus VexaAudioBufferWidget::GetCaptureBufferAddress(uint32_t& address) {
  return SuccessUnlessFailed(mBank.Read(kCaptureAddress, address));
}

QazStatus VexaAudioBufferWidget::SetCaptureWriteOffset(uint32_t offset) { return WriteOffset(kCaptureOffset, offset); }
QazStatus VexaAudioBufferWidget::GetCaptureWriteOffset(uint32_t& offset) { return ReadOffset(kCaptureOffset, offset); }
// Heads are passed on as the register gives them. Unlike the offsets, they are not multiplied by
// mBurstSize.
QazStatus VexaAudioBufferWidget::GetCaptureWriteHead(uint32_t& head) {
  return SuccessUnlessFailed(mBank.Read(kCaptureHead, head));
}

QazStatus VexaAudioBufferWidget::SetPlaybackBufferAddress(uint32_t address) {
  return mBank.Write(kPlaybackAddress, address);
}

QazStatus VexaAudioBufferWidget::GetPlaybackBufferAddress(uint32_t& address) {
  return SuccessUnlessFailed(mBank.Read(kPlaybackAddress, address));
}

// Reaches the same register that WriteState fills for this stream, so the next WriteState replaces
// the offset set here.
QazStatus VexaAudioBufferWidget::SetStreamReadOffset(VexaAudioStream stream, uint32_t offset) {
  uint32_t index = 0;
  VEXA_TRY(FindStream(stream, index));
  return WriteOffset(kStreamOffset.Moved(index), offset);
}

QazStatus VexaAudioBufferWidget::GetStreamReadOffset(VexaAudioStream stream, uint32_t& offset) {
  uint32_t index = 0;
  VEXA_TRY(FindStream(stream, index));
  return ReadOffset(kStreamOffset.Moved(index), offset);
}

QazStatus VexaAudioBufferWidget::GetStreamReadHead(VexaAudioStream stream, uint32_t& head) {
  uint32_t index = 0;
  VEXA_TRY(FindStream(stream, index));
  return SuccessUnlessFailed(mBank.Read(kStreamHead.Moved(index), head));
}

// Skips the stream map, so it needs a bound of its own before Moved. An index of 7 gives
// QAZ_STATUS_BAD_PARAM, where FindStream would give QAZ_STATUS_FAIL.
QazStatus VexaAudioBufferWidget::GetStreamReadHead(uint32_t index, uint32_t& head) {
  return index < kMaxPlayStreams ? SuccessUnlessFailed(mBank.Read(kStreamHead.Moved(index), head))
                                 : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaAudioBufferWidget::SetEraseWriteOffset(uint32_t offset) { return WriteOffset(kEraseOffset, offset); }
QazStatus VexaAudioBufferWidget::GetEraseWriteOffset(uint32_t& offset) { return ReadOffset(kEraseOffset, offset); }
QazStatus VexaAudioBufferWidget::GetEraseWriteHead(uint32_t& head) {
  return SuccessUnlessFailed(mBank.Read(kEraseHead, head));
}

QazStatus VexaAudioBufferWidget::GetAudioTime(long long& samples) {
  // The low word can carry between the two reads. It is then close to its wrap, on one side or the other.
  constexpr uint32_t kNearWrap = 0x80000;
  uint32_t high = 0;
  uint32_t low = 0;
  VEXA_TRY(mBank.Read(kClockHigh, high));
  VEXA_TRY(mBank.Read(kClockLow, low));
  // ~low is small when low is near its top, so the second test holds from 0xFFF80000 up. Between
  // the two zones the first pair of reads is kept, which spares a third.
  if (low < kNearWrap || ~low < kNearWrap) {
    const uint32_t before = high;
    VEXA_TRY(mBank.Read(kClockHigh, high));
    // A changed high word means that a carry fell between its two reads, so low is read again to
    // match the new one. Say high is 5 and low 0xFFFFFFF0, and high then reads 6: keeping the old
    // low would put the time almost 2^32 samples ahead.
    if (high != before) VEXA_TRY(mBank.Read(kClockLow, low));
  }
  // high is widened before the shift, because shifting a 32-bit value by 32 is undefined. A high
  // of 1 and a low of 2 give 4294967298.
  return Assign(samples, static_cast<long long>(uint64_t{high} << 32 | low));
}

// This pair and those down to SetShiftAudioBits work on one field each and keep no copy in the
// widget, so a getter reports what the register holds, and neither mRingConfiguration nor the
// store changes.
QazStatus VexaAudioBufferWidget::SetCaptureEnable(bool enable) { return mBank.Write(kCaptureEnable, enable); }
QazStatus VexaAudioBufferWidget::GetCaptureEnable(bool& enable) {
  return SuccessUnlessFailed(mBank.Read(kCaptureEnable, enable));
}

QazStatus VexaAudioBufferWidget::SetPlaybackEnable(bool enable) { return mBank.Write(kPlaybackEnable, enable); }
QazStatus VexaAudioBufferWidget::GetPlaybackEnable(bool& enable) {
  return SuccessUnlessFailed(mBank.Read(kPlaybackEnable, enable));
}

QazStatus VexaAudioBufferWidget::SetPassThroughEnable(bool enable) { return mBank.Write(kPassThrough, enable); }
QazStatus VexaAudioBufferWidget::GetPassThroughEnable(bool& enable) {
  return SuccessUnlessFailed(mBank.Read(kPassThrough, enable));
}

QazStatus VexaAudioBufferWidget::SetOutputMute(bool mute) { return mBank.Write(kPlaybackMute, mute); }
QazStatus VexaAudioBufferWidget::GetOutputMute(bool& mute) {
  return SuccessUnlessFailed(mBank.Read(kPlaybackMute, mute));
}

QazStatus VexaAudioBufferWidget::SetCaptureTone(bool enable) { return mBank.Write(kCaptureTone, enable); }
QazStatus VexaAudioBufferWidget::GetCaptureTone(bool& enable) {
  return SuccessUnlessFailed(mBank.Read(kCaptureTone, enable));
}

QazStatus VexaAudioBufferWidget::SetCaptureSDIClock(bool enable) { return mBank.Write(kUseSdiClock, enable); }
QazStatus VexaAudioBufferWidget::GetCaptureSDIClock(bool& enable) {
  return SuccessUnlessFailed(mBank.Read(kUseSdiClock, enable));
}

QazStatus VexaAudioBufferWidget::SetEraseEnable(bool enable) { return mBank.Write(kEraseEnable, enable); }
QazStatus VexaAudioBufferWidget::GetEraseEnable(bool& enable) {
  return SuccessUnlessFailed(mBank.Read(kEraseEnable, enable));
}

QazStatus VexaAudioBufferWidget::SetWrapCounterEnable(bool enable) { return mBank.Write(kWrapTimer, enable); }
QazStatus VexaAudioBufferWidget::GetWrapCounterEnable(bool& enable) {
  return SuccessUnlessFailed(mBank.Read(kWrapTimer, enable));
}

QazStatus VexaAudioBufferWidget::SetTimeStampEnable(bool enable) { return mBank.Write(kTimeStamp, enable); }
QazStatus VexaAudioBufferWidget::GetTimeStampEnable(bool& enable) {
  return SuccessUnlessFailed(mBank.Read(kTimeStamp, enable));
}

QazStatus VexaAudioBufferWidget::SetEmbedResetEnable(bool reset) { return mBank.Write(kEmbedReset, reset); }
QazStatus VexaAudioBufferWidget::GetEmbedResetEnable(bool& reset) {
  return SuccessUnlessFailed(mBank.Read(kEmbedReset, reset));
}

QazStatus VexaAudioBufferWidget::SetSampleEndian(bool bigEndian) { return mBank.Write(kBigEndian, bigEndian); }
QazStatus VexaAudioBufferWidget::GetSampleEndian(bool& bigEndian) {
  return SuccessUnlessFailed(mBank.Read(kBigEndian, bigEndian));
}

QazStatus VexaAudioBufferWidget::SetMuteChannel3to16(bool mute) { return mBank.Write(kMute3To16, mute); }
QazStatus VexaAudioBufferWidget::GetMuteChannel3to16(bool& mute) {
  return SuccessUnlessFailed(mBank.Read(kMute3To16, mute));
}

QazStatus VexaAudioBufferWidget::SetMuteChannel9to16(bool mute) { return mBank.Write(kMute9To16, mute); }
QazStatus VexaAudioBufferWidget::GetMuteChannel9to16(bool& mute) {
  return SuccessUnlessFailed(mBank.Read(kMute9To16, mute));
}

QazStatus VexaAudioBufferWidget::SetHeadphoneCodecReset(bool reset) { return mBank.Write(kHeadphoneCodecReset, reset); }
QazStatus VexaAudioBufferWidget::GetHeadphoneCodecReset(bool& reset) {
  return SuccessUnlessFailed(mBank.Read(kHeadphoneCodecReset, reset));
}

QazStatus VexaAudioBufferWidget::SetPCMAudioStreamType(bool pcm) { return mBank.Write(kPcmStream, pcm); }
QazStatus VexaAudioBufferWidget::GetPCMAudioStreamType(bool& pcm) {
  return SuccessUnlessFailed(mBank.Read(kPcmStream, pcm));
}

QazStatus VexaAudioBufferWidget::SetShiftAudioBits(bool right) { return mBank.Write(kShiftRight, right); }
QazStatus VexaAudioBufferWidget::GetShiftAudioBits(bool& right) {
  return SuccessUnlessFailed(mBank.Read(kShiftRight, right));
}

// Covers all kMaxPlayStreams streams, not mNumPlayStreams, so the index does not depend on the
// stream count that Initialize read.
QazStatus VexaAudioBufferWidget::BuildRegisterIndex() {
  const auto describeStreams = [this](const Register& first) {
    for (uint32_t stream = 0; stream < kMaxPlayStreams; ++stream) {
      // Names count from 1 while Moved counts from 0, so Moved(0) becomes "Stream1" followed by
      // the name of the first register. Without the prefix the seven registers would share one
      // name.
      Describe(first.Moved(stream).Named(Format("Stream%u%s", stream + 1, first.name).c_str()));
    }
  };

  Describe(kControl, {kCaptureEnable, kPlaybackEnable, kEraseEnable, kWrapTimer, kCaptureTone, kPlaybackPause,
                      kPassThrough, kPlaybackMute, kUseSdiClock, kHdmiGroup, kTimeStamp, kEmbedReset, kBigEndian,
                      kMute3To16, kMute9To16, kHeadphoneCodecReset, kPcmStream, kShiftRight});
  for (const Register& reg : {kCaptureAddress, kCaptureOffset, kLastBurst, kPlaybackAddress}) Describe(reg);
  describeStreams(kStreamOffset);
  for (const Register& reg : {kEraseOffset, kWrapInterruptCount, kCaptureHead}) Describe(reg);
  describeStreams(kStreamHead);
  for (const Register& reg : {kEraseHead, kClockLow, kClockHigh}) Describe(reg);

  Describe(kEmbeddedStatus);
  for (uint32_t pair = 0; pair < kPairs; ++pair) {
    // One bit stands for two channels: pair 0 is named "Channel1 2" and pair 1 "Channel3 4".
    DescribeField(kEmbeddedStatus.Bit(pair, Format("Channel%u %u", 2 * pair + 1, 2 * pair + 2).c_str()));
  }
  Describe(kVolume, {kMicRight, kMicLeft, kHeadphoneVolume});
  for (uint32_t pair = 0; pair < kPairs; ++pair) {
    // The level registers share one layout, so the same two fields are described for each, renamed
    // from kLevelNames to tell the channels apart.
    Describe(kLevels.Moved(pair).Named(Format("ChannelLevel%u", pair + 1).c_str()),
             {kFirstLevel.Named(kLevelNames[pair][0]), kSecondLevel.Named(kLevelNames[pair][1])});
  }

  Describe(kCrossPoint, {kHeadphoneFromStream2, kHdmi1FromStream2, kHdmi2FromStream2});
  Describe(kAnalogControl, {kHeadphoneGain, kLeftGain, kRightGain, kLeftMic, kRightMic, kLeftPhantom, kRightPhantom});
  Describe(kInputSelect);
  Describe(kConfiguration);
  return QAZ_STATUS_SUCCESS;
}
