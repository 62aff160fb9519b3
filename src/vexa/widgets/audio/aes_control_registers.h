/*
 * Lays out the AES block's control, status and reference input registers, with the names that
 * their values have in the register description. The widget writes the control fields, reads the
 * lock bits and lists all three registers.
 */
#pragma once

#include "vexa/device/registers/field.h"
#include "vexa/widgets/audio/audio_value_names.h"

namespace vexa::aes_control {

inline constexpr NamedValue kRateControls[] = {{0, "RateControlEnable"}, {1, "RateControlDisable"}};
inline constexpr NamedValue kOutputStates[] = {{0, "OutputEnable"}, {1, "OutputReset"}};
inline constexpr NamedValue kToneStates[] = {{0, "ToneDisable"}, {1, "ToneEnable"}};
inline constexpr NamedValue kLoopbackStates[] = {{0, "LoopbackDisable"}, {1, "LoopbackEnable"}};

inline constexpr Register kControl{0, "AudioControl"};
// Counts pairs from 0, while VexaAESMonitorChannel counts from 1: code 0 is channels 1 and 2, code
// 7 channels 15 and 16.
inline constexpr Field kMonitorPair = kControl.Bits(0, 2, "MonitorChannelSelect", audio::kChannelPairs);
// A set bit turns the conversion off.
inline constexpr Field kRateConvertDisable = kControl.Bit(3, "RateConvertDisable", kRateControls);
inline constexpr Field kOutputReset = kControl.Bit(7, "OutputReset", kOutputStates);
inline constexpr Field kLevel = kControl.Bits(8, 9, "LevelSelect", audio::kAnalogLevels);
inline constexpr Field kTone = kControl.Bit(16, "ToneEnable", kToneStates);
inline constexpr Field kLoopback = kControl.Bit(17, "LoopbackEnable", kLoopbackStates);

// The description lists the first two fields bit by bit, one for each pair.
inline constexpr Register kStatus{1, "AudioStatus"};
inline constexpr Field kLocked = kStatus.Bits(0, 7, "ChannelLocked");
// The bit of a pair lies eight above its lock bit: the third pair has bit 2 in kLocked and bit 10
// here.
inline constexpr Field kNotDetected = kStatus.Bits(8, 15, "ChannelNoDetect");
inline constexpr Field kSerialClockLocked = kStatus.Bit(16, "DCM Serial Locked");
inline constexpr Field kSpiClockLocked = kStatus.Bit(17, "DCM SPI Locked");

// Ordered by rate and not by code, which is why 8 stands between 2 and 3. Code 0 has no name.
inline constexpr NamedValue kReferenceRates[] = {{1, "RefIn 6000"}, {2, "RefIn 5994"}, {8, "RefIn 5000"},
                                                 {3, "RefIn 3000"}, {4, "RefIn 2997"}, {5, "RefIn 2500"},
                                                 {6, "RefIn 2400"}, {7, "RefIn 2398"}};
inline constexpr NamedValue kReferenceLineCounts[] = {
    {0, "RefIn Invalid"}, {1, "RefIn 525"}, {2, "RefIn 625"}, {3, "RefIn 750"}, {4, "RefIn 1125"}};

inline constexpr Register kReference{128, "RefIn Status"};
// A word of 0x142 reads as rate code 2, "RefIn 5994", line code 4, "RefIn 1125", and a set
// progressive bit.
inline constexpr Field kReferenceRate = kReference.Bits(0, 3, "RefIn FrameRate", kReferenceRates);
inline constexpr Field kReferenceLines = kReference.Bits(4, 6, "RefIn LnesPerFrame", kReferenceLineCounts);
inline constexpr Field kReferenceProgressive = kReference.Bit(8, "RefIn Status Progressive");

}  // namespace vexa::aes_control
