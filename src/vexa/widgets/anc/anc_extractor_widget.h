#pragma once

#include "vexa/common/video/video_format.h"
#include "vexa/common/video/video_standard.h"
#include "vexa/widgets/anc/anc_extractor_base_widget.h"

class VexaVideoConfiguration;

/// The first version of the ancillary extractor. It keeps no state outside its registers, and a sequencer cannot drive
/// it: the client sets the field buffers, reads the byte counts and moves the data.
class VexaAncExtractorWidget : public VexaAncExtractorBaseWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Stops the writes to card memory.
  QazStatus InitializeHardware() override;

  /// Programs the raster of the format and drops the analog capture lines. The unknown format stands for 1080i at
  /// 29.97; one without a video standard gives QAZ_STATUS_BAD_PARAM.
  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration);
  virtual QazStatus SetVideoFormat(VexaVideoFormat format);

  /// The lowest-numbered format up to 2K whose lines are those programmed, whatever the rate and width were.
  /// QAZ_STATUS_FAIL, with the format or standard unknown, if there is none.
  virtual QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetVideoStandard(VexaVideoStandard& standard);

  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);

  /// Words for the client's own use.
  virtual QazStatus SetSoftwareStatusReg1(uint32_t value);
  virtual QazStatus GetSoftwareStatusReg1(uint32_t& value);
  virtual QazStatus SetSoftwareStatusReg2(uint32_t value);
  virtual QazStatus GetSoftwareStatusReg2(uint32_t& value);
};
