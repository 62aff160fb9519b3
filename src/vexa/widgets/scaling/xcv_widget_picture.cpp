/*
 * Gives access to the deinterlacer, crop, colour conversion and sync generator settings, mostly
 * one field per setter and getter pair. Crop positions and colour coefficients come in two
 * overloads: the double one converts to or from fixed point and relies on the raw one, which
 * touches the register. SetCSC and GetCSC move a whole matrix through the coefficient methods.
 * They share mCSCPreset, which remembers in software which preset the coefficients came from,
 * since the registers hold only the numbers.
 */
#include "vexa/widgets/scaling/xcv_registers.h"
#include "vexa/widgets/scaling/xcv_widget.h"

using namespace vexa::xcv;

namespace {

// Row and column indices into mCoef, so the order Y, Cb, Cr with Y at 0 must match the matrix
// layout.
enum Component { kY, kCb, kCr };

}  // namespace

// Enumerated settings go through WriteChoice and ReadChoice, while plain numbers use the bank's
// Write and Read directly. Setters return the status of the write as it comes; getters pass theirs
// through SuccessUnlessFailed.
QazStatus VexaXCVWidget::SetDeinterlaceMode(VexaXCVDeinterlaceMode mode) {
  return WriteChoice(mBank, kDeinterlaceMode, mode);
}
QazStatus VexaXCVWidget::GetDeinterlaceMode(VexaXCVDeinterlaceMode& mode) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kDeinterlaceMode, mode));
}

QazStatus VexaXCVWidget::SetMotionDetectMode(VexaXCVMotionDetectMode mode) {
  return WriteChoice(mBank, kMotionDetectMode, mode);
}
QazStatus VexaXCVWidget::GetMotionDetectMode(VexaXCVMotionDetectMode& mode) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kMotionDetectMode, mode));
}

QazStatus VexaXCVWidget::SetDeinterlaceAltFieldMode(VexaXCVDeinterlaceAltField field) {
  return WriteChoice(mBank, kDeinterlaceAltField, field);
}
QazStatus VexaXCVWidget::GetDeinterlaceAltFieldMode(VexaXCVDeinterlaceAltField& field) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kDeinterlaceAltField, field));
}

// Threshold, gain and vertical bias are separate fields of one register, set by separate calls.
// Changing all three therefore passes through states in which only some are new.
QazStatus VexaXCVWidget::SetDeinterlaceMotionThreshold(uint8_t threshold) {
  return mBank.Write(kDeinterlaceMotionThreshold, threshold);
}
QazStatus VexaXCVWidget::GetDeinterlaceMotionThreshold(uint8_t& threshold) {
  return vexa::SuccessUnlessFailed(mBank.Read(kDeinterlaceMotionThreshold, threshold));
}

QazStatus VexaXCVWidget::SetDeinterlaceMotionGain(uint8_t gain) { return mBank.Write(kDeinterlaceMotionGain, gain); }
QazStatus VexaXCVWidget::GetDeinterlaceMotionGain(uint8_t& gain) {
  return vexa::SuccessUnlessFailed(mBank.Read(kDeinterlaceMotionGain, gain));
}

QazStatus VexaXCVWidget::SetDeinterlaceVerticalBias(uint8_t bias) {
  return mBank.Write(kDeinterlaceVerticalBias, bias);
}
QazStatus VexaXCVWidget::GetDeinterlaceVerticalBias(uint8_t& bias) {
  return vexa::SuccessUnlessFailed(mBank.Read(kDeinterlaceVerticalBias, bias));
}

// The argument's type decides its unit. A double is a position and is rounded to sixteenths, so
// 1.5 becomes raw 24; an int16_t is taken as raw already, so 24 means 1.5. A plain int fits
// neither overload better and does not compile.
QazStatus VexaXCVWidget::SetCropRightPosition(double position) {
  return SetCropRightPosition(ConvertFloatToInt_s11p4(position, kRounded));
}
QazStatus VexaXCVWidget::SetCropRightPosition(int16_t raw) { return mBank.Write(kCropRightPosition, raw); }
// The helper is handed the raw getter; its parameter type selects that overload, and the result is
// then converted to a double.
QazStatus VexaXCVWidget::GetCropRightPosition(double& position) {
  return GetS11p4(&VexaXCVWidget::GetCropRightPosition, position);
}
// A position takes up only part of its register, as left and right share one. The signed read is
// what keeps a negative position negative in the wider int16_t.
QazStatus VexaXCVWidget::GetCropRightPosition(int16_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.ReadSigned(kCropRightPosition, raw));
}

