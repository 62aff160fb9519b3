/*
 * Lays out the receiver's registers as compile-time fields, on top of codes that the transmitter
 * shares, with one table row per data stream wherever each stream has its own flag or word, so
 * that a link number serves directly as the index.
 */
#pragma once

#include "vexa/widgets/sdi/sdi_12g_codes.h"

namespace vexa::sdi_12g::input {

/// The receiver also recognises the two rasters that span the lanes.
inline constexpr auto kReceivedRasterCodes =
    sdi::Extended(kRasterCodes, {{VEXA_VideoStandard_UHD_Int, kUHDp}, {VEXA_VideoStandard_4k_Int, k4Kp}});

// The numbering differs from the transmitter's table: here 3 is 2p97G, while there 3 is 1p4835G.
// The two must not be exchanged.
inline constexpr NamedValue kBitRateNames[] = {{0, "Unknown"}, {1, "270M"},   {2, "1p485G"}, {3, "2p97G"},
                                               {4, "5p94G"},   {5, "11p88G"}, {6, "11p868G"}};
inline constexpr NamedValue kLockNames[] = {{0, "NotLocked"}, {1, "LockValid"}};
inline constexpr NamedValue kPllNames[] = {{0, "148p5"}, {1, "148p35"}};

inline constexpr Field kFormatLock = kConfig.Bit(8, "FormatLock", kDisableEnable);
inline constexpr Field kRateEnables[] = {
    kConfig.Bit(16, "HDRate", kDisableEnable),  kConfig.Bit(17, "SDRate", kDisableEnable),
    kConfig.Bit(18, "3GRate", kDisableEnable),  kConfig.Bit(19, "6GRate", kDisableEnable),
    kConfig.Bit(20, "12GRate", kDisableEnable), kConfig.Bit(21, "12G1Rate", kDisableEnable),
};

inline constexpr Register kStatus{2, "RXStatus2"};
inline constexpr Field kRxm = kStatus.Bit(0, "RXm", sdi::kRxmNames);
inline constexpr Field kLocked = kStatus.Bit(1, "RXStatus", kLockNames);
inline constexpr Field kPllSelect = kStatus.Bit(4, "RXPLLSelect", kPllNames);
inline constexpr Field kCdrLocked = kStatus.Bit(5, "RXCDRStatus", sdi::kUnlockedLocked);
inline constexpr Field kPll0Locked = kStatus.Bit(8, "RXQPLL0Status", sdi::kUnlockedLocked);
inline constexpr Field kPll1Locked = kStatus.Bit(9, "RXQPLL1Status", sdi::kUnlockedLocked);
inline constexpr Field kHFilterCount = kStatus.Bits(16, 31, "HFilterCount").Decimal();

inline constexpr Register kBadFields{3, "RxStatus3"};
inline constexpr StreamFields kBadField = PerStream(kBadFields.Bit(0, "BadField"), 0, 1);

inline constexpr Register kVpidStatus{4, "RXVPIDStatus"};
inline constexpr StreamFields kVpidValid = PerStream(kVpidStatus.Bit(0, "VPID"), 0, 1);

// Each stream has a whole register of its own, one after the other: 0A at 5, 0B at 6 and so on to
// 3B at 12.
inline constexpr StreamFields kVpid = PerStream(Unlisted(5).Whole("RXVPID Link"), 1, 0);

inline constexpr Register kErrors{16, "RX CRC Status"};
// Luma and chroma flags alternate, two bits to a stream, so stream 2 (1A) has luma at bit 4 and
// chroma at bit 5. The bad field flags take one bit each from bit 16 up.
inline constexpr StreamFields kLumaCrcError = PerStream(kErrors.Bit(0), 0, 2);
inline constexpr StreamFields kChromaCrcError = PerStream(kErrors.Bit(1), 0, 2);
inline constexpr StreamFields kBadFieldError = PerStream(kErrors.Bit(16), 0, 1);

}  // namespace vexa::sdi_12g::input
