#pragma once

#include <string>

/// A rectangle in the pixels and lines of its raster. All four edges belong to it.
struct VexaScalerCrop {
  bool operator==(const VexaScalerCrop&) const = default;
  bool operator!=(const VexaScalerCrop& other) const { return !(*this == other); }

  /// Such as "l=0 r=1919.5 t=0 b=1079".
  std::string dump() const;

  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
};
