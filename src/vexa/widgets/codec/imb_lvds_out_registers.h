#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::lvds_out {

inline constexpr NamedValue kRates[] = {{1, "6000"}, {2, "5994"}, {3, "3000"}, {4, "2997"},
                                        {5, "2500"}, {6, "2400"}, {7, "2398"}, {8, "5000"}};
inline constexpr NamedValue kStandards[] = {
    {0, "VidStd1080i"}, {1, "VidStd720p"}, {4, "VidStd1080p"}, {8, "VidStd2Kx1080i"}, {12, "VidStd2Kx1080p"}};
inline constexpr NamedValue k3DModes[] = {{0, "Not3D444"}, {1, "3D444"}};
inline constexpr NamedValue kModes[] = {{0, "444"}, {1, "422 1"}, {2, "422 2"}, {3, "422 3D"}};

inline constexpr Register kConfig{0, "Config"};
inline constexpr Field kFrameRate = kConfig.Bits(0, 3, "FrameRate", kRates);
inline constexpr Field kStandard = kConfig.Bits(4, 7, "VideoStandard", kStandards);
inline constexpr Field k3D = kConfig.Bit(9, "3D444", k3DModes);
inline constexpr Field k4K = kConfig.Bit(10, "4K", kDisableEnable);
inline constexpr Field kMode = kConfig.Bit(24, "Mode", kModes);
inline constexpr Field kTestMode = kConfig.Bit(25, "TestMode");

inline constexpr Register kHActive{2, "DispHorizActive"};
inline constexpr Register kHTotal{3, "DispHorizTotal"};
inline constexpr Register kF1Total{4, "DispF1VertTotal"};
inline constexpr Register kF1ActiveStart{5, "DispF1VertActiveStart"};
inline constexpr Register kF1ActiveEnd{6, "DispF1VertActiveEnd"};
inline constexpr Register kF2Total{7, "DispF2VertTotal"};
inline constexpr Register kF2ActiveStart{8, "DispF2VertActiveStart"};
inline constexpr Register kF2ActiveEnd{9, "DispF2VertActiveEnd"};
inline constexpr Register kFifoBStart{10, "ReadFifoBStartControl"};

inline constexpr Register kInputSelect{63, "InputSelect"};
inline constexpr Field kLinkA = kInputSelect.Bits(0, 7, "InSelLinkA");
inline constexpr Field kLinkB = kInputSelect.Bits(16, 23, "InSelLinkB");

}  // namespace vexa::lvds_out
