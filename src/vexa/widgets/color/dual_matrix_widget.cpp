/*
 * Moves whole matrices, with their offsets, between VexaCSCMatrix objects and the two matrix
 * stages of a block. A call such as SetCSC1 picks a stage, kStages supplies that stage's methods,
 * and SetMatrix or GetMatrix runs them in the order input offsets, coefficients, output offsets.
 * The preset isn't read from the registers: mPresets keeps it for each stage, so code that changes
 * coefficients has to keep it in step. The Y and C limits are separate and go directly to their
 * register fields.
 */
#include "vexa/widgets/color/dual_matrix_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/widgets/color/dual_matrix_registers.h"
#include "vexa/widgets/matrix_stage.h"

using namespace vexa::dual_matrix;
using vexa::matrix::CallEach;

namespace {

using Widget = VexaDualMatrixWidget;

// The operations of which those on a whole matrix are made. A subclass may override any of them.
struct StageOperations {
  // Calls through these pointers are virtual: they name the base class's methods but still run a
  // subclass's override.
  QazStatus (Widget::*setInputOffsets)(int16_t, int16_t, int16_t);
  QazStatus (Widget::*getInputOffsets)(int16_t&, int16_t&, int16_t&);
  QazStatus (Widget::*setOutputOffsets)(int16_t, int16_t, int16_t);
  QazStatus (Widget::*getOutputOffsets)(int16_t&, int16_t&, int16_t&);
  vexa::matrix::Operations<Widget, double> setters;
  vexa::matrix::Operations<Widget, double&> getters;
};

// Indexed by Stage, so the CSC1 entry must stay where kFirst points and the CSC2 entry where
// kSecond does. Setters and getters list the coefficients in the same order, A0 to C2. If just one
// list were reordered, a matrix would no longer read back as it was written.
constexpr StageOperations kStages[] = {
    {.setInputOffsets = &Widget::SetCSC1_InputVideoOffsets,
     .getInputOffsets = &Widget::GetCSC1_InputVideoOffsets,
     .setOutputOffsets = &Widget::SetCSC1_OutputVideoOffsets,
     .getOutputOffsets = &Widget::GetCSC1_OutputVideoOffsets,
     .setters = {&Widget::SetCSC1_CoefficientA0, &Widget::SetCSC1_CoefficientA1, &Widget::SetCSC1_CoefficientA2,
                 &Widget::SetCSC1_CoefficientB0, &Widget::SetCSC1_CoefficientB1, &Widget::SetCSC1_CoefficientB2,
                 &Widget::SetCSC1_CoefficientC0, &Widget::SetCSC1_CoefficientC1, &Widget::SetCSC1_CoefficientC2},
     .getters = {&Widget::GetCSC1_CoefficientA0, &Widget::GetCSC1_CoefficientA1, &Widget::GetCSC1_CoefficientA2,
                 &Widget::GetCSC1_CoefficientB0, &Widget::GetCSC1_CoefficientB1, &Widget::GetCSC1_CoefficientB2,
                 &Widget::GetCSC1_CoefficientC0, &Widget::GetCSC1_CoefficientC1, &Widget::GetCSC1_CoefficientC2}},
    {.setInputOffsets = &Widget::SetCSC2_InputVideoOffsets,
     .getInputOffsets = &Widget::GetCSC2_InputVideoOffsets,
     .setOutputOffsets = &Widget::SetCSC2_OutputVideoOffsets,
     .getOutputOffsets = &Widget::GetCSC2_OutputVideoOffsets,
     .setters = {&Widget::SetCSC2_CoefficientA0, &Widget::SetCSC2_CoefficientA1, &Widget::SetCSC2_CoefficientA2,
                 &Widget::SetCSC2_CoefficientB0, &Widget::SetCSC2_CoefficientB1, &Widget::SetCSC2_CoefficientB2,
                 &Widget::SetCSC2_CoefficientC0, &Widget::SetCSC2_CoefficientC1, &Widget::SetCSC2_CoefficientC2},
     .getters = {&Widget::GetCSC2_CoefficientA0, &Widget::GetCSC2_CoefficientA1, &Widget::GetCSC2_CoefficientA2,
                 &Widget::GetCSC2_CoefficientB0, &Widget::GetCSC2_CoefficientB1, &Widget::GetCSC2_CoefficientB2,
                 &Widget::GetCSC2_CoefficientC0, &Widget::GetCSC2_CoefficientC1, &Widget::GetCSC2_CoefficientC2}},
};

}  // namespace

// Custom marks the stage's coefficients as no longer those of a stored preset.
QazStatus VexaDualMatrixWidget::ClearPreset(Stage stage) {
  return vexa::Assign(mPresets[stage], VEXA_CSCMatrix_Preset_Custom);
}

