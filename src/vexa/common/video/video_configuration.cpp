#include "vexa/common/video/video_configuration.h"

#include "vexa/common/assign.h"
#include "vexa/common/state_words.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_format_info.h"

using vexa::Assign;

namespace {

using Info = VexaVideoFormatInfo;

constexpr uint32_t kStateSize = 16;

VexaVideoAspectRatio NaturalAspectRatio(VexaVideoFormat format) {
  if (Info::isSD(format)) return VEXA_VideoAspectRatio_4x3;
  const bool cinema = vexa::IsOneOf(Info::GetImageWidth(format), 2048u, 4096u);
  return cinema ? VEXA_VideoAspectRatio_Unknown : VEXA_VideoAspectRatio_16x9;
}

uint32_t ChannelWidth(VexaVideoFormat format) {
  return Info::GetImageWidth(format) / (Info::GetNumberOfChannels(format) == 4 ? 2 : 1);
}

uint32_t ChannelHeight(VexaVideoFormat format) {
  return Info::GetImageHeight(format) / (Info::GetNumberOfChannels(format) == 1 ? 1 : 2);
}

template <typename T>
QazStatus Derive(T& result, T (*property)(VexaVideoFormat), VexaVideoFormat format) {
  return CheckVideoFormat(format) ? Assign(result, property(format)) : QAZ_STATUS_FAIL;
}

}  // namespace

VexaVideoConfiguration::VexaVideoConfiguration() : VexaVideoConfiguration(VEXA_VideoFormat_Unknown) {}

VexaVideoConfiguration::VexaVideoConfiguration(VexaVideoFormat format) {
  VexaVideoConfiguration::SetDefaultFormat(format);
}

bool VexaVideoConfiguration::operator==(const VexaVideoConfiguration& other) const {
  return mVideoFormat == other.mVideoFormat && mVideoColorSpace == other.mVideoColorSpace &&
         mVideoColorRange == other.mVideoColorRange && mVideoAspectRatio == other.mVideoAspectRatio &&
         mVideoSampling == other.mVideoSampling && mVideoBitDepth == other.mVideoBitDepth &&
         mInfoFrameColorimetry == other.mInfoFrameColorimetry && mHDR_SDIPayLoadID == other.mHDR_SDIPayLoadID &&
         mHDRTransferCharacteristic == other.mHDRTransferCharacteristic && mVideoChannel == other.mVideoChannel;
}

auto VexaVideoConfiguration::Words(auto& self) {
  return std::tie(self.mVideoFormat, self.mVideoColorSpace, self.mVideoColorRange, self.mVideoAspectRatio,
                  self.mVideoSampling, self.mVideoBitDepth, self.mVideoChannel);
}

uint32_t VexaVideoConfiguration::GetStateSize() const { return kStateSize; }

uint32_t VexaVideoConfiguration::SaveState(uint32_t index) const { return vexa::SaveWord(Words(*this), index); }

void VexaVideoConfiguration::RestoreState(uint32_t index, uint32_t value) {
  vexa::RestoreWord(Words(*this), index, value);
}

