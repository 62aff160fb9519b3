/*
 * Hands one matrix's registers and fields to a callback, moved by the stage, so output offset C of
 * stage 1 is register 13 + 15 = 28.
 */
#include "vexa/widgets/matrix_stage.h"

#include <list>

#include "vexa/common/format.h"

namespace vexa::matrix {

void DescribeStage(uint32_t stage, const char* prefix, const Describer& describe) {
  // A list never moves its strings as it grows, so names already handed out stay valid until the
  // return.
  std::list<std::string> names;
  const auto placed = [&](const auto& item) {
    return item.Moved(stage * kStride).Named(names.emplace_back(Format("%s %s", prefix, item.name)).c_str());
  };

  describe(placed(kInputOffset01), {placed(kInputOffsets[0]), placed(kInputOffsets[1])});
  describe(placed(kInputOffset2), {placed(kInputOffsets[2])});
  for (const Register& coefficient : kCoefficients) describe(placed(coefficient), {placed(WordOf(coefficient))});
  describe(placed(kOutputOffsetAB), {placed(kOutputOffsets[0]), placed(kOutputOffsets[1])});
  describe(placed(kOutputOffsetC), {placed(kOutputOffsets[2])});
}

}  // namespace vexa::matrix
