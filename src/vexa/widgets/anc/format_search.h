#pragma once

#include <functional>
#include <initializer_list>

#include "vexa/device/registers/register_bank.h"
#include "vexa/widgets/anc/raster.h"

// The ancillary blocks hold a raster and no format, which has to be found by trying each in turn.
namespace vexa::anc {

inline constexpr VexaVideoFormat kFirstSearchedFormat = VEXA_VideoFormat_720x486psf_2398;
inline constexpr VexaVideoFormat kLastSearchedFormat = VEXA_VideoFormat_2048x1080p_6000;

/// Reads the fields one by one, as far as the first that does not hold its value or a read that the bank's rule does
/// not accept.
[[nodiscard]] QazStatus CompareFields(const RegisterBank& bank, std::initializer_list<FieldWrite> expected,
                                      bool& equal);

/// Gives the configuration the defaults of each format, until `compare` finds its raster equal or gives any status but
/// success. If it does neither, the format becomes unknown and the result is QAZ_STATUS_FAIL.
[[nodiscard]] QazStatus SearchFormats(VexaVideoConfiguration& configuration,
                                      const std::function<QazStatus(const Raster&, bool& equal)>& compare);

}  // namespace vexa::anc
