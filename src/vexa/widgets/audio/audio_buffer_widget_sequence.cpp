// The audio buffer as an audio track drives it.

#include <cstdlib>

#include "vexa/common/assign.h"
#include "vexa/common/audio/audio_format_info.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/device/tracks/task_builder.h"
#include "vexa/widgets/audio/audio_buffer_registers.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/audio/field_access.h"

using namespace vexa;
using namespace vexa::audio_buffer;

namespace {

// A slot's run: a task that turns the block off in a gap, a write of each pointer, a task that turns it on, and a read
// of each pointer's head. Capture has one pointer; playback has one for each stream and then the eraser's.
constexpr uint32_t FirstHeadTask(uint32_t pointers) { return pointers + 2; }
constexpr uint32_t TaskCount(uint32_t pointers) { return FirstHeadTask(pointers) + pointers; }

constexpr uint32_t kPlaybackControls =
    kPlaybackEnable.Mask() | kEraseEnable.Mask() | kWrapTimer.Mask() | kPlaybackPause.Mask() | kPassThrough.Mask();

VexaVideoRate RateOf(int64_t clockRate, int64_t clockScale) {
  constexpr int64_t kLargestTerm = 0x0FFFFFFF;
  if (clockRate > kLargestTerm || clockScale > kLargestTerm) return VEXA_VideoRate_Unknown;
  return VexaVideoFormatInfo::GetVideoRate(static_cast<uint32_t>(clockRate), static_cast<uint32_t>(clockScale));
}

// How far the head is behind the expected position, the shorter way round the ring.
int32_t Drift(uint32_t expected, uint32_t head, uint32_t ringSize) {
  if (expected > ringSize) expected -= ringSize;
  const int64_t ring = ringSize;
  int64_t drift = static_cast<int32_t>(expected - head);
  if (drift > ring / 2) drift -= ring;
  if (drift < -ring / 2) drift += ring;
  return static_cast<int32_t>(drift);
}

}  // namespace

QazStatus VexaAudioBufferWidget::PrepareSequence(bool capture, int64_t clockRate, int64_t clockScale,
                                                 uint32_t& ringAddress, uint32_t& ringSize, uint32_t& bytesPerSample,
                                                 uint32_t& numStreams) {
  VexaAudioFormat format = VEXA_AudioFormat_Unknown;
  VEXA_TRY(mRingConfiguration.GetAudioFormat(format));
  mTimeBase.SetFrameRate(clockRate, clockScale);
  mTimeBase.SetAudioRate(VexaAudioFormatInfo::GetSamplesPerSecond(VexaAudioFormatInfo::GetAudioRate(format)));
  mVideoRate = RateOf(clockRate, clockScale);

  uint32_t address = 0;
  VEXA_TRY(capture ? PrepareCapture(address) : PreparePlayback(address));
  ringAddress = address;
  ringSize = mRingBufferSize;
  numStreams = capture ? 1 : mNumPlayStreams;
  return mRingConfiguration.GetBytesPerBufferSample(bytesPerSample);
}

QazStatus VexaAudioBufferWidget::PrepareCapture(uint32_t& ringAddress) {
  VEXA_TRY(SetCaptureEnable(false));
  VEXA_TRY(GetCaptureWriteOffset(mSavedCaptureWriteOffset));
  VEXA_TRY(GetCaptureBufferAddress(ringAddress));
  return GetRingBufferSize(mRingBufferSize);
}

QazStatus VexaAudioBufferWidget::PreparePlayback(uint32_t& ringAddress) {
  VEXA_TRY(SetPlaybackEnable(false));
  for (uint32_t stream = 0; stream < mNumPlayStreams; ++stream) {
    VEXA_TRY(ReadOffset(kStreamOffset.Moved(stream), mSavedStreamReadOffset[stream]));
  }
  VEXA_TRY(GetEraseWriteOffset(mSavedEraseWriteOffset));
  VEXA_TRY(GetPlaybackBufferAddress(ringAddress));
  VEXA_TRY(GetRingBufferSize(mRingBufferSize));

  // Every slot's tasks set both bits anyway.
  std::ignore = SetEraseEnable(false);
  std::ignore = SetPlaybackEnable(false);
  return Assign(mEraseLead, mRingBufferSize / 2);
}

