#pragma once

#include <array>
#include <cstdint>

#include "qaz/time_base.h"
#include "vexa/common/audio/ring_buffer_configuration.h"
#include "vexa/device/tracks/audio_track_widget.h"
#include "vexa/device/widget.h"
#include "vexa/widgets/audio/audio_buffer_types.h"

/// Captures audio into one ring in card memory and plays up to seven streams out of another. The block also holds a
/// sample clock and the controls of the analog inputs, the headphone and the monitor outputs.
///
/// Sizes and offsets are in bytes, and are cut down to whole bursts. A stream or source that the board lacks gives its
/// map's status, and a selection outside its enumeration QAZ_STATUS_FAIL. An audio track drives the rings frame by
/// frame; leave the configuration alone while one is prepared.
class VexaAudioBufferWidget : public VexaWidget, public VexaAudioTrackWidget {
 public:
  VexaAudioBufferWidget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Sets up both rings and stores the configuration for every client of the board. QAZ_STATUS_UNSUPPORTED for a format
  /// that the block lacks, and QAZ_STATUS_RANGE for a ring of less than one alignment unit.
  virtual QazStatus SetConfiguration(VexaRingBufferConfiguration* configuration);
  /// Reads the stored configuration, which also becomes the widget's own.
  virtual QazStatus GetConfiguration(VexaRingBufferConfiguration* configuration);

  virtual QazStatus SetCaptureEnable(bool enable);
  virtual QazStatus GetCaptureEnable(bool& enable);
  virtual QazStatus SetPlaybackEnable(bool enable);
  virtual QazStatus GetPlaybackEnable(bool& enable);
  virtual QazStatus SetPassThroughEnable(bool enable);
  virtual QazStatus GetPassThroughEnable(bool& enable);
  virtual QazStatus SetOutputMute(bool mute);
  virtual QazStatus GetOutputMute(bool& mute);
  virtual QazStatus SetCaptureTone(bool enable);
  virtual QazStatus GetCaptureTone(bool& enable);
  virtual QazStatus SetCaptureSDIClock(bool enable);
  virtual QazStatus GetCaptureSDIClock(bool& enable);

  /// A head is where the hardware is now; an offset is where it was told to go.
  virtual QazStatus GetCaptureWriteHead(uint32_t& head);

  /// What is captured. Its pair selection shares bits with the two monitor sources: the last one set holds. A source
  /// whose select value is 0 reads as none, unless it is a pair.
  virtual QazStatus SetAudioSource(VexaAudioSource source);
  virtual QazStatus GetAudioSource(VexaAudioSource& source);

  /// One bit for each channel pair of the SDI input.
  virtual QazStatus GetEmbeddedChannelStatus(uint32_t& status);

  virtual QazStatus GetStreamReadHead(VexaAudioStream stream, uint32_t& head);
  /// By the hardware's own stream number, 0 to 6.
  virtual QazStatus GetStreamReadHead(uint32_t index, uint32_t& head);

  /// The eraser clears the playback ring behind the streams.
  virtual QazStatus SetEraseWriteOffset(uint32_t offset);
  virtual QazStatus GetEraseWriteOffset(uint32_t& offset);
  virtual QazStatus GetEraseWriteHead(uint32_t& head);

  /// The free-running sample clock.
  virtual QazStatus GetAudioTime(long long& samples);

  virtual QazStatus SetEraseEnable(bool enable);
  virtual QazStatus GetEraseEnable(bool& enable);
  virtual QazStatus SetWrapCounterEnable(bool enable);
  virtual QazStatus GetWrapCounterEnable(bool& enable);

  /// These change the hardware only, not the stored configuration. A ring of less than a burst gives QAZ_STATUS_RANGE.
  virtual QazStatus SetRingBufferSize(uint32_t size);
  virtual QazStatus GetRingBufferSize(uint32_t& size);
  virtual QazStatus SetCaptureBufferAddress(uint32_t address);
  virtual QazStatus GetCaptureBufferAddress(uint32_t& address);
  virtual QazStatus SetCaptureWriteOffset(uint32_t offset);
  virtual QazStatus GetCaptureWriteOffset(uint32_t& offset);
  virtual QazStatus SetPlaybackBufferAddress(uint32_t address);
  virtual QazStatus GetPlaybackBufferAddress(uint32_t& address);
  virtual QazStatus SetStreamReadOffset(VexaAudioStream stream, uint32_t offset);
  virtual QazStatus GetStreamReadOffset(VexaAudioStream stream, uint32_t& offset);

  virtual QazStatus SetTimeStampEnable(bool enable);
  virtual QazStatus GetTimeStampEnable(bool& enable);
  virtual QazStatus SetEmbedResetEnable(bool reset);
  virtual QazStatus GetEmbedResetEnable(bool& reset);
  virtual QazStatus SetSampleEndian(bool bigEndian);
  virtual QazStatus GetSampleEndian(bool& bigEndian);
  virtual QazStatus SetMuteChannel3to16(bool mute);
  virtual QazStatus GetMuteChannel3to16(bool& mute);
  virtual QazStatus SetMuteChannel9to16(bool mute);
  virtual QazStatus GetMuteChannel9to16(bool& mute);
  virtual QazStatus SetHeadphoneCodecReset(bool reset);
  virtual QazStatus GetHeadphoneCodecReset(bool& reset);
  virtual QazStatus SetPCMAudioStreamType(bool pcm);
  virtual QazStatus GetPCMAudioStreamType(bool& pcm);
  virtual QazStatus SetShiftAudioBits(bool right);
  virtual QazStatus GetShiftAudioBits(bool& right);

