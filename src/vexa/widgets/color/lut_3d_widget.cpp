/*
 * Sets up the shared dual-matrix LUT base with this block's feature and its own address reset
 * value.
 */
#include "vexa/widgets/color/lut_3d_widget.h"

#include "vexa/widgets/color/dual_matrix_lut_registers.h"

VexaLUT3DWidget::VexaLUT3DWidget()
    : VexaDualMatrixLUTWidget(VEXA_Feature_LUT3DWidget, vexa::dual_matrix_lut::kLUT3DAddressReset) {}
