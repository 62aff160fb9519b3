#pragma once

// This replaces the program's `operator new`, so only one of its sources may include it.

#include <cstdlib>
#include <new>

namespace vexa::test {

/// The allocations of the calling thread.
inline thread_local size_t gAllocations = 0;

}  // namespace vexa::test

// NOLINTBEGIN(misc-definitions-in-headers)
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++vexa::test::gAllocations;
  return std::malloc(size != 0 ? size : 1);
}

void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
// NOLINTEND(misc-definitions-in-headers)
