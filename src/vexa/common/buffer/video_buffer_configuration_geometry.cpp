#include "vexa/common/assign.h"
#include "vexa/common/buffer/video_buffer_configuration.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/common/video/bayer_format_info.h"
#include "vexa/common/video/pixel_format_info.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/video/video_standard_info.h"

using vexa::Assign;
using vexa::IsBetween;
using vexa::IsOneOf;

namespace {

using Bayer = VexaBayerFormatInfo;
using Formats = VexaVideoFormatInfo;
using Pixels = VexaPixelFormatInfo;

// What decides how a format's channels are placed.
struct Raster {
  explicit Raster(VexaVideoFormat format)
      : channels(Formats::GetNumberOfChannels(format)),
        transportScan(VexaVideoStandardInfo::GetTransportVideoScan(Formats::GetVideoStandard(format))),
        bayer(Bayer::GetBayerFormat(format)) {}

  bool IsSensor() const { return bayer == VEXA_BayerFormat_4k_ZvSen; }
  bool IsCbFramer() const { return IsOneOf(bayer, VEXA_BayerFormat_UHD_CbFrm, VEXA_BayerFormat_4k_CbFrm); }
  bool IsZvFramer() const { return IsOneOf(bayer, VEXA_BayerFormat_UHD_ZvFrm, VEXA_BayerFormat_4k_ZvFrm); }
  bool IsDeBayerSplit() const { return bayer == VEXA_BayerFormat_4k_ZvDebSplit; }
  bool IsDeBayerQuad() const {
    return IsOneOf(bayer, VEXA_BayerFormat_UHD_CbDeb, VEXA_BayerFormat_4k_CbDeb, VEXA_BayerFormat_UHD_ZvDeb,
                   VEXA_BayerFormat_4k_ZvDeb);
  }
  bool IsDeBayer() const { return IsDeBayerQuad() || IsDeBayerSplit(); }

  // The first pixel and line of a de-Bayer channel. The right and lower ones start an edge before the middle.
  uint32_t Left(bool rightHalf) const {
    const uint32_t blank = Bayer::GetLeftBlankWidth(bayer);
    if (!rightHalf) return blank;
    return blank + Bayer::GetLeftEdgeWidth(bayer) + Bayer::GetImageWidth(bayer) / 2 - Bayer::GetRightEdgeWidth(bayer);
  }
  uint32_t Top(bool lowerHalf) const {
    const uint32_t blank = Bayer::GetTopBlankHeight(bayer);
    if (!lowerHalf) return blank;
    return blank + Bayer::GetTopEdgeHeight(bayer) + Bayer::GetImageHeight(bayer) / 2 -
           Bayer::GetBottomEdgeHeight(bayer);
  }

  uint32_t channels;
  VexaVideoScan transportScan;
  VexaBayerFormat bayer;
};

bool IsRightQuadrant(VexaVideoChannel channel) { return IsOneOf(channel, VEXA_VideoChannel_2, VEXA_VideoChannel_4); }

bool IsLowerQuadrant(VexaVideoChannel channel) { return IsOneOf(channel, VEXA_VideoChannel_3, VEXA_VideoChannel_4); }

using Getter = QazStatus (VexaVideoBufferConfiguration::*)(uint32_t&) const;

QazStatus Sum(const VexaVideoBufferConfiguration& buffer, std::initializer_list<Getter> terms, uint32_t& sum) {
  uint32_t total = 0;
  for (const Getter get : terms) {
    uint32_t term = 0;
    VEXA_TRY((buffer.*get)(term));
    total += term;
  }
  return Assign(sum, total);
}

QazStatus GetLineBytes(const VexaVideoBufferConfiguration& buffer, uint32_t& bytes) {
  int32_t pitch = 0;
  VEXA_TRY(buffer.GetPicturePitch(pitch));
  return Assign(bytes, static_cast<uint32_t>(pitch));
}

}  // namespace

QazStatus VexaVideoBufferConfiguration::GetPictureWidth(uint32_t& width) const {
  return CheckVideoFormat(mVideoFormat) ? Assign(width, Formats::GetImageWidth(mVideoFormat)) : QAZ_STATUS_FAIL;
}

QazStatus VexaVideoBufferConfiguration::GetPictureHeight(uint32_t& height) const {
  return CheckVideoFormat(mVideoFormat) ? Assign(height, Formats::GetImageHeight(mVideoFormat)) : QAZ_STATUS_FAIL;
}

QazStatus VexaVideoBufferConfiguration::GetPicturePitch(int32_t& pitch) const {
  uint32_t bytes = Pixels::ConvertPixelsToBytesPitch(mPixelFormat, Formats::GetImageWidth(mVideoFormat));
  if (bytes == 0) return QAZ_STATUS_FAIL;  // There is no video format, or no cadence.
  if (Bayer::GetBayerFormat(mVideoFormat) != VEXA_BayerFormat_None)
    bytes /= Pixels::GetComponentsPerPixel(mPixelFormat);
  return Assign(pitch, static_cast<int32_t>(bytes));
}

