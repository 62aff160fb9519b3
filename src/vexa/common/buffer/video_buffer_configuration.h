#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/state_register_object.h"
#include "vexa/common/video/picture_coding.h"
#include "vexa/common/video/pixel_format.h"
#include "vexa/common/video/video_format.h"

/// A code that is kept with a frame buffer for its clients. No geometry depends on it.
enum VexaFrameFormat : int32_t {
  VEXA_FrameFormat_Unknown = 0,
  VEXA_FrameFormat_Default = 1,
  VEXA_FrameFormat_Alternate1 = 2,
  VEXA_FrameFormat_Alternate2 = 3,
};
inline constexpr int32_t kVexaFrameFormatCount = 4;

/// How the two fields of a picture lie in memory.
enum VexaFieldFormat : int32_t {
  VEXA_FieldFormat_Unknown = 0,      ///< The fields start one line apart, but the channel pitch stays one line.
  VEXA_FieldFormat_Interleaved = 1,  ///< Line by line.
  VEXA_FieldFormat_Separate = 2,     ///< One field after the other.
};
inline constexpr int32_t kVexaFieldFormatCount = 3;

/// How one picture lies in a frame buffer, as a whole and for the selected channel of a multi-channel format.
///
/// Widths and fills are in pixels, heights in lines, and pitches, offsets and sizes in bytes. A value that needs a
/// video format, or a pixel format with a pitch, and lacks it gives `QAZ_STATUS_FAIL` and leaves the output alone.
/// Derived values are computed through the virtual operations, so they follow an override.
class VexaVideoBufferConfiguration : public VexaStateRegisterObject {
 public:
  VexaVideoBufferConfiguration() = default;
  VexaVideoBufferConfiguration(VexaVideoFormat videoFormat, VexaPixelFormat pixelFormat);

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  /// Stores both formats unchecked, and selects the default frame format, interleaved fields and channel 1.
  virtual QazStatus SetDefaultFormat(VexaVideoFormat videoFormat, VexaPixelFormat pixelFormat);

  /// The setters refuse a value outside its enumeration with `QAZ_STATUS_FAIL`.
  virtual QazStatus SetVideoFormat(VexaVideoFormat format);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format) const;
  virtual QazStatus SetPixelFormat(VexaPixelFormat format);
  virtual QazStatus GetPixelFormat(VexaPixelFormat& format) const;
  virtual QazStatus SetFrameFormat(VexaFrameFormat format);
  virtual QazStatus GetFrameFormat(VexaFrameFormat& format) const;
  virtual QazStatus SetFieldFormat(VexaFieldFormat format);
  virtual QazStatus GetFieldFormat(VexaFieldFormat& format) const;
  virtual QazStatus SetVideoChannel(VexaVideoChannel channel);
  virtual QazStatus GetVideoChannel(VexaVideoChannel& channel) const;

  virtual QazStatus GetPictureWidth(uint32_t& width) const;
  virtual QazStatus GetPictureHeight(uint32_t& height) const;
  /// A line in whole pitch cadences. A raw format stores only one component of each pixel.
  virtual QazStatus GetPicturePitch(int32_t& pitch) const;
  virtual QazStatus GetPictureField1Offset(uint32_t& offset) const;
  virtual QazStatus GetPictureField2Offset(uint32_t& offset) const;
  virtual QazStatus GetPictureSize(uint32_t& size) const;
  virtual QazStatus GetPictureLeftFill(uint32_t& fill) const;
  /// Wraps below 0 where the pitch of a raw format holds fewer whole pixels than the width.
  virtual QazStatus GetPictureRightFill(uint32_t& fill) const;
  /// The pixels that the pitch holds.
  virtual QazStatus GetPictureTotalWidth(uint32_t& width) const;

  /// A channel at the input of the de-Bayer block includes its edges, so neighbouring channels overlap.
  virtual QazStatus GetChannelWidth(uint32_t& width) const;
  virtual QazStatus GetChannelHeight(uint32_t& height) const;
  /// From one line to the next of the same channel and field.
  virtual QazStatus GetChannelPitch(int32_t& pitch) const;
  virtual QazStatus GetChannelField1Offset(uint32_t& offset) const;
  virtual QazStatus GetChannelField2Offset(uint32_t& offset) const;
  /// The pixels that complete the first and the last pitch cadence of a channel's line.
  virtual QazStatus GetChannelLeftFill(uint32_t& fill) const;
  virtual QazStatus GetChannelRightFill(uint32_t& fill) const;
  virtual QazStatus GetChannelTotalWidth(uint32_t& width) const;

  /// Those of the pixel format; YCbCr is YUV601 at the SD pixel rates.
  virtual QazStatus GetVideoColorSpace(VexaVideoColorSpace& colorSpace) const;
  virtual QazStatus GetVideoSampling(VexaVideoSampling& sampling) const;
  virtual QazStatus GetVideoBitDepth(VexaVideoBitDepth& bitDepth) const;

 protected:
  static constexpr uint32_t kStateSize = 8;

 private:
  /// The strides, in bytes, from which the offsets of a channel are put together.
  struct ChannelStrides {
    uint32_t line = 0;    ///< One line of the picture.
    uint32_t across = 0;  ///< One line of the channel.
    uint32_t down = 0;    ///< As many lines of the picture as the channel is high.
  };

  static auto Words(auto& self);

  QazStatus GetPictureFieldOffset(VexaVideoScan scanWithFieldOnTop, uint32_t& offset) const;
  QazStatus GetChannelStrides(ChannelStrides& strides) const;
  uint32_t QuadrantOffset(const ChannelStrides& strides) const;
  uint32_t LaterFieldOffset(const ChannelStrides& strides) const;

  VexaVideoFormat mVideoFormat = VEXA_VideoFormat_Unknown;
  VexaPixelFormat mPixelFormat = VEXA_PixelFormat_Unknown;
  VexaFrameFormat mFrameFormat = VEXA_FrameFormat_Default;
  VexaFieldFormat mFieldFormat = VEXA_FieldFormat_Interleaved;
  VexaVideoChannel mVideoChannel = VEXA_VideoChannel_1;
};
