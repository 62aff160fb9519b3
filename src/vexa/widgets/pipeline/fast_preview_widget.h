#pragma once

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"

/// The colours with which the mosaic begins.
enum VexaBayerColorPhase : int32_t {
  VEXA_BayerColorPhase_Unknown = 0,
  VEXA_BayerColorPhase_RedGreen = 1,
  VEXA_BayerColorPhase_GreenRed = 2,
  VEXA_BayerColorPhase_BlueGreen = 3,
  VEXA_BayerColorPhase_GreenBlue = 4,
};

/// Makes a preview picture of a raw Bayer frame.
class VexaFastPreviewWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Only records the picture's description, for every client of the device to see.
  virtual QazStatus SetConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetConfiguration(VexaVideoConfiguration* configuration);

  /// Unknown, like anything unlisted, gives QAZ_STATUS_RANGE.
  virtual QazStatus SetColorPhase(VexaBayerColorPhase phase);
  virtual QazStatus GetColorPhase(VexaBayerColorPhase& phase);

  virtual QazStatus SetGreenAverage(bool enable);
  virtual QazStatus GetGreenAverage(bool& enable);
  virtual QazStatus SetCropEnable(bool enable);
  virtual QazStatus GetCropEnable(bool& enable);

  virtual QazStatus SetVideoSourceA(VexaVideoSource source);
  virtual QazStatus GetVideoSourceA(VexaVideoSource& source);
  virtual QazStatus SetVideoSourceB(VexaVideoSource source);
  virtual QazStatus GetVideoSourceB(VexaVideoSource& source);

 private:
  VexaVideoConfiguration mConfiguration;
};
