#pragma once

#include <cstdint>

#include "vexa/common/video/video_format.h"

/// The video formats that the ProRes codec treats alike: those of VexaDNxStandard, without the SID formats.
enum VexaProResStandard : int32_t {
  VEXA_ProResStandard_Unknown = 0,
  VEXA_ProResStandard_486i = 1,
  VEXA_ProResStandard_576i = 2,
  VEXA_ProResStandard_720p = 3,   ///< 50 to 60 frames per second.
  VEXA_ProResStandard_1080i = 4,  ///< Also PsF.
  VEXA_ProResStandard_1080p = 5,  ///< Up to 30 frames per second.
  VEXA_ProResStandard_2k = 6,     ///< 2048x1080 of any scan, up to 30 frames per second.
  VEXA_ProResStandard_1080pHighRate = 7,
  VEXA_ProResStandard_2kHighRate = 8,
  VEXA_ProResStandard_UHD = 9,
  VEXA_ProResStandard_4k = 10,
};

enum VexaProResQuality : int32_t {
  VEXA_ProResQuality_Unknown = 0,
  VEXA_ProResQuality_Standard = 1,
  VEXA_ProResQuality_HQ = 2,
  VEXA_ProResQuality_LT = 3,
  VEXA_ProResQuality_Proxy = 4,
  VEXA_ProResQuality_444 = 5,
  VEXA_ProResQuality_XQ = 6,
};

/// The parameters of the hardware ProRes encoder and decoder. An engine, standard or quality that does not exist gives
/// 0 (Unknown, null).
class VexaProResStandardInfo {
 public:
  VexaProResStandardInfo() = delete;

  static VexaProResStandard GetProResStandard(VexaVideoFormat format);
  static uint32_t GetNumSlices(VexaProResStandard standard);
  static uint32_t GetRasterHSize(VexaProResStandard standard);
  static uint32_t GetRasterVSize(VexaProResStandard standard);

  static uint32_t GetNumDCTEngines();

  /// One DCT engine's share of a frame. Engines count from 0, and so do slices, in raster order. Below UHD, engine 0
  /// does all the work.
  static uint8_t GetMemoryEnable(uint32_t engine, VexaProResStandard standard);
  static uint8_t GetStartOnHalfSlice(uint32_t engine, VexaProResStandard standard);
  static uint8_t GetEndOnHalfSlice(uint32_t engine, VexaProResStandard standard);
  static uint32_t GetStartSliceNumber(uint32_t engine, VexaProResStandard standard);
  static uint32_t GetEndSliceNumber(uint32_t engine, VexaProResStandard standard);
  static uint32_t GetSliceLinePitch(uint32_t engine, VexaProResStandard standard);
  static uint32_t GetSliceLineIncrement(uint32_t engine, VexaProResStandard standard);
  static uint32_t GetField1Repeats(uint32_t engine, VexaProResStandard standard);

  /// In bytes.
  static uint32_t GetTargetFrameSize(VexaProResStandard standard, VexaProResQuality quality);
  static uint32_t GetMaximumFrameSize(VexaProResStandard standard, VexaProResQuality quality);
  static uint32_t GetAverageSliceSize(VexaProResStandard standard, VexaProResQuality quality);
  static uint32_t GetFifthSliceSize(VexaProResStandard standard, VexaProResQuality quality);

  /// The weights for the frame header: luma, then chroma, in raster order, four to a word from the top byte down.
  static const uint32_t* GetHeaderQuantizationMatrix(VexaProResQuality quality);
  /// In words.
  static uint32_t GetHeaderQuantizationMatrixSize();

  /// 32768 / weight for the encoder: luma, then chroma, in block scan order, two to a word with the low half first.
  static const uint32_t* GetEncodeQuantizationMatrix(VexaProResQuality quality, bool progressive);
  /// In words.
  static uint32_t GetEncodeQuantizationMatrixSize();
};
