#pragma once

#include <cstdint>
#include <optional>

#include "vexa/common/status.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"

// What the SDI and ancillary blocks need to know about a configuration and its transport.
namespace vexa::sdi {

VexaVideoFormat FormatOf(const VexaVideoConfiguration& configuration);
VexaVideoStandard StandardOf(const VexaVideoTransport& transport);
VexaVideoRate RateOf(const VexaVideoTransport& transport);
VexaTransportMap MapOf(const VexaSDITransport& transport);

/// Invalid if the transport has none of the five interface rates.
VexaSDIIOMode ModeOf(const VexaSDITransport& transport);

/// At any interface rate.
bool IsLevelB(const VexaSDITransport& transport);

/// As against a clock that is slower by 1000/1001.
bool HasIntegerClock(const VexaVideoTransport& transport);

/// Single link or 3G level A, whichever carries the format. Empty for a null configuration.
VexaSDITransport DefaultTransport(const VexaVideoConfiguration* configuration);

/// The caller's transport itself, so that a class derived from it is asked through its own getters, or the default one
/// of the configuration in place of null. Borrows both.
class TransportOrDefault {
 public:
  /// Building the default asks the configuration for its format, which some blocks do even when it is not needed.
  enum class Build { kWhenNull, kAlways };

  TransportOrDefault(const VexaVideoConfiguration* configuration, const VexaSDITransport* transport,
                     Build build = Build::kWhenNull);
  TransportOrDefault(const TransportOrDefault&) = delete;
  TransportOrDefault& operator=(const TransportOrDefault&) = delete;

  const VexaSDITransport& operator*() const { return *mTransport; }
  const VexaSDITransport* operator->() const { return mTransport; }
  const VexaSDITransport* get() const { return mTransport; }

 private:
  std::optional<VexaSDITransport> mDefault;
  const VexaSDITransport* mTransport;
};

/// The payload identifiers of the two links, with byte 1 as the least significant; 0 for none.
struct PayloadIDs {
  uint32_t linkA = 0;
  uint32_t linkB = 0;
};

/// What a transmitter inserts. Link B repeats link A unless the transport, asked once link A is built, says that
/// `linkBOfItsOwn`: then it is built for link 2. An identifier that cannot be built is 0, and is no failure.
[[nodiscard]] QazStatus GeneratePayloadIDs(const VexaVideoConfiguration* configuration,
                                           const VexaSDITransport& transport, bool multichannel,
                                           bool (*linkBOfItsOwn)(const VexaSDITransport&), PayloadIDs& ids);

struct PayloadLines {
  uint32_t field1 = 0;
  uint32_t field2 = 0;
};

/// A progressive transport names its one line twice.
PayloadLines PayloadLinesOf(const VexaVideoTransport& transport);

/// Byte `index` of a payload identifier, counted from 0.
constexpr uint8_t PayloadByte(uint32_t id, uint32_t index) { return static_cast<uint8_t>(id >> (8 * index)); }

constexpr uint32_t PayloadWord(uint8_t byte1, uint8_t byte2, uint8_t byte3, uint8_t byte4) {
  return uint32_t{byte4} << 24 | uint32_t{byte3} << 16 | uint32_t{byte2} << 8 | byte1;
}

}  // namespace vexa::sdi
