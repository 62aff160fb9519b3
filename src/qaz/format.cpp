#include "qaz/format.h"

#include <locale.h>

#include <clocale>
#include <cstdio>

namespace {

// The C locale as a handle of its own, made once and never freed: the formatting takes it for the calling thread
// only, so neither the client's global locale nor another thread's is disturbed.
locale_t ClassicLocale() {
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
  return classic;
}

}  // namespace

int QazVFormat(char* text, size_t size, const char* format, va_list arguments) {
  const locale_t classic = ClassicLocale();
  const locale_t previous = classic != locale_t{} ? uselocale(classic) : locale_t{};
  const int length = std::vsnprintf(text, size, format, arguments);
  if (previous != locale_t{}) uselocale(previous);
  return length;
}

int QazFormat(char* text, size_t size, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int length = QazVFormat(text, size, format, arguments);
  va_end(arguments);
  return length;
}
