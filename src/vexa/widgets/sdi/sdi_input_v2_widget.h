#pragma once

#include <cstdint>

#include "vexa/widgets/sdi/sdi_input_widget.h"
#include "vexa/widgets/sdi/sdi_raster.h"

/// The second generation of the SDI receiver, which has to be told its raster and can crop 2K to HD.
class VexaSDIInputV2Widget : public VexaSDIInputWidget, public VexaSDIRaster {
 public:
  VexaSDIInputV2Widget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// Also programs the block for a signal that it recognises, and gives the result of that.
  QazStatus GetInputStatus(VexaSDIInputStatus& status) override;

  /// Programs the raster, the crop window and the blanking. A null transport stands for single link or 3G level A. A
  /// standard other than 486i, 576i or one of 720 or 1080 lines fails at the last step.
  virtual QazStatus SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                          const VexaSDITransport* transport);

  /// Shared by all clients of the board. The window follows at the next configuration.
  virtual QazStatus Set2kVideoCropMode(VexaVideoCropMode mode);
  virtual QazStatus Get2kVideoCropMode(VexaVideoCropMode& mode);

  /// What the crop mode that this object last set or read makes of `source`, or of the present input if that is null.
  virtual QazStatus GetCropStatus(VexaSDIInputStatus* cropped, const VexaSDIInputStatus* source);

  /// The lines of vertical blanking before each field, up to 63.
  virtual QazStatus SetVBlankSize(uint32_t field1, uint32_t field2);
  virtual QazStatus GetVBlankSize(uint32_t& field1, uint32_t& field2);

 protected:
  explicit VexaSDIInputV2Widget(const vexa::sdi_input::Layout& layout);

 private:
  VexaVideoCropMode mCropMode = VEXA_VideoCropMode_NoCrop;
};
