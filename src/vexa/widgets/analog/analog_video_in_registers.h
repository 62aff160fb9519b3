#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::analog_in {

inline constexpr NamedValue kConnectionNames[] = {{0, "Component"}, {1, "Composite"}};
inline constexpr NamedValue kLevelNames[] = {{0, "USA"}, {1, "Japan"}};
inline constexpr NamedValue kComponentTypeNames[] = {{0, "YPbPr"}, {1, "RGB"}};
inline constexpr NamedValue kNtscStandardNames[] = {{0, "NTSC"}, {1, "PALM"}};

inline constexpr Register kControl{0, "Control1"};
inline constexpr Field kComposite = kControl.Bit(0, "ConnectionType", kConnectionNames);
inline constexpr Field kPedestal = kControl.Bit(1, "Pedestal", kOffOn);
inline constexpr Field kNtscLevels = kControl.Bit(2, "NTSCLevels", kLevelNames);
inline constexpr Field kCompositeOnY = kControl.Bit(3, "CmpstOnY", kConnectionNames);
inline constexpr Field kComponentType = kControl.Bit(4, "ComponentType", kComponentTypeNames);
inline constexpr Field kNtscStandard = kControl.Bit(5, "NTSCStandard", kNtscStandardNames);

enum CompositeStatus : int32_t { kNoInput525 = 0, k525i = 1, kNoInput625 = 4, k625i = 5 };

inline constexpr NamedValue kLockNames[] = {{0, "NotLocked"}, {1, "Locked"}};
inline constexpr NamedValue kScanNames[] = {{0, "Interlaced"}, {1, "Progressive"}};
inline constexpr NamedValue kDefinitionNames[] = {{0, "HD"}, {1, "SD"}};
inline constexpr NamedValue kRateFamilyNames[] = {{0, "1001over1000"}, {1, "Integer"}};
inline constexpr NamedValue kCompositeStatusNames[] = {
    {kNoInput525, "NoInput0"}, {k525i, "525i"}, {kNoInput625, "NoInput4"}, {k625i, "625i"}};
inline constexpr NamedValue kStandardNames[] = {
    {0, "1080i"}, {1, "720p"}, {2, "480i"}, {3, "576i"}, {4, "1080p"}, {5, "1556i"},
};
inline constexpr NamedValue kRateNames[] = {
    {0, "Invalid"}, {1, "6000"}, {2, "5994"}, {3, "3000"}, {4, "2997"},
    {5, "2500"},    {6, "2400"}, {7, "2398"}, {8, "5000"},
};

inline constexpr Register kStatus{1, "Status1"};
inline constexpr Field kComponentLocked = kStatus.Bit(0, "ComponentLocked", kLockNames);
inline constexpr Field kProgressive = kStatus.Bit(13, "Progressive", kScanNames);
inline constexpr Field kStandardDefinition = kStatus.Bit(14, "Definition", kDefinitionNames);
inline constexpr Field kIntegerRate = kStatus.Bit(15, "IntegerRate", kRateFamilyNames);
inline constexpr Field kCompositeStatus = kStatus.Bits(16, 19, "CompositeAdcStatus", kCompositeStatusNames);
inline constexpr Field kComponentStandard = kStatus.Bits(24, 27, "ComponentAdcFormat", kStandardNames);
inline constexpr Field kComponentRate = kStatus.Bits(28, 31, "ComponentRate", kRateNames);

}  // namespace vexa::analog_in
