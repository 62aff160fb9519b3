/*
 * Declares a block that serves a composite and a component output at once. Either output can be
 * given a whole picture configuration, which also sets the integer-rate flag, or a bare format,
 * which leaves the flag alone. As there is one such flag, the configuration set last decides it
 * for both outputs.
 */
#pragma once

#include "vexa/widgets/analog/analog_video_out_widget.h"

/// A composite and a component output in one block, each with a DAC and a source of its own. They share the flags.
class VexaAnalogVideoOutVelmWidget : public VexaAnalogVideoOutWidget {
 public:
  VexaAnalogVideoOutVelmWidget() : VexaAnalogVideoOutWidget(VEXA_Feature_AnalogVideoOutVelmWidget) {}

  /// As those of VexaAnalogCompositeOutWidget.
  virtual QazStatus SetSourceConfiguration_Composite(const VexaVideoConfiguration* configuration,
                                                     VexaAnalogCompositeOutType type);
  virtual QazStatus GetSourceConfiguration_Composite(VexaVideoConfiguration* configuration,
                                                     VexaAnalogCompositeOutType& type);
  virtual QazStatus SetVideoFormat_Composite(VexaVideoFormat format, VexaAnalogCompositeOutType type);
  // Gives Unknown and None with success when the first DAC is not in a composite mode.
  virtual QazStatus GetVideoFormat_Composite(VexaVideoFormat& format, VexaAnalogCompositeOutType& type);

  /// As those of VexaAnalogComponentOutWidget, on the second DAC.
  virtual QazStatus SetSourceConfiguration_Component(const VexaVideoConfiguration* configuration,
                                                     VexaAnalogComponentOutType type);
  virtual QazStatus VerifyForSourceConfiguration_Component(const VexaVideoConfiguration* configuration,
                                                           VexaAnalogComponentOutType type, bool& ok);
  virtual QazStatus SetVideoFormat_Component(VexaVideoFormat format, VexaAnalogComponentOutType type);
  // Sets ok to false on failure, whereas the check on a configuration leaves it unchanged.
  virtual QazStatus VerifyForVideoFormat_Component(const VexaVideoFormat& format, VexaAnalogComponentOutType type,
                                                   bool& ok);

  // Shares its register field with SetVideoSource of the base class, so a call to either replaces
  // the other's choice.
  virtual QazStatus SetVideoSource_Component(VexaVideoSource source);
  virtual QazStatus GetVideoSource_Component(VexaVideoSource& source);
  virtual QazStatus SetVideoSource_Composite(VexaVideoSource source);
  virtual QazStatus GetVideoSource_Composite(VexaVideoSource& source);
};
