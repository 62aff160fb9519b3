/*
 * Puts two matrix stages behind one public interface: the inline accessors end in inherited
 * helpers that are told the stage by kFirst or kSecond. A real-valued coefficient does not have a
 * path of its own; it is converted and passed to the virtual overload that takes a register word,
 * so both forms meet at the same access. Whole matrices and sets of coefficients have private
 * functions that take the stage too, which keeps the two public groups alike. The state held in
 * this class is the preset of each matrix. The luma and chroma limits stand apart from the stages
 * and take no stage argument.
 */
#pragma once

#include <array>

#include "vexa/widgets/color/matrix_widget.h"

namespace vexa::dual_matrix {
// Declared without its members to keep register definitions out of this header. DescribeLimiter
// takes it by reference, for which an incomplete type is enough; a source that reads its members
// needs the full definition.
struct Limiter;
}

/// The base of the blocks that work on the picture between two colour matrices, CSC1 and CSC2, and then limit its luma
/// and chroma.
class VexaDualMatrixWidget : public VexaMatrixWidget {
  using Self = VexaDualMatrixWidget;

 public:
  /// The matrix's preset is kept in this object only: other clients of the device read `Custom`.
  virtual QazStatus SetCSC1(VexaCSCMatrix& matrix);
  // The matrix is passed by non-const reference in both directions, so the setter, like this
  // getter, needs a named object and does not accept a temporary.
  virtual QazStatus GetCSC1(VexaCSCMatrix& matrix);

  // The number handed to the helper is the component's index, 0 to 2, and has to agree with the
  // digit in the method's name. Offsets are signed 16-bit values, and a wider argument is narrowed
  // at the call, before the helper sees it: 40000 arrives as -25536.
  virtual QazStatus SetCSC1_InputVideoOffset0(int16_t offset) { return WriteInputOffset(kFirst, 0, offset); }
  virtual QazStatus GetCSC1_InputVideoOffset0(int16_t& offset) { return ReadInputOffset(kFirst, 0, offset); }
  virtual QazStatus SetCSC1_InputVideoOffset1(int16_t offset) { return WriteInputOffset(kFirst, 1, offset); }
  virtual QazStatus GetCSC1_InputVideoOffset1(int16_t& offset) { return ReadInputOffset(kFirst, 1, offset); }
  virtual QazStatus SetCSC1_InputVideoOffset2(int16_t offset) { return WriteInputOffset(kFirst, 2, offset); }
  virtual QazStatus GetCSC1_InputVideoOffset2(int16_t& offset) { return ReadInputOffset(kFirst, 2, offset); }
  // The three arguments have the same type, so the compiler does not notice a swapped pair; they
  // go in index order, 0, 1, 2.
  virtual QazStatus SetCSC1_InputVideoOffsets(int16_t offset0, int16_t offset1, int16_t offset2);
  virtual QazStatus GetCSC1_InputVideoOffsets(int16_t& offset0, int16_t& offset1, int16_t& offset2);

  // Output components carry letters where input components carry digits. The helper still wants an
  // index, so A, B and C become 0, 1 and 2.
  virtual QazStatus SetCSC1_OutputVideoOffsetA(int16_t offset) { return WriteOutputOffset(kFirst, 0, offset); }
  virtual QazStatus GetCSC1_OutputVideoOffsetA(int16_t& offset) { return ReadOutputOffset(kFirst, 0, offset); }
  virtual QazStatus SetCSC1_OutputVideoOffsetB(int16_t offset) { return WriteOutputOffset(kFirst, 1, offset); }
  virtual QazStatus GetCSC1_OutputVideoOffsetB(int16_t& offset) { return ReadOutputOffset(kFirst, 1, offset); }
  virtual QazStatus SetCSC1_OutputVideoOffsetC(int16_t offset) { return WriteOutputOffset(kFirst, 2, offset); }
  virtual QazStatus GetCSC1_OutputVideoOffsetC(int16_t& offset) { return ReadOutputOffset(kFirst, 2, offset); }
  // The order is A, B, C, which is the index order 0, 1, 2 of the single accessors.
  virtual QazStatus SetCSC1_OutputVideoOffsets(int16_t offsetA, int16_t offsetB, int16_t offsetC);
  virtual QazStatus GetCSC1_OutputVideoOffsets(int16_t& offsetA, int16_t& offsetB, int16_t& offsetC);

