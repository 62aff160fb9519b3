#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::lcd_controller_wyn {

inline constexpr NamedValue kRateNames[] = {
    {1, "FrameRate 6000fps"}, {2, "FrameRate 5994fps"}, {8, "FrameRate 5000fps"}};

inline constexpr Register kMode{0, "Mode"};
inline constexpr Field kMipiReset = kMode.Bit(0, "MipiReset");
inline constexpr Field kFreeze = kMode.Bit(1, "FreezeFramePtrs");
inline constexpr Field kMemoryWrite = kMode.Bit(2, "MemWriteEnable");
inline constexpr Field kBlackBackground = kMode.Bit(3, "BlackBackground");
inline constexpr Field kBlackOutput = kMode.Bit(4, "MixerBlackEnable");
inline constexpr Field kMemoryRead = kMode.Bit(5, "MemReadEnable");
inline constexpr Field kInputStandard = kMode.Bits(8, 10, "XCVIn VidStandard");
inline constexpr Field kInput2K = kMode.Bit(11, "XCVIn Active2K");
inline constexpr Field kInputRate = kMode.Bits(12, 15, "XCVIn FrameRate");
inline constexpr Field kInputPsf = kMode.Bit(16, "XCVIn Psf");
inline constexpr Field kOutputRate = kMode.Bits(20, 23, "XCVOut FrameRate", kRateNames);
inline constexpr Field kLcdType = kMode.Bits(24, 27, "LCD Type");
inline constexpr Field kTestGenerator = kMode.Bit(31, "MIPI TSG Enable");

inline constexpr Register kTiming{1, "Timing"};
inline constexpr Field kOffset = kTiming.Bits(0, 16, "FPOffset").Decimal();

inline constexpr Register kStatus{2, "Status"};
inline constexpr Field kLcdId = kStatus.Bits(0, 3, "LcdId");
inline constexpr Field kDcsXferDone = kStatus.Bit(8, "DcsXferDone");
inline constexpr Field kDcsDoneSwitch = kStatus.Bit(9, "DcsDoneSwitch");

inline constexpr Register kDisplay{3, "Display"};
inline constexpr Field kBrightness = kDisplay.Bits(0, 3, "BacklightBrightness");
inline constexpr Field kBacklight = kDisplay.Bit(4, "BacklightMode", kOffOn);

inline constexpr Register kSourceSel{63, "SourceSel"};
inline constexpr Field kSource = kSourceSel.Bits(0, 7, "SourceSelect");

}  // namespace vexa::lcd_controller_wyn
