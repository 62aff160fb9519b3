#pragma once

#include "vexa/common/color/csc_matrix.h"
#include "vexa/device/widget.h"
#include "vexa/widgets/csc_types.h"

/// The base of the blocks whose colour matrices can be set value by value.
///
/// A matrix works as VexaCSCMatrix does, on the channels G or Y, B or Cb, R or Cr. Rows A, B and C of its coefficients
/// make the three output channels, and a coefficient's digit is the input channel that it multiplies. Offsets are on
/// the scale of VexaCSCMatrix. A coefficient is given either as a real number or as the hardware's word, in which
/// 0x1000000 is 1.0; either way it is limited to -4.0 up to just below 4.0.
///
/// An operation on several values calls the operations on single ones, and stops at the first failure without undoing
/// anything. Writing a single value makes the matrix's preset `Custom`.
class VexaMatrixWidget : public VexaWidget {
 public:
  /// Truncates toward zero and saturates at 32 bits. A NaN gives 0.
  virtual int32_t ConvertCoefFloatToInt(double value);
  virtual double ConvertCoefIntToFloat(int32_t word);
  /// Limits a word to the 27 bits of its register.
  virtual int32_t HardwareLimit(int32_t word);

 protected:
  enum Stage : uint32_t { kFirst, kSecond };
  enum Coefficient : uint32_t { kA0, kA1, kA2, kB0, kB1, kB2, kC0, kC1, kC2 };

  VexaMatrixWidget() = default;

  [[nodiscard]] QazStatus WriteInputOffset(Stage stage, uint32_t channel, int16_t offset);
  [[nodiscard]] QazStatus ReadInputOffset(Stage stage, uint32_t channel, int16_t& offset);
  [[nodiscard]] QazStatus WriteOutputOffset(Stage stage, uint32_t channel, int16_t offset);
  [[nodiscard]] QazStatus ReadOutputOffset(Stage stage, uint32_t channel, int16_t& offset);
  [[nodiscard]] QazStatus WriteWord(Stage stage, Coefficient coefficient, int32_t word);
  [[nodiscard]] QazStatus ReadWord(Stage stage, Coefficient coefficient, int32_t& word);

  /// A coefficient as a real number, from the getter of its word.
  template <typename Widget>
  [[nodiscard]] QazStatus ReadReal(QazStatus (Widget::*getWord)(int32_t&), double& value) {
    int32_t word = 0;
    const QazStatus status = (static_cast<Widget*>(this)->*getWord)(word);
    if (QazSucceeded(status)) value = ConvertCoefIntToFloat(word);
    return status;
  }

  void DescribeMatrix(Stage stage, const char* prefix);

 private:
  /// Runs before each write of a single value.
  [[nodiscard]] virtual QazStatus ClearPreset(Stage stage) = 0;

  QazStatus WriteValue(Stage stage, const vexa::Field& field, int32_t value);
  QazStatus ReadValue(Stage stage, const vexa::Field& field, auto& value);
};
