#pragma once

#include "vexa/common/video/video_format.h"
#include "vexa/device/widget.h"

/// An HDMI input, up to 1080p, whose block detects the source by itself and reports it in the codes of the older board
/// family.
class VexaQuibHDMIInWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Unknown without a locked source of a known format. Any failed read gives QAZ_STATUS_FAIL.
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);

  virtual QazStatus SetFormatLock(bool lock);
  virtual QazStatus GetFormatLock(bool& lock);
};
