#pragma once

#include "vexa/widgets/color/dual_matrix_lut_widget.h"

/// The "LUT 3D" block. Despite its name it holds one table for each channel, and no three-dimensional one.
class VexaLUT3DWidget : public VexaDualMatrixLUTWidget {
 public:
  VexaLUT3DWidget();
};
