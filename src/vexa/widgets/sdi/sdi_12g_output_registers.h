/*
 * Lays out the transmitter's registers as compile-time fields, together with the code tables that
 * turn video enumerations into register values and the names shown for them. The output widget
 * uses the tables when it programs or reads back a transport, and walks the same fields when it
 * describes the registers. Per-stream tables are indexed by the stream number, where even numbers
 * are link A and odd ones link B.
 */
#pragma once

#include "vexa/widgets/sdi/sdi_12g_codes.h"
#include "vexa/widgets/sdi/sdi_12g_output_widget.h"

namespace vexa::sdi_12g::output {

// A transport is sent with the nearest codes that the block has.
inline constexpr auto kTransportRateCodes =
    CommonRateCodesAnd({{VEXA_VideoRate_4795, sdi::k5994}, {VEXA_VideoRate_4800, sdi::k6000}});
// Used only when a whole transport is programmed. The hardware getters decode with the plain
// kRasterCodes, so a 2k1556i transport does not read back as 2k1556i.
inline constexpr auto kTransportRasterCodes = sdi::Extended(kRasterCodes, {{VEXA_VideoStandard_2k1556i, k1080p}});

// One row for each interface mode, with the code for an integer clock and the one for a clock
// slower by 1000/1001. 3G has 4 (2p97G) and 5 (2p967G). SD has a single rate, so both of its
// columns hold 1. SetTransmitControl refuses a mode without a row.
struct BitRateCodes {
  VexaSDIIOMode mode;
  uint32_t integer;
  uint32_t fractional;
};

// clang-format off
inline constexpr BitRateCodes kBitRates[] = {
    {VEXA_SDIIOMode_SD,  1, 1},
    {VEXA_SDIIOMode_HD,  2, 3},
    {VEXA_SDIIOMode_3G,  4, 5},
    {VEXA_SDIIOMode_6G,  6, 7},
    {VEXA_SDIIOMode_12G, 8, 9},
};
// clang-format on
inline constexpr NamedValue kBitRateNames[] = {{0, "Unknown"}, {1, "270M"},   {2, "1p485G"}, {3, "1p4835G"},
                                               {4, "2p97G"},   {5, "2p967G"}, {6, "5p94G"},  {7, "5p934G"},
                                               {8, "11p88G"},  {9, "11p868G"}};

// Only codes 0 and 3 have an entry, so 1 or 2 in the register reads back as an unknown maximum
// mode.
inline constexpr auto kLaneCodes = MakeCodeTable<VexaSDI12gOutputMaxMode>({
    {VEXA_SDI12gOutputMaxMode_OneLane, 0},
    {VEXA_SDI12gOutputMaxMode_FourLanes, 3},
});
inline constexpr auto kLineNumberCodes = MakeCodeTable<VexaSDI12gOutputEAVLineNumberMode>({
    {VEXA_SDI12gOutputEAVLineNumberMode_Pass, 0},
    {VEXA_SDI12gOutputEAVLineNumberMode_Insert, 1},
});
inline constexpr auto kCrcCodes = MakeCodeTable<VexaSDI12gOutputEAVCRCMode>({
    {VEXA_SDI12gOutputEAVCRCMode_Pass, 0},
    {VEXA_SDI12gOutputEAVCRCMode_Insert, 1},
});

inline constexpr NamedValue kPll0Names[] = {{0, "TxPll0Unlocked"}, {1, "TxPll0Locked"}};
inline constexpr NamedValue kPll1Names[] = {{0, "TxPll1Unlocked"}, {1, "TxPll1Locked"}};
inline constexpr NamedValue kPassInsert[] = {{0, "Pass"}, {1, "Insert"}};
inline constexpr NamedValue kSquelchNames[] = {{0, "Normal"}, {1, "Squelch"}};
// 255 means that all eight stream bits are set. A mixture of enabled and disabled streams has no
// name here.
inline constexpr NamedValue kAllStreamsNames[] = {{0, "Disabled"}, {255, "Enabled"}};
inline constexpr NamedValue kTimeCodeNames[] = {{0, "Timecode Disable"}, {1, "Timecode Enable"}};
inline constexpr NamedValue kTimeCodeSourceNames[] = {{0, "Timecode Local"}, {1, "Timecode EE"}};

inline constexpr Field kTrsDither = kConfig.Bit(1, "TRSDither", kOffOn);
inline constexpr Field kPll0Locked = kConfig.Bit(4, "TxPll0Status", kPll0Names);
inline constexpr Field kPll1Locked = kConfig.Bit(5, "TxPll1Status", kPll1Names);
inline constexpr Field kEavLineNumber = kConfig.Bit(8, "EAVLineNumber", kPassInsert);
inline constexpr Field kEavCrc = kConfig.Bit(9, "EAVCRC", kPassInsert);

inline constexpr Register kBlanking{2, "TXSetup2"};
inline constexpr auto sLink2ForceBlackRegs = PerStream(kBlanking.Bit(0, "ForceBlack", sdi::kNormalForceBlack), 0, 1);
// Chroma and luma alternate in the upper half: stream 0 has bits 16 and 17, stream 1 has 18 and
// 19, and stream 7 ends at 30 and 31. BuildRegisterIndex describes the two tables interleaved for
// this reason.
inline constexpr auto sLink2ChromaSquelchRegs = PerStream(kBlanking.Bit(16, "HBSquelchChroma", kSquelchNames), 0, 2);
inline constexpr auto sLink2LumaSquelchRegs = PerStream(kBlanking.Bit(17, "HBSquelchLuma", kSquelchNames), 0, 2);

inline constexpr Register kLimiters{3, "TXSetup3"};
inline constexpr auto sLink2ActiveVideoLimitRegs = PerStream(kLimiters.Bit(0, "ActiveVideoLimit", kOffOn), 0, 1);

inline constexpr Register kAudio{6, "EmbeddedAudioOut"};
inline constexpr auto sLink2AudioEmbedderMuteRegs = PerStream(kAudio.Bit(0, "EmbedderMute", sdi::kNormalMute), 0, 1);
inline constexpr auto sLink2AudioEmbedderSuppressRegs =
    PerStream(kAudio.Bit(16, "EmbedderSuppress", sdi::kAllowSuppress), 0, 1);

inline constexpr Register kVpidLines{16, "TXVPIDControl1"};
// Both line numbers are 11 bits wide, so the highest that fits is 2047.
inline constexpr Field kVpidField1Line = kVpidLines.Bits(0, 10, "VPIDField1Line");
inline constexpr Field kVpidField2Line = kVpidLines.Bits(16, 26, "VPIDField2Line");

inline constexpr Register kVpidEnables{17, "TXVPIDControl2"};
inline constexpr auto sLink2VpidEnableRegs = PerStream(kVpidEnables.Bit(0, "VPID", kDisabledEnabled), 0, 1);
// Covers the same eight bits as the single enables above, so a write through it changes every
// stream at once.
inline constexpr Field kVpidEnableAll = kVpidEnables.Bits(0, 7, "VPID All", kAllStreamsNames);

// One whole register per stream, from 18 for 0A to 25 for 3B.
inline constexpr auto sLink2VpidDataRegs = PerStream(Unlisted(18).Whole("TXVPID Link"), 1, 0);

inline constexpr Register kTimeCodeControl{32, "Timecode Insert Control"};
inline constexpr Field kDbb1 = kTimeCodeControl.Bits(0, 7, "TX DBB1");
inline constexpr Field kDbb2 = kTimeCodeControl.Bits(8, 15, "TX DBB2");
inline constexpr Field kTimeCodeEnable = kTimeCodeControl.Bit(28, "Timecode Enable", kTimeCodeNames);
inline constexpr Field kTimeCodeEE = kTimeCodeControl.Bit(29, "Timecode EE", kTimeCodeSourceNames);
inline constexpr Register kTimeCodeLow{33, "Timecode Low"};
inline constexpr Register kTimeCodeHigh{34, "Timecode High"};

/// Each lane has a select register, counting down from that of lane 0, with link A in its low half.
constexpr StreamFields Selects(uint32_t lane0, const char* name) {
  StreamFields fields;
  for (uint32_t stream = 0; stream < kStreams; ++stream) {
    // With lane0 at 63, stream 5 falls in register 63 - 5 / 2 = 61, and as a link B it moves up 16
    // bits, to bits 16 to 23. Stream 4 shares that register at bits 0 to 7.
    fields[stream] = Unlisted(lane0 - stream / 2).Bits(0, 7, name).Moved(0, 16 * (stream % 2));
  }
  return fields;
}

// The two sets lie side by side: audio takes registers 56 to 59 and video 60 to 63, with lane 3 at
// the lowest of each.
inline constexpr auto sLink2AudioSourceSelRegs = Selects(59, "AudioSelect");
inline constexpr auto sLink2SourceSelRegs = Selects(63, "InputSelect");

}  // namespace vexa::sdi_12g::output
