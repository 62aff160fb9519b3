/*
 * Holds eight-bar colour patterns as compile-time tables of 10-bit code values, in RGB and in
 * luma-chroma form, with matching constants for plain black and plain white. A bar index picks the
 * row of a table, and the getters of VexaColorBarInfo give the three components through reference
 * parameters. The first row of each table equals the white constant of the same range and
 * amplitude and the last row equals the black one, so a change to one belongs in the other too.
 */
#pragma once

#include <cstdint>

// Sizes the first dimension of every table, so an index below 8 is valid in each of them.
constexpr uint32_t cNumBars = 8;

// Each row is three 10-bit code values: G, B, R or Y, Cb, Cr. The bars run white, yellow, cyan, green, magenta, red,
// blue and black.
// clang-format off
constexpr uint32_t cRGBBarsFull100[cNumBars][3] = {
    {1023, 1023, 1023},
    {1023, 0, 1023},
    {1023, 1023, 0},
    {1023, 0, 0},
    {0, 1023, 1023},
    {0, 0, 1023},
    {0, 1023, 0},
    {0, 0, 0},
};

// Three quarters of full scale: 0.75 × 1023 = 767.25, stored as 767.
constexpr uint32_t cRGBBarsFull75[cNumBars][3] = {
    {767, 767, 767},
    {767, 0, 767},
    {767, 767, 0},
    {767, 0, 0},
    {0, 767, 767},
    {0, 0, 767},
    {0, 767, 0},
    {0, 0, 0},
};

// Black is 64 and white 940, a span of 876 codes instead of 1023.
constexpr uint32_t cRGBBarsSMPTE100[cNumBars][3] = {
    {940, 940, 940},
    {940, 64, 940},
    {940, 940, 64},
    {940, 64, 64},
    {64, 940, 940},
    {64, 64, 940},
    {64, 940, 64},
    {64, 64, 64},
};

constexpr uint32_t cRGBBarsSMPTE75[cNumBars][3] = {
    {720, 720, 720},
    {720, 64, 720},
    {720, 720, 64},
    {720, 64, 64},
    {64, 720, 720},
    {64, 64, 720},
    {64, 720, 64},
    {64, 64, 64},
};

constexpr uint32_t cYUVBarsHD100[cNumBars][3] = {
    {940, 512, 512},
    {877, 64, 553},
    {754, 615, 64},
    {690, 167, 105},
    {314, 857, 919},
    {250, 409, 960},
    {127, 960, 472},
    {64, 512, 512},
};

// The chroma swing shrinks with the amplitude: 0.75 × 448 = 336, so the extremes are 512 - 336 =
// 176 and 512 + 336 = 848.
constexpr uint32_t cYUVBarsHD75[cNumBars][3] = {
    {720, 512, 512},
    {674, 176, 543},
    {581, 589, 176},
    {534, 253, 207},
    {251, 771, 817},
    {204, 435, 848},
    {111, 848, 481},
    {64, 512, 512},
};

// BT.601 weighs the primaries differently, so the coloured bars move: green counts 0.587, and 64 +
// 876 × 0.587 gives 578. White and black carry no chroma and keep their HD values.
constexpr uint32_t cYUVBarsSD100[cNumBars][3] = {
    {940, 512, 512},
    {840, 64, 585},
    {678, 663, 64},
    {578, 215, 137},
    {426, 809, 887},
    {326, 361, 960},
    {164, 960, 439},
    {64, 512, 512},
};

constexpr uint32_t cYUVBarsSD75[cNumBars][3] = {
    {720, 512, 512},
    {646, 176, 567},
    {525, 625, 176},
    {450, 289, 231},
    {335, 735, 793},
    {260, 399, 848},
    {139, 848, 457},
    {64, 512, 512},
};
// clang-format on

constexpr uint32_t cRGBBlackFull[3] = {0, 0, 0};
constexpr uint32_t cRGBWhiteFull100[3] = {1023, 1023, 1023};
constexpr uint32_t cRGBWhiteFull75[3] = {767, 767, 767};
constexpr uint32_t cRGBBlackSMPTE[3] = {64, 64, 64};
constexpr uint32_t cRGBWhiteSMPTE100[3] = {940, 940, 940};
constexpr uint32_t cRGBWhiteSMPTE75[3] = {720, 720, 720};
constexpr uint32_t cYUVBlack[3] = {64, 512, 512};
constexpr uint32_t cYUVWhite100[3] = {940, 512, 512};
constexpr uint32_t cYUVWhite75[3] = {720, 512, 512};

/// The code values of the standard colour bars and of black and white, at 100 % and 75 % amplitude. HD is ITU-R BT.709
/// and SD is ITU-R BT.601. A bar beyond the last is black.
class VexaColorBarInfo {
 public:
  static uint32_t GetNumBars();

  static void GetRGBBarsFull100(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetRGBBarsFull75(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetRGBBarsSMPTE100(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetRGBBarsSMPTE75(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetYUVBarsHD100(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetYUVBarsHD75(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetYUVBarsSD100(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetYUVBarsSD75(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2);

  static void GetRGBBlackFull(uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetRGBWhiteFull100(uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetRGBWhiteFull75(uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetRGBBlackSMPTE(uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetRGBWhiteSMPTE100(uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetRGBWhiteSMPTE75(uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetYUVBlack(uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetYUVWhite100(uint32_t& c0, uint32_t& c1, uint32_t& c2);
  static void GetYUVWhite75(uint32_t& c0, uint32_t& c1, uint32_t& c2);
};
