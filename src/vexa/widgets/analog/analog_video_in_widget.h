#pragma once

#include "vexa/common/video/video_format.h"
#include "vexa/device/widget.h"

class VexaVideoConfiguration;

enum VexaAnalogVideoInCompositeSelect : int32_t {
  VEXA_AnalogVideoInCompositeSelect_Component = 0,
  VEXA_AnalogVideoInCompositeSelect_Composite = 1,
  VEXA_AnalogVideoInCompositeSelect_CompositeOnY = 2,  ///< Composite video on the component input's Y connector.
  VEXA_AnalogVideoInCompositeSelect_Unknown = 3,
};

enum VexaAnalogVideoInPedestalSelect : int32_t {
  VEXA_AnalogVideoInPedestalSelect_Off = 0,
  VEXA_AnalogVideoInPedestalSelect_On = 1,
  VEXA_AnalogVideoInPedestalSelect_Unknown = 2,
};

enum VexaAnalogVideoInNTSCStandardSelect : int32_t {
  VEXA_AnalogVideoInNTSCStandardSelect_NTSC = 0,
  VEXA_AnalogVideoInNTSCStandardSelect_PALM = 1,
  VEXA_AnalogVideoInNTSCStandardSelect_Unknown = 2,
};

enum VexaAnalogVideoInLevelSelect : int32_t {
  VEXA_AnalogVideoInLevelSelect_USA = 0,
  VEXA_AnalogVideoInLevelSelect_Japan = 1,
  VEXA_AnalogVideoInLevelSelect_Unknown = 2,
};

enum VexaAnalogComponentInTypeSelect : int32_t {
  VEXA_AnalogComponentInTypeSelect_RGB = 0,
  VEXA_AnalogComponentInTypeSelect_YPbPr = 1,
  VEXA_AnalogComponentInTypeSelect_Unknown = 2,
};

/// The block behind an analog video input. It chooses the connector and the signal's conventions, and recognises the
/// picture.
///
/// A setter refuses Unknown and any unlisted value with QAZ_STATUS_BAD_PARAM. A getter that fails gives Unknown.
class VexaAnalogVideoInWidget : public VexaWidget {
 public:
  /// `feature` places the block.
  VexaAnalogVideoInWidget(_VexaFeature feature) : mFeature(feature) {}

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetInputSelect(VexaAnalogVideoInCompositeSelect select);
  virtual QazStatus GetInputSelect(VexaAnalogVideoInCompositeSelect& select);
  virtual QazStatus SetPedestalSelect(VexaAnalogVideoInPedestalSelect pedestal);
  virtual QazStatus GetPedestalSelect(VexaAnalogVideoInPedestalSelect& pedestal);
  virtual QazStatus SetNTSCStandardSelect(VexaAnalogVideoInNTSCStandardSelect standard);
  virtual QazStatus GetNTSCStandardSelect(VexaAnalogVideoInNTSCStandardSelect& standard);
  virtual QazStatus SetLevelSelect(VexaAnalogVideoInLevelSelect levels);
  virtual QazStatus GetLevelSelect(VexaAnalogVideoInLevelSelect& levels);

  /// The defaults of the format on the selected connector. No signal gives the format Unknown with success. A signal
  /// that is not recognised, or a connector that the block lacks, gives Unknown with QAZ_STATUS_FAIL. PsF at 25 frames
  /// a second and more is reported as interlaced.
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);

  virtual QazStatus SetComponentTypeSelect(VexaAnalogComponentInTypeSelect type);
  virtual QazStatus GetComponentTypeSelect(VexaAnalogComponentInTypeSelect& type);

 private:
  QazStatus DetectComposite(VexaVideoConfiguration& configuration);
  QazStatus DetectComponent(VexaVideoConfiguration& configuration);

  const _VexaFeature mFeature;
};
