/*
 * Builds the ProRes quantization matrices at compile time and hands out pointers to them. Pack
 * turns a luma and a chroma block of weights into three forms: the weights in raster order for the
 * frame header, and their reciprocals in progressive and in interlaced scan order for the encoder.
 * The public functions pick a set by quality and then one of its forms. The pointers refer to
 * static constants, so they stay valid for the whole run and callers must not free them.
 */
#include <array>
#include <cstddef>

#include "vexa/common/codec/prores_standard_info.h"
#include "vexa/common/table.h"

namespace {

constexpr size_t kBlockSide = 8;
constexpr size_t kBlockSize = kBlockSide * kBlockSide;
// 128 weights, 64 luma and 64 chroma, at four to a word.
constexpr uint32_t kHeaderWords = 32;
// 128 reciprocals at two to a word.
constexpr uint32_t kEncodeWords = 64;
// The smallest weight, 2, gives 16384, which fits the 16 bits of a half word. The largest, 63,
// gives 520.
constexpr uint32_t kReciprocalScale = 32768;

using Block = std::array<uint8_t, kBlockSize>;

// clang-format off
// The raster index of each position of the progressive scan of SMPTE RDD 36. The interlaced scan is its transpose.
constexpr Block kProgressiveScan = {
     0,  1,  8,  9,  2,  3, 10, 11,
    16, 17, 24, 25, 18, 19, 26, 27,
     4,  5, 12, 20, 13,  6,  7, 14,
    21, 28, 29, 22, 15, 23, 30, 31,
    32, 33, 40, 48, 41, 34, 35, 42,
    49, 56, 57, 50, 43, 36, 37, 44,
    51, 58, 59, 52, 45, 38, 39, 46,
    53, 60, 61, 54, 47, 55, 62, 63,
};

// Not symmetric: row 3, column 7 holds 3 but row 7, column 3 holds 2. This is why the two scans
// need separate encoder matrices.
constexpr Block kXqLumaWeights = {
     2,  2,  2,  2,  2,  2,  2,  2,
     2,  2,  2,  2,  2,  2,  2,  2,
     2,  2,  2,  2,  2,  2,  2,  2,
     2,  2,  2,  2,  2,  2,  2,  3,
     2,  2,  2,  2,  2,  2,  3,  3,
     2,  2,  2,  2,  2,  3,  3,  3,
     2,  2,  2,  2,  3,  3,  3,  4,
     2,  2,  2,  2,  3,  3,  4,  4,
};

constexpr Block kHqWeights = {
     4,  4,  4,  4,  4,  4,  4,  4,
     4,  4,  4,  4,  4,  4,  4,  4,
     4,  4,  4,  4,  4,  4,  4,  4,
     4,  4,  4,  4,  4,  4,  4,  5,
     4,  4,  4,  4,  4,  4,  5,  5,
     4,  4,  4,  4,  4,  5,  5,  6,
     4,  4,  4,  4,  5,  5,  6,  7,
     4,  4,  4,  4,  5,  6,  7,  7,
};

constexpr Block kStandardWeights = {
     4,  4,  5,  5,  6,  7,  7,  9,
     4,  4,  5,  6,  7,  7,  9,  9,
     5,  5,  6,  7,  7,  9,  9, 10,
     5,  5,  6,  7,  7,  9,  9, 10,
     5,  6,  7,  7,  8,  9, 10, 12,
     6,  7,  7,  8,  9, 10, 12, 15,
     6,  7,  7,  9, 10, 11, 14, 17,
     7,  7,  9, 10, 11, 14, 17, 21,
};

constexpr Block kLtWeights = {
     4,  5,  6,  7,  9, 11, 13, 15,
     5,  5,  7,  8, 11, 13, 15, 17,
     6,  7,  9, 11, 13, 15, 15, 17,
     7,  7,  9, 11, 13, 15, 17, 19,
     7,  9, 11, 13, 14, 16, 19, 23,
     9, 11, 13, 14, 16, 19, 23, 29,
     9, 11, 13, 15, 17, 21, 28, 35,
    11, 13, 16, 17, 21, 28, 35, 41,
};

constexpr Block kProxyLumaWeights = {
     4,  7,  9, 11, 13, 14, 15, 63,
     7,  7, 11, 12, 14, 15, 63, 63,
     9, 11, 13, 14, 15, 63, 63, 63,
    11, 11, 13, 14, 63, 63, 63, 63,
    11, 13, 14, 63, 63, 63, 63, 63,
    13, 14, 63, 63, 63, 63, 63, 63,
    13, 63, 63, 63, 63, 63, 63, 63,
    63, 63, 63, 63, 63, 63, 63, 63,
};

// Differs from the luma block in three places, where 15 becomes 63: row 0 column 6, row 1 column 5
// and row 2 column 4.
constexpr Block kProxyChromaWeights = {
     4,  7,  9, 11, 13, 14, 63, 63,
     7,  7, 11, 12, 14, 63, 63, 63,
     9, 11, 13, 14, 63, 63, 63, 63,
    11, 11, 13, 14, 63, 63, 63, 63,
    11, 13, 14, 63, 63, 63, 63, 63,
    13, 14, 63, 63, 63, 63, 63, 63,
    13, 63, 63, 63, 63, 63, 63, 63,
    63, 63, 63, 63, 63, 63, 63, 63,
};
// clang-format on

struct Matrices {
  // The arrays must start at zero, because Pack ORs each value into its word.
  std::array<uint32_t, kHeaderWords> header{};
  std::array<uint32_t, kEncodeWords> progressive{};
  std::array<uint32_t, kEncodeWords> interlaced{};
};

// Needs nonzero weights. As the results are constexpr, a zero would be a division by zero that
// stops the build.
constexpr Matrices Pack(const Block& luma, const Block& chroma) {
  Matrices matrices;
  for (size_t i = 0; i < 2 * kBlockSize; ++i) {
    const Block& weights = i < kBlockSize ? luma : chroma;
    const size_t position = i % kBlockSize;
    const size_t scanned = kProgressiveScan[position];
    // Swaps row and column. Scan position 2 is raster index 8 (row 1, column 0), which becomes 0 *
    // 8 + 1 = 1 (row 0, column 1).
    const size_t transposed = scanned % kBlockSide * kBlockSide + scanned / kBlockSide;
    // The shift runs 24, 16, 8, 0, so Proxy weights 4, 7, 9, 11 make the first word 0x0407090B.
    matrices.header[i / 4] |= uint32_t{weights[position]} << (24 - i % 4 * 8);
    // The division rounds down: for Proxy, weights 4 and 7 give 8192 and 4681, and the first word
    // is 0x12492000.
    matrices.progressive[i / 2] |= (kReciprocalScale / weights[scanned]) << (i % 2 * 16);
    matrices.interlaced[i / 2] |= (kReciprocalScale / weights[transposed]) << (i % 2 * 16);
  }
  return matrices;
}

constexpr Matrices kStandard = Pack(kStandardWeights, kStandardWeights);
constexpr Matrices kHq = Pack(kHqWeights, kHqWeights);
constexpr Matrices kLt = Pack(kLtWeights, kLtWeights);
constexpr Matrices kProxy = Pack(kProxyLumaWeights, kProxyChromaWeights);
// XQ has finer luma weights but takes its chroma from HQ, so an edit to kHqWeights changes XQ and
// 444 too.
constexpr Matrices kXq = Pack(kXqLumaWeights, kHqWeights);

// By VexaProResQuality; 444 shares the matrices of HQ.
constexpr const Matrices* kMatrices[] = {nullptr, &kStandard, &kHq, &kLt, &kProxy, &kHq, &kXq};

}  // namespace

// Null for Unknown, whose entry comes first in kMatrices, and for a quality outside the table. The
// header form takes no scan argument, because it stays in raster order.
const uint32_t* VexaProResStandardInfo::GetHeaderQuantizationMatrix(VexaProResQuality quality) {
  const Matrices* matrices = vexa::RowOrFirst(kMatrices, quality);
  return matrices ? matrices->header.data() : nullptr;
}

uint32_t VexaProResStandardInfo::GetHeaderQuantizationMatrixSize() { return kHeaderWords; }

const uint32_t* VexaProResStandardInfo::GetEncodeQuantizationMatrix(VexaProResQuality quality, bool progressive) {
  const Matrices* matrices = vexa::RowOrFirst(kMatrices, quality);
  if (!matrices) return nullptr;
  // Both forms hold the same reciprocals in a different order, so a wrong flag gives no error,
  // just weights applied to the wrong coefficients.
  return progressive ? matrices->progressive.data() : matrices->interlaced.data();
}

uint32_t VexaProResStandardInfo::GetEncodeQuantizationMatrixSize() { return kEncodeWords; }