QazStatus VexaVideoConfiguration::SetDefaultFormat(VexaVideoFormat format) {
  mVideoFormat = format;
  mVideoColorSpace = VEXA_VideoColorSpace_Unknown;
  mVideoColorRange = VEXA_VideoColorRange_Unknown;
  mVideoColoremitry = VEXA_VideoColoremitry_Unknown;
  mVideoAspectRatio = NaturalAspectRatio(format);
  mVideoSampling = VEXA_VideoSampling_Unknown;
  mVideoBitDepth = VEXA_VideoBitDepth_Unknown;
  mVideoChannel = VEXA_VideoChannel_1;
  mVideoEOTF = VEXA_VideoEOTF_Unknown;
  mHDR_SDIPayLoadID = VEXA_HDR_SDIPayLoadID_Rec709;
  mHDRTransferCharacteristic = VEXA_HDR_TransferCharacteristic_SDR;
  mInfoFrameColorimetry = VEXA_InfoFrameColorimetry_Unknown;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoConfiguration::SetVideoFormat(VexaVideoFormat format) { return Assign(mVideoFormat, format); }

QazStatus VexaVideoConfiguration::GetVideoFormat(VexaVideoFormat& format) const { return Assign(format, mVideoFormat); }

QazStatus VexaVideoConfiguration::SetVideoColorSpace(VexaVideoColorSpace colorSpace) {
  return Assign(mVideoColorSpace, colorSpace);
}

QazStatus VexaVideoConfiguration::GetVideoColorSpace(VexaVideoColorSpace& colorSpace) const {
  return Assign(colorSpace, mVideoColorSpace);
}

QazStatus VexaVideoConfiguration::SetVideoColorRange(VexaVideoColorRange range) {
  return Assign(mVideoColorRange, range);
}

QazStatus VexaVideoConfiguration::GetVideoColorRange(VexaVideoColorRange& range) const {
  return Assign(range, mVideoColorRange);
}

QazStatus VexaVideoConfiguration::SetVideoAspectRatio(VexaVideoAspectRatio aspectRatio) {
  return Assign(mVideoAspectRatio, aspectRatio);
}

QazStatus VexaVideoConfiguration::GetVideoAspectRatio(VexaVideoAspectRatio& aspectRatio) const {
  return Assign(aspectRatio, mVideoAspectRatio);
}

QazStatus VexaVideoConfiguration::SetVideoSampling(VexaVideoSampling sampling) {
  return Assign(mVideoSampling, sampling);
}

QazStatus VexaVideoConfiguration::GetVideoSampling(VexaVideoSampling& sampling) const {
  return Assign(sampling, mVideoSampling);
}

QazStatus VexaVideoConfiguration::SetVideoBitDepth(VexaVideoBitDepth bitDepth) {
  return Assign(mVideoBitDepth, bitDepth);
}

QazStatus VexaVideoConfiguration::GetVideoBitDepth(VexaVideoBitDepth& bitDepth) const {
  return Assign(bitDepth, mVideoBitDepth);
}

QazStatus VexaVideoConfiguration::SetVideoChannel(VexaVideoChannel channel) { return Assign(mVideoChannel, channel); }

QazStatus VexaVideoConfiguration::GetVideoChannel(VexaVideoChannel& channel) const {
  return Assign(channel, mVideoChannel);
}

QazStatus VexaVideoConfiguration::GetPictureWidth(uint32_t& width) const {
  return Derive(width, Info::GetImageWidth, mVideoFormat);
}

QazStatus VexaVideoConfiguration::GetPictureHeight(uint32_t& height) const {
  return Derive(height, Info::GetImageHeight, mVideoFormat);
}

QazStatus VexaVideoConfiguration::GetNumberOfVideoChannels(uint32_t& count) const {
  return Derive(count, Info::GetNumberOfChannels, mVideoFormat);
}

QazStatus VexaVideoConfiguration::GetVideoWidth(uint32_t& width) const {
  return Derive(width, ChannelWidth, mVideoFormat);
}

QazStatus VexaVideoConfiguration::GetVideoHeight(uint32_t& height) const {
  return Derive(height, ChannelHeight, mVideoFormat);
}

QazStatus VexaVideoConfiguration::GetVideoFrameRate(VexaVideoRate& rate) const {
  return Derive(rate, Info::GetFrameRate, mVideoFormat);
}

QazStatus VexaVideoConfiguration::GetVideoScan(VexaVideoScan& scan) const {
  return Derive(scan, Info::GetVideoScan, mVideoFormat);
}

QazStatus VexaVideoConfiguration::SetVideoColoremitry(VexaVideoColoremitry colorimetry) {
  return Assign(mVideoColoremitry, colorimetry);
}

QazStatus VexaVideoConfiguration::GetVideoColoremitry(VexaVideoColoremitry& colorimetry) const {
  return Assign(colorimetry, mVideoColoremitry);
}

QazStatus VexaVideoConfiguration::SetVideoEOTF(VexaVideoEOTF eotf) { return Assign(mVideoEOTF, eotf); }

QazStatus VexaVideoConfiguration::GetVideoEOTF(VexaVideoEOTF& eotf) const { return Assign(eotf, mVideoEOTF); }

QazStatus VexaVideoConfiguration::SetHDRMinLuminosity(uint16_t luminance) {
  return Assign(mHDRMinLuminosity, luminance);
}

QazStatus VexaVideoConfiguration::GetHDRMinLuminosity(uint16_t& luminance) const {
  return Assign(luminance, mHDRMinLuminosity);
}

QazStatus VexaVideoConfiguration::SetHDRMaxLuminosity(uint16_t luminance) {
  return Assign(mHDRMaxLuminosity, luminance);
}

QazStatus VexaVideoConfiguration::GetHDRMaxLuminosity(uint16_t& luminance) const {
  return Assign(luminance, mHDRMaxLuminosity);
}

QazStatus VexaVideoConfiguration::SetHDRMaxCLL(uint16_t level) { return Assign(mHDRMaxCLL, level); }

QazStatus VexaVideoConfiguration::GetHDRMaxCLL(uint16_t& level) const { return Assign(level, mHDRMaxCLL); }

QazStatus VexaVideoConfiguration::SetHDRMaxFALL(uint16_t level) { return Assign(mHDRMaxFALL, level); }

QazStatus VexaVideoConfiguration::GetHDRMaxFALL(uint16_t& level) const { return Assign(level, mHDRMaxFALL); }

QazStatus VexaVideoConfiguration::SetHDR_SDIPayLoadID(VEXA_HDR_SDIPayLoadID code) {
  return Assign(mHDR_SDIPayLoadID, code);
}

QazStatus VexaVideoConfiguration::GetHDR_SDIPayLoadID(VEXA_HDR_SDIPayLoadID& code) const {
  return Assign(code, mHDR_SDIPayLoadID);
}

QazStatus VexaVideoConfiguration::SetHDRTransferCharacteristic(VEXA_HDR_TransferCharacteristic code) {
  return Assign(mHDRTransferCharacteristic, code);
}

QazStatus VexaVideoConfiguration::GetHDRTransferCharacteristic(VEXA_HDR_TransferCharacteristic& code) const {
  return Assign(code, mHDRTransferCharacteristic);
}

QazStatus VexaVideoConfiguration::SetInfoFrameColorimetry(VexaInfoFrameColorimetry code) {
  return Assign(mInfoFrameColorimetry, code);
}

QazStatus VexaVideoConfiguration::GetInfoFrameColorimetry(VexaInfoFrameColorimetry& code) const {
  return Assign(code, mInfoFrameColorimetry);
}

uint32_t VexaVideoConfiguration::GetVideoFrameRateScale() const {
  VexaVideoRate rate{};
  return QazFailed(GetVideoFrameRate(rate)) ? 0 : Info::GetVideoRateScale(rate);
}

uint32_t VexaVideoConfiguration::GetVideoFrameRateDuration() const {
  VexaVideoRate rate{};
  return QazFailed(GetVideoFrameRate(rate)) ? 0 : Info::GetVideoRateDuration(rate);
}

bool VexaVideoConfiguration::IsProgressive() const {
  return Info::GetVideoScan(mVideoFormat) == VEXA_VideoScan_Progressive;
}

bool VexaVideoConfiguration::IsTopFieldFirst() const {
  return Info::GetVideoScan(mVideoFormat) == VEXA_VideoScan_TopFieldFirst;
}

bool VexaVideoConfiguration::IsBottomFieldFirst() const {
  return Info::GetVideoScan(mVideoFormat) == VEXA_VideoScan_BottomFieldFirst;
}
