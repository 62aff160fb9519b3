/*
 * Turns field accesses into masked accesses of the register cache, at the bank's base plus the
 * field's offset. Reads meet in ReadWord, which applies the bank's rule on what reaches the
 * caller's output; writes go through WriteMasked, apart from WriteNoCache, which calls the cache
 * directly.
 */
#include "vexa/device/registers/register_bank.h"

#include "vexa/device/driver/read_receipt.h"
#include "vexa/device/registers/register_cache.h"

namespace vexa {

QazStatus RegisterBank::WriteEach(std::initializer_list<FieldWrite> writes) const {
  for (const auto& [field, value] : writes) {
    if (const QazStatus status = Write(field, value); !Accepts(status)) return status;
  }
  // Other statuses that the rule accepts are reported as plain success too.
  return QAZ_STATUS_SUCCESS;
}

QazStatus RegisterBank::WriteTogether(std::initializer_list<FieldWrite> writes) const {
  if (writes.size() == 0) return QAZ_STATUS_SUCCESS;
  uint32_t word = 0;
  uint32_t mask = 0;
  for (const auto& [field, value] : writes) {
    word |= field.Pack(value);
    mask |= field.Mask();
  }
  // The first field's offset stands for the whole list, so every field must belong to that
  // register. The values are already in place, hence shift 0.
  return WriteMasked(writes.begin()->field.offset, word, mask, 0);
}

QazStatus RegisterBank::WriteNoCache(const Field& field, uint32_t value) const {
  if (mCache == nullptr) return QAZ_STATUS_NULL;
  return mCache->RegisterWriteNoCache(Number(field), value, field.Mask(), field.shift);
}

QazStatus RegisterBank::ReadMasked(uint32_t offset, uint32_t& value, uint32_t mask, uint32_t shift) const {
  return ReadWord(offset, value, mask, shift).status;
}

RegisterBank::WordRead RegisterBank::ReadWord(uint32_t offset, uint32_t& word, uint32_t mask, uint32_t shift) const {
  if (mCache == nullptr) return {QAZ_STATUS_NULL, false};
  if (mRule == Rule::kStraight) {
    // A cache of the client's own that answers a read itself gives no receipt; a word that it changed was written.
    const uint32_t own = word;
    const ReadReceipt receipt(&word);
    const QazStatus status = mCache->RegisterRead(mBase + offset, &word, mask, shift);
    return {status, QazSucceeded(status) || receipt.Written() || word != own};
  }
  // A local takes the answer, so a status that the rule rejects leaves `word` as the caller had
  // it.
  uint32_t bits = 0;
  const QazStatus status = mCache->RegisterRead(mBase + offset, &bits, mask, shift);
  if (!Accepts(status)) return {status, false};
  word = bits;
  return {status, true};
}

QazStatus RegisterBank::WriteMasked(uint32_t offset, uint32_t value, uint32_t mask, uint32_t shift) const {
  if (mCache == nullptr) return QAZ_STATUS_NULL;
  return mCache->RegisterWrite(mBase + offset, value, mask, shift);
}

}  // namespace vexa
