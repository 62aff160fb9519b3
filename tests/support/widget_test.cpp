#include "tests/support/widget_test.h"

#include "vexa/common/format.h"

namespace vexa::test {

const VexaRegisterInfo& RegisterNamed(VexaWidget& widget, std::string_view name) {
  const uint32_t count = widget.GetNumberOfRegisters();
  uint32_t index = 0;
  while (index < count && widget.GetRegister(index).GetRegisterName() != name) ++index;
  return widget.GetRegister(index);
}

std::string Layout(VexaWidget& widget, std::string_view name) {
  const VexaRegisterInfo& reg = RegisterNamed(widget, name);
  if (reg.GetRegisterName() != name) return "no such register";

  std::string line = Format("%s%u:", reg.IsRegisterVirtual() ? "virtual " : "", reg.GetRegisterOffset());
  for (uint32_t field = 0; field < reg.GetNumberOfFields(); ++field) {
    const uint32_t first = reg.GetFieldOffset(field);
    const uint32_t size = reg.GetFieldSize(field);
    line += " " + reg.GetFieldName(field) +
            (size == 1 ? Format("[%u]", first) : Format("[%u:%u]", first, first + size - 1));

    const uint32_t values = reg.GetNumberOfEnumValues(field);
    for (uint32_t value = 0; value < values; ++value) {
      line += Format("%c%d=", value == 0 ? '{' : ',', reg.GetEnumValue(field, value)) + reg.GetEnumName(field, value);
    }
    if (values > 0) line += '}';
  }
  return line;
}

}  // namespace vexa::test