QazStatus VexaDualMatrixWidget::SetMatrix(Stage stage, VexaCSCMatrix& matrix) {
  const StageOperations& operations = kStages[stage];
  const auto& pre = matrix.mPreOffset;
  const auto& post = matrix.mPostOffset;
  // Each step needs exact success before the next begins. After a failure, values already written
  // stay in place and the preset assignment below isn't reached.
  VEXA_TRY_EXACT((this->*operations.setInputOffsets)(pre[0], pre[1], pre[2]));
  VEXA_TRY_EXACT(CallEach(*this, operations.setters, &matrix, vexa::IsExactSuccess));
  const QazStatus status = (this->*operations.setOutputOffsets)(post[0], post[1], post[2]);
  // Stored after the setters have run, so that it replaces anything an override may have done to
  // the preset. It is stored even if the output offsets failed, since the coefficients are in
  // place by then.
  mPresets[stage] = matrix.mPreset;
  return status;
}

QazStatus VexaDualMatrixWidget::GetMatrix(Stage stage, VexaCSCMatrix& matrix) {
  const StageOperations& operations = kStages[stage];
  auto& pre = matrix.mPreOffset;
  auto& post = matrix.mPostOffset;
  // On an early return the matrix may be partly filled, and its preset is still the one the caller
  // passed in.
  VEXA_TRY_EXACT((this->*operations.getInputOffsets)(pre[0], pre[1], pre[2]));
  VEXA_TRY_EXACT(CallEach(*this, operations.getters, &matrix, vexa::IsExactSuccess));
  const QazStatus status = (this->*operations.getOutputOffsets)(post[0], post[1], post[2]);
  matrix.mPreset = mPresets[stage];
  return status;
}

// Replaces the coefficients and leaves the offsets alone. Null is refused before any write, so the
// stored preset survives it.
QazStatus VexaDualMatrixWidget::SetCoefficients(Stage stage, double* values) {
  if (values == nullptr) return QAZ_STATUS_NULL;
  const QazStatus status = CallEach(*this, kStages[stage].setters, values, vexa::IsExactSuccess);
  // Done even when a setter failed, because some coefficients may have changed by then. Its own
  // status is dropped so that the caller gets the one from the writes.
  std::ignore = ClearPreset(stage);
  return status;
}

QazStatus VexaDualMatrixWidget::SetCSC1(VexaCSCMatrix& matrix) { return SetMatrix(kFirst, matrix); }
QazStatus VexaDualMatrixWidget::GetCSC1(VexaCSCMatrix& matrix) { return GetMatrix(kFirst, matrix); }
QazStatus VexaDualMatrixWidget::SetCSC2(VexaCSCMatrix& matrix) { return SetMatrix(kSecond, matrix); }
QazStatus VexaDualMatrixWidget::GetCSC2(VexaCSCMatrix& matrix) { return GetMatrix(kSecond, matrix); }

QazStatus VexaDualMatrixWidget::SetCSC1_Coefficients(double* values) { return SetCoefficients(kFirst, values); }
QazStatus VexaDualMatrixWidget::SetCSC2_Coefficients(double* values) { return SetCoefficients(kSecond, values); }

QazStatus VexaDualMatrixWidget::GetCSC1_Coefficients(double* values) {
  // Reading leaves the stored preset as it is. The array needs room for nine values, one for each
  // getter.
  return CallEach(*this, kStages[kFirst].getters, values, vexa::IsExactSuccess);
}

QazStatus VexaDualMatrixWidget::GetCSC2_Coefficients(double* values) {
  return CallEach(*this, kStages[kSecond].getters, values, vexa::IsExactSuccess);
}

// The offsets are written one at a time, each only after exact success of the one before. If the
// second fails, the first stays changed and the third isn't tried.
QazStatus VexaDualMatrixWidget::SetCSC1_InputVideoOffsets(int16_t offset0, int16_t offset1, int16_t offset2) {
  VEXA_TRY_EXACT(SetCSC1_InputVideoOffset0(offset0));
  VEXA_TRY_EXACT(SetCSC1_InputVideoOffset1(offset1));
  return SetCSC1_InputVideoOffset2(offset2);
}

// Offsets after the first failure aren't read, so their arguments keep the caller's values.
QazStatus VexaDualMatrixWidget::GetCSC1_InputVideoOffsets(int16_t& offset0, int16_t& offset1, int16_t& offset2) {
  VEXA_TRY_EXACT(GetCSC1_InputVideoOffset0(offset0));
  VEXA_TRY_EXACT(GetCSC1_InputVideoOffset1(offset1));
  return GetCSC1_InputVideoOffset2(offset2);
}

