/*
 * Chooses the scaling filter for the horizontal and vertical processors from the processing mode,
 * the scale and the widget's mFilterCoefsType. The two public methods sort out the mode and pass
 * the work to a constant Processor, which reaches the widget's bank and filter methods through
 * member pointers, so both directions share one algorithm. A filter is either picked from a fixed
 * set, picked from stepped places in the banks, or computed and loaded into the idle bank before
 * that bank becomes active.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "vexa/widgets/scaling/xcv_default_filters.h"
#include "vexa/widgets/scaling/xcv_widget.h"

using namespace vexa::xcv;

namespace {

using Widget = VexaXCVWidget;

/// The filter of the fixed set that serves the scales from `lowest` up to the next band.
struct Band {
  // Inclusive: a scale equal to this value already belongs to this band.
  double lowest;
  uint8_t filter;
};

// Both tables must stay in ascending order and begin at 0.0, because the lookup is a binary search
// that steps back one row from its result.
constexpr Band kHBands[] = {{0.0, 22}, {0.4, 21}, {0.46, 20}, {0.53, 18}, {0.6, 19}, {0.65, 23}, {0.72, 17}, {0.9, 16}};
constexpr Band kVBands[] = {{0.0, 25},   {0.36, 19}, {0.392, 21}, {0.425, 22}, {0.455, 27},
                            {0.48, 28},  {0.52, 20}, {0.555, 24}, {0.59, 26},  {0.637, 30},
                            {0.682, 23}, {0.72, 29}, {0.775, 17}, {0.83, 18},  {0.93, 16}};

/// One of the two processors. A selection loads first, then switches the bank, and writes the filter's number last.
struct Processor {
  // For coefficients that are already in place: nothing is loaded, only the bank and the number
  // are set.
  QazStatus Select(Widget& widget, const FilterPlace& place) const {
    VEXA_TRY((widget.*setBank)(place.bank));
    return (widget.*setFilter)(FilterNumber(place));
  }

  /// `load(bank)` fills `filter` of the idle bank. The filter is then selected by its number within that bank.
  QazStatus LoadAndSelect(Widget& widget, uint8_t filter, auto load) const {
    VexaXCVRAMCoefficientBank active{};
    VEXA_TRY((widget.*getBank)(active));
    // Loading into the bank that is not in use leaves the running filter's coefficients untouched.
    // If the load fails, the old bank and filter stay selected.
    const VexaXCVRAMCoefficientBank idle = active == kBankA ? kBankB : kBankA;
    VEXA_TRY(load(idle));
    VEXA_TRY((widget.*setBank)(idle));
    return (widget.*setFilter)(filter);
  }

  QazStatus SelectComputedInterpolator(Widget& widget, double scale) const {
    // Scales above 1.0 are designed as 1.0, so 2.5 gives 1.0 while 0.8 stays 0.8. With the
    // constant as first argument, std::min also turns a NaN into 1.0.
    VexaXCVInterpolator interpolator = UpscaleInterpolator(std::min(1.0, scale));
    return LoadAndSelect(widget, VEXA_XCV_FirstUpscaleFilterIndex,
                         [&](auto bank) { return widget.LoadUpscaleInterpolator(id, bank, &interpolator); });
  }

  QazStatus SelectDecimator(Widget& widget, VexaXCVFilterCoefsType type, double scale) const {
    // std::clamp would let a NaN through, and converting it to an integer further down is
    // undefined.
    if (std::isnan(scale)) return QAZ_STATUS_RANGE;
    scale = std::clamp(scale, 0.0, 1.0);
    switch (type) {
      case VEXA_XCV_FilterCoefsType_OriginalUDC:
        // Finds the first band that starts above the scale and steps back one. A horizontal 0.5
        // stops at 0.53 and takes the 0.46 band, filter 20; 1.0 reaches the end and takes the last
        // band, filter 16.
        return (widget.*setFilter)(std::prev(std::ranges::upper_bound(bands, scale, {}, &Band::lowest))->filter);
      case VEXA_XCV_FilterCoefsType_Stepped: {
        // The added half makes the truncating cast round to the nearest step. Scale 1.0 gives 0.5,
        // step 0; scale 0.0 gives the last step, kSteppedFilters - 1, so the index stays in range.
        const double nearestStep = (kSteppedFilters - 1.0) * (1.0 - scale) + 0.5;
        return Select(widget, SteppedFilterPlace(static_cast<uint32_t>(nearestStep)));
      }
      case VEXA_XCV_FilterCoefsType_ComputedDownscale:
      case VEXA_XCV_FilterCoefsType_Computed: {
        // The same number goes to the load and to the selection, so the filter selected is the one
        // just written.
        constexpr uint8_t kFilter = VEXA_XCV_FirstDownscaleFilterIndex;
        VexaXCVFilter design = DecimationFilter(scale);
        return LoadAndSelect(widget, kFilter, [&](auto bank) {
          return widget.LoadDownscaleDecimationFilter(id, bank, kFilter, &design);
        });
      }
      default:
        return QAZ_STATUS_RANGE;
    }
  }

  VexaXCVVideoProcessor id;
  std::span<const Band> bands;
  QazStatus (Widget::*getBank)(VexaXCVRAMCoefficientBank&);
  QazStatus (Widget::*setBank)(VexaXCVRAMCoefficientBank);
  // The uint32_t parameter picks the overload that takes a filter number, not the one with mode
  // and scale that calls into this struct.
  QazStatus (Widget::*setFilter)(uint32_t);
};

constexpr Processor kHorizontal = {
    .id = VEXA_XCV_VideoProcessor_H,
    .bands = kHBands,
    .getBank = &Widget::GetActiveHFilterCoefBank,
    .setBank = &Widget::SetActiveHFilterCoefBank,
    .setFilter = &Widget::SetHFilterSelect,
};
constexpr Processor kVertical = {
    .id = VEXA_XCV_VideoProcessor_V,
    .bands = kVBands,
    .getBank = &Widget::GetActiveVFilterCoefBank,
    .setBank = &Widget::SetActiveVFilterCoefBank,
    .setFilter = &Widget::SetVFilterSelect,
};

}  // namespace

// The scale matters for an upscale only when the coefficients are computed; otherwise the first
// upscale filter is selected in whichever bank is active. A mode other than the two handled here
// is a range error.
QazStatus VexaXCVWidget::SetHFilterSelect(VexaXCVProcessingMode mode, double scale) {
  if (mode == VEXA_XCV_ProcessingMode_Downscale) return kHorizontal.SelectDecimator(*this, mFilterCoefsType, scale);
  if (mode != VEXA_XCV_ProcessingMode_Upscale) return QAZ_STATUS_RANGE;
  if (mFilterCoefsType == VEXA_XCV_FilterCoefsType_Computed)
    return kHorizontal.SelectComputedInterpolator(*this, scale);
  return SetHFilterSelect(VEXA_XCV_FirstUpscaleFilterIndex);
}

QazStatus VexaXCVWidget::SetVFilterSelect(VexaXCVProcessingMode mode, double scale) {
  if (mode == VEXA_XCV_ProcessingMode_Downscale) return kVertical.SelectDecimator(*this, mFilterCoefsType, scale);
  if (mode != VEXA_XCV_ProcessingMode_Upscale) return QAZ_STATUS_RANGE;
  switch (mFilterCoefsType) {
    case VEXA_XCV_FilterCoefsType_OriginalUDC:
      return kVertical.Select(*this, {kBankA, VEXA_XCV_FirstUpscaleFilterIndex});
    case VEXA_XCV_FilterCoefsType_Stepped:
      // The cutoff itself belongs to bank B: only a scale strictly above it uses bank A. Both
      // banks are addressed with the same filter index.
      return kVertical.Select(*this,
                              {scale > kSoftInterpolatorCutoff ? kBankA : kBankB, VEXA_XCV_FirstUpscaleFilterIndex});
    case VEXA_XCV_FilterCoefsType_Computed:
      return kVertical.SelectComputedInterpolator(*this, scale);
    default:
      return SetVFilterSelect(VEXA_XCV_FirstDownscaleFilterIndex);
  }
}
