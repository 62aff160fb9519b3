#pragma once

#include <cstdint>
#include <type_traits>

#include "vexa/common/video/sdi_status.h"
#include "vexa/device/registers/register_bank.h"
#include "vexa/widgets/sdi_signal.h"

// How the receivers of all generations get from measured codes and payload identifiers to a status.
namespace vexa::sdi {

/// In a detection table: any measured value will do.
inline constexpr uint32_t regDC = 0xFFFFFFFF;

constexpr bool CellMatches(uint32_t cell, uint32_t measured) { return cell == regDC || cell == measured; }

/// Reads a one-bit state as `clear` or `set`. A read that the bank's rule does not accept stores `unknown` and gives
/// its status.
template <typename State>
[[nodiscard]] QazStatus ReadState(const RegisterBank& bank, const Field& bit, State& state,
                                  std::type_identity_t<State> clear, std::type_identity_t<State> set,
                                  std::type_identity_t<State> unknown = {}) {
  state = unknown;
  bool isSet = false;
  if (const QazStatus status = bank.Read(bit, isSet); !bank.Accepts(status)) return status;
  state = isSet ? set : clear;
  return QAZ_STATUS_SUCCESS;
}

/// Makes the format and the standard unknown and clears the flags. All else keeps its value.
void ClearDetection(VexaSDIInputStatus& status);

/// What a receiver's table says about a signal.
struct HardwareFormat {
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  VexaTransportMap map = VEXA_TransportMap_Unknown;
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
  VexaSDIIOMode mode = VEXA_SDIIOMode_Unknown;
  bool levelA = false;
  bool fractional = false;
};

/// Where the generations describe one signal differently.
struct Conventions {
  VexaPixelRate sdPixelRate = VEXA_PixelRate_1350;
  VexaVideoColorRange rgbRange = VEXA_VideoColorRange_SMPTE;
  bool knows4K = false;  ///< It has the 6G and 12G maps, and does not call a 2048- or 4096-wide picture 16x9.
};

/// Replaces the configuration and the transport, and sets `hardwareFormatFound`.
void ReportHardwareFormat(const HardwareFormat& found, const Conventions& conventions, VexaSDIInputStatus& status);

// The payload identifier of link A replaces what the table said if it agrees with that, and with link B's if there is
// one. An identifier that disagrees or cannot be decoded is no failure.

/// Link A must have the standard and the frame rate that the status holds, and link B its configuration and map.
void RefineWithinTiming(PayloadIDs ids, VexaSDIInputStatus& status);

/// Link A must have this standard, unless it is unknown, and link B its format and map.
void RefineWithinStandard(PayloadIDs ids, VexaVideoStandard standard, VexaSDIInputStatus& status);

/// Copies to whichever of the two is not null.
void CopySignal(const VexaSDIInputStatus& status, VexaVideoConfiguration* configuration, VexaSDITransport* transport);

}  // namespace vexa::sdi
