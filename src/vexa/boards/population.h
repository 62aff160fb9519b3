#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "vexa/device/device.h"
#include "vexa/device/features/feature_tables.h"
#include "vexa/device/widget.h"

// A board is a table of WidgetRow, in the order in which its widgets are created.
namespace vexa {

template <typename Widget>
std::unique_ptr<VexaWidget> Create() {
  return std::make_unique<Widget>();
}

/// The instances of a row: `count` of them from `first` on, or fewer if the row is counted and its feature has fewer.
struct Instances {
  uint32_t first = 0;
  uint32_t count = UINT32_MAX;
  bool counted = true;
  _VexaFeature counter = VEXA_Feature_None;  ///< Counts in place of the row's feature.
};

/// As far as the feature has values.
constexpr Instances Counted(uint32_t first, uint32_t count = UINT32_MAX) { return {first, count, true}; }
/// As far as another block's feature has values.
constexpr Instances AsManyAs(_VexaFeature counter) { return {.counter = counter}; }
/// Whatever the feature table says.
constexpr Instances Exactly(uint32_t count, uint32_t first = 0) { return {first, count, false}; }

/// The description of each instance of a row. A plain text describes them all.
struct Description {
  constexpr Description(const char* wording = nullptr) : text(wording) {}

  /// For the row's `position`-th instance.
  std::string For(uint32_t position) const;

  const char* text;
  uint32_t firstNumber = 1;
  std::span<const char* const> words;
};

/// "%u" in the text counts up from `firstNumber` through the row.
constexpr Description Numbered(const char* text, uint32_t firstNumber = 1) {
  Description description(text);
  description.firstNumber = firstNumber;
  return description;
}

/// "%s" in the text takes each of the words in turn.
constexpr Description Worded(const char* text, std::span<const char* const> words) {
  Description description(text);
  description.words = words;
  return description;
}

struct WidgetRow {
  /// Some instances of the same kind, under their own name and, if one is given, description.
  constexpr WidgetRow As(Instances some, const char* ownName, Description ownDescription = {}) const {
    WidgetRow row = *this;
    row.instances = some;
    row.name = ownName;
    if (ownDescription.text != nullptr) row.description = ownDescription;
    return row;
  }
  /// The same row, of which the index of a count-driven board names `count` instances.
  constexpr WidgetRow Indexing(uint32_t count) const {
    WidgetRow row = *this;
    row.indexed = count;
    return row;
  }

  VexaWidgetType type = VEXA_WidgetType_Unknown;
  std::unique_ptr<VexaWidget> (*create)() = nullptr;
  /// Counts the instances and gives their register offsets. None leaves the offset 0.
  _VexaFeature feature = VEXA_Feature_None;
  /// What the feature's values count from; None for absolute values.
  _VexaFeature base = VEXA_Feature_VideoRegisterBase;
  Instances instances = {};
  /// Null leaves the widget unnamed.
  const char* name = nullptr;
  Description description = {};
  /// One for each instance of the row, or none for the main bus.
  std::initializer_list<const char*> buses = {};
  /// Runs on each widget once it is mapped.
  void (*adjust)(VexaDevice& device, VexaWidget& widget) = nullptr;
  /// Hands each widget, before it is mapped, to the one that drives it; then with null if the mapping fails, since the
  /// device deletes a widget that it could not map.
  void (*handOver)(VexaDevice& device, VexaWidget* widget, uint32_t instance) = nullptr;
  /// Its instances are created in the passes of the row before, each after that row's of the same pass.
  bool inPassesOfPrevious = false;
  /// The instances, from the first, that the index of a count-driven board names: those of the board's design, however
  /// many the table counts. A widget beyond them keeps its defaults.
  uint32_t indexed = 1;
};

/// Loads a board's feature table, with every row of it.
[[nodiscard]] QazStatus AddFeatures(VexaDevice& device, _VexaFeatureTable table);

/// Creates and maps the widgets of every row, up to the first that fails. NameWidgets or IndexWidgets completes them.
[[nodiscard]] QazStatus MapWidgets(VexaDevice& device, std::span<const WidgetRow> rows);

/// Gives the mapped widgets of every row their names, descriptions and register offsets, as many as the table counts.
void NameWidgets(VexaDevice& device, std::span<const WidgetRow> rows);

/// The same for the instances that each row indexes, whatever the table counts; an instance not mapped is passed over.
void IndexWidgets(VexaDevice& device, std::span<const WidgetRow> rows);

/// Both at once, with each widget named before it is mapped, and each row's count read once.
[[nodiscard]] QazStatus MapNamedWidgets(VexaDevice& device, std::span<const WidgetRow> rows);

/// Gives a board its allocator of card memory, as large as its feature table says.
[[nodiscard]] QazStatus CreateMemoryMapper(VexaDevice& device, std::unique_ptr<VexaBufferMemoryMgr>& mapper);

}  // namespace vexa
