#pragma once

#include "vexa/widgets/analog/analog_video_out_widget.h"

/// A component video output. Verification tells whether the DAC's present mode suits a picture and a type.
///
/// A setter gives QAZ_STATUS_UNSUPPORTED for a format that the DAC cannot produce, and QAZ_STATUS_BAD_PARAM for a type
/// that does not go with it. SetSourceConfiguration also sets the integer-rate flag, and does so first.
class VexaAnalogComponentOutWidget : public VexaAnalogVideoOutWidget {
 public:
  VexaAnalogComponentOutWidget() : VexaAnalogVideoOutWidget(VEXA_Feature_AnalogComponentOutWidget) {}

  using VexaAnalogVideoOutWidget::SetSourceConfiguration;
  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration,
                                           VexaAnalogComponentOutType type);
  virtual QazStatus VerifyForSourceConfiguration(const VexaVideoConfiguration* configuration,
                                                 VexaAnalogComponentOutType type, bool& ok);
  virtual QazStatus SetVideoFormat(VexaVideoFormat format, VexaAnalogComponentOutType type);
  virtual QazStatus VerifyForVideoFormat(const VexaVideoFormat& format, VexaAnalogComponentOutType type, bool& ok);
};
