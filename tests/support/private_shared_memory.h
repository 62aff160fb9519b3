#pragma once

#include <string>

namespace vexa::test {

/// Until the end of the scope the blocks of QazMemory belong to this test (and to the processes that it forks). They
/// are removed afterwards.
class PrivateSharedMemory {
 public:
  PrivateSharedMemory();
  ~PrivateSharedMemory();
  PrivateSharedMemory(const PrivateSharedMemory&) = delete;
  PrivateSharedMemory& operator=(const PrivateSharedMemory&) = delete;

 private:
  std::string mPrefix;
};

}  // namespace vexa::test
