/*
 * Numbers the display timings and the signal properties that go with them, as plain enums shared
 * by the configuration class and its table. The value of a format is also its row in that table,
 * so the values run from 0 without gaps. The fixed base type lets a variable hold any 32-bit
 * number, so a value that comes from a cast needs a range check before it serves as an index.
 */
#pragma once

#include <cstdint>

/// The computer timings of VESA DMT, then the HDMI timings of CTA-861, by active size and nominal rate in Hz. `RB` is
/// reduced blanking.
enum VexaVesaFormat : int32_t {
  VEXA_VesaFormat_Unknown = 0,
  VEXA_VesaFormat_640x480_60 = 1,
  // The rate in a name is nominal: this one runs at 72.809 Hz in the table, which is nearer to 73.
  VEXA_VesaFormat_640x480_72 = 2,
  VEXA_VesaFormat_640x480_75 = 3,
  VEXA_VesaFormat_640x480_85 = 4,
  VEXA_VesaFormat_800x600_56 = 5,
  VEXA_VesaFormat_800x600_60 = 6,
  VEXA_VesaFormat_800x600_72 = 7,
  VEXA_VesaFormat_800x600_75 = 8,
  VEXA_VesaFormat_800x600_85 = 9,
  VEXA_VesaFormat_1024x768_60 = 10,
  VEXA_VesaFormat_1024x768_70 = 11,
  VEXA_VesaFormat_1024x768_75 = 12,
  VEXA_VesaFormat_1024x768_85 = 13,
  VEXA_VesaFormat_1152x864_75 = 14,
  // Shares its active size with the next format, and both rates (59.995 and 59.87 Hz) round to 60,
  // so those values alone can't tell the two apart.
  VEXA_VesaFormat_1280x768_60_RB = 15,
  VEXA_VesaFormat_1280x768_60 = 16,
  VEXA_VesaFormat_1280x768_75 = 17,
  VEXA_VesaFormat_1280x768_85 = 18,
  VEXA_VesaFormat_1280x800_60 = 19,
  VEXA_VesaFormat_1280x800_75 = 20,
  VEXA_VesaFormat_1280x800_85 = 21,
  VEXA_VesaFormat_1280x960_60 = 22,
  VEXA_VesaFormat_1280x960_85 = 23,
  VEXA_VesaFormat_1280x1024_60 = 24,
  VEXA_VesaFormat_1280x1024_75 = 25,
  VEXA_VesaFormat_1280x1024_85 = 26,
  VEXA_VesaFormat_1360x768_60 = 27,
  VEXA_VesaFormat_1400x1050_60_RB = 28,
  VEXA_VesaFormat_1400x1050_60 = 29,
  VEXA_VesaFormat_1400x1050_75 = 30,
  VEXA_VesaFormat_1400x1050_85 = 31,
  VEXA_VesaFormat_1440x900_60_RB = 32,
  VEXA_VesaFormat_1440x900_60 = 33,
  VEXA_VesaFormat_1440x900_75 = 34,
  VEXA_VesaFormat_1440x900_85 = 35,
  VEXA_VesaFormat_1600x1200_60 = 36,
  VEXA_VesaFormat_1600x1200_65 = 37,
  VEXA_VesaFormat_1600x1200_70 = 38,
  VEXA_VesaFormat_1600x1200_75 = 39,
  VEXA_VesaFormat_1600x1200_85 = 40,
  VEXA_VesaFormat_1680x1050_60_RB = 41,
  VEXA_VesaFormat_1680x1050_60 = 42,
  VEXA_VesaFormat_1680x1050_75 = 43,
  VEXA_VesaFormat_1680x1050_85 = 44,
  VEXA_VesaFormat_1920x1200_60_RB = 45,
  VEXA_VesaFormat_1920x1200_60 = 46,
  VEXA_VesaFormat_1920x1200_75 = 47,
  VEXA_VesaFormat_1920x1200_85 = 48,
  // An interlaced name gives the lines of a frame but the rate of the fields: 480 is two fields of
  // 240 lines.
  VEXA_VesaFormat_HDMI_720x480i_60 = 49,
  VEXA_VesaFormat_HDMI_720x480p_60 = 50,
  VEXA_VesaFormat_HDMI_720x576i_50 = 51,
  VEXA_VesaFormat_HDMI_720x576p_50 = 52,
  VEXA_VesaFormat_HDMI_1280x720p_24 = 53,
  VEXA_VesaFormat_HDMI_1280x720p_25 = 54,
  VEXA_VesaFormat_HDMI_1280x720p_30 = 55,
  VEXA_VesaFormat_HDMI_1280x720p_50 = 56,
  VEXA_VesaFormat_HDMI_1280x720p_60 = 57,
  VEXA_VesaFormat_HDMI_1920x1080p_24 = 58,
  VEXA_VesaFormat_HDMI_1920x1080p_25 = 59,
  VEXA_VesaFormat_HDMI_1920x1080p_30 = 60,
  VEXA_VesaFormat_HDMI_1920x1080p_50 = 61,
  VEXA_VesaFormat_HDMI_1920x1080p_60 = 62,
  VEXA_VesaFormat_HDMI_1920x1080i_50 = 63,
  VEXA_VesaFormat_HDMI_1920x1080i_60 = 64,
};
// Includes the unknown format, so valid values are 0 to 64. Raise it together with a new
// enumerator and its row.
inline constexpr int32_t kVexaVesaFormatCount = 65;

enum VexaVesaSyncPolarity : int32_t {
  VEXA_VesaSyncPolarity_Positive = 0,
  VEXA_VesaSyncPolarity_Negative = 1,
};

// Zero is DVI here, so zeroed memory reads as a known protocol and not as the unknown one.
enum VexaVesaProtocol : int32_t {
  VEXA_VesaProtocol_DVI = 0,
  VEXA_VesaProtocol_HDMI = 1,
  VEXA_VesaProtocol_Unknown = 2,
};

enum VexaVesaColorimetry : int32_t {
  VEXA_VesaColorimetry_None = 0,
  VEXA_VesaColorimetry_ITU601 = 1,
  VEXA_VesaColorimetry_ITU709 = 2,
  VEXA_VesaColorimetry_xvYCC601 = 3,
  VEXA_VesaColorimetry_xvYCC709 = 4,
  VEXA_VesaColorimetry_sYCC601 = 5,
  VEXA_VesaColorimetry_AdobeYCC601 = 6,
  VEXA_VesaColorimetry_AdobeRGB = 7,
  VEXA_VesaColorimetry_Unknown = 8,
};

enum VexaVesaRGBQuantization : int32_t {
  VEXA_VesaRGBQuantization_None = 0,
  VEXA_VesaRGBQuantization_Limited = 1,
  VEXA_VesaRGBQuantization_Full = 2,
  VEXA_VesaRGBQuantization_Unknown = 3,
};
