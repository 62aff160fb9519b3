#pragma once

#include "vexa/common/video/video_rate.h"
#include "vexa/common/video/video_standard.h"
#include "vexa/device/widget.h"

/// What is on the external reference input; unknown if nothing is recognised. No board class creates it; a client maps
/// it on a board whose features place it.
class VexaReferenceInputWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus GetInputFrameRate(VexaVideoRate& rate);
  virtual QazStatus GetInputStandard(VexaVideoStandard& standard);
};
