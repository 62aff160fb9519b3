#pragma once

#include <cstdint>

/// The kind of a board, as the driver or a discovery answer reports it.
enum _VexaDeviceType : uint32_t {
  VEXA_DeviceType_Unknown = 0,
  VEXA_DeviceType_Virtual = 1,
  VEXA_DeviceType_Quib = 2,
  VEXA_DeviceType_Tamsel = 3,
  VEXA_DeviceType_Pelsk = 4,
  VEXA_DeviceType_Gorrin = 5,
  VEXA_DeviceType_BrackelPPC = 6,
  VEXA_DeviceType_Brackel = 7,
  VEXA_DeviceType_Sorvent = 8,
  VEXA_DeviceType_YarrelPPC = 9,
  VEXA_DeviceType_Yarrel = 10,
  VEXA_DeviceType_Velm = 11,
  VEXA_DeviceType_Dunmo = 12,
  VEXA_DeviceType_Ombrin = 13,
  VEXA_DeviceType_Femu = 14,
  VEXA_DeviceType_Glaw = 15,
  VEXA_DeviceType_Ostrander = 16,
};
