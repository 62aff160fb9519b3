#pragma once

#include "vexa/widgets/analog/analog_video_in_widget.h"

/// A component video input, YPbPr or RGB.
class VexaAnalogComponentInWidget : public VexaAnalogVideoInWidget {
 public:
  VexaAnalogComponentInWidget() : VexaAnalogVideoInWidget(VEXA_Feature_AnalogComponentInWidget) {}

  QazStatus InitializeHardware() override {
    return VexaAnalogVideoInWidget::SetInputSelect(VEXA_AnalogVideoInCompositeSelect_Component);
  }
};
