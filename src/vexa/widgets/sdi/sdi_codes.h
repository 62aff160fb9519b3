#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "vexa/common/code_table.h"
#include "vexa/common/video/sdi_status.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/frame_rate_codes.h"

// The hardware codes that the SDI blocks of all generations share.
namespace vexa::sdi {

/// The table with further rows at its end.
template <typename Value, size_t N, size_t M>
constexpr CodeTable<Value, N + M> Extended(const CodeTable<Value, N>& table, const CodeRow<Value> (&rows)[M]) {
  CodeTable<Value, N + M> extended{};
  std::copy_n(rows, M, std::copy_n(table.rows.begin(), N, extended.rows.begin()));
  return extended;
}

/// Names for the common rate codes, and for the third generation's two further ones.
enum RateCode : uint32_t { kNoRate, k6000, k5994, k3000, k2997, k2500, k2400, k2398, k5000, k4800, k4795 };

/// Only the third generation has codes for 47.95 and 48.
inline constexpr auto kRateCodesV3 = CommonRateCodesAnd({{VEXA_VideoRate_4800, k4800}, {VEXA_VideoRate_4795, k4795}});

inline constexpr NamedValue kAllRateNames[] = {
    {kNoRate, "Unknown"}, {k6000, "6000"}, {k5994, "5994"}, {k3000, "3000"}, {k2997, "2997"}, {k2500, "2500"},
    {k2400, "2400"},      {k2398, "2398"}, {k5000, "5000"}, {k4800, "4800"}, {k4795, "4795"},
};
inline constexpr auto kRateNames = std::span(kAllRateNames).subspan(1, kCommonRateCodes.rows.size());
inline constexpr auto kRateNamesV3 = std::span(kAllRateNames).subspan(1);
inline constexpr auto kRateNames12G = std::span(kAllRateNames).first(1 + kCommonRateCodes.rows.size());

enum ModeCode : uint32_t { kHD, kSD, k3G, k6G, k12G };

inline constexpr auto kModeCodes = MakeCodeTable<VexaSDIIOMode>({
    {VEXA_SDIIOMode_HD, kHD},
    {VEXA_SDIIOMode_SD, kSD},
    {VEXA_SDIIOMode_3G, k3G},
});
inline constexpr auto kModeCodes12G = Extended(kModeCodes, {{VEXA_SDIIOMode_6G, k6G}, {VEXA_SDIIOMode_12G, k12G}});

inline constexpr NamedValue kModeNames12G[] = {{kHD, "HD"}, {kSD, "SD"}, {k3G, "3G"}, {k6G, "6G"}, {k12G, "12G"}};
inline constexpr auto kModeNames = std::span(kModeNames12G).first(kModeCodes.rows.size());

enum LevelCode : uint32_t { kLevelA, kLevelB };

inline constexpr auto kLevelCodes = MakeCodeTable<VexaSDIIO3GLevel>({
    {VEXA_SDIIO3GLevel_A, kLevelA},
    {VEXA_SDIIO3GLevel_B, kLevelB},
});
inline constexpr NamedValue kLevelNames[] = {{kLevelA, "A"}, {kLevelB, "B"}};

/// The family of the frame rate: integer, or slower by 1000/1001.
enum RxmCode : uint32_t { k1000, k1001 };

inline constexpr NamedValue kRxmNames[] = {{k1000, "1000"}, {k1001, "1001"}};

/// The rasters of the first three generations. The 12G blocks have codes of their own.
namespace raster {
enum Code : uint32_t { k1080i, k720p, k480i, k576i, k1080p, k2K1556, k2K1080p, k2K1080i };

inline constexpr auto kCodes = MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_1080i, k1080i},
    {VEXA_VideoStandard_720p, k720p},
    {VEXA_VideoStandard_486i, k480i},
    {VEXA_VideoStandard_576i, k576i},
    {VEXA_VideoStandard_1080p, k1080p},
    {VEXA_VideoStandard_2k1556i, k2K1556},
    {VEXA_VideoStandard_2k1080p, k2K1080p},
    {VEXA_VideoStandard_2k1080i, k2K1080i},
});
}  // namespace raster

inline constexpr NamedValue kUnlockedLocked[] = {{0, "Unlocked"}, {1, "Locked"}};
inline constexpr NamedValue kNormalReset[] = {{0, "Normal"}, {1, "Reset"}};
inline constexpr NamedValue kNormalForceBlack[] = {{0, "Normal"}, {1, "ForceBlack"}};
inline constexpr NamedValue kNormalMute[] = {{0, "Normal"}, {1, "Mute"}};
inline constexpr NamedValue kAllowSuppress[] = {{0, "Allow"}, {1, "Suppress"}};

/// A select field of a video crosspoint.
constexpr Field SourceSelect(const Field& field) {
  return field.Described("Current input source widget").Decimal().VideoSources();
}

/// Where a transmitter keeps its last configuration for every client to read.
inline constexpr Register kStoredConfiguration = Register{0, "VideoConfiguration"}.Virtual();
inline constexpr Register kStoredTransport = Register{16, "SDITransport"}.Virtual();

}  // namespace vexa::sdi
