#include "vexa/widgets/analog/analog_component_out_widget.h"

#include "vexa/common/video/video_configuration.h"

QazStatus VexaAnalogComponentOutWidget::SetSourceConfiguration(const VexaVideoConfiguration* configuration,
                                                               VexaAnalogComponentOutType type) {
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  VEXA_TRY(AdoptPicture(configuration, format));
  return SetVideoFormat(format, type);
}

QazStatus VexaAnalogComponentOutWidget::VerifyForSourceConfiguration(const VexaVideoConfiguration* configuration,
                                                                     VexaAnalogComponentOutType type, bool& ok) {
  return VerifyComponent(kDac1, configuration, type, ok);
}

QazStatus VexaAnalogComponentOutWidget::SetVideoFormat(VexaVideoFormat format, VexaAnalogComponentOutType type) {
  return SetComponentFormat(kDac1, format, type);
}

QazStatus VexaAnalogComponentOutWidget::VerifyForVideoFormat(const VexaVideoFormat& format,
                                                             VexaAnalogComponentOutType type, bool& ok) {
  const VexaVideoConfiguration configuration(format);
  const QazStatus status = VerifyForSourceConfiguration(&configuration, type, ok);
  if (status != QAZ_STATUS_SUCCESS) ok = false;
  return status;
}
