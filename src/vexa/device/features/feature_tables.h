#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "vexa/device/features/feature.h"

/// The feature tables, by their position in cVexaFeatureTableArray. A board that two processors see has a table for
/// each side (PPC for the embedded controller), and both include its base table.
enum _VexaFeatureTable : uint32_t {
  VEXA_FeatureTable_None = 0,
  VEXA_FeatureTable_AudioBufferDefault = 1,
  VEXA_FeatureTable_TamselMain = 2,
  VEXA_FeatureTable_Pelsk = 3,
  VEXA_FeatureTable_MorvU4K = 4,
  VEXA_FeatureTable_Gorrin = 5,
  VEXA_FeatureTable_GorrinPPC = 6,
  VEXA_FeatureTable_FrameBufferDefault = 7,
  VEXA_FeatureTable_Brackel = 8,
  VEXA_FeatureTable_BrackelBase = 9,
  VEXA_FeatureTable_BrackelPPC = 10,
  VEXA_FeatureTable_Sorvent = 11,
  VEXA_FeatureTable_Ostrander = 12,
  VEXA_FeatureTable_Velm = 13,
  VEXA_FeatureTable_Femu = 14,
  VEXA_FeatureTable_Yarrel = 15,
  VEXA_FeatureTable_YarrelBase = 16,
  VEXA_FeatureTable_YarrelPPC = 17,
  VEXA_FeatureTable_Glaw = 18,
  VEXA_FeatureTable_VirtualDevice = 19,
  VEXA_FeatureTable_Dunmo = 20,
  VEXA_FeatureTable_DunmoBase = 21,
};

/// What the values of a feature are.
enum _VexaFeatureType : uint32_t {
  VEXA_FeatureType_None = 0,
  VEXA_FeatureType_Boolean = 1,
  VEXA_FeatureType_Feature = 2,
  VEXA_FeatureType_Integer = 3,
  VEXA_FeatureType_String = 4,
  VEXA_FeatureType_Include = 5,
};

namespace vexa {

/// One feature and its values. A row fills exactly one of the lists, and that gives the feature its type.
struct FeatureRow {
  _VexaFeature feature = VEXA_Feature_None;
  std::initializer_list<uint64_t> integers = {};  ///< A negative number is held as its two's complement.
  std::initializer_list<const char*> strings = {};
  std::initializer_list<bool> booleans = {};
  std::initializer_list<_VexaFeature> features = {};
  std::initializer_list<_VexaFeatureTable> includes = {};  ///< Further tables to load at this point.
  uint32_t minimumVersion = 0;                             ///< The row applies to boards of this version and above.
};

using FeatureTable = std::span<const FeatureRow>;

/// The tables that a board hands to VexaDeviceFeatures::AddTable, in order and each with version 0.
using BoardFeatures = std::span<const _VexaFeatureTable>;

namespace detail {
template <_VexaFeatureTable... kTables>
inline constexpr std::array<_VexaFeatureTable, sizeof...(kTables)> kTableList = {kTables...};
}  // namespace detail

inline constexpr BoardFeatures kBrackelFeatures = detail::kTableList<VEXA_FeatureTable_Brackel>;
inline constexpr BoardFeatures kBrackelPPCFeatures = detail::kTableList<VEXA_FeatureTable_BrackelPPC>;
inline constexpr BoardFeatures kDunmoFeatures = detail::kTableList<VEXA_FeatureTable_Dunmo>;
inline constexpr BoardFeatures kFemuFeatures = detail::kTableList<VEXA_FeatureTable_Femu>;
inline constexpr BoardFeatures kGlawFeatures = detail::kTableList<VEXA_FeatureTable_Glaw>;
inline constexpr BoardFeatures kGorrinFeatures = detail::kTableList<VEXA_FeatureTable_GorrinPPC>;
inline constexpr BoardFeatures kMorvU4KFeatures = detail::kTableList<VEXA_FeatureTable_MorvU4K>;
inline constexpr BoardFeatures kOstranderFeatures = detail::kTableList<VEXA_FeatureTable_Ostrander>;
inline constexpr BoardFeatures kPelskFeatures = detail::kTableList<VEXA_FeatureTable_Pelsk>;
inline constexpr BoardFeatures kSorventFeatures = detail::kTableList<VEXA_FeatureTable_Sorvent>;
inline constexpr BoardFeatures kTamselFeatures = detail::kTableList<VEXA_FeatureTable_TamselMain>;
inline constexpr BoardFeatures kVelmFeatures = detail::kTableList<VEXA_FeatureTable_Velm>;
inline constexpr BoardFeatures kYarrelFeatures = detail::kTableList<VEXA_FeatureTable_Yarrel>;
inline constexpr BoardFeatures kYarrelPPCFeatures = detail::kTableList<VEXA_FeatureTable_YarrelPPC>;
inline constexpr BoardFeatures kQuibFeatures = detail::kTableList<>;
inline constexpr BoardFeatures kVirtualFeatures = detail::kTableList<>;

}  // namespace vexa

