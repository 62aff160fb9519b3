#pragma once

#include <cstdint>

#include "vexa/widgets/sdi/sdi_output_widget.h"
#include "vexa/widgets/sdi/sdi_raster.h"

/// The second generation of the SDI transmitter, which has to be told its raster, can crop 2K to HD and inserts time
/// code.
class VexaSDIOutputV2Widget : public VexaSDIOutputWidget, public VexaSDIRaster {
 public:
  VexaSDIOutputV2Widget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// Also programs the crop window and the raster, which is the format's own whatever the transport, and then stores
  /// both arguments on the board. A failure leaves what was written before it.
  QazStatus SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                  const VexaSDITransport* transport) override;
  /// What any client of the board stored last, before cropping. Either pointer may be null.
  QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration, VexaSDITransport* transport) override;

  /// Shared by all clients of the board. The window follows at the next configuration.
  virtual QazStatus Set2kVideoCropMode(VexaVideoCropMode mode);
  virtual QazStatus Get2kVideoCropMode(VexaVideoCropMode& mode);

  virtual QazStatus SetTimeCodeEnable(bool enable);
  virtual QazStatus GetTimeCodeEnable(bool& enabled);
  virtual QazStatus SetTimeCodeData(uint32_t low, uint32_t high);
  virtual QazStatus GetTimeCodeData(uint32_t& low, uint32_t& high);
  /// The two bytes of distributed binary bits in the time code packet.
  virtual QazStatus SetTimeCodeDBB(uint32_t dbb1, uint32_t dbb2);
  virtual QazStatus GetTimeCodeDBB(uint32_t& dbb1, uint32_t& dbb2);

  virtual QazStatus SetOutputEnable(bool enable);
  virtual QazStatus GetOutputEnable(bool& enabled);

 protected:
  VexaSDIOutputV2Widget(const vexa::sdi_output::Layout& layout, const vexa::sdi::RasterLayout& raster);

 private:
  VexaVideoConfiguration mConfiguration;  ///< Keeps the HDR values, which the board does not store.
  VexaSDITransport mTransport;
};
