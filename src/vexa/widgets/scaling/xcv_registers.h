#pragma once

#include <algorithm>

#include "vexa/common/code_table.h"
#include "vexa/device/registers/register_bank.h"
#include "vexa/widgets/scaling/xcv_widget.h"

namespace vexa::xcv {

/// The one field of a register, which has the same name.
constexpr Field Sole(uint32_t offset, uint32_t width, const char* name) {
  return Register{offset}.Bits(0, width - 1, name);
}

inline constexpr NamedValue kProcessingOrderNames[] = {{0, "HBeforeV"}, {1, "VBeforeH"}};
inline constexpr NamedValue kFreezeModeNames[] = {{0, "Frame"}, {1, "Field"}};
inline constexpr NamedValue kVideoIgnoreEnableNames[] = {{0, "VideoIgnore Disable"}, {1, "VideoIgnore Enable"}};
inline constexpr NamedValue kFilterCoefficientMemoryTypeNames[] = {{0, "ROM"}, {1, "RAM"}};
inline constexpr Register kMode1{0, "Mode1"};
inline constexpr Field kProcessingOrder = kMode1.Bit(0, "ProcessingOrder", kProcessingOrderNames);
inline constexpr Field kFreeze = kMode1.Bit(4, "Freeze", kOffOn);
inline constexpr Field kFreezeMode = kMode1.Bit(8, "FreezeMode", kFreezeModeNames);
inline constexpr Field kFreezeLastGoodFrame = kMode1.Bit(12, "FreezeLastGoodFrame", kOffOn);
inline constexpr Field kFreezeLastGoodFrameHold = kMode1.Bits(16, 19, "FreezeLastGoodFrameHold");
inline constexpr Field kVideoIgnoreEnable = kMode1.Bit(20, "VideoIgnoreEnable", kVideoIgnoreEnableNames);
inline constexpr Field kFilterCoefficientMemoryType =
    kMode1.Bit(28, "FilterCoefficientMemoryType", kFilterCoefficientMemoryTypeNames);

inline constexpr Register kMode2{1, "Mode2"};
inline constexpr Field kNumHardwareChannels = kMode2.Bits(0, 1, "NumHardwareChannels");
inline constexpr Field kFrameOffset = kMode2.Bits(4, 7, "FrameOffset");

inline constexpr NamedValue kHProcessingModeNames[] = {{0, "Downscale"}, {1, "Upscale"}};
inline constexpr NamedValue kHFilterModeNames[] = {{0, "H Filter Filter"}, {1, "H Filter Interpolator"}};
inline constexpr NamedValue kHFilterEdgeNames[] = {{0, "FilterEdgeBlack"}, {1, "FilterEdgeExtend"}};
inline constexpr NamedValue kHFilterSelectNames[] = {
    {0, "HFilter Interpolator"}, {16, "HFilter Unity"}, {17, "HFilter 0p75"},
    {18, "HFilter 0p5625"},      {19, "HFilter 0p64"},  {20, "HFilter 0p50"},
    {21, "HFilter 0p43"},        {22, "HFilter 0p375"}, {23, "HFilter 0p66"},
};
inline constexpr NamedValue kHActiveCoefBankSelectNames[] = {{0, "CoefficientBank A"}, {1, "CoefficientBank B"}};
inline constexpr Register kHProcMode{2, "H Proc Mode"};
inline constexpr Field kHProcessingMode = kHProcMode.Bit(0, "H Processing Mode", kHProcessingModeNames);
inline constexpr Field kHFilterMode = kHProcMode.Bit(4, "H Filter Mode", kHFilterModeNames);
inline constexpr Field kHFilterEdge = kHProcMode.Bit(8, "H Filter Edge", kHFilterEdgeNames);
inline constexpr Field kHFilterSelect = kHProcMode.Bits(12, 17, "H Filter Select", kHFilterSelectNames);
inline constexpr Field kHActiveCoefBankSelect =
    kHProcMode.Bit(28, "H ActiveCoefBank Select", kHActiveCoefBankSelectNames);

inline constexpr Field kHIncrementY = Sole(3, 32, "H Increment Y").Signed();
inline constexpr Field kHOffsetY = Sole(4, 32, "H Offset Y").Signed();
inline constexpr Field kHFirstWriteY = Sole(5, 12, "H FirstWrite Y").Signed();
inline constexpr Field kHIncrementC = Sole(6, 32, "H Increment C").Signed();
inline constexpr Field kHOffsetC = Sole(7, 32, "H Offset C").Signed();
inline constexpr Field kHFirstWriteC = Sole(8, 12, "H FirstWrite C").Signed();

inline constexpr NamedValue kVFilterModeNames[] = {
    {0, "VFilter Filter"}, {1, "VFilter Interpolate Field"}, {2, "VFilter Interpolate Frame"}};
inline constexpr NamedValue kVFilterSelectNames[] = {
    {0, "VFilter Interpolator"}, {16, "VFilter Unity"}, {17, "VFilter 0p75"}, {18, "VFilter 0p86"},
    {19, "VFilter 0p506"},       {20, "VFilter 0p675"}, {21, "VFilter 0p58"}, {22, "VFilter 0p60"},
    {23, "VFilter 0p80"},        {24, "VFilter 0p688"}, {25, "VFilter 0p34"}, {26, "VFilter 0p45"},
    {27, "VFilter 0p387"},       {28, "VFilter 0p40"},  {29, "VFilter 0p53"}, {30, "VFilter 0p46"},
};
inline constexpr NamedValue kVFrameRateConvertModeNames[] = {
    {0, "FrameRateConvert TrackSource"},    {1, "FrameRateConvert F2 Incr"},        {2, "FrameRateConvert F2 Hold"},
    {3, "FrameRateConvert F2 Swap"},        {4, "FrameRateConvert F2 New"},         {5, "FrameRateConvert F2 2xTo1x"},
    {6, "FrameRateConvert F2 2xTo1x Hold"}, {7, "FrameRateConvert F2 2xTo1x Swap"},
};
inline constexpr Register kVProcMode1{9, "V Proc Mode1"};
inline constexpr Field kVProcessingMode = kVProcMode1.Bit(0, "V Processing Mode");
inline constexpr Field kVFilterMode = kVProcMode1.Bits(4, 5, "V Filter Mode", kVFilterModeNames);
inline constexpr Field kVFilterEdge = kVProcMode1.Bit(8, "V Filter Edge");
inline constexpr Field kVFilterSelect = kVProcMode1.Bits(12, 17, "V Filter Select", kVFilterSelectNames);
inline constexpr Field kVNumReadStreams = kVProcMode1.Bits(20, 21, "V Num ReadStreams");
inline constexpr Field kVFrameRateConvertMode =
    kVProcMode1.Bits(24, 26, "V FrameRateConvert Mode", kVFrameRateConvertModeNames);
inline constexpr Field kFilmCadenceHack = kVProcMode1.Bit(27, "FilmCadenceHack", kOffOn);
inline constexpr Field kVActiveCoefBankSelect = kVProcMode1.Bit(28, "V ActiveCoefBank Select");

inline constexpr Register kVProcMode2{10, "V Proc Mode2"};
inline constexpr Field kVRowBytes = kVProcMode2.Bits(0, 12, "V RowBytes");

inline constexpr Field kVIncrementUpperField = Sole(11, 32, "V Increment UpperField").Signed();
inline constexpr Field kVOffsetUpperField = Sole(12, 32, "V Offset UpperField").Signed();
inline constexpr Field kVFirstWriteUpperField = Sole(13, 12, "V FirstWrite UpperField").Signed();
inline constexpr Field kVIncrementLowerField = Sole(14, 32, "V Increment LowerField").Signed();
inline constexpr Field kVOffsetLowerField = Sole(15, 32, "V Offset LowerField").Signed();
inline constexpr Field kVFirstWriteLowerField = Sole(16, 12, "V FirstWrite LowerField").Signed();

inline constexpr NamedValue kDeinterlaceModeNames[] = {
    {0, "DeinterlaceMode V VertAvg"}, {1, "DeinterlaceMode V VTMedian"}, {2, "DeinterlaceMode V TemporalMedian"},
    {3, "DeinterlaceMode D VertAvg"}, {4, "DeinterlaceMode D VTMedian"}, {5, "DeinterlaceMode D TemporalMedian"},
};
inline constexpr NamedValue kMotionDetectModeNames[] = {
    {0, "MotionDetectMode Off"},
    {1, "MotionDetectMode 3Field"},
    {2, "MotionDetectMode 4Field"},
    {7, "MotionDetectMode On"},
};
inline constexpr NamedValue kDeinterlaceAltFieldNames[] = {{0, "Deinterlacer AltField Next"},
                                                           {1, "Deinterlacer AltField Prev"}};
inline constexpr Register kDeinterlacerMode{17, "Deinterlacer Mode"};
inline constexpr Field kDeinterlaceMode = kDeinterlacerMode.Bits(0, 2, "Deinterlace Mode", kDeinterlaceModeNames);
inline constexpr Field kMotionDetectMode = kDeinterlacerMode.Bits(4, 6, "MotionDetect Mode", kMotionDetectModeNames);
inline constexpr Field kDeinterlaceAltField =
    kDeinterlacerMode.Bit(8, "Deinterlace AltField", kDeinterlaceAltFieldNames);

inline constexpr Register kDeinterlacerControl{18, "Deinterlacer Control"};
inline constexpr Field kDeinterlaceMotionThreshold = kDeinterlacerControl.Bits(0, 7, "Deinterlace MotionThreshold");
inline constexpr Field kDeinterlaceMotionGain = kDeinterlacerControl.Bits(8, 15, "Deinterlace MotionGain");
inline constexpr Field kDeinterlaceVerticalBias = kDeinterlacerControl.Bits(16, 23, "Deinterlace VerticalBias");

inline constexpr Register kCropMode{19, "Crop Mode"};

inline constexpr Register kCropLeftRightPosition{20, "Crop LeftRightPosition"};
inline constexpr Field kCropRightPosition = kCropLeftRightPosition.Bits(0, 15, "Crop Right Position").Signed();
inline constexpr Field kCropLeftPosition = kCropLeftRightPosition.Bits(16, 31, "Crop Left Position").Signed();

inline constexpr Register kCropTopBottomPosition{21, "Crop TopBottomPosition"};
inline constexpr Field kCropBottomPosition = kCropTopBottomPosition.Bits(0, 15, "Crop Bottom Position").Signed();
inline constexpr Field kCropTopPosition = kCropTopBottomPosition.Bits(16, 31, "Crop Top Position").Signed();

inline constexpr Register kCSCMode{22, "CSC Mode"};
inline constexpr Field kCSCBypass = kCSCMode.Bit(0, "CSC Bypass", kOffOn);

inline constexpr Field kCSCYCbCoefficient = Sole(23, 32, "CSC Y Cb Coefficient").Signed();
inline constexpr Field kCSCYCrCoefficient = Sole(24, 32, "CSC Y Cr Coefficient").Signed();
inline constexpr Field kCSCCbCbCoefficient = Sole(25, 32, "CSC Cb Cb Coefficient").Signed();
inline constexpr Field kCSCCbCrCoefficient = Sole(26, 32, "CSC Cb Cr Coefficient").Signed();
inline constexpr Field kCSCCrCbCoefficient = Sole(27, 32, "CSC Cr Cb Coefficient").Signed();
inline constexpr Field kCSCCrCrCoefficient = Sole(28, 32, "CSC Cr Cr Coefficient").Signed();

inline constexpr Register kSyncGenMidPhase{29, "SyncGen MidPhase"};
inline constexpr Field kSyncGenMidHPhase = kSyncGenMidPhase.Bits(0, 13, "SyncGen Mid HPhase");
inline constexpr Field kSyncGenMidVPhase = kSyncGenMidPhase.Bits(16, 27, "SyncGen Mid VPhase");

inline constexpr Register kSyncGenOutPhase{30, "SyncGen OutPhase"};
inline constexpr Field kSyncGenOutHPhase = kSyncGenOutPhase.Bits(0, 13, "SyncGen Out HPhase");
inline constexpr Field kSyncGenOutVPhase = kSyncGenOutPhase.Bits(16, 27, "SyncGen Out VPhase");

inline constexpr Register kSyncGenFinalPhase{31, "SyncGen FinalPhase"};
inline constexpr Field kSyncGenFinalHPhase = kSyncGenFinalPhase.Bits(0, 13, "SyncGen Final HPhase");
inline constexpr Field kSyncGenFinalVPhase = kSyncGenFinalPhase.Bits(16, 27, "SyncGen Final VPhase");

// The two rasters have the same registers. These count from the start of a raster, and their names follow "Source " or
// "Destination ". Only the source has extra blanking.
inline constexpr uint32_t kSourceRaster = 32;
inline constexpr uint32_t kDestinationRaster = 39;

inline constexpr NamedValue kFieldDominanceNames[] = {{0, "FieldDominance Upper"}, {1, "FieldDominance Lower"}};
inline constexpr NamedValue kProgressiveContentNames[] = {{0, "InterlacedContent"}, {1, "ProgressiveContent"}};
inline constexpr NamedValue kProgressiveScanNames[] = {
    {0, "InterlacedScan"},
    {1, "ProgressiveScan"},
    {2, "ProgScanUndefined"},
    {3, "ProgressiveTwoFrameCadence"},
};
inline constexpr Register kRasterMode{0, "Mode"};
inline constexpr Field kFieldDominance = kRasterMode.Bit(0, "FieldDominance", kFieldDominanceNames);
inline constexpr Field kProgressiveContent = kRasterMode.Bit(4, "ProgressiveContent", kProgressiveContentNames);
inline constexpr Field kProgressiveScan = kRasterMode.Bits(8, 9, "ProgressiveScan", kProgressiveScanNames);
inline constexpr Field kHCadence = kRasterMode.Bits(12, 14, "HCadence");
inline constexpr Field kExtraBlankingF2 = kRasterMode.Bits(16, 18, "ExtraBlanking F2");
inline constexpr Field kExtraBlankingF1 = kRasterMode.Bits(20, 22, "ExtraBlanking F1");

inline constexpr Register kRasterHParams{1, "H Params"};
inline constexpr Field kHTotalPixels = kRasterHParams.Bits(0, 13, "H TotalPixels");
inline constexpr Field kHActivePixels = kRasterHParams.Bits(16, 29, "H ActivePixels");

inline constexpr Register kRasterVParams{2, "V Params"};
inline constexpr Field kVTotalLines = kRasterVParams.Bits(0, 11, "V TotalLines");
inline constexpr Field kVActiveLines = kRasterVParams.Bits(16, 27, "V ActiveLines");

inline constexpr Register kRasterVBlankingStart{3, "VBlanking Start"};
inline constexpr Field kVBLStartF2 = kRasterVBlankingStart.Bits(0, 11, "VBL Start F2");
inline constexpr Field kVBLStartF1 = kRasterVBlankingStart.Bits(16, 27, "VBL Start F1");

inline constexpr Register kRasterVBlankingEnd{4, "VBlanking End"};
inline constexpr Field kVBLEndF2 = kRasterVBlankingEnd.Bits(0, 11, "VBL End F2");
inline constexpr Field kVBLEndF1 = kRasterVBlankingEnd.Bits(16, 27, "VBL End F1");

inline constexpr Register kRasterVPrefill{5, "VPrefill"};
inline constexpr Field kVPrefillF2 = kRasterVPrefill.Bits(0, 11, "V Prefill F2");
inline constexpr Field kVPrefillF1 = kRasterVPrefill.Bits(16, 27, "V Prefill F1");

inline constexpr Register kRasterFieldID{6, "FieldID"};
inline constexpr Field kFieldIDF2 = kRasterFieldID.Bits(0, 11, "FieldID F2");
inline constexpr Field kFieldIDF1 = kRasterFieldID.Bits(16, 27, "FieldID F1");

inline constexpr NamedValue kFilterCoefficientProcNames[] = {{0, "FilterCoefProc H"}, {1, "FilterCoefProc V"}};
inline constexpr Register kFilterCoefficientAddressWord{46, "Filter Coefficient Address"};
inline constexpr Field kFilterCoefficientAddress =
    kFilterCoefficientAddressWord.Bits(0, 16, "Filter Coefficient Address").Decimal();
inline constexpr Field kFilterCoefficientProc =
    kFilterCoefficientAddressWord.Bit(16, "Filter Coefficient Proc", kFilterCoefficientProcNames);
inline constexpr Field kFilterCoefficientFilter =
    kFilterCoefficientAddressWord.Bits(8, 13, "Filter Coefficient Filter");
inline constexpr Field kFilterCoefficientCoef = kFilterCoefficientAddressWord.Bits(0, 3, "Filter Coefficient Coef");

inline constexpr Field kFilterCoefficientData = Sole(47, 32, "Filter Coefficient Data").Signed();

inline constexpr NamedValue kBadVideoFreezeStatusNames[] = {{0, "VBuffer Status NoFreeze"},
                                                            {1, "VBuffer Status Frozen"}};
inline constexpr Register kVBufferStatus1{48, "VBuffer Status1"};
inline constexpr Field kCurrentWriteIndex = kVBufferStatus1.Bits(0, 4, "VBuffer Current Write Index");
inline constexpr Field kCurrentReadIndex = kVBufferStatus1.Bits(8, 12, "VBuffer Current Read Index");
inline constexpr Field kMaxFieldIndex = kVBufferStatus1.Bits(16, 20, "VBuffer Max Field Index");
inline constexpr Field kSourceFieldID = kVBufferStatus1.Bit(24, "VBuffer SourceFieldID");
inline constexpr Field kDestinationFieldID = kVBufferStatus1.Bit(25, "VBuffer DestinationFieldID");
inline constexpr Field kUIFreezeStatus = kVBufferStatus1.Bit(28, "VBuffer UI Freeze Status");
inline constexpr Field kBadVideoFreezeStatus =
    kVBufferStatus1.Bit(29, "VBuffer Bad Video Freeze Status", kBadVideoFreezeStatusNames);

inline constexpr Register kVBufferStatus2{49, "VBuffer Status2"};
inline constexpr Field kCurrentReadFrameIndex = kVBufferStatus2.Bits(0, 4, "VBuffer Current Read Frame Index");
inline constexpr Field kPreviousReadFrameIndex = kVBufferStatus2.Bits(8, 12, "VBuffer Previous Read Frame Index");
inline constexpr Field kCurrentWriteFrameIndex = kVBufferStatus2.Bits(16, 20, "VBuffer Current Write Frame Index");
inline constexpr Field kPreviousWriteFrameIndex = kVBufferStatus2.Bits(24, 28, "VBuffer Previous Write Frame Index");

inline constexpr NamedValue kVideoDelayCoastingNames[] = {{0, "Video Delay Measure Updating"},
                                                          {1, "Video Delay Measure Coasting"}};
inline constexpr NamedValue kVideoDelayMeasureModeNames[] = {{0, "Normal"}, {1, "1xTo2x"}, {2, "Constant"}};
inline constexpr Register kVideoDelayMeasure{50, "Video Delay Measure"};
inline constexpr Field kVideoDelayMeasuredDelay = kVideoDelayMeasure.Bits(0, 14, "Video Delay Measured Delay");
inline constexpr Field kVideoDelayCoasting =
    kVideoDelayMeasure.Bit(15, "Video Delay Coasting", kVideoDelayCoastingNames);
inline constexpr Field kVideoDelayOffset = kVideoDelayMeasure.Bits(16, 27, "Video Delay Offset");
inline constexpr Field kVideoDelayMeasureMode =
    kVideoDelayMeasure.Bits(28, 29, "Video Delay Measure Mode", kVideoDelayMeasureModeNames);

inline constexpr Field kMemoryBaseAddress = Sole(51, 32, "MemoryBaseAddress").Decimal();

inline constexpr NamedValue kCaptionSetupLevelNames[] = {{0, "CaptionDownconvertSetup 525i"},
                                                         {1, "CaptionDownconvertSetup NoSetup"}};
inline constexpr Register kCaptionMode{59, "CaptionDownConvert Mode"};
inline constexpr Field kCaptionEnable = kCaptionMode.Bit(0, "CaptionDownconvert Enable");
inline constexpr Field kCaptionSetupLevel =
    kCaptionMode.Bit(4, "CaptionDownconvert SetupLevel", kCaptionSetupLevelNames);
inline constexpr Field kCaptionCCDataPresent = kCaptionMode.Bit(8, "CaptionDownconvert CCDataPresent");
inline constexpr Field kCaptionHardwarePresent = kCaptionMode.Bit(12, "CaptionDownconvert HardwarePresent");

inline constexpr Register kDebugMode{60, "Debug Mode"};
inline constexpr Field kDebugStreamSelect = kDebugMode.Bits(0, 2, "Debug StreamSelect");
inline constexpr Field kDebugBypassProc2 = kDebugMode.Bit(4, "Debug BypassProc2");
inline constexpr Field kDebugKillReads = kDebugMode.Bit(8, "Debug KillReads");
inline constexpr Field kDebugKillWrites = kDebugMode.Bit(12, "Debug KillWrites");
inline constexpr Field kDebugOutsyncFreeRun = kDebugMode.Bit(16, "Debug OutsyncFreeRun");
inline constexpr Field kDebugDeinterlaceDebug = kDebugMode.Bit(20, "Debug DeinterlaceDebug");

inline constexpr Field kInputSelect =
    Sole(63, 8, "XCV InputSelect").Decimal().Described("Current input source widget").VideoSources();

/// The enumerators from 1 to `kLast` have the codes from 0.
template <auto kLast>
constexpr auto CodesUpTo() {
  CodeTable<decltype(kLast), kLast> table;
  for (uint32_t code = 0; code < table.rows.size(); ++code) table.rows[code] = {decltype(kLast)(code + 1), code};
  return table;
}

template <typename Choice>
inline constexpr auto kCodes = nullptr;

// clang-format off
template <> inline constexpr auto kCodes<VexaXCVProcessingOrder> = CodesUpTo<VEXA_XCV_ProcessingOrder_VBeforeH>();
template <> inline constexpr auto kCodes<VexaXCVFreeze> = CodesUpTo<VEXA_XCV_Freeze_On>();
template <> inline constexpr auto kCodes<VexaXCVFreezeMode> = CodesUpTo<VEXA_XCV_FreezeMode_Field>();
template <> inline constexpr auto kCodes<VexaXCVFreezeLastGoodFrame> = CodesUpTo<VEXA_XCV_FreezeLastGoodFrame_On>();
template <> inline constexpr auto kCodes<VexaXCVProcessingMode> = CodesUpTo<VEXA_XCV_ProcessingMode_Upscale>();
template <> inline constexpr auto kCodes<VexaXCVHFilterMode> = CodesUpTo<VEXA_XCV_HFilterMode_Interpolator>();
template <> inline constexpr auto kCodes<VexaXCVVFilterMode> = CodesUpTo<VEXA_XCV_VFilterMode_InterpolateFrame>();
template <> inline constexpr auto kCodes<VexaXCVFilterEdge> = CodesUpTo<VEXA_XCV_FilterEdge_Extend>();
template <> inline constexpr auto kCodes<VexaXCVRAMCoefficientBank> = CodesUpTo<VEXA_XCV_RAMCoefficientBank_B>();
template <> inline constexpr auto kCodes<VexaXCVDeinterlaceMode> = CodesUpTo<VEXA_XCV_DeinterlaceMode_DTemporalMedian>();
template <> inline constexpr auto kCodes<VexaXCVDeinterlaceAltField> = CodesUpTo<VEXA_XCV_DeinterlaceAltField_Prev>();
template <> inline constexpr auto kCodes<VexaXCVCSCBypass> = CodesUpTo<VEXA_XCV_CSCBypass_On>();
template <> inline constexpr auto kCodes<VexaXCVFieldDominance> = CodesUpTo<VEXA_XCV_FieldDominance_Lower>();
template <> inline constexpr auto kCodes<VexaXCVVideoContent> = CodesUpTo<VEXA_XCV_VideoContent_Progressive>();
template <> inline constexpr auto kCodes<VexaXCVVideoProcessor> = CodesUpTo<VEXA_XCV_VideoProcessor_V>();
template <> inline constexpr auto kCodes<VexaXCVFilterCoefficientMemoryType> =
    CodesUpTo<VEXA_XCV_FilterCoefficientMemoryType_RAM>();
template <> inline constexpr auto kCodes<VexaXCVFrameRateConvertMode> =
    CodesUpTo<VEXA_XCV_FrameRateConvertMode_F2_2xTo1xSwap>();
template <> inline constexpr auto kCodes<VexaXCVVideoDelayMeasureMode> =
    CodesUpTo<VEXA_XCV_VideoDelayMeasureMode_Constant>();
template <> inline constexpr auto kCodes<VexaXCVCaptionDownconvertSetup> =
    CodesUpTo<VEXA_XCV_CaptionDownconvertSetup_NoSetup>();
// clang-format on

template <>
inline constexpr auto kCodes<VexaXCVMotionDetectMode> = MakeCodeTable<VexaXCVMotionDetectMode>({
    {VEXA_XCV_MotionDetectMode_Off, 0},
    {VEXA_XCV_MotionDetectMode_3Field, 1},
    {VEXA_XCV_MotionDetectMode_4Field, 2},
    {VEXA_XCV_MotionDetectMode_On, 7},
});

template <>
inline constexpr auto kCodes<VexaXCVVideoScan> = MakeCodeTable<VexaXCVVideoScan>({
    {VEXA_XCV_VideoScan_Interlaced, 0},
    {VEXA_XCV_VideoScan_Progressive, 1},
    {VEXA_XCV_VideoScan_ProgressiveTwoFrameCadence, 3},
});

template <typename Choice>
[[nodiscard]] QazStatus WriteChoice(const RegisterBank& bank, const Field& field, Choice choice) {
  return bank.WriteCode(field, kCodes<Choice>, choice, QAZ_STATUS_RANGE);
}

template <typename Choice>
[[nodiscard]] QazStatus ReadChoice(const RegisterBank& bank, const Field& field, Choice& choice) {
  return bank.ReadCodeOr(field, kCodes<Choice>, choice, Choice{});
}

/// A field that holds a count minus one. A count beyond its range gives the nearer limit.
[[nodiscard]] inline QazStatus WriteCount(const RegisterBank& bank, const Field& field, uint8_t count) {
  return bank.Write(field, std::clamp<uint32_t>(count, 1, field.Max() + 1) - 1);
}

[[nodiscard]] inline QazStatus ReadCount(const RegisterBank& bank, const Field& field, uint8_t& count) {
  const QazStatus status = bank.Read(field, count);
  if (QazSucceeded(status)) ++count;
  return status;
}

}  // namespace vexa::xcv
