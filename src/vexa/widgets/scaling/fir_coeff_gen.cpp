/*
 * Computes polyphase filter tables for the 4K scaler and copies them into the coefficient memories
 * of its two FPGAs. The calls build on each other: initialize creates the generator and locates
 * the memories, setupFilters chooses the curves, generateCoefficients fills the tables in host
 * memory, and the two write methods send them to the card. The generator holds the current tables
 * between these steps, so a change of filter or size reaches the hardware only after generating
 * and writing again.
 */
#include "vexa/widgets/scaling/fir_coeff_gen.h"

#include <span>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/table.h"
#include "vexa/device/device_control.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/scaling/scaler_4k_registers.h"

using namespace vexa::scaler_4k;

VexaFIRCoeffGen::~VexaFIRCoeffGen() = default;

QazStatus VexaFIRCoeffGen::initialize(VexaDeviceControl* control, uint32_t registerBase, uint32_t taps,
                                      uint32_t phaseBits) {
  if (control == nullptr) return QAZ_STATUS_NULL;
  const VexaDeviceFeatures* features = control->GetDeviceFeatures();
  VexaRegisterCache* cache = control->GetRegisterCache();
  if (features == nullptr || cache == nullptr) return QAZ_STATUS_NULL;
  // Each FPGA needs its own processor offset, while the coefficient table offset is common to both
  // and is added to it below.
  if (features->QueryNumValues(VEXA_Feature_Scaler4kWidget_Processor_Offset) < kFpgaCount ||
      !features->QueryExist(VEXA_Feature_Scaler1dCt_Coefficient_Table_Offset)) {
    return QAZ_STATUS_NO_FEATURE;
  }

  // The new generator stays local until its geometry is accepted, so a rejected one leaves an
  // earlier generator in place.
  auto generator = std::make_unique<VexaFIRCoeffGenDvr>(taps, phaseBits);
  if (generator->getCoeffTblSize() == 0) return QAZ_STATUS_BAD_PARAM;
  mGenerator = std::move(generator);

  const auto memoryOf = [&](Fpga fpga) {
    const uint64_t offset = features->QueryInteger(VEXA_Feature_Scaler4kWidget_Processor_Offset, fpga) +
                            features->QueryInteger(VEXA_Feature_Scaler1dCt_Coefficient_Table_Offset, 0);
    // With a register base of 0x1000, a processor offset of 0x200 and a table offset of 0x40, the
    // memory starts at register 0x1240.
    return vexa::RegisterBank(cache, registerBase + static_cast<uint32_t>(offset));
  };
  // The order must follow coeffTable, which indexes this array: vertical coefficients go to kLH
  // and horizontal ones to kTH.
  mMemories = {memoryOf(kLH), memoryOf(kTH)};
  return setupFilters(VEXA_Scaler4kFilterType_SincLowPass, VEXA_Scaler4kWindowFunction_Rectangle,
                      VEXA_Scaler4kFilterType_Cubic);
}

QazStatus VexaFIRCoeffGen::setupFilters(VexaScaler4kFilterType filter, VexaScaler4kWindowFunction window,
                                        VexaScaler4kFilterType interpolator) {
  if (!mGenerator) return QAZ_STATUS_NULL;
  mGenerator->set_filter_type(filter);
  mGenerator->set_window_type(window);
  mGenerator->set_interpolator_type(interpolator);
  return QAZ_STATUS_SUCCESS;
}

// The sizes pass to the generator unchecked, and no register is written here.
QazStatus VexaFIRCoeffGen::generateCoefficients(double inputSize, double outputSize) {
  if (!mGenerator) return QAZ_STATUS_NULL;
  mGenerator->make_coef_set(inputSize, outputSize);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaFIRCoeffGen::writeVCoefficients() {
  if (!mGenerator) return QAZ_STATUS_NULL;
  return writeCoefficients(mGenerator->getVCoeffs(), mGenerator->getCoeffTblSize(), VEXA_CoeffTable_Vertical);
}

QazStatus VexaFIRCoeffGen::writeHCoefficients() {
  if (!mGenerator) return QAZ_STATUS_NULL;
  return writeCoefficients(mGenerator->getHCoeffs(), mGenerator->getCoeffTblSize(), VEXA_CoeffTable_Horizontal);
}

QazStatus VexaFIRCoeffGen::writeCoefficients(const tblElement* table, uint32_t count, coeffTable which) {
  if (table == nullptr) return QAZ_STATUS_NULL;
  // An unknown table number finds no row and is refused before anything is written.
  const vexa::RegisterBank* memory = vexa::RowAt(mMemories, which);
  if (memory == nullptr) return QAZ_STATUS_BAD_PARAM;

  QAZ_INFO(VEXA_DebugUnit_General, "VexaFIRCoeffGen::writeCoefficients base=0x%x", memory->Base());
  // Offsets in the table count from the memory's base. A failure midway leaves the earlier entries
  // written.
  for (const auto& [offset, value] : std::span(table, count)) VEXA_TRY(memory->Write(vexa::Unlisted(offset), value));
  return QAZ_STATUS_SUCCESS;
}

// Lends the generator's own table. Another successful initialize destroys that generator, so fetch
// the pointer again afterwards.
QazStatus VexaFIRCoeffGen::getVCoefficients(tblElement*& table, uint32_t& count) {
  if (!mGenerator) return QAZ_STATUS_NULL;
  table = mGenerator->getVCoeffs();
  count = mGenerator->getCoeffTblSize();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaFIRCoeffGen::getHCoefficients(tblElement*& table, uint32_t& count) {
  if (!mGenerator) return QAZ_STATUS_NULL;
  table = mGenerator->getHCoeffs();
  count = mGenerator->getCoeffTblSize();
  return QAZ_STATUS_SUCCESS;
}