QazStatus VexaXCVWidget::SetCropLeftPosition(double position) {
  return SetCropLeftPosition(ConvertFloatToInt_s11p4(position, kRounded));
}
QazStatus VexaXCVWidget::SetCropLeftPosition(int16_t raw) { return mBank.Write(kCropLeftPosition, raw); }
QazStatus VexaXCVWidget::GetCropLeftPosition(double& position) {
  return GetS11p4(&VexaXCVWidget::GetCropLeftPosition, position);
}
QazStatus VexaXCVWidget::GetCropLeftPosition(int16_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.ReadSigned(kCropLeftPosition, raw));
}

// Bottom and top follow the same scheme as right and left, and share a register of their own.
QazStatus VexaXCVWidget::SetCropBottomPosition(double position) {
  return SetCropBottomPosition(ConvertFloatToInt_s11p4(position, kRounded));
}
QazStatus VexaXCVWidget::SetCropBottomPosition(int16_t raw) { return mBank.Write(kCropBottomPosition, raw); }
QazStatus VexaXCVWidget::GetCropBottomPosition(double& position) {
  return GetS11p4(&VexaXCVWidget::GetCropBottomPosition, position);
}
QazStatus VexaXCVWidget::GetCropBottomPosition(int16_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.ReadSigned(kCropBottomPosition, raw));
}

QazStatus VexaXCVWidget::SetCropTopPosition(double position) {
  return SetCropTopPosition(ConvertFloatToInt_s11p4(position, kRounded));
}
// Takes sixteenths and writes them unconverted, so a caller with a raw value loses nothing to
// rounding.
QazStatus VexaXCVWidget::SetCropTopPosition(int16_t raw) { return mBank.Write(kCropTopPosition, raw); }
QazStatus VexaXCVWidget::GetCropTopPosition(double& position) {
  return GetS11p4(&VexaXCVWidget::GetCropTopPosition, position);
}
QazStatus VexaXCVWidget::GetCropTopPosition(int16_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.ReadSigned(kCropTopPosition, raw));
}

QazStatus VexaXCVWidget::SetColorSpaceConverterBypass(VexaXCVCSCBypass bypass) {
  return WriteChoice(mBank, kCSCBypass, bypass);
}
QazStatus VexaXCVWidget::GetColorSpaceConverterBypass(VexaXCVCSCBypass& bypass) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kCSCBypass, bypass));
}

// Writes the six Cb and Cr coefficients only. The Y column and the offsets of the matrix are not
// sent, so a matrix that relies on them is not fully represented. When a coefficient cannot be set
// the call ends there, with the earlier ones already written and the preset left at custom.
QazStatus VexaXCVWidget::SetCSC(const VexaCSCMatrix& matrix) {
  VEXA_TRY_EXACT(SetCSC_Y_Cb_Coefficient(matrix.mCoef[kY][kCb]));
  VEXA_TRY_EXACT(SetCSC_Y_Cr_Coefficient(matrix.mCoef[kY][kCr]));
  VEXA_TRY_EXACT(SetCSC_Cb_Cb_Coefficient(matrix.mCoef[kCb][kCb]));
  VEXA_TRY_EXACT(SetCSC_Cb_Cr_Coefficient(matrix.mCoef[kCb][kCr]));
  VEXA_TRY_EXACT(SetCSC_Cr_Cb_Coefficient(matrix.mCoef[kCr][kCb]));
  VEXA_TRY_EXACT(SetCSC_Cr_Cr_Coefficient(matrix.mCoef[kCr][kCr]));
  // Must come after the coefficients, because each of their setters resets the preset to custom.
  mCSCPreset = matrix.mPreset;
  return QAZ_STATUS_SUCCESS;
}

// Rebuilds a full matrix from the six registers. The parts without a register get fixed values: a
// Y column of 1, 0, 0 and zero offsets before and after. If a read goes wrong the matrix is left
// partly filled, with its preset not yet updated.
QazStatus VexaXCVWidget::GetCSC(VexaCSCMatrix& matrix) {
  matrix.SetPreOffsets(0, 0, 0);
  matrix.mCoef[kY][kY] = 1.0;
  VEXA_TRY_EXACT(GetCSC_Y_Cb_Coefficient(matrix.mCoef[kY][kCb]));
  VEXA_TRY_EXACT(GetCSC_Y_Cr_Coefficient(matrix.mCoef[kY][kCr]));
  matrix.mCoef[kCb][kY] = 0.0;
  VEXA_TRY_EXACT(GetCSC_Cb_Cb_Coefficient(matrix.mCoef[kCb][kCb]));
  VEXA_TRY_EXACT(GetCSC_Cb_Cr_Coefficient(matrix.mCoef[kCb][kCr]));
  matrix.mCoef[kCr][kY] = 0.0;
  VEXA_TRY_EXACT(GetCSC_Cr_Cb_Coefficient(matrix.mCoef[kCr][kCb]));
  VEXA_TRY_EXACT(GetCSC_Cr_Cr_Coefficient(matrix.mCoef[kCr][kCr]));
  matrix.SetPostOffsets(0, 0, 0);
  // Comes from memory, not from the registers: it is whatever the last setter recorded.
  matrix.mPreset = mCSCPreset;
  return QAZ_STATUS_SUCCESS;
}

