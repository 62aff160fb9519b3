#pragma once

#include <initializer_list>
#include <utility>

#include "tests/support/widget_test.h"

namespace vexa::test {

/// A setter and a getter of the bits `mask` of one register.
template <typename Widget, typename Value>
struct Accessors {
  QazStatus (Widget::*set)(Value);
  QazStatus (Widget::*get)(Value&);
  uint32_t reg;
  uint32_t mask;
};

/// `full` must set exactly those bits, which must then read back.
template <typename Widget, typename Value>
void ExpectAccessors(sim::Board& board, Widget& widget, std::initializer_list<Accessors<Widget, Value>> cases,
                     Value full = static_cast<Value>(0xFFFFFFFF)) {
  for (const auto& [set, get, reg, mask] : cases) {
    SCOPED_TRACE(testing::Message() << "register " << reg << ", mask " << std::hex << mask);
    board.SetRegister(reg, ~mask);
    EXPECT_EQ(Get(widget, get), Value{0});
    board.SetRegister(reg, 0);
    EXPECT_EQ((widget.*set)(full), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(reg), mask);
    EXPECT_EQ(Get(widget, get), mask / (mask & -mask));
    board.SetRegister(reg, 0);
  }
}

/// A getter of the bits `mask` of one register.
template <typename Widget, typename Value>
struct Getter {
  QazStatus (Widget::*get)(Value&);
  uint32_t reg;
  uint32_t mask;
};

template <typename Widget, typename Value>
void ExpectGetters(sim::Board& board, Widget& widget, std::initializer_list<Getter<Widget, Value>> cases) {
  for (const auto& [get, reg, mask] : cases) {
    SCOPED_TRACE(testing::Message() << "register " << reg << ", mask " << std::hex << mask);
    board.SetRegister(reg, ~mask);
    EXPECT_EQ(Get(widget, get), Value{0});
    board.SetRegister(reg, mask);
    EXPECT_EQ(Get(widget, get), mask / (mask & -mask));
    board.SetRegister(reg, 0);
  }
}

/// Getters that take what the register cache read, whatever the status, and answer the read's own status, a 1
/// included: the driver's answer (0 here) once the message was delivered, and the caller's own `held` when it was not.
/// Each register must hold a word that reads as `held`.
template <typename Widget, typename Value>
void ExpectReadsAsTheCacheLeftThem(sim::Board& board, Widget& widget,
                                   std::initializer_list<std::pair<QazStatus (Widget::*)(Value&), uint32_t>> cases,
                                   Value held) {
  for (const auto& [get, reg] : cases) {
    SCOPED_TRACE(testing::Message() << "register " << reg);
    for (const QazStatus answer : {QAZ_STATUS_FAIL, QazStatus{1}}) {
      board.FailReads(reg, sim::Failure::Status(answer));
      Value value = held;
      EXPECT_EQ((widget.*get)(value), answer);
      EXPECT_EQ(value, Value{});
      board.ClearFailures();
    }
    board.FailReads(reg, sim::Failure::Transport());
    Value value = held;
    EXPECT_EQ((widget.*get)(value), QAZ_STATUS_IO);
    EXPECT_EQ(value, held);
    board.ClearFailures();
  }
}

inline uint32_t CountFields(VexaWidget& widget) {
  uint32_t count = 0;
  for (uint32_t i = 0; i < widget.GetNumberOfRegisters(); ++i) count += widget.GetRegister(i).GetNumberOfFields();
  return count;
}

}  // namespace vexa::test
