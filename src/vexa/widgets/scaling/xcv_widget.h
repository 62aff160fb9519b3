#pragma once

#include <cstdint>

#include "vexa/common/color/csc_matrix.h"
#include "vexa/common/scaling/xcv_coefficients.h"
#include "vexa/common/scaling/xcv_defines.h"
#include "vexa/common/scaling/xcv_filter.h"
#include "vexa/common/scaling/xcv_interpolator.h"
#include "vexa/device/widget.h"

class VexaVideoConfiguration;
class VexaXCVState;

/// What the coefficient memory holds, and so how a scale selects a filter.
enum VexaXCVFilterCoefsType : int32_t {
  VEXA_XCV_FilterCoefsType_Unknown = 0,
  VEXA_XCV_FilterCoefsType_OriginalUDC = 1,        ///< The fixed designs.
  VEXA_XCV_FilterCoefsType_Stepped = 2,            ///< 32 filters, whose cutoffs fall in steps of 1/32.
  VEXA_XCV_FilterCoefsType_ComputedDownscale = 3,  ///< A decimation filter is computed for each selection.
  VEXA_XCV_FilterCoefsType_Computed = 4,           ///< An upscale interpolator is, too.
};

enum VexaXCVFilterCoefficientMemoryType : int32_t {
  VEXA_XCV_FilterCoefficientMemoryType_Unknown = 0,
  VEXA_XCV_FilterCoefficientMemoryType_ROM = 1,
  VEXA_XCV_FilterCoefficientMemoryType_RAM = 2,
};

enum VexaXCVVideoProcessor : int32_t {
  VEXA_XCV_VideoProcessor_Unknown = 0,
  VEXA_XCV_VideoProcessor_H = 1,
  VEXA_XCV_VideoProcessor_V = 2,
};

enum VexaXCVRAMCoefficientBank : int32_t {
  VEXA_XCV_RAMCoefficientBank_Unknown = 0,
  VEXA_XCV_RAMCoefficientBank_A = 1,
  VEXA_XCV_RAMCoefficientBank_B = 2,
};

enum VexaXCVCSCBypass : int32_t {
  VEXA_XCV_CSCBypass_Unknown = 0,
  VEXA_XCV_CSCBypass_Off = 1,
  VEXA_XCV_CSCBypass_On = 2,
};

enum VexaXCVFieldDominance : int32_t {
  VEXA_XCV_FieldDominance_Unknown = 0,
  VEXA_XCV_FieldDominance_Upper = 1,
  VEXA_XCV_FieldDominance_Lower = 2,
};

enum VexaXCVVideoContent : int32_t {
  VEXA_XCV_VideoContent_Unknown = 0,
  VEXA_XCV_VideoContent_Interlaced = 1,
  VEXA_XCV_VideoContent_Progressive = 2,
};

enum VexaXCVVideoScan : int32_t {
  VEXA_XCV_VideoScan_Unknown = 0,
  VEXA_XCV_VideoScan_Interlaced = 1,
  VEXA_XCV_VideoScan_Progressive = 2,
  VEXA_XCV_VideoScan_ProgressiveTwoFrameCadence = 3,  ///< Two frames make one raster of twice the lines.
};

enum VexaXCVVideoDelayMeasureMode : int32_t {
  VEXA_XCV_VideoDelayMeasureMode_Unknown = 0,
  VEXA_XCV_VideoDelayMeasureMode_Normal = 1,    ///< The destination has the source's rate, or half of it.
  VEXA_XCV_VideoDelayMeasureMode_1xTo2x = 2,    ///< It has twice the rate.
  VEXA_XCV_VideoDelayMeasureMode_Constant = 3,  ///< The rates are unrelated.
};

enum VexaXCVCaptionDownconvertSetup : int32_t {
  VEXA_XCV_CaptionDownconvertSetup_Unknown = 0,
  VEXA_XCV_CaptionDownconvertSetup_525i = 1,
  VEXA_XCV_CaptionDownconvertSetup_NoSetup = 2,
};

/// The layout of the coefficient memory. Filter numbers count within a bank; `Coef` is a slot of a filter.
inline constexpr uint8_t VEXA_XCV_NumFiltersPerBank = 32;
inline constexpr uint8_t VEXA_XCV_FilterBankAStart = 0;
inline constexpr uint8_t VEXA_XCV_FilterBankBStart = VEXA_XCV_NumFiltersPerBank;
inline constexpr uint8_t VEXA_XCV_FirstUpscaleFilterIndex = 0;
inline constexpr uint8_t VEXA_XCV_FirstUpscaleInterpolatorCoef = 2;
inline constexpr uint8_t VEXA_XCV_FirstDownscaleFilterIndex = 16;
inline constexpr uint8_t VEXA_XCV_FirstDownscaleDecimatorFilterCoef = 2;
inline constexpr uint8_t VEXA_XCV_FirstDownscaleInterpolatorCoef = 12;

