#include "sim/models/sdi_receiver.h"

#include "vexa/common/code_table.h"
#include "vexa/common/video/sdi_payload.h"
#include "vexa/common/video/video_format_info.h"

namespace vexa::sim {
namespace {

constexpr auto kRateCodes = MakeCodeTable<VexaVideoRate>({
    {VEXA_VideoRate_6000, 1},
    {VEXA_VideoRate_5994, 2},
    {VEXA_VideoRate_3000, 3},
    {VEXA_VideoRate_2997, 4},
    {VEXA_VideoRate_2500, 5},
    {VEXA_VideoRate_2400, 6},
    {VEXA_VideoRate_2398, 7},
    {VEXA_VideoRate_5000, 8},
});

VexaTransportMap SingleCableMap(VexaVideoFormat format, VexaTransportMap map) {
  if (map != VEXA_TransportMap_Unknown || !VexaVideoFormatInfo::isSID(format)) return map;
  return VexaVideoFormatInfo::isSIDDualLink(format) ? VEXA_TransportMap_6G_Mode1 : VEXA_TransportMap_12G_Mode1;
}

bool IsLevelB(const VexaSDITransport& wire) { return wire.IsTransport3Gb() || wire.IsTransport6Gb(); }

uint32_t PayloadOf(const VexaVideoConfiguration& picture, const VexaSDITransport& link) {
  VexaSDIPayload payload;
  uint32_t id = 0;
  if (QazSucceeded(payload.ConfigurePayload(&picture, &link, false))) payload.GetPayloadID(id);
  return id;
}

}  // namespace

SdiSignal::SdiSignal(VexaVideoFormat format, VexaTransportMap map)
    : SdiSignal(VexaVideoConfiguration(format), {format, SingleCableMap(format, map), VEXA_TransportLink_1}) {}

SdiSignal::SdiSignal(const VexaVideoConfiguration& picture, const VexaSDITransport& wire)
    : transport(wire), payloadA(PayloadOf(picture, wire)) {
  if (!IsLevelB(wire)) return;
  VexaSDITransport second = wire;
  second.SetTransportLink(VEXA_TransportLink_2);
  payloadB = PayloadOf(picture, second);
}

SdiSignal SdiSignal::WithPayloadIDs(uint32_t linkA, uint32_t linkB) const {
  SdiSignal signal = *this;
  signal.payloadA = linkA;
  signal.payloadB = linkB;
  return signal;
}

void SdiReceiver::Connect(const SdiSignal& signal) {
  const auto lock = mBoard.Lock();
  mSignal = signal;
  Present(Measure());
}

void SdiReceiver::Disconnect() {
  const auto lock = mBoard.Lock();
  mSignal.reset();
  Present(Measure());
}

void SdiReceiver::SetBadField(bool bad) {
  const auto lock = mBoard.Lock();
  mBadField = bad;
  Present(Measure());
}

SdiReceiver::Measurement SdiReceiver::Measure() const {
  if (!mSignal) return {};
  const VexaSDITransport& wire = mSignal->transport;

  ModeCode mode = kHD;
  if (wire.IsTransportSD()) mode = kSD;
  if (wire.IsTransport3G()) mode = k3G;
  if (wire.IsTransport6G()) mode = k6G;
  if (wire.IsTransport12G()) mode = k12G;
  if (mode > mFastest) return {};

  auto standard = VEXA_VideoStandard_Unknown;
  auto rate = VEXA_VideoRate_Unknown;
  wire.GetVideoStandard(standard);
  wire.GetVideoFrameRate(rate);
  return {
      .locked = true,
      .badField = mBadField,
      .standard = standard,
      .rateCode = kRateCodes.Encode(rate).value_or(0),
      .modeCode = mode,
      .levelB = IsLevelB(wire),
      .fractional = wire.GetVideoPixelRateDuration() > 1,
      .payloadA = mSignal->payloadA,
      .payloadB = mSignal->payloadB,
      .transport = wire,
  };
}

}  // namespace vexa::sim
