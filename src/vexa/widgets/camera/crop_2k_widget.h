#pragma once

#include "vexa/common/video/sdi_status.h"
#include "vexa/device/widget.h"

/// Cuts lines of 2048 pixels down to 1920: of a 2K picture, or of one link of a 4K picture on four. Pictures at 47.95
/// and 48 frames a second are not cropped.
class VexaCrop2KWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Crops in the stored mode if the signal can be cropped, and else passes it through. A null transport stands for
  /// that of the configuration.
  virtual QazStatus SetVideoConfiguration(VexaVideoConfiguration* configuration, VexaSDITransport* transport);

  /// Kept in this object only. The block follows at the next SetVideoConfiguration.
  virtual QazStatus Set2kVideoCropMode(VexaVideoCropMode mode);
  virtual QazStatus Get2kVideoCropMode(VexaVideoCropMode& mode);

  /// The signal that leaves the block, in the stored mode, when `input` enters it.
  virtual QazStatus GetCropStatus(VexaSDIInputStatus* cropped, VexaSDIInputStatus* input);

  /// Stores the mode and applies it at once, whatever the signal: the two pointers are not used.
  virtual QazStatus Update2KVideoCropMode(VexaVideoConfiguration* configuration, VexaSDITransport* transport,
                                          VexaVideoCropMode mode);

 private:
  VexaVideoCropMode mMode = VEXA_VideoCropMode_NoCrop;
};
