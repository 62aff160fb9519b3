#include "tests/support/thread_shortage.h"

#include <cstdint>

namespace vexa::test {

// No address space has room for a stack of this size.
constexpr size_t kImpossibleStackSize = SIZE_MAX - 0xFFFFFF;

ThreadShortage::ThreadShortage() {
  pthread_getattr_default_np(&mDefaults);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kImpossibleStackSize);
  pthread_setattr_default_np(&attributes);
  pthread_attr_destroy(&attributes);
}

ThreadShortage::~ThreadShortage() {
  pthread_setattr_default_np(&mDefaults);
  pthread_attr_destroy(&mDefaults);
}

}  // namespace vexa::test
