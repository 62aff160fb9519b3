#include "qaz/memory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <utility>

namespace {

// The clients of one device need not run as one user.
constexpr mode_t kReadWriteForAll = 0666;

struct SharedBlocks {
  std::mutex mutex;
  std::string namePrefix;
  std::map<void*, size_t> sizes;
};

// Never destroyed: static objects may still free their blocks while the process exits.
SharedBlocks& TheBlocks() {
  static SharedBlocks& blocks = *new SharedBlocks;
  return blocks;
}

// Gives a new block the wanted size. The answer is the size that the block has, or 0 on failure.
size_t SettleSize(int file, size_t wanted) {
  struct stat status = {};
  if (fstat(file, &status) != 0) return 0;
  if (status.st_size > 0) return static_cast<size_t>(status.st_size);
  fchmod(file, kReadWriteForAll);
  return ftruncate(file, static_cast<off_t>(wanted)) == 0 ? wanted : 0;
}

}  // namespace

void* QazMemory::AllocateShared(size_t* size, const char* name) {
  if (size == nullptr || *size == 0 || name == nullptr || *name == '\0') return nullptr;
  SharedBlocks& blocks = TheBlocks();
  const std::scoped_lock lock(blocks.mutex);

  const int file = shm_open(("/" + blocks.namePrefix + name).c_str(), O_RDWR | O_CREAT, kReadWriteForAll);
  if (file < 0) return nullptr;

  // Of two processes that create the block at once, only one may size it.
  flock(file, LOCK_EX);
  const size_t blockSize = SettleSize(file, *size);
  flock(file, LOCK_UN);

  void* memory = mmap(nullptr, blockSize, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
  close(file);
  if (memory == MAP_FAILED) return nullptr;

  blocks.sizes[memory] = blockSize;
  *size = blockSize;
  return memory;
}

QazStatus QazMemory::FreeShared(void* memory) {
  if (memory == nullptr) return QAZ_STATUS_NULL;
  SharedBlocks& blocks = TheBlocks();
  const std::scoped_lock lock(blocks.mutex);

  const auto block = blocks.sizes.extract(memory);
  if (block.empty()) return QAZ_STATUS_BAD_PARAM;
  return munmap(memory, block.mapped()) == 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

void QazMemory::SetSharedNamePrefix(std::string prefix) {
  const std::scoped_lock lock(TheBlocks().mutex);
  TheBlocks().namePrefix = std::move(prefix);
}
