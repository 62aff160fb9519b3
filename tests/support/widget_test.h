#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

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

/// The first register of that name in the widget's description; an empty one if there is none.
const VexaRegisterInfo& RegisterNamed(VexaWidget& widget, std::string_view name);

/// That register in one line: "0: Enable[0]{0=Off,1=On} Gain[4:28]", or "virtual 16:".
std::string Layout(VexaWidget& widget, std::string_view name);

}  // namespace vexa::test