  /// Nine values, A0 to C2.
  virtual QazStatus SetCSC1_Coefficients(double* values);
  // The pointer carries no length, so the caller's array must have room for all nine values: A0 is
  // values[0] and C2 is values[8].
  virtual QazStatus GetCSC1_Coefficients(double* values);

  // Converts to a register word and calls the overload below that takes int32_t. The integer type
  // of the conversion's result selects that overload; a double there would make the method call
  // itself. As the call is virtual, a derived block that overrides the word setter changes this
  // form too. 1.0 goes on as the word 0x1000000.
  virtual QazStatus SetCSC1_CoefficientA0(double value) { return SetCSC1_CoefficientA0(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC1_CoefficientA1(double value) { return SetCSC1_CoefficientA1(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC1_CoefficientA2(double value) { return SetCSC1_CoefficientA2(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC1_CoefficientB0(double value) { return SetCSC1_CoefficientB0(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC1_CoefficientB1(double value) { return SetCSC1_CoefficientB1(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC1_CoefficientB2(double value) { return SetCSC1_CoefficientB2(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC1_CoefficientC0(double value) { return SetCSC1_CoefficientC0(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC1_CoefficientC1(double value) { return SetCSC1_CoefficientC1(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC1_CoefficientC2(double value) { return SetCSC1_CoefficientC2(ConvertCoefFloatToInt(value)); }

  // ReadReal gets a pointer to the getter of the same name. Of the two overloads it takes the one
  // with int32_t&, reads the word through it and gives the real value. Calls through a member
  // pointer stay virtual, so an override of the word getter is respected.
  virtual QazStatus GetCSC1_CoefficientA0(double& value) { return ReadReal<Self>(&Self::GetCSC1_CoefficientA0, value); }
  virtual QazStatus GetCSC1_CoefficientA1(double& value) { return ReadReal<Self>(&Self::GetCSC1_CoefficientA1, value); }
  virtual QazStatus GetCSC1_CoefficientA2(double& value) { return ReadReal<Self>(&Self::GetCSC1_CoefficientA2, value); }
  virtual QazStatus GetCSC1_CoefficientB0(double& value) { return ReadReal<Self>(&Self::GetCSC1_CoefficientB0, value); }
  virtual QazStatus GetCSC1_CoefficientB1(double& value) { return ReadReal<Self>(&Self::GetCSC1_CoefficientB1, value); }
  virtual QazStatus GetCSC1_CoefficientB2(double& value) { return ReadReal<Self>(&Self::GetCSC1_CoefficientB2, value); }
  virtual QazStatus GetCSC1_CoefficientC0(double& value) { return ReadReal<Self>(&Self::GetCSC1_CoefficientC0, value); }
  virtual QazStatus GetCSC1_CoefficientC1(double& value) { return ReadReal<Self>(&Self::GetCSC1_CoefficientC1, value); }
  virtual QazStatus GetCSC1_CoefficientC2(double& value) { return ReadReal<Self>(&Self::GetCSC1_CoefficientC2, value); }

  // Takes the register word itself, with 0x1000000 for 1.0, so 0.5 is 0x800000 and -1.0 is
  // -0x1000000. A plain integer argument selects this overload: SetCSC1_CoefficientA0(1) passes
  // the word 1, a tiny fraction, while SetCSC1_CoefficientA0(1.0) passes a full one.
  virtual QazStatus SetCSC1_CoefficientA0(int32_t word) { return WriteWord(kFirst, kA0, word); }
  virtual QazStatus SetCSC1_CoefficientA1(int32_t word) { return WriteWord(kFirst, kA1, word); }
  virtual QazStatus SetCSC1_CoefficientA2(int32_t word) { return WriteWord(kFirst, kA2, word); }
  virtual QazStatus SetCSC1_CoefficientB0(int32_t word) { return WriteWord(kFirst, kB0, word); }
  virtual QazStatus SetCSC1_CoefficientB1(int32_t word) { return WriteWord(kFirst, kB1, word); }
  virtual QazStatus SetCSC1_CoefficientB2(int32_t word) { return WriteWord(kFirst, kB2, word); }
  virtual QazStatus SetCSC1_CoefficientC0(int32_t word) { return WriteWord(kFirst, kC0, word); }
  virtual QazStatus SetCSC1_CoefficientC1(int32_t word) { return WriteWord(kFirst, kC1, word); }
  virtual QazStatus SetCSC1_CoefficientC2(int32_t word) { return WriteWord(kFirst, kC2, word); }

  // Reading into an int32_t variable selects these overloads and gives the word unconverted. The
  // variable's type alone decides, since a non-const reference does not bind to a variable of the
  // other type.
  virtual QazStatus GetCSC1_CoefficientA0(int32_t& word) { return ReadWord(kFirst, kA0, word); }
  virtual QazStatus GetCSC1_CoefficientA1(int32_t& word) { return ReadWord(kFirst, kA1, word); }
  virtual QazStatus GetCSC1_CoefficientA2(int32_t& word) { return ReadWord(kFirst, kA2, word); }
  virtual QazStatus GetCSC1_CoefficientB0(int32_t& word) { return ReadWord(kFirst, kB0, word); }
  virtual QazStatus GetCSC1_CoefficientB1(int32_t& word) { return ReadWord(kFirst, kB1, word); }
  virtual QazStatus GetCSC1_CoefficientB2(int32_t& word) { return ReadWord(kFirst, kB2, word); }
  virtual QazStatus GetCSC1_CoefficientC0(int32_t& word) { return ReadWord(kFirst, kC0, word); }
  virtual QazStatus GetCSC1_CoefficientC1(int32_t& word) { return ReadWord(kFirst, kC1, word); }
  virtual QazStatus GetCSC1_CoefficientC2(int32_t& word) { return ReadWord(kFirst, kC2, word); }

  /// The second matrix has the same operations, and a preset of its own.
  virtual QazStatus SetCSC2(VexaCSCMatrix& matrix);
  // Matrix and preset belong to the second stage; a call here leaves the preset slot of the first
  // to CSC1's own methods.
  virtual QazStatus GetCSC2(VexaCSCMatrix& matrix);

  // From here on kSecond replaces kFirst and the rest matches the CSC1 group, index for index. A
  // change to how one group forwards its calls belongs in the other as well.
  virtual QazStatus SetCSC2_InputVideoOffset0(int16_t offset) { return WriteInputOffset(kSecond, 0, offset); }
  virtual QazStatus GetCSC2_InputVideoOffset0(int16_t& offset) { return ReadInputOffset(kSecond, 0, offset); }
  virtual QazStatus SetCSC2_InputVideoOffset1(int16_t offset) { return WriteInputOffset(kSecond, 1, offset); }
  virtual QazStatus GetCSC2_InputVideoOffset1(int16_t& offset) { return ReadInputOffset(kSecond, 1, offset); }
  virtual QazStatus SetCSC2_InputVideoOffset2(int16_t offset) { return WriteInputOffset(kSecond, 2, offset); }
  virtual QazStatus GetCSC2_InputVideoOffset2(int16_t& offset) { return ReadInputOffset(kSecond, 2, offset); }
  // Index order again, 0, 1, 2, as for the first matrix.
  virtual QazStatus SetCSC2_InputVideoOffsets(int16_t offset0, int16_t offset1, int16_t offset2);
  virtual QazStatus GetCSC2_InputVideoOffsets(int16_t& offset0, int16_t& offset1, int16_t& offset2);

  // Letters map to the indices 0 to 2 as they do for CSC1.
  virtual QazStatus SetCSC2_OutputVideoOffsetA(int16_t offset) { return WriteOutputOffset(kSecond, 0, offset); }
  virtual QazStatus GetCSC2_OutputVideoOffsetA(int16_t& offset) { return ReadOutputOffset(kSecond, 0, offset); }
  virtual QazStatus SetCSC2_OutputVideoOffsetB(int16_t offset) { return WriteOutputOffset(kSecond, 1, offset); }
  virtual QazStatus GetCSC2_OutputVideoOffsetB(int16_t& offset) { return ReadOutputOffset(kSecond, 1, offset); }
  virtual QazStatus SetCSC2_OutputVideoOffsetC(int16_t offset) { return WriteOutputOffset(kSecond, 2, offset); }
  virtual QazStatus GetCSC2_OutputVideoOffsetC(int16_t& offset) { return ReadOutputOffset(kSecond, 2, offset); }
  virtual QazStatus SetCSC2_OutputVideoOffsets(int16_t offsetA, int16_t offsetB, int16_t offsetC);
  virtual QazStatus GetCSC2_OutputVideoOffsets(int16_t& offsetA, int16_t& offsetB, int16_t& offsetC);

  /// Nine values, A0 to C2.
  virtual QazStatus SetCSC2_Coefficients(double* values);
  // Needs room for nine doubles, as the getter of the first matrix does.
  virtual QazStatus GetCSC2_Coefficients(double* values);

  // A float argument is promoted to double and lands here. An unsigned 32-bit or a 64-bit integer
  // converts equally well to double and to int32_t, so such a call is ambiguous and does not
  // compile until the caller casts it to the form that is meant.
  virtual QazStatus SetCSC2_CoefficientA0(double value) { return SetCSC2_CoefficientA0(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC2_CoefficientA1(double value) { return SetCSC2_CoefficientA1(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC2_CoefficientA2(double value) { return SetCSC2_CoefficientA2(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC2_CoefficientB0(double value) { return SetCSC2_CoefficientB0(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC2_CoefficientB1(double value) { return SetCSC2_CoefficientB1(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC2_CoefficientB2(double value) { return SetCSC2_CoefficientB2(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC2_CoefficientC0(double value) { return SetCSC2_CoefficientC0(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC2_CoefficientC1(double value) { return SetCSC2_CoefficientC1(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC2_CoefficientC2(double value) { return SetCSC2_CoefficientC2(ConvertCoefFloatToInt(value)); }

  // The pointer must name the CSC2 getter of the same coefficient. All these getters share one
  // type, so a wrong letter, digit or matrix would compile and quietly read another coefficient.
  virtual QazStatus GetCSC2_CoefficientA0(double& value) { return ReadReal<Self>(&Self::GetCSC2_CoefficientA0, value); }
  virtual QazStatus GetCSC2_CoefficientA1(double& value) { return ReadReal<Self>(&Self::GetCSC2_CoefficientA1, value); }
  virtual QazStatus GetCSC2_CoefficientA2(double& value) { return ReadReal<Self>(&Self::GetCSC2_CoefficientA2, value); }
  virtual QazStatus GetCSC2_CoefficientB0(double& value) { return ReadReal<Self>(&Self::GetCSC2_CoefficientB0, value); }
  virtual QazStatus GetCSC2_CoefficientB1(double& value) { return ReadReal<Self>(&Self::GetCSC2_CoefficientB1, value); }
  virtual QazStatus GetCSC2_CoefficientB2(double& value) { return ReadReal<Self>(&Self::GetCSC2_CoefficientB2, value); }
  virtual QazStatus GetCSC2_CoefficientC0(double& value) { return ReadReal<Self>(&Self::GetCSC2_CoefficientC0, value); }
  virtual QazStatus GetCSC2_CoefficientC1(double& value) { return ReadReal<Self>(&Self::GetCSC2_CoefficientC1, value); }
  virtual QazStatus GetCSC2_CoefficientC2(double& value) { return ReadReal<Self>(&Self::GetCSC2_CoefficientC2, value); }

  // The constant, kA0 to kC2, names the coefficient and the stage tells which matrix it lies in,
  // so both matrices share one set of constants.
  virtual QazStatus SetCSC2_CoefficientA0(int32_t word) { return WriteWord(kSecond, kA0, word); }
  virtual QazStatus SetCSC2_CoefficientA1(int32_t word) { return WriteWord(kSecond, kA1, word); }
  virtual QazStatus SetCSC2_CoefficientA2(int32_t word) { return WriteWord(kSecond, kA2, word); }
  virtual QazStatus SetCSC2_CoefficientB0(int32_t word) { return WriteWord(kSecond, kB0, word); }
  virtual QazStatus SetCSC2_CoefficientB1(int32_t word) { return WriteWord(kSecond, kB1, word); }
  virtual QazStatus SetCSC2_CoefficientB2(int32_t word) { return WriteWord(kSecond, kB2, word); }
  virtual QazStatus SetCSC2_CoefficientC0(int32_t word) { return WriteWord(kSecond, kC0, word); }
  virtual QazStatus SetCSC2_CoefficientC1(int32_t word) { return WriteWord(kSecond, kC1, word); }
  virtual QazStatus SetCSC2_CoefficientC2(int32_t word) { return WriteWord(kSecond, kC2, word); }

  // The real-valued getters above also arrive here, through the pointer they give to ReadReal.
  virtual QazStatus GetCSC2_CoefficientA0(int32_t& word) { return ReadWord(kSecond, kA0, word); }
  virtual QazStatus GetCSC2_CoefficientA1(int32_t& word) { return ReadWord(kSecond, kA1, word); }
  virtual QazStatus GetCSC2_CoefficientA2(int32_t& word) { return ReadWord(kSecond, kA2, word); }
  virtual QazStatus GetCSC2_CoefficientB0(int32_t& word) { return ReadWord(kSecond, kB0, word); }
  virtual QazStatus GetCSC2_CoefficientB1(int32_t& word) { return ReadWord(kSecond, kB1, word); }
  virtual QazStatus GetCSC2_CoefficientB2(int32_t& word) { return ReadWord(kSecond, kB2, word); }
  virtual QazStatus GetCSC2_CoefficientC0(int32_t& word) { return ReadWord(kSecond, kC0, word); }
  virtual QazStatus GetCSC2_CoefficientC1(int32_t& word) { return ReadWord(kSecond, kC1, word); }
  virtual QazStatus GetCSC2_CoefficientC2(int32_t& word) { return ReadWord(kSecond, kC2, word); }

  /// The limits of the picture that leaves the second matrix.
  virtual QazStatus SetYLowerLimit(uint16_t limit);
  // Limits are unsigned, unlike the offsets, so a negative argument wraps: -1 arrives as 65535.
  // Each bound has its own call, and moving a range takes two, with the new bound standing beside
  // the old one in between.
  virtual QazStatus GetYLowerLimit(uint16_t& limit);
  virtual QazStatus SetYUpperLimit(uint16_t limit);
  virtual QazStatus GetYUpperLimit(uint16_t& limit);
  // Chroma has a single pair of limits; the interface offers no separate pair for each chroma
  // component.
  virtual QazStatus SetCLowerLimit(uint16_t limit);
  virtual QazStatus GetCLowerLimit(uint16_t& limit);
  virtual QazStatus SetCUpperLimit(uint16_t limit);
  virtual QazStatus GetCUpperLimit(uint16_t& limit);

 protected:
  // Protected because the class is a base: a block derived from it can be created, this class by
  // itself cannot.
  VexaDualMatrixWidget() = default;

  // For derived blocks to call when they describe their registers. The limiter and its name are
  // arguments, so this base does not fix which registers hold the limits.
  void DescribeLimiter(const vexa::dual_matrix::Limiter& limiter, const char* name);

 private:
  // Overrides a virtual function of the base because the presets are private to this class, where
  // the base cannot reach them. The stage tells which of the two is concerned.
  QazStatus ClearPreset(Stage stage) override;

  // Private counterparts of the public matrix methods. With the stage as an argument, one body can
  // serve both matrices.
  QazStatus SetMatrix(Stage stage, VexaCSCMatrix& matrix);
  QazStatus GetMatrix(Stage stage, VexaCSCMatrix& matrix);
  // The values follow the public rule of nine doubles from A0 to C2; the pointer brings no length
  // here either.
  QazStatus SetCoefficients(Stage stage, double* values);

  // One slot for each matrix. Both are written out because an entry left off the list would become
  // the enumeration's zero value, whatever that means there. A new object therefore starts from
  // Custom even when the device already holds a preset's coefficients.
  std::array<VexaCSCMatrix_Preset, 2> mPresets = {VEXA_CSCMatrix_Preset_Custom, VEXA_CSCMatrix_Preset_Custom};
};
