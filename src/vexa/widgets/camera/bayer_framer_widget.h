#pragma once

#include "vexa/device/widget.h"

class VexaVideoConfiguration;

/// The framing scheme of the camera.
enum VexaBayerFramerMode : int32_t {
  VEXA_BayerFramerMode_Unknown = 0,
  VEXA_BayerFramerMode_Canon = 1,
  VEXA_BayerFramerMode_QAZ = 2,
};

/// Frames for capture the raw raster of a camera, which arrives on a dual-link input.
class VexaBayerFramerWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Sets the widths, the edge offsets and the edge count. QAZ_STATUS_FAIL for a format that is not raw.
  virtual QazStatus SetSourceConfiguration(VexaVideoConfiguration* source);

  /// Any other value gives QAZ_STATUS_BAD_PARAM.
  virtual QazStatus SetFramerMode(VexaBayerFramerMode mode);
  virtual QazStatus GetFramerMode(VexaBayerFramerMode& mode);

  /// In pixels. Of a width or an offset the block keeps 12 bits, of the count 4.
  virtual QazStatus SetHorizontalWidth(uint32_t active, uint32_t total);
  virtual QazStatus GetHorizontalWidth(uint32_t& active, uint32_t& total);
  virtual QazStatus SetLeftEdgePixelOffset(uint32_t offset);
  virtual QazStatus GetLeftEdgePixelOffset(uint32_t& offset);
  virtual QazStatus SetRightEdgePixelOffset(uint32_t offset);
  virtual QazStatus GetRightEdgePixelOffset(uint32_t& offset);
  virtual QazStatus SetEdgePixelCount(uint32_t count);
  virtual QazStatus GetEdgePixelCount(uint32_t& count);

  /// The first two framers are wired to the first two dual-link inputs.
  virtual QazStatus GetVideoSource(VexaVideoSource& source);
};
