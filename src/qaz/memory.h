#pragma once

#include <cstddef>
#include <string>

#include "qaz/status.h"

/// Memory that processes share by name. Every operation may be called from any thread.
class QazMemory {
 public:
  QazMemory() = delete;

  /// Maps the block of that name, creating it with `*size` zero bytes if there is none. `*size` receives the size of
  /// the block, which is its creator's and may be less than was asked for. Gives null on failure.
  static void* AllocateShared(size_t* size, const char* name);

  /// Unmaps a block. It keeps its content for other and later users.
  static QazStatus FreeShared(void* memory);

  /// Puts `prefix` before the names of later allocations, which keeps a simulation away from the machine's real blocks.
  static void SetSharedNamePrefix(std::string prefix);
};
