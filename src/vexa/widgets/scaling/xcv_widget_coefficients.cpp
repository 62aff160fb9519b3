/*
 * Fills the filter coefficient memory of a scaler's H and V processors, and reads or writes single
 * coefficients in it. Designs arrive as objects or plain arrays, and each bulk load ends in
 * LoadFilter, which checks the place against a Region, sets the address register once and streams
 * the values into the data register. Those two registers are shared state: a data access goes
 * where the address register points, so no other address write may come between the two steps.
 * InitXCVFilters runs the full sequence when the memory is RAM, and sets the active banks it found
 * again after the loads.
 */
#include <span>

#include "vexa/common/table.h"
#include "vexa/widgets/scaling/xcv_default_filters.h"
#include "vexa/widgets/scaling/xcv_registers.h"
#include "vexa/widgets/scaling/xcv_widget.h"

using namespace vexa::xcv;

namespace {

constexpr auto kH = VEXA_XCV_VideoProcessor_H;
constexpr auto kV = VEXA_XCV_VideoProcessor_V;

// The fixed set, from filter 16 on in both banks.
constexpr VexaXCVDownscaleFilterType kHDesigns[] = {
    VEXA_XCV_DownscaleFilterType_Unity,  VEXA_XCV_DownscaleFilterType_H0p75, VEXA_XCV_DownscaleFilterType_H0p5625,
    VEXA_XCV_DownscaleFilterType_H0p64,  VEXA_XCV_DownscaleFilterType_H0p50, VEXA_XCV_DownscaleFilterType_H0p43,
    VEXA_XCV_DownscaleFilterType_H0p375, VEXA_XCV_DownscaleFilterType_H0p66,
};
// Position decides the filter number: LoadDesigns puts entry 0 at the first downscale filter, so
// V0p50625 at index 3 lands three filters further on. Reordering the list therefore changes which
// filter holds which design.
constexpr VexaXCVDownscaleFilterType kVDesigns[] = {
    VEXA_XCV_DownscaleFilterType_Unity,    VEXA_XCV_DownscaleFilterType_V0p75,   VEXA_XCV_DownscaleFilterType_V0p86,
    VEXA_XCV_DownscaleFilterType_V0p50625, VEXA_XCV_DownscaleFilterType_V0p675,  VEXA_XCV_DownscaleFilterType_V0p58,
    VEXA_XCV_DownscaleFilterType_V0p60,    VEXA_XCV_DownscaleFilterType_V0p80,   VEXA_XCV_DownscaleFilterType_V0p688,
    VEXA_XCV_DownscaleFilterType_V0p3375,  VEXA_XCV_DownscaleFilterType_V0p45,   VEXA_XCV_DownscaleFilterType_V0p387,
    VEXA_XCV_DownscaleFilterType_V0p40,    VEXA_XCV_DownscaleFilterType_V0p5333, VEXA_XCV_DownscaleFilterType_V0p459,
};

/// Where in a bank one kind of filter lies.
struct Region {
  uint8_t firstFilter;
  // A count, so the last valid filter is firstFilter + filters - 1. For the interpolators there is
  // one filter per phase.
  uint8_t filters;
  uint8_t firstSlot;
  // Also how many values LoadFilter reads from the caller's array, and for interpolators the tap
  // count that GetPhases insists on.
  uint8_t slots;
};

constexpr Region kUpscalePhases = {
    .firstFilter = VEXA_XCV_FirstUpscaleFilterIndex,
    .filters = VEXA_XCV_NumUpscaleInterpolatorFilters,
    .firstSlot = VEXA_XCV_FirstUpscaleInterpolatorCoef,
    .slots = VEXA_XCV_NumUpscaleInterpolatorCoefs,
};
constexpr Region kDownscalePhases = {
    .firstFilter = VEXA_XCV_FirstDownscaleFilterIndex,
    .filters = VEXA_XCV_NumDownscaleInterpolatorFilters,
    .firstSlot = VEXA_XCV_FirstDownscaleInterpolatorCoef,
    .slots = VEXA_XCV_NumDownscaleInterpolatorCoefs,
};
// Starts at the same filter number as kDownscalePhases, so one filter can carry both an
// interpolator phase and a decimator. It is the slot range that keeps the two apart.
constexpr Region kDecimators = {
    .firstFilter = VEXA_XCV_FirstDownscaleFilterIndex,
    .filters = VEXA_XCV_NumDownscaleDecimatorFilters,
    .firstSlot = VEXA_XCV_FirstDownscaleDecimatorFilterCoef,
    .slots = VEXA_XCV_NumDownscaleDecimatorFilterCoefs,
};

// Common end of the bulk loads. The pointer carries no length, so the caller must supply at least
// region.slots values.
QazStatus LoadFilter(VexaXCVWidget& widget, const Region& region, VexaXCVVideoProcessor processor,
                     const FilterPlace& place, const double* coefficients) {
  // The sum is computed as int, so it cannot wrap at 255 even though both fields are uint8_t.
  const bool inRegion = place.filter >= region.firstFilter && place.filter < region.firstFilter + region.filters;
  // Place and pointer are checked before the first register write, so a rejected call leaves the
  // address register as it was.
  if (!inRegion || !vexa::IsOneOf(place.bank, kBankA, kBankB)) return QAZ_STATUS_RANGE;
  if (!coefficients) return QAZ_STATUS_NULL;
  // The address is written once for the whole filter. The loop below relies on the hardware
  // stepping to the next slot after each data write.
  VEXA_TRY_EXACT(widget.SetFilterCoefficientAddress(processor, FilterNumber(place), region.firstSlot));
  for (const double coefficient : std::span(coefficients, region.slots))
    VEXA_TRY_EXACT(widget.SetFilterCoefficientData(coefficient));
  return QAZ_STATUS_SUCCESS;
}

/// The coefficients of an interpolator that has the region's shape.
QazStatus GetPhases(VexaXCVInterpolator* interpolator, const Region& region, double*& coefficients) {
  // Succeeds only if the taps equal the region's slots and the phases equal its filters. The array
  // loaders walk the result with those two numbers, so any other shape would make them read the
  // wrong values or run past the end.
  if (!interpolator) return QAZ_STATUS_NULL;
  uint32_t taps = 0;
  uint32_t phases = 0;
  const QazStatus status = interpolator->GetCoefficients(taps, phases, coefficients);
  const bool fits = vexa::IsExactSuccess(status) && taps == region.slots && phases == region.filters && coefficients;
  return fits ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

// Gives consecutive filters one design each, the same in both banks. A list longer than
// kDecimators.filters is stopped by the range check in LoadFilter, after the earlier entries have
// been written.
QazStatus LoadDesigns(VexaXCVWidget& widget, VexaXCVVideoProcessor processor,
                      std::span<const VexaXCVDownscaleFilterType> types) {
  uint8_t filter = kDecimators.firstFilter;
  for (const VexaXCVDownscaleFilterType type : types) {
    VexaXCVFilter design(type);
    VEXA_TRY(widget.LoadDownscaleDecimationFilter(processor, kBankA, filter, &design));
    VEXA_TRY(widget.LoadDownscaleDecimationFilter(processor, kBankB, filter, &design));
    ++filter;
  }
  return QAZ_STATUS_SUCCESS;
}

}  // namespace

QazStatus VexaXCVWidget::InitXCVFilters() {
  VexaXCVFilterCoefficientMemoryType memory{};
  VEXA_TRY(GetFilterCoefficientMemoryType(memory));
  // With any other memory type there is nothing to load, and that counts as success.
  if (memory != VEXA_XCV_FilterCoefficientMemoryType_RAM) return QAZ_STATUS_SUCCESS;

  VexaXCVRAMCoefficientBank hBank{};
  VexaXCVRAMCoefficientBank vBank{};
  VEXA_TRY(GetActiveHFilterCoefBank(hBank));
  VEXA_TRY(GetActiveVFilterCoefBank(vBank));

  // Three of the four upscale tables use the cutoff of 1.0. Bank B of V alone gets the soft one,
  // so there the choice of bank also chooses the sharpness.
  VexaXCVInterpolator sharp = UpscaleInterpolator(1.0);
  VexaXCVInterpolator soft = UpscaleInterpolator(kSoftInterpolatorCutoff);
  VEXA_TRY(LoadUpscaleInterpolator(kH, kBankA, &sharp));
  VEXA_TRY(LoadUpscaleInterpolator(kH, kBankB, &sharp));
  VEXA_TRY(LoadUpscaleInterpolator(kV, kBankA, &sharp));
  VEXA_TRY(LoadUpscaleInterpolator(kV, kBankB, &soft));

  VEXA_TRY(mFilterCoefsType == VEXA_XCV_FilterCoefsType_OriginalUDC
               ? InitDownscaleDecimationFiltersWithOriginalUDCFilters()
               : InitDownscaleDecimationFilters());

  VexaXCVInterpolator cubic(VEXA_XCV_InterpolatorType_CatmullRom, kDownscalePhases.slots, kDownscalePhases.filters);
  QazStatus loaded = QAZ_STATUS_SUCCESS;
  for (const auto processor : {kH, kV}) {
    for (const auto bank : {kBankA, kBankB}) {
      loaded = LoadDownscaleInterpolator(processor, bank, &cubic);
      VEXA_TRY(loaded);
    }
  }

  // The load answers for the whole, unless the hardware could not be given back its banks.
  VEXA_TRY(vexa::FirstFailure({SetActiveHFilterCoefBank(hBank), SetActiveVFilterCoefBank(vBank)}));
  return loaded;
}

QazStatus VexaXCVWidget::InitDownscaleDecimationFilters() {
  for (uint32_t step = 0; step < kSteppedFilters; ++step) {
    // The argument falls evenly from 1.0 at step 0 to 1 / kSteppedFilters at the last step and
    // never reaches 0. With 4 steps it would be 1.0, 0.75, 0.5, 0.25.
    VexaXCVFilter design = DecimationFilter(1.0 - static_cast<double>(step) / kSteppedFilters);
    // Here each step belongs to one bank, unlike the fixed set, which repeats its designs in both.
    const auto [bank, filter] = SteppedFilterPlace(step);
    VEXA_TRY(LoadDownscaleDecimationFilter(kH, bank, filter, &design));
    VEXA_TRY(LoadDownscaleDecimationFilter(kV, bank, filter, &design));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVWidget::InitDownscaleDecimationFiltersWithOriginalUDCFilters() {
  VEXA_TRY(LoadDesigns(*this, kH, kHDesigns));
  return LoadDesigns(*this, kV, kVDesigns);
}

QazStatus VexaXCVWidget::LoadUpscaleInterpolator(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                                 VexaXCVInterpolator* interpolator) {
  double* coefficients = nullptr;
  VEXA_TRY(GetPhases(interpolator, kUpscalePhases, coefficients));
  return LoadUpscaleInterpolator(processor, bank, coefficients);
}

QazStatus VexaXCVWidget::LoadUpscaleInterpolator(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                                 const double* coefficients) {
  // The array holds the phases one after another, so phase p starts at p * slots. The phase serves
  // directly as the filter number, which relies on the upscale filters starting at 0. A null array
  // is refused on the first pass, before the pointer is advanced.
  for (uint8_t phase = 0; phase < kUpscalePhases.filters; ++phase, coefficients += kUpscalePhases.slots) {
    VEXA_TRY_EXACT(LoadUpscaleInterpolatorFilter(processor, bank, phase, coefficients));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVWidget::LoadUpscaleInterpolatorFilter(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                                       uint8_t phase, const double* coefficients) {
  return LoadFilter(*this, kUpscalePhases, processor, {bank, phase}, coefficients);
}

QazStatus VexaXCVWidget::LoadDownscaleInterpolator(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                                   VexaXCVInterpolator* interpolator) {
  double* coefficients = nullptr;
  VEXA_TRY(GetPhases(interpolator, kDownscalePhases, coefficients));
  return LoadDownscaleInterpolator(processor, bank, coefficients);
}

QazStatus VexaXCVWidget::LoadDownscaleInterpolator(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                                   const double* coefficients) {
  // Same layout as for upscaling, but the phase is offset by firstFilter because these filters do
  // not share the upscale numbering.
  for (uint8_t phase = 0; phase < kDownscalePhases.filters; ++phase, coefficients += kDownscalePhases.slots) {
    VEXA_TRY_EXACT(
        LoadDownscaleInterpolatorFilter(processor, bank, kDownscalePhases.firstFilter + phase, coefficients));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVWidget::LoadDownscaleInterpolatorFilter(VexaXCVVideoProcessor processor,
                                                         VexaXCVRAMCoefficientBank bank, uint8_t filter,
                                                         const double* coefficients) {
  return LoadFilter(*this, kDownscalePhases, processor, {bank, filter}, coefficients);
}

QazStatus VexaXCVWidget::LoadDownscaleDecimationFilter(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                                       uint8_t filter, VexaXCVFilter* design) {
  if (!design) return QAZ_STATUS_NULL;
  uint32_t taps = 0;
  double* coefficients = nullptr;
  VEXA_TRY(design->GetCoefficients(taps, coefficients));
  // The design is checked by its tap count, while LoadFilter copies kDecimators.slots values. The
  // two come from separate constants, so a change to one needs a look at the other.
  if (taps != VEXA_XCV_NumDownscaleDecimatorFilterTaps) return QAZ_STATUS_RANGE;
  return LoadDownscaleDecimationFilter(processor, bank, filter, coefficients);
}

QazStatus VexaXCVWidget::LoadDownscaleDecimationFilter(VexaXCVVideoProcessor processor, VexaXCVRAMCoefficientBank bank,
                                                       uint8_t filter, const double* coefficients) {
  return LoadFilter(*this, kDecimators, processor, {bank, filter}, coefficients);
}

// The filter here is the hardware number with the bank already merged in by FilterNumber, not the
// number within a bank.
QazStatus VexaXCVWidget::SetFilterCoefficientAddress(VexaXCVVideoProcessor processor, uint8_t filter, uint8_t slot) {
  const auto code = kCodes<VexaXCVVideoProcessor>.Encode(processor);
  // Values beyond a field's width are refused before packing, so they cannot spill into a
  // neighbouring field.
  if (!code || filter > kFilterCoefficientFilter.Max() || slot > kFilterCoefficientCoef.Max()) return QAZ_STATUS_RANGE;
  return mBank.Write(kFilterCoefficientAddress, kFilterCoefficientProc.Pack(*code) |
                                                    kFilterCoefficientFilter.Pack(filter) |
                                                    kFilterCoefficientCoef.Pack(slot));
}

QazStatus VexaXCVWidget::GetFilterCoefficientAddress(VexaXCVVideoProcessor& processor, uint8_t& filter, uint8_t& slot) {
  uint32_t address = 0;
  VEXA_TRY(mBank.Read(kFilterCoefficientAddress, address));
  // The processor field is read as a flag: zero means H, anything else V.
  processor = kFilterCoefficientProc.Unpack(address) ? kV : kH;
  filter = static_cast<uint8_t>(kFilterCoefficientFilter.Unpack(address));
  slot = static_cast<uint8_t>(kFilterCoefficientCoef.Unpack(address));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVWidget::SetFilterCoefficient(VexaXCVVideoProcessor processor, uint8_t filter, uint8_t slot,
                                              double coefficient) {
  VEXA_TRY_EXACT(SetFilterCoefficientAddress(processor, filter, slot));
  return SetFilterCoefficientData(coefficient);
}

// Takes the register value unscaled. An integer literal selects this overload, so passing 1 stores
// 1/65536, while 1.0 stores 65536.
QazStatus VexaXCVWidget::SetFilterCoefficient(VexaXCVVideoProcessor processor, uint8_t filter, uint8_t slot,
                                              int32_t raw) {
  VEXA_TRY_EXACT(SetFilterCoefficientAddress(processor, filter, slot));
  return SetFilterCoefficientData(raw);
}

QazStatus VexaXCVWidget::SetFilterCoefficientData(double coefficient) {
  // s15p16 keeps 16 fraction bits, so a value is multiplied by 65536: 0.3 gives 19660.8, which
  // rounds to 19661, and -0.5 gives -32768.
  return SetFilterCoefficientData(ConvertFloatToInt_s15p16(coefficient, kRounded));
}
QazStatus VexaXCVWidget::SetFilterCoefficientData(int32_t raw) { return mBank.Write(kFilterCoefficientData, raw); }

// Reading moves the address register too, so a read in the middle of a streamed load would send
// the remaining values to the wrong slots.
QazStatus VexaXCVWidget::GetFilterCoefficient(VexaXCVVideoProcessor processor, uint8_t filter, uint8_t slot,
                                              double& coefficient) {
  VEXA_TRY_EXACT(SetFilterCoefficientAddress(processor, filter, slot));
  return GetFilterCoefficientData(coefficient);
}

QazStatus VexaXCVWidget::GetFilterCoefficient(VexaXCVVideoProcessor processor, uint8_t filter, uint8_t slot,
                                              int32_t& raw) {
  VEXA_TRY_EXACT(SetFilterCoefficientAddress(processor, filter, slot));
  return GetFilterCoefficientData(raw);
}

QazStatus VexaXCVWidget::GetFilterCoefficientData(double& coefficient) {
  // Fetches the raw integer through the int32_t overload and scales it back, so 0.3 stored as
  // 19661 returns as about 0.300003.
  return GetS15p16(&VexaXCVWidget::GetFilterCoefficientData, coefficient);
}
// Reads the slot the address register currently selects, so SetFilterCoefficientAddress has to
// come first.
QazStatus VexaXCVWidget::GetFilterCoefficientData(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kFilterCoefficientData, raw));
}
