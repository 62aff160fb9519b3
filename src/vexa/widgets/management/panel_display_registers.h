/*
 * Describes the panel display's registers as compile-time constants, together with the value names
 * of their coded fields. Nearly all the settings sit side by side in DisplayControl, so code that
 * changes one field must leave its neighbours alone. DisplayStatus tells which page of each layer
 * is in use. The two virtual registers keep what the hardware fields cannot: the stored video
 * configuration and the last frame rate code.
 */
#pragma once

#include "vexa/device/registers/field.h"
#include "vexa/widgets/input_select.h"

namespace vexa::panel_display {

// Code 5 has no name. The codes must agree with kStandardCodes, which the widget writes to this
// field.
inline constexpr NamedValue kStandardNames[] = {{0, "1080i"}, {1, "720p"},     {2, "480i"},    {3, "576i"},
                                                {4, "1080p"}, {6, "2Kx1080p"}, {7, "2Kx1080i"}};
inline constexpr NamedValue kRateNames[] = {{0, "FreeRun"}, {1, "6000"}, {2, "5994"}, {3, "3000"}, {4, "2997"},
                                            {5, "2500"},    {6, "2400"}, {7, "2398"}, {8, "5000"}};
inline constexpr NamedValue kSamplingNames[] = {{0, "422"}, {1, "444"}};
inline constexpr NamedValue kColorSpaceNames[] = {{0, "YCbCr"}, {1, "RGB"}};
inline constexpr NamedValue kTruth[] = {{0, "False"}, {1, "True"}};
inline constexpr NamedValue kPages[] = {{0, "Page0"}, {1, "Page1"}};

inline constexpr Register kPanelControl{0, "PanelControl"};
inline constexpr Field kSpiData = kPanelControl.Bits(0, 15, "SPIData").Decimal();
inline constexpr Field kSpiAddress = kPanelControl.Bits(8, 23, "SPIAddress").Decimal();

// For example, 1080p (4), RGB (bit 5), scaler on (bit 6) and rate code 2 (bits 12 to 15) make
// 0x2064.
inline constexpr Register kDisplayControl{1, "DisplayControl"};
inline constexpr Field kStandard = kDisplayControl.Bits(0, 2, "VidStd", kStandardNames);
inline constexpr Field kInputBlack = kDisplayControl.Bit(3, "InputBlack", kDisableEnable);
inline constexpr Field kSampling = kDisplayControl.Bit(4, "Sampling", kSamplingNames);
inline constexpr Field kColorSpace = kDisplayControl.Bit(5, "ColorSpace", kColorSpaceNames);
inline constexpr Field kScalerEnable = kDisplayControl.Bit(6, "ScalerEnable", kTruth);
inline constexpr Field kPanelEnable = kDisplayControl.Bit(7, "PanelEnable", kTruth);
inline constexpr Field kColorBars = kDisplayControl.Bit(8, "ColorBarEnable", kTruth);
// Inverted sense: 1 hides the graphics layer.
inline constexpr Field kGraphicDisable = kDisplayControl.Bit(9, "GraphicDisable", kTruth);
inline constexpr Field kScalerPage = kDisplayControl.Bit(10, "ScalerPage", kPages);
inline constexpr Field kGraphicPage = kDisplayControl.Bit(11, "GraphicPage", kPages);
inline constexpr Field kFrameRate = kDisplayControl.Bits(12, 15, "FrameRate", kRateNames);
// A switch of its own, apart from the FreeRun code that kFrameRate can hold.
inline constexpr Field kFreeRun = kDisplayControl.Bit(16, "FreeRun", kDisableEnable);

inline constexpr Register kBaseAddress{2, "BaseAddress"};

inline constexpr Register kPanelStatus{3, "PanelStatus"};
inline constexpr Field kSpiDone = kPanelStatus.Bit(0, "SPIDone");

inline constexpr Register kDisplayStatus{4, "DisplayStatus"};
// The graphics page comes first here, whereas in DisplayControl the scaler page has the lower bit.
inline constexpr Field kActiveGraphicPage = kDisplayStatus.Bit(0, "GraphicPage");
inline constexpr Field kActiveScalerPage = kDisplayStatus.Bit(1, "ScalerPage");

inline constexpr InputSelect kInput{"PanelDisplay InputSelect"};

inline constexpr Register kConfiguration = Register{0, "VideoConfiguration"}.Virtual();
// The code last set. kFrameRate holds it only while the scaler is on.
inline constexpr Register kPanelRate = Register{16, "PanelRate"}.Virtual();

}  // namespace vexa::panel_display
