#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/display/vesa_format.h"
#include "vexa/common/video/video_format.h"

namespace vexa {

/// One direction of a raster, in pixels or lines.
struct VesaAxis {
  uint32_t total = 0;
  uint32_t active = 0;
  uint32_t frontPorch = 0;
  uint32_t sync = 0;
  VexaVesaSyncPolarity polarity = VEXA_VesaSyncPolarity_Negative;
  double frequency = 0;
};

/// The fields of a VexaVesaConfiguration. The defaults are those of the unknown format.
struct VesaTiming {
  VexaVesaFormat format = VEXA_VesaFormat_Unknown;
  VesaAxis h{};
  VesaAxis v{};
  VexaVideoScan scan = VEXA_VideoScan_Progressive;
  double pixelFrequency = 0;
  uint32_t clocksPerPixel = 1;
  VexaVesaProtocol protocol = VEXA_VesaProtocol_Unknown;
  double pixelAspectRatio = 1;
  VexaVesaColorimetry colorimetry = VEXA_VesaColorimetry_Unknown;
  VexaVesaRGBQuantization quantization = VEXA_VesaRGBQuantization_Unknown;
};

}  // namespace vexa

/// The raster timing of a computer or HDMI signal, and the table of the standard timings.
///
/// The H frequency is in kHz, the V frequency in Hz and the pixel frequency in MHz; `Quantized` rounds them to whole
/// numbers. `Clocks` are pixels times the link clocks per pixel. For an interlaced scan the V values are those of a
/// field, and the second field has one more line of back porch than the first.
///
/// A setter takes any value and changes one field. A back porch or blanking that the fields make negative gives 0 and
/// QAZ_STATUS_FAIL.
class VexaVesaConfiguration {
 public:
  VexaVesaConfiguration() = default;
  /// A format outside the table gives the unknown one.
  VexaVesaConfiguration(VexaVesaFormat format);
  VexaVesaConfiguration(const VexaVesaConfiguration&) = default;
  VexaVesaConfiguration& operator=(const VexaVesaConfiguration&) = default;
  virtual ~VexaVesaConfiguration();

  /// Frequencies are compared quantized.
  bool operator==(const VexaVesaConfiguration& other) const;
  bool operator!=(const VexaVesaConfiguration& other) const { return !(*this == other); }

  /// Loads every field from the table. A format outside it gives QAZ_STATUS_RANGE.
  virtual QazStatus SetDefaultVesaFormat(VexaVesaFormat format);
  /// Changes the format and not the timing. A format outside the table gives QAZ_STATUS_RANGE.
  virtual QazStatus SetVesaFormat(VexaVesaFormat format);
  virtual QazStatus GetVesaFormat(VexaVesaFormat& format) const;
  /// The first format with the same active size and quantized V frequency, or the unknown one.
  virtual QazStatus GetBestMatchingVesaFormat(VexaVesaFormat& format) const;

  virtual QazStatus SetHTotalPixels(uint32_t pixels);
  virtual QazStatus GetHTotalPixels(uint32_t& pixels) const;
  virtual QazStatus GetHTotalClocks(uint32_t& clocks) const;
  virtual QazStatus SetHActivePixels(uint32_t pixels);
  virtual QazStatus GetHActivePixels(uint32_t& pixels) const;
  virtual QazStatus GetHActiveClocks(uint32_t& clocks) const;
  virtual QazStatus SetHFrontPorchPixels(uint32_t pixels);
  virtual QazStatus GetHFrontPorchPixels(uint32_t& pixels) const;
  virtual QazStatus GetHFrontPorchClocks(uint32_t& clocks) const;
  virtual QazStatus SetHSyncPixels(uint32_t pixels);
  virtual QazStatus GetHSyncPixels(uint32_t& pixels) const;
  virtual QazStatus GetHSyncClocks(uint32_t& clocks) const;
  virtual QazStatus GetHBackPorchPixels(uint32_t& pixels) const;
  virtual QazStatus GetHBackPorchClocks(uint32_t& clocks) const;
  virtual QazStatus GetHBlankingPixels(uint32_t& pixels) const;
  virtual QazStatus GetHBlankingClocks(uint32_t& clocks) const;
  virtual QazStatus SetHSyncPolarity(VexaVesaSyncPolarity polarity);
  virtual QazStatus GetHSyncPolarity(VexaVesaSyncPolarity& polarity) const;
  virtual QazStatus SetHFrequency(double kilohertz);
  virtual QazStatus GetHFrequency(double& kilohertz) const;
  virtual QazStatus GetQuantizedHFrequency(uint32_t& kilohertz) const;

