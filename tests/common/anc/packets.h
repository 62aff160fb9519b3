/*
 * Gives the packet tests short helpers to build packets from byte vectors, move payloads in and
 * out, and obtain the raw form. Generate runs from fields to payload and Parse from payload to
 * fields, and both replace what the packet held on the receiving side. Failures inside Generate
 * and Transmit are reported but do not stop the test, while Parse hands its status back because
 * some tests expect it to fail.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "vexa/common/anc/ancillary_data.h"

namespace vexa::test {

using Bytes = std::vector<uint8_t>;

inline Bytes Join(std::initializer_list<Bytes> pieces) {
  Bytes joined;
  for (const Bytes& piece : pieces) joined.insert(joined.end(), piece.begin(), piece.end());
  return joined;
}

// The index must name an existing byte even for a count of 0, and first + count must not pass the
// end.
inline Bytes Slice(const Bytes& bytes, int first, int count) { return {&bytes[first], &bytes[first] + count}; }

/// A video line moved that many samples later, or earlier if negative. Its ends must be blank.
inline Bytes Shifted(Bytes line, int samples) {
  // The rotation wraps samples from one end to the other. For 2, the last two samples move to the
  // front; for -3, the sample at index 3 becomes the first.
  std::rotate(line.begin(), samples > 0 ? line.end() - samples : line.begin() - samples, line.end());
  return line;
}

inline Bytes PayloadOf(const VexaAncillaryData& packet) {
  Bytes payload(packet.GetDC());
  packet.GetPayloadData(payload.data(), packet.GetDC());
  return payload;
}

inline void SetPayload(VexaAncillaryData& packet, const Bytes& payload) {
  packet.FreeDataMemory();
  packet.SetPayloadData(payload.data(), payload.size());
}

inline Bytes Generate(VexaAncillaryData& packet) {
  EXPECT_EQ(packet.GeneratePayloadData(), QAZ_STATUS_SUCCESS);
  return PayloadOf(packet);
}

inline QazStatus Parse(VexaAncillaryData& packet, const Bytes& payload) {
  SetPayload(packet, payload);
  return packet.ParsePayloadData();
}

// Leaves the data coding at the packet's default; Analog changes it afterwards.
inline VexaAncillaryData Digital(uint8_t did, uint8_t sid, const Bytes& payload, uint16_t line = 9) {
  VexaAncillaryData packet;
  packet.SetDID(did);
  packet.SetSID(sid);
  packet.SetLocationLineNumber(line);
  SetPayload(packet, payload);
  return packet;
}

// Works on its own copy, so a packet passed in by name keeps its coding.
inline VexaAncillaryData Analog(VexaAncillaryData packet) {
  packet.SetDataCoding(VEXA_AncillaryDataCoding_Analog);
  return packet;
}

inline VexaAncillaryData Analog(uint16_t line, const Bytes& samples) { return Analog(Digital(0, 0, samples, line)); }

/// The raw form of a packet.
inline Bytes Transmit(const VexaAncillaryData& packet) {
  uint32_t size = 0;
  // The size has to be asked first because the caller provides the buffer; the count written must
  // then match it exactly.
  EXPECT_EQ(packet.GetRawPacketSize(size), QAZ_STATUS_SUCCESS);
  Bytes raw(size);
  uint32_t written = 0;
  EXPECT_EQ(packet.GenerateTransmitData(raw.data(), size, written), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(written, size);
  return raw;
}

}  // namespace vexa::test
