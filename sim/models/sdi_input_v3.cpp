#include "sim/models/sdi_input_v3.h"

#include "vexa/common/table.h"

namespace vexa::sim {
namespace {

enum Offset : uint32_t {
  kStatus = 16,
  kWidths = 17,
  kFrameLength = 18,
  kVpidA = 20,
  kVpidB = 21,
  kTimeCodeLow = 37,
  kTimeCodeHigh = 38,
  kTimeCodeStatus = 39,
};

constexpr uint32_t kTimeCodePresent = 0x30000;  // Some time code, and the selected one.

}  // namespace

void SdiInputV3::ReceiveTimeCode(uint32_t low, uint32_t high, uint8_t dbb1, uint8_t dbb2) {
  const auto lock = mBoard.Lock();
  mBoard.SetRegister(mBase + kTimeCodeLow, low);
  mBoard.SetRegister(mBase + kTimeCodeHigh, high);
  mBoard.SetRegister(mBase + kTimeCodeStatus, kTimeCodePresent | uint32_t{dbb2} << 8 | dbb1);
}

void SdiInputV3::Present(const Measurement& signal) {
  const VexaSDITransport& wire = signal.transport;
  uint32_t total = 0;
  uint32_t active = 0;
  uint32_t lines = 0;
  auto map = VEXA_TransportMap_Unknown;
  wire.GetVideoWidth(total);
  wire.GetActiveWidth(active);
  wire.GetVideoHeight(lines);
  wire.GetTransportMap(map);

  // The block counts words: SD has two to a sample, and so has the active line of a level A map beyond 4:2:2.
  const bool sd = signal.modeCode == kSD;
  if (sd) total *= 2;
  if (sd || IsBetween(map, VEXA_TransportMap_3Ga_4444_10Bit, VEXA_TransportMap_3Ga_4224_12Bit)) active *= 2;

  mBoard.SetRegister(mBase + kStatus, Bit(signal.locked && !wire.IsProgressive(), 0) | Bit(signal.fractional, 16) |
                                          Bit(signal.locked, 17) | signal.modeCode << 20 | Bit(signal.levelB, 22) |
                                          Bit(signal.payloadA != 0, 24) | Bit(signal.payloadB != 0, 25) |
                                          Bit(signal.badField, 28));
  mBoard.SetRegister(mBase + kWidths, active << 16 | total);
  mBoard.SetRegister(mBase + kFrameLength, lines);
  mBoard.SetRegister(mBase + kVpidA, signal.payloadA);
  mBoard.SetRegister(mBase + kVpidB, signal.payloadB);
  if (!signal.locked) mBoard.SetRegister(mBase + kTimeCodeStatus, 0);
}

}  // namespace vexa::sim
