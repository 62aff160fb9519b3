#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "qaz/status.h"
#include "vexa/common/scaling/c763_defines.h"
#include "vexa/common/scaling/xcv_rect_2d.h"
#include "vexa/common/scaling/xcv_transform_2d.h"

class VexaVesaConfiguration;
class VexaVideoConfiguration;

/// The parameter values that a C763 video processor must hold for one set-up, worked out from a source, a destination
/// and the processing wanted. VexaC763Widget::SetState downloads them; the state itself touches no hardware and takes
/// no lock.
///
/// Start from a preset: it gives a value to every parameter that the chip needs and a valid mode to every block.
///
/// A setter stores what it is given and then, unless `deferCalculation`, runs the calculation of its block. It does not
/// pass on that calculation's result. To learn of a failure, defer and call CalculateC763Registers.
class VexaC763State {
 public:
  VexaC763State();
  VexaC763State(VEXA_C763Preset preset);
  VexaC763State(const VexaC763State&) = delete;
  VexaC763State& operator=(const VexaC763State&) = delete;
  virtual ~VexaC763State();

  /// Compares the settings, except the auto-transform mode. Parameters and gamma entries take no part.
  bool operator==(const VexaC763State& other) const;
  bool operator!=(const VexaC763State& other) const { return !(*this == other); }

  /// Forgets every parameter and every setting but the two rasters.
  virtual void Clear();
  /// Resets the processing and the transform, and lays the preset's parameters over those present. The rasters and the
  /// auto-transform mode stay. An unknown preset stands for 1080i30.
  virtual QazStatus Init(VEXA_C763Preset preset);
  /// Sets every row that it can, and gives the first failure.
  virtual QazStatus Init(const VEXA_C763PresetParam* params, uint32_t count);

  virtual QazStatus FreeGammaLutMemory();
  /// Replaces the gamma table by one for the caller to fill, which the state owns. Null, and no table, for mode None, a
  /// count of 0 or lack of memory.
  virtual uint16_t* AllocGammaLutMemory(VEXA_C763VidProcGammaMode mode, uint32_t count);

  // The rasters. A new raster resets the chip's windows: the scaler transform has to be calculated again after it.

  /// A video format leaves the sync polarities as they are.
  virtual QazStatus SetSourceVideoConfig(VexaVideoFormat format, bool deferCalculation);
  virtual QazStatus SetSourceVideoConfig(const VexaVideoConfiguration* config, bool deferCalculation);
  virtual QazStatus GetSourceVideoConfig(VexaVideoConfiguration* config) const;
  virtual QazStatus SetSourceVesaConfig(const VexaVesaConfiguration* timing, bool deferCalculation);
  virtual QazStatus SetVideoSourceSpecs(const VEXA_C763InputVideoSpecs& specs, VexaVideoFormat format,
                                        bool deferCalculation);
  /// `format` may be null.
  virtual QazStatus GetVideoSourceSpecs(VEXA_C763InputVideoSpecs& specs, VexaVideoFormat* format) const;
  /// Fills `specs` with the defaults, which are 1080i.
  virtual QazStatus InitVideoSourceSpecs(VEXA_C763InputVideoSpecs& specs) const;

  virtual QazStatus SetDestinationVideoConfig(VexaVideoFormat format, bool deferCalculation);
  virtual QazStatus SetDestinationVideoConfig(const VexaVideoConfiguration* config, bool deferCalculation);
  virtual QazStatus GetDestinationVideoConfig(VexaVideoConfiguration* config) const;
  virtual QazStatus SetVideoDestinationSpecs(const VEXA_C763OutputVideoSpecs& specs, VexaVideoFormat format,
                                             bool deferCalculation);
  /// `format` may be null.
  virtual QazStatus GetVideoDestinationSpecs(VEXA_C763OutputVideoSpecs& specs, VexaVideoFormat* format) const;
  /// Fills `specs` with the defaults, which are 1080p.
  virtual QazStatus InitVideoDestinationSpecs(VEXA_C763OutputVideoSpecs& specs) const;

