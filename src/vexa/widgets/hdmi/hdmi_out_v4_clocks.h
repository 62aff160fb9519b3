/*
 * Lists the combinations of pixel clock, encoding and depth that the V4 output can send, each with
 * its line rate, reference and audio clock values. A Generation holds its clock rows as a span,
 * and GetClockData finds one by clock, encoding and depth together; the remaining fields are the
 * answer. A combination without a row gives null, and HDMIOutV4Base::SentColorSpace then tries the
 * format's next raster. The first match wins, so those three fields must stay unique among the
 * rows.
 */
#pragma once

#include <array>
#include <cstdint>

#include "vexa/common/video/picture_coding.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_registers.h"
#include "vexa/widgets/hdmi/raster_table.h"

namespace vexa::hdmi_out_v4 {

// The part of a coding that picks a row together with clock and depth. The color range is left
// out, so full and SMPTE range share their rows. RGB is the only 4:4:4 encoding named below, so
// YCbCr 4:4:4 finds no row in cHDMIClockData.
struct Encoding {
  // Compares both members, so BT.601 and BT.709 are different keys even with the same sampling: a
  // BT.709 4:2:2 coding finds no row at the SD clocks.
  bool operator==(const Encoding&) const = default;

  // Must stay ahead of the sampling, because the constants below and GetClockData fill the struct
  // by position.
  VexaVideoColorSpace colorSpace;
  VexaVideoSampling sampling;
};

// Its line rate grows with the depth: at VEXA_HDMIClockType_7425 the rows go from kLineRate742 to
// kLineRate928 and kLineRate1113 for 8, 10 and 12 bits, that is by 5/4 and 3/2.
inline constexpr Encoding kRgb{VEXA_VideoColorSpace_RGB, VEXA_VideoSampling_444};
// Used at the two SD clocks only. It is 4:2:2 like kYuv422 and differs in the color space alone,
// so a generation with this table needs YUV601 as its sdColorSpace to send SD as YCbCr.
inline constexpr Encoding kYuv601{VEXA_VideoColorSpace_YUV601, VEXA_VideoSampling_422};
// At a given clock the 8, 10 and 12-bit rows have the same line rate and audio values, because
// 4:2:2 fits each depth into the 24 bits of a pixel. The depth is still part of the key, so each
// needs its own row.
inline constexpr Encoding kYuv422{VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_422};
// Listed at the two half-rate clocks only, and at 8 bits. Those rows use kLineRate2970, half of
// the kLineRate5940 at the 59340 and 59400 clocks. Resolver::FitQuadLink falls back to exactly
// this encoding and depth.
inline constexpr Encoding kYuv420{VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_420};

/// The link's clocks for one pixel clock and coding.
struct ClockRow {
  // Link::IsReplicated, IsInterleaved and IsScrambled compare this value by order, so the sequence
  // of the enumerators matters. Deep RGB at 297 MHz has types of its own, Deep29670 and Deep29700,
  // since it passes 340 MHz on the link and the 8-bit rows do not; a raster must name such a type
  // to reach those rows.
  VexaHDMIClockType clock;
  Encoding encoding;
  // Matched exactly, with no step to a neighbouring depth, so a coding must already have been
  // lowered to a listed one. RGB at the 59340 and 59400 clocks has 8 bits only.
  VexaVideoBitDepth depth;
  // TMDS sends ten bits per lane in each link clock, so 148.5 MHz goes with kLineRate1485.
  hdmi::LineRate lineRate;
  // The clocks that are a round rate divided by 1.001, such as 74.25 / 1.001 = 74.176 MHz, run
  // from kRef14835. The others use kRef14850, both SD clocks included.
  Reference reference;
  // HDMI ties the values together as 128 x 48 kHz = link clock x N / CTS: 74.25 MHz x 6144 / 74250
  // is 6.144 MHz. The link clock includes the deep color factor, so a new depth needs its own
  // pair. The rows on kRef14835 use 5824 or 11648, which cancel the 1.001.
  uint32_t audioN;                   ///< The audio clock regeneration values for 48 kHz.
  // A whole CTS is repeated four times. At the 7417 clock with 10-bit RGB it would be 175781.25,
  // so three entries are 175781 and one is 175782. The four must add up to four times the exact
  // value, or the audio clock that the sink recovers would run off the true rate.
  std::array<uint32_t, 4> audioCts;  ///< Sent in turn, so that their mean can be a fraction.
};

/// As the V4 output has them. What is not listed cannot be sent.
// clang-format off
inline constexpr auto cHDMIClockData = std::to_array<ClockRow>({
    {VEXA_HDMIClockType_2697,         kYuv601, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate270,  kRef14850,  6144, { 27000,  27000,  27000,  27000}},
    {VEXA_HDMIClockType_2697,         kYuv601, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate270,  kRef14850,  6144, { 27000,  27000,  27000,  27000}},
    {VEXA_HDMIClockType_2697,         kYuv601, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate270,  kRef14850,  6144, { 27000,  27000,  27000,  27000}},
    {VEXA_HDMIClockType_2697,         kRgb,    VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate270,  kRef14850,  6144, { 27000,  27000,  27000,  27000}},
    {VEXA_HDMIClockType_2697,         kRgb,    VEXA_VideoBitDepth_10Bit, hdmi::kLineRate337,  kRef14850,  6144, { 33750,  33750,  33750,  33750}},
    {VEXA_HDMIClockType_2697,         kRgb,    VEXA_VideoBitDepth_12Bit, hdmi::kLineRate405,  kRef14850,  6144, { 40500,  40500,  40500,  40500}},
    {VEXA_HDMIClockType_2700,         kYuv601, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate270,  kRef14850,  6144, { 27000,  27000,  27000,  27000}},
    {VEXA_HDMIClockType_2700,         kYuv601, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate270,  kRef14850,  6144, { 27000,  27000,  27000,  27000}},
    {VEXA_HDMIClockType_2700,         kYuv601, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate270,  kRef14850,  6144, { 27000,  27000,  27000,  27000}},
    {VEXA_HDMIClockType_2700,         kRgb,    VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate270,  kRef14850,  6144, { 27000,  27000,  27000,  27000}},
    {VEXA_HDMIClockType_2700,         kRgb,    VEXA_VideoBitDepth_10Bit, hdmi::kLineRate337,  kRef14850,  8192, { 45045,  45045,  45045,  45045}},
    {VEXA_HDMIClockType_2700,         kRgb,    VEXA_VideoBitDepth_12Bit, hdmi::kLineRate405,  kRef14850,  8192, { 54054,  54054,  54054,  54054}},
    {VEXA_HDMIClockType_7417,         kYuv422, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate742,  kRef14835, 11648, {140625, 140625, 140625, 140625}},
    {VEXA_HDMIClockType_7417,         kYuv422, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate742,  kRef14835, 11648, {140625, 140625, 140625, 140625}},
    {VEXA_HDMIClockType_7417,         kYuv422, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate742,  kRef14835, 11648, {140625, 140625, 140625, 140625}},
    {VEXA_HDMIClockType_7417,         kRgb,    VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate742,  kRef14835, 11648, {140625, 140625, 140625, 140625}},
    {VEXA_HDMIClockType_7417,         kRgb,    VEXA_VideoBitDepth_10Bit, hdmi::kLineRate928,  kRef14835, 11648, {175781, 175781, 175781, 175782}},
    {VEXA_HDMIClockType_7417,         kRgb,    VEXA_VideoBitDepth_12Bit, hdmi::kLineRate1113, kRef14835, 11648, {210937, 210938, 210937, 210938}},
    {VEXA_HDMIClockType_7425,         kYuv422, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate742,  kRef14850,  6144, { 74250,  74250,  74250,  74250}},
    {VEXA_HDMIClockType_7425,         kYuv422, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate742,  kRef14850,  6144, { 74250,  74250,  74250,  74250}},
    {VEXA_HDMIClockType_7425,         kYuv422, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate742,  kRef14850,  6144, { 74250,  74250,  74250,  74250}},
    {VEXA_HDMIClockType_7425,         kRgb,    VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate742,  kRef14850,  6144, { 74250,  74250,  74250,  74250}},
    {VEXA_HDMIClockType_7425,         kRgb,    VEXA_VideoBitDepth_10Bit, hdmi::kLineRate928,  kRef14850, 12288, {185625, 185625, 185625, 185625}},
    {VEXA_HDMIClockType_7425,         kRgb,    VEXA_VideoBitDepth_12Bit, hdmi::kLineRate1113, kRef14850,  6144, {111375, 111375, 111375, 111375}},
    {VEXA_HDMIClockType_14835,        kYuv422, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate1485, kRef14835,  5824, {140625, 140625, 140625, 140625}},
    {VEXA_HDMIClockType_14835,        kYuv422, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate1485, kRef14835,  5824, {140625, 140625, 140625, 140625}},
    {VEXA_HDMIClockType_14835,        kYuv422, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate1485, kRef14835,  5824, {140625, 140625, 140625, 140625}},
    {VEXA_HDMIClockType_14835,        kRgb,    VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate1485, kRef14835,  5824, {140625, 140625, 140625, 140625}},
    {VEXA_HDMIClockType_14835,        kRgb,    VEXA_VideoBitDepth_10Bit, hdmi::kLineRate1856, kRef14835, 11648, {351562, 351563, 351562, 351563}},
    {VEXA_HDMIClockType_14835,        kRgb,    VEXA_VideoBitDepth_12Bit, hdmi::kLineRate2227, kRef14835, 11648, {421875, 421875, 421875, 421875}},
    {VEXA_HDMIClockType_14850,        kYuv422, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate1485, kRef14850,  6144, {148500, 148500, 148500, 148500}},
    {VEXA_HDMIClockType_14850,        kYuv422, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate1485, kRef14850,  6144, {148500, 148500, 148500, 148500}},
    {VEXA_HDMIClockType_14850,        kYuv422, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate1485, kRef14850,  6144, {148500, 148500, 148500, 148500}},
    {VEXA_HDMIClockType_14850,        kRgb,    VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate1485, kRef14850,  6144, {148500, 148500, 148500, 148500}},
    {VEXA_HDMIClockType_14850,        kRgb,    VEXA_VideoBitDepth_10Bit, hdmi::kLineRate1856, kRef14850,  6144, {185625, 185625, 185625, 185625}},
    {VEXA_HDMIClockType_14850,        kRgb,    VEXA_VideoBitDepth_12Bit, hdmi::kLineRate2227, kRef14850,  6144, {222750, 222750, 222750, 222750}},
    {VEXA_HDMIClockType_29670,        kYuv422, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate2970, kRef14835,  5824, {281250, 281250, 281250, 281250}},
    {VEXA_HDMIClockType_29670,        kYuv422, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate2970, kRef14835,  5824, {281250, 281250, 281250, 281250}},
    {VEXA_HDMIClockType_29670,        kYuv422, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate2970, kRef14835,  5824, {281250, 281250, 281250, 281250}},
    {VEXA_HDMIClockType_29670,        kRgb,    VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate2970, kRef14835,  5824, {281250, 281250, 281250, 281250}},
    {VEXA_HDMIClockType_Deep29670,    kRgb,    VEXA_VideoBitDepth_10Bit, hdmi::kLineRate3712, kRef14835, 11648, {703125, 703125, 703125, 703125}},
    {VEXA_HDMIClockType_Deep29670,    kRgb,    VEXA_VideoBitDepth_12Bit, hdmi::kLineRate4455, kRef14835,  5824, {421875, 421875, 421875, 421875}},
    {VEXA_HDMIClockType_29700,        kYuv422, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate2970, kRef14850,  5120, {247500, 247500, 247500, 247500}},
    {VEXA_HDMIClockType_29700,        kYuv422, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate2970, kRef14850,  5120, {247500, 247500, 247500, 247500}},
    {VEXA_HDMIClockType_29700,        kYuv422, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate2970, kRef14850,  5120, {247500, 247500, 247500, 247500}},
    {VEXA_HDMIClockType_29700,        kRgb,    VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate2970, kRef14850,  5120, {247500, 247500, 247500, 247500}},
    {VEXA_HDMIClockType_Deep29700,    kRgb,    VEXA_VideoBitDepth_10Bit, hdmi::kLineRate3712, kRef14850,  5120, {309375, 309375, 309375, 309375}},
    {VEXA_HDMIClockType_Deep29700,    kRgb,    VEXA_VideoBitDepth_12Bit, hdmi::kLineRate4455, kRef14850,  5120, {371250, 371250, 371250, 371250}},
    {VEXA_HDMIClockType_HalfRate5994, kYuv420, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate2970, kRef14835,  5824, {281250, 281250, 281250, 281250}},
    {VEXA_HDMIClockType_HalfRate6000, kYuv420, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate2970, kRef14850,  5120, {247500, 247500, 247500, 247500}},
    {VEXA_HDMIClockType_59340,        kYuv422, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate5940, kRef14835,  5824, {562500, 562500, 562500, 562500}},
    {VEXA_HDMIClockType_59340,        kYuv422, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate5940, kRef14835,  5824, {562500, 562500, 562500, 562500}},
    {VEXA_HDMIClockType_59340,        kYuv422, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate5940, kRef14835,  5824, {562500, 562500, 562500, 562500}},
    {VEXA_HDMIClockType_59340,        kRgb,    VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate5940, kRef14835,  5824, {562500, 562500, 562500, 562500}},
    {VEXA_HDMIClockType_59400,        kYuv422, VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate5940, kRef14850,  6144, {594000, 594000, 594000, 594000}},
    {VEXA_HDMIClockType_59400,        kYuv422, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate5940, kRef14850,  6144, {594000, 594000, 594000, 594000}},
    {VEXA_HDMIClockType_59400,        kYuv422, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate5940, kRef14850,  6144, {594000, 594000, 594000, 594000}},
    {VEXA_HDMIClockType_59400,        kRgb,    VEXA_VideoBitDepth_8Bit,  hdmi::kLineRate5940, kRef14850,  6144, {594000, 594000, 594000, 594000}},
});
// clang-format on

}  // namespace vexa::hdmi_out_v4
