#pragma once

#include <array>

#include "qaz/status.h"
#include "vexa/common/scaling/scaler_element_dvr.h"
#include "vexa/common/video/video_format.h"

/// Sets up the four elements of a 4K scaling path together: a vertical and a horizontal pair, each set alike.
class Scaler2DElementDvr {
 public:
  /// Borrows the elements. A null one is passed over.
  Scaler2DElementDvr(ScalerElementDvr* vertical1, ScalerElementDvr* vertical2, ScalerElementDvr* horizontal1,
                     ScalerElementDvr* horizontal2);

  /// QAZ_STATUS_UNSUPPORTED, with nothing changed, unless Scaler4kDefines::IsScalerFormat holds for both.
  QazStatus setScaler2DRasters(VexaVideoFormat input, VexaVideoFormat output);

  /// Maps a rectangle of the input onto one of the output. All edges belong to a rectangle.
  void Set2DBoxMapping(double inLeft, double inRight, double inTop, double inBottom, double outLeft, double outRight,
                       double outTop, double outBottom);

 private:
  std::array<ScalerElementDvr*, 2> mVertical;
  std::array<ScalerElementDvr*, 2> mHorizontal;
};