// As with the crop positions, the type picks the unit, but here a plain int matches the raw
// overload exactly. Passing 1.0 means unity, raw 16777216 with 24 fraction bits, whereas passing 1
// means a single raw step.
QazStatus VexaXCVWidget::SetCSC_Y_Cb_Coefficient(double coefficient) {
  return SetCSC_Y_Cb_Coefficient(ConvertFloatToInt_s7p24(coefficient));
}
QazStatus VexaXCVWidget::SetCSC_Y_Cb_Coefficient(int32_t raw) {
  // One coefficient changed alone no longer matches a named preset. The mark is set before the
  // write, so it stays custom even if the write fails.
  mCSCPreset = VEXA_CSCMatrix_Preset_Custom;
  return mBank.Write(kCSCYCbCoefficient, raw);
}
QazStatus VexaXCVWidget::GetCSC_Y_Cb_Coefficient(double& coefficient) {
  return GetS7p24(&VexaXCVWidget::GetCSC_Y_Cb_Coefficient, coefficient);
}
// A coefficient fills a whole 32-bit register, so a plain read into int32_t already carries the
// sign.
QazStatus VexaXCVWidget::GetCSC_Y_Cb_Coefficient(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCSCYCbCoefficient, raw));
}

QazStatus VexaXCVWidget::SetCSC_Y_Cr_Coefficient(double coefficient) {
  return SetCSC_Y_Cr_Coefficient(ConvertFloatToInt_s7p24(coefficient));
}
QazStatus VexaXCVWidget::SetCSC_Y_Cr_Coefficient(int32_t raw) {
  mCSCPreset = VEXA_CSCMatrix_Preset_Custom;
  return mBank.Write(kCSCYCrCoefficient, raw);
}
QazStatus VexaXCVWidget::GetCSC_Y_Cr_Coefficient(double& coefficient) {
  return GetS7p24(&VexaXCVWidget::GetCSC_Y_Cr_Coefficient, coefficient);
}
QazStatus VexaXCVWidget::GetCSC_Y_Cr_Coefficient(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCSCYCrCoefficient, raw));
}

QazStatus VexaXCVWidget::SetCSC_Cb_Cb_Coefficient(double coefficient) {
  return SetCSC_Cb_Cb_Coefficient(ConvertFloatToInt_s7p24(coefficient));
}
// The raw setter is where the preset is reset, so the double overload, which ends here, needs no
// reset of its own.
QazStatus VexaXCVWidget::SetCSC_Cb_Cb_Coefficient(int32_t raw) {
  mCSCPreset = VEXA_CSCMatrix_Preset_Custom;
  return mBank.Write(kCSCCbCbCoefficient, raw);
}
QazStatus VexaXCVWidget::GetCSC_Cb_Cb_Coefficient(double& coefficient) {
  return GetS7p24(&VexaXCVWidget::GetCSC_Cb_Cb_Coefficient, coefficient);
}
QazStatus VexaXCVWidget::GetCSC_Cb_Cb_Coefficient(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCSCCbCbCoefficient, raw));
}

QazStatus VexaXCVWidget::SetCSC_Cb_Cr_Coefficient(double coefficient) {
  return SetCSC_Cb_Cr_Coefficient(ConvertFloatToInt_s7p24(coefficient));
}
QazStatus VexaXCVWidget::SetCSC_Cb_Cr_Coefficient(int32_t raw) {
  mCSCPreset = VEXA_CSCMatrix_Preset_Custom;
  return mBank.Write(kCSCCbCrCoefficient, raw);
}
QazStatus VexaXCVWidget::GetCSC_Cb_Cr_Coefficient(double& coefficient) {
  return GetS7p24(&VexaXCVWidget::GetCSC_Cb_Cr_Coefficient, coefficient);
}
QazStatus VexaXCVWidget::GetCSC_Cb_Cr_Coefficient(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCSCCbCrCoefficient, raw));
}