QazStatus VexaAudioBufferWidget::ReleaseSequence(bool capture) {
  if (capture) {
    VEXA_TRY(SetCaptureEnable(false));
    return SuccessUnlessFailed(SetCaptureWriteOffset(mSavedCaptureWriteOffset));
  }
  VEXA_TRY(SetPlaybackEnable(false));
  for (uint32_t stream = 0; stream < mNumPlayStreams; ++stream) {
    VEXA_TRY(WriteOffset(kStreamOffset.Moved(stream), mSavedStreamReadOffset[stream]));
  }
  return SuccessUnlessFailed(SetEraseWriteOffset(mSavedEraseWriteOffset));
}

QazStatus VexaAudioBufferWidget::GetSequenceNumTasks(bool capture, uint32_t& count) {
  return Assign(count, TaskCount(capture ? 1 : mNumPlayStreams + 1));
}

QazStatus VexaAudioBufferWidget::GetSequencePipelineDepth(bool, uint32_t advance, uint32_t& depth) {
  return Assign(depth, advance);
}

QazStatus VexaAudioBufferWidget::GetSequenceSamples(bool, uint32_t frame, uint32_t& samples) {
  if (mVideoRate != VEXA_VideoRate_Unknown)
    return mRingConfiguration.GetSamplesPerCadenceFrame(mVideoRate, frame, samples);

  const auto samplesBefore = [this](uint32_t number) {
    return static_cast<uint32_t>(mRingConfiguration.SampleAlign(mTimeBase.FramesToSamples(number)));
  };
  return Assign(samples, samplesBefore(frame + 1) - samplesBefore(frame));
}

QazStatus VexaAudioBufferWidget::WriteSequenceTasks(bool capture, uint32_t ringOffset, uint32_t frame, bool resync,
                                                    _VexaRegSequenceTask* tasks) {
  if (tasks == nullptr) return QAZ_STATUS_NULL;

  const auto control = [&](VexaRegSequenceSelect now, uint32_t value) {
    const uint32_t mask = capture ? kCaptureEnable.Mask() : kPlaybackControls;
    *tasks++ = OnlyWhen(VEXA_RegSequenceSelect_Any, now, WriteTask(frame, mBank, kControl, value, mask));
  };
  // A running pointer is left to run, unless the track has seen it drift.
  const auto point = [&](const Register& reg, uint32_t base) {
    const uint32_t offset = mRingBufferSize != 0 ? (base + ringOffset + mRingBufferSize) % mRingBufferSize : 0;
    *tasks++ = OnlyWhen(resync ? VEXA_RegSequenceSelect_Any : VEXA_RegSequenceSelect_NotStreaming,
                        VEXA_RegSequenceSelect_Streaming,
                        WriteTask(frame, mBank, reg, mRingConfiguration.BurstAlign(offset) / mBurstSize));
  };
  const auto read = [&](const Register& head) { *tasks++ = ReadTask(frame, mBank, head); };

  control(VEXA_RegSequenceSelect_NotStreaming, 0);
  if (capture) {
    point(kCaptureOffset, mSavedCaptureWriteOffset);
    control(VEXA_RegSequenceSelect_Streaming, kCaptureEnable.Mask());
    read(kCaptureHead);
  } else {
    for (uint32_t stream = 0; stream < mNumPlayStreams; ++stream)
      point(kStreamOffset.Moved(stream), mSavedStreamReadOffset[stream]);
    point(kEraseOffset, mEraseLead);
    control(VEXA_RegSequenceSelect_Streaming, kPlaybackEnable.Mask());
    for (uint32_t stream = 0; stream < mNumPlayStreams; ++stream) read(kStreamHead.Moved(stream));
    read(kEraseHead);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioBufferWidget::ReadSequenceTasks(bool capture, uint32_t ringOffset, _VexaRegSequenceTask* tasks,
                                                   int32_t& drift) {
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  if (capture) {
    return Assign(drift,
                  Drift(mSavedCaptureWriteOffset + ringOffset, tasks[FirstHeadTask(1)].taskResult, mRingBufferSize));
  }

  const _VexaRegSequenceTask* heads = tasks + FirstHeadTask(mNumPlayStreams + 1);
  drift = 0;
  for (uint32_t stream = 0; stream < mNumPlayStreams; ++stream) {
    const int32_t own = Drift(mSavedStreamReadOffset[stream] + ringOffset, heads[stream].taskResult, mRingBufferSize);
    if (std::llabs(own) > std::llabs(drift)) drift = own;
  }
  return QAZ_STATUS_SUCCESS;
}
