#pragma once

#include <cstdint>

/// How a raster is mapped onto SDI links. "Low rate" is up to 30 frames per second at 1080 lines, "high rate" above.
enum VexaTransportMap : int32_t {
  VEXA_TransportMap_Unknown = 0,
  VEXA_TransportMap_SingleLink_LowRate = 1,
  VEXA_TransportMap_DualLink_HighRate = 2,
  VEXA_TransportMap_DualLink_4444_10Bit = 3,
  VEXA_TransportMap_DualLink_444_12Bit = 4,
  VEXA_TransportMap_DualLink_4224_12Bit = 5,
  VEXA_TransportMap_3Ga_HighRate = 6,
  VEXA_TransportMap_3Ga_4444_10Bit = 7,
  VEXA_TransportMap_3Ga_444_12Bit = 8,
  VEXA_TransportMap_3Ga_4224_12Bit = 9,
  VEXA_TransportMap_3Gb_2xLowRate = 10,
  VEXA_TransportMap_3Gb_HighRate = 11,
  VEXA_TransportMap_3Gb_4444_10Bit = 12,
  VEXA_TransportMap_3Gb_444_12Bit = 13,
  VEXA_TransportMap_3Gb_4224_12Bit = 14,
  VEXA_TransportMap_6G_Mode1 = 15,
  VEXA_TransportMap_6G_Mode2 = 16,
  VEXA_TransportMap_12G_Mode1 = 17,
};

/// One link of a transport, counted from 1.
enum VexaTransportLink : int32_t {
  VEXA_TransportLink_Unknown = 0,
  VEXA_TransportLink_1 = 1,
  VEXA_TransportLink_2 = 2,
  VEXA_TransportLink_3 = 3,
  VEXA_TransportLink_4 = 4,
  VEXA_TransportLink_5 = 5,
  VEXA_TransportLink_6 = 6,
  VEXA_TransportLink_7 = 7,
  VEXA_TransportLink_8 = 8,
};

/// The bit rate of an SDI interface.
enum VexaSDIIOMode : int32_t {
  VEXA_SDIIOMode_Invalid = 0,
  VEXA_SDIIOMode_HD = 1,
  VEXA_SDIIOMode_SD = 2,
  VEXA_SDIIOMode_3G = 3,
  VEXA_SDIIOMode_6G = 4,
  VEXA_SDIIOMode_12G = 5,
  VEXA_SDIIOMode_Unknown = 6,
};
