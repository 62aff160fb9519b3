#pragma once

#include <cstdint>

#include "vexa/common/display/vesa_format.h"
#include "vexa/common/scaling/c763_parameters.h"
#include "vexa/common/video/video_format.h"

/// Complete set-ups that turn an interlaced picture into the progressive one of twice the rate.
enum VEXA_C763Preset : int32_t {
  VEXA_C763Preset_525i_to_525p = 1,
  VEXA_C763Preset_625i_to_625p = 2,
  VEXA_C763Preset_1080i24_to_1080p48 = 3,
  VEXA_C763Preset_1080i25_to_1080p50 = 4,
  VEXA_C763Preset_1080i30_to_1080p60 = 5,
};

struct VEXA_C763PresetParam {
  VEXA_C763ParamID id = {};
  uint32_t value = 0;
};

/// How the source is fitted to the destination. Any other value acts as None.
enum VEXA_C763AutoTransformMode : int32_t {
  VEXA_C763AutoTransformMode_None = 0,
  VEXA_C763AutoTransformMode_Stretch = 1,     ///< Each axis fills the destination.
  VEXA_C763AutoTransformMode_Fit = 2,         ///< Both axes take the smaller ratio, and the picture is centred.
  VEXA_C763AutoTransformMode_ShrinkOnly = 3,  ///< An axis is fitted only if it is too large.
};

/// What covers the cropped edges of the picture.
enum VEXA_C763CropBorderMode : int32_t {
  VEXA_C763CropBorderMode_Off = 0,
  VEXA_C763CropBorderMode_BackgroundMatte = 1,
  VEXA_C763CropBorderMode_BorderMatte = 2,
  VEXA_C763CropBorderMode_Unset = 3,  ///< Neither switches the border on nor off.
};

// A block's numbered modes are alternative settings of the chip. A cleared state holds Unset, for which the block's
// calculation gives QAZ_STATUS_RANGE, as for any value that is not listed.

enum VEXA_C763PulldownMode : int32_t {
  VEXA_C763PulldownMode_Off = 0,
  VEXA_C763PulldownMode_1 = 1,
  VEXA_C763PulldownMode_2 = 2,
  VEXA_C763PulldownMode_Unset = 3,
};

enum VEXA_C763DeinterlaceCombMode : int32_t {
  VEXA_C763DeinterlaceCombMode_Off = 0,
  VEXA_C763DeinterlaceCombMode_On = 1,
  VEXA_C763DeinterlaceCombMode_Unset = 2,
};

enum VEXA_C763DeinterlaceDiagFilter : int32_t {
  VEXA_C763DeinterlaceDiagFilter_Off = 0,
  VEXA_C763DeinterlaceDiagFilter_1 = 1,
  VEXA_C763DeinterlaceDiagFilter_2 = 2,
  VEXA_C763DeinterlaceDiagFilter_3 = 3,
  VEXA_C763DeinterlaceDiagFilter_Unset = 4,
};

enum VEXA_C763HEdgeEnhanceMode : int32_t {
  VEXA_C763HEdgeEnhanceMode_Off = 0,
  VEXA_C763HEdgeEnhanceMode_1 = 1,
  VEXA_C763HEdgeEnhanceMode_2 = 2,
  VEXA_C763HEdgeEnhanceMode_3 = 3,
  VEXA_C763HEdgeEnhanceMode_Unset = 4,
};

enum VEXA_C763HEdgeFilter : int32_t {
  VEXA_C763HEdgeFilter_Off = 0,
  VEXA_C763HEdgeFilter_1 = 1,
  VEXA_C763HEdgeFilter_2 = 2,
  VEXA_C763HEdgeFilter_Unset = 3,
};

enum VEXA_C763VEdgeEnhanceMode : int32_t {
  VEXA_C763VEdgeEnhanceMode_Off = 0,
  VEXA_C763VEdgeEnhanceMode_1 = 1,
  VEXA_C763VEdgeEnhanceMode_2 = 2,
  VEXA_C763VEdgeEnhanceMode_3 = 3,
  VEXA_C763VEdgeEnhanceMode_Unset = 4,
};

enum VEXA_C763BlockNoiseReduceMode : int32_t {
  VEXA_C763BlockNoiseReduceMode_Off = 0,
  VEXA_C763BlockNoiseReduceMode_1 = 1,
  VEXA_C763BlockNoiseReduceMode_2 = 2,
  VEXA_C763BlockNoiseReduceMode_3 = 3,
  VEXA_C763BlockNoiseReduceMode_4 = 4,
  VEXA_C763BlockNoiseReduceMode_Unset = 5,
};

