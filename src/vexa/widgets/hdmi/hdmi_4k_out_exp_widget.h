#pragma once

#include "vexa/device/widget.h"

/// How the expander's input packs its samples.
enum VexaHDMI4kVideoMap : int32_t {
  VEXA_HDMI4kVideoMap_Unknown = 0,
  VEXA_HDMI4kVideoMap_422_10Bit = 1,
  VEXA_HDMI4kVideoMap_422_12Bit = 2,
  VEXA_HDMI4kVideoMap_444_10Bit = 3,
};

/// The expander that works with the Tamsel's 4K HDMI output. VexaHDMI4kOutPyxWidget sets it with every picture.
class VexaHDMI4kOutExpWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetVideoMap(VexaHDMI4kVideoMap map);
  virtual QazStatus GetVideoMap(VexaHDMI4kVideoMap& map);

  /// On for the 2160-line formats.
  virtual QazStatus SetQuadMode(bool quad);
  virtual QazStatus GetQuadMode(bool& quad);
};
