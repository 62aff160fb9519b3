#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::dunmo_display_control {

inline constexpr NamedValue kBackgrounds[] = {{0, "NormalBackground"}, {1, "BlackBackground"}};
inline constexpr NamedValue kResetStates[] = {{0, "Clear"}, {1, "Enable"}};
inline constexpr NamedValue kPointerStates[] = {{0, "UnfreezePointers"}, {1, "FreezePointers"}};
inline constexpr NamedValue kOutputs[] = {{0, "NormalOutput"}, {1, "BlackOutput"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kBlackBackground = kControl.Bit(24, "MixerBackground", kBackgrounds);
inline constexpr Field kReset = kControl.Bit(25, "Reset", kResetStates);
inline constexpr Field kFreeze = kControl.Bit(26, "FreezePointers", kPointerStates);
inline constexpr Field kBlackOutput = kControl.Bit(27, "MixerOutput", kOutputs);

inline constexpr NamedValue kFormats[] = {{0, "1035i30"},   {1, "1080i25"},  {2, "1080i PsF30"}, {3, "1080i PsF25"},
                                          {4, "1080p30"},   {5, "1080p25"},  {6, "1080p24"},     {7, "720p60"},
                                          {8, "1080PsF24"}, {9, "720p50"},   {10, "720p30"},     {11, "720p25"},
                                          {12, "720p24"},   {13, "1080p60"}, {14, "1080p50"}};
inline constexpr NamedValue kVideoModes[] = {{0, "HDVideo"}, {1, "SDVideo"}, {2, "3GVideo"}};
inline constexpr NamedValue kVideoLock[] = {{0, "VideoIsUnlocked"}, {1, "VideoIsLocked"}};
inline constexpr NamedValue k2KStates[] = {{0, "2KInactive"}, {1, "2KActive"}};

// Each half is one receiver, whose number precedes the names of its fields and values.
inline constexpr Register kRxStatus{9, "RXStatus"};
inline constexpr uint32_t kReceiverCount = 2;
inline constexpr uint32_t kBitsPerReceiver = 16;
inline constexpr Field kReceiverFields[] = {
    kRxStatus.Bits(0, 3, "Format", kFormats),     kRxStatus.Bits(4, 5, "VideoMode", kVideoModes),
    kRxStatus.Bit(6, "LockedStable", kVideoLock), kRxStatus.Bits(8, 11, "FrameRate"),
    kRxStatus.Bits(12, 14, "VideoStandard"),      kRxStatus.Bit(15, " 2KActive", k2KStates),
};

inline constexpr NamedValue k148MHzLock[] = {{0, "148MHzUnlocked"}, {1, "148MHzLocked"}};
inline constexpr NamedValue k27MHzLock[] = {{0, "27MHzUnlocked"}, {1, "27MHzLocked"}};
inline constexpr NamedValue kPllLock[] = {{0, "PLLUnlocked"}, {1, "PLLLocked"}};
inline constexpr NamedValue kCornerTurnStates[] = {{0, "CornerTurn IsNotDone"}, {1, "CornerTurn IsDone"}};
inline constexpr NamedValue kConverterStates[] = {{0, "XCV IsNotDone"}, {1, "XCV IsDone"}};
inline constexpr NamedValue kMipiStates[] = {{0, "MIPIConfigNotDone"}, {1, "MIPIConfigDone"}};

inline constexpr Register kMiscStatus{11, "MiscStatus"};
inline constexpr Field kMiscFields[] = {
    kMiscStatus.Bit(0, "Clock148DCMLocked", k148MHzLock),
    kMiscStatus.Bit(1, "Clock27DCMLocked", k27MHzLock),
    kMiscStatus.Bit(2, "MIPI PLLLocked", kPllLock),
    kMiscStatus.Bit(3, "DDR3 Chip1 IsDone", kCornerTurnStates),
    kMiscStatus.Bit(4, "DDR3 Chip2 IsDone", kConverterStates),
    kMiscStatus.Bits(8, 11, "LCD ID"),
    kMiscStatus.Bit(12, "MIPIConfiguration", kMipiStates),
};

}  // namespace vexa::dunmo_display_control
