/*
 * Describes the two registers of an HDMI input block: one for control, one with the detected
 * signal. The code tables translate the standard and rate fields into the common enums, while the
 * named values only serve to print the fields. A new code therefore belongs in both.
 */
#pragma once

#include "vexa/common/video/video_standard.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/frame_rate_codes.h"

namespace vexa::quib_hdmi_in {

inline constexpr auto sVexaVideoStandardContainer = MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_1080i, 0},
    {VEXA_VideoStandard_720p, 1},
    {VEXA_VideoStandard_486i, 2},
    {VEXA_VideoStandard_576i, 3},
    {VEXA_VideoStandard_1080p, 4},
});
// Adds the rates above 60 Hz and around 48 Hz to the shared codes; the largest, 12, still fits the
// four bits of the field.
inline constexpr auto sVexaVideoRateContainer = CommonRateCodesAnd({
    {VEXA_VideoRate_4800, 9},
    {VEXA_VideoRate_4795, 10},
    {VEXA_VideoRate_12000, 11},
    {VEXA_VideoRate_11988, 12},
});

inline constexpr NamedValue kStandards[] = {
    {2, "Standard 486i"}, {3, "Standard 576i"}, {1, "Standard 720p"}, {0, "Standard 1080i"}, {4, "Standard 1080p"}};
inline constexpr NamedValue kRates[] = {{7, "2398"}, {6, "2400"},  {5, "2500"},   {4, "2997"},
                                        {3, "3000"}, {10, "4795"}, {9, "4800"},   {8, "5000"},
                                        {2, "5994"}, {1, "6000"},  {12, "11988"}, {11, "12000"}};
inline constexpr NamedValue kPresence[] = {{0, "NotPresent"}, {1, "Present"}};
inline constexpr NamedValue kLocks[] = {{0, "Unlocked"}, {1, "Locked"}};
inline constexpr NamedValue kResets[] = {{0, "ting"}, {1, "OutOfReset"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kForceHotPlug = kControl.Bit(0, "ForceHotPlug");
inline constexpr Field kFormatLock = kControl.Bit(8, "FormatLock", kDisableEnable);

// For example, 0x12C reads as standard 4 (1080p), source present, rate code 2 (59.94) and locked.
inline constexpr Register kVideoStatus{1, "VideoStatus"};
inline constexpr Field kVideoStandard = kVideoStatus.Bits(0, 2, "VideoStandard", kStandards);
inline constexpr Field kRxDetected = kVideoStatus.Bit(3, "RxDetected", kPresence);
inline constexpr Field kFrameRate = kVideoStatus.Bits(4, 7, "FrameRate", kRates);
inline constexpr Field kLockStatus = kVideoStatus.Bit(8, "LockStatus", kLocks);
inline constexpr Field kReset = kVideoStatus.Bit(9, "Reset", kResets);

}  // namespace vexa::quib_hdmi_in
