/*
 * Formats text in two passes: the first only measures it, the second prints it into a string of
 * that length.
 */
#include "vexa/common/format.h"

#include <algorithm>
#include <cstdarg>

#include "qaz/format.h"

namespace vexa {

std::string Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int length = QazVFormat(nullptr, 0, format, arguments);
  va_end(arguments);

  // A negative length, which means failure, gives an empty string.
  std::string text(std::max(length, 0), '\0');
  // The first pass used up the list, so it has to be started again.
  va_start(arguments, format);
  QazVFormat(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace vexa
