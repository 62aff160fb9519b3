#pragma once

#include "tests/support/value_of.h"
#include "tests/support/widget_test.h"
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

/// A setter and a getter of the bits `mask` of one register.
template <typename Widget, typename Value>
struct Accessors {
  QazStatus (Widget::*set)(Value);
  QazStatus (Widget::*get)(Value&);
  uint32_t reg;
  uint32_t mask;
};

/// All ones, or true, must reach exactly those bits and come back from them.
template <typename Widget, typename Value>
void ExpectAccessors(sim::Board& board, Widget& widget, std::initializer_list<Accessors<Widget, Value>> cases) {
  for (const auto& [set, get, reg, mask] : cases) {
    SCOPED_TRACE(testing::Message() << "register " << reg << ", mask " << std::hex << mask);
    board.SetRegister(reg, ~mask);
    EXPECT_EQ(Get(widget, get), Value{0});
    board.SetRegister(reg, 0);
    EXPECT_EQ((widget.*set)(static_cast<Value>(0xFFFFFFFF)), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(reg), mask);
    EXPECT_EQ(Get(widget, get), mask / (mask & -mask));
    board.SetRegister(reg, 0);
  }
}

inline uint32_t CountFields(VexaWidget& widget) {
  uint32_t count = 0;
  for (uint32_t i = 0; i < widget.GetNumberOfRegisters(); ++i) count += widget.GetRegister(i).GetNumberOfFields();
  return count;
}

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
