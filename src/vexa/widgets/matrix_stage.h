#pragma once

#include <algorithm>
#include <array>
#include <functional>

#include "vexa/common/color/csc_matrix.h"
#include "vexa/device/registers/register_bank.h"
#include "vexa/widgets/csc_types.h"

// The 3x3 colour matrix with its input and output offsets, as every block that has one lays it out: a mode register
// and 13 registers after it. A block's second matrix is the same 13 registers further on.
namespace vexa::matrix {

inline constexpr NamedValue kPixelFormats[] = {{0, "RGB444"}, {1, "YCbCr444"}, {2, "YC422"}};
inline constexpr auto kPixelFormatCodes = MakeCodeTable<VexaCSCPixelFormat>({
    {VEXA_CSCPixelFormat_RGB444, 0},
    {VEXA_CSCPixelFormat_YCbCr444, 1},
    {VEXA_CSCPixelFormat_YC422, 2},
});

inline constexpr NamedValue kEdges[] = {{0, "Black"}, {1, "Extend"}};
inline constexpr auto kEdgeCodes = MakeCodeTable<VexaCSCChromaFilterEdge>({
    {VEXA_CSCChromaFilterEdge_Black, 0},
    {VEXA_CSCChromaFilterEdge_Extend, 1},
});

inline constexpr NamedValue kFilters[] = {{0, "Full"}, {1, "Simple"}, {2, "None"}};
inline constexpr NamedValue kLongFilters[] = {
    {0, "ChromaFilterSelectFull"}, {1, "ChromaFilterSelectSimple"}, {2, "ChromaFilterSelectNone"}};
inline constexpr auto kFilterCodes = MakeCodeTable<VexaCSCChromaFilterSelect>({
    {VEXA_CSCChromaFilterSelect_Full, 0},
    {VEXA_CSCChromaFilterSelect_Simple, 1},
    {VEXA_CSCChromaFilterSelect_None, 2},
});

inline constexpr Register kMode{0, "Mode"};
inline constexpr Field kInputFormat = kMode.Bits(0, 1, "InputPixelFormat", kPixelFormats);
inline constexpr Field kOutputFormat = kMode.Bits(4, 5, "OutputPixelFormat", kPixelFormats);
inline constexpr Field kFilterEdge = kMode.Bit(8, "ChromaFilterEdge", kEdges);
inline constexpr Field kFilterSelect = kMode.Bits(12, 13, "ChromaFilterSelect", kFilters);

inline constexpr Register kInputOffset01{1, "InputVideoOffset01"};
inline constexpr Register kInputOffset2{2, "InputVideoOffset2"};
inline constexpr std::array kInputOffsets = {
    kInputOffset01.Bits(0, 15, "InputVideoOffset0").Signed(),
    kInputOffset01.Bits(16, 31, "InputVideoOffset1").Signed(),
    kInputOffset2.Bits(0, 15, "InputVideoOffset2").Signed(),
};

inline constexpr size_t kCoefficientCount = 9;
inline constexpr std::array<Register, kCoefficientCount> kCoefficients = {{
    {3, "CoefficientA0"},
    {4, "CoefficientA1"},
    {5, "CoefficientA2"},
    {6, "CoefficientB0"},
    {7, "CoefficientB1"},
    {8, "CoefficientB2"},
    {9, "CoefficientC0"},
    {10, "CoefficientC1"},
    {11, "CoefficientC2"},
}};

inline constexpr Register kOutputOffsetAB{12, "OutputVideoOffsetAB"};
inline constexpr Register kOutputOffsetC{13, "OutputVideoOffsetC"};
inline constexpr std::array kOutputOffsets = {
    kOutputOffsetAB.Bits(0, 15, "OutputVideoOffsetA").Signed(),
    kOutputOffsetAB.Bits(16, 31, "OutputVideoOffsetB").Signed(),
    kOutputOffsetC.Bits(0, 15, "OutputVideoOffsetC").Signed(),
};

/// From the registers of a block's first matrix to those of its second.
inline constexpr uint32_t kStride = 15;

inline constexpr uint32_t kWordBits = 27;
inline constexpr uint32_t kFractionBits = 24;
inline constexpr double kOne = 1 << kFractionBits;

constexpr Field WordOf(const Register& coefficient) {
  return coefficient.Bits(0, kWordBits - 1, coefficient.name).FixedPoint(kFractionBits);
}

constexpr int32_t ToWord(double coefficient) { return SaturatingCast<int32_t>(coefficient * kOne); }
constexpr double ToReal(int32_t word) { return word / kOne; }
constexpr int32_t Limit(int32_t word) { return std::clamp(word, -(1 << (kWordBits - 1)), (1 << (kWordBits - 1)) - 1); }

/// Coefficient `index`, counted along the rows.
inline double& CoefficientAt(double* values, size_t index) { return values[index]; }
inline double& CoefficientAt(VexaCSCMatrix* matrix, size_t index) { return matrix->mCoef[index / 3][index % 3]; }

/// A block's setters or getters of single coefficients, A0 to C2.
template <typename Widget, typename Argument>
using Operations = std::array<QazStatus (Widget::*)(Argument), kCoefficientCount>;

/// Calls each operation with its coefficient of an array or a matrix, up to the first status that `accepts` refuses
/// (by default a failure, below 1; `IsExactSuccess` for the blocks where only success itself goes on), and gives that
/// status or the last one.
template <typename Widget, typename Argument, typename Values>
[[nodiscard]] QazStatus CallEach(Widget& widget, const Operations<Widget, Argument>& operations, Values* values,
                                 bool (*accepts)(QazStatus) = QazSucceeded) {
  if (values == nullptr) return QAZ_STATUS_NULL;
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (size_t i = 0; i < operations.size(); ++i) {
    status = (widget.*operations[i])(CoefficientAt(values, i));
    if (!accepts(status)) return status;
  }
  return status;
}

using Describer = std::function<void(const Register&, std::initializer_list<Field>)>;

/// Hands over the 13 registers of matrix `stage`, 0 or 1, with `prefix` and a space before every name.
void DescribeStage(uint32_t stage, const char* prefix, const Describer& describe);

}  // namespace vexa::matrix
