#pragma once

#include "vexa/common/video/transport_map.h"
#include "vexa/device/registers/register_bank.h"

namespace vexa::ulvo_12g_mezz {

inline constexpr uint32_t k3GCode = 2;
inline constexpr auto kRateCodes = MakeCodeTable<VexaSDIIOMode>({
    {VEXA_SDIIOMode_12G, 0},
    {VEXA_SDIIOMode_6G, 1},
    {VEXA_SDIIOMode_3G, k3GCode},
    {VEXA_SDIIOMode_HD, 3},
    {VEXA_SDIIOMode_SD, 4},
});

// A failed read stores the mode of code 0.
inline QazStatus ReadRate(const RegisterBank& bank, const Field& field, VexaSDIIOMode& mode) {
  mode = VEXA_SDIIOMode_12G;
  return bank.ReadCodeOr(field, kRateCodes, mode, VEXA_SDIIOMode_Unknown);
}

// The input.

enum StatusView : int32_t { kGearboxView = 0, kReceiverView = 1 };
inline constexpr int32_t kLocked = 0;

inline constexpr NamedValue kInputs[] = {{0, "SDI1"}, {1, "Fiber1"}};
inline constexpr NamedValue kLevels[] = {{0, "Low"}, {1, "High"}};
inline constexpr NamedValue kViews[] = {{kGearboxView, "GearBoxStatusAddress"},
                                        {kReceiverView, "LMH1219StatusAddress"}};
inline constexpr NamedValue kLockStates[] = {{kLocked, "InputPresentLocked"}, {15, "InputPresentUnLocked"}};
inline constexpr NamedValue kInputRates[] = {
    {0, "LineRate 12Gb"}, {1, "LineRate 6Gb"}, {2, "LineRate 3Gb"}, {3, "LineRate 1 5Gb"}, {4, "LineRate 720Mb"}};

inline constexpr Register kInputControl{0, "Control"};
inline constexpr Field kFiber = kInputControl.Bit(0, "InSelect", kInputs);
inline constexpr Field kSpiOut = kInputControl.Bit(1, "GearBoxSPIOutData", kLevels);
inline constexpr Field kSpiIn = kInputControl.Bit(2, "GearBoxSPIInData", kLevels);
inline constexpr Field kSpiChipSelect = kInputControl.Bit(3, "GearBoxSPIChipSelect", kLevels);
inline constexpr Field kSpiClock = kInputControl.Bit(4, "GearBoxSPIBitClock", kLevels);

inline constexpr Register kStatusAddress{1, "StatusReadAddress"};
inline constexpr Field kView = kStatusAddress.Bits(0, 7, "Address", kViews);

// Shows the chip that kView chooses.
inline constexpr Register kStatusData{2, "StatusReadData"};
inline constexpr Field kAnyStatus = kStatusData.Bits(0, 11, "Register");
inline constexpr Field kInputPresent = kStatusData.Bits(0, 3, "GearBox InputPresent", kLockStates);
inline constexpr Field kMuxDemux = kStatusData.Bit(4, "GearBox MuxDemux");
inline constexpr Field kModeSelect = kStatusData.Bit(5, "GearBox ModeSelect");
inline constexpr Field kSystemReset = kStatusData.Bit(6, "GearBox SysReset");
inline constexpr Field kGearboxReset = kStatusData.Bit(7, "GearBox Reset");
inline constexpr Field kLineRate = kStatusData.Bits(0, 2, "LMH1219 LineRate", kInputRates);
inline constexpr Field kFrequencyRate = kStatusData.Bits(4, 6, "LMH1219 FrequencyRate");
inline constexpr Field kCdrLocked = kStatusData.Bit(8, "LMH1219 CDRLocked");
inline constexpr Field kPageSelect = kStatusData.Bit(12, "LMH1219 PageSelectStatus");

// The output.

inline constexpr NamedValue kOutputRates[] = {
    {0, "Control 12Gb"}, {1, "Control 6Gb"}, {2, "Control 3Gb"}, {3, "Control 1 5Gb"}, {4, "Control 720Mb"}};

inline constexpr Register kOutputControl{0, "Control"};
inline constexpr Field kOutputRate = kOutputControl.Bits(0, 2, "Rate", kOutputRates);

}  // namespace vexa::ulvo_12g_mezz
