#pragma once

#include <cstdint>

#include "vexa/common/table.h"
#include "vexa/common/video/video_standard.h"
#include "vexa/common/video/video_transport.h"

// What the up/down/cross converter's state model and its widget have in common.

enum VexaXCVProcessingOrder : int32_t {
  VEXA_XCV_ProcessingOrder_Unknown = 0,
  VEXA_XCV_ProcessingOrder_HBeforeV = 1,
  VEXA_XCV_ProcessingOrder_VBeforeH = 2,
};

enum VexaXCVProcessingMode : int32_t {
  VEXA_XCV_ProcessingMode_Unknown = 0,
  VEXA_XCV_ProcessingMode_Downscale = 1,
  VEXA_XCV_ProcessingMode_Upscale = 2,
};

enum VexaXCVHFilterMode : int32_t {
  VEXA_XCV_HFilterMode_Unknown = 0,
  VEXA_XCV_HFilterMode_Filter = 1,
  VEXA_XCV_HFilterMode_Interpolator = 2,
};

enum VexaXCVVFilterMode : int32_t {
  VEXA_XCV_VFilterMode_Unknown = 0,
  VEXA_XCV_VFilterMode_Filter = 1,
  VEXA_XCV_VFilterMode_InterpolateField = 2,
  VEXA_XCV_VFilterMode_InterpolateFrame = 3,
};

/// What a filter sees beyond the edge of the picture.
enum VexaXCVFilterEdge : int32_t {
  VEXA_XCV_FilterEdge_Unknown = 0,
  VEXA_XCV_FilterEdge_Black = 1,
  VEXA_XCV_FilterEdge_Extend = 2,
};

enum VexaXCVDeinterlaceMode : int32_t {
  VEXA_XCV_DeinterlaceMode_Unknown = 0,
  VEXA_XCV_DeinterlaceMode_VVertAvg = 1,
  VEXA_XCV_DeinterlaceMode_VVTMedian = 2,
  VEXA_XCV_DeinterlaceMode_VTemporalMedian = 3,
  VEXA_XCV_DeinterlaceMode_DVertAvg = 4,
  VEXA_XCV_DeinterlaceMode_DVTMedian = 5,
  VEXA_XCV_DeinterlaceMode_DTemporalMedian = 6,
};

enum VexaXCVMotionDetectMode : int32_t {
  VEXA_XCV_MotionDetectMode_Unknown = 0,
  VEXA_XCV_MotionDetectMode_Off = 1,
  VEXA_XCV_MotionDetectMode_3Field = 2,
  VEXA_XCV_MotionDetectMode_4Field = 3,
  VEXA_XCV_MotionDetectMode_On = 4,
};

enum VexaXCVDeinterlaceAltField : int32_t {
  VEXA_XCV_DeinterlaceAltField_Unknown = 0,
  VEXA_XCV_DeinterlaceAltField_Next = 1,
  VEXA_XCV_DeinterlaceAltField_Prev = 2,
};

/// How the field buffer is read when the source and the destination differ in rate or scan.
enum VexaXCVFrameRateConvertMode : int32_t {
  VEXA_XCV_FrameRateConvertMode_Unknown = 0,
  VEXA_XCV_FrameRateConvertMode_TrackSource = 1,
  VEXA_XCV_FrameRateConvertMode_F2Incr = 2,
  VEXA_XCV_FrameRateConvertMode_F2Hold = 3,
  VEXA_XCV_FrameRateConvertMode_F2Swap = 4,
  VEXA_XCV_FrameRateConvertMode_F2New = 5,
  VEXA_XCV_FrameRateConvertMode_F2_2xTo1x = 6,
  VEXA_XCV_FrameRateConvertMode_F2_2xTo1xHold = 7,
  VEXA_XCV_FrameRateConvertMode_F2_2xTo1xSwap = 8,
};

enum VexaXCVFreeze : int32_t {
  VEXA_XCV_Freeze_Unknown = 0,
  VEXA_XCV_Freeze_Off = 1,
  VEXA_XCV_Freeze_On = 2,
};

enum VexaXCVFreezeMode : int32_t {
  VEXA_XCV_FreezeMode_Unknown = 0,
  VEXA_XCV_FreezeMode_Frame = 1,
  VEXA_XCV_FreezeMode_Field = 2,
};

enum VexaXCVFreezeLastGoodFrame : int32_t {
  VEXA_XCV_FreezeLastGoodFrame_Unknown = 0,
  VEXA_XCV_FreezeLastGoodFrame_Off = 1,
  VEXA_XCV_FreezeLastGoodFrame_On = 2,
};

/// The length of the output processing pipeline, in pixel clocks.
inline constexpr uint32_t VEXA_XCV_LengthOutputProc = 72;

namespace vexa::xcv {

/// The converter counts its lines from a point in the vertical blanking: its line 1 is SMPTE line `offset` + 1.
struct LineNumbering {
  VexaVideoStandard standard;
  uint16_t offset;
  uint16_t twoFrameOffset;  ///< When two frames are handled as one raster.
  uint16_t totalLines;
};

// clang-format off
inline constexpr LineNumbering kLineNumberings[] = {
    {VEXA_VideoStandard_486i,       0,    0,  525},
    {VEXA_VideoStandard_486p,       0,    0,  525},
    {VEXA_VideoStandard_576i,     623,  623,  625},
    {VEXA_VideoStandard_576p,     620, 1245,  625},
    {VEXA_VideoStandard_720p,     745, 1495,  750},
    {VEXA_VideoStandard_1080i,   1123, 1123, 1125},
    {VEXA_VideoStandard_1080p,   1121, 2246, 1125},
    {VEXA_VideoStandard_2k1080i, 1123, 1123, 1125},
    {VEXA_VideoStandard_2k1080p, 1121, 2246, 1125},
};
// clang-format on

constexpr uint32_t GetOutputProcLength() { return VEXA_XCV_LengthOutputProc; }

/// A standard that the converter does not know is numbered like 486i.
inline uint16_t ConvertSmpteLineNumberToXCVLineNumber(uint16_t line, VexaVideoStandard standard) {
  const LineNumbering* found = FindRow(kLineNumberings, &LineNumbering::standard, standard);
  const LineNumbering& numbering = found ? *found : kLineNumberings[0];
  const auto distance = static_cast<int16_t>(line - numbering.offset);
  return static_cast<uint16_t>(VexaVideoTransport::ModuloLines(distance, numbering.totalLines));
}

}  // namespace vexa::xcv
