#pragma once

#include <cstdint>

#include "vexa/device/registers/register_bank.h"

/// What a down-mixer feeds.
enum VexaSpeakerLocation : uint32_t {
  VEXA_SpeakerLocation_LeftFront = 0,
  VEXA_SpeakerLocation_RightFront = 1,
  VEXA_SpeakerLocation_Center = 2,
  VEXA_SpeakerLocation_LeftRear = 3,
  VEXA_SpeakerLocation_RightRear = 4,
  VEXA_SpeakerLocation_LeftSurround = 5,
  VEXA_SpeakerLocation_RightSurround = 6,
};
inline constexpr uint32_t kVexaSpeakerLocationCount = 7;

namespace vexa {

/// The registers of one down-mixer: a left and a right group, each of front, centre, rear and surround. The centre is
/// in both, and is read from the left one. The caller checks the location.
struct DownMixer {
  /// A field of a group's first register, moved to the location or to the right group's centre.
  Field At(uint32_t location, const Field& field) const;
  Field AtRightCenter(const Field& field) const;

  /// Writes the centre on the right and then on the left, whatever came of the first. A failure on the right is the
  /// answer; otherwise the location's own write gives it.
  [[nodiscard]] QazStatus Write(const RegisterBank& bank, uint32_t location, const Field& field, uint32_t value) const;

  uint32_t leftGroup = 0;
  uint32_t rightGroup = 0;
};

}  // namespace vexa
