/*
 * Keeps the register image of one scaler element as an ordered array of number and value pairs.
 * The constructor copies the reset image and moves its numbers to the element's base; after that
 * the setters change values alone, finding each by its position, which the compiler works out from
 * the reset image. RasterSetup fills the buffer pointers, scanner and sync registers, and
 * SetBoxMapping the ratio and the span ends. Later calls overwrite earlier ones, so a caller that
 * adjusts a raster calls RasterSetup first.
 */
#include "vexa/common/scaling/scaler_element_dvr.h"

#include <algorithm>
#include <cstddef>

#include "vexa/common/numeric.h"

using vexa::SaturatingCast;

namespace {

// WIM1 and WIM2 are the write-side input memories; RSM is the read-side scanner with its sync generator.
enum Offset : uint32_t {
  kWim1CropStartColumn = 0,
  kWim1CropEndColumn = 1,
  kWim1CropStartRow = 2,
  kWim1CropEndRow = 3,
  kWim1BufferPointer = 4,
  kWim2CropStartColumn = 8,
  kWim2CropEndColumn = 9,
  kWim2CropStartRow = 10,
  kWim2CropEndRow = 11,
  kWim2BufferPointer = 12,
  kRsmInitialRow = 16,
  kRsmLastRow = 17,
  kRsmInitialColumn = 18,
  kRsmLastColumn = 19,
  kRsmHSBlankWidth = 24,
  kRsmHSActiveWidth = 25,
  kRsmLSBlankWidth = 26,
  kRsmLSActiveWidth = 27,
  kScalingRatio = 32,
  kInputStart = 33,
  kInputStop = 34,
  kOutputStart = 35,
  kOutputStop = 36,
};

constexpr uint32_t kUncropped = 0x1FFF;
constexpr uint32_t kBufferRowShift = 12;
// In stored, doubled units, so it stands for 64 samples.
constexpr uint32_t kMinHSBlanking = 128;
// The ratio has 20 fraction bits, and the input start below has 5.
constexpr uint32_t kRatioOne = 1 << 20;
constexpr uint32_t kInputStartOne = 1 << 5;

constexpr ScalerElementDvr::Registers kResetImage = {{
    {kWim1CropStartColumn, 0},
    {kWim1CropEndColumn, kUncropped},
    {kWim1CropStartRow, 0},
    {kWim1CropEndRow, kUncropped},
    {kWim1BufferPointer, 0},
    {kWim2CropStartColumn, 0},
    {kWim2CropEndColumn, kUncropped},
    {kWim2CropStartRow, 0},
    {kWim2CropEndRow, kUncropped},
    {kWim2BufferPointer, 0},
    {kRsmInitialRow, 0},
    {kRsmLastRow, 0},
    {kRsmInitialColumn, 0},
    {kRsmLastColumn, 0},
    {kRsmHSBlankWidth, 0},
    {kRsmHSActiveWidth, 0},
    {kRsmLSBlankWidth, 0},
    {kRsmLSActiveWidth, 0},
    {kScalingRatio, kRatioOne},
    {kInputStart, 0},
    {kInputStop, 0},
    {kOutputStart, 0},
    {kOutputStop, 0},
}};

// Being consteval, this costs nothing at run time, and an offset that has no row in the reset
// image stops the build instead of running past its end.
consteval size_t Slot(Offset offset) {
  size_t slot = 0;
  while (kResetImage[slot].reg != offset) ++slot;
  return slot;
}

}  // namespace

ScalerElementDvr::ScalerElementDvr(uint32_t elementBase) : mRegisters(kResetImage) {
  for (ScalerRegisterPair& pair : mRegisters) pair.reg += elementBase;
}

