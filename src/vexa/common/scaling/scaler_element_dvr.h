#pragma once

#include <array>
#include <cstdint>

/// A register and the value that is meant for it.
struct ScalerRegisterPair {
  uint32_t reg = 0;
  uint32_t value = 0;
};

/// The image of the raster and scaling registers of a one-dimensional scaler FPGA. It does not touch the hardware.
/// A vertical element works on the transposed picture: its lines are columns and its samples are lines.
class ScalerElementDvr {
 public:
  using Registers = std::array<ScalerRegisterPair, 23>;

  /// Every register at its reset value, numbered from `elementBase`.
  ScalerElementDvr(uint32_t elementBase);

  /// In the order in which they are to be written.
  const Registers& GetRegisters() const { return mRegisters; }

  /// Sets up the read side for `lineCount` lines of `sampleTotal` samples, of which `sampleCount` are active.
  /// `lineTotal` is not used.
  void RasterSetup(uint32_t lineTotal, uint32_t lineCount, uint32_t sampleTotal, uint32_t sampleCount, uint32_t leadIn);

  /// Maps one span of samples onto another. Both ends belong to a span; an end below its start is raised to it.
  void SetBoxMapping(double inStart, double inEnd, double outStart, double outEnd);

  void setReadScannerStartRow(uint32_t row);
  void setReadScannerEndRow(uint32_t row);
  void setReadScannerStartCol(uint32_t column);
  void setReadScannerEndCol(uint32_t column);

  /// The HS widths are stored, and given back, doubled; the blanking as at least 128.
  void setReadsideSyncgenHSBlanking(uint32_t samples);
  uint32_t getReadsideSyncgenHSBlanking() const;
  void setReadsideSyncgenHSActive(uint32_t samples);
  uint32_t getReadsideSyncgenHSActive() const;

  void setReadsideSyncgenLSDelay(uint32_t lines);
  uint32_t getReadsideSyncgenLSDelay() const;
  void setReadsideSyncgenLSActive(uint32_t lines);
  uint32_t getReadsideSyncgenLSActive() const;

 private:
  Registers mRegisters;
};