  // Size and position.

  /// Applies after the automatic fit, on a destination that runs from -1 to 1 both ways with y pointing up.
  virtual QazStatus SetScalerTransform(const VexaXCVTransform2D& transform, bool deferCalculation);
  virtual QazStatus GetScalerTransform(VexaXCVTransform2D& transform) const;
  virtual QazStatus SetAutoTransformMode(VEXA_C763AutoTransformMode mode, bool deferCalculation);
  virtual QazStatus GetAutoTransformMode(VEXA_C763AutoTransformMode& mode) const;

  /// The crops are fractions of the source's width or height. They apply to the picture as the last calculation of the
  /// scaler transform placed it.
  virtual QazStatus SetBorderCropMode(VEXA_C763CropBorderMode mode, bool deferCalculation);
  virtual QazStatus GetBorderCropMode(VEXA_C763CropBorderMode& mode) const;
  virtual QazStatus SetBorderCropLeft(double crop, bool deferCalculation);
  virtual QazStatus GetBorderCropLeft(double& crop) const;
  virtual QazStatus SetBorderCropRight(double crop, bool deferCalculation);
  virtual QazStatus GetBorderCropRight(double& crop) const;
  virtual QazStatus SetBorderCropTop(double crop, bool deferCalculation);
  virtual QazStatus GetBorderCropTop(double& crop) const;
  virtual QazStatus SetBorderCropBottom(double crop, bool deferCalculation);
  virtual QazStatus GetBorderCropBottom(double& crop) const;
  virtual QazStatus SetBorderCrop(VEXA_C763CropBorderMode mode, double left, double right, double top, double bottom,
                                  bool deferCalculation);
  virtual QazStatus GetBorderCrop(VEXA_C763CropBorderMode& mode, double& left, double& right, double& top,
                                  double& bottom) const;

  // The deinterlacer.

  virtual QazStatus SetPulldownMode(VEXA_C763PulldownMode mode, bool deferCalculation);
  virtual QazStatus GetPulldownMode(VEXA_C763PulldownMode& mode) const;
  virtual QazStatus SetDeinterlaceCombMode(VEXA_C763DeinterlaceCombMode mode, bool deferCalculation);
  virtual QazStatus GetDeinterlaceCombMode(VEXA_C763DeinterlaceCombMode& mode) const;
  virtual QazStatus SetDeinterlaceDiagFilter(VEXA_C763DeinterlaceDiagFilter filter, bool deferCalculation);
  virtual QazStatus GetDeinterlaceDiagFilter(VEXA_C763DeinterlaceDiagFilter& filter) const;

  // Edge enhancement and noise reduction.

  /// The chip takes a gain from 0 to 63/16. Mode Off also turns the filter off.
  virtual QazStatus SetHEdgeEnhance(VEXA_C763HEdgeEnhanceMode mode, double gain, VEXA_C763HEdgeFilter filter,
                                    bool deferCalculation);
  virtual QazStatus GetHEdgeEnhance(VEXA_C763HEdgeEnhanceMode& mode, double& gain, VEXA_C763HEdgeFilter& filter) const;
  virtual QazStatus SetHEdgeFilter(VEXA_C763HEdgeFilter filter, bool deferCalculation);
  virtual QazStatus GetHEdgeFilter(VEXA_C763HEdgeFilter& filter) const;
  /// The chip takes a gain from 0 to 15/16.
  virtual QazStatus SetVEdgeEnhance(VEXA_C763VEdgeEnhanceMode mode, double gain, bool deferCalculation);
  virtual QazStatus GetVEdgeEnhance(VEXA_C763VEdgeEnhanceMode& mode, double& gain) const;
  virtual QazStatus SetBlockNoiseReduceMode(VEXA_C763BlockNoiseReduceMode mode, bool deferCalculation);
  virtual QazStatus GetBlockNoiseReduceMode(VEXA_C763BlockNoiseReduceMode& mode) const;
  virtual QazStatus SetTemporalNoiseReduceMode(VEXA_C763TemporalNoiseReduceMode mode, bool deferCalculation);
  virtual QazStatus GetTemporalNoiseReduceMode(VEXA_C763TemporalNoiseReduceMode& mode) const;
  virtual QazStatus SetMosquitoNoiseReduceMode(VEXA_C763MosquitoNoiseReduceMode mode, bool deferCalculation);
  virtual QazStatus GetMosquitoNoiseReduceMode(VEXA_C763MosquitoNoiseReduceMode& mode) const;

