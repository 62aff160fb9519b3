/*
 * Keeps a per-thread chain of receipts, innermost first, and marks every one watching the stored
 * word. Receipts must be destroyed in reverse order of construction.
 */
#include "vexa/device/driver/read_receipt.h"

namespace vexa {

thread_local ReadReceipt* ReadReceipt::tInnermost = nullptr;

ReadReceipt::ReadReceipt(const uint32_t* word) : mWord(word), mOuter(tInnermost) { tInnermost = this; }

ReadReceipt::~ReadReceipt() { tInnermost = mOuter; }

void ReadReceipt::Stored(const uint32_t* word) {
  for (ReadReceipt* receipt = tInnermost; receipt != nullptr; receipt = receipt->mOuter) {
    if (receipt->mWord == word) receipt->mWritten = true;
  }
}

}  // namespace vexa
