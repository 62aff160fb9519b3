/*
 * Maps the words of the ancillary inserter's register block as compile-time constants. A Register
 * gives a word's number, and the Fields cut from it give bit ranges, display names and, for some,
 * a table of named values. The widgets hand these constants to a register bank to read, write,
 * compare or queue values, so a changed bit range here changes what they program. Fields may
 * overlap, as those of the payload word do, because each is only a view of its register.
 */
#pragma once

#include "vexa/widgets/anc/anc_registers.h"
#include "vexa/widgets/input_select.h"

namespace vexa::anc::inserter {

inline constexpr Register kAncBytes{0, "AncBytes"};
// Both byte counts share one word, so each can hold at most 65535. Counts of 4096 and 8 make the
// word 0x1000 | 8 << 16 = 0x81000.
inline constexpr Field kBytesF1 = kAncBytes.Bits(0, 15, "AncBytesF1").Decimal();
inline constexpr Field kBytesF2 = kAncBytes.Bits(16, 31, "AncBytesF2").Decimal();

// The sense is the reverse of the other switches in the control word: here 0 is the enabled state.
inline constexpr NamedValue kMemReadNames[] = {{0, "Enable"}, {1, "Disable"}};

inline constexpr Register kControl{1, "Control"};
inline constexpr Field kHancY = kControl.Bit(0, "HancY", kDisableEnable);
inline constexpr Field kVancY = kControl.Bit(4, "VancY", kDisableEnable);
inline constexpr Field kHancC = kControl.Bit(8, "HancC", kDisableEnable);
inline constexpr Field kVancC = kControl.Bit(12, "VancC", kDisableEnable);
// The payload identifier is switched by component in these two bits and by field in the next two.
inline constexpr Field kPayloadInY = kControl.Bit(16, "PayloadIDY", kDisableEnable);
inline constexpr Field kPayloadInC = kControl.Bit(17, "PayloadIDC", kDisableEnable);
inline constexpr Field kPayloadInF1 = kControl.Bit(20, "PayloadIDf1", kDisableEnable);
inline constexpr Field kPayloadInF2 = kControl.Bit(21, "PayloadIDf2", kDisableEnable);
inline constexpr Field kProgressive = kControl.Bit(24, "Progressive", kScans);
inline constexpr Field kMemReadOff = kControl.Bit(28, "MemRead", kMemReadNames);

inline constexpr Register kAddressF1{2, "f1StartAddress"};
inline constexpr Register kAddressF2{3, "f2StartAddress"};

inline constexpr Register kFrontPorch{4, "VancFP HancFP"};
inline constexpr Field kHancFrontPorch = kFrontPorch.Bits(0, 9, "HancFP");
inline constexpr Field kVancFrontPorch = kFrontPorch.Bits(16, 26, "VancFP");

inline constexpr Register kActiveStart{5, "ActiveStart"};
// Eleven bits hold line numbers up to 2047, enough for the 1125 lines of an HD frame.
inline constexpr Field kActiveStartF1 = LowLine(kActiveStart, "F1ActiveStart");
inline constexpr Field kActiveStartF2 = HighLine(kActiveStart, "F2ActiveStart");

inline constexpr Register kLineLength{6, "HSize"};
// Both widths have 12 bits, so 4095 is the longest line that fits. The 4125 samples of a 720p line
// at 24 frames do not.
inline constexpr Field kActiveWidth = kLineLength.Bits(0, 11, "HActive");
inline constexpr Field kTotalWidth = kLineLength.Bits(16, 27, "HTotal");

inline constexpr Register kFrameLines{7, "TotalLines"};
inline constexpr Field kTotalLines = LowLine(kFrameLines, "TotalLines");

inline constexpr Register kFidLines{8, "FidLines"};
// High and Low are not the halves of the word: FidHigh sits in bits 0 to 10 and FidLow in bits 16
// to 26.
inline constexpr Field kFidHigh = LowLine(kFidLines, "FidHigh");
inline constexpr Field kFidLow = HighLine(kFidLines, "FidLow");

inline constexpr Register kPayloadLines{9, "PyldIDLines"};
inline constexpr Field kPayloadLineF1 = LowLine(kPayloadLines, "PyldIDf1Line");
inline constexpr Field kPayloadLineF2 = HighLine(kPayloadLines, "PyldIDf2Line");

inline constexpr NamedValue kInterfaceNames[] = {
    {0x81, "259MSingle"},  {0x82, "259MDual"},     {0x83, "347M"},      {0x84, "292 720"},    {0x85, "292 1080"},
    {0x86, "349M"},        {0x87, "372"},          {0x88, "425 720 A"}, {0x89, "425 1080 A"}, {0x8A, "425 372MDual B"},
    {0x8B, "425 2x720 B"}, {0x8C, "425 2x1080 B"}, {0x8D, "425 2xSD B"}};
// The names are frame rates times 100, so 2398 reads as 23.98. The codes do not rise with the
// rate: 5 is 25.00, but 4 is 47.95.
inline constexpr NamedValue kRateNames[] = {{2, "2398"}, {3, "2400"}, {4, "4795"}, {5, "2500"},  {6, "2997"},
                                            {7, "3000"}, {8, "4800"}, {9, "5000"}, {10, "5994"}, {11, "6000"}};
// The codes skip 7, 11 to 13 and 15, so the position in the table is not the code.
inline constexpr NamedValue kSamplingNames[] = {{0, "YUV 422"},   {1, "YUV 444"},    {2, "GBR 444"},   {3, "YUV 420"},
                                                {4, "YUVA 4224"}, {5, "YUVA 4444"},  {6, "GBRA 4444"}, {8, "YUVD 4224"},
                                                {9, "YUVD 4444"}, {10, "GBRD 4444"}, {14, "XYZ 444"}};
inline constexpr NamedValue kAspectNames[] = {{0, "4x3"}, {1, "16x9"}};
inline constexpr NamedValue kBitDepthNames[] = {{0, "8"}, {1, "10"}, {2, "12"}};
inline constexpr NamedValue kChannelNames[] = {{0, "Ch1"}, {1, "Ch2"}, {2, "Ch3"}, {3, "Ch4"},
                                               {4, "Ch5"}, {5, "Ch6"}, {6, "Ch7"}, {7, "Ch8"}};

inline constexpr Register kPayload{10, "PyldIDBytes"};
// The four whole bytes serve to compare an identifier, and the fields after them are narrower
// views of bytes 2 to 4.
inline constexpr Field kPayloadByte1 = kPayload.Bits(0, 7, "PyldIDByte1", kInterfaceNames);
inline constexpr Field kPayloadByte2 = kPayload.Bits(8, 15, "PyldIDByte2");
inline constexpr Field kPayloadByte3 = kPayload.Bits(16, 23, "PyldIDByte3");
inline constexpr Field kPayloadByte4 = kPayload.Bits(24, 31, "PyldIDByte4");
// Read through these fields, 0x0180CA85 has byte 1 0x85, "292 1080", rate 10, "5994", a
// progressive picture and transport, sampling 0, "YUV 422", aspect 1, "16x9", and bit depth 1,
// "10".
inline constexpr Field kPayloadRate = kPayload.Bits(8, 11, "PyldIDFrameRate", kRateNames);
inline constexpr Field kPayloadPictureScan = kPayload.Bit(14, "PyldIDProgPicture", kScans);
inline constexpr Field kPayloadTransportScan = kPayload.Bit(15, "PyldIDProgTx", kScans);
inline constexpr Field kPayloadSampling = kPayload.Bits(16, 19, "PyldIDSampling", kSamplingNames);
inline constexpr Field kPayloadAspect = kPayload.Bit(23, "PyldIDAspectRatio", kAspectNames);
inline constexpr Field kPayloadBitDepth = kPayload.Bits(24, 25, "PyldIDBitDepth", kBitDepthNames);
// The channel has two readings of the same top bits. With bits 31 to 29 at 010, this one gives 2,
// "Ch3", while the two-bit one below gives 1.
inline constexpr Field kPayloadChannelOf8 = kPayload.Bits(29, 31, "PyldIDChannelID 8", kChannelNames);
inline constexpr Field kPayloadChannelOf4 = kPayload.Bits(30, 31, "PyldIDChannelID");

inline constexpr Register kBlankStart{11, "BlankCStartLines"};
inline constexpr Field kBlankStartF1 = LowLine(kBlankStart, "CStartField1");
inline constexpr Field kBlankStartF2 = HighLine(kBlankStart, "CStartField2");

inline constexpr Register kBlankF1{12, "BlankCLinesField1"};
// The start lines of both fields share a word, but each line count has a word to itself.
inline constexpr Field kBlankLinesF1 = kBlankF1.Whole("CLinesField1").Decimal();
inline constexpr Register kBlankF2{13, "BlankCLinesField2"};
inline constexpr Field kBlankLinesF2 = kBlankF2.Whole("CLinesField2").Decimal();

inline constexpr Register kSoftwareStatus1{60, "AncInserter StatusDebug1"};
inline constexpr Register kSoftwareStatus2{61, "AncInserter StatusDebug2"};
inline constexpr Register kSoftwareDebug{62, "AncInserter SoftwareDebug"};

inline constexpr InputSelect kInput{"AncInserter InputSelect", "InputSelect"};

}  // namespace vexa::anc::inserter
