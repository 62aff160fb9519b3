#pragma once

#include "vexa/widgets/analog/analog_video_in_widget.h"

/// An input with both a component and a composite connector. It starts on the component one.
class VexaAnalogVideoInVelmWidget : public VexaAnalogVideoInWidget {
 public:
  VexaAnalogVideoInVelmWidget() : VexaAnalogVideoInWidget(VEXA_Feature_AnalogVideoInVelmWidget) {}

  QazStatus InitializeHardware() override {
    return VexaAnalogVideoInWidget::SetInputSelect(VEXA_AnalogVideoInCompositeSelect_Component);
  }
};
