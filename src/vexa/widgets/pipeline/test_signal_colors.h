#pragma once

#include <array>
#include <cstdint>

#include "vexa/common/color/color_bar_info.h"
#include "vexa/common/video/video_configuration.h"

// The generator's own bars. Some codes are one off those of the standards, and stay so that its signals do not change.
// Its black and white levels are the public ones of color_bar_info.h, which clients of the generator use too.
namespace vexa::test_signal {

/// G, B, R or Y, Cb, Cr.
using Pixel = std::array<uint32_t, 3>;
using Level = uint32_t[3];

/// White, yellow, cyan, green, magenta, red, blue and black.
using Bars = std::array<Pixel, cNumBars>;

// clang-format off
inline constexpr Bars cRGBBarsFull100  = {{{1023, 1023, 1023}, {1023,    0, 1023}, {1023, 1023,    0}, {1023,    0,    0},
                                           {   0, 1023, 1023}, {   0,    0, 1023}, {   0, 1023,    0}, {   0,    0,    0}}};
inline constexpr Bars cRGBBarsFull75   = {{{ 767,  767,  767}, { 767,    0,  767}, { 767,  767,    0}, { 767,    0,    0},
                                           {   0,  767,  767}, {   0,    0,  767}, {   0,  767,    0}, {   0,    0,    0}}};
inline constexpr Bars cRGBBarsSMPTE100 = {{{ 940,  940,  940}, { 940,   64,  940}, { 940,  940,   64}, { 940,   64,   64},
                                           {  64,  940,  940}, {  64,   64,  940}, {  64,  940,   64}, {  64,   64,   64}}};
inline constexpr Bars cRGBBarsSMPTE75  = {{{ 720,  720,  720}, { 720,   64,  720}, { 720,  720,   64}, { 720,   64,   64},
                                           {  64,  720,  720}, {  64,   64,  720}, {  64,  720,   64}, {  64,   64,   64}}};
inline constexpr Bars cYUVBarsHD100    = {{{ 940,  512,  512}, { 877,   64,  553}, { 754,  615,   64}, { 690,  167,  105},
                                           { 314,  857,  919}, { 250,  409,  960}, { 127,  960,  472}, {  64,  512,  512}}};
inline constexpr Bars cYUVBarsHD75     = {{{ 720,  512,  512}, { 674,  176,  543}, { 581,  589,  176}, { 534,  253,  207},
                                           { 251,  771,  817}, { 204,  435,  848}, { 111,  848,  481}, {  64,  512,  512}}};
inline constexpr Bars cYUVBarsSD100    = {{{ 940,  512,  512}, { 840,   64,  585}, { 678,  663,   64}, { 578,  215,  137},
                                           { 426,  809,  887}, { 326,  361,  960}, { 164,  960,  439}, {  64,  512,  512}}};
inline constexpr Bars cYUVBarsSD75     = {{{ 720,  512,  512}, { 646,  176,  567}, { 525,  625,  176}, { 450,  289,  231},
                                           { 335,  735,  793}, { 260,  399,  848}, { 139,  848,  457}, {  64,  512,  512}}};
// clang-format on

struct Palette {
  const Level& black;
  const Level& white;
  const Bars& bars75;
  const Bars& bars100;
};

inline Palette PaletteOf(const VexaVideoConfiguration& video) {
  if (video.IsColorSpaceRGB()) {
    if (video.IsColorRangeFull()) return {cRGBBlackFull, cRGBWhiteFull100, cRGBBarsFull75, cRGBBarsFull100};
    return {cRGBBlackSMPTE, cRGBWhiteSMPTE100, cRGBBarsSMPTE75, cRGBBarsSMPTE100};
  }
  if (video.IsColorSpaceYUV601()) return {cYUVBlack, cYUVWhite100, cYUVBarsSD75, cYUVBarsSD100};
  return {cYUVBlack, cYUVWhite100, cYUVBarsHD75, cYUVBarsHD100};
}

}  // namespace vexa::test_signal
