#pragma once

#include <cstdint>

#include "vexa/common/assign.h"
#include "vexa/common/audio/audio_format.h"
#include "vexa/device/registers/register_bank.h"
#include "vexa/widgets/audio/gain_table.h"

// What several audio blocks do with their fields. Unless a helper says otherwise, a failure leaves the output alone.
namespace vexa::audio {

/// The blocks here reach only two of a board's processors.
constexpr bool IsFirstOrSecond(VexaAudioProcessor processor) {
  return processor == VEXA_AudioProcessor_1 || processor == VEXA_AudioProcessor_2;
}

/// A flag that is true while its bit is 0, stored as the bank's rule stores a read, and the read's own status.
[[nodiscard]] inline QazStatus ReadInverted(const RegisterBank& bank, const Field& field, bool& flag) {
  bool bit = !flag;
  const QazStatus status = bank.Read(field, bit);
  flag = !bit;
  return status;
}

/// A flag read from a word that starts at 0 and takes the register cache's answer, whatever the status: a read that
/// stored nothing gives false, or true when the flag is set by a clear bit (`activeLow`).
[[nodiscard]] inline QazStatus ReadFlagFromZero(const RegisterBank& bank, const Field& field, bool& flag,
                                                bool activeLow = false) {
  uint32_t bit = 0;
  const QazStatus status = bank.Straight().Read(field, bit);
  flag = (bit != 0) != activeLow;
  return status;
}

/// QAZ_STATUS_FAIL for a code that is no step of the gain scale. A read that does not give success itself is passed on.
[[nodiscard]] inline QazStatus ReadGain(const RegisterBank& bank, const Field& field, int32_t& gain) {
  uint32_t code = 0;
  VEXA_TRY_EXACT(bank.Exact().Read(field, code));
  const auto step = DecodeGain(code);
  return step ? Assign(gain, *step) : QAZ_STATUS_FAIL;
}

/// An enumeration that counts the field's codes from 1. Any other value gives QAZ_STATUS_FAIL.
template <typename Enum>
[[nodiscard]] QazStatus WriteOrdinal(const RegisterBank& bank, const Field& field, Enum value) {
  const uint32_t code = static_cast<uint32_t>(value) - 1;
  return code <= field.Max() ? bank.Write(field, code) : QAZ_STATUS_FAIL;
}

template <typename Enum>
[[nodiscard]] QazStatus ReadOrdinal(const RegisterBank& bank, const Field& field, Enum& value) {
  uint32_t code = 0;
  VEXA_TRY(bank.Read(field, code));
  return Assign(value, static_cast<Enum>(code + 1));
}

/// Sets a bit and clears it again, and gives the second write's status.
[[nodiscard]] inline QazStatus Pulse(const RegisterBank& bank, const Field& field) {
  VEXA_TRY(bank.Write(field, true));
  return bank.Write(field, false);
}

}  // namespace vexa::audio
