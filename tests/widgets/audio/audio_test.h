#pragma once

#include <array>
#include <functional>
#include <string>
#include <type_traits>

#include "tests/support/widget_test.h"

namespace vexa::test {

/// What a getter answers for these leading arguments, which must be with success:
/// `GetAt<int32_t>(widget, &Widget::GetGain, channel)`.
template <typename Value, typename Widget, typename Getter, typename... Arguments>
Value GetAt(Widget& widget, Getter getter, Arguments... arguments) {
  Value value{};
  EXPECT_EQ((widget.*getter)(arguments..., value), QAZ_STATUS_SUCCESS);
  return value;
}

/// The registers, fields and named values in a widget's description.
using Totals = std::array<uint32_t, 3>;
inline Totals TotalsOf(VexaWidget& widget) {
  Totals totals = {widget.GetNumberOfRegisters(), 0, 0};
  for (const VexaRegisterInfo& reg : widget.GetRegisters()) {
    totals[1] += reg.GetNumberOfFields();
    for (uint32_t field = 0; field < reg.GetNumberOfFields(); ++field) totals[2] += reg.GetNumberOfEnumValues(field);
  }
  return totals;
}

/// What `operations` write to the standard error stream.
inline std::string StandardErrorOf(const std::function<void()>& operations) {
  testing::internal::CaptureStderr();
  operations();
  return testing::internal::GetCapturedStderr();
}

/// Expects the setter to change just this bit of the register, both ways, and the getter to follow it.
template <typename Widget>
void ExpectSwitch(sim::Board& board, Widget& widget, QazStatus (Widget::*set)(bool), QazStatus (Widget::*get)(bool&),
                  uint32_t reg, uint32_t bit, bool activeLow = false) {
  SCOPED_TRACE(testing::Message() << "bit " << bit << " of register " << reg);
  for (const bool high : {true, false}) {
    const uint32_t others = high ? 0 : 0xFFFFFFFF;
    board.SetRegister(reg, others);
    EXPECT_EQ((widget.*set)(high != activeLow), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(reg), others ^ 1u << bit);
    EXPECT_EQ(Get(widget, get), high != activeLow);
  }
}

}  // namespace vexa::test
