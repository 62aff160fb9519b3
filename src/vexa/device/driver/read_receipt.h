#pragma once

#include <cstdint>

namespace vexa {

/// Tells whether a register read wrote a word. A failed status alone cannot: a message that the driver answered with a
/// failure carries the driver's answer, one that the transport never delivered carries nothing. Whoever stores a read's
/// answer says so through `StoreReadAnswer`; a receipt held on the reading thread while the read runs learns whether it
/// was its own word. Receipts nest, so a read made inside another read is told apart.
class ReadReceipt {
 public:
  explicit ReadReceipt(const uint32_t* word);
  ~ReadReceipt();
  ReadReceipt(const ReadReceipt&) = delete;
  ReadReceipt& operator=(const ReadReceipt&) = delete;

  bool Written() const { return mWritten; }

  static void Stored(const uint32_t* word);

 private:
  static thread_local ReadReceipt* tInnermost;

  const uint32_t* mWord;
  ReadReceipt* mOuter;
  bool mWritten = false;
};

/// Hands a register read's answer to a caller who asked for it.
inline void StoreReadAnswer(uint32_t* value, uint32_t answer) {
  if (value == nullptr) return;
  *value = answer;
  ReadReceipt::Stored(value);
}

}  // namespace vexa