enum VEXA_C763TemporalNoiseReduceMode : int32_t {
  VEXA_C763TemporalNoiseReduceMode_Off = 0,
  VEXA_C763TemporalNoiseReduceMode_1 = 1,
  VEXA_C763TemporalNoiseReduceMode_2 = 2,
  VEXA_C763TemporalNoiseReduceMode_3 = 3,
  VEXA_C763TemporalNoiseReduceMode_4 = 4,
  VEXA_C763TemporalNoiseReduceMode_Unset = 5,
};

enum VEXA_C763MosquitoNoiseReduceMode : int32_t {
  VEXA_C763MosquitoNoiseReduceMode_Off = 0,
  VEXA_C763MosquitoNoiseReduceMode_1 = 1,
  VEXA_C763MosquitoNoiseReduceMode_2 = 2,
  VEXA_C763MosquitoNoiseReduceMode_3 = 3,
  VEXA_C763MosquitoNoiseReduceMode_4 = 4,
  VEXA_C763MosquitoNoiseReduceMode_Unset = 5,
};

/// The chip's gamma tables. An entry is a 10-bit level.
enum VEXA_C763VidProcGammaMode : int32_t {
  VEXA_C763VidProcGammaMode_None = 0,
  VEXA_C763VidProcGammaMode_Full1 = 1,
  VEXA_C763VidProcGammaMode_Full2 = 2,
  VEXA_C763VidProcGammaMode_Interpolated = 3,
};

inline constexpr uint32_t VEXA_C763FullGammaEntries = 256;
inline constexpr uint32_t VEXA_C763InterpolatedGammaEntries = 32;
inline constexpr uint32_t VEXA_C763NumInterpolatedGammaTables = 8;

/// The source raster. The starts count pixels and lines from the start of sync.
struct VEXA_C763InputVideoSpecs {
  bool operator==(const VEXA_C763InputVideoSpecs&) const = default;

  uint32_t hActiveStart = 42;
  uint32_t activeWidth = 1920;
  uint32_t vActiveStart = 9;
  uint32_t fieldActiveLines = 540;  ///< Those of the frame if the scan is progressive.
  uint32_t frameActiveLines = 1080;
  uint32_t frameTotalLines = 1125;
  VexaVideoScan videoScan = VEXA_VideoScan_TopFieldFirst;
  double verticalRate = 59.94;  ///< Fields a second, or frames if the scan is progressive.
  VexaVesaSyncPolarity hSyncPolarity = VEXA_VesaSyncPolarity_Negative;
  VexaVesaSyncPolarity vSyncPolarity = VEXA_VesaSyncPolarity_Negative;
  bool isVideoFormat = false;  ///< False for a computer timing, whose fields the chip tells apart by itself.
};

/// The destination raster.
struct VEXA_C763OutputVideoSpecs {
  bool operator==(const VEXA_C763OutputVideoSpecs&) const = default;

  uint32_t hActiveStart = 157;
  uint32_t vActiveStart = 8;
  uint32_t activeWidth = 1920;
  uint32_t fieldActiveLines = 1080;
  uint32_t frameActiveLines = 1080;
  VexaVideoScan videoScan = VEXA_VideoScan_Progressive;
};

/// A timing parameter holds its position or size less the offset, and no less than the limit.
inline constexpr int32_t VEXA_C763RegOffset_IACTHST = -10;
inline constexpr int32_t VEXA_C763RegOffset_IACTVST = -1;
inline constexpr int32_t VEXA_C763RegOffset_IACTVW_VShrink = -1;
inline constexpr int32_t VEXA_C763RegOffset_IACTVW_NoShrink = 0;
inline constexpr int32_t VEXA_C763RegOffset_OACTHST_ExtSync = 137;
inline constexpr int32_t VEXA_C763RegOffset_OACTVST_VZoom = 3;
inline constexpr int32_t VEXA_C763RegOffset_OACTVST_NoZoom = 1;
inline constexpr int32_t VEXA_C763RegOffset_OACTVW_VZoom = -3;
inline constexpr int32_t VEXA_C763RegOffset_OACTVW_NoZoom = -1;
inline constexpr int32_t VEXA_C763RegOffset_OAOIHST_ExtSync = 137;
inline constexpr int32_t VEXA_C763RegOffset_OAOIVST = 1;
inline constexpr int32_t VEXA_C763RegOffset_OAOIVEND = 1;
inline constexpr int32_t VEXA_C763RegOffset_IPOHCYCLE = 2;
inline constexpr int32_t VEXA_C763RegLimit_OACTHST_Min = 4;
inline constexpr int32_t VEXA_C763RegLimit_OACTVST_Min = 4;
