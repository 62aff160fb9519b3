/*
 * Maps the deinterlacer's registers to named bit fields. Registers 0 to 3 hold the control,
 * cadence and memory settings, 16 to 31 are the core's own registers, and 63 selects the source.
 * The widget uses the fields by name, and also reaches the core block by index, counted from
 * kCore0. Video standards appear in two codings that must not be mixed: StandardCode for the
 * format that is set, and another for the standards that are reported.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::cvt {

// Codes for kFrameRate, to be kept in step with kRateNames. TimingOf in the widget picks among
// them.
enum RateCode : uint32_t { kRate3000 = 3, kRate2997 = 4, kRate2500 = 5 };
// Codes for kStandard. They differ from the reported codes: 525i is 2 here but 8 in
// kInputStandardNames and kCoreStandardNames.
enum StandardCode : uint32_t { kStandard1080i = 0, kStandard525i = 2, kStandard625i = 3 };

inline constexpr NamedValue kBypassNames[] = {{0, "NormalOperation"}, {1, "Deinterlacer"}};
inline constexpr NamedValue kPackNames[] = {{0, "Normal"}, {1, "Pack"}};
inline constexpr NamedValue kRateNames[] = {{3, "3000"}, {4, "2997"}, {5, "2500"}};
inline constexpr NamedValue kStandardNames[] = {{0, "1080i"}, {2, "525i"}, {3, "625i"}};
// Names all sixteen values of the 4-bit field, reserved ones included. These are plain numbers,
// unlike the one-bit values in kFilmModeNames.
inline constexpr NamedValue kCadenceNames[] = {
    {0, "Cadence None"},   {1, "Cadence 22"},          {2, "Cadence 32"},          {3, "Cadence 2224"},
    {4, "Cadence 2332"},   {5, "Cadence 32322"},       {6, "Cadence 55"},          {7, "Cadence 56"},
    {8, "Cadence 87"},     {9, "Cadence Reserved9"},   {10, "Cadence 33"},         {11, "Cadence 44"},
    {12, "Cadence 23322"}, {13, "Cadence Reserved13"}, {14, "Cadence Reserved14"}, {15, "Cadence Reserved15"},
};
// The same numbering as kCoreStandardNames, though some names differ: code 8 is 525i60 here, by
// total lines, and 480i60 there, by active lines.
inline constexpr NamedValue kInputStandardNames[] = {
    {0, "InStd Reserved0"},   {1, "InStd Reserved1"},   {2, "InStd 1080i60"},   {3, "InStd 1080i50"},
    {4, "InStd Reserved4"},   {5, "InStd Reserved5"},   {6, "InStd Reserved6"}, {7, "InStd Reserved7"},
    {8, "InStd 525i60"},      {9, "InStd 625i50"},      {10, "InStd 525p60"},   {11, "InStd 625p50"},
    {12, "InStd Reserved12"}, {13, "InStd Reserved13"}, {14, "InStd 1080p60"},  {15, "InStd 1080p50"},
};
// The settings in bits 0 to 10 share this word with the detection results in bits 12 to 19.
inline constexpr Register kControl{0, "Control"};
inline constexpr Field kBypass = kControl.Bit(0, "Bypass", kBypassNames);
inline constexpr Field kSdPack = kControl.Bit(1, "SDPack", kPackNames);
// Rate and standard are set together: 625i at 25 is 5 in bits 4 to 7 and 3 in bits 8 to 10, which
// makes 0x350.
inline constexpr Field kFrameRate = kControl.Bits(4, 7, "FrameRate", kRateNames);
inline constexpr Field kStandard = kControl.Bits(8, 10, "Standard", kStandardNames);
inline constexpr Field kCadenceDetect = kControl.Bits(12, 15, "CadenceDetect", kCadenceNames);
inline constexpr Field kInputStandardDetect = kControl.Bits(16, 19, "InputStandardDetect", kInputStandardNames);

inline constexpr NamedValue kPulldownNames[] = {{0, "PulldownRemoval Off"}, {1, "PulldownRemoval On"}};
// The numbers must agree with kDebugModeCodes in the widget, which does the translation; these
// rows just give the names.
inline constexpr NamedValue kDebugModeNames[] = {{0, "CadenceDebug Off"},
                                                 {1, "CadenceDebug DupFrames"},
                                                 {2, "CadenceDebug CadenceDetect"},
                                                 {3, "CadenceDebug FlywheelStatus"}};
inline constexpr Register kCadence{1, "Cadence"};
inline constexpr Field kPulldownRemovalEnable = kCadence.Bit(0, "PulldownRemovalEnable", kPulldownNames);
inline constexpr Field kCadenceDebugMode = kCadence.Bits(8, 9, "CadenceDebugMode", kDebugModeNames);

// Both memory bits are inverted: 0 allows the access and 1 stops it, so a register of all zeros
// has reads and writes enabled. The widget's setters take a `disable` argument and need no flip.
inline constexpr NamedValue kMemoryWriteNames[] = {{0, "MemoryWriteEnable"}, {1, "MemoryWriteDisable"}};
inline constexpr NamedValue kMemoryReadNames[] = {{0, "MemoryReadEnable"}, {1, "MemoryReadDisable"}};
inline constexpr Register kMemoryControl{2, "MemoryControl"};
inline constexpr Field kMemoryWriteDisable = kMemoryControl.Bit(0, "MemoryWriteControl", kMemoryWriteNames);
inline constexpr Field kMemoryReadDisable = kMemoryControl.Bit(4, "MemoryReadControl", kMemoryReadNames);

inline constexpr Register kMemoryAddress{3, "MemoryAddress"};
// Takes up the whole register, so the address is stored as given, with no shift or scaling.
inline constexpr Field kMemoryBaseAddress = kMemoryAddress.Whole("MemoryBaseAddress").Decimal();

// The core's own registers have 16 bits.
inline constexpr uint32_t kCoreRegisterCount = 16;
// GetCVTRegister limits the caller's mask with this, so that the result fits its 16-bit output.
inline constexpr uint32_t kCoreBits = LowBits(16);

// Base of the core block. An index is added to this offset, so index 10 is register 26, kCoreA.
// The sixteen registers must stay contiguous and in order for that to hold.
inline constexpr Register kCore0{16, "DI control 0"};
// The regions run from the top nibble downwards: region 0 is in bits 12 to 15 and region 3 in bits
// 0 to 3. Each weight ranges from 0 to 15.
inline constexpr Field kLowAngleRegion0Weight = kCore0.Bits(12, 15, "LowAngleRegion0Weight");
inline constexpr Field kLowAngleRegion1Weight = kCore0.Bits(8, 11, "LowAngleRegion1Weight");
inline constexpr Field kLowAngleRegion2Weight = kCore0.Bits(4, 7, "LowAngleRegion2Weight");
inline constexpr Field kLowAngleRegion3Weight = kCore0.Bits(0, 3, "LowAngleRegion3Weight");

inline constexpr Register kCore1{17, "DI control 1"};
// Continues the downward order, so region 5 has mask 0x0F00. There are seven regions; the last
// nibble holds a flag in bit 0 instead of a weight.
inline constexpr Field kLowAngleRegion4Weight = kCore1.Bits(12, 15, "LowAngleRegion4Weight");
inline constexpr Field kLowAngleRegion5Weight = kCore1.Bits(8, 11, "LowAngleRegion5Weight");
inline constexpr Field kLowAngleRegion6Weight = kCore1.Bits(4, 7, "LowAngleRegion6Weight");
inline constexpr Field kAngleDetectionColorMap = kCore1.Bit(0, "AngleDetectionColorMap");

inline constexpr Register kCore2{18, "DI control 2"};
inline constexpr Field kForceManualLowAngle = kCore2.Bit(12, "ForceManualLowAngle");
inline constexpr Field kManualLowAngleRegion = kCore2.Bits(8, 11, "ManualLowAngleRegion");
inline constexpr Field kFlatRegionThreshold = kCore2.Bits(0, 7, "FlatRegionThreshold");

inline constexpr Register kCore3{19, "DI control 3"};
inline constexpr Field kDebugOutputLineOrder = kCore3.Bit(15, "DebugOutputLineOrder");
// Twelve bits, so at most 4095; bit 15 of the same word is a separate flag.
inline constexpr Field kOutputVerticalInitialValue = kCore3.Bits(0, 11, "OutputVerticalInitialValue");

// The eight rows fill the 3-bit field, which is why SetCVT_OutputMUXSelect can use the field's
// Max() of 7 as its limit.
inline constexpr NamedValue kOutputMuxNames[] = {
    {0, "F0F1Merge"}, {1, "F1F2Merge"}, {2, "LowAngleOnly"},   {3, "MADI DisableFilm"},
    {4, "Motion"},    {5, "FilmMode"},  {6, "LineRepeatProg"}, {7, "Auto"},
};
inline constexpr Register kCore4{20, "DI control 4"};
// Sits directly above the mux bits, so a raw write of this register with a wide mask changes both
// settings.
inline constexpr Field kFilmDisableMode = kCore4.Bit(15, "FilmDisableMode");
inline constexpr Field kOutputMux = kCore4.Bits(12, 14, "OutputMuxCtl", kOutputMuxNames);

inline constexpr Register kCore5{21, "DI control 5"};
inline constexpr Field kFilmModeDebugControl0 = kCore5.Bits(0, 15, "FilmModeDebugControl0").Decimal();

inline constexpr Register kCore6{22, "DI control 6"};
inline constexpr Field kFilmModeDebugControl1 = kCore6.Bits(8, 15, "FilmModeDebugControl1");

// Each value is a single bit, and bits can be combined: 22 and 32 together make 2 | 4 = 6, a value
// with no row of its own. The bit number follows the cadence code in kCadenceNames, for example 32
// is code 2 and 1 << 2 = 4, and 23322 is code 12 and 1 << 12 = 4096.
inline constexpr NamedValue kFilmModeNames[] = {
    {2, "FilmModeEnable 22"},    {4, "FilmModeEnable 32"},       {8, "FilmModeEnable 2224"},
    {16, "FilmModeEnable 2332"}, {32, "FilmModeEnable 32322"},   {64, "FilmModeEnable 55"},
    {128, "FilmModeEnable 64"},  {256, "FilmModeEnable 87"},     {1024, "FilmModeEnable 33"},
    {2048, "FilmModeEnable 44"}, {4096, "FilmModeEnable 23322"},
};
inline constexpr Register kCore7{23, "DI control 7"};
inline constexpr Field kFilmModeEnables = kCore7.Bits(0, 15, "FilmModeEnables", kFilmModeNames).Decimal();

// Code 1 has no row, so the position in this table is not the code.
inline constexpr NamedValue kActivePixelNames[] = {{0, "1920"}, {2, "1280"}, {3, "1440"}};
inline constexpr Register kCore8{24, "DI control 8"};
inline constexpr Field kDoubleRegisterTransfer = kCore8.Bit(11, "DoubleRegisterTransfer");
inline constexpr Field kUserRegisterEnable = kCore8.Bit(10, "UserRegisterEnable");
inline constexpr Field kHBlankSelect = kCore8.Bit(6, "HBlankSelect");
inline constexpr Field kHdDataEnableMode = kCore8.Bits(4, 5, "HD DE Mod", kActivePixelNames);
inline constexpr Field kDataEnableLineAdvance = kCore8.Bits(0, 2, "DE LineAdvance");

inline constexpr Register kCore9{25, "DI control 9"};
inline constexpr Field kFilmDetectionDebug = kCore9.Bits(0, 15, "FilmDetectionDebug").Decimal();

// Names eight of the sixteen possible codes. The widget's kCoreStandardCodes has to list the same
// numbers, since it turns them into video formats.
inline constexpr NamedValue kCoreStandardNames[] = {
    {2, "VidStandard 1080i60"}, {3, "VidStandard 1080i50"}, {8, "VidStandard 480i60"},   {9, "VidStandard 576i50"},
    {10, "VidStandard 480p60"}, {11, "VidStandard 576p50"}, {14, "VidStandard 1080p60"}, {15, "VidStandard 1080p50"},
};
inline constexpr Register kCoreA{26, "DI control A"};
// The high byte of the word, which fits the 8-bit output of GetIPVersion.
inline constexpr Field kIpVersion = kCoreA.Bits(8, 15, "IP Version");
// Has no name table of its own, but GetOutputStandard decodes it with the same codes as
// kDetectedInputStandard.
inline constexpr Field kOutputStandard = kCoreA.Bits(4, 7, "OutputStandard");
inline constexpr Field kDetectedInputStandard = kCoreA.Bits(0, 3, "DetectedInputStandard", kCoreStandardNames);

inline constexpr Register kCoreB{27, "DI control B"};
inline constexpr Field kCoreBValue = kCoreB.Bits(0, 15, "CVT B").Decimal();

inline constexpr Register kCoreC{28, "DI control C"};
inline constexpr Field kCoreCValue = kCoreC.Bits(0, 15, "CVT C").Decimal();

inline constexpr Register kCoreD{29, "DI control D"};
inline constexpr Field kCoreDValue = kCoreD.Bits(0, 15, "CVT D").Decimal();

inline constexpr Register kCoreE{30, "DI control E"};
// The four motion fields fill the word without gaps. Gain 3, filter 1, VLPF control 2 and clamp
// 0x40 give 0x3000 + 0x0400 + 0x0200 + 0x40 = 0x3640.
inline constexpr Field kMotionGain = kCoreE.Bits(12, 15, "MotionGain");
inline constexpr Field kMotionVerticalFilter = kCoreE.Bits(10, 11, "MotionVerticalFilter");
inline constexpr Field kMotionVlpfControl = kCoreE.Bits(8, 9, "MotionVLPFControl");
inline constexpr Field kMotionClamp = kCoreE.Bits(0, 7, "MotionClamp");

inline constexpr Register kCoreF{31, "DI control F"};
// Just the high byte is named, so a level of 0x20 is stored as 0x2000.
inline constexpr Field kLowAngleMotionDetect = kCoreF.Bits(8, 15, "LowAngleMotionDetect");

// Lies outside the core block: GetCVTRegister and SetCVTRegister end at register 31 and cannot
// reach it.
inline constexpr Register kSourceSelect{63, "SourceSelect"};
inline constexpr Field kSource = kSourceSelect.Bits(0, 7, "SourceSelect");

}  // namespace vexa::cvt
