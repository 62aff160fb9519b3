#pragma once

#include <cstdint>

// What the HDMI inputs on receiver chips say of a source.

enum VexaHDMIInColorspace : int32_t {
  VEXA_HDMIInColorspace_Unknown = 0,
  VEXA_HDMIInColorspace_RGB = 1,  ///< From VexaHDMIInWidget: of limited range.
  VEXA_HDMIInColorspace_YCbCr422 = 2,
  VEXA_HDMIInColorspace_YCbCr444 = 3,
  VEXA_HDMIInColorspace_RGBFull = 4,   ///< Only from VexaHDMIInWidget.
  VEXA_HDMIInColorspace_YCbCr420 = 4,  ///< Only from VexaHDMIInV2Widget.
};

enum VexaHDMIInDVIvsHDMI : int32_t {
  VEXA_HDMIInDVIvsHDMI_NoInput = 0,
  VEXA_HDMIInDVIvsHDMI_DVI = 1,
  VEXA_HDMIInDVIvsHDMI_HDMI = 2,
};

enum VexaHDMI_3D_FORMAT : int32_t {
  VEXA_HDMI_3D_FORMAT_None = 0,        ///< No vendor-specific infoframe has been decoded.
  VEXA_HDMI_3D_FORMAT_NotPresent = 1,  ///< It announces a 2D picture.
  VEXA_HDMI_3D_FORMAT_FramePacked = 2,
  VEXA_HDMI_3D_FORMAT_SideBySide = 3,
  VEXA_HDMI_3D_FORMAT_TopBottom = 4,
  VEXA_HDMI_3D_FORMAT_Other = 5,
};

/// Whether the raster has 2160 lines, for which a receiver chip needs another set-up.
enum VexaHDMI4KStatus : int32_t {
  VEXA_HDMI4KStatus_Unknown = 0,
  VEXA_HDMI4KStatus_4K = 1,
  VEXA_HDMI4KStatus_Non4K = 2,
};

enum VexaHDMI_ConnectionStatus : int32_t {
  VEXA_HDMI_ConnectionStatus_NoSource = 1,
  VEXA_HDMI_ConnectionStatus_Establishing = 2,  ///< A source is there; its format is not yet known.
  VEXA_HDMI_ConnectionStatus_Established = 3,
};

/// The fields of a received AVI infoframe, in the codes of CTA-861.
struct VEXA_HDMI_AVI_Params {
  bool operator==(const VEXA_HDMI_AVI_Params&) const = default;

  uint8_t scanData = 0;              ///< S: none, overscan, underscan.
  uint8_t barData = 0;               ///< B: none, vertical, horizontal, both.
  uint8_t activeFormatPresent = 0;   ///< A
  uint8_t colorComponent = 0;        ///< Y: RGB, 4:2:2, 4:4:4, 4:2:0.
  uint8_t activeAspect = 0;          ///< R
  uint8_t frameAspect = 0;           ///< M: none, 4:3, 16:9.
  uint8_t colorimetry = 0;           ///< C: none, SMPTE 170M, ITU-R 709, extended.
  uint8_t nonUniformScaling = 0;     ///< SC: none, horizontal, vertical, both.
  uint8_t quantizationRange = 0;     ///< Q, of RGB.
  uint8_t extendedColorimetry = 7;   ///< EC
  uint8_t itContentValid = 0;        ///< 1 in every decoded record.
  uint8_t itContentType = 0;         ///< CN: graphics, photo, cinema, game.
  uint8_t pixelRepetition = 0;       ///< How often each pixel is sent.
  uint8_t yccQuantizationRange = 0;  ///< YQ: limited, full.
  uint16_t topBarEndLine = 0;
  uint16_t bottomBarStartLine = 0;
  uint16_t leftBarEndPixel = 0;
  uint16_t rightBarStartPixel = 0;
  uint8_t vic = 0;
};

constexpr void SetAVIInfoFrameDefaults(VEXA_HDMI_AVI_Params& params) { params = {}; }