  // Mattes, in 8-bit codes: black is 16, 128, 128.

  /// `c` is both Cb and Cr.
  virtual QazStatus SetBackgroundMatte_YC(uint8_t y, uint8_t c, bool deferCalculation);
  virtual QazStatus GetBackgroundMatte_YC(uint8_t& y, uint8_t& c) const;
  virtual QazStatus SetBorderMatte_YCbCr(uint8_t y, uint8_t cb, uint8_t cr, bool deferCalculation);
  virtual QazStatus GetBorderMatte_YCbCr(uint8_t& y, uint8_t& cb, uint8_t& cr) const;
  virtual QazStatus SetInputFillMatte_YCbCr(uint8_t y, uint8_t cb, uint8_t cr, bool deferCalculation);
  virtual QazStatus GetInputFillMatte_YCbCr(uint8_t& y, uint8_t& cb, uint8_t& cr) const;
  virtual QazStatus SetInputFillMatteEnable(bool enable, bool deferCalculation);
  virtual QazStatus GetInputFillMatteEnable(bool& enable) const;
  virtual QazStatus SetOutputFillMatte_YCbCr(uint8_t y, uint8_t cb, uint8_t cr, bool deferCalculation);
  virtual QazStatus GetOutputFillMatte_YCbCr(uint8_t& y, uint8_t& cb, uint8_t& cr) const;
  virtual QazStatus SetOutputFillMatteEnable(bool enable, bool deferCalculation);
  virtual QazStatus GetOutputFillMatteEnable(bool& enable) const;

  // The processing amplifier. The chip takes gains from 0 to just under 4 and offsets from -512 to 511.

  virtual QazStatus SetVidProcEnable(bool enable, bool deferCalculation);
  virtual QazStatus GetVidProcEnable(bool& enable) const;
  virtual QazStatus SetVidProcYGain(double gain, bool deferCalculation);
  virtual QazStatus GetVidProcYGain(double& gain) const;
  /// Sets both chroma gains, and gets that of Cb.
  virtual QazStatus SetVidProcCGain(double gain, bool deferCalculation);
  virtual QazStatus GetVidProcCGain(double& gain) const;
  virtual QazStatus SetVidProcCGain(double cb, double cr, bool deferCalculation);
  virtual QazStatus GetVidProcCGain(double& cb, double& cr) const;
  virtual QazStatus SetVidProcYOffset(double offset, bool deferCalculation);
  virtual QazStatus GetVidProcYOffset(double& offset) const;
  virtual QazStatus SetVidProcCOffset(double cb, double cr, bool deferCalculation);
  virtual QazStatus GetVidProcCOffset(double& cb, double& cr) const;
  /// Builds the power curve of exponent `gamma` + 1, each time for the other of the chip's two full tables; 0 drops the
  /// table. QAZ_STATUS_NULL if there is no memory for it.
  virtual QazStatus SetVidProcGamma(double gamma, bool deferCalculation);
  virtual QazStatus GetVidProcGamma(double& gamma) const;
  /// The table to download, which is none while the amplifier is off. It is good until the state replaces or drops it.
  virtual QazStatus GetGammaLutInfo(VEXA_C763VidProcGammaMode& mode, uint32_t& count, uint16_t*& table) const;

  // Keystone correction.

