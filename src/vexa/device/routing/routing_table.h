#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "qaz/status.h"
#include "vexa/common/table.h"

namespace vexa {

/// The rows that a board has from a device version on. A table lists only the sources that it carries.
template <typename Row>
struct BoardTable {
  std::span<const Row> rows;
  uint32_t minimumVersion = 0;
  std::string_view boardName;
};

/// One board's rows, indexed by source: the lookup behind the video source, audio source and audio stream maps.
///
/// A `Row` has a `source`, a `select` value and a `description`; a default one is vacant and names source 0. Every
/// lookup gives QAZ_STATUS_NULL while no board is chosen, and writes its output only on success.
template <typename Row, size_t kSourceCount>
class RoutingTable {
 public:
  using Source = decltype(Row::source);

  /// Takes the board's earliest table, whatever the device's version, and lays over it each of its other tables that
  /// the version reaches. A board without a table leaves this one empty.
  void ChooseBoard(std::span<const BoardTable<Row>> tables, std::string_view boardName, uint32_t version) {
    mRows.clear();
    const BoardTable<Row>* base = nullptr;
    for (const auto& table : tables) {
      const uint32_t earliest = base ? base->minimumVersion : kUnreleasedVersion;
      if (table.boardName == boardName && table.minimumVersion < earliest) base = &table;
    }
    if (!base) return;

    mRows.resize(kSourceCount);
    Apply(*base);
    for (const auto& table : tables) {
      if (&table != base && table.boardName == boardName && table.minimumVersion <= version) Apply(table);
    }
  }

  /// The row at the source's index, which is vacant if the board lacks the source.
  QazStatus GetRow(Source source, const Row*& row) const {
    if (mRows.empty()) return QAZ_STATUS_NULL;
    const Row* found = RowAt(mRows, source);
    if (!found) return QAZ_STATUS_RANGE;
    row = found;
    return QAZ_STATUS_SUCCESS;
  }

  QazStatus GetSelect(Source source, uint32_t& select) const {
    const Row* row = nullptr;
    if (const QazStatus status = GetRow(source, row); QazFailed(status)) return status;
    if (row->source != source) return QAZ_STATUS_NULL;
    select = row->select;
    return QAZ_STATUS_SUCCESS;
  }

  QazStatus GetDescription(Source source, const char*& description) const {
    const Row* row = nullptr;
    if (const QazStatus status = GetRow(source, row); QazFailed(status)) return status;
    description = row->description;
    return QAZ_STATUS_SUCCESS;
  }

  /// The source of the lowest row that has this select value and that `accepts`. Vacant rows count.
  template <typename Predicate>
  QazStatus FindSource(uint32_t select, Source& source, Predicate accepts) const {
    if (mRows.empty()) return QAZ_STATUS_NULL;
    for (const Row& row : mRows) {
      if (row.select == select && accepts(row)) {
        source = row.source;
        return QAZ_STATUS_SUCCESS;
      }
    }
    return QAZ_STATUS_FAIL;
  }

  QazStatus FindSource(uint32_t select, Source& source) const {
    return FindSource(select, source, [](const Row&) { return true; });
  }

 private:
  /// A table from this version on can only be an overlay.
  static constexpr uint32_t kUnreleasedVersion = 9999;

  void Apply(const BoardTable<Row>& table) {
    for (const Row& row : table.rows) mRows[static_cast<size_t>(row.source)] = row;
  }

  std::vector<Row> mRows;
};

}  // namespace vexa
