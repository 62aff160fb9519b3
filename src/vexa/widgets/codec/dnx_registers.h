#pragma once

#include <array>
#include <bit>

#include "vexa/widgets/codec/dnx_codec.h"
#include "vexa/widgets/codec/dnx_decoder.h"
#include "vexa/widgets/codec/output_timing_registers.h"

namespace vexa::dnx {

/// The bit of a register that clients know by its mask.
constexpr Field Flag(const Register& reg, uint32_t mask, const char* name, std::span<const NamedValue> values) {
  return reg.Bit(std::countr_zero(mask), name, values);
}

// The common section.

inline constexpr NamedValue kActive[] = {{1, "Active"}, {0, "Inactive"}};

inline constexpr Register kDeviceId{0, "DeviceID"};

inline constexpr Register kRevision{1, "Revision"};
inline constexpr Field kBuilderFiller = kRevision.Bits(0, 11, "BuilderFiller");
inline constexpr Field kBuilderId = kRevision.Bits(12, 15, "BuilderID");
inline constexpr Field kMinorRevision = kRevision.Bits(16, 23, "MinorRevisionNumber");
inline constexpr Field kMajorRevision = kRevision.Bits(24, 31, "MajorRevisionNumber");

inline constexpr Register kDiagnostics{2, "Diagnostics"};

inline constexpr Register kReset{3, "Reset"};
inline constexpr Field kResets[] = {
    Flag(kReset, eCodecSection_Encoder, "EncoderReset", kActive),
    Flag(kReset, eCodecSection_Encoder2, "Encoder2Reset", kActive),
    Flag(kReset, eCodecSection_SMPTEDeformatter, "SMPTEDeformatterReset", kActive),
    Flag(kReset, eCodecSection_Decoder, "DecoderReset", kActive),
    Flag(kReset, eCodecSection_SMPTEFormatter, "SMPTEFormatterReset", kActive),
    Flag(kReset, eCodecSection_CompressedToRV, "CompressedToRVReset", kActive),
    Flag(kReset, eCodecSection_Memory, "MemoryReset", kActive),
    Flag(kReset, eCodecSection_TimeoutValue, "TimeoutValueReset", kActive),
};

inline constexpr NamedValue kEnabled[] = {{1, "Enabled"}, {0, "Disabled"}};
inline constexpr NamedValue kChannels[] = {{0, "Channel0"}, {1, "Channel1"}, {2, "Channel2"}, {3, "Channel3"}};
inline constexpr NamedValue kAllDecoders{15, "EnableAllDecoders"};
inline constexpr NamedValue kTwoDecoders{3, "EnableDecoder1and2"};
inline constexpr NamedValue kOneDecoder{1, "EnableDecoder1"};
inline constexpr NamedValue kNoDecoder{0, "DisableAllDecoders"};
inline constexpr NamedValue kDecoderSets[] = {kAllDecoders, kTwoDecoders, kOneDecoder, kNoDecoder};

inline constexpr Register kControl{4, "TarvikControl"};
inline constexpr Field kEncoderEnable = kControl.Bit(0, "EncoderEnable", kActive);
inline constexpr Field kDecoderEnable = kControl.Bit(1, "DecoderEnable", kActive);
inline constexpr Field kMemoryEnable = kControl.Bit(2, "MemoryEnable", kEnabled);
inline constexpr Field kOption3 = kControl.Bit(3);
inline constexpr Field kOption4 = kControl.Bit(4);
inline constexpr Field kOption5 = kControl.Bit(5);
inline constexpr Field k3G = kControl.Bit(8, "FPS is 3G", kActive);
inline constexpr Field kUhd = kControl.Bit(9, "4K UHD", kActive);
inline constexpr Field kAltMode = kControl.Bit(10, "Alt Mode");
inline constexpr Field kFirstChannel = kControl.Bit(11, "FirstChannel");
inline constexpr Field kReadbackChannel = kControl.Bits(12, 13, "RegisterReadbackChannel", kChannels);
inline constexpr Field kActiveDecoders = kControl.Bits(16, 19, "DecoderEnable1 4", kDecoderSets);
inline constexpr Field kInputSelect = kControl.Bits(24, 31, "VidInSel");

inline constexpr NamedValue kTrueFalse[] = {{1, "True"}, {0, "False"}};
inline constexpr NamedValue kNotEmpty[] = {{1, "FIFO not Empty True"}, {0, "FIFO notEmpty False"}};
inline constexpr NamedValue kOverrun[] = {{1, "FIFO write overrun True"}, {0, "FIFO write overrun False"}};
inline constexpr NamedValue kFull[] = {{1, "FIFO full True"}, {0, "FIFO full False"}};
inline constexpr NamedValue kOverflow[] = {{1, "FIFO overflow True"}, {0, "FIFO overflow False"}};

inline constexpr Register kStatus{6, "Status"};
inline constexpr Field kStatusFields[] = {
    kStatus.Bit(5, "MemInitDone", kTrueFalse),       kStatus.Bit(8, "mcb cmd FIFO not empty", kNotEmpty),
    kStatus.Bit(9, "mcb cmd FIFO write2", kOverrun), kStatus.Bit(10, "mcb cmd FIFO full", kFull),
    kStatus.Bit(11, "mcb cmd error", kOverflow),     kStatus.Bits(16, 22, "Rd FIFO max fullness"),
    kStatus.Bits(24, 30, "Wr FIFO max fullness"),
};

struct Interrupt {
  uint32_t bit = 0;
  const char* name = "";
  const char* whenSet = "";
  const char* whenClear = "";
};

inline constexpr Register kInterrupt{7, "Interrupt"};
inline constexpr Register kInterruptEnable{8, "InterruptEnable"};
// clang-format off
inline constexpr Interrupt kInterrupts[] = {
    { 0, "Encoder Error",             "Interrupt Encoder Error True",  "Interrupt Encoder Error False"},
    { 1, "Decoder Error",             "Interrupt Decoder Error True",  "Interrupt Decoder Error False"},
    { 6, "Defmt Illegal Pixel Error", "Interrupt Pixel Error True",    "Interrupt Pixel Error False"},
    { 7, "Defmt Line Error",          "Interrupt Line Error True",     "Interrupt Line Error False"},
    { 9, "Defmt Fatal Error",         "Interrupt Fatal Error True",    "Interrupt Fatal Error False"},
    {10, "Defmt Sync Error",          "Interrupt Sync Error True",     "Interrupt Sync Error False"},
    {20, "Defmt Overrun Error",       "Interrupt Overrun Error True",  "Interrupt Overrun Error False"},
    {21, "Underrun Error",            "Interrupt Underrun Error True", "Interrupt Under Error False"},
    {24, "Register Access Timeout",   "Interrupt Register Access Timeout True",
                                      "Interrupt Register Access Timeout False"},
};
// clang-format on
inline constexpr uint32_t kAllInterrupts = LowBits(25);

inline constexpr NamedValue kResetStates[] = {{1, "DebugStatusRegister2 ResetDone Done"},
                                              {0, "DebugStatusRegister2 ResetDone Pending"}};

inline constexpr Register kDebugStatus1{9, "DebugStatusRegister1"};
inline constexpr Register kDebugStatus2{10, "DebugStatusRegister2"};
inline constexpr Field kResetDone = kDebugStatus2.Bit(0, "ResetDone", kResetStates);
inline constexpr Register kDebugStatus3{11, "DebugStatusRegister3"};
inline constexpr Register kDebugStatus4{12, "DebugStatusRegister4"};

inline constexpr Register kSources{13, "2SICrosspointSource"};
inline constexpr Field kSourceA = kSources.Bits(0, 7, "A");
inline constexpr Field kSourceB = kSources.Bits(8, 15, "B");
inline constexpr Field kSourceC = kSources.Bits(16, 23, "C");
inline constexpr Field kSourceD = kSources.Bits(24, 31, "D");

inline constexpr Register kTimeout{14, "Timeout"};
inline constexpr Field kTimeoutAddress = kTimeout.Bits(0, 19, "Reg Address").Decimal();
inline constexpr Field kTimeoutDirection = kTimeout.Bit(31, "Read Write n");

inline constexpr OutputTimingRegisters kTiming{.first = 16, .lineBits = 11, .widthBits = 13, .hPhaseBits = 14};

inline constexpr Register kBufferBase{23, "FrameBufferBaseAddress"};
inline constexpr Field kBufferBaseAddress = kBufferBase.Bits(0, 29, "Base Address").Decimal();
inline constexpr Register kFramePointer{24, "FramePointer"};
inline constexpr Field kFramePointerAddress = kFramePointer.Bits(0, 6, "Base Address");

// The SMPTE deformatter and formatter.

inline constexpr Register kField1{0x4000, "Field1StartEnd"};
inline constexpr Register kField1Active{0x4001, "Field1ActiveStartEnd"};
inline constexpr Register kField2{0x4002, "Field2StartEnd"};
inline constexpr Register kField2Active{0x4003, "Field2ActiveStartEnd"};
inline constexpr Register kHorizontal{0x4004, "HorizontalStartEnd"};
constexpr Field StartOf(const Register& extent) { return extent.Bits(0, 10, "start"); }
constexpr Field EndOf(const Register& extent) { return extent.Bits(16, 26, "end"); }

inline constexpr Register kChromaClipping{0x4005, "FormatChromaClipping"};
inline constexpr Register kLumaClipping{0x4006, "FormatLumaClipping"};
constexpr Field MinOf(const Register& clipping) { return clipping.Bits(0, 9, "min"); }
constexpr Field MaxOf(const Register& clipping) { return clipping.Bits(16, 25, "max"); }

inline constexpr std::array<Register, 10> kFormatterParameters = {{
    {0x4008, "A0Parameter"},
    {0x4009, "A1Parameter"},
    {0x400A, "A2Parameter"},
    {0x400B, "A3Parameter"},
    {0x400C, "A4Parameter"},
    {0x400D, "A5Parameter"},
    {0x400E, "A6Parameter"},
    {0x400F, "A7Parameter"},
    {0x4010, "A8Parameter"},
    {0x4011, "A9Parameter"},
}};
inline constexpr std::array<Register, 6> kFormatterTiming = {{
    {0x4012, "TOFHorizontalResetValue"},
    {0x4013, "TOFVerticalResetValue"},
    {0x4014, "HorizontalStartOfHANCCode"},
    {0x4015, "HorizontalStartOfSAVCode"},
    {0x4016, "HorizontalStartOfActiveVideo"},
    {0x4017, "HorizontalEndOfLine"},
}};

/// A coder's parameter RAM. Each location has a compression id and that id's parameter word.
struct ParameterRam {
  static constexpr uint32_t kLocations = 64;