void ScalerElementDvr::RasterSetup(uint32_t /*lineTotal*/, uint32_t lineCount, uint32_t sampleTotal,
                                   uint32_t sampleCount, uint32_t leadIn) {
  // The second memory's rows follow the first's, and the scanner runs through both.
  mRegisters[Slot(kWim1BufferPointer)].value = 0;
  // The row number sits above the low 12 bits: 1080 samples give 1080 << 12 = 4423680.
  mRegisters[Slot(kWim2BufferPointer)].value = sampleCount << kBufferRowShift;
  setReadScannerStartRow(0);
  // Both counts must be at least 1: a 0 would wrap to 0xFFFFFFFF in the end row or the end column.
  setReadScannerEndRow(2 * sampleCount - 1);
  setReadScannerStartCol(0);
  setReadScannerEndCol(lineCount - 1);

  setReadsideSyncgenHSBlanking(sampleTotal - sampleCount);
  setReadsideSyncgenHSActive(sampleCount);
  setReadsideSyncgenLSDelay(leadIn);
  setReadsideSyncgenLSActive(lineCount);
}

void ScalerElementDvr::SetBoxMapping(double inStart, double inEnd, double outStart, double outEnd) {
  inEnd = std::max(inEnd, inStart);
  outEnd = std::max(outEnd, outStart);
  // Both ends count, hence the + 1, which also keeps the divisor at 1 or more. Mapping 0..1919
  // onto 0..1279 gives 1920 / 1280 = 1.5, stored as 1572864.
  const double step = (inEnd - inStart + 1) / (outEnd - outStart + 1);

  mRegisters[Slot(kScalingRatio)].value = SaturatingCast<uint32_t>(step * kRatioOne);
  // A start of 10.5 is stored as 336, while the stop and the output ends below have no fraction
  // bits.
  mRegisters[Slot(kInputStart)].value = SaturatingCast<uint32_t>(inStart * kInputStartOne);
  mRegisters[Slot(kInputStop)].value = SaturatingCast<uint32_t>(inEnd);
  mRegisters[Slot(kOutputStart)].value = SaturatingCast<uint32_t>(outStart);
  mRegisters[Slot(kOutputStop)].value = SaturatingCast<uint32_t>(outEnd);
}

void ScalerElementDvr::setReadScannerStartRow(uint32_t row) { mRegisters[Slot(kRsmInitialRow)].value = row; }

void ScalerElementDvr::setReadScannerEndRow(uint32_t row) { mRegisters[Slot(kRsmLastRow)].value = row; }

void ScalerElementDvr::setReadScannerStartCol(uint32_t column) { mRegisters[Slot(kRsmInitialColumn)].value = column; }

void ScalerElementDvr::setReadScannerEndCol(uint32_t column) { mRegisters[Slot(kRsmLastColumn)].value = column; }

void ScalerElementDvr::setReadsideSyncgenHSBlanking(uint32_t samples) {
  // 45 samples double to 90 and are raised to 128; 424 samples give 848.
  mRegisters[Slot(kRsmHSBlankWidth)].value = std::max(2 * samples, kMinHSBlanking);
}

uint32_t ScalerElementDvr::getReadsideSyncgenHSBlanking() const { return mRegisters[Slot(kRsmHSBlankWidth)].value; }

void ScalerElementDvr::setReadsideSyncgenHSActive(uint32_t samples) {
  mRegisters[Slot(kRsmHSActiveWidth)].value = 2 * samples;
}

uint32_t ScalerElementDvr::getReadsideSyncgenHSActive() const { return mRegisters[Slot(kRsmHSActiveWidth)].value; }

void ScalerElementDvr::setReadsideSyncgenLSDelay(uint32_t lines) { mRegisters[Slot(kRsmLSBlankWidth)].value = lines; }

uint32_t ScalerElementDvr::getReadsideSyncgenLSDelay() const { return mRegisters[Slot(kRsmLSBlankWidth)].value; }

void ScalerElementDvr::setReadsideSyncgenLSActive(uint32_t lines) { mRegisters[Slot(kRsmLSActiveWidth)].value = lines; }

uint32_t ScalerElementDvr::getReadsideSyncgenLSActive() const { return mRegisters[Slot(kRsmLSActiveWidth)].value; }
