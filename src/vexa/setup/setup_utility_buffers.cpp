/*
 * Divides card memory into video frames and audio rings, and switches the buffers that use them. A
 * set-up requires its widgets, switches the buffers off, works out the size, takes the memory and
 * programs the widgets last, so that no buffer runs on a layout that is being replaced. An early
 * failure therefore leaves the buffers off. The video layouts stay in mCaptureConfiguration and
 * mPlayConfiguration, where one object serves several buffers with only the channel changed.
 */
#include "vexa/common/audio/ring_buffer_configuration.h"
#include "vexa/common/buffer/buffer_memory_mgr.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/setup/recipe_helpers.h"
#include "vexa/setup/setup_utility.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"

namespace vexa {

using namespace setup;

namespace {

template <typename Buffers>
QazStatus Switch(const Buffers& buffers, uint32_t count, bool on) {
  // Some does not check its bounds, so a count beyond the array has to stop here. Null entries are
  // passed over below and still count as success.
  if (count > buffers.size()) return QAZ_STATUS_RANGE;
  for (auto* buffer : Some(buffers, count)) {
    if (buffer != nullptr) buffer->SetEnable(on);
  }
  return QAZ_STATUS_SUCCESS;
}

}  // namespace

QazStatus SetupUtility::SwitchCaptureBuffers(uint32_t count, bool on) {
  VEXA_TRY(Require());
  return Switch(mWidgets.captureBuffers, count, on);
}

QazStatus SetupUtility::SwitchPlayBuffers(uint32_t count, bool on) {
  VEXA_TRY(Require());
  return Switch(mWidgets.playBuffers, count, on);
}

QazStatus SetupUtility::disableCaptureBufs() { return SwitchCaptureBuffers(kQuad, false); }
QazStatus SetupUtility::disablePlayBufs() { return SwitchPlayBuffers(mTraits.playBuffers, false); }

QazStatus SetupUtility::disableAudioBuf() {
  VEXA_TRY(Require());
  // A missing widget is no failure, because StartDevice calls this without knowing whether the
  // board has audio.
  if (VexaAudioBufferWidget* audio = mWidgets.audioBuffer) {
    audio->SetCaptureEnable(false);
    audio->SetPlaybackEnable(false);
    audio->SetEraseEnable(false);
    audio->SetCaptureTone(false);
    audio->SetPassThroughEnable(false);
  }
  return QAZ_STATUS_SUCCESS;
}

// Has to cope with a null device: the recipes call it as an argument of Require, so it runs before
// Require looks at the flag.
VexaBufferMemoryMgr* SetupUtility::CardMemory() const {
  return mDevice != nullptr ? mDevice->GetMemoryMapper() : nullptr;
}

QazStatus SetupUtility::LayOutFrames(VexaFrameBufferConfiguration& layout, VexaVideoFormat format,
                                     VexaPixelFormat pixelFormat, uint32_t frameCount, uint32_t& frameSize) {
  layout.SetDefaultFormat(format, pixelFormat);
  // The size follows from the format set above. If there is none, this returns before any memory
  // is taken.
  VEXA_TRY(layout.GetPictureSize(frameSize));
  uint32_t start = 0;
  // One block holds the frames of the ring, starting with frame 0 at `start`. CardMemory is used
  // unchecked here; the callers have required it.
  VEXA_TRY(CardMemory()->acquireBlock(frameSize, frameCount, start));
  layout.SetFrameBufferBaseAddress(start);
  return layout.SetFrameBufferNumber(0);
}

QazStatus SetupUtility::setupCaptureBuffers(VexaVideoConfiguration input, VexaPixelFormat pixelFormat,
                                            uint32_t frameCount, VexaVideoConfiguration& captureConfiguration,
                                            uint32_t& frameSize) {
  const auto buffers = Some(mWidgets.captureBuffers, ChannelsOf(input, mTraits.splitCapture));
  VEXA_TRY(Require(CardMemory(), buffers));
  disableCaptureBufs();
  VEXA_TRY(LayOutFrames(mCaptureConfiguration, FormatOf(input), pixelFormat, frameCount, frameSize));

  buffers[0]->SetFrameBufferConfiguration(&mCaptureConfiguration);
  buffers[0]->GetInputVideoConfiguration(&captureConfiguration);
  // Buffer 0 already has the layout, so this starts at 1: a quad picture gives channels 2 to 4 to
  // the other buffers, and a single channel leaves nothing to do.
  ShareFrames(buffers, mCaptureConfiguration, 1);
  return QAZ_STATUS_SUCCESS;
}

QazStatus SetupUtility::LayOutPlayout(VexaVideoFormat format, VexaPixelFormat pixelFormat,
                                      const VexaSDITransport* transport, uint32_t frameCount,
                                      VexaVideoConfiguration& playConfiguration, uint32_t& frameSize) {
  // Only the first buffer is required here, because the number of channels is not known until that
  // buffer has told what it plays.
  VEXA_TRY(Require(CardMemory(), mWidgets.playBuffers[0]));
  disablePlayBufs();
  VEXA_TRY(LayOutFrames(mPlayConfiguration, format, pixelFormat, frameCount, frameSize));
  if (transport != nullptr) {
    // A map other than these two switches level B off; without a transport the setting is not
    // touched.
    mPlayConfiguration.SetLevelBOutputEnable(
        IsOneOf(MapOf(*transport), VEXA_TransportMap_DualLink_HighRate, VEXA_TransportMap_3Gb_HighRate));
  }

  mWidgets.playBuffers[0]->SetFrameBufferConfiguration(&mPlayConfiguration);
  mWidgets.playBuffers[0]->GetOutputVideoConfiguration(&playConfiguration);
  if (ChannelsOf(playConfiguration) != kQuad) return QAZ_STATUS_SUCCESS;

  const auto buffers = Some(mWidgets.playBuffers, kQuad);
  // A missing buffer is found only now, when the frames are taken and the first buffer is
  // programmed.
  VEXA_TRY(Require(buffers));
  ShareFrames(buffers, mPlayConfiguration);
  return QAZ_STATUS_SUCCESS;
}

QazStatus SetupUtility::setupAudioBuffers(VexaVideoFormat format, uint32_t frames, uint32_t& bytesPerFrame) {
  VEXA_TRY(Require(CardMemory(), mWidgets.audioBuffer));
  disableAudioBuf();
  mWidgets.audioBuffer->SetAudioSource(VEXA_AudioSource_SDIIn1);

  VexaRingBufferConfiguration rings(VEXA_AudioFormat_16Channel_48kHz, VEXA_SampleFormat_1Sample_32Bit);
  VEXA_TRY(rings.GetMaxBytesPerCadenceFrame(VexaVideoFormatInfo::GetFrameRate(format), bytesPerFrame));
  // The product is formed in 64 bits, since in 32 it could wrap and pass the test. Half the 32-bit
  // range is the limit because the size is doubled below.
  if (uint64_t{bytesPerFrame} * frames > UINT32_MAX / 2) return QAZ_STATUS_NO_OBJECT;
  // At 25 frames a second, 48 kHz gives 1920 samples of 16 x 4 bytes, or 122880 bytes; with that
  // and 8 frames the ring has 1966080 bytes.
  const uint32_t ringSize = bytesPerFrame * frames * 2;

  uint32_t captureAddress = 0;
  uint32_t playbackAddress = 0;
  VEXA_TRY(CardMemory()->acquireBlock(ringSize, 1, captureAddress));
  VEXA_TRY(CardMemory()->acquireBlock(ringSize, 1, playbackAddress));
  rings.SetRingBufferSize(ringSize);
  rings.SetCaptureBufferAddress(captureAddress);
  rings.SetPlaybackBufferAddress(playbackAddress);
  // Handed over once, when the size and both addresses are known, so the widget gets no
  // half-filled layout.
  mWidgets.audioBuffer->SetConfiguration(&rings);
  return QAZ_STATUS_SUCCESS;
}

}  // namespace vexa
