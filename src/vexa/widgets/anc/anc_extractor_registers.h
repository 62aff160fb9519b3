#pragma once

#include "vexa/widgets/anc/anc_registers.h"
#include "vexa/widgets/input_select.h"

namespace vexa::anc::extractor {

inline constexpr NamedValue kSyncroNames[] = {{0, "EveryField"}, {1, "EveryFrame"}, {2, "Immediately"}};
inline constexpr NamedValue kMemWritesNames[] = {{0, "Enabled"}, {1, "Disabled"}};
inline constexpr NamedValue kCaptureByteNames[] = {{0, "AnalogCaptureMSB"}, {1, "AnalogCaptureLSB"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kHancY = kControl.Bit(0, "HancYEna", kDisableEnable);
inline constexpr Field kVancY = kControl.Bit(4, "VancYEna", kDisableEnable);
inline constexpr Field kHancC = kControl.Bit(8, "HancCEna", kDisableEnable);
inline constexpr Field kVancC = kControl.Bit(12, "VancCEna", kDisableEnable);
inline constexpr Field kProgressive = kControl.Bit(16, "Progressive", kScans);
inline constexpr Field kSyncro = kControl.Bits(24, 25, "Syncro", kSyncroNames);
inline constexpr Field kMemWritesOff = kControl.Bit(28, "MemWrites", kMemWritesNames);
inline constexpr Field kCaptureLSB = kControl.Bit(31, "AnalogCaptureByte", kCaptureByteNames);

/// Where in card memory a field goes.
struct BufferRegisters {
  Register start;
  Register end;
};
inline constexpr BufferRegisters kBufferF1{{1, "f1StartAddress"}, {2, "f1EndAddress"}};
inline constexpr BufferRegisters kBufferF2{{3, "f2StartAddress"}, {4, "f2EndAddress"}};

inline constexpr Register kCutoffLine{5, "CutoffLine"};
inline constexpr Field kCutoffF1 = LowLine(kCutoffLine, "CutoffLine F1");
inline constexpr Field kCutoffF2 = HighLine(kCutoffLine, "CutoffLine F2");

inline constexpr Register kByteCountCurrent{6, "ByteCountCurrent"};
inline constexpr Register kByteCountF1{7, "ByteCountF1"};
inline constexpr Register kByteCountF2{8, "ByteCountF2"};
inline constexpr NamedValue kOverflowF1Names[] = {{0, "ByteCountF1 Normal"}, {1, "ByteCountF1 Overflow"}};
inline constexpr NamedValue kOverflowF2Names[] = {{0, "ByteCountF2 Normal"}, {1, "ByteCountF2 Overflow"}};
// The three counts are laid out alike.
inline constexpr Field kBytes = kByteCountCurrent.Bits(0, 15, "ByteCountCurrent Bytes").Decimal();
inline constexpr Field kOverflow = kByteCountCurrent.Bit(28, "ByteCountCurrent Overflow");

inline constexpr Register kBlankingStart{9, "VBlkgStart"};
inline constexpr Field kBlankingAfterF1 = LowLine(kBlankingStart, "F1VBlkgStart");
inline constexpr Field kBlankingAfterF2 = HighLine(kBlankingStart, "F2VBlkgStart");

inline constexpr Register kFrameLines{10, "TotalLines"};
inline constexpr Field kTotalLines = LowLine(kFrameLines, "TotalLines");

inline constexpr Register kFidLines{11, "FidLines"};
inline constexpr Field kFidHigh = LowLine(kFidLines, "FidHigh");
inline constexpr Field kFidLow = HighLine(kFidLines, "FidLow");

inline constexpr Register kPacketIgnore[] = {{12, "PacketIgnore 1 4"},
                                             {13, "PacketIgnore 5 8"},
                                             {14, "PacketIgnore 9 12"},
                                             {15, "PacketIgnore 13 16"},
                                             {16, "PacketIgnore 17 20"}};
inline constexpr uint32_t kDIDsPerRegister = 4;
constexpr Field IgnoredDID(const Register& reg, uint32_t place) { return reg.Bits(8 * place, 8 * place + 7); }

inline constexpr Register kAnalogStartLine{17, "AnalogStartLine"};
inline constexpr Field kAnalogStartF1 = LowLine(kAnalogStartLine, "AnalogStartLine F1");
inline constexpr Field kAnalogStartF2 = HighLine(kAnalogStartLine, "AnalogStartLine F2");

inline constexpr NamedValue kCodingNames[] = {{0, "Digital"}, {1, "Analog"}};
inline constexpr Register kAnalogYF1{18, "AnalogYCaptureEnableF1"};
inline constexpr Register kAnalogYF2{19, "AnalogYCaptureEnableF2"};
inline constexpr Register kAnalogCF1{20, "AnalogCCaptureEnableF1"};
inline constexpr Register kAnalogCF2{21, "AnalogCCaptureEnableF2"};

inline constexpr Register kCadence{22, "TwoFrameCadenceDetectorOutput"};
inline constexpr Field kCadenceFirst = kCadence.Bit(0, "TwoFrameCadenceDetect 1stFrame");
inline constexpr Field kCadenceSecond = kCadence.Bit(4, "TwoFrameCadenceDetect 2ndFrame");

inline constexpr Register kTimeCodeControl{23, "TimeCodeControl"};
inline constexpr Field kTimeCodeSelect = kTimeCodeControl.Bits(0, 7, "ExtractSelect");
inline constexpr Register kTimeCodeLow{24, "TimeCodeDataLow"};
inline constexpr Register kTimeCodeHigh{25, "TimeCodeDataHigh"};

inline constexpr Register kTimeCodeStatus{26, "TimeCodeStatus"};
inline constexpr Field kDBB1 = kTimeCodeStatus.Bits(0, 7, "DBB1");
inline constexpr Field kDBB2 = kTimeCodeStatus.Bits(8, 15, "DBB2");
inline constexpr Field kPresentAny = kTimeCodeStatus.Bit(16, "PresentAny");
inline constexpr Field kPresentSelect = kTimeCodeStatus.Bit(17, "PresentSelect");

inline constexpr Register kLineLength{27, "ActiveLength"};
inline constexpr Field kActiveLength = kLineLength.Bits(0, 11, "ActiveLength");

inline constexpr Register kSoftwareStatus1{60, "AncExtractor StatusDebug1"};
inline constexpr Register kSoftwareStatus2{61, "AncExtractor StatusDebug2"};
inline constexpr Register kSoftwareDebug{62, "AncExtractor SoftwareDebug"};
inline constexpr Field kDebugFrameCount = kSoftwareDebug.Bits(0, 7, "SoftwareDebug FrameCount");

inline constexpr InputSelect kInput{"AncExtractor InputSelect", "InputSelect"};

}  // namespace vexa::anc::extractor