QazStatus VexaXCVWidget::SetCSC_Cr_Cb_Coefficient(double coefficient) {
  return SetCSC_Cr_Cb_Coefficient(ConvertFloatToInt_s7p24(coefficient));
}
QazStatus VexaXCVWidget::SetCSC_Cr_Cb_Coefficient(int32_t raw) {
  mCSCPreset = VEXA_CSCMatrix_Preset_Custom;
  return mBank.Write(kCSCCrCbCoefficient, raw);
}
QazStatus VexaXCVWidget::GetCSC_Cr_Cb_Coefficient(double& coefficient) {
  return GetS7p24(&VexaXCVWidget::GetCSC_Cr_Cb_Coefficient, coefficient);
}
QazStatus VexaXCVWidget::GetCSC_Cr_Cb_Coefficient(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCSCCrCbCoefficient, raw));
}

QazStatus VexaXCVWidget::SetCSC_Cr_Cr_Coefficient(double coefficient) {
  return SetCSC_Cr_Cr_Coefficient(ConvertFloatToInt_s7p24(coefficient));
}
// Any further coefficient setter has to reset the preset in the same way, or GetCSC would report a
// preset that no longer applies.
QazStatus VexaXCVWidget::SetCSC_Cr_Cr_Coefficient(int32_t raw) {
  mCSCPreset = VEXA_CSCMatrix_Preset_Custom;
  return mBank.Write(kCSCCrCrCoefficient, raw);
}
QazStatus VexaXCVWidget::GetCSC_Cr_Cr_Coefficient(double& coefficient) {
  return GetS7p24(&VexaXCVWidget::GetCSC_Cr_Cr_Coefficient, coefficient);
}
QazStatus VexaXCVWidget::GetCSC_Cr_Cr_Coefficient(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCSCCrCrCoefficient, raw));
}

// The H and V phase of a stage are two fields of one register but are written by two calls, so for
// a moment a new H phase stands beside the old V phase. The out and final stages work the same
// way.
QazStatus VexaXCVWidget::SetSyncGenerator_Mid_HPhase(uint16_t phase) { return mBank.Write(kSyncGenMidHPhase, phase); }
QazStatus VexaXCVWidget::GetSyncGenerator_Mid_HPhase(uint16_t& phase) {
  return vexa::SuccessUnlessFailed(mBank.Read(kSyncGenMidHPhase, phase));
}

QazStatus VexaXCVWidget::SetSyncGenerator_Mid_VPhase(uint16_t phase) { return mBank.Write(kSyncGenMidVPhase, phase); }
QazStatus VexaXCVWidget::GetSyncGenerator_Mid_VPhase(uint16_t& phase) {
  return vexa::SuccessUnlessFailed(mBank.Read(kSyncGenMidVPhase, phase));
}

QazStatus VexaXCVWidget::SetSyncGenerator_Out_HPhase(uint16_t phase) { return mBank.Write(kSyncGenOutHPhase, phase); }
QazStatus VexaXCVWidget::GetSyncGenerator_Out_HPhase(uint16_t& phase) {
  return vexa::SuccessUnlessFailed(mBank.Read(kSyncGenOutHPhase, phase));
}

QazStatus VexaXCVWidget::SetSyncGenerator_Out_VPhase(uint16_t phase) { return mBank.Write(kSyncGenOutVPhase, phase); }
QazStatus VexaXCVWidget::GetSyncGenerator_Out_VPhase(uint16_t& phase) {
  return vexa::SuccessUnlessFailed(mBank.Read(kSyncGenOutVPhase, phase));
}

QazStatus VexaXCVWidget::SetSyncGenerator_Final_HPhase(uint16_t phase) {
  return mBank.Write(kSyncGenFinalHPhase, phase);
}
QazStatus VexaXCVWidget::GetSyncGenerator_Final_HPhase(uint16_t& phase) {
  return vexa::SuccessUnlessFailed(mBank.Read(kSyncGenFinalHPhase, phase));
}

QazStatus VexaXCVWidget::SetSyncGenerator_Final_VPhase(uint16_t phase) {
  return mBank.Write(kSyncGenFinalVPhase, phase);
}
QazStatus VexaXCVWidget::GetSyncGenerator_Final_VPhase(uint16_t& phase) {
  return vexa::SuccessUnlessFailed(mBank.Read(kSyncGenFinalVPhase, phase));
}
