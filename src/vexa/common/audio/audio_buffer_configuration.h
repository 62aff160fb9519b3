#pragma once

#include <atomic>
#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/audio/audio_format.h"
#include "vexa/common/state_register_object.h"
#include "vexa/common/video/video_rate.h"

/// How audio lies in a buffer on the card. The channels take turns, each with a run of one or more samples; one run of
/// every channel is an interleave group. A size that depends on an unknown format reads as 0.
class VexaAudioBufferConfiguration : public VexaStateRegisterObject {
 public:
  VexaAudioBufferConfiguration();
  VexaAudioBufferConfiguration(VexaAudioFormat audioFormat, VexaSampleFormat sampleFormat);

  /// The cadence tables are constants and always ready; this sets cCadenceInit, as every constructor does. It may be
  /// called any number of times, from any thread.
  void InitializeCadenceTables();
  /// Whether InitializeCadenceTables has run.
  static inline std::atomic<bool> cCadenceInit{false};

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  /// Stores any values, whereas the two setters give `QAZ_STATUS_FAIL` for one outside its enumeration.
  virtual QazStatus SetDefaultFormat(VexaAudioFormat audioFormat, VexaSampleFormat sampleFormat);
  virtual QazStatus SetAudioFormat(VexaAudioFormat format);
  virtual QazStatus GetAudioFormat(VexaAudioFormat& format) const;
  virtual QazStatus SetSampleFormat(VexaSampleFormat format);
  virtual QazStatus GetSampleFormat(VexaSampleFormat& format) const;

  /// One sample of one channel, and one sample of every channel.
  virtual QazStatus GetBytesPerSingleSample(uint32_t& bytes) const;
  virtual QazStatus GetBytesPerBufferSample(uint32_t& bytes) const;
  /// One run.
  virtual QazStatus GetSamplesPerInterleavedChannel(uint32_t& samples) const;
  virtual QazStatus GetBytesPerInterleavedChannel(uint32_t& bytes) const;
  /// One interleave group.
  virtual QazStatus GetNumberOfInterleavedChannels(uint32_t& count) const;
  virtual QazStatus GetBytesPerInterleavedChannels(uint32_t& bytes) const;

  /// These give `QAZ_STATUS_FAIL` where there is no cadence. Frames count from 0 and may run on beyond its length.
  virtual QazStatus GetNumCadenceFrames(VexaVideoRate rate, uint32_t& frames) const;
  virtual QazStatus GetSamplesPerCadenceFrame(VexaVideoRate rate, uint32_t frame, uint32_t& samples) const;
  virtual QazStatus GetBytesPerCadenceFrame(VexaVideoRate rate, uint32_t frame, uint32_t& bytes) const;
  virtual QazStatus GetMaxSamplesPerCadenceFrame(VexaVideoRate rate, uint32_t& samples) const;
  virtual QazStatus GetMaxBytesPerCadenceFrame(VexaVideoRate rate, uint32_t& bytes) const;

  /// The audio samples that belong to each video frame, as a sequence that repeats: its length N, its largest entry,
  /// then the N entries. Null unless the buffer has 8 or 16 channels and the sample format and the rate are known.
  const int32_t* GetCadenceTable(VexaVideoRate rate) const;

 protected:
  static constexpr uint32_t kStateSize = 8;

 private:
  static auto Words(auto& self);

  uint32_t BytesPerBufferSample() const;
  const int32_t* Cadence(VexaVideoRate rate) const;

  VexaAudioFormat mAudioFormat = VEXA_AudioFormat_Unknown;
  VexaSampleFormat mSampleFormat = VEXA_SampleFormat_Unknown;
};
