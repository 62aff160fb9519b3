#pragma once

#include <cstddef>

#include "vexa/common/table.h"
#include "vexa/common/video/video_format.h"

namespace vexa {

/// A table row for the consecutive formats from `first` to `last`.
template <typename Value>
struct FormatRun {
  VexaVideoFormat first;
  VexaVideoFormat last;
  Value value;
};

/// The first run that holds the format, or null.
template <typename Value, size_t N>
constexpr const FormatRun<Value>* FindRun(const FormatRun<Value> (&runs)[N], VexaVideoFormat format) {
  for (const auto& run : runs) {
    if (IsBetween(format, run.first, run.last)) return &run;
  }
  return nullptr;
}

}  // namespace vexa