  virtual QazStatus SetVTotalLines(uint32_t lines);
  virtual QazStatus GetVTotalLines(uint32_t& lines, bool secondField) const;
  virtual QazStatus GetFrameTotalLines(uint32_t& lines) const;
  virtual QazStatus SetVActiveLines(uint32_t lines);
  virtual QazStatus GetVActiveLines(uint32_t& lines, bool secondField) const;
  virtual QazStatus GetFrameActiveLines(uint32_t& lines) const;
  virtual QazStatus SetVFrontPorchLines(uint32_t lines);
  virtual QazStatus GetVFrontPorchLines(uint32_t& lines, bool secondField) const;
  virtual QazStatus SetVSyncLines(uint32_t lines);
  virtual QazStatus GetVSyncLines(uint32_t& lines, bool secondField) const;
  virtual QazStatus GetVBackPorchLines(uint32_t& lines, bool secondField) const;
  virtual QazStatus GetVBlankingLines(uint32_t& lines, bool secondField) const;
  virtual QazStatus GetFrameBlankingLines(uint32_t& lines) const;
  virtual QazStatus SetVSyncPolarity(VexaVesaSyncPolarity polarity);
  virtual QazStatus GetVSyncPolarity(VexaVesaSyncPolarity& polarity) const;
  virtual QazStatus SetVideoScan(VexaVideoScan scan);
  virtual QazStatus GetVideoScan(VexaVideoScan& scan) const;
  virtual QazStatus SetVFrequency(double hertz);
  virtual QazStatus GetVFrequency(double& hertz) const;
  virtual QazStatus GetQuantizedVFrequency(uint32_t& hertz) const;

  virtual QazStatus SetPixelFrequency(double megahertz);
  virtual QazStatus GetPixelFrequency(double& megahertz) const;
  virtual QazStatus GetQuantizedPixelFrequency(uint32_t& megahertz) const;
  virtual QazStatus SetClocksPerPixel(uint32_t clocks);
  virtual QazStatus GetClocksPerPixel(uint32_t& clocks) const;
  virtual QazStatus SetProtocol(VexaVesaProtocol protocol);
  virtual QazStatus GetProtocol(VexaVesaProtocol& protocol) const;
  virtual QazStatus SetPixelAspectRatio(double ratio);
  virtual QazStatus GetPixelAspectRatio(double& ratio) const;
  virtual QazStatus SetColorimetry(VexaVesaColorimetry colorimetry);
  virtual QazStatus GetColorimetry(VexaVesaColorimetry& colorimetry) const;
  virtual QazStatus SetRGBQuantization(VexaVesaRGBQuantization quantization);
  virtual QazStatus GetRGBQuantization(VexaVesaRGBQuantization& quantization) const;

  /// The same values for a format of the table. Any other gives those of the unknown format.
  static uint32_t GetHTotalPixels(VexaVesaFormat format);
  static uint32_t GetHTotalClocks(VexaVesaFormat format);
  static uint32_t GetHActivePixels(VexaVesaFormat format);
  static uint32_t GetHActiveClocks(VexaVesaFormat format);
  static uint32_t GetHFrontPorchPixels(VexaVesaFormat format);
  static uint32_t GetHFrontPorchClocks(VexaVesaFormat format);
  static uint32_t GetHSyncPixels(VexaVesaFormat format);
  static uint32_t GetHSyncClocks(VexaVesaFormat format);
  static uint32_t GetHBackPorchPixels(VexaVesaFormat format);
  static uint32_t GetHBackPorchClocks(VexaVesaFormat format);
  static VexaVesaSyncPolarity GetHSyncPolarity(VexaVesaFormat format);
  static double GetHFrequency(VexaVesaFormat format);
  static uint32_t GetQuantizedHFrequency(VexaVesaFormat format);
  static uint32_t GetVTotalLines(VexaVesaFormat format, bool secondField);
  static uint32_t GetFrameTotalLines(VexaVesaFormat format);
  static uint32_t GetVActiveLines(VexaVesaFormat format, bool secondField = false);
  static uint32_t GetFrameActiveLines(VexaVesaFormat format);
  static uint32_t GetVFrontPorchLines(VexaVesaFormat format, bool secondField = false);
  static uint32_t GetVSyncLines(VexaVesaFormat format, bool secondField = false);
  static uint32_t GetVBackPorchLines(VexaVesaFormat format, bool secondField);
  static uint32_t GetVBlankingLines(VexaVesaFormat format, bool secondField);
  static uint32_t GetFrameBlankingLines(VexaVesaFormat format);
  static VexaVesaSyncPolarity GetVSyncPolarity(VexaVesaFormat format);
  static VexaVideoScan GetVideoScan(VexaVesaFormat format);
  static double GetVFrequency(VexaVesaFormat format);
  static uint32_t GetQuantizedVFrequency(VexaVesaFormat format);
  static double GetPixelFrequency(VexaVesaFormat format);
  static uint32_t GetQuantizedPixelFrequency(VexaVesaFormat format);
  static uint32_t GetClocksPerPixel(VexaVesaFormat format);
  static VexaVesaProtocol GetProtocol(VexaVesaFormat format);
  static double GetPixelAspectRatio(VexaVesaFormat format);
  static VexaVesaColorimetry GetColorimetry(VexaVesaFormat format);
  static VexaVesaRGBQuantization GetRGBQuantization(VexaVesaFormat format);

  /// A code of 0 means that the format has none. Its first byte is the most significant.
  static uint8_t GetDMTCode(VexaVesaFormat format);
  static uint16_t GetSTDCode(VexaVesaFormat format);  ///< The EDID standard timing.
  static uint32_t GetCVTCode(VexaVesaFormat format);  ///< Three bytes.
  static uint8_t GetVICCode(VexaVesaFormat format);
  static bool UsesReducedBlanking(VexaVesaFormat format);
  static const char* GetLabelString(VexaVesaFormat format);

 private:
  vexa::VesaTiming mTiming;
};