QazStatus VexaVideoBufferConfiguration::GetPictureField1Offset(uint32_t& offset) const {
  return GetPictureFieldOffset(VEXA_VideoScan_TopFieldFirst, offset);
}

QazStatus VexaVideoBufferConfiguration::GetPictureField2Offset(uint32_t& offset) const {
  return GetPictureFieldOffset(VEXA_VideoScan_BottomFieldFirst, offset);
}

QazStatus VexaVideoBufferConfiguration::GetPictureFieldOffset(VexaVideoScan scanWithFieldOnTop,
                                                              uint32_t& offset) const {
  if (IsOneOf(Formats::GetVideoScan(mVideoFormat), VEXA_VideoScan_Progressive, scanWithFieldOnTop)) {
    return Assign(offset, 0);
  }
  uint32_t height = 0;
  uint32_t line = 0;
  VEXA_TRY(GetPictureHeight(height));
  VEXA_TRY(GetLineBytes(*this, line));
  return Assign(offset, LaterFieldOffset({.line = line, .down = height * line}));
}

QazStatus VexaVideoBufferConfiguration::GetPictureSize(uint32_t& size) const {
  uint32_t height = 0;
  uint32_t line = 0;
  VEXA_TRY(GetPictureHeight(height));
  VEXA_TRY(GetLineBytes(*this, line));
  return Assign(size, height * line);
}

QazStatus VexaVideoBufferConfiguration::GetPictureLeftFill(uint32_t& fill) const { return Assign(fill, 0); }

QazStatus VexaVideoBufferConfiguration::GetPictureRightFill(uint32_t& fill) const {
  uint32_t left = 0;
  uint32_t width = 0;
  uint32_t line = 0;
  VEXA_TRY(GetPictureLeftFill(left));
  VEXA_TRY(GetPictureWidth(width));
  VEXA_TRY(GetLineBytes(*this, line));
  return Assign(fill, Pixels::ConvertBytesToPixelsPitch(mPixelFormat, line) - width - left);
}

QazStatus VexaVideoBufferConfiguration::GetPictureTotalWidth(uint32_t& width) const {
  using Self = VexaVideoBufferConfiguration;
  return Sum(*this, {&Self::GetPictureLeftFill, &Self::GetPictureWidth, &Self::GetPictureRightFill}, width);
}

QazStatus VexaVideoBufferConfiguration::GetChannelWidth(uint32_t& width) const {
  uint32_t picture = 0;
  VEXA_TRY(GetPictureWidth(picture));
  const Raster raster(mVideoFormat);
  if (raster.IsDeBayer() || raster.IsSensor()) {
    const uint32_t edges = Bayer::GetLeftEdgeWidth(raster.bayer) + Bayer::GetRightEdgeWidth(raster.bayer);
    const uint32_t image = Bayer::GetImageWidth(raster.bayer);
    return Assign(width, edges + (raster.IsSensor() ? image : image / 2));
  }
  return Assign(width, raster.channels == 4 ? picture / 2 : picture);
}

QazStatus VexaVideoBufferConfiguration::GetChannelHeight(uint32_t& height) const {
  uint32_t picture = 0;
  VEXA_TRY(GetPictureHeight(picture));
  const Raster raster(mVideoFormat);
  if (raster.IsDeBayerQuad()) {
    const bool upper = IsOneOf(mVideoChannel, VEXA_VideoChannel_1, VEXA_VideoChannel_2);
    const uint32_t edge = upper ? Bayer::GetTopEdgeHeight(raster.bayer) : Bayer::GetBottomEdgeHeight(raster.bayer);
    return Assign(height, 2 * edge + Bayer::GetImageHeight(raster.bayer) / 2);
  }
  if (raster.IsDeBayerSplit()) return Assign(height, picture);
  if (raster.IsSensor()) return Assign(height, picture / raster.channels);
  return Assign(height, raster.channels > 1 ? picture / 2 : picture);
}

QazStatus VexaVideoBufferConfiguration::GetChannelPitch(int32_t& pitch) const {
  uint32_t bytes = 0;
  VEXA_TRY(GetLineBytes(*this, bytes));
  const Raster raster(mVideoFormat);
  if (raster.IsSensor()) {
    bytes *= raster.channels;
  } else if (!raster.IsDeBayerSplit()) {
    if (raster.channels == 2) bytes *= 2;
    if (raster.transportScan != VEXA_VideoScan_Progressive && mFieldFormat == VEXA_FieldFormat_Interleaved) bytes *= 2;
  }
  return Assign(pitch, static_cast<int32_t>(bytes));
}

