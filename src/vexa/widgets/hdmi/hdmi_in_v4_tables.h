#pragma once

#include <algorithm>
#include <cstdint>

#include "vexa/common/video/picture_coding.h"
#include "vexa/widgets/hdmi/raster_table.h"

namespace vexa::hdmi_in_v4 {

// A receiver classes a raster by the clock that it counts it with, so 4:2:0 needs no classes of its own. Their numbers
// stand for the 594 MHz rasters here.
inline constexpr VexaHDMIClockType kFullRate5994 = VEXA_HDMIClockType_HalfRate5994;
inline constexpr VexaHDMIClockType kFullRate6000 = VEXA_HDMIClockType_HalfRate6000;

struct ClockRow {
  VexaHDMIClockType clock;
  VexaVideoBitDepth depth;
  hdmi::LineRate lineRate;
  uint32_t tmdsHz;  ///< A quarter of the character rate above 340 MHz.
};

inline constexpr ClockRow cHDMIClockData[] = {
    {VEXA_HDMIClockType_2697, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate270, 26'973'027},
    {VEXA_HDMIClockType_2697, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate337, 33'716'284},
    {VEXA_HDMIClockType_2697, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate405, 40'459'540},
    {VEXA_HDMIClockType_2700, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate270, 27'000'000},
    {VEXA_HDMIClockType_2700, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate337, 33'750'000},
    {VEXA_HDMIClockType_2700, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate405, 40'500'000},
    {VEXA_HDMIClockType_7417, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate742, 74'175'824},
    {VEXA_HDMIClockType_7417, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate928, 92'719'780},
    {VEXA_HDMIClockType_7417, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate1113, 111'263'736},
    {VEXA_HDMIClockType_7425, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate742, 74'250'000},
    {VEXA_HDMIClockType_7425, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate928, 92'812'500},
    {VEXA_HDMIClockType_7425, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate1113, 111'375'000},
    {VEXA_HDMIClockType_14835, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate1485, 148'351'648},
    {VEXA_HDMIClockType_14835, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate1856, 185'439'560},
    {VEXA_HDMIClockType_14835, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate2227, 222'527'472},
    {VEXA_HDMIClockType_14850, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate1485, 148'500'000},
    {VEXA_HDMIClockType_14850, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate1856, 185'625'000},
    {VEXA_HDMIClockType_14850, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate2227, 222'750'000},
    {VEXA_HDMIClockType_29670, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate2970, 296'703'297},
    {VEXA_HDMIClockType_29700, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate2970, 297'000'000},
    {VEXA_HDMIClockType_29670, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate3712, 92'719'780},
    {VEXA_HDMIClockType_29670, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate4455, 111'263'736},
    {VEXA_HDMIClockType_29700, VEXA_VideoBitDepth_10Bit, hdmi::kLineRate3712, 92'812'500},
    {VEXA_HDMIClockType_29700, VEXA_VideoBitDepth_12Bit, hdmi::kLineRate4455, 111'375'000},
    {kFullRate5994, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate5940, 148'351'648},
    {kFullRate6000, VEXA_VideoBitDepth_8Bit, hdmi::kLineRate5940, 148'500'000},
};

/// A row of the transmitter's table as a receiver measures it. Deep colour does not change a receiver's raster, so the
/// rows for it give their place to the 4:2:0 rasters of the same formats.
constexpr hdmi::RasterRow AsMeasured(hdmi::RasterRow row) {
  const auto halve = [&row](VexaHDMIClockType clock) {
    hdmi::RasterTiming& timing = row.timing;
    for (uint32_t* pixels :
         {&timing.hSyncStart, &timing.hSyncEnd, &timing.hDeStart, &timing.hTotal, &timing.vTransF1}) {
      *pixels /= 2;
    }
    row.clock = clock;
  };
  // clang-format off
  switch (row.clock) {
    case VEXA_HDMIClockType_2697:         row.clock = VEXA_HDMIClockType_2700; break;
    case VEXA_HDMIClockType_HalfRate5994: row.clock = VEXA_HDMIClockType_29670; break;
    case VEXA_HDMIClockType_HalfRate6000: row.clock = VEXA_HDMIClockType_29700; break;
    case VEXA_HDMIClockType_Deep29670:    halve(VEXA_HDMIClockType_14835); break;
    case VEXA_HDMIClockType_Deep29700:    halve(VEXA_HDMIClockType_14850); break;
    case VEXA_HDMIClockType_59340:        row.clock = kFullRate5994; break;
    case VEXA_HDMIClockType_59400:        row.clock = kFullRate6000; break;
    default: break;
  }
  // clang-format on
  return row;
}

/// The rasters that the V4 input knows.
inline constexpr auto kRasters = [] {
  auto rows = hdmi::cHDMIFormatData;
  std::transform(rows.begin(), rows.end(), rows.begin(), AsMeasured);
  return rows;
}();

/// Those of the V4_1_1 input.
inline constexpr auto kRevisedRasters = [] {
  auto rows = kRasters;
  for (hdmi::RasterRow& row : rows) {
    if (row.format == VEXA_VideoFormat_2048x1080i_2500) row.timing.hTotal = 2740;
  }
  return rows;
}();

}  // namespace vexa::hdmi_in_v4
