#pragma once

#include <cstddef>
#include <span>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/table.h"

namespace vexa {

/// Bounds-checked access to a table whose row N describes value N of an enumeration and carries N as its `id`.
/// Value 0 means "none" and has no properties.
///
///     constexpr VocabularyTable kFormats{cFormatData, "VexaVideoFormatInfo::CheckVideoFormat - bad video format"};
///     return kFormats[format].rate;
template <typename Row>
class VocabularyTable {
 public:
  using Id = decltype(Row::id);

  /// `complaint` is reported, followed by the value, whenever a row turns out to carry another id than its index.
  template <size_t N>
  constexpr VocabularyTable(const Row (&rows)[N], const char* complaint) : mRows(rows), mComplaint(complaint) {}

  bool Has(Id id) const {
    const Row* row = RowAt(mRows, id);
    if (!row || id == Id{}) return false;
    if (row->id == id) return true;
    QAZ_WARNING(VEXA_DebugUnit_Vocabulary, "%s %d", mComplaint, static_cast<int>(id));
    return false;
  }

  /// The row of `id`, or a row of zeros if the table has none.
  const Row& operator[](Id id) const { return Has(id) ? mRows[static_cast<size_t>(id)] : kBlank; }

  /// The lowest value whose row matches, or 0.
  template <typename Predicate>
  Id FirstId(Predicate matches) const {
    for (const Row& row : mRows) {
      if (matches(row)) return row.id;
    }
    return Id{};
  }

 private:
  static constexpr Row kBlank{};

  std::span<const Row> mRows;
  const char* mComplaint;
};

}  // namespace vexa