QazStatus VexaVideoBufferConfiguration::GetChannelField1Offset(uint32_t& offset) const {
  ChannelStrides strides;
  VEXA_TRY(GetChannelStrides(strides));
  const Raster raster(mVideoFormat);
  if (raster.IsSensor() || raster.IsCbFramer() || raster.IsZvFramer()) {
    const bool later = IsBetween(mVideoChannel, VEXA_VideoChannel_2, VEXA_VideoChannel_4);
    return Assign(offset, later ? static_cast<uint32_t>(mVideoChannel - VEXA_VideoChannel_1) * strides.line : 0);
  }
  if (raster.IsDeBayer()) {
    const uint32_t cadence = Pixels::GetPixelsPerCadencePitch(mPixelFormat);
    const uint32_t cadencesBefore = cadence == 0 ? 0 : raster.Left(IsRightQuadrant(mVideoChannel)) / cadence;
    return Assign(offset, raster.Top(IsLowerQuadrant(mVideoChannel)) * strides.line +
                              cadencesBefore * Pixels::GetBytesPerCadencePitch(mPixelFormat));
  }
  if (raster.channels == 2) return Assign(offset, mVideoChannel == VEXA_VideoChannel_2 ? strides.line : 0);
  if (raster.channels == 4) {
    if (Formats::isSID(mVideoFormat) && mVideoChannel == VEXA_VideoChannel_2) return Assign(offset, 2 * strides.across);
    return Assign(offset, QuadrantOffset(strides));
  }
  const bool leads = IsOneOf(raster.transportScan, VEXA_VideoScan_Progressive, VEXA_VideoScan_TopFieldFirst);
  return Assign(offset, leads ? 0 : LaterFieldOffset(strides));
}

QazStatus VexaVideoBufferConfiguration::GetChannelField2Offset(uint32_t& offset) const {
  ChannelStrides strides;
  VEXA_TRY(GetChannelStrides(strides));
  const Raster raster(mVideoFormat);
  const uint32_t channelLine = mVideoChannel == VEXA_VideoChannel_2 ? 1 : 0;
  if (raster.IsCbFramer()) {
    const uint32_t belowImage = Bayer::GetTopBlankHeight(raster.bayer) + Bayer::GetTopEdgeHeight(raster.bayer) +
                                Bayer::GetImageHeight(raster.bayer);
    return Assign(offset, (belowImage + channelLine) * strides.line);
  }
  // Every raw format has a progressive transport.
  if (raster.transportScan == VEXA_VideoScan_Progressive) return Assign(offset, 0);
  if (raster.channels == 2) return Assign(offset, (1 + channelLine) * strides.line);
  if (raster.channels == 4) return Assign(offset, QuadrantOffset(strides) + strides.line);
  return Assign(offset, raster.transportScan == VEXA_VideoScan_BottomFieldFirst ? 0 : LaterFieldOffset(strides));
}

QazStatus VexaVideoBufferConfiguration::GetChannelStrides(ChannelStrides& strides) const {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t line = 0;
  VEXA_TRY(GetChannelWidth(width));
  VEXA_TRY(GetChannelHeight(height));
  VEXA_TRY(GetLineBytes(*this, line));
  return Assign(
      strides, {.line = line, .across = Pixels::ConvertPixelsToBytesPitch(mPixelFormat, width), .down = height * line});
}

uint32_t VexaVideoBufferConfiguration::QuadrantOffset(const ChannelStrides& strides) const {
  return (IsLowerQuadrant(mVideoChannel) ? strides.down : 0) + (IsRightQuadrant(mVideoChannel) ? strides.across : 0);
}

uint32_t VexaVideoBufferConfiguration::LaterFieldOffset(const ChannelStrides& strides) const {
  return mFieldFormat == VEXA_FieldFormat_Separate ? strides.down / 2 : strides.line;
}

QazStatus VexaVideoBufferConfiguration::GetChannelLeftFill(uint32_t& fill) const {
  const Raster raster(mVideoFormat);
  if (!raster.IsDeBayer()) return Assign(fill, 0);
  const uint32_t left = raster.Left(!IsOneOf(mVideoChannel, VEXA_VideoChannel_1, VEXA_VideoChannel_3));
  const uint32_t cadence = Pixels::GetPixelsPerCadencePitch(mPixelFormat);
  return Assign(fill, cadence == 0 ? left : left % cadence);
}

QazStatus VexaVideoBufferConfiguration::GetChannelRightFill(uint32_t& fill) const {
  uint32_t width = 0;
  uint32_t left = 0;
  VEXA_TRY(GetChannelWidth(width));
  const uint32_t cadence = Pixels::GetPixelsPerCadencePitch(mPixelFormat);
  if (cadence == 0) return QAZ_STATUS_FAIL;
  VEXA_TRY(GetChannelLeftFill(left));
  return Assign(fill, (cadence - (left + width) % cadence) % cadence);
}

QazStatus VexaVideoBufferConfiguration::GetChannelTotalWidth(uint32_t& width) const {
  using Self = VexaVideoBufferConfiguration;
  return Sum(*this, {&Self::GetChannelLeftFill, &Self::GetChannelWidth, &Self::GetChannelRightFill}, width);
}
