/*
 * Reads and writes single offsets and coefficients of up to two colour matrices, which share one
 * register layout kStride apart. The typed operations pick a field and pass it to WriteValue or
 * ReadValue, which move it to the registers of the stage. Channel and coefficient index the field
 * tables unchecked, so callers must keep them in range.
 */
#include "vexa/widgets/color/matrix_widget.h"

#include "vexa/widgets/matrix_stage.h"

using namespace vexa::matrix;

int32_t VexaMatrixWidget::ConvertCoefFloatToInt(double value) { return ToWord(value); }
double VexaMatrixWidget::ConvertCoefIntToFloat(int32_t word) { return ToReal(word); }
int32_t VexaMatrixWidget::HardwareLimit(int32_t word) { return Limit(word); }

// The preset is cleared first, so a failure there leaves the value unwritten. kFirst moves the
// field by 0 and kSecond by one kStride.
QazStatus VexaMatrixWidget::WriteValue(Stage stage, const vexa::Field& field, int32_t value) {
  VEXA_TRY(ClearPreset(stage));
  return mBank.Write(field.Moved(stage * kStride), value);
}

// Read as signed because offsets and coefficients can both be negative.
QazStatus VexaMatrixWidget::ReadValue(Stage stage, const vexa::Field& field, auto& value) {
  return mBank.ReadSigned(field.Moved(stage * kStride), value);
}

QazStatus VexaMatrixWidget::WriteInputOffset(Stage stage, uint32_t channel, int16_t offset) {
  return WriteValue(stage, kInputOffsets[channel], offset);
}

QazStatus VexaMatrixWidget::ReadInputOffset(Stage stage, uint32_t channel, int16_t& offset) {
  return ReadValue(stage, kInputOffsets[channel], offset);
}

QazStatus VexaMatrixWidget::WriteOutputOffset(Stage stage, uint32_t channel, int16_t offset) {
  return WriteValue(stage, kOutputOffsets[channel], offset);
}

QazStatus VexaMatrixWidget::ReadOutputOffset(Stage stage, uint32_t channel, int16_t& offset) {
  return ReadValue(stage, kOutputOffsets[channel], offset);
}

QazStatus VexaMatrixWidget::WriteWord(Stage stage, Coefficient coefficient, int32_t word) {
  // Only coefficients are limited: 0x5000000, which is 5.0, goes out as 0x3FFFFFF, just below 4.0.
  // HardwareLimit is virtual, so an override applies here too.
  return WriteValue(stage, WordOf(kCoefficients[coefficient]), HardwareLimit(word));
}

QazStatus VexaMatrixWidget::ReadWord(Stage stage, Coefficient coefficient, int32_t& word) {
  return ReadValue(stage, WordOf(kCoefficients[coefficient]), word);
}

void VexaMatrixWidget::DescribeMatrix(Stage stage, const char* prefix) {
  DescribeStage(stage, prefix, [this](const auto& reg, auto fields) { Describe(reg, fields); });
}
