# Sets VEXA_ATOMIC_LIBRARY to what 64-bit atomics need: libatomic on 32-bit PowerPC, nothing on x86-64.

include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
  #include <atomic>
  std::atomic<long long> counter;
  int main() { return counter++ != 0; }
]] VEXA_HAVE_INLINE_ATOMICS)

if(NOT VEXA_HAVE_INLINE_ATOMICS)
  set(VEXA_ATOMIC_LIBRARY -latomic)
endif()
