// Any bytes as the start of a bitstream file, and as damage to a sound one.

#include <cstdlib>
#include <string>
#include <vector>

#include "sim/bitstream.h"
#include "vexa/boards/tamsel_device.h"

namespace {

// A copy of exactly that size, so that a read beyond its end is caught.
void Parse(const uint8_t* data, size_t size) {
  const std::vector<signed char> bytes(data, data + size);
  std::string text;
  uint32_t date = 1;
  uint32_t time = 1;
  static VexaTamselDevice device;
  const bool recognised = QazSucceeded(device.parseBitfileHeader(bytes.data(), size, text, date, time));
  const bool sound =
      recognised ? text.starts_with(" Date: ") && time <= 0x999999 : text == "  unknown" && date == 0 && time == 0;
  if (!sound) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Parse(data, size);

  // Pairs of a place and its new value. A byte that is left over cuts the file short.
  std::vector<uint8_t> file = vexa::sim::MakeBitstream();
  for (size_t i = 0; i + 1 < size; i += 2) file[data[i] % file.size()] = data[i + 1];
  Parse(file.data(), size % 2 == 0 ? file.size() : data[size - 1] % file.size());
  return 0;
}
