#pragma once

#include <array>
#include <cstdint>

#include "vexa/common/audio/audio_buffer_configuration.h"
#include "vexa/common/audio/audio_stream.h"

/// The capture ring and the playback ring of an audio buffer block: their layout, size, card addresses and delays.
///
/// The block moves whole bursts and whole interleave groups, so the usable size and every offset are multiples of the
/// least common multiple of the two, the alignment unit. The unit is worked out when a format or the size is set, not
/// by the constructors.
class VexaRingBufferConfiguration : public VexaAudioBufferConfiguration {
 public:
  VexaRingBufferConfiguration() = default;
  VexaRingBufferConfiguration(VexaAudioFormat audioFormat, VexaSampleFormat sampleFormat)
      : VexaAudioBufferConfiguration(audioFormat, sampleFormat) {}

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  /// Restore in ascending order: the alignment is worked out with each word that follows those of the base.
  void RestoreState(uint32_t index, uint32_t value) override;

  QazStatus SetDefaultFormat(VexaAudioFormat audioFormat, VexaSampleFormat sampleFormat) override;
  QazStatus SetAudioFormat(VexaAudioFormat format) override;
  QazStatus SetSampleFormat(VexaSampleFormat format) override;

  /// The size of each ring.
  virtual QazStatus SetRingBufferSize(uint32_t bytes);
  virtual QazStatus GetRingBufferSize(uint32_t& bytes) const;

  virtual QazStatus SetCaptureBufferAddress(uint32_t address);
  virtual QazStatus GetCaptureBufferAddress(uint32_t& address) const;
  virtual QazStatus SetCaptureDelay(int32_t samples);
  virtual QazStatus GetCaptureDelay(int32_t& samples) const;

  virtual QazStatus SetPlaybackBufferAddress(uint32_t address);
  virtual QazStatus GetPlaybackBufferAddress(uint32_t& address) const;
  /// `QAZ_STATUS_RANGE` for a value that names no stream.
  virtual QazStatus SetStreamDelay(VexaAudioStream stream, int32_t samples);
  virtual QazStatus GetStreamDelay(VexaAudioStream stream, int32_t& samples) const;

  /// The samples of each channel in one alignment unit. `QAZ_STATUS_FAIL` while the formats are unknown.
  virtual QazStatus GetSampleResolution(uint32_t& samples) const;
  virtual QazStatus GetAudioBurstSize(uint32_t& bytes) const;
  /// The ring size rounded down to whole alignment units.
  virtual QazStatus GetRingAlignSize(uint32_t& bytes) const;

  /// The ring offset for a delay: forward for capture, backward for a stream. `QAZ_STATUS_FAIL` while the aligned size
  /// is 0, and `QAZ_STATUS_RANGE` for a delay of more than half the ring.
  virtual QazStatus GetCaptureAlignOffset(uint32_t& offset) const;
  virtual QazStatus GetStreamAlignOffset(VexaAudioStream stream, uint32_t& offset) const;

  /// Works out the alignment unit and what follows from it.
  QazStatus SetupConstants();

  /// The least common multiple, for numbers whose product fits 32 bits; 0 if either is 0.
  uint32_t LCM(uint32_t a, uint32_t b);
  /// Rounds down to whole alignment units.
  uint32_t BurstAlign(uint32_t bytes) const;
  /// Rounds toward zero to a multiple of the number of bytes in an interleave group; 0 while the formats are unknown.
  int64_t SampleAlign(long long position) const;

 private:
  static constexpr uint32_t kOwnWords = 24;
  static constexpr uint32_t kFirstStreamDelayWord = kStateSize + 8;
  static constexpr uint32_t kBurstSize = 1024;

  static auto Words(auto& self);

  QazStatus GetAlignOffset(int64_t samples, uint32_t& offset) const;

  uint32_t mRingBufferSize = 0;
  uint32_t mCaptureBufferAddress = 0;
  uint32_t mPlaybackBufferAddress = 0;
  int32_t mCaptureDelay = 0;
  std::array<int32_t, VEXA_AudioStream_Count> mStreamDelays{};

  // Worked out by SetupConstants.
  uint32_t mBytesPerSingleSample = 0;
  uint32_t mChannels = 0;
  uint32_t mRingAlignSize = 0;
  uint32_t mAlignmentUnit = 1;
};