/// The largest values of their register fields. The two counts are held there minus one.
inline constexpr uint8_t VEXA_XCV_MaxNumChannels = 3;
inline constexpr uint8_t VEXA_XCV_MaxNumReadStreams = 3;
inline constexpr uint8_t VEXA_XCV_MaxFrameOffset = 12;

/// The windows of the filters and interpolators that the widget computes.
inline constexpr auto VEXA_XCV_DefaultFilterWindowType = VEXA_XCV_DownscaleFilterWindowType_Kaiser;
inline constexpr double VEXA_XCV_DefaultWindowParam = 4.5;
inline constexpr auto VEXA_XCV_DefaultInterpolatorWindowType = VEXA_XCV_InterpolatorWindowType_Kaiser;
inline constexpr double VEXA_XCV_DefaultInterpolatorWindowParam = 7.0;

/// One unit of s7.24, the format of the colour coefficients, is 1 / kTwo24th.
inline constexpr double kTwo24th = 16777216.0;

/// The up/down/cross converter: it takes one stream through a frame store, a deinterlacer, a horizontal and a vertical
/// scaler and a colour matrix into another raster. A client calls `InitXCVFilters` once, selects the source, and hands
/// a VexaXCVState to `SetXCVState`.
///
/// A value outside its enumeration gives `QAZ_STATUS_RANGE`, and a field code without an enumerator reads as Unknown.
/// Numbers are cut to the width of their field. A getter gives `QAZ_STATUS_SUCCESS` for any read status above 0; a
/// failed read leaves the output alone, but for a `double`, which becomes 0.
class VexaXCVWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Programs the rasters, scalers, deinterlacer, crops, colour matrix and sync phases. It goes on after a failure, and
  /// gives the first.
  virtual QazStatus SetXCVState(const VexaXCVState* state);
  /// Reads the two configurations and the source's flag into the state, and clears the destination's flag.
  virtual QazStatus GetXCVState(VexaXCVState* state);

  // The coefficient memory. A load is an address and a run of writes to one data register, so the write cache must be
  // off and no other thread may load meanwhile.

  /// Fills both banks of both processors for the filter coefficients type. A block with a ROM needs nothing.
  virtual QazStatus InitXCVFilters();
  /// The decimation filters of that load: the stepped set, and the fixed designs.
  virtual QazStatus InitDownscaleDecimationFilters();
  virtual QazStatus InitDownscaleDecimationFiltersWithOriginalUDCFilters();

  /// 16 phases of 14 taps, or one of them. An interpolator of another shape gives `QAZ_STATUS_FAIL`.
  virtual QazStatus LoadUpscaleInterpolator(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                            VexaXCVInterpolator* interpolator);
  virtual QazStatus LoadUpscaleInterpolator(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                            const double* coefficients);
  virtual QazStatus LoadUpscaleInterpolatorFilter(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                                  uint8_t phase, const double* coefficients);
  /// 16 phases of 4 taps, or one of them: phase p is filter 16 + p.
  virtual QazStatus LoadDownscaleInterpolator(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                              VexaXCVInterpolator* interpolator);
  virtual QazStatus LoadDownscaleInterpolator(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                              const double* coefficients);
  virtual QazStatus LoadDownscaleInterpolatorFilter(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                                    uint8_t filter, const double* coefficients);
  /// The first 10 of 19 symmetric taps, as filter 16 to 31.
  virtual QazStatus LoadDownscaleDecimationFilter(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                                  uint8_t filter, VexaXCVFilter* design);
  virtual QazStatus LoadDownscaleDecimationFilter(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                                  uint8_t filter, const double* coefficients);

  /// Kept in this object only, unchecked, and Stepped at first. Set it before `InitXCVFilters`.
  virtual QazStatus SetFilterCoefsType(VexaXCVFilterCoefsType type);
  virtual QazStatus GetFilterCoefsType(VexaXCVFilterCoefsType& type);

  // Global modes.

  virtual QazStatus SetProcessingOrder(VexaXCVProcessingOrder order);
  virtual QazStatus GetProcessingOrder(VexaXCVProcessingOrder& order);
  virtual QazStatus SetFreeze(VexaXCVFreeze freeze);
  virtual QazStatus GetFreeze(VexaXCVFreeze& freeze);
  virtual QazStatus SetFreezeMode(VexaXCVFreezeMode mode);
  virtual QazStatus GetFreezeMode(VexaXCVFreezeMode& mode);
  virtual QazStatus SetFreezeLastGoodFrame(VexaXCVFreezeLastGoodFrame freeze);
  virtual QazStatus GetFreezeLastGoodFrame(VexaXCVFreezeLastGoodFrame& freeze);
  virtual QazStatus SetVideoIgnoreEnable(bool enable);
  virtual QazStatus GetVideoIgnoreEnable(bool& enable);
  virtual QazStatus GetFilterCoefficientMemoryType(VexaXCVFilterCoefficientMemoryType& type);
  /// Limited to 1 to 4.
  virtual QazStatus SetNumHardwareChannels(uint8_t count);
  virtual QazStatus GetNumHardwareChannels(uint8_t& count);
  /// In source frames, limited to 12.
  virtual QazStatus SetFrameOffset(uint8_t frames);
  virtual QazStatus GetFrameOffset(uint8_t& frames);
  /// Calculates the frame offset for a total delay, in which two frames of a 47.95 to 60 Hz source count as one. A
  /// delay that cannot be had gives `QAZ_STATUS_FAIL` and the nearest offset.
  virtual QazStatus GetFrameOffsetForTotal1xFrameDelay(const VexaVideoConfiguration* source,
                                                       bool progressiveFromInterlace,
                                                       const VexaVideoConfiguration* destination, bool twoFrameCadence,
                                                       uint8_t totalDelay, uint8_t& frameOffset);

  // The horizontal processor. Increments and offsets are in source samples, raw as s15.16. A first write is the number
  // of the first output sample, in 12 bits.

  virtual QazStatus SetHProcessingMode(VexaXCVProcessingMode mode);
  virtual QazStatus GetHProcessingMode(VexaXCVProcessingMode& mode);
  virtual QazStatus SetHFilterMode(VexaXCVHFilterMode mode);
  virtual QazStatus GetHFilterMode(VexaXCVHFilterMode& mode);
  virtual QazStatus SetHFilterEdgeMode(VexaXCVFilterEdge edge);
  virtual QazStatus GetHFilterEdgeMode(VexaXCVFilterEdge& edge);
  /// Selects the filter, and its bank, for a filter scale: 1 limits no bandwidth. How depends on the filter
  /// coefficients type; the computed types load a filter into the idle bank and then switch to it.
  virtual QazStatus SetHFilterSelect(VexaXCVProcessingMode mode, double scale);
  virtual QazStatus SetHFilterSelect(uint32_t filter);
  virtual QazStatus GetHFilterSelect(uint32_t& filter);
  virtual QazStatus SetActiveHFilterCoefBank(VexaXCVRAMCoefficientBank bank);
  virtual QazStatus GetActiveHFilterCoefBank(VexaXCVRAMCoefficientBank& bank);

  virtual QazStatus SetHIncrement_Y(double increment);
  virtual QazStatus SetHIncrement_Y(int32_t raw);
  virtual QazStatus GetHIncrement_Y(double& increment);
  virtual QazStatus GetHIncrement_Y(int32_t& raw);
  virtual QazStatus SetHOffset_Y(double offset);
  virtual QazStatus SetHOffset_Y(int32_t raw);
  virtual QazStatus GetHOffset_Y(double& offset);
  virtual QazStatus GetHOffset_Y(int32_t& raw);
  virtual QazStatus SetHFirstWrite_Y(int16_t sample);
  virtual QazStatus GetHFirstWrite_Y(int16_t& sample);

  virtual QazStatus SetHIncrement_C(double increment);
  virtual QazStatus SetHIncrement_C(int32_t raw);
  virtual QazStatus GetHIncrement_C(double& increment);
  virtual QazStatus GetHIncrement_C(int32_t& raw);
  virtual QazStatus SetHOffset_C(double offset);
  virtual QazStatus SetHOffset_C(int32_t raw);
  virtual QazStatus GetHOffset_C(double& offset);
  virtual QazStatus GetHOffset_C(int32_t& raw);
  virtual QazStatus SetHFirstWrite_C(int16_t sample);
  virtual QazStatus GetHFirstWrite_C(int16_t& sample);

  // The vertical processor, likewise, in lines.

  virtual QazStatus SetVProcessingMode(VexaXCVProcessingMode mode);
  virtual QazStatus GetVProcessingMode(VexaXCVProcessingMode& mode);
  virtual QazStatus SetVFilterMode(VexaXCVVFilterMode mode);
  virtual QazStatus GetVFilterMode(VexaXCVVFilterMode& mode);
  virtual QazStatus SetVFilterEdgeMode(VexaXCVFilterEdge edge);
  virtual QazStatus GetVFilterEdgeMode(VexaXCVFilterEdge& edge);
  virtual QazStatus SetVFilterSelect(VexaXCVProcessingMode mode, double scale);
  virtual QazStatus SetVFilterSelect(uint32_t filter);
  virtual QazStatus GetVFilterSelect(uint32_t& filter);
  /// Limited to 1 to 4.
  virtual QazStatus SetNumReadStreams(uint8_t count);
  virtual QazStatus GetNumReadStreams(uint8_t& count);
  virtual QazStatus SetFrameRateConvertMode(VexaXCVFrameRateConvertMode mode);
  virtual QazStatus GetFrameRateConvertMode(VexaXCVFrameRateConvertMode& mode);
  virtual QazStatus SetFilmCadenceHack(bool enable);
  virtual QazStatus GetFilmCadenceHack(bool& enable);
  virtual QazStatus SetActiveVFilterCoefBank(VexaXCVRAMCoefficientBank bank);
  virtual QazStatus GetActiveVFilterCoefBank(VexaXCVRAMCoefficientBank& bank);
  /// The length of a line in memory: a multiple of 128, minus one.
  virtual QazStatus SetVRowBytes(uint32_t bytes);
  virtual QazStatus GetVRowBytes(uint32_t& bytes);

  virtual QazStatus SetVIncrement_UpperField(double increment);
  virtual QazStatus SetVIncrement_UpperField(int32_t raw);
  virtual QazStatus GetVIncrement_UpperField(double& increment);
  virtual QazStatus GetVIncrement_UpperField(int32_t& raw);
  virtual QazStatus SetVOffset_UpperField(double offset);
  virtual QazStatus SetVOffset_UpperField(int32_t raw);
  virtual QazStatus GetVOffset_UpperField(double& offset);
  virtual QazStatus GetVOffset_UpperField(int32_t& raw);
  virtual QazStatus SetVFirstWrite_UpperField(int16_t line);
  virtual QazStatus GetVFirstWrite_UpperField(int16_t& line);

  virtual QazStatus SetVIncrement_LowerField(double increment);
  virtual QazStatus SetVIncrement_LowerField(int32_t raw);
  virtual QazStatus GetVIncrement_LowerField(double& increment);
  virtual QazStatus GetVIncrement_LowerField(int32_t& raw);
  virtual QazStatus SetVOffset_LowerField(double offset);
  virtual QazStatus SetVOffset_LowerField(int32_t raw);
  virtual QazStatus GetVOffset_LowerField(double& offset);
  virtual QazStatus GetVOffset_LowerField(int32_t& raw);
  virtual QazStatus SetVFirstWrite_LowerField(int16_t line);
  virtual QazStatus GetVFirstWrite_LowerField(int16_t& line);

  // The deinterlacer.

  virtual QazStatus SetDeinterlaceMode(VexaXCVDeinterlaceMode mode);
  virtual QazStatus GetDeinterlaceMode(VexaXCVDeinterlaceMode& mode);
  virtual QazStatus SetMotionDetectMode(VexaXCVMotionDetectMode mode);
  virtual QazStatus GetMotionDetectMode(VexaXCVMotionDetectMode& mode);
  virtual QazStatus SetDeinterlaceAltFieldMode(VexaXCVDeinterlaceAltField field);
  virtual QazStatus GetDeinterlaceAltFieldMode(VexaXCVDeinterlaceAltField& field);
  virtual QazStatus SetDeinterlaceMotionThreshold(uint8_t threshold);
  virtual QazStatus GetDeinterlaceMotionThreshold(uint8_t& threshold);
  virtual QazStatus SetDeinterlaceMotionGain(uint8_t gain);
  virtual QazStatus GetDeinterlaceMotionGain(uint8_t& gain);
  virtual QazStatus SetDeinterlaceVerticalBias(uint8_t bias);
  virtual QazStatus GetDeinterlaceVerticalBias(uint8_t& bias);

  // The edges of the crop window in destination pixels and lines, raw as s11.4. From 2048 on they wrap.

  virtual QazStatus SetCropRightPosition(double position);
  virtual QazStatus SetCropRightPosition(int16_t raw);
  virtual QazStatus GetCropRightPosition(double& position);
  virtual QazStatus GetCropRightPosition(int16_t& raw);
  virtual QazStatus SetCropLeftPosition(double position);
  virtual QazStatus SetCropLeftPosition(int16_t raw);
  virtual QazStatus GetCropLeftPosition(double& position);
  virtual QazStatus GetCropLeftPosition(int16_t& raw);
  virtual QazStatus SetCropBottomPosition(double position);
  virtual QazStatus SetCropBottomPosition(int16_t raw);
  virtual QazStatus GetCropBottomPosition(double& position);
  virtual QazStatus GetCropBottomPosition(int16_t& raw);
  virtual QazStatus SetCropTopPosition(double position);
  virtual QazStatus SetCropTopPosition(int16_t raw);
  virtual QazStatus GetCropTopPosition(double& position);
  virtual QazStatus GetCropTopPosition(int16_t& raw);

  // The colour space converter. Coefficients are named by output, then input, and are raw as s7.24.

  virtual QazStatus SetColorSpaceConverterBypass(VexaXCVCSCBypass bypass);
  virtual QazStatus GetColorSpaceConverterBypass(VexaXCVCSCBypass& bypass);
  /// The block has no offsets, and its Y column is 1, 0, 0. `GetCSC` reports the preset of the last matrix that this
  /// object wrote, or `Custom` once it has written a single coefficient. Both stop at the first coefficient whose
  /// setter or getter does not give success itself, and return its status.
  virtual QazStatus SetCSC(const VexaCSCMatrix& matrix);
  virtual QazStatus GetCSC(VexaCSCMatrix& matrix);
  virtual QazStatus SetCSC_Y_Cb_Coefficient(double coefficient);
  virtual QazStatus SetCSC_Y_Cb_Coefficient(int32_t raw);
  virtual QazStatus GetCSC_Y_Cb_Coefficient(double& coefficient);
  virtual QazStatus GetCSC_Y_Cb_Coefficient(int32_t& raw);
  virtual QazStatus SetCSC_Y_Cr_Coefficient(double coefficient);
  virtual QazStatus SetCSC_Y_Cr_Coefficient(int32_t raw);
  virtual QazStatus GetCSC_Y_Cr_Coefficient(double& coefficient);
  virtual QazStatus GetCSC_Y_Cr_Coefficient(int32_t& raw);
  virtual QazStatus SetCSC_Cb_Cb_Coefficient(double coefficient);
  virtual QazStatus SetCSC_Cb_Cb_Coefficient(int32_t raw);
  virtual QazStatus GetCSC_Cb_Cb_Coefficient(double& coefficient);
  virtual QazStatus GetCSC_Cb_Cb_Coefficient(int32_t& raw);
  virtual QazStatus SetCSC_Cb_Cr_Coefficient(double coefficient);
  virtual QazStatus SetCSC_Cb_Cr_Coefficient(int32_t raw);
  virtual QazStatus GetCSC_Cb_Cr_Coefficient(double& coefficient);
  virtual QazStatus GetCSC_Cb_Cr_Coefficient(int32_t& raw);
  virtual QazStatus SetCSC_Cr_Cb_Coefficient(double coefficient);
  virtual QazStatus SetCSC_Cr_Cb_Coefficient(int32_t raw);
  virtual QazStatus GetCSC_Cr_Cb_Coefficient(double& coefficient);
  virtual QazStatus GetCSC_Cr_Cb_Coefficient(int32_t& raw);
  virtual QazStatus SetCSC_Cr_Cr_Coefficient(double coefficient);
  virtual QazStatus SetCSC_Cr_Cr_Coefficient(int32_t raw);
  virtual QazStatus GetCSC_Cr_Cr_Coefficient(double& coefficient);
  virtual QazStatus GetCSC_Cr_Cr_Coefficient(int32_t& raw);

  // The counter presets of the three sync generators, in pixel clocks and lines.

  virtual QazStatus SetSyncGenerator_Mid_HPhase(uint16_t phase);
  virtual QazStatus GetSyncGenerator_Mid_HPhase(uint16_t& phase);
  virtual QazStatus SetSyncGenerator_Mid_VPhase(uint16_t phase);
  virtual QazStatus GetSyncGenerator_Mid_VPhase(uint16_t& phase);
  virtual QazStatus SetSyncGenerator_Out_HPhase(uint16_t phase);
  virtual QazStatus GetSyncGenerator_Out_HPhase(uint16_t& phase);
  virtual QazStatus SetSyncGenerator_Out_VPhase(uint16_t phase);
  virtual QazStatus GetSyncGenerator_Out_VPhase(uint16_t& phase);
  virtual QazStatus SetSyncGenerator_Final_HPhase(uint16_t phase);
  virtual QazStatus GetSyncGenerator_Final_HPhase(uint16_t& phase);
  virtual QazStatus SetSyncGenerator_Final_VPhase(uint16_t phase);
  virtual QazStatus GetSyncGenerator_Final_VPhase(uint16_t& phase);

  // The source raster. Its lines are converter lines; see ConvertSmpteLineNumberToXCVLineNumber.

  /// Writes all but the extra blanking and the prefill lines, up to the first failure. With the flag, two progressive
  /// frames make one raster. The getter finds the format as `GetVideoFormat` does; its flag pointer may be null.
  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration, bool progressiveFromInterlace);
  virtual QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration, bool* progressiveFromInterlace);
  virtual QazStatus SetSourceVideoFieldDominance(VexaXCVFieldDominance dominance);
  virtual QazStatus GetSourceVideoFieldDominance(VexaXCVFieldDominance& dominance);
  virtual QazStatus SetSourceVideoContent(VexaXCVVideoContent content);
  virtual QazStatus GetSourceVideoContent(VexaXCVVideoContent& content);
  virtual QazStatus SetSourceVideoScan(VexaXCVVideoScan scan);
  virtual QazStatus GetSourceVideoScan(VexaXCVVideoScan& scan);
  virtual QazStatus SetSourceVideoHCadence(uint8_t cadence);
  virtual QazStatus GetSourceVideoHCadence(uint8_t& cadence);
  virtual QazStatus SetSourceVideoNumLinesExtraBlankingF1(uint8_t lines);
  virtual QazStatus GetSourceVideoNumLinesExtraBlankingF1(uint8_t& lines);
  virtual QazStatus SetSourceVideoNumLinesExtraBlankingF2(uint8_t lines);
  virtual QazStatus GetSourceVideoNumLinesExtraBlankingF2(uint8_t& lines);
  virtual QazStatus SetSourceVideoTotalHClocks(uint16_t clocks);
  virtual QazStatus GetSourceVideoTotalHClocks(uint16_t& clocks);
  virtual QazStatus SetSourceVideoActivePixels(uint16_t pixels);
  virtual QazStatus GetSourceVideoActivePixels(uint16_t& pixels);
  virtual QazStatus SetSourceVideoTotalLines(uint16_t lines);
  virtual QazStatus GetSourceVideoTotalLines(uint16_t& lines);
  virtual QazStatus SetSourceVideoActiveLines(uint16_t lines);
  virtual QazStatus GetSourceVideoActiveLines(uint16_t& lines);
  virtual QazStatus SetSourceVideoBlankingStartF1(uint16_t line);
  virtual QazStatus GetSourceVideoBlankingStartF1(uint16_t& line);
  virtual QazStatus SetSourceVideoBlankingStartF2(uint16_t line);
  virtual QazStatus GetSourceVideoBlankingStartF2(uint16_t& line);
  virtual QazStatus SetSourceVideoBlankingEndF1(uint16_t line);
  virtual QazStatus GetSourceVideoBlankingEndF1(uint16_t& line);
  virtual QazStatus SetSourceVideoBlankingEndF2(uint16_t line);
  virtual QazStatus GetSourceVideoBlankingEndF2(uint16_t& line);
  virtual QazStatus SetSourceVideoPrefillLineF1(uint16_t line);
  virtual QazStatus GetSourceVideoPrefillLineF1(uint16_t& line);
  virtual QazStatus SetSourceVideoPrefillLineF2(uint16_t line);
  virtual QazStatus GetSourceVideoPrefillLineF2(uint16_t& line);
  virtual QazStatus SetSourceVideoFieldIDStartLineF1(uint16_t line);
  virtual QazStatus GetSourceVideoFieldIDStartLineF1(uint16_t& line);
  virtual QazStatus SetSourceVideoFieldIDStartLineF2(uint16_t line);
  virtual QazStatus GetSourceVideoFieldIDStartLineF2(uint16_t& line);

  // The destination raster, likewise.

  /// Goes on after a failure, and gives the first.
  virtual QazStatus SetDestinationConfiguration(const VexaVideoConfiguration* configuration, bool twoFrameCadence);
  virtual QazStatus GetDestinationConfiguration(VexaVideoConfiguration* configuration, bool* twoFrameCadence);
  virtual QazStatus SetDestinationVideoFieldDominance(VexaXCVFieldDominance dominance);
  virtual QazStatus GetDestinationVideoFieldDominance(VexaXCVFieldDominance& dominance);
  virtual QazStatus SetDestinationVideoContent(VexaXCVVideoContent content);
  virtual QazStatus GetDestinationVideoContent(VexaXCVVideoContent& content);
  virtual QazStatus SetDestinationVideoScan(VexaXCVVideoScan scan);
  virtual QazStatus GetDestinationVideoScan(VexaXCVVideoScan& scan);
  virtual QazStatus SetDestinationVideoHCadence(uint8_t cadence);
  virtual QazStatus GetDestinationVideoHCadence(uint8_t& cadence);
  virtual QazStatus SetDestinationVideoTotalHClocks(uint16_t clocks);
  virtual QazStatus GetDestinationVideoTotalHClocks(uint16_t& clocks);
  virtual QazStatus SetDestinationVideoActivePixels(uint16_t pixels);
  virtual QazStatus GetDestinationVideoActivePixels(uint16_t& pixels);
  virtual QazStatus SetDestinationVideoTotalLines(uint16_t lines);
  virtual QazStatus GetDestinationVideoTotalLines(uint16_t& lines);
  virtual QazStatus SetDestinationVideoActiveLines(uint16_t lines);
  virtual QazStatus GetDestinationVideoActiveLines(uint16_t& lines);
  virtual QazStatus SetDestinationVideoBlankingStartF1(uint16_t line);
  virtual QazStatus GetDestinationVideoBlankingStartF1(uint16_t& line);
  virtual QazStatus SetDestinationVideoBlankingStartF2(uint16_t line);
  virtual QazStatus GetDestinationVideoBlankingStartF2(uint16_t& line);
  virtual QazStatus SetDestinationVideoBlankingEndF1(uint16_t line);
  virtual QazStatus GetDestinationVideoBlankingEndF1(uint16_t& line);
  virtual QazStatus SetDestinationVideoBlankingEndF2(uint16_t line);
  virtual QazStatus GetDestinationVideoBlankingEndF2(uint16_t& line);
  virtual QazStatus SetDestinationVideoPrefillLineF1(uint16_t line);
  virtual QazStatus GetDestinationVideoPrefillLineF1(uint16_t& line);
  virtual QazStatus SetDestinationVideoPrefillLineF2(uint16_t line);
  virtual QazStatus GetDestinationVideoPrefillLineF2(uint16_t& line);
  virtual QazStatus SetDestinationVideoFieldIDStartLineF1(uint16_t line);
  virtual QazStatus GetDestinationVideoFieldIDStartLineF1(uint16_t& line);
  virtual QazStatus SetDestinationVideoFieldIDStartLineF2(uint16_t line);
  virtual QazStatus GetDestinationVideoFieldIDStartLineF2(uint16_t& line);

  /// The format of a raster, or Unknown. Of a rate and its 1001 twin it gives the twin.
  VexaVideoFormat GetVideoFormat(uint16_t activePixels, uint16_t activeLines, uint16_t totalHClocks,
                                 VexaXCVVideoScan scan, VexaXCVVideoContent content);

  // Single coefficients, raw as s15.16. A processor has 64 filters of 16 slots. Writing the data advances the slot.

  virtual QazStatus SetFilterCoefficientAddress(VexaXCVVideoProcessor processor, uint8_t filter, uint8_t slot);
  virtual QazStatus GetFilterCoefficientAddress(VexaXCVVideoProcessor& processor, uint8_t& filter, uint8_t& slot);
  virtual QazStatus SetFilterCoefficient(VexaXCVVideoProcessor processor, uint8_t filter, uint8_t slot,
                                         double coefficient);
  virtual QazStatus SetFilterCoefficient(VexaXCVVideoProcessor processor, uint8_t filter, uint8_t slot, int32_t raw);
  virtual QazStatus SetFilterCoefficientData(double coefficient);
  virtual QazStatus SetFilterCoefficientData(int32_t raw);
  virtual QazStatus GetFilterCoefficient(VexaXCVVideoProcessor processor, uint8_t filter, uint8_t slot,
                                         double& coefficient);
  virtual QazStatus GetFilterCoefficient(VexaXCVVideoProcessor processor, uint8_t filter, uint8_t slot, int32_t& raw);
  virtual QazStatus GetFilterCoefficientData(double& coefficient);
  virtual QazStatus GetFilterCoefficientData(int32_t& raw);

  // The video buffer. The getters of an `unsigned int` other than `GetMemoryBaseAddress` read straight into it, so
  // that after a failed read it holds what the register cache gave.

  virtual QazStatus SetMemoryBaseAddress(uint32_t address);
  virtual QazStatus GetMemoryBaseAddress(uint32_t& address);
  virtual QazStatus GetXCV_CurrentWriteFieldIndex(uint8_t& index);
  virtual QazStatus GetXCV_CurrentReadFieldIndex(uint8_t& index);
  virtual QazStatus GetXCV_MaxVBuffFieldIndex(uint8_t& index);
  virtual QazStatus GetXCV_SourceFieldID(uint32_t& fieldID);
  virtual QazStatus GetXCV_DestinationFieldID(uint32_t& fieldID);
  virtual QazStatus GetUIFreezeStatus(uint32_t& frozen);
  virtual QazStatus GetBadVideoFreezeStatus(uint32_t& frozen);
  virtual QazStatus GetCurrentReadFrameIndex(uint8_t& index);
  virtual QazStatus GetPreviousReadFrameIndex(uint8_t& index);
  virtual QazStatus GetCurrentWriteFrameIndex(uint8_t& index);
  virtual QazStatus GetPreviousWriteFrameIndex(uint8_t& index);

  // The delay measurement, in the hardware's own units.

  virtual QazStatus GetMeasuredVideoDelay(uint32_t& delay);
  virtual QazStatus GetVideoDelayMeasureCoasting(uint32_t& coasting);
  virtual QazStatus SetVideoDelayMeasureOffset(uint32_t offset);
  virtual QazStatus GetVideoDelayMeasureOffset(uint32_t& offset);
  /// Sets the mode that suits the two frame rates, and reports it in `mode`.
  virtual QazStatus SetVideoDelayMeasureMode(const VexaVideoConfiguration* source,
                                             const VexaVideoConfiguration* destination,
                                             VexaXCVVideoDelayMeasureMode& mode);
  virtual QazStatus SetVideoDelayMeasureMode(VexaXCVVideoDelayMeasureMode mode);
  virtual QazStatus GetVideoDelayMeasureMode(VexaXCVVideoDelayMeasureMode& mode);

  // The caption down-converter.

  virtual QazStatus SetCaptionDownconvertEnable(bool enable);
  virtual QazStatus GetCaptionDownconvertEnable(bool& enable);
  virtual QazStatus SetCaptionDownconvertSetupLevel(VexaXCVCaptionDownconvertSetup setup);
  virtual QazStatus GetCaptionDownconvertSetupLevel(VexaXCVCaptionDownconvertSetup& setup);
  virtual QazStatus GetCaptionDownconvertInputDataPresent(bool& present);
  virtual QazStatus GetCaptionDownconvertHardwarePresent(bool& present);

  /// The input, as a source or as the board's select code for it. `GetVideoSource` decodes only a code whose read
  /// answered `QAZ_STATUS_SUCCESS` itself, and hands back any other status.
  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);
  virtual QazStatus SetXCV_InputSelect(uint8_t code);
  virtual QazStatus GetXCV_InputSelect(uint8_t& code);

  virtual QazStatus SetXCV_DebugRegister(uint32_t word);
  virtual QazStatus GetXCV_DebugRegister(uint32_t& word);

  /// The fixed-point formats. A value is cut toward zero, after half a unit is added if `round` asks for it, whatever
  /// the sign. It saturates at 32 bits, of which s11.4 keeps the low 16. A NaN gives 0.
  int32_t ConvertFloatToInt_s15p16(double value, bool round);
  double ConvertInt_s15p16ToFloat(int32_t raw);
  int16_t ConvertFloatToInt_s11p4(double value, bool round);
  double ConvertInt_s11p4ToFloat(int16_t raw);
  virtual int32_t ConvertFloatToInt_s7p24(double value);
  virtual double ConvertInt_s7p24ToFloat(int32_t raw);

  /// In pixel clocks.
  static uint32_t GetOutputProcLength() { return vexa::xcv::GetOutputProcLength(); }
  static uint32_t GetMaxNumFrameOffset() { return VEXA_XCV_MaxFrameOffset; }

  /// The converter's line 1 is the first of the vertical blanking.
  static uint16_t ConvertSmpteLineNumberToXCVLineNumber(uint16_t line, VexaVideoStandard standard);
  /// Wrap a value into 1 to `totalLines`, and into 0 to `modulus` - 1.
  static uint16_t ModuloLines(int32_t line, uint32_t totalLines);
  static uint32_t ModuloPos(int32_t value, uint32_t modulus);

 private:
  static constexpr bool kRounded = true;
  static constexpr bool kTruncated = false;

  QazStatus GetS15p16(QazStatus (VexaXCVWidget::*getRaw)(int32_t&), double& value);
  QazStatus GetS11p4(QazStatus (VexaXCVWidget::*getRaw)(int16_t&), double& value);
  QazStatus GetS7p24(QazStatus (VexaXCVWidget::*getRaw)(int32_t&), double& value);
  void DescribeRaster(const char* side, uint32_t raster);

  VexaCSCMatrix_Preset mCSCPreset = VEXA_CSCMatrix_Preset_Custom;
  VexaXCVFilterCoefsType mFilterCoefsType = VEXA_XCV_FilterCoefsType_Stepped;
};
