/*
 * Keeps the card's memory in pages of 64 KiB, splitting each access at page borders; only Write
 * creates pages.
 */
#include "sim/card_memory.h"

#include <algorithm>
#include <cstring>

namespace vexa::sim {

void CardMemory::Read(uint64_t offset, std::span<uint8_t> bytes) const {
  // The clamp keeps the offset from wrapping as it advances. Write stores nothing from mSize on,
  // so zeros are read there.
  for (offset = std::min(offset, mSize); !bytes.empty();) {
    const size_t start = offset % kPageSize;
    const size_t length = std::min(bytes.size(), kPageSize - start);
    if (const auto page = mPages.find(offset / kPageSize); page != mPages.end()) {
      std::memcpy(bytes.data(), page->second->data() + start, length);
    } else {
      std::memset(bytes.data(), 0, length);
    }
    offset += length;
    bytes = bytes.subspan(length);
  }
}

void CardMemory::Write(uint64_t offset, std::span<const uint8_t> bytes) {
  while (!bytes.empty() && offset < mSize) {
    const size_t start = offset % kPageSize;
    // For example, 100 bytes at offset 65500 go as 36 and then 64.
    const auto length = static_cast<size_t>(std::min<uint64_t>({bytes.size(), kPageSize - start, mSize - offset}));
    auto& page = mPages[offset / kPageSize];
    // make_unique zeroes the page, so the bytes around the written ones still read as 0.
    if (!page) page = std::make_unique<Page>();
    std::memcpy(page->data() + start, bytes.data(), length);
    offset += length;
    bytes = bytes.subspan(length);
  }
}

}  // namespace vexa::sim
