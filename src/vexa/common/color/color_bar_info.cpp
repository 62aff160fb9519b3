/*
 * Copies the three components of a test colour from constant tables into the caller's variables.
 * Bar colours are chosen by index, which is limited to the last bar, while black and white are
 * single colours without an index. Each public function names one table and leaves the copying to
 * the same helper, so the outputs are written on every call and no failure is reported.
 */
#include "vexa/common/color/color_bar_info.h"

#include <algorithm>

namespace {

using Row = uint32_t[3];

// The components keep the order of the table, so what c0, c1 and c2 mean depends on the colour
// space of the function called.
void Unpack(const Row& color, uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  c0 = color[0];
  c1 = color[1];
  c2 = color[2];
}

// An index past the end gives the last bar, so a pattern wider than the bars repeats it. The
// parameter type fixes the row count: a table with another number of bars does not compile.
const Row& Bar(const Row (&bars)[cNumBars], uint32_t bar) { return bars[std::min(bar, cNumBars - 1)]; }

}  // namespace

uint32_t VexaColorBarInfo::GetNumBars() { return cNumBars; }

void VexaColorBarInfo::GetRGBBarsFull100(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(Bar(cRGBBarsFull100, bar), c0, c1, c2);
}

void VexaColorBarInfo::GetRGBBarsFull75(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(Bar(cRGBBarsFull75, bar), c0, c1, c2);
}

void VexaColorBarInfo::GetRGBBarsSMPTE100(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(Bar(cRGBBarsSMPTE100, bar), c0, c1, c2);
}

void VexaColorBarInfo::GetRGBBarsSMPTE75(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(Bar(cRGBBarsSMPTE75, bar), c0, c1, c2);
}

// HD and SD have separate tables because the same RGB colour has different YUV values under the
// Rec. 709 and Rec. 601 matrices.
void VexaColorBarInfo::GetYUVBarsHD100(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(Bar(cYUVBarsHD100, bar), c0, c1, c2);
}

void VexaColorBarInfo::GetYUVBarsHD75(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(Bar(cYUVBarsHD75, bar), c0, c1, c2);
}

void VexaColorBarInfo::GetYUVBarsSD100(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(Bar(cYUVBarsSD100, bar), c0, c1, c2);
}

void VexaColorBarInfo::GetYUVBarsSD75(uint32_t bar, uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(Bar(cYUVBarsSD75, bar), c0, c1, c2);
}

void VexaColorBarInfo::GetRGBBlackFull(uint32_t& c0, uint32_t& c1, uint32_t& c2) { Unpack(cRGBBlackFull, c0, c1, c2); }

void VexaColorBarInfo::GetRGBWhiteFull100(uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(cRGBWhiteFull100, c0, c1, c2);
}

void VexaColorBarInfo::GetRGBWhiteFull75(uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(cRGBWhiteFull75, c0, c1, c2);
}

void VexaColorBarInfo::GetRGBBlackSMPTE(uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(cRGBBlackSMPTE, c0, c1, c2);
}

void VexaColorBarInfo::GetRGBWhiteSMPTE100(uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(cRGBWhiteSMPTE100, c0, c1, c2);
}

void VexaColorBarInfo::GetRGBWhiteSMPTE75(uint32_t& c0, uint32_t& c1, uint32_t& c2) {
  Unpack(cRGBWhiteSMPTE75, c0, c1, c2);
}

// Takes no HD or SD choice: a neutral colour has no colour difference, so both matrices agree on
// it.
void VexaColorBarInfo::GetYUVBlack(uint32_t& c0, uint32_t& c1, uint32_t& c2) { Unpack(cYUVBlack, c0, c1, c2); }

void VexaColorBarInfo::GetYUVWhite100(uint32_t& c0, uint32_t& c1, uint32_t& c2) { Unpack(cYUVWhite100, c0, c1, c2); }

void VexaColorBarInfo::GetYUVWhite75(uint32_t& c0, uint32_t& c1, uint32_t& c2) { Unpack(cYUVWhite75, c0, c1, c2); }
