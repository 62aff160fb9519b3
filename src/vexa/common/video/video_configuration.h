#pragma once

#include <cstdint>
#include <iosfwd>

#include "qaz/status.h"
#include "vexa/common/state_register_object.h"
#include "vexa/common/video/picture_coding.h"
#include "vexa/common/video/video_format.h"
#include "vexa/common/video/video_rate.h"

/// Describes a picture: its format, how its samples are coded, which of its channels is meant, and its colour and HDR
/// description. No setter checks its argument.
///
/// The state words carry the format, colour space, range, aspect ratio, sampling, bit depth and channel. Restoring
/// them leaves the other values as they are.
class VexaVideoConfiguration : public VexaStateRegisterObject {
 public:
  VexaVideoConfiguration();
  VexaVideoConfiguration(VexaVideoFormat format);

  /// Colorimetry, EOTF and the four luminance values take no part.
  bool operator==(const VexaVideoConfiguration& other) const;
  bool operator!=(const VexaVideoConfiguration& other) const { return !(*this == other); }

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  /// Sets the format, its natural aspect ratio and channel 1, and unsets all else but the four luminance values.
  /// `SetVideoFormat` changes the format alone.
  virtual QazStatus SetDefaultFormat(VexaVideoFormat format);

  virtual QazStatus SetVideoFormat(VexaVideoFormat format);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format) const;
  virtual QazStatus SetVideoColorSpace(VexaVideoColorSpace colorSpace);
  virtual QazStatus GetVideoColorSpace(VexaVideoColorSpace& colorSpace) const;
  virtual QazStatus SetVideoColorRange(VexaVideoColorRange range);
  virtual QazStatus GetVideoColorRange(VexaVideoColorRange& range) const;
  virtual QazStatus SetVideoAspectRatio(VexaVideoAspectRatio aspectRatio);
  virtual QazStatus GetVideoAspectRatio(VexaVideoAspectRatio& aspectRatio) const;
  virtual QazStatus SetVideoSampling(VexaVideoSampling sampling);
  virtual QazStatus GetVideoSampling(VexaVideoSampling& sampling) const;
  virtual QazStatus SetVideoBitDepth(VexaVideoBitDepth bitDepth);
  virtual QazStatus GetVideoBitDepth(VexaVideoBitDepth& bitDepth) const;
  virtual QazStatus SetVideoChannel(VexaVideoChannel channel);
  virtual QazStatus GetVideoChannel(VexaVideoChannel& channel) const;

  /// These follow from the format. Without a valid one they give `QAZ_STATUS_FAIL` and leave the output alone.
  /// "Picture" is the whole image and "video" one channel of it: two channels halve the height, four both sides.
  virtual QazStatus GetPictureWidth(uint32_t& width) const;
  virtual QazStatus GetPictureHeight(uint32_t& height) const;
  virtual QazStatus GetNumberOfVideoChannels(uint32_t& count) const;
  virtual QazStatus GetVideoWidth(uint32_t& width) const;
  virtual QazStatus GetVideoHeight(uint32_t& height) const;
  virtual QazStatus GetVideoFrameRate(VexaVideoRate& rate) const;
  virtual QazStatus GetVideoScan(VexaVideoScan& scan) const;

  virtual QazStatus SetVideoColoremitry(VexaVideoColoremitry colorimetry);
  virtual QazStatus GetVideoColoremitry(VexaVideoColoremitry& colorimetry) const;
  virtual QazStatus SetVideoEOTF(VexaVideoEOTF eotf);
  virtual QazStatus GetVideoEOTF(VexaVideoEOTF& eotf) const;

  /// Mastering luminance, content light level and frame-average light level, carried without interpretation.
  virtual QazStatus SetHDRMinLuminosity(uint16_t luminance);
  virtual QazStatus GetHDRMinLuminosity(uint16_t& luminance) const;
  virtual QazStatus SetHDRMaxLuminosity(uint16_t luminance);
  virtual QazStatus GetHDRMaxLuminosity(uint16_t& luminance) const;
  virtual QazStatus SetHDRMaxCLL(uint16_t level);
  virtual QazStatus GetHDRMaxCLL(uint16_t& level) const;
  virtual QazStatus SetHDRMaxFALL(uint16_t level);
  virtual QazStatus GetHDRMaxFALL(uint16_t& level) const;

  virtual QazStatus SetHDR_SDIPayLoadID(VEXA_HDR_SDIPayLoadID code);
  virtual QazStatus GetHDR_SDIPayLoadID(VEXA_HDR_SDIPayLoadID& code) const;
  virtual QazStatus SetHDRTransferCharacteristic(VEXA_HDR_TransferCharacteristic code);
  virtual QazStatus GetHDRTransferCharacteristic(VEXA_HDR_TransferCharacteristic& code) const;
  virtual QazStatus SetInfoFrameColorimetry(VexaInfoFrameColorimetry code);
  virtual QazStatus GetInfoFrameColorimetry(VexaInfoFrameColorimetry& code) const;

  /// Frames per second are scale / duration. Both are 0 without a valid format.
  uint32_t GetVideoFrameRateScale() const;
  uint32_t GetVideoFrameRateDuration() const;

  /// PsF is progressive. Unlike a progressive transport, a progressive picture is not top field first.
  bool IsProgressive() const;
  bool IsTopFieldFirst() const;
  bool IsBottomFieldFirst() const;

  bool IsColorSpaceYUV() const { return IsColorSpaceYUV601() || IsColorSpaceYUV709(); }
  bool IsColorSpaceYUV601() const { return mVideoColorSpace == VEXA_VideoColorSpace_YUV601; }
  bool IsColorSpaceYUV709() const { return mVideoColorSpace == VEXA_VideoColorSpace_YUV709; }
  bool IsColorSpaceRGB() const { return mVideoColorSpace == VEXA_VideoColorSpace_RGB; }
  bool IsColorSpaceXYZ() const { return mVideoColorSpace == VEXA_VideoColorSpace_XYZ; }
  bool IsColorRangeSMPTE() const { return mVideoColorRange == VEXA_VideoColorRange_SMPTE; }
  bool IsColorRangeFull() const { return mVideoColorRange == VEXA_VideoColorRange_Full; }
  bool IsAspect4x3() const { return mVideoAspectRatio == VEXA_VideoAspectRatio_4x3; }
  bool IsAspect16x9() const { return mVideoAspectRatio == VEXA_VideoAspectRatio_16x9; }
  bool IsSampling420() const { return mVideoSampling == VEXA_VideoSampling_420; }
  bool IsSampling422() const { return mVideoSampling == VEXA_VideoSampling_422; }
  bool IsSampling4204() const { return mVideoSampling == VEXA_VideoSampling_4204; }
  bool IsSampling4224() const { return mVideoSampling == VEXA_VideoSampling_4224; }
  bool IsSampling444() const { return mVideoSampling == VEXA_VideoSampling_444; }
  bool IsSampling4444() const { return mVideoSampling == VEXA_VideoSampling_4444; }
  bool IsDepth8Bit() const { return mVideoBitDepth == VEXA_VideoBitDepth_8Bit; }
  bool IsDepth10Bit() const { return mVideoBitDepth == VEXA_VideoBitDepth_10Bit; }
  bool IsDepth12Bit() const { return mVideoBitDepth == VEXA_VideoBitDepth_12Bit; }

 private:
  static auto Words(auto& self);

  VexaVideoFormat mVideoFormat = VEXA_VideoFormat_Unknown;
  VexaVideoColorSpace mVideoColorSpace = VEXA_VideoColorSpace_Unknown;
  VexaVideoColorRange mVideoColorRange = VEXA_VideoColorRange_Unknown;
  VexaVideoColoremitry mVideoColoremitry = VEXA_VideoColoremitry_Unknown;
  VexaVideoAspectRatio mVideoAspectRatio = VEXA_VideoAspectRatio_Unknown;
  VexaVideoSampling mVideoSampling = VEXA_VideoSampling_Unknown;
  VexaVideoBitDepth mVideoBitDepth = VEXA_VideoBitDepth_Unknown;
  VexaVideoChannel mVideoChannel = VEXA_VideoChannel_1;
  VexaVideoEOTF mVideoEOTF = VEXA_VideoEOTF_Unknown;
  VEXA_HDR_SDIPayLoadID mHDR_SDIPayLoadID = VEXA_HDR_SDIPayLoadID_Rec709;
  VEXA_HDR_TransferCharacteristic mHDRTransferCharacteristic = VEXA_HDR_TransferCharacteristic_SDR;
  VexaInfoFrameColorimetry mInfoFrameColorimetry = VEXA_InfoFrameColorimetry_Unknown;
  uint16_t mHDRMinLuminosity = 0;
  uint16_t mHDRMaxLuminosity = 0;
  uint16_t mHDRMaxCLL = 0;
  uint16_t mHDRMaxFALL = 0;
};

/// For diagnostics: one line a value, without the EOTF and the luminance values.
std::ostream& operator<<(std::ostream& stream, const VexaVideoConfiguration& configuration);
