#pragma once

#include <cstdint>

#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_transport.h"
#include "vexa/device/registers/register_bank.h"
#include "vexa/widgets/frame_rate_codes.h"

// How the sync generators time an output. A delay is counted in system clocks, of which a frame has 148,500,000 divided
// by its rate in whole frames: the 1001 family runs from a clock that is slower by the same factor.
namespace vexa::sync {

/// The output rates of the multi-channel and the dual generator. The others have code 0.
inline constexpr auto kOutputRateCodes =
    CommonRateCodesAnd({{VEXA_VideoRate_1500, 13}, {VEXA_VideoRate_1498, 14}, {VEXA_VideoRate_Unknown, 0}});

constexpr bool IsRate(VexaVideoRate rate) { return rate >= 0 && rate < kVexaVideoRateCount; }

/// Writes a choice from 0 to `last`, which is its own code. Any other gives `refusal`.
[[nodiscard]] inline QazStatus WriteUpTo(const RegisterBank& bank, const Field& field, int32_t choice, int32_t last,
                                         QazStatus refusal) {
  return choice >= 0 && choice <= last ? bank.Write(field, choice) : refusal;
}

/// What a generator is told of a picture.
struct Cadence {
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
  bool progressive = false;
  bool integerRate = false;  ///< It runs from 148.5 MHz, not from 148.5/1.001.
};

Cadence CadenceOf(const VexaVideoConfiguration* configuration);

/// Reads the three fields and tells whether they hold the cadence. The first read that the bank's rule does not accept
/// ends it; the result is the last read's status.
[[nodiscard]] QazStatus VerifyCadence(const RegisterBank& bank, const Field& rate, const Field& scan,
                                      const Field& clock, const Cadence& cadence, bool& matches);

/// A delay of lines, pixels and clocks as an offset within one frame of the transport.
[[nodiscard]] QazStatus DelayToOffset(const VexaVideoTransport& transport, int lines, int pixels, int64_t clocks,
                                      uint32_t& offset);

/// Moves `current` by lines and clocks: `moved` is the plain sum, `offset` the same within one frame.
[[nodiscard]] QazStatus MoveOffset(const VexaVideoTransport& transport, int current, int lines, int clocks, int& moved,
                                   uint32_t& offset);

/// Reads an offset field and splits what is left after `clocks` into lines and pixels of the picture. Gives the read's
/// status, or QAZ_STATUS_FAIL for a picture without a raster.
[[nodiscard]] QazStatus ReadDelay(const RegisterBank& bank, const Field& field,
                                  const VexaVideoConfiguration* configuration, int clocks, int& lines, int& pixels);

}  // namespace vexa::sync
