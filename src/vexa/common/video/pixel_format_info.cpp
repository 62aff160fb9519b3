/*
 * Answers questions about pixel formats from one constant table with a row per format. Each query
 * fetches its row through RowOf and returns a field, or hands a count to the row's width or pitch
 * cadence to convert between pixels and bytes. A value without a row falls back to the first row,
 * whose fields are all zero or Unknown, so the callers need no error path. Nothing here is
 * mutable, so calls do not depend on each other.
 */
#include "vexa/common/video/pixel_format_info.h"

#include "vexa/common/table.h"

namespace {

// A group of whole pixels that fills whole bytes; 0 / 0 where a format has none.
struct Cadence {
  // Divisor in ToBytes, where 0 means that there is no cadence and makes the result 0.
  uint32_t pixels;
  // Divisor in ToPixels, guarded against 0 in the same way.
  uint32_t bytes;

  // Rounds up by adding one less than a cadence before the integer division. With 6 pixels in 16
  // bytes, 1280 pixels give 1285 / 6 = 214 cadences, or 3424 bytes. The division has to come
  // before the multiplication, or the result would not be whole cadences.
  uint32_t ToBytes(uint32_t count) const { return pixels == 0 ? 0 : (count + pixels - 1) / pixels * bytes; }
  // Rounds down, so bytes of an incomplete cadence count for nothing: at 6 pixels in 16 bytes,
  // 3423 bytes give 213 cadences, or 1278 pixels. It does not exactly undo ToBytes, as 1280 pixels
  // become 3424 bytes and come back as 1284 pixels.
  uint32_t ToPixels(uint32_t count) const { return bytes == 0 ? 0 : count / bytes * pixels; }
};

struct PixelRow {
  VexaPixelFormat id;
  Cadence width;
  // May be coarser than the width cadence. A YCbCr10 line of 1280 pixels fills 3424 bytes by
  // width, but its pitch is 27 groups of 48 pixels, or 3456 bytes.
  Cadence pitch;
  // An average for 4:2:2, where each pixel has its own luma and shares two chroma samples with a
  // neighbour, hence 2. An alpha channel counts, so ARGB8 has 4, while a Bayer photosite has 1.
  uint32_t components;
  // The table holds YUV709 for every YCbCr format; GetVideoColorSpace turns it into YUV601 for SD.
  VexaVideoColorSpace colorSpace;
  VexaVideoSampling sampling;
  // RGB16 is listed as 12Bit, the deepest value of the enumeration, although its cadence stores 16
  // bits per component.
  VexaVideoBitDepth bitDepth;
};

// The cadences of YUY28 and RGB10_PACK look odd, but the hardware's line lengths are derived from them.
// clang-format off
constexpr PixelRow cPixelData[kVexaPixelFormatCount] = {
    {VEXA_PixelFormat_Unknown,         { 0,   0}, { 0,   0}, 0, VEXA_VideoColorSpace_Unknown, VEXA_VideoSampling_Unknown, VEXA_VideoBitDepth_Unknown},
    {VEXA_PixelFormat_YCbCr10,         { 6,  16}, {48, 128}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YCbCr8,          { 2,   4}, { 2,   4}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_ARGB8,           { 1,   4}, { 1,   4}, 4, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_4444,    VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_RGBA8,           { 1,   4}, { 1,   4}, 4, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_4444,    VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_RGB10,           { 1,   4}, { 1,   4}, 3, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_444,     VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YUY28,           { 1,   4}, { 2,   4}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_ABGR8,           { 1,   4}, { 1,   4}, 4, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_4444,    VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_RGB_DPX,         { 1,   4}, { 1,   4}, 3, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_444,     VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YCbCr_DPX,       { 6,  16}, {48, 128}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_DVCPRO,          { 2,   4}, { 2,   4}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_ZEMQ,            { 2,   4}, { 2,   4}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_HDV,             { 2,   4}, { 2,   4}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_RGB8_PACK,       { 1,   3}, { 1,   3}, 3, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_444,     VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_BGR8_PACK,       { 1,   3}, { 1,   3}, 3, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_444,     VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_YCbCrA10,        { 0,   0}, { 0,   0}, 0, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_4444,    VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_RGB_DPX_LE,      { 1,   4}, { 1,   4}, 3, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_444,     VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_RGB12,           {16,  72}, {16,  72}, 3, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_444,     VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_PRORES,          { 0,   0}, { 0,   0}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_PRORES_DVCPRO,   { 0,   0}, { 0,   0}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_PRORES_HDV,      { 0,   0}, { 0,   0}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_RGB10_PACK,      {12,  15}, {12,  15}, 3, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_444,     VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YCbCr12_444,     {16,  72}, {16,  72}, 3, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_444,     VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_YCbCr12_422,     { 4,  12}, { 4,  12}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_RGB16,           { 2,  12}, { 2,  12}, 3, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_444,     VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_YCbCr10_4K_LQ,   { 6,  16}, {48, 128}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YCbCr_DPX_4K_LQ, { 6,  16}, {48, 128}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_Bayer10_DPX_LJ,  { 3,   4}, { 3,   4}, 1, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_Bayer,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_Bayer12_DPX_LJ,  { 2,   4}, { 2,   4}, 1, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_Bayer,   VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_Bayer10_HS,      { 6,   8}, { 6,   8}, 1, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_Bayer,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_Bayer12_HS,      { 2,   4}, { 2,   4}, 1, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_Bayer,   VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_Bayer12_PACK_HS, {16,  24}, {16,  24}, 1, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_Bayer,   VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_YCbCr10_422_LJ,  { 6,  16}, { 6,  16}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YCbCr12_422_BE,  { 4,  12}, { 4,  12}, 2, VEXA_VideoColorSpace_YUV709,  VEXA_VideoSampling_422,     VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_Bayer12_PACK_BE, {16,  24}, {16,  24}, 1, VEXA_VideoColorSpace_RGB,     VEXA_VideoSampling_Bayer,   VEXA_VideoBitDepth_12Bit},
};
// clang-format on

const PixelRow& RowOf(VexaPixelFormat format) { return vexa::RowOrFirst(cPixelData, format); }

}  // namespace

