#pragma once

#include <span>
#include <utility>

#include "tests/support/accessors.h"
#include "tests/support/value_of.h"
#include "vexa/common/buffer/anc_buffer_configuration.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/anc/anc_inserter_base_widget.h"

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

/// A getter that reads straight into the caller's variable, and the offset of its register from the block's base.
template <typename Widget>
struct StraightGetter {
  QazStatus (Widget::*get)(uint32_t&);
  uint32_t offset;
};

/// Each getter gives what the register cache left: the driver's answer (0 from the simulated board) once the message
/// was delivered, also with a failure, and the caller's own value when it never was.
template <typename Widget>
void ExpectStraightReads(sim::Board& board, Widget& widget, std::span<const StraightGetter<Widget>> getters,
                         uint32_t base) {
  for (const auto& [get, offset] : getters) {
    const uint32_t reg = base + offset;
    SCOPED_TRACE(testing::Message() << "register " << reg);
    board.SetRegister(reg, 0xFFFFFFFF);
    for (const auto& [failure, left] : {std::pair{sim::Failure::Transport(), 7u},
                                        {sim::Failure::Status(QAZ_STATUS_DISABLED), 0u},
                                        {sim::Failure::Status(QazStatus{1}), 0u}}) {
      uint32_t value = 7;
      board.FailReads(reg, failure);
      EXPECT_EQ((widget.*get)(value), failure.Result());
      EXPECT_EQ(value, left);
    }
    board.ClearFailures();
  }
}

/// The numbers that both versions of the inserter read straight.
inline constexpr StraightGetter<VexaAncInserterBaseWidget> kInserterNumbers[] = {
    {&VexaAncInserterBaseWidget::GetHancFrontPorch, 4},
    {&VexaAncInserterBaseWidget::GetVancFrontPorch, 4},
    {&VexaAncInserterBaseWidget::GetField1ActiveStart, 5},
    {&VexaAncInserterBaseWidget::GetField2ActiveStart, 5},
    {&VexaAncInserterBaseWidget::GetActiveH, 6},
    {&VexaAncInserterBaseWidget::GetTotalH, 6},
    {&VexaAncInserterBaseWidget::GetTotalLines, 7},
    {&VexaAncInserterBaseWidget::GetFieldIDHighLine, 8},
    {&VexaAncInserterBaseWidget::GetFieldIDLowLine, 8},
    {&VexaAncInserterBaseWidget::GetPayloadIDField1Line, 9},
    {&VexaAncInserterBaseWidget::GetPayloadIDField2Line, 9},
    {&VexaAncInserterBaseWidget::GetCBlankStartField1Line, 11},
    {&VexaAncInserterBaseWidget::GetCBlankStartField2Line, 11},
    {&VexaAncInserterBaseWidget::GetCBlankField1Lines, 12},
    {&VexaAncInserterBaseWidget::GetCBlankField2Lines, 13},
};

template <typename Widget>
QazStatus SetRing(Widget& widget, const VexaAncBufferConfiguration& ring) {
  return widget.SetConfiguration(&ring);
}

/// A configuration that cannot name its format, and counts how often it is asked.
struct Nameless : VexaVideoConfiguration {
  using VexaVideoConfiguration::VexaVideoConfiguration;
  QazStatus GetVideoFormat(VexaVideoFormat&) const override { return ++asked, QAZ_STATUS_FAIL; }
  mutable int asked = 0;
};

}  // namespace vexa::test
