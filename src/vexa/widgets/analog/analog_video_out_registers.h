/*
 * Lays out the two registers of the output block as named fields. Register 0 holds the modes of
 * both DACs and the flags that they share, and register 63 holds the sources. The widgets read and
 * write through these fields, and BuildRegisterIndex lists them for the register description.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::analog_out {

// Covers the codes of kModeCodes and names the unused 4, 5 and 8 as well. A code added there needs
// a name here.
inline constexpr NamedValue kModeNames[] = {
    {0, "Component480iRGB"},
    {1, "Component480iSMPTE"},
    {2, "Component480iBetacam"},
    {3, "Component480iBetacamJapan"},
    {4, "ComponentUnused0x4"},
    {5, "ComponentUnused0x5"},
    {6, "Component576iRGB"},
    {7, "Component576iSMPTE"},
    {8, "ComponentUnused0x8"},
    {9, "Component1080i2997 30RGB"},
    {10, "Component1080psf2398 24RGB"},
    {11, "Component720p50RGB"},
    {12, "Component1080i2997 30SMPTE"},
    {13, "Component1080psf2398 24SMPTE"},
    {14, "Component720p60SMPTE"},
    {15, "Component1080p2398 24SMPTE"},
    {16, "Component1080p2997 30SMPTE"},
    {17, "Component1080p25SMPTE"},
    {18, "Component720p50SMPTE"},
    {19, "Component1080i25SMPTE"},
    {20, "Component1080i25RGB"},
    {21, "Component720p60RGB"},
    {22, "Composite480iWSetup"},
    {23, "Composite480iNoSetup"},
    {25, "Composite480iPALM"},
    {24, "Composite576i"},
};
inline constexpr NamedValue kBlackNames[] = {{0, "Normal"}, {1, "Black"}};
inline constexpr NamedValue kRgbNames[] = {{0, "Normal"}, {1, "RGB"}};
inline constexpr NamedValue kRateFamilyNames[] = {{0, "1001over1000"}, {1, "Integer"}};

inline constexpr Register kControl{0, "Control1"};
inline constexpr Field kDacMode = kControl.Bits(0, 5, "DACMode", kModeNames);
// Takes the same codes as kDacMode, 8 bits higher: code 17 for the second DAC stands in the
// register as 0x1100.
inline constexpr Field kDac2Mode = kControl.Bits(8, 13, "DAC2Mode");
inline constexpr Field kForceBlack = kControl.Bit(17, "Force Black", kBlackNames);
inline constexpr Field kUseRgb = kControl.Bit(18, "Use RGB", kRgbNames);
inline constexpr Field kIntegerRate = kControl.Bit(23, "Integer Rate", kRateFamilyNames);

inline constexpr NamedValue kSourceNames[] = {
    {0, "VidProc1"}, {1, "VidProc1DualLinkA"}, {2, "Unused2"}, {3, "Unused3"},
    {4, "VidProc2"}, {5, "VidProc2DualLinkA"}, {6, "Unused6"},
};

inline constexpr Register kSourceSelect{63, "AnalogVideoOut InputXpt"};
inline constexpr Field kSource = kSourceSelect.Bits(0, 7, "InputXptSel", kSourceNames);
// Feeds the composite output of the Velm widget, whose component output uses kSource.
inline constexpr Field kCompositeSource = kSourceSelect.Bits(8, 15, "CompositeInputXptSel");

}  // namespace vexa::analog_out
