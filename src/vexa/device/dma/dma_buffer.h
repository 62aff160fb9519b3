#pragma once

#include <cstdint>

/// A page-aligned host buffer for DMA transfers, which grows on demand.
class VexaDmaBuffer {
 public:
  VexaDmaBuffer() = default;
  ~VexaDmaBuffer();
  VexaDmaBuffer(const VexaDmaBuffer&) = delete;
  VexaDmaBuffer& operator=(const VexaDmaBuffer&) = delete;

  /// A buffer of at least `size` bytes, or null if memory is short. Growing moves the buffer and loses its content. A
  /// size of 0 frees it.
  void* SetupAndGetBufferStart(uint32_t size);

 private:
  void Free();

  uint32_t mSize = 0;
  void* mBuffer = nullptr;
};