  virtual QazStatus SetKeystoneEnable(bool enable, bool deferCalculation);
  virtual QazStatus GetKeystoneEnable(bool& enable) const;
  /// Each unit takes 10 pixels off both ends of the first line, or of the last if it is negative.
  virtual QazStatus SetKeystoneAngle(double angle, bool deferCalculation);
  virtual QazStatus GetKeystoneAngle(double& angle) const;

  // The parameters.

  /// Calculates every block, up to the first that fails. What the earlier ones wrote stays.
  virtual QazStatus CalculateC763Registers();

  /// `mask` is in the parameter's own bit positions. An unknown identifier or a shift above 31 gives QAZ_STATUS_RANGE.
  /// A parameter that was never set merges as 0, and reading it gives QAZ_STATUS_FAIL.
  virtual QazStatus SetParameter(VEXA_C763ParamID id, uint32_t value, uint32_t mask, uint32_t shift);
  virtual QazStatus GetParameter(VEXA_C763ParamID id, uint32_t& value, uint32_t mask, uint32_t shift) const;

  /// Counts the parameters that have been set, and starts a walk over them in ascending order.
  virtual QazStatus GetNumDownloadParameters(uint32_t& count);
  /// QAZ_STATUS_RANGE at the end of the walk.
  virtual QazStatus GetNextDownloadParameter(VEXA_C763ParamID& id, uint32_t& value);

  // The blocks' own calculations. One whose mode is not set gives QAZ_STATUS_RANGE and writes nothing.

  /// Includes the deinterlacer's timing and pulldown detection.
  QazStatus CalculateSourceVideoRegisters();
  QazStatus CalculateDeinterlacerRegisters();
  QazStatus CalculateDestinationVideoRegisters();
  /// Includes both axes and the border crop. QAZ_STATUS_RANGE, and no change, for a raster too small to be fitted.
  QazStatus CalculateScalerTransformRegisters();
  QazStatus CalculateHScalerTransformRegisters();
  QazStatus CalculateVScalerTransformRegisters();
  /// Includes the border matte.
  QazStatus CalculateBorderCropRegisters();
  QazStatus CalculatePulldownModeRegisters();
  QazStatus CalculateDeinterlaceCombModeRegisters();
  QazStatus CalculateDeinterlaceDiagFilterRegisters();
  /// Includes the edge filter, if that is set.
  QazStatus CalculateHEdgeEnhanceRegisters();
  QazStatus CalculateHEdgeFilterRegisters();
  QazStatus CalculateVEdgeEnhanceRegisters();
  QazStatus CalculateBlockNoiseReduceModeRegisters();
  QazStatus CalculateTemporalNoiseReduceModeRegisters();
  QazStatus CalculateMosquitoNoiseReduceModeRegisters();
  QazStatus CalculateBackgroundMatteRegisters();
  QazStatus CalculateBorderMatteRegisters();
  QazStatus CalculateInputFillMatteRegisters();
  QazStatus CalculateOutputFillMatteRegisters();
  QazStatus CalculateVidProcRegisters();
  QazStatus CalculateKeystoneRegisters();

  /// Puts the automatic fit into `transform`, in pixels. What the mode has no use for stays as it is.
  QazStatus MakeAutoTransform(VexaXCVTransform2D& transform) const;

  /// Programs the shrink stage of an axis for a scale below 1 or its zoom stage for one above, and turns off the other.
  QazStatus SetHScaleRegisters(double scale);
  QazStatus SetVScaleRegisters(double scale);

  /// The filter set in the chip's ROM with the nearest cutoff (in per cent), and then the nearest secondary value.
  int32_t FindBestROMScalerFilterMatch(int32_t cutoff, int32_t secondary);

  /// Half of a symmetric filter of 8 phases and 6 or 8 taps: 24 or 32 bytes in two's complement. `coefficients` needs
  /// room for one more. QAZ_STATUS_FAIL if the phases cannot be made to sum to 64.
  QazStatus CalcLUT6(double bandwidth, double taper, int32_t* coefficients);
  QazStatus CalcLUT8(double bandwidth, double taper, int32_t* coefficients);

 protected:
  /// For a subclass that prefers the filters in the chip's ROM to computed ones. Clear turns it off.
  bool mUseROMScalerFilters = false;

