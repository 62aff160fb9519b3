#pragma once

#include <tuple>

#include "qaz/status.h"

namespace vexa::fuzz {

template <typename Object, typename Owner, typename Output>
void QueryOne(Object& object, QazStatus (Owner::*getter)(Output&) const) {
  Output output{};
  std::ignore = (object.*getter)(output);
}

/// Calls each of the getters, which have one output. Any status will do: the sanitizers are the judges.
template <typename Object, typename... Getters>
void Query(Object& object, Getters... getters) {
  (QueryOne(object, getters), ...);
}

}  // namespace vexa::fuzz
