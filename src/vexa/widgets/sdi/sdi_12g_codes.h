#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "vexa/common/format.h"
#include "vexa/widgets/sdi/sdi_codes.h"

// What the 12G receiver and transmitter have in common.
namespace vexa::sdi_12g {

/// Each of the four lanes carries a link A and a link B data stream.
inline constexpr uint32_t kLanes = 4;
inline constexpr uint32_t kStreams = 2 * kLanes;
inline constexpr const char* kStreamNames[kStreams] = {"0A", "0B", "1A", "1B", "2A", "2B", "3A", "3B"};

/// One field for each stream. Its name is a prefix to that of the stream.
using StreamFields = std::array<Field, kStreams>;

/// From the field of stream 0A, with each further one that many registers and bits on.
constexpr StreamFields PerStream(const Field& first, uint32_t registers, uint32_t bits) {
  StreamFields fields;
  for (uint32_t stream = 0; stream < kStreams; ++stream)
    fields[stream] = first.Moved(stream * registers, stream * bits);
  return fields;
}

inline std::string NameOf(const StreamFields& fields, uint32_t stream) {
  return Format("%s%s", fields[stream].name, kStreamNames[stream]);
}

enum RasterCode : uint32_t { kNoRaster, kSDRaster, k720p, k1080i, k1080p, k2K1080p, k2K1080i, kUHDp, k4Kp };

inline constexpr auto kRasterCodes = MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_486i, kSDRaster},
    {VEXA_VideoStandard_576i, kSDRaster},
    {VEXA_VideoStandard_720p, k720p},
    {VEXA_VideoStandard_1080i, k1080i},
    {VEXA_VideoStandard_1080p, k1080p},
    {VEXA_VideoStandard_2k1080p, k2K1080p},
    {VEXA_VideoStandard_2k1080i, k2K1080i},
});

/// The two SD standards share a code, and only the frame rate tells them apart.
constexpr VexaVideoStandard SDStandardAt(VexaVideoRate rate) {
  if (rate == VEXA_VideoRate_2997) return VEXA_VideoStandard_486i;
  if (rate == VEXA_VideoRate_2500) return VEXA_VideoStandard_576i;
  return VEXA_VideoStandard_Unknown;
}

inline constexpr NamedValue kRasterNames[] = {
    {kNoRaster, "Unknown"}, {kSDRaster, "SD"},      {k720p, "720p"}, {k1080i, "1080i"}, {k1080p, "1080p"},
    {k2K1080p, "2Kx1080p"}, {k2K1080i, "2Kx1080i"}, {kUHDp, "UHDp"}, {k4Kp, "4Kp"},
};
inline constexpr NamedValue kSdiLevelNames[] = {{sdi::kLevelA, "A"}, {sdi::kLevelB, "B Type2"}};
inline constexpr NamedValue kClearNames[] = {{0, "Normal"}, {1, "Clear"}};
inline constexpr NamedValue kLaneNames[] = {{0, "1"}, {1, "Rsvrd1"}, {2, "Rsrvd2"}, {3, "4"}};

// Both blocks begin with a configuration register and one that describes the signal.
inline constexpr Register kConfig = Unlisted(0);
inline constexpr Field kClearErrors = kConfig.Bit(0, "ClearErr", kClearNames);
inline constexpr Field kNumLanes = kConfig.Bits(2, 3, "NumLanes", kLaneNames);

inline constexpr Register kSignal = Unlisted(1);
inline constexpr Field kVidStd = kSignal.Bits(0, 3, "VidStd", kRasterNames);
inline constexpr Field kFrameRate = kSignal.Bits(8, 11, "FrameRate", sdi::kRateNames12G);
inline constexpr Field kMode = kSignal.Bits(16, 18, "", sdi::kModeNames12G);
inline constexpr Field kLevel = kSignal.Bit(19, "SdiLevel", kSdiLevelNames);
inline constexpr Field kBitRate = kSignal.Bits(24, 27);

inline constexpr uint32_t kPayloadBytes = 4;

/// Byte `index`, counted from 0, of the register that holds a payload identifier.
constexpr Field PayloadByteField(uint32_t offset, uint32_t index) {
  return Unlisted(offset).Bits(8 * index, 8 * index + 7);
}

inline std::string PayloadByteName(uint32_t stream, uint32_t index) {
  return Format("PyldID%s Byte%u", kStreamNames[stream], index + 1);
}

}  // namespace vexa::sdi_12g
