#pragma once

#include <cstdarg>
#include <cstddef>

/// vsnprintf and snprintf as the C locale prints: a floating-point number keeps its decimal point whatever LC_NUMERIC
/// the client set, so reports and register descriptions read the same in every locale. Same results as the standard
/// functions: the length of the whole text, and at most size - 1 characters and a terminator in `text`.
int QazVFormat(char* text, size_t size, const char* format, va_list arguments);
[[gnu::format(printf, 3, 4)]] int QazFormat(char* text, size_t size, const char* format, ...);
