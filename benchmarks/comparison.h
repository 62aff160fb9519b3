#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace vexa::bench {

/// An operation of the library, and the least that the same job could cost. Defining one at namespace scope adds the
/// line `NAME measured floor ratio` to the output, with the two times in nanoseconds an iteration.
struct Comparison {
  using Function = void(benchmark::State&);

  Comparison(const std::string& name, Function* measured, Function* floor);
};

/// Ends the benchmark with an error unless `holds`, and returns it. The program then fails instead of printing a time.
inline bool Require(benchmark::State& state, bool holds, const char* failure) {
  if (!holds) state.SkipWithError(failure);
  return holds;
}

}  // namespace vexa::bench