// The status of the last offset is returned as it is, even if it is a success that isn't exact,
// and SetMatrix passes it on.
QazStatus VexaDualMatrixWidget::SetCSC1_OutputVideoOffsets(int16_t offsetA, int16_t offsetB, int16_t offsetC) {
  VEXA_TRY_EXACT(SetCSC1_OutputVideoOffsetA(offsetA));
  VEXA_TRY_EXACT(SetCSC1_OutputVideoOffsetB(offsetB));
  return SetCSC1_OutputVideoOffsetC(offsetC);
}

QazStatus VexaDualMatrixWidget::GetCSC1_OutputVideoOffsets(int16_t& offsetA, int16_t& offsetB, int16_t& offsetC) {
  VEXA_TRY_EXACT(GetCSC1_OutputVideoOffsetA(offsetA));
  VEXA_TRY_EXACT(GetCSC1_OutputVideoOffsetB(offsetB));
  return GetCSC1_OutputVideoOffsetC(offsetC);
}

// SetMatrix reaches this through kStages when the stage is kSecond, before it writes any
// coefficient.
QazStatus VexaDualMatrixWidget::SetCSC2_InputVideoOffsets(int16_t offset0, int16_t offset1, int16_t offset2) {
  VEXA_TRY_EXACT(SetCSC2_InputVideoOffset0(offset0));
  VEXA_TRY_EXACT(SetCSC2_InputVideoOffset1(offset1));
  return SetCSC2_InputVideoOffset2(offset2);
}

QazStatus VexaDualMatrixWidget::GetCSC2_InputVideoOffsets(int16_t& offset0, int16_t& offset1, int16_t& offset2) {
  VEXA_TRY_EXACT(GetCSC2_InputVideoOffset0(offset0));
  VEXA_TRY_EXACT(GetCSC2_InputVideoOffset1(offset1));
  return GetCSC2_InputVideoOffset2(offset2);
}

QazStatus VexaDualMatrixWidget::SetCSC2_OutputVideoOffsets(int16_t offsetA, int16_t offsetB, int16_t offsetC) {
  VEXA_TRY_EXACT(SetCSC2_OutputVideoOffsetA(offsetA));
  VEXA_TRY_EXACT(SetCSC2_OutputVideoOffsetB(offsetB));
  return SetCSC2_OutputVideoOffsetC(offsetC);
}

// If this fails within GetMatrix, the matrix still gets its preset, as the coefficients have been
// read by then.
QazStatus VexaDualMatrixWidget::GetCSC2_OutputVideoOffsets(int16_t& offsetA, int16_t& offsetB, int16_t& offsetC) {
  VEXA_TRY_EXACT(GetCSC2_OutputVideoOffsetA(offsetA));
  VEXA_TRY_EXACT(GetCSC2_OutputVideoOffsetB(offsetB));
  return GetCSC2_OutputVideoOffsetC(offsetC);
}

// Both limits of a component share one register, the low one in bits 0 to 15 and the high one in
// bits 16 to 31. A uint16_t fills either field exactly, so no range check is needed. With limits
// of 64 and 940 the register holds 940 * 65536 + 64 = 61603904.
QazStatus VexaDualMatrixWidget::SetYLowerLimit(uint16_t limit) { return mBank.Write(kYLimiter.low, limit); }
QazStatus VexaDualMatrixWidget::GetYLowerLimit(uint16_t& limit) { return mBank.Read(kYLimiter.low, limit); }
QazStatus VexaDualMatrixWidget::SetYUpperLimit(uint16_t limit) { return mBank.Write(kYLimiter.high, limit); }
QazStatus VexaDualMatrixWidget::GetYUpperLimit(uint16_t& limit) { return mBank.Read(kYLimiter.high, limit); }
// The C limits have the same layout in the next register, at offset 30 instead of 29.
QazStatus VexaDualMatrixWidget::SetCLowerLimit(uint16_t limit) { return mBank.Write(kCLimiter.low, limit); }
QazStatus VexaDualMatrixWidget::GetCLowerLimit(uint16_t& limit) { return mBank.Read(kCLimiter.low, limit); }
QazStatus VexaDualMatrixWidget::SetCUpperLimit(uint16_t limit) { return mBank.Write(kCLimiter.high, limit); }
QazStatus VexaDualMatrixWidget::GetCUpperLimit(uint16_t& limit) { return mBank.Read(kCLimiter.high, limit); }

// Derives the field names from the register's name, so "CSC2 YLimit" gives "CSC2 YLimitLow" and
// "CSC2 YLimitHigh". The strings that Format returns are temporaries, which last until the whole
// statement ends and so through the Describe call.
void VexaDualMatrixWidget::DescribeLimiter(const Limiter& limiter, const char* name) {
  Describe(limiter.limits.Named(name), {limiter.low.Named(vexa::Format("%sLow", name).c_str()),
                                        limiter.high.Named(vexa::Format("%sHigh", name).c_str())});
}
