#include "vexa/widgets/analog/analog_composite_out_widget.h"

QazStatus VexaAnalogCompositeOutWidget::SetSourceConfiguration(const VexaVideoConfiguration* configuration,
                                                               VexaAnalogCompositeOutType type) {
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  VEXA_TRY(AdoptPicture(configuration, format));
  return SetVideoFormat(format, type);
}

QazStatus VexaAnalogCompositeOutWidget::GetSourceConfiguration(VexaVideoConfiguration* configuration,
                                                               VexaAnalogCompositeOutType& type) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  VEXA_TRY(GetVideoFormat(format, type));
  DescribePicture(format, *configuration);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAnalogCompositeOutWidget::SetVideoFormat(VexaVideoFormat format, VexaAnalogCompositeOutType type) {
  return SetCompositeFormat(format, type);
}

QazStatus VexaAnalogCompositeOutWidget::GetVideoFormat(VexaVideoFormat& format, VexaAnalogCompositeOutType& type) {
  return GetCompositeFormat(format, type);
}
