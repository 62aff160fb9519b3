#include "vexa/common/buffer/video_buffer_configuration.h"

#include "vexa/common/assign.h"
#include "vexa/common/state_words.h"
#include "vexa/common/table.h"
#include "vexa/common/video/pixel_format_info.h"
#include "vexa/common/video/video_format_info.h"

VexaVideoBufferConfiguration::VexaVideoBufferConfiguration(VexaVideoFormat videoFormat, VexaPixelFormat pixelFormat)
    : mVideoFormat(videoFormat), mPixelFormat(pixelFormat) {}

auto VexaVideoBufferConfiguration::Words(auto& self) {
  return std::tie(self.mVideoFormat, self.mPixelFormat, self.mFrameFormat, self.mFieldFormat, self.mVideoChannel);
}

uint32_t VexaVideoBufferConfiguration::GetStateSize() const { return kStateSize; }

uint32_t VexaVideoBufferConfiguration::SaveState(uint32_t index) const { return vexa::SaveWord(Words(*this), index); }

void VexaVideoBufferConfiguration::RestoreState(uint32_t index, uint32_t value) {
  vexa::RestoreWord(Words(*this), index, value);
}

QazStatus VexaVideoBufferConfiguration::SetDefaultFormat(VexaVideoFormat videoFormat, VexaPixelFormat pixelFormat) {
  *this = VexaVideoBufferConfiguration(videoFormat, pixelFormat);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoBufferConfiguration::SetVideoFormat(VexaVideoFormat format) {
  return vexa::AssignIfListed(mVideoFormat, format, kVexaVideoFormatCount);
}

QazStatus VexaVideoBufferConfiguration::GetVideoFormat(VexaVideoFormat& format) const {
  return vexa::Assign(format, mVideoFormat);
}

QazStatus VexaVideoBufferConfiguration::SetPixelFormat(VexaPixelFormat format) {
  return vexa::AssignIfListed(mPixelFormat, format, kVexaPixelFormatCount);
}

QazStatus VexaVideoBufferConfiguration::GetPixelFormat(VexaPixelFormat& format) const {
  return vexa::Assign(format, mPixelFormat);
}

QazStatus VexaVideoBufferConfiguration::SetFrameFormat(VexaFrameFormat format) {
  return vexa::AssignIfListed(mFrameFormat, format, kVexaFrameFormatCount);
}

QazStatus VexaVideoBufferConfiguration::GetFrameFormat(VexaFrameFormat& format) const {
  return vexa::Assign(format, mFrameFormat);
}

QazStatus VexaVideoBufferConfiguration::SetFieldFormat(VexaFieldFormat format) {
  return vexa::AssignIfListed(mFieldFormat, format, kVexaFieldFormatCount);
}

QazStatus VexaVideoBufferConfiguration::GetFieldFormat(VexaFieldFormat& format) const {
  return vexa::Assign(format, mFieldFormat);
}

QazStatus VexaVideoBufferConfiguration::SetVideoChannel(VexaVideoChannel channel) {
  return vexa::AssignIfListed(mVideoChannel, channel, VEXA_VideoChannel_4 + 1);
}

QazStatus VexaVideoBufferConfiguration::GetVideoChannel(VexaVideoChannel& channel) const {
  return vexa::Assign(channel, mVideoChannel);
}

QazStatus VexaVideoBufferConfiguration::GetVideoColorSpace(VexaVideoColorSpace& colorSpace) const {
  const bool sd =
      vexa::IsOneOf(VexaVideoFormatInfo::GetPixelRate(mVideoFormat), VEXA_PixelRate_1350, VEXA_PixelRate_2700);
  return vexa::Assign(colorSpace, VexaPixelFormatInfo::GetVideoColorSpace(mPixelFormat, sd));
}

QazStatus VexaVideoBufferConfiguration::GetVideoSampling(VexaVideoSampling& sampling) const {
  return vexa::Assign(sampling, VexaPixelFormatInfo::GetVideoSampling(mPixelFormat));
}

QazStatus VexaVideoBufferConfiguration::GetVideoBitDepth(VexaVideoBitDepth& bitDepth) const {
  return vexa::Assign(bitDepth, VexaPixelFormatInfo::GetVideoBitDepth(mPixelFormat));
}