uint32_t VexaPixelFormatInfo::GetPixelsPerCadenceWidth(VexaPixelFormat format) { return RowOf(format).width.pixels; }

uint32_t VexaPixelFormatInfo::GetBytesPerCadenceWidth(VexaPixelFormat format) { return RowOf(format).width.bytes; }

uint32_t VexaPixelFormatInfo::GetPixelsPerCadencePitch(VexaPixelFormat format) { return RowOf(format).pitch.pixels; }

uint32_t VexaPixelFormatInfo::GetBytesPerCadencePitch(VexaPixelFormat format) { return RowOf(format).pitch.bytes; }

// Does not depend on a cadence: the PRORES formats give 2 although their cadences are 0, whereas
// YCbCrA10 gives 0.
uint32_t VexaPixelFormatInfo::GetComponentsPerPixel(VexaPixelFormat format) { return RowOf(format).components; }

VexaVideoSampling VexaPixelFormatInfo::GetVideoSampling(VexaPixelFormat format) { return RowOf(format).sampling; }

VexaVideoBitDepth VexaPixelFormatInfo::GetVideoBitDepth(VexaPixelFormat format) { return RowOf(format).bitDepth; }

VexaVideoColorSpace VexaPixelFormatInfo::GetVideoColorSpace(VexaPixelFormat format, bool sd) {
  const VexaVideoColorSpace space = RowOf(format).colorSpace;
  // Only YUV709 is replaced, so RGB and Unknown pass through whatever `sd` says.
  return sd && space == VEXA_VideoColorSpace_YUV709 ? VEXA_VideoColorSpace_YUV601 : space;
}

// Gives the bytes that the pixels of a line occupy, which can differ from the memory set aside for
// the line; ConvertPixelsToBytesPitch gives that.
uint32_t VexaPixelFormatInfo::ConvertPixelsToBytesWidth(VexaPixelFormat format, uint32_t pixels) {
  return RowOf(format).width.ToBytes(pixels);
}

uint32_t VexaPixelFormatInfo::ConvertBytesToPixelsWidth(VexaPixelFormat format, uint32_t bytes) {
  return RowOf(format).width.ToPixels(bytes);
}

// Not interchangeable with the width conversion, nor always the larger of the two: 1920 pixels of
// YUY28 give 3840 bytes here and 7680 by width.
uint32_t VexaPixelFormatInfo::ConvertPixelsToBytesPitch(VexaPixelFormat format, uint32_t pixels) {
  return RowOf(format).pitch.ToBytes(pixels);
}

// For YCbCr10, a pitch of 5120 bytes is 40 cadences of 128 bytes, or 1920 pixels.
uint32_t VexaPixelFormatInfo::ConvertBytesToPixelsPitch(VexaPixelFormat format, uint32_t bytes) {
  return RowOf(format).pitch.ToPixels(bytes);
}

QazPixelFormat VexaPixelFormatInfo::GetQazPixelFormat(VexaPixelFormat format) {
  // The base library numbers its formats alike, but lacks YCbCr_DPX_4K_LQ and everything after Bayer12_HS.
  if (vexa::IsBetween(format, VEXA_PixelFormat_YCbCr10, VEXA_PixelFormat_YCbCr10_4K_LQ))
    return static_cast<QazPixelFormat>(format);
  // The missing YCbCr_DPX_4K_LQ (26) moves the base library's later values down by one, so
  // Bayer10_DPX_LJ goes from 27 to 26 and Bayer12_HS from 30 to 29.
  if (vexa::IsBetween(format, VEXA_PixelFormat_Bayer10_DPX_LJ, VEXA_PixelFormat_Bayer12_HS))
    return static_cast<QazPixelFormat>(format - 1);
  // Reached by Unknown, by YCbCr_DPX_4K_LQ, by the formats from Bayer12_PACK_HS on and by values
  // outside the enumeration.
  return QAZ_PixelFormat_Unknown;
}
