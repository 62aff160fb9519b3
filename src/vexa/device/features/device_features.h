#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "qaz/status.h"
#include "vexa/device/features/feature.h"
#include "vexa/device/features/feature_tables.h"

/// What one board has, and where: register bases, instance counts, sizes, codes and names, by feature and value index.
///
/// A board loads its table once, while it initialises. After that the store is only read, from any thread. A query
/// never fails: an absent feature, one of another type and an index past the last value all answer 0, false or null,
/// so ask QueryExist or QueryNumValues first where 0 is a meaningful value.
class VexaDeviceFeatures {
 public:
  VexaDeviceFeatures() = default;
  /// A store whose table identifiers index `tables`, which must outlive it, in place of cVexaFeatureTableArray.
  explicit VexaDeviceFeatures(std::span<const vexa::FeatureTable* const> tables) : mTables(tables) {}
  virtual ~VexaDeviceFeatures() = default;

  /// Loads the rows that apply to a board of `version`, following includes depth first. Of several rows for one
  /// feature the one with the highest minimum version is held, and among equals the first loaded. A failure keeps the
  /// rows loaded before it.
  virtual QazStatus AddTable(_VexaFeatureTable table, uint32_t version);
  /// As AddTable, for rows of the caller's own. They are not copied and must outlive the store.
  QazStatus AddRows(vexa::FeatureTable rows, uint32_t version);
  virtual QazStatus Clear();

  virtual bool QueryExist(_VexaFeature feature) const;
  virtual _VexaFeatureType QueryType(_VexaFeature feature) const;
  /// For the feature of a block kind, the number of its instances.
  virtual uint32_t QueryNumValues(_VexaFeature feature) const;
  /// In bytes; a string counts without its terminator, and the values of a feature list answer 0.
  virtual uint32_t QueryValueSize(_VexaFeature feature, uint32_t index) const;
  virtual uint64_t QueryInteger(_VexaFeature feature, uint32_t index) const;
  virtual bool QueryBoolean(_VexaFeature feature, uint32_t index) const;
  virtual const char* QueryString(_VexaFeature feature, uint32_t index) const;
  virtual _VexaFeature QueryFeature(_VexaFeature feature, uint32_t index) const;
  /// The enumerator as text, "VEXA_Feature_VideoRegisterBase".
  virtual const char* QueryName(_VexaFeature feature) const;

 private:
  QazStatus LoadTable(_VexaFeatureTable table, uint32_t version, int depth);
  QazStatus LoadRows(vexa::FeatureTable rows, uint32_t version, int depth);
  /// The row held for the feature, or a row without values.
  const vexa::FeatureRow& Row(_VexaFeature feature) const;

  std::span<const vexa::FeatureTable* const> mTables = cVexaFeatureTableArray;
  std::array<const vexa::FeatureRow*, vexa::kLastFeature + 1> mSlots{};
};