  virtual QazStatus GetVolumeLevel(VexaAudioVolumeLevel* level);
  virtual QazStatus GetInputLevel(VexaAudioInputLevel* level);
  virtual QazStatus GetInputGain(VexaAudioInputGain* gain);
  /// 0 to 63 each.
  virtual QazStatus SetInputGain(uint32_t left, uint32_t right);

  virtual QazStatus SetHeadphoneSource(VexaAudioHeadphoneSource source);
  virtual QazStatus GetHeadphoneSource(VexaAudioHeadphoneSource& source);
  virtual QazStatus SetHeadphoneCrossPointInput(VexaAudioHeadphoneCrossPointInput input);
  virtual QazStatus GetHeadphoneCrossPointInput(VexaAudioHeadphoneCrossPointInput& input);
  /// 0 to 63.
  virtual QazStatus GetHeadphoneGain(VexaAudioHeadphoneGain* gain);
  virtual QazStatus SetHeadphoneGain(uint32_t gain);

  virtual QazStatus SetHDMIOutputChannels(VexaAudioHDMIOutputChannels channels);
  virtual QazStatus GetHDMIOutputChannels(VexaAudioHDMIOutputChannels& channels);
  virtual QazStatus SetAnalogInputGain(VexaAudioAnalogInputGain gain);
  virtual QazStatus GetAnalogInputGain(VexaAudioAnalogInputGain& gain);
  virtual QazStatus SetAnalogEE(bool enable);
  virtual QazStatus GetAnalogEE(bool& enable);

  /// QAZ_STATUS_UNSUPPORTED for an unknown output, or an input that cannot feed it.
  virtual QazStatus SetCrossPointSource(VexaAudioCrossPointOutput output, VexaAudioCrossPointInput input);
  virtual QazStatus GetCrossPointSource(VexaAudioCrossPointOutput output, VexaAudioCrossPointInput& input);

  virtual QazStatus SetSDIMonitorOutputSource(VexaSDIMonitorAudioCrossPointInput input);
  virtual QazStatus SetHDMIMonitorOutputSource(VexaHDMIMonitorAudioCrossPointInput input);

  /// A sequence's ring offsets count from where the hardware's offsets stood when it was prepared.
  QazStatus PrepareSequence(bool capture, int64_t clockRate, int64_t clockScale, uint32_t& ringAddress,
                            uint32_t& ringSize, uint32_t& bytesPerSample, uint32_t& numStreams) override;
  QazStatus ReleaseSequence(bool capture) override;
  QazStatus GetSequenceNumTasks(bool capture, uint32_t& count) override;
  QazStatus GetSequencePipelineDepth(bool capture, uint32_t advance, uint32_t& depth) override;
  QazStatus GetSequenceSamples(bool capture, uint32_t frame, uint32_t& samples) override;
  QazStatus WriteSequenceTasks(bool capture, uint32_t ringOffset, uint32_t frame, bool resync,
                               _VexaRegSequenceTask* tasks) override;
  QazStatus ReadSequenceTasks(bool capture, uint32_t ringOffset, _VexaRegSequenceTask* tasks, int32_t& drift) override;

  /// Between the widget's configuration and the board: to the ring registers and the store, and from the store.
  QazStatus WriteState();
  QazStatus ReadState();

 private:
  static constexpr uint32_t kMaxPlayStreams = 7;

  [[nodiscard]] QazStatus ReadFormats();
  [[nodiscard]] QazStatus FindStream(VexaAudioStream stream, uint32_t& index);
  [[nodiscard]] QazStatus WriteOffset(const vexa::Register& reg, uint32_t bytes) const;
  [[nodiscard]] QazStatus ReadOffset(const vexa::Register& reg, uint32_t& bytes) const;
  [[nodiscard]] QazStatus WriteRingSize(uint32_t bytes) const;

  [[nodiscard]] QazStatus PrepareCapture(uint32_t& ringAddress);
  [[nodiscard]] QazStatus PreparePlayback(uint32_t& ringAddress);

  VexaRingBufferConfiguration mRingConfiguration;
  uint32_t mBurstSize = 1;  ///< Never 0.
  uint32_t mNumPlayStreams = 0;
  std::array<bool, kVexaAudioFormatCount> mAudioFormatSupported{};
  std::array<bool, kVexaSampleFormatCount> mSampleFormatSupported{};

  // As PrepareSequence found them.
  uint32_t mSavedCaptureWriteOffset = 0;
  uint32_t mSavedEraseWriteOffset = 0;
  std::array<uint32_t, kMaxPlayStreams> mSavedStreamReadOffset{};
  uint32_t mEraseLead = 0;
  uint32_t mRingBufferSize = 0;
  VexaVideoRate mVideoRate = VEXA_VideoRate_Unknown;
  QazTimeBase mTimeBase;
};
