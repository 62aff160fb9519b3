/*
 * Finds the registers behind a speaker location in a down-mixer's two groups, and writes the
 * centre in both.
 */
#include "vexa/widgets/audio/down_mixer.h"

namespace vexa {
namespace {

enum GroupRegister : uint32_t { kFront, kCenter, kRear, kSurround };

}  // namespace

Field DownMixer::At(uint32_t location, const Field& field) const {
  // In the order of VexaSpeakerLocation, since the location is the index: right rear is 4 and
  // gives rightGroup + 2. A location above 6 would read past the array.
  const uint32_t offsets[kVexaSpeakerLocationCount] = {
      leftGroup + kFront, rightGroup + kFront,   leftGroup + kCenter,    leftGroup + kRear,
      rightGroup + kRear, leftGroup + kSurround, rightGroup + kSurround,
  };
  return field.Moved(offsets[location]);
}

Field DownMixer::AtRightCenter(const Field& field) const { return field.Moved(rightGroup + kCenter); }

QazStatus DownMixer::Write(const RegisterBank& bank, uint32_t location, const Field& field, uint32_t value) const {
  const bool center = location == VEXA_SpeakerLocation_Center;
  const QazStatus right = center ? bank.Write(AtRightCenter(field), value) : QAZ_STATUS_SUCCESS;
  const QazStatus own = bank.Write(At(location, field), value);
  return QazFailed(right) ? right : own;
}

}  // namespace vexa
