#include "tests/support/private_shared_memory.h"

#include <filesystem>
#include <random>

#include "qaz/memory.h"

namespace vexa::test {

PrivateSharedMemory::PrivateSharedMemory() : mPrefix("vexa-test-" + std::to_string(std::random_device()()) + "-") {
  QazMemory::SetSharedNamePrefix(mPrefix);
}

PrivateSharedMemory::~PrivateSharedMemory() {
  QazMemory::SetSharedNamePrefix("");
  std::error_code ignored;
  for (const auto& block : std::filesystem::directory_iterator("/dev/shm", ignored)) {
    if (block.path().filename().string().starts_with(mPrefix)) std::filesystem::remove(block, ignored);
  }
}

}  // namespace vexa::test
