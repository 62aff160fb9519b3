#include "vexa/device/interrupts/interrupt_vector.h"

#include <algorithm>
#include <bit>

#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/device/features/device_features.h"

using vexa::InterruptRow;
using vexa::InterruptTable;

namespace {

constexpr uint32_t kBaseVersionLimit = 9999;

// The board's own version plays no role: a board older than its first table still gets that one.
const _VexaDeviceInterruptTable* FindBase(std::span<const _VexaDeviceInterruptTable> entries, std::string_view name) {
  const _VexaDeviceInterruptTable* base = nullptr;
  for (const auto& entry : entries) {
    const uint32_t lowest = base != nullptr ? base->minimumVersion : kBaseVersionLimit;
    if (entry.boardName == name && entry.minimumVersion < lowest) base = &entry;
  }
  return base;
}

void Overlay(InterruptTable& table, const _VexaDeviceInterruptTable& overlay) {
  for (const InterruptRow& row : std::span(overlay.table, std::min<size_t>(overlay.count, table.size()))) {
    if (vexa::RowAt(table, row.source) != nullptr) table[row.source] = row;
  }
}

}  // namespace

QazStatus VexaInterruptVector::Initialize(VexaDeviceFeatures* features, std::string boardName, uint32_t version) {
  if (features == nullptr) return QAZ_STATUS_NULL;
  mFeatures = features;
  mTable.reset();

  const _VexaDeviceInterruptTable* base = FindBase(mTables, boardName);
  if (base == nullptr) return QAZ_STATUS_SUCCESS;

  mTable.emplace();
  std::copy_n(base->table, mTable->size(), mTable->begin());
  for (const auto& entry : mTables) {
    if (&entry != base && entry.boardName == boardName && entry.minimumVersion <= version) Overlay(*mTable, entry);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptVector::SetSource(VexaInterruptSource source) {
  unsigned long long mask = 0;
  VEXA_TRY(SourceToMask(source, mask));
  mMask |= mask;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptVector::ClearSource(VexaInterruptSource source) {
  unsigned long long mask = 0;
  VEXA_TRY(SourceToMask(source, mask));
  mMask &= ~mask;
  return QAZ_STATUS_SUCCESS;
}

bool VexaInterruptVector::IsSource(VexaInterruptSource source) const {
  unsigned long long mask = 0;
  return QazSucceeded(SourceToMask(source, mask)) && (mMask & mask) != 0;
}

QazStatus VexaInterruptVector::SetMask(unsigned long long mask) {
  mMask = mask;
  return QAZ_STATUS_SUCCESS;
}

unsigned long long VexaInterruptVector::GetMask() const { return mMask; }

QazStatus VexaInterruptVector::ClearMask() {
  mMask = 0;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptVector::SourceToMask(VexaInterruptSource source, unsigned long long& mask) const {
  if (!mTable) return QAZ_STATUS_NULL;
  mask = 0;

  const InterruptRow* row = vexa::RowAt(*mTable, source);
  if (row == nullptr) return QAZ_STATUS_RANGE;
  const auto feature = static_cast<_VexaFeature>(row->feature);
  if (!mFeatures->QueryExist(feature) || row->index >= mFeatures->QueryNumValues(feature)) return QAZ_STATUS_NO_FEATURE;
  mask = mFeatures->QueryInteger(feature, row->index);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptVector::SourceToIndex(VexaInterruptSource source, uint32_t& index) const {
  unsigned long long mask = 0;
  VEXA_TRY(SourceToMask(source, mask));
  return MaskToIndex(mask, index);
}

QazStatus VexaInterruptVector::MaskToIndex(unsigned long long mask, uint32_t& index) const {
  index = mask != 0 ? std::countr_zero(mask) : 0;
  return mask != 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}
