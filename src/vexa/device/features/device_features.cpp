/*
 * Resolves feature tables into one slot per feature, each pointing at the winning row, and answers
 * queries from those slots. Loading alternates between LoadTable, which finds a table by
 * identifier, and LoadRows, which fills slots and calls back for includes. The queries reach their
 * values through Row, which substitutes an empty row for an absent feature.
 */
#include "vexa/device/features/device_features.h"

#include <cstring>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

namespace {

// Bounds the recursion: depths 0 to 63 load, and a table reached at depth 64 fails.
constexpr int kMaxIncludeDepth = 64;
// Has static lifetime, so Row can return a reference to it.
constexpr vexa::FeatureRow kAbsent;

template <typename Value>
Value ValueAt(std::initializer_list<Value> values, uint32_t index) {
  const Value* value = vexa::RowAt(values, index);
  return value ? *value : Value{};
}

}  // namespace

QazStatus VexaDeviceFeatures::AddTable(_VexaFeatureTable table, uint32_t version) {
  return LoadTable(table, version, 0);
}

QazStatus VexaDeviceFeatures::AddRows(vexa::FeatureTable rows, uint32_t version) { return LoadRows(rows, version, 0); }

QazStatus VexaDeviceFeatures::LoadTable(_VexaFeatureTable table, uint32_t version, int depth) {
  if (depth >= kMaxIncludeDepth) {
    QAZ_ERROR(VEXA_DebugUnit_Features, "VexaDeviceFeatures::AddTable() table add exceeded maximum stack depth %d",
              kMaxIncludeDepth);
    return QAZ_STATUS_FAIL;
  }
  if (table >= mTables.size()) return QAZ_STATUS_RANGE;
  return mTables[table] ? LoadRows(*mTables[table], version, depth) : QAZ_STATUS_FAIL;
}

// Slots keep the address of each row after this returns, so `rows` must view storage that outlives
// the store.
QazStatus VexaDeviceFeatures::LoadRows(vexa::FeatureTable rows, uint32_t version, int depth) {
  for (const vexa::FeatureRow& row : rows) {
    if (row.feature > vexa::kLastFeature) return QAZ_STATUS_RANGE;
    const vexa::FeatureRow*& held = mSlots[row.feature];
    // For a board of version 2, rows with minimums 0, 1 and 3 leave the second one held: it beats
    // the first, and the third does not apply.
    if (row.minimumVersion > version || (held && held->minimumVersion >= row.minimumVersion)) continue;

    // An include row takes its slot before it is followed, which is what ends a cycle of includes.
    held = &row;
    // If a later include row replaces this one, the rows already brought in stay loaded.
    for (const _VexaFeatureTable table : row.includes) VEXA_TRY(LoadTable(table, version, depth + 1));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeviceFeatures::Clear() {
  mSlots.fill(nullptr);
  return QAZ_STATUS_SUCCESS;
}

bool VexaDeviceFeatures::QueryExist(_VexaFeature feature) const {
  return feature <= vexa::kLastFeature && mSlots[feature] != nullptr;
}

const vexa::FeatureRow& VexaDeviceFeatures::Row(_VexaFeature feature) const {
  // The qualified call bypasses overrides, so a subclass that reports more features cannot cause a
  // null slot to be dereferenced.
  return VexaDeviceFeatures::QueryExist(feature) ? *mSlots[feature] : kAbsent;
}

_VexaFeatureType VexaDeviceFeatures::QueryType(_VexaFeature feature) const {
  const vexa::FeatureRow& row = Row(feature);
  // The first non-empty list decides the type, so a row is expected to fill only one.
  if (!std::empty(row.integers)) return VEXA_FeatureType_Integer;
  if (!std::empty(row.strings)) return VEXA_FeatureType_String;
  if (!std::empty(row.booleans)) return VEXA_FeatureType_Boolean;
  if (!std::empty(row.features)) return VEXA_FeatureType_Feature;
  if (!std::empty(row.includes)) return VEXA_FeatureType_Include;
  return VEXA_FeatureType_None;
}

uint32_t VexaDeviceFeatures::QueryNumValues(_VexaFeature feature) const {
  const vexa::FeatureRow& row = Row(feature);
  return static_cast<uint32_t>(row.integers.size() + row.strings.size() + row.booleans.size() + row.features.size() +
                               row.includes.size());
}

uint32_t VexaDeviceFeatures::QueryValueSize(_VexaFeature feature, uint32_t index) const {
  const vexa::FeatureRow& row = Row(feature);
  if (index < row.integers.size()) return sizeof(uint64_t);
  if (index < row.booleans.size()) return sizeof(bool);
  if (index < row.includes.size()) return sizeof(_VexaFeatureTable);
  // Reached for strings, feature lists and indexes past the end; the last two find no text and
  // give 0.
  const char* text = ValueAt(row.strings, index);
  return text ? static_cast<uint32_t>(std::strlen(text)) : 0;
}

uint64_t VexaDeviceFeatures::QueryInteger(_VexaFeature feature, uint32_t index) const {
  return ValueAt(Row(feature).integers, index);
}

bool VexaDeviceFeatures::QueryBoolean(_VexaFeature feature, uint32_t index) const {
  return ValueAt(Row(feature).booleans, index);
}

const char* VexaDeviceFeatures::QueryString(_VexaFeature feature, uint32_t index) const {
  return ValueAt(Row(feature).strings, index);
}

_VexaFeature VexaDeviceFeatures::QueryFeature(_VexaFeature feature, uint32_t index) const {
  return ValueAt(Row(feature).features, index);
}

const char* VexaDeviceFeatures::QueryName(_VexaFeature feature) const {
  return vexa::FeatureName(Row(feature).feature);
}
