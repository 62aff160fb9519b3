#pragma once

#include <cstdint>
#include <span>

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/features/feature.h"
#include "vexa/device/registers/register_bank.h"

class VexaDeviceFeatures;

// How the sync generators choose a reference, and what they report of it.
namespace vexa::sync {

inline constexpr NamedValue kScanNames[] = {{0, "Interlaced"}, {1, "Progressive"}};
inline constexpr NamedValue kLineNames[] = {{0, "Invalid"}, {1, "486"}, {2, "576"}, {3, "720"}, {4, "1080"}};
inline constexpr NamedValue kExternalRateNames[] = {
    {0, "Invalid"},
    {1, "ExternalRef fps 6000"},
    {2, "ExternalRef fps 5994"},
    {3, "ExternalRef fps 3000"},
    {4, "ExternalRef fps 2997"},
    {5, "ExternalRef fps 2500"},
    {6, "ExternalRef fps 2400"},
    {7, "ExternalRef fps 2398"},
    {8, "ExternalRef fps 5000"},
};

/// The fields of one register that describe a reference.
struct ReferenceStatus {
  Field lines;
  Field rate;
  Field scan;
};

/// As the Gorrin board's generator and the dual generator have it.
inline constexpr Register kExternalRefStatus{4, "ExternalRefStatus"};
inline constexpr ReferenceStatus kExternalReference{
    .lines = kExternalRefStatus.Bits(0, 2, "Lines", kLineNames),
    .rate = kExternalRefStatus.Bits(4, 7, "fps", kExternalRateNames),
    .scan = kExternalRefStatus.Bit(12, "Progressive", kScanNames),
};

/// Gives the configuration the defaults of the first format with the reference's height, rate and scan. It gets no
/// format if there is no reference, and none with QAZ_STATUS_FAIL if no format fits.
[[nodiscard]] QazStatus ReadReference(const RegisterBank& bank, const ReferenceStatus& status,
                                      VexaVideoConfiguration* configuration);

/// The format of the configuration that one of a widget's operations fills. Where that operation fails, or with
/// `onlySuccess` gives anything but success itself, its status and the format unchanged.
template <typename Widget>
[[nodiscard]] QazStatus FormatFrom(Widget& widget, QazStatus (Widget::*fill)(VexaVideoConfiguration*),
                                   VexaVideoFormat& format, bool onlySuccess = false) {
  VexaVideoConfiguration configuration;
  const QazStatus status = (widget.*fill)(&configuration);
  if (QazFailed(status) || (onlySuccess && !IsExactSuccess(status))) return status;
  return configuration.GetVideoFormat(format);
}

/// A select field whose codes differ from board to board: each choice has a feature that holds its code.
struct ReferenceSelect {
  [[nodiscard]] QazStatus Write(const RegisterBank& bank, const VexaDeviceFeatures* features, int32_t choice) const;

  /// The lowest choice with the field's code; 0 if there is none, or if the bank's rule does not accept the read.
  /// Gives the read's status.
  template <typename Choice>
  [[nodiscard]] QazStatus Read(const RegisterBank& bank, const VexaDeviceFeatures* features, Choice& choice) const {
    choice = {};
    uint32_t code = 0;
    const QazStatus status = bank.Read(field, code);
    if (bank.Accepts(status)) choice = static_cast<Choice>(ChoiceOf(features, code));
    return status;
  }

  int32_t ChoiceOf(const VexaDeviceFeatures* features, uint32_t code) const;

  Field field;
  std::span<const _VexaFeature> choices;
};

}  // namespace vexa::sync
