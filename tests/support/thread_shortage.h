#pragma once

#include <pthread.h>

namespace vexa::test {

/// Until the end of the scope the system refuses to start a thread.
class ThreadShortage {
 public:
  ThreadShortage();
  ~ThreadShortage();
  ThreadShortage(const ThreadShortage&) = delete;
  ThreadShortage& operator=(const ThreadShortage&) = delete;

 private:
  pthread_attr_t mDefaults{};
};

}  // namespace vexa::test
