/*
 * Describes the scaler's registers by name, together with the bit fields packed into each.
 * BuildRegisterIndex goes through the registers explicitly, in groups, and hands the two rasters
 * to DescribeRaster. That method runs one shared list of raster definitions at the base offset it
 * is given and puts the side's name in front of every name. The calls pass definitions only, no
 * register values, and a new register does not appear by itself: it needs an entry here.
 */
#include "vexa/common/format.h"
#include "vexa/widgets/scaling/xcv_registers.h"
#include "vexa/widgets/scaling/xcv_widget.h"

using namespace vexa::xcv;

using vexa::Field;
using vexa::Register;

QazStatus VexaXCVWidget::BuildRegisterIndex() {
  // For a register that holds one field. The register entry is built from the field's own offset
  // and name, so no separate register constant is needed. If such a register gains a second field,
  // it has to move to a Describe call with a field list.
  const auto describeSole = [this](const Field& field) { Describe({field.offset, field.name}, {field}); };

  Describe(kMode1, {kProcessingOrder, kFreeze, kFreezeMode, kFreezeLastGoodFrame, kFreezeLastGoodFrameHold,
                    kVideoIgnoreEnable, kFilterCoefficientMemoryType});
  Describe(kMode2, {kNumHardwareChannels, kFrameOffset});
  Describe(kHProcMode, {kHProcessingMode, kHFilterMode, kHFilterEdge, kHFilterSelect, kHActiveCoefBankSelect});
  describeSole(kHIncrementY);
  describeSole(kHOffsetY);
  describeSole(kHFirstWriteY);
  describeSole(kHIncrementC);
  describeSole(kHOffsetC);
  describeSole(kHFirstWriteC);
  Describe(kVProcMode1, {kVProcessingMode, kVFilterMode, kVFilterEdge, kVFilterSelect, kVNumReadStreams,
                         kVFrameRateConvertMode, kFilmCadenceHack, kVActiveCoefBankSelect});
  Describe(kVProcMode2, {kVRowBytes});
  describeSole(kVIncrementUpperField);
  describeSole(kVOffsetUpperField);
  describeSole(kVFirstWriteUpperField);
  describeSole(kVIncrementLowerField);
  describeSole(kVOffsetLowerField);
  describeSole(kVFirstWriteLowerField);
  Describe(kDeinterlacerMode, {kDeinterlaceMode, kMotionDetectMode, kDeinterlaceAltField});
  Describe(kDeinterlacerControl, {kDeinterlaceMotionThreshold, kDeinterlaceMotionGain, kDeinterlaceVerticalBias});
  // No field list is passed, so this register is described by itself.
  Describe(kCropMode);
  Describe(kCropLeftRightPosition, {kCropRightPosition, kCropLeftPosition});
  Describe(kCropTopBottomPosition, {kCropBottomPosition, kCropTopPosition});
  Describe(kCSCMode, {kCSCBypass});
  describeSole(kCSCYCbCoefficient);
  describeSole(kCSCYCrCoefficient);
  describeSole(kCSCCbCbCoefficient);
  describeSole(kCSCCbCrCoefficient);
  describeSole(kCSCCrCbCoefficient);
  describeSole(kCSCCrCrCoefficient);
  Describe(kSyncGenMidPhase, {kSyncGenMidHPhase, kSyncGenMidVPhase});
  Describe(kSyncGenOutPhase, {kSyncGenOutHPhase, kSyncGenOutVPhase});
  Describe(kSyncGenFinalPhase, {kSyncGenFinalHPhase, kSyncGenFinalVPhase});

  // The base offset tells the two copies apart, and the text becomes the prefix of their names.
  DescribeRaster("Source", kSourceRaster);
  DescribeRaster("Destination", kDestinationRaster);

  Describe(kFilterCoefficientAddressWord,
           {kFilterCoefficientAddress, kFilterCoefficientProc, kFilterCoefficientFilter, kFilterCoefficientCoef});
  describeSole(kFilterCoefficientData);
  Describe(kVBufferStatus1, {kCurrentWriteIndex, kCurrentReadIndex, kMaxFieldIndex, kSourceFieldID, kDestinationFieldID,
                             kUIFreezeStatus, kBadVideoFreezeStatus});
  Describe(kVBufferStatus2,
           {kCurrentReadFrameIndex, kPreviousReadFrameIndex, kCurrentWriteFrameIndex, kPreviousWriteFrameIndex});
  Describe(kVideoDelayMeasure,
           {kVideoDelayMeasuredDelay, kVideoDelayCoasting, kVideoDelayOffset, kVideoDelayMeasureMode});
  describeSole(kMemoryBaseAddress);
  Describe(kCaptionMode, {kCaptionEnable, kCaptionSetupLevel, kCaptionCCDataPresent, kCaptionHardwarePresent});
  Describe(kDebugMode, {kDebugStreamSelect, kDebugBypassProc2, kDebugKillReads, kDebugKillWrites, kDebugOutsyncFreeRun,
                        kDebugDeinterlaceDebug});
  describeSole(kInputSelect);
  return QAZ_STATUS_SUCCESS;
}

// The side only supplies text; the raster offset decides what is described. Any offset other than
// kSourceRaster is handled as the destination, so the two arguments have to agree.
void VexaXCVWidget::DescribeRaster(const char* side, uint32_t raster) {
  const bool source = raster == kSourceRaster;
  // Joins side and name with a space: "Source" and a field called "X" give "Source X".
  const auto named = [side](const char* name) { return vexa::Format("%s %s", side, name); };
  const auto addFields = [&](std::initializer_list<Field> fields) {
    // Only the source's fields list their values.
    for (const Field& field : fields)
      DescribeField((source ? field : field.Values({})).Named(named(field.name).c_str()));
  };
  const auto describe = [&](const Register& reg, std::initializer_list<Field> fields) {
    // The register is moved to this raster's base before it is described. The string behind
    // c_str() lives only until the end of the statement.
    Describe(reg.Moved(raster).Named(named(reg.name).c_str()));
    addFields(fields);
  };

  describe(kRasterMode, {kFieldDominance, kProgressiveContent, kProgressiveScan, kHCadence});
  // These two fields belong to the mode register described just above, so they go through
  // addFields alone and the register is not described twice.
  if (source) addFields({kExtraBlankingF2, kExtraBlankingF1});
  describe(kRasterHParams, {kHTotalPixels, kHActivePixels});
  describe(kRasterVParams, {kVTotalLines, kVActiveLines});
  describe(kRasterVBlankingStart, {kVBLStartF2, kVBLStartF1});
  describe(kRasterVBlankingEnd, {kVBLEndF2, kVBLEndF1});
  describe(kRasterVPrefill, {kVPrefillF2, kVPrefillF1});
  describe(kRasterFieldID, {kFieldIDF2, kFieldIDF1});
}
