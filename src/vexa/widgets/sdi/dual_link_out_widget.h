#pragma once

#include <cstdint>

#include "vexa/widgets/sdi/dual_link_widget.h"

/// Splits one picture into the two streams of a dual-link or 3G signal.
class VexaDualLinkOutWidget : public VexaDualLinkWidget {
 public:
  VexaDualLinkOutWidget();

  /// Fills the blanking with YC black.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// The raster is that of the format; the transport only gives the map. A null one stands for single link or 3G level
  /// A. An unknown, 6G or 12G map, or level B with two pictures, gives QAZ_STATUS_UNSUPPORTED.
  virtual QazStatus SetConfiguration(const VexaVideoConfiguration* configuration, const VexaSDITransport* transport);

  virtual QazStatus SetLimitEnable(bool enable);
  virtual QazStatus GetLimitEnable(bool& enabled);

  /// A select is the board's own code for a source, in 8 bits.
  virtual QazStatus SetVideoSelect(uint32_t code);
  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSelect(uint32_t& code);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);

  virtual QazStatus SetBlankV(bool blank);

  virtual QazStatus SetTotalLines(uint32_t lines);
  virtual QazStatus GetTotalLines(uint32_t& lines);
  virtual QazStatus SetF1ActiveStart(uint32_t line);
  virtual QazStatus GetF1ActiveStart(uint32_t& line);

  /// The block works with 5 to 2048. The value is not checked.
  virtual QazStatus SetRGBDelay(uint32_t delay);
  virtual QazStatus GetRGBDelay(uint32_t& delay);

 private:
  [[nodiscard]] QazStatus BlankWithBlack(bool yc);
};
