#pragma once

#include "vexa/common/video/video_rate.h"
#include "vexa/device/widget.h"

enum VexaFourKtoUHDCropFill_UHD4K : int32_t {
  VEXA_FourKtoUHDCropFill_Unknown = 0,
  VEXA_FourKtoUHDCropFill_UHD = 1,
  VEXA_FourKtoUHDCropFill_4K = 2,
};

/// Translates between the 4K and UHD rasters, by cropping the picture or by filling its sides with a matte.
class VexaFourKtoUHDCropFillWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Any value but 4K selects UHD. A failed read gives Unknown.
  virtual QazStatus SetInput4K(VexaFourKtoUHDCropFill_UHD4K raster);
  virtual QazStatus GetInput4K(VexaFourKtoUHDCropFill_UHD4K& raster);
  virtual QazStatus SetOutput4K(VexaFourKtoUHDCropFill_UHD4K raster);
  virtual QazStatus GetOutput4K(VexaFourKtoUHDCropFill_UHD4K& raster);

  /// 23.98 to 60 frames a second, but not 47.95 or 48. A block without a rate, like a failed read, gives none.
  virtual QazStatus SetVideoFrameRate(VexaVideoRate rate);
  virtual QazStatus GetVideoFrameRate(VexaVideoRate& rate);

  /// The matte's colour, in 10-bit code values.
  virtual QazStatus SetMatteGeneratorLuma(uint16_t y);
  virtual QazStatus GetMatteGeneratorLuma(uint16_t& y);
  virtual QazStatus SetMatteGeneratorChroma(uint16_t cb, uint16_t cr);
  virtual QazStatus GetMatteGeneratorChroma(uint16_t& cb, uint16_t& cr);
};
