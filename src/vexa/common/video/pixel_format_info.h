#pragma once

#include <cstdint>

#include "qaz/pixel_format.h"
#include "vexa/common/video/picture_coding.h"
#include "vexa/common/video/pixel_format.h"

/// The properties of the pixel formats. A cadence is a group of whole pixels that fills whole bytes: the width cadence
/// counts the pixels of a line, the pitch cadence allocates its memory. Compressed formats and YCbCrA10 have neither.
/// Whatever has no answer gives 0 (Unknown).
class VexaPixelFormatInfo {
 public:
  VexaPixelFormatInfo() = delete;

  static uint32_t GetPixelsPerCadenceWidth(VexaPixelFormat format);
  static uint32_t GetBytesPerCadenceWidth(VexaPixelFormat format);
  static uint32_t GetPixelsPerCadencePitch(VexaPixelFormat format);
  static uint32_t GetBytesPerCadencePitch(VexaPixelFormat format);
  static uint32_t GetComponentsPerPixel(VexaPixelFormat format);

  /// A YCbCr format is YUV601 if `sd` is set, else YUV709.
  static VexaVideoColorSpace GetVideoColorSpace(VexaPixelFormat format, bool sd);
  static VexaVideoSampling GetVideoSampling(VexaPixelFormat format);
  static VexaVideoBitDepth GetVideoBitDepth(VexaPixelFormat format);

  /// Rounded up to whole cadences.
  static uint32_t ConvertPixelsToBytesWidth(VexaPixelFormat format, uint32_t pixels);
  static uint32_t ConvertPixelsToBytesPitch(VexaPixelFormat format, uint32_t pixels);
  /// Rounded down to whole cadences.
  static uint32_t ConvertBytesToPixelsWidth(VexaPixelFormat format, uint32_t bytes);
  static uint32_t ConvertBytesToPixelsPitch(VexaPixelFormat format, uint32_t bytes);

  static QazPixelFormat GetQazPixelFormat(VexaPixelFormat format);
};