extern const vexa::FeatureTable cVexaAudioBufferDefaultFeatureTable;
extern const vexa::FeatureTable cVexaTamselMainFeatureTable;
extern const vexa::FeatureTable cVexaPelskFeatureTable;
extern const vexa::FeatureTable cVexaMorvU4KFeatureTable;
extern const vexa::FeatureTable cVexaGorrinFeatureTable;
extern const vexa::FeatureTable cVexaGorrinPPCFeatureTable;
extern const vexa::FeatureTable cVexaFrameBufferDefaultFeatureTable;
extern const vexa::FeatureTable cVexaBrackelFeatureTable;
extern const vexa::FeatureTable cVexaBrackelBaseFeatureTable;
extern const vexa::FeatureTable cVexaBrackelPPCFeatureTable;
extern const vexa::FeatureTable cVexaSorventFeatureTable;
extern const vexa::FeatureTable cVexaOstranderFeatureTable;
extern const vexa::FeatureTable cVexaVelmFeatureTable;
extern const vexa::FeatureTable cVexaFemuFeatureTable;
extern const vexa::FeatureTable cVexaYarrelFeatureTable;
extern const vexa::FeatureTable cVexaYarrelBaseFeatureTable;
extern const vexa::FeatureTable cVexaYarrelPPCFeatureTable;
extern const vexa::FeatureTable cVexaGlawFeatureTable;
extern const vexa::FeatureTable cVexaVirtualDeviceFeatureTable;
extern const vexa::FeatureTable cVexaDunmoFeatureTable;
extern const vexa::FeatureTable cVexaDunmoBaseFeatureTable;

/// Every table, indexed by _VexaFeatureTable. Position 0 is empty.
inline constexpr const vexa::FeatureTable* cVexaFeatureTableArray[22] = {
    nullptr,
    &cVexaAudioBufferDefaultFeatureTable,
    &cVexaTamselMainFeatureTable,
    &cVexaPelskFeatureTable,
    &cVexaMorvU4KFeatureTable,
    &cVexaGorrinFeatureTable,
    &cVexaGorrinPPCFeatureTable,
    &cVexaFrameBufferDefaultFeatureTable,
    &cVexaBrackelFeatureTable,
    &cVexaBrackelBaseFeatureTable,
    &cVexaBrackelPPCFeatureTable,
    &cVexaSorventFeatureTable,
    &cVexaOstranderFeatureTable,
    &cVexaVelmFeatureTable,
    &cVexaFemuFeatureTable,
    &cVexaYarrelFeatureTable,
    &cVexaYarrelBaseFeatureTable,
    &cVexaYarrelPPCFeatureTable,
    &cVexaGlawFeatureTable,
    &cVexaVirtualDeviceFeatureTable,
    &cVexaDunmoFeatureTable,
    &cVexaDunmoBaseFeatureTable,
};
