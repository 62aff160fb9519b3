/*
 * Sets up the shared dual-matrix LUT base with the processing amplifier's feature and its own
 * address reset value.
 */
#include "vexa/widgets/color/rgb_proc_amp_widget.h"

#include "vexa/widgets/color/dual_matrix_lut_registers.h"

VexaRGBProcAmpWidget::VexaRGBProcAmpWidget()
    : VexaDualMatrixLUTWidget(VEXA_Feature_RGBProcAmpWidget, vexa::dual_matrix_lut::kProcAmpAddressReset) {}
