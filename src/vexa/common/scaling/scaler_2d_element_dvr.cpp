/*
 * Turns an input and an output video format into raster set-ups for a vertical and a horizontal
 * pair of scaler elements, and maps a rectangle of one picture onto the other. setScaler2DRasters
 * checks both formats before it writes, reads each one's quadrant raster into a plain struct, and
 * runs the matching set-up on each element that is not null. The vertical elements get rows and
 * columns exchanged, since their samples are lines. The rasters and the box mapping fill different
 * registers, so either may come first.
 */
#include "vexa/common/scaling/scaler_2d_element_dvr.h"

#include "vexa/common/scaling/scaler_4k_defines.h"

namespace {

constexpr uint32_t kVerticalLeadIn = 5;
constexpr uint32_t kEnlargingVerticalLeadIn = 20;

struct Quadrant {
  uint32_t totalClocks;
  uint32_t activePixels;
  uint32_t totalLines;
  uint32_t activeLines;
  uint32_t leadIn;
};

Quadrant QuadrantOf(VexaVideoFormat format) {
  Scaler4kDefines raster;
  raster.setBextonScalerRasterParameters(format);
  return {.totalClocks = raster.getBextonScalerQuadrantTotalclocks(),
          .activePixels = raster.getBextonScalerQuadrantActivePixels(),
          .totalLines = raster.getBextonScalerQuadrantTotalLines(),
          .activeLines = raster.getBextonScalerQuadrantActiveLines(),
          .leadIn = raster.getBextonScalerQuadrantVLeadinDly()};
}

void SetUpVertical(ScalerElementDvr& element, const Quadrant& in, const Quadrant& out) {
  element.RasterSetup(in.totalClocks, in.activePixels, in.totalLines, in.activeLines, kVerticalLeadIn);
  if (out.activeLines < in.activeLines) {
    // A column takes as long as it does on the input; what it loses in samples becomes blanking.
    const uint32_t period = (element.getReadsideSyncgenHSBlanking() + element.getReadsideSyncgenHSActive()) / 2;
    // For 1080 to 720 lines RasterSetup stored a blanking of 128 and an active width of 2160, so
    // the period is 2288 / 2 = 1144 and the blanking becomes 1144 - 720 = 424. The period needs
    // the input's active width, so the output's is set last.
    element.setReadsideSyncgenHSBlanking(period - out.activeLines);
  } else if (out.activeLines > in.activeLines) {
    element.setReadsideSyncgenHSBlanking(out.totalLines - out.activeLines);
    element.setReadsideSyncgenLSDelay(kEnlargingVerticalLeadIn);
  }
  element.setReadsideSyncgenHSActive(out.activeLines);
}

void SetUpHorizontal(ScalerElementDvr& element, const Quadrant& in, const Quadrant& out) {
  // RasterSetup goes first, because the setters below overwrite input values that it stores.
  element.RasterSetup(in.totalLines, in.activeLines, in.totalClocks, in.activePixels, out.leadIn);
  element.setReadsideSyncgenHSBlanking(out.totalClocks - out.activePixels);
  element.setReadsideSyncgenHSActive(out.activePixels);
  element.setReadsideSyncgenLSActive(out.activeLines);
  // With fewer output lines the end column stays at the input's last line.
  if (out.activeLines > in.activeLines) element.setReadScannerEndCol(out.activeLines - 1);
}

}  // namespace

Scaler2DElementDvr::Scaler2DElementDvr(ScalerElementDvr* vertical1, ScalerElementDvr* vertical2,
                                       ScalerElementDvr* horizontal1, ScalerElementDvr* horizontal2)
    : mVertical{vertical1, vertical2}, mHorizontal{horizontal1, horizontal2} {}

QazStatus Scaler2DElementDvr::setScaler2DRasters(VexaVideoFormat input, VexaVideoFormat output) {
  if (!Scaler4kDefines::IsScalerFormat(input) || !Scaler4kDefines::IsScalerFormat(output))
    return QAZ_STATUS_UNSUPPORTED;

  const Quadrant in = QuadrantOf(input);
  const Quadrant out = QuadrantOf(output);
  for (ScalerElementDvr* element : mVertical) {
    if (element) SetUpVertical(*element, in, out);
  }
  for (ScalerElementDvr* element : mHorizontal) {
    if (element) SetUpHorizontal(*element, in, out);
  }
  return QAZ_STATUS_SUCCESS;
}

void Scaler2DElementDvr::Set2DBoxMapping(double inLeft, double inRight, double inTop, double inBottom, double outLeft,
                                         double outRight, double outTop, double outBottom) {
  for (ScalerElementDvr* element : mHorizontal) {
    if (element) element->SetBoxMapping(inLeft, inRight, outLeft, outRight);
  }
  for (ScalerElementDvr* element : mVertical) {
    if (element) element->SetBoxMapping(inTop, inBottom, outTop, outBottom);
  }
}
