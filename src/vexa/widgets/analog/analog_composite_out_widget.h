#pragma once

#include "vexa/widgets/analog/analog_video_out_widget.h"

/// A composite video output, for 486i and 576i. A DAC in any other mode reads back as Unknown and None.
///
/// A setter gives QAZ_STATUS_UNSUPPORTED for a format that the DAC cannot produce, and QAZ_STATUS_BAD_PARAM for a type
/// that does not go with it. SetSourceConfiguration also sets the integer-rate flag, and does so first.
class VexaAnalogCompositeOutWidget : public VexaAnalogVideoOutWidget {
 public:
  VexaAnalogCompositeOutWidget() : VexaAnalogVideoOutWidget(VEXA_Feature_AnalogCompositeOutWidget) {}

  using VexaAnalogVideoOutWidget::SetSourceConfiguration;
  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration,
                                           VexaAnalogCompositeOutType type);
  virtual QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration, VexaAnalogCompositeOutType& type);
  virtual QazStatus SetVideoFormat(VexaVideoFormat format, VexaAnalogCompositeOutType type);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format, VexaAnalogCompositeOutType& type);
};
