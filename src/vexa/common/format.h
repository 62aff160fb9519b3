#pragma once

#include <string>

namespace vexa {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

}  // namespace vexa
