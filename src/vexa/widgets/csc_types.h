#pragma once

#include <cstdint>

// What stands around a colour matrix. No setter takes `Unknown`; a getter gives it for a code that has no value here.

enum VexaCSCPixelFormat : int32_t {
  VEXA_CSCPixelFormat_Unknown = 0,
  VEXA_CSCPixelFormat_RGB444 = 1,
  VEXA_CSCPixelFormat_YCbCr444 = 2,
  VEXA_CSCPixelFormat_YC422 = 3,
};

/// What the chroma filter sees beyond the ends of a line.
enum VexaCSCChromaFilterEdge : int32_t {
  VEXA_CSCChromaFilterEdge_Unknown = 0,
  VEXA_CSCChromaFilterEdge_Black = 1,
  VEXA_CSCChromaFilterEdge_Extend = 2,
};

/// The filter between 4:2:2 and 4:4:4.
enum VexaCSCChromaFilterSelect : int32_t {
  VEXA_CSCChromaFilterSelect_Unknown = 0,
  VEXA_CSCChromaFilterSelect_Full = 1,
  VEXA_CSCChromaFilterSelect_Simple = 2,
  VEXA_CSCChromaFilterSelect_None = 3,
};
