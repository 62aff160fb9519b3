#pragma once

#include <array>
#include <memory>

#include "qaz/status.h"
#include "vexa/common/scaling/fir_coeff_gen_dvr.h"
#include "vexa/device/registers/register_bank.h"

class VexaDeviceControl;

enum coeffTable : int32_t {
  VEXA_CoeffTable_Vertical = 0,
  VEXA_CoeffTable_Horizontal = 1,
};

/// Generates the 4K scaler's filter coefficients and writes them into its coefficient memories. Until `initialize`
/// has succeeded, every other operation gives QAZ_STATUS_NULL.
class VexaFIRCoeffGen {
 public:
  virtual ~VexaFIRCoeffGen();

  /// `registerBase` is the 4K scaler's. Chooses a sinc filter, a rectangle window and a cubic interpolator.
  /// QAZ_STATUS_BAD_PARAM for a geometry that VexaFIRCoeffGenDvr does not take.
  virtual QazStatus initialize(VexaDeviceControl* control, uint32_t registerBase, uint32_t taps, uint32_t phaseBits);

  /// The windowed filter serves for reduction and the interpolator for enlargement, from the next generation on.
  virtual QazStatus setupFilters(VexaScaler4kFilterType filter, VexaScaler4kWindowFunction window,
                                 VexaScaler4kFilterType interpolator);

  /// Both axes get the same coefficients.
  QazStatus generateCoefficients(double inputSize, double outputSize);

  /// Each writes into the bank that the scaler has chosen for writing, up to the first failure.
  QazStatus writeVCoefficients();
  QazStatus writeHCoefficients();
  QazStatus writeCoefficients(const tblElement* table, uint32_t count, coeffTable which);

  /// The table is borrowed, and changes with each generation.
  QazStatus getVCoefficients(tblElement*& table, uint32_t& count);
  QazStatus getHCoefficients(tblElement*& table, uint32_t& count);

  /// The registers from which the tables' offsets count.
  uint32_t getVTableBase() const { return mMemories[VEXA_CoeffTable_Vertical].Base(); }
  uint32_t getHTableBase() const { return mMemories[VEXA_CoeffTable_Horizontal].Base(); }

 private:
  std::unique_ptr<VexaFIRCoeffGenDvr> mGenerator;
  std::array<vexa::RegisterBank, 2> mMemories;
};
