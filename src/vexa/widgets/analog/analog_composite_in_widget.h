#pragma once

#include "vexa/widgets/analog/analog_video_in_widget.h"

/// A composite video input: NTSC, PAL-M or PAL.
class VexaAnalogCompositeInWidget : public VexaAnalogVideoInWidget {
 public:
  VexaAnalogCompositeInWidget() : VexaAnalogVideoInWidget(VEXA_Feature_AnalogCompositeInWidget) {}

  QazStatus InitializeHardware() override {
    return VexaAnalogVideoInWidget::SetInputSelect(VEXA_AnalogVideoInCompositeSelect_Composite);
  }
};
