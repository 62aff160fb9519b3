#include "vexa/device/dma/dma_buffer.h"

#include <cstdlib>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"

namespace {

constexpr size_t kPageSize = 4096;

}  // namespace

VexaDmaBuffer::~VexaDmaBuffer() { Free(); }

void* VexaDmaBuffer::SetupAndGetBufferStart(uint32_t size) {
  if (size != 0 && size <= mSize) return mBuffer;
  Free();
  if (size == 0) return nullptr;

  void* buffer = nullptr;
  if (posix_memalign(&buffer, kPageSize, size) != 0) {
    QAZ_ERROR(VEXA_DebugUnit_DmaBuffer, "VexaDmaBuffer::GetBufferStart() posix_memalign(%lu) failed",
              static_cast<unsigned long>(size));
    return nullptr;
  }
  mBuffer = buffer;
  mSize = size;
  return mBuffer;
}

void VexaDmaBuffer::Free() {
  std::free(mBuffer);
  mBuffer = nullptr;
  mSize = 0;
}
