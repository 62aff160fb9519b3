#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/bench.h"

namespace vexa::test {

using sim::Read;
using sim::Write;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A fixture with the members of a Bench.
template <const BoardKind& kKind>
class BoardTest : public testing::Test, public Bench {
 protected:
  explicit BoardTest(FeatureTable overrides = {}) : Bench(kKind, overrides) {}
};

/// A fixture with one widget on a board: `using CropFill = WidgetTest<VexaFourKtoUHDCropFillWidget, kFemu>;`
template <typename Widget, const BoardKind& kKind, uint32_t kInstance = 0>
class WidgetTest : public BoardTest<kKind> {
 protected:
  using BoardTest<kKind>::BoardTest;

  Widget& widget = this->template Map<Widget>(kInstance);
};

/// What a getter of one value answers, which must be with success: `Get(widget, &Widget::GetMatteGeneratorLuma)`.
template <typename Object, typename Class, typename Value>
Value Get(Object& object, QazStatus (Class::*getter)(Value&)) {
  Value value{};
  EXPECT_EQ((object.*getter)(value), QAZ_STATUS_SUCCESS);
  return value;
}

template <typename Object, typename Class, typename Value>
Value Get(const Object& object, QazStatus (Class::*getter)(Value&) const) {
  Value value{};
  EXPECT_EQ((object.*getter)(value), QAZ_STATUS_SUCCESS);
  return value;
}

/// What a getter of two values answers, which must be with success: `GetBoth(widget, &Widget::GetTimeCode)`.
template <typename Object, typename Class, typename First, typename Second>
std::pair<First, Second> GetBoth(Object& object, QazStatus (Class::*getter)(First&, Second&)) {
  std::pair<First, Second> values{};
  EXPECT_EQ(std::invoke(getter, object, values.first, values.second), QAZ_STATUS_SUCCESS);
  return values;
}

/// A video source select: the setter puts the source's code into register `reg` and the getter reads it back, while
/// a code that names no source fails and leaves the getter's output alone.
template <typename Object, typename Class>
void ExpectSourceSelect(sim::Board& board, uint32_t reg, Object& object, QazStatus (Class::*set)(VexaVideoSource),
                        QazStatus (Class::*get)(VexaVideoSource&), VexaVideoSource source, uint32_t code) {
  EXPECT_EQ(std::invoke(set, object, source), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(reg), code);
  EXPECT_EQ(Get(object, get), source);

  board.SetRegister(reg, 0xFE);
  VexaVideoSource kept = VEXA_VideoSource_DLIn1;
  EXPECT_EQ(std::invoke(get, object, kept), QAZ_STATUS_FAIL);
  EXPECT_EQ(kept, VEXA_VideoSource_DLIn1);
}

/// A getter under the rule that only success itself counts: a read of register `reg` answered 1 gives 1 and leaves
/// the output as it was.
template <typename Object, typename Class, typename Value>
void ExpectReadAnsweredOneRefused(sim::Board& board, uint32_t reg, Object& object, QazStatus (Class::*get)(Value&),
                                  Value kept) {
  Value value = kept;
  board.FailReads(reg, sim::Failure::Status(static_cast<QazStatus>(1)));
  EXPECT_EQ(std::invoke(get, object, value), 1);
  EXPECT_EQ(value, kept);
  board.ClearFailures();
}

/// The first register of that name in the widget's description; an empty one if there is none.
const VexaRegisterInfo& RegisterNamed(VexaWidget& widget, std::string_view name);

/// That register in one line: "0: Enable[0]{0=Off,1=On} Gain[4:28]", or "virtual 16:".
std::string Layout(VexaWidget& widget, std::string_view name);

}  // namespace vexa::test
