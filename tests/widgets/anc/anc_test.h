#pragma once

#include "tests/support/accessors.h"
#include "tests/support/value_of.h"
#include "vexa/common/buffer/anc_buffer_configuration.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::test {

using Words = std::vector<uint32_t>;

inline constexpr VexaVideoFormat k486i = VEXA_VideoFormat_720x486i_2997;
inline constexpr VexaVideoFormat k1080i = VEXA_VideoFormat_1920x1080i_2997;
inline constexpr VexaVideoFormat k1080p = VEXA_VideoFormat_1920x1080p_5994;

/// A register with a number in each half.
constexpr uint32_t Halves(uint32_t low, uint32_t high) { return high << 16 | low; }

inline VexaAncBufferConfiguration Ring(uint32_t base, uint32_t size, uint32_t number = 0) {
  VexaAncBufferConfiguration ring;
  ring.SetBufferBaseAddress(base);
  ring.SetBufferSize(size);
  ring.SetBufferNumber(number);
  return ring;
}

/// For a second-version widget.
template <typename Widget>
QazStatus SetSource(Widget& widget, VexaVideoFormat format, const VexaSDITransport* transport = nullptr) {
  const VexaVideoConfiguration configuration(format);
  return widget.SetSourceConfiguration(&configuration, transport);
}

template <typename Widget>
QazStatus SetRing(Widget& widget, const VexaAncBufferConfiguration& ring) {
  return widget.SetConfiguration(&ring);
}

}  // namespace vexa::test
