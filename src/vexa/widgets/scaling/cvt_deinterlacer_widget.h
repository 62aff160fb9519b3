#pragma once

#include "vexa/common/video/video_format.h"
#include "vexa/device/widget.h"

enum VexaCVTDeinterlacerDebugMode : int32_t {
  VEXA_CVTDeinterlacerDebugMode_Off = 1,
  VEXA_CVTDeinterlacerDebugMode_DuplicatedFrames = 2,
  VEXA_CVTDeinterlacerDebugMode_CadenceDetect = 3,
  VEXA_CVTDeinterlacerDebugMode_FlywheelStatus = 4,
};

enum VexaCVTDeinterlacerLowAngleRegion : int32_t {
  VEXA_CVTDeinterlacerLowAngleRegion_0 = 0,
  VEXA_CVTDeinterlacerLowAngleRegion_1 = 1,
  VEXA_CVTDeinterlacerLowAngleRegion_2 = 2,
  VEXA_CVTDeinterlacerLowAngleRegion_3 = 3,
  VEXA_CVTDeinterlacerLowAngleRegion_4 = 4,
  VEXA_CVTDeinterlacerLowAngleRegion_5 = 5,
  VEXA_CVTDeinterlacerLowAngleRegion_6 = 6,
};

enum VexaCVTDeinterlacerOutputMuxSelect : int32_t {
  VEXA_CVTDeinterlacerOutputMuxSelect_F0F1Merge = 0,
  VEXA_CVTDeinterlacerOutputMuxSelect_F1F2Merge = 1,
  VEXA_CVTDeinterlacerOutputMuxSelect_LowAngleOnly = 2,
  VEXA_CVTDeinterlacerOutputMuxSelect_MotionAdaptiveNoFilm = 3,
  VEXA_CVTDeinterlacerOutputMuxSelect_Motion = 4,
  VEXA_CVTDeinterlacerOutputMuxSelect_FilmMode = 5,
  VEXA_CVTDeinterlacerOutputMuxSelect_LineRepeat = 6,
  VEXA_CVTDeinterlacerOutputMuxSelect_Auto = 7,
};

/// A motion-adaptive deinterlacer with film-cadence detection and low-angle (diagonal) interpolation. It keeps its
/// fields in card memory.
class VexaCVTDeinterlacerWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// The block has no such setting: QAZ_STATUS_FAIL.
  virtual QazStatus SetInputVideoNumLinesExtraBlankingF1(int32_t lines);
  virtual QazStatus SetInputVideoNumLinesExtraBlankingF2(int32_t lines);

  /// Bypasses the block and leaves every other setting.
  virtual QazStatus Reset();
  virtual QazStatus BypassDeinterlacer(bool bypass);
  virtual QazStatus GetBypassDeinterlacer(bool& bypass);
  /// Packed standard-definition video.
  virtual QazStatus SDPack(bool pack);
  virtual QazStatus GetSDPack(bool& pack);
  virtual QazStatus PulldownRemoval(bool enable);
  virtual QazStatus GetPulldownRemoval(bool& enable);
  /// A value outside the enumeration turns the debug display off.
  virtual QazStatus SetCadenceDebugMode(VexaCVTDeinterlacerDebugMode mode);
  virtual QazStatus GetCadenceDebugMode(VexaCVTDeinterlacerDebugMode& mode);

  /// The input's format. One for which the block has no setting runs it as 1080i at 30 frames a second.
  virtual QazStatus SetVideoFormat(VexaVideoFormat format);

  /// The field memory.
  virtual QazStatus SetMemoryBaseAddress(uint32_t address);
  virtual QazStatus GetMemoryBaseAddress(uint32_t& address);
  virtual QazStatus SetMemoryWriteDisable(bool disable);
  virtual QazStatus GetMemoryWriteDisable(bool& disable);
  virtual QazStatus SetMemoryReadDisable(bool disable);
  virtual QazStatus GetMemoryReadDisable(bool& disable);

  /// The input, as a crosspoint code or as a source.
  virtual QazStatus SetVideoSelect(uint32_t code);
  virtual QazStatus GetVideoSelect(uint32_t& code);
  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);

  /// The core's 16-bit registers, `index` 0 to 15.
  virtual QazStatus GetCVTRegister(uint8_t index, uint16_t* value, uint32_t mask, uint32_t shift);
  virtual QazStatus SetCVTRegister(uint8_t index, uint16_t value, uint32_t mask, uint32_t shift);

  /// 0 to 15.
  virtual QazStatus SetCVT_LowAngleRegionWeight(VexaCVTDeinterlacerLowAngleRegion region, uint32_t weight);
  virtual QazStatus GetCVT_LowAngleRegionWeight(VexaCVTDeinterlacerLowAngleRegion region, uint32_t& weight);
  virtual QazStatus SetCVT_DisableFilmMode(bool disable);
  virtual QazStatus GetCVT_DisableFilmMode(bool& disable);
  virtual QazStatus SetCVT_OutputMUXSelect(VexaCVTDeinterlacerOutputMuxSelect select);
  virtual QazStatus GetCVT_OutputMUXSelect(VexaCVTDeinterlacerOutputMuxSelect& select);
  /// One bit a cadence: 1 is 2:2, 2 is 3:2, 3 is 2:2:2:4, 4 is 2:3:3:2, 5 is 3:2:3:2:2, 6 is 5:5, 7 is 6:4, 8 is 8:7,
  /// 10 is 3:3, 11 is 4:4 and 12 is 2:3:3:2:2.
  virtual QazStatus SetCVT_FilmModeEnables(uint32_t cadences);
  virtual QazStatus GetCVT_FilmModeEnables(uint32_t& cadences);

  virtual QazStatus GetIPVersion(uint8_t& version);
  /// What the core detects; a reserved code gives Unknown. It does not tell 60 Hz from 59.94 Hz.
  virtual QazStatus GetOutputStandard(VexaVideoFormat& format);
  virtual QazStatus GetInputStandard(VexaVideoFormat& format);

  /// The motion detector: a gain of 4 bits, two selections of 2 bits and two levels of 8 bits.
  virtual QazStatus SetCVT_MotionGain(uint32_t gain);
  virtual QazStatus GetCVT_MotionGain(uint32_t& gain);
  virtual QazStatus SetCVT_MotionVerticalFilterSelect(uint32_t filter);
  virtual QazStatus GetCVT_MotionVerticalFilterSelect(uint32_t& filter);
  virtual QazStatus SetCVT_MotionVLPF_Control(uint32_t control);
  virtual QazStatus GetCVT_MotionVLPF_Control(uint32_t& control);
  virtual QazStatus SetCVT_MotionClamp(uint32_t clamp);
  virtual QazStatus GetCVT_MotionClamp(uint32_t& clamp);
  virtual QazStatus SetCVT_MotionLowAngleMotionDetect(uint32_t level);
  virtual QazStatus GetCVT_MotionLowAngleMotionDetect(uint32_t& level);

  /// Where a region's weight lies; `offset` counts from the block's base.
  virtual QazStatus GetLowAngleRegionRegister(VexaCVTDeinterlacerLowAngleRegion region, uint32_t& offset,
                                              uint32_t& mask, uint32_t& shift);
};