  constexpr Register Vcid(uint32_t location) const { return Unlisted(first + 2 * location); }
  constexpr Register Parameter(uint32_t location) const { return Vcid(location).Moved(1); }

  uint32_t first = 0;
  uint32_t describedLocations = 0;
  const char* vcidName = "";
  const char* parameterName = "";
};

// The encoder.

inline constexpr Register kEncoderInterrupt{0x10000, "EncoderInterrupt"};
inline constexpr Register kEncoderControl{0x10001, "EncoderControl"};
inline constexpr Register kEncoderInterruptEnable{0x10002, "EncoderInterruptEnable"};
inline constexpr Register kRateControlAddress{0x10003, "RateControlAddress"};
inline constexpr Register kRateControlReadData{0x10004, "RateControlReadData"};
inline constexpr Register kMacroblockLine{0x10005, "MacroblockLineNumber"};
inline constexpr Register kRateControlIndex{0x10006, "RateControlIndex"};
inline constexpr Register kDctPackerIndex{0x10007, "DCTPackerIndex"};
inline constexpr Register kEncoderTablePort{0x10008, "EncodeTableWrite"};
inline constexpr Register kEncoderDebug{0x10009, "EncoderDebug"};
inline constexpr Register kEncoderVcid{0x10400, "EncoderVCIDRegister"};
inline constexpr ParameterRam kEncoderRam{0x10800, 23, "EncoderParameterRAMLocation0", "EncoderParameterRAMLocation1"};

// The decoder.

inline constexpr NamedValue kLoadEnableValues[] = {{1, "DecoderControl CodeTableLoadEnable Enable"},
                                                   {0, "DecoderControl CodeTableLoadEnable Disable"}};
inline constexpr NamedValue kLoadDoneValues[] = {{1, "DecoderControl CodeTableLoadDone Busy"},
                                                 {0, "DecoderControl CodeTableLoadDone Done"}};
inline constexpr NamedValue kInputPortValues[] = {{1, "DecoderControl InputPortEnable Enable"},
                                                  {0, "DecoderControl InputPortEnable Disable"}};
inline constexpr NamedValue kPsfValues[] = {{1, "DecoderControl PSFMode True"}, {0, "DecoderControl PSFMode False"}};
inline constexpr NamedValue kHaltValues[] = {{1, "DecoderControl HaltOnError Enable"},
                                             {0, "DecoderControl HaltOnError Disable"}};
inline constexpr NamedValue kVcidModeValues[] = {{1, "DecoderControl VCIDMode Header"},
                                                 {0, "DecoderControl VCIDMode Register"}};
inline constexpr NamedValue kCrcValues[] = {{1, "DecoderControl IgnoreCRCErrors IgnoreError"},
                                            {0, "DecoderControl IgnoreCRCErrors CheckError"}};
inline constexpr NamedValue kRestartValues[] = {{1, "DecoderControl AutoRestart Enable"},
                                                {0, "DecoderControl AutoRestart Disable"}};

inline constexpr Register kDecoderInterrupt{0x14000, "DecoderInterrupt"};
inline constexpr Register kDecoderControl{0x14001, "DecoderControl"};
inline constexpr Field kDecoderLoadDone =
    Flag(kDecoderControl, DNXDecoderBlockControl::kCodeTableLoadDone, "CodeTableLoadDone", kLoadDoneValues);
inline constexpr Field kDecoderControlFields[] = {
    Flag(kDecoderControl, DNXDecoderBlockControl::kCodeTableLoadEnable, "CodeTableLoadEnable", kLoadEnableValues),
    kDecoderLoadDone,
    Flag(kDecoderControl, DNXDecoderBlockControl::kInputPortEnable, "InputPortEnable", kInputPortValues),
    Flag(kDecoderControl, DNXDecoderBlockControl::kPSFMode, "PSFMode", kPsfValues),
    Flag(kDecoderControl, DNXDecoderBlockControl::kHaltOnError, "HaltOnError", kHaltValues),
    Flag(kDecoderControl, DNXDecoderBlockControl::kVCIDMode, "VCIDMode", kVcidModeValues),
    Flag(kDecoderControl, DNXDecoderBlockControl::kIgnoreCRCErrors, "IgnoreCRCErrors", kCrcValues),
    Flag(kDecoderControl, DNXDecoderBlockControl::kAutoRestart, "AutoRestart", kRestartValues),
};
inline constexpr Register kDecoderInterruptEnable{0x14002, "DecoderInterruptEnable"};
inline constexpr Register kDecodeTime{0x14003, "DecodeTime"};
inline constexpr Register kFrameCount{0x14004, "FrameCount"};
inline constexpr Register kDecoderTablePort{0x14005, "DecodeTableWrite"};
inline constexpr Register kDecoderDebug{0x14006, "DecoderDebug"};
inline constexpr Register kPipe1Stall1{0x14007, "Pipe1StallStatus1"};
inline constexpr Register kPipe1Stall2{0x14008, "Pipe1StallStatus2"};
inline constexpr Register kPipe2Stall1{0x14009, "Pipe2StallStatus1"};
inline constexpr Register kPipe2Stall2{0x1400A, "Pipe2StallStatus2"};
inline constexpr Register kDecoderVcid{0x14400, "DecoderVCIDRegister"};
inline constexpr ParameterRam kDecoderRam{0x14800, 13, "DecoderParameterRAMLocation0", "DecoderParameterRAMLocation1"};

/// The decoder's parameter word for a DNxHR id.
inline constexpr Field kRasterWidth = kDecoderRam.Parameter(0).Bits(0, 14);
inline constexpr Field kRasterTenBits = kDecoderRam.Parameter(0).Bit(15);
inline constexpr Field kRasterHeight = kDecoderRam.Parameter(0).Bits(16, 31);

}  // namespace vexa::dnx