 private:
  using Calculation = QazStatus (VexaC763State::*)();
  using ParameterMap = std::map<VEXA_C763ParamID, uint32_t>;
  enum Chroma { kCb, kCr };

  /// What Clear and a preset reset alike.
  void ResetProcessing();
  /// The end of every setter.
  QazStatus Recalculate(Calculation calculation, bool deferCalculation);

  VexaVideoFormat mSourceVideoFormat = {};
  VEXA_C763InputVideoSpecs mSourceSpecs;
  VexaVideoFormat mDestinationVideoFormat = {};
  VEXA_C763OutputVideoSpecs mDestinationSpecs;

  VEXA_C763AutoTransformMode mAutoTransformMode = {};
  VexaXCVTransform2D mScalerTransform;
  VexaXCVTransform2D mEffectiveTransform;  // From source pixels to destination pixels.

  VEXA_C763CropBorderMode mBorderCropMode = {};
  double mBorderCropLeft = 0.0;
  double mBorderCropRight = 0.0;
  double mBorderCropTop = 0.0;
  double mBorderCropBottom = 0.0;

  VEXA_C763PulldownMode mPulldownMode = {};
  VEXA_C763DeinterlaceCombMode mDeinterlaceCombMode = {};
  VEXA_C763DeinterlaceDiagFilter mDeinterlaceDiagFilter = {};

  VEXA_C763HEdgeEnhanceMode mHEdgeEnhanceMode = {};
  double mHEdgeEnhanceGain = 0.0;
  VEXA_C763HEdgeFilter mHEdgeFilter = {};
  VEXA_C763VEdgeEnhanceMode mVEdgeEnhanceMode = {};
  double mVEdgeEnhanceGain = 0.0;
  VEXA_C763BlockNoiseReduceMode mBlockNoiseReduceMode = {};
  VEXA_C763TemporalNoiseReduceMode mTemporalNoiseReduceMode = {};
  VEXA_C763MosquitoNoiseReduceMode mMosquitoNoiseReduceMode = {};

  uint8_t mBackgroundMatteY = 0;
  uint8_t mBackgroundMatteC = 0;
  uint8_t mBorderMatteY = 0;
  uint8_t mBorderMatteCb = 0;
  uint8_t mBorderMatteCr = 0;
  bool mInputFillMatteEnable = false;
  uint8_t mInputFillMatteY = 0;
  uint8_t mInputFillMatteCb = 0;
  uint8_t mInputFillMatteCr = 0;
  bool mOutputFillMatteEnable = false;
  uint8_t mOutputFillMatteY = 0;
  uint8_t mOutputFillMatteCb = 0;
  uint8_t mOutputFillMatteCr = 0;

  bool mVidProcEnable = false;
  double mVidProcYGain = 0.0;
  std::array<double, 2> mVidProcCGain = {};
  double mVidProcYOffset = 0.0;
  std::array<double, 2> mVidProcCOffset = {};
  double mVidProcGamma = 0.0;
  VEXA_C763VidProcGammaMode mGammaLutMode = {};
  uint32_t mGammaLutBank = 0;
  uint32_t mGammaLutSize = 0;
  std::unique_ptr<uint16_t[]> mGammaLut;

  bool mKeystoneEnable = false;
  double mKeystoneAngle = 0.0;

  // As the last calculation of the scaler transform left them.
  VexaXCVRect2D mSourceRect;
  VexaXCVRect2D mDestinationRect;
  VexaXCVRect2D mTransformInputRect;     // What enters the scaler, in source pixels,
  VexaXCVRect2D mTransformedSourceRect;  // and where that lands, in destination pixels.
  VexaXCVRect2D mVisibleSourceRect;      // The destination, in source pixels.
  VexaXCVRect2D mOutputRect;             // The part of the destination that the picture covers.

  ParameterMap mParameterMap;
  ParameterMap::const_iterator mDownloadPosition = mParameterMap.end();
};
