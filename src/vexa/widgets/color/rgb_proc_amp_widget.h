#pragma once

#include "vexa/widgets/color/dual_matrix_lut_widget.h"

using VexaRGBProcAmpPixelFormat = VexaLUT3DPixelFormat;
using VexaRGBProcAmpChromaFilterEdge = VexaLUT3DChromaFilterEdge;
using VexaRGBProcAmpChromaFilterSelect = VexaLUT3DChromaFilterSelect;
using VexaRGBProcAmp4KEnableMode = VexaLUT3D4KEnableMode;
using VexaRGBProcAmp4KFirstWidget = VexaLUT3D4KFirstWidget;
using VexaRGBProcAmpLUTChannelWriteEnable = VexaLUT3DLUTChannelWriteEnable;
using VexaRGBProcAmpLUTBankSelect = VexaLUT3DLUTBankSelect;
using VexaRGBProcAmpLUTMode = VexaLUT3DLUTMode;

/// Adjusts a picture in RGB: the first matrix takes it there, the tables shape each colour, the second takes it back.
class VexaRGBProcAmpWidget : public VexaDualMatrixLUTWidget {
 public:
  VexaRGBProcAmpWidget();
};
