/*
 * Lays out the registers of the multi-channel sync generator. Genlock holds what is shared by the
 * channels: the external reference, the cadence detector and the system clock. Per-channel fields
 * are worked out from a channel number counted from 0, with rate and scan packed four channels to
 * a register and the offsets in one register for each channel. The selected reference is reported
 * in the same layout as the external one, in a register of its own.
 */
#pragma once

#include "vexa/widgets/sync/reference.h"

namespace vexa::multi_chan_sync {

inline constexpr uint32_t kChannelCount = 8;
inline constexpr uint32_t kChannelsPerRateRegister = 4;

inline constexpr NamedValue kRateNames[] = {{0, "Invalid"}, {1, "60"},  {2, "5994"},  {3, "30"},  {4, "2997"},
                                            {5, "25"},      {6, "24"},  {7, "2398"},  {8, "50"},  {9, "19"},
                                            {10, "1898"},   {11, "18"}, {12, "1798"}, {13, "15"}, {14, "1498"}};
// References use codes 0 to 8; the slower rates from 9 on are named for outputs alone.
inline constexpr auto kReferenceRateNames = std::span(kRateNames).first(9);
inline constexpr NamedValue kLockNames[] = {{0, "NotLocked"}, {1, "Locked"}};
inline constexpr NamedValue kCadenceNames[] = {{0, "Off"}, {1, "VP1"}, {2, "VP2"}, {3, "VP3"}, {4, "VP4"},
                                               {5, "VP5"}, {6, "VP6"}, {7, "VP7"}, {8, "VP8"}};
inline constexpr NamedValue kClockNames[] = {{0, "148p35"}, {1, "148p5"}};
// Names of the raw codes, whose order differs from that of the choices a caller makes: the widget
// takes the code for a choice from a device feature.
inline constexpr NamedValue kSourceNames[] = {{0, "FreeRun"},  {1, "External"}, {2, "VideoIn1"}, {3, "VideoIn2"},
                                              {4, "VideoIn3"}, {5, "VideoIn4"}, {6, "VideoIn5"}, {7, "VideoIn6"},
                                              {8, "VideoIn7"}, {9, "VideoIn8"}};

inline constexpr Register kGenlock{0, "Genlock"};
inline constexpr sync::ReferenceStatus kExternal{
    .lines = kGenlock.Bits(4, 6, "ExtRef Lines", sync::kLineNames),
    .rate = kGenlock.Bits(0, 3, "ExtRef FrameRate", kReferenceRateNames),
    .scan = kGenlock.Bit(8, "ExtRef Scan", sync::kScanNames),
};
inline constexpr Field kExternalLock = kGenlock.Bit(12, "ExtRef Status", kLockNames);
inline constexpr Field kCadence = kGenlock.Bits(16, 19, "TwoFrameCadenceMode", kCadenceNames);
inline constexpr Field kClock = kGenlock.Bit(20, "ClockSelect", kClockNames);
inline constexpr Field kChannels = kGenlock.Bits(28, 31, "NumSyncGenChannels");

// Channels count from 0 here.
inline constexpr Register kRates[] = {{1, "ChannelFrameRate14"}, {2, "ChannelFrameRate58"}};
// Moves a field of channel 0 to the same place in the given channel's byte. Channel 5 goes 5 / 4 =
// 1 register on and 5 % 4 * 8 = 8 bits up, so its rate is in bits 8-11 of register 2 and its scan
// in bit 12. There is no range check; callers keep the channel below kChannelCount.
constexpr Field InRateByte(uint32_t channel, const Field& first) {
  return first.Moved(channel / kChannelsPerRateRegister, channel % kChannelsPerRateRegister * 8);
}
constexpr Field Rate(uint32_t channel) { return InRateByte(channel, kRates[0].Bits(0, 3, "", kRateNames)); }
constexpr Field Scan(uint32_t channel) { return InRateByte(channel, kRates[0].Bit(4, "", sync::kScanNames)); }

// Channels 0 to 7 take registers 3 to 10, right up to the selected reference status at 11.
constexpr Register Offsets(uint32_t channel) { return Unlisted(3 + channel); }
// 24 bits reach 16,777,215, enough for an offset within a frame at 15 frames a second, which has
// 9,900,000 clocks.
constexpr Field ClockOffset(uint32_t channel) { return Offsets(channel).Bits(0, 23).Decimal(); }
constexpr Field FrameOffset(uint32_t channel) { return Offsets(channel).Bits(24, 27); }

inline constexpr Register kSelectedStatus{11, "SelectedReferenceStatus"};
// Moving by the register's offset gives its absolute place only because Genlock is register 0.
inline constexpr sync::ReferenceStatus kSelected{
    .lines = kExternal.lines.Moved(kSelectedStatus.offset).Named("SelectRef Lines"),
    .rate = kExternal.rate.Moved(kSelectedStatus.offset).Named("SelectRef FrameRate"),
    .scan = kExternal.scan.Moved(kSelectedStatus.offset).Named("SelectRef Scan"),
};
inline constexpr Field kSelectedLock = kExternalLock.Moved(kSelectedStatus.offset).Named("SelectRef Status");

inline constexpr Register kFieldIdRegister{12, "ExtRefFieldID"};
inline constexpr Field kFieldId = kFieldIdRegister.Bit(0);

inline constexpr Register kSourceSelect{63, "GenlockSourceSelect"};
inline constexpr Field kSource = kSourceSelect.Bits(0, 7, "GenlockSource", kSourceNames);

}  // namespace vexa::multi_chan_sync
