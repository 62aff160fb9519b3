/*
 * Reduces a video configuration and its SDI transport to plain values, and builds the payload
 * identifiers that a transmitter inserts. The getters of stored values go through one helper that
 * drops the status, while interface mode and level B come from the transport's own predicates.
 * TransportOrDefault lets a block accept a null transport and still work with a reference.
 * GeneratePayloadIDs renumbers the link on its own copy, so the caller's transport stays as it
 * was.
 */
#include "vexa/widgets/sdi_signal.h"

#include "vexa/common/video/sdi_payload.h"

namespace vexa::sdi {
namespace {

// For the getters of stored values, which cannot fail.
template <typename Object, typename Value>
Value Stored(const Object& object, QazStatus (Object::*getter)(Value&) const) {
  // Zeroed first, so a getter that wrote nothing would yield the zero value and not an
  // indeterminate one.
  Value value{};
  (object.*getter)(value);
  return value;
}

}  // namespace

VexaVideoFormat FormatOf(const VexaVideoConfiguration& configuration) {
  return Stored(configuration, &VexaVideoConfiguration::GetVideoFormat);
}

VexaVideoStandard StandardOf(const VexaVideoTransport& transport) {
  return Stored(transport, &VexaVideoTransport::GetVideoStandard);
}

VexaVideoRate RateOf(const VexaVideoTransport& transport) {
  return Stored(transport, &VexaVideoTransport::GetVideoFrameRate);
}

VexaTransportMap MapOf(const VexaSDITransport& transport) {
  return Stored(transport, &VexaSDITransport::GetTransportMap);
}

VexaSDIIOMode ModeOf(const VexaSDITransport& transport) {
  if (transport.IsTransportSD()) return VEXA_SDIIOMode_SD;
  if (transport.IsTransportHD()) return VEXA_SDIIOMode_HD;
  if (transport.IsTransport3G()) return VEXA_SDIIOMode_3G;
  if (transport.IsTransport6G()) return VEXA_SDIIOMode_6G;
  if (transport.IsTransport12G()) return VEXA_SDIIOMode_12G;
  return VEXA_SDIIOMode_Invalid;
}

bool IsLevelB(const VexaSDITransport& transport) {
  return transport.IsTransport3Gb() || transport.IsTransport6Gb() || transport.IsTransport12Gb();
}

bool HasIntegerClock(const VexaVideoTransport& transport) { return transport.GetVideoPixelRateDuration() == 1; }

VexaSDITransport DefaultTransport(const VexaVideoConfiguration* configuration) {
  return {configuration, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown};
}

// Members are initialised in the order of their declaration, so mDefault exists before mTransport
// points into it; swapping the two in the class would break this. With kAlways and a transport
// given, the default is built but mTransport still points at the caller's.
TransportOrDefault::TransportOrDefault(const VexaVideoConfiguration* configuration, const VexaSDITransport* transport,
                                       Build build)
    : mDefault(transport == nullptr || build == Build::kAlways ? std::optional(DefaultTransport(configuration))
                                                               : std::nullopt),
      mTransport(transport != nullptr ? transport : &*mDefault) {}

QazStatus GeneratePayloadIDs(const VexaVideoConfiguration* configuration, const VexaSDITransport& transport,
                             bool multichannel, bool (*linkBOfItsOwn)(const VexaSDITransport&), PayloadIDs& ids) {
  // The copy has the base type, so whatever a derived class adds is lost in it. That is why the
  // questions below go to `transport` and only the renumbering to `link`.
  VexaSDITransport link = transport;
  // An identifier that cannot be built stays 0.
  const auto generate = [&](uint32_t& id) {
    VexaSDIPayload payload;
    return QazSucceeded(payload.ConfigurePayload(configuration, &link, multichannel)) ? payload.GetPayloadID(id)
                                                                                      : QAZ_STATUS_SUCCESS;
  };

  // Cleared before the first early return, so a link that cannot be set leaves no identifiers of
  // an earlier call.
  ids = {};
  // Each cable of a dual-link pair has its own transmitter, and only the caller knows which one this is.
  if (!transport.IsTransportDualLink()) VEXA_TRY(link.SetTransportLink(VEXA_TransportLink_1));
  VEXA_TRY(generate(ids.linkA));
  ids.linkB = ids.linkA;
  if (!linkBOfItsOwn(transport)) return QAZ_STATUS_SUCCESS;
  VEXA_TRY(link.SetTransportLink(VEXA_TransportLink_2));
  return SuccessUnlessFailed(generate(ids.linkB));
}

PayloadLines PayloadLinesOf(const VexaVideoTransport& transport) {
  const uint32_t field1 = Stored(transport, &VexaVideoTransport::GetField1PayloadIDLine);
  return {field1, transport.IsProgressive() ? field1 : Stored(transport, &VexaVideoTransport::GetField2PayloadIDLine)};
}

}  // namespace vexa::sdi
