#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

/// A write cursor over a caller's buffer. It checks no bounds. Each write advances it.
class QazByteStream {
 public:
  QazByteStream(void* buffer, size_t position) : mBuffer(static_cast<uint8_t*>(buffer)), mPosition(position) {}

  uint8_t* Buffer() const { return mBuffer; }

  /// Bytes from the start of the buffer.
  size_t Pos() const { return mPosition; }
  void Seek(size_t position) { mPosition = position; }

  /// Writes `count` copies of a byte.
  void Set(uint8_t value, size_t count) {
    std::fill_n(mBuffer + mPosition, count, value);
    mPosition += count;
  }

  void Write(const void* data, size_t count) {
    std::copy_n(static_cast<const uint8_t*>(data), count, mBuffer + mPosition);
    mPosition += count;
  }

  void Write8(uint8_t value) { mBuffer[mPosition++] = value; }

  void Write16BE(uint16_t value) {
    Write8(static_cast<uint8_t>(value >> 8));
    Write8(static_cast<uint8_t>(value));
  }

  void Write32BE(uint32_t value) {
    Write16BE(static_cast<uint16_t>(value >> 16));
    Write16BE(static_cast<uint16_t>(value));
  }

 private:
  uint8_t* mBuffer;
  size_t mPosition;
};
