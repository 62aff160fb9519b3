#pragma once

#include "vexa/widgets/hdmi/raster_timing.h"

/// What a VexaHDMIInV4Widget last saw at its input, in four groups that are cleared and compared by themselves.
class VexaHDMIInV4InputStatus {
 public:
  struct State {
    bool operator==(const State&) const = default;

    bool present = false;  ///< The connector has a source's +5 V.
    bool locked = false;   ///< Debounced.
  };

  struct Input {
    bool operator==(const Input&) const = default;

    bool hdmi = false;
    bool dvi = false;
    bool yCbCr420 = false;
    bool yCbCr = false;
    bool yCbCr444Or420 = false;
    bool yCbCr422Or420 = false;
  };

  /// How far the measurements match a known format.
  struct Format {
    bool operator==(const Format&) const = default;

    bool clockFound = false;
    bool clockInTolerance = false;  ///< From -0.6 % to +0.5 %.
    bool rasterFound = false;
    bool rasterExact = false;  ///< Also in its totals.
    bool formatFound = false;
  };

  VexaHDMIInV4InputStatus() = default;
  VexaHDMIInV4InputStatus(const VexaHDMIInV4InputStatus&) = default;
  VexaHDMIInV4InputStatus& operator=(const VexaHDMIInV4InputStatus&) = default;
  virtual ~VexaHDMIInV4InputStatus() = default;

  void Clear() { *this = {}; }
  void ClearState() { state = {}; }
  void ClearInput() { input = {}; }
  void ClearFormat() { format = {}; }
  void ClearRaster() { raster = {}; }

  /// True if the two are equal.
  bool Compare(const VexaHDMIInV4InputStatus& other) const {
    return CompareState(other) && CompareInput(other) && CompareFormat(other) && CompareRaster(other);
  }
  bool CompareState(const VexaHDMIInV4InputStatus& other) const { return state == other.state; }
  bool CompareInput(const VexaHDMIInV4InputStatus& other) const { return input == other.input; }
  bool CompareFormat(const VexaHDMIInV4InputStatus& other) const { return format == other.format; }
  bool CompareRaster(const VexaHDMIInV4InputStatus& other) const { return raster == other.raster; }
  bool operator==(const VexaHDMIInV4InputStatus& other) const { return Compare(other); }
  bool operator!=(const VexaHDMIInV4InputStatus& other) const { return !(*this == other); }

  State state;
  Input input;
  Format format;
  vexa::hdmi::RasterTiming raster;
};
