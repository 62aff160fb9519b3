/*
 * Drives a composite and a component output that sit in one block, by steering the helpers of the
 * base class to the right DAC and source field. The composite output uses the first DAC and
 * kCompositeSource; the component output uses the second DAC and kSource. Setting a configuration
 * first writes the integer-rate flag, which both outputs share, and then picks the DAC mode from
 * the format and the type.
 */
#include "vexa/widgets/analog/analog_video_out_velm_widget.h"

#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/analog/analog_video_out_registers.h"

QazStatus VexaAnalogVideoOutVelmWidget::SetSourceConfiguration_Composite(const VexaVideoConfiguration* configuration,
                                                                         VexaAnalogCompositeOutType type) {
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  // The flag is written before the format is judged, so a format or type refused below still
  // leaves the new rate in place.
  VEXA_TRY(AdoptPicture(configuration, format));
  return SetVideoFormat_Composite(format, type);
}

QazStatus VexaAnalogVideoOutVelmWidget::GetSourceConfiguration_Composite(VexaVideoConfiguration* configuration,
                                                                         VexaAnalogCompositeOutType& type) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  VEXA_TRY(GetVideoFormat_Composite(format, type));
  // If the first DAC holds a component mode or an unused code, the format is Unknown and the type
  // None here, and the call still succeeds.
  DescribePicture(format, *configuration);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAnalogVideoOutVelmWidget::SetVideoFormat_Composite(VexaVideoFormat format,
                                                                 VexaAnalogCompositeOutType type) {
  return SetCompositeFormat(format, type);
}

QazStatus VexaAnalogVideoOutVelmWidget::GetVideoFormat_Composite(VexaVideoFormat& format,
                                                                 VexaAnalogCompositeOutType& type) {
  return GetCompositeFormat(format, type);
}

QazStatus VexaAnalogVideoOutVelmWidget::SetSourceConfiguration_Component(const VexaVideoConfiguration* configuration,
                                                                         VexaAnalogComponentOutType type) {
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  VEXA_TRY(AdoptPicture(configuration, format));
  return SetVideoFormat_Component(format, type);
}

QazStatus VexaAnalogVideoOutVelmWidget::VerifyForSourceConfiguration_Component(
    const VexaVideoConfiguration* configuration, VexaAnalogComponentOutType type, bool& ok) {
  // Compares against the mode read from the second DAC and writes nothing to the hardware. On
  // failure ok keeps the value that the caller gave it.
  return VerifyComponent(kDac2, configuration, type, ok);
}

QazStatus VexaAnalogVideoOutVelmWidget::SetVideoFormat_Component(VexaVideoFormat format,
                                                                 VexaAnalogComponentOutType type) {
  return SetComponentFormat(kDac2, format, type);
}

QazStatus VexaAnalogVideoOutVelmWidget::VerifyForVideoFormat_Component(const VexaVideoFormat& format,
                                                                       VexaAnalogComponentOutType type, bool& ok) {
  const VexaVideoConfiguration configuration(format);
  const QazStatus status = VerifyForSourceConfiguration_Component(&configuration, type, ok);
  // The check above leaves ok alone when it fails, so it is cleared here to keep a stale true from
  // reaching the caller.
  if (status != QAZ_STATUS_SUCCESS) ok = false;
  return status;
}

QazStatus VexaAnalogVideoOutVelmWidget::SetVideoSource_Component(VexaVideoSource source) {
  // Component video uses the first source field, although its mode sits in the field of the second
  // DAC.
  return VexaAnalogVideoOutWidget::SetVideoSource(source);
}

QazStatus VexaAnalogVideoOutVelmWidget::GetVideoSource_Component(VexaVideoSource& source) {
  return VexaAnalogVideoOutWidget::GetVideoSource(source);
}

QazStatus VexaAnalogVideoOutVelmWidget::SetVideoSource_Composite(VexaVideoSource source) {
  return WriteSource(vexa::analog_out::kCompositeSource, source);
}

QazStatus VexaAnalogVideoOutVelmWidget::GetVideoSource_Composite(VexaVideoSource& source) {
  return ReadSource(vexa::analog_out::kCompositeSource, source);
}
