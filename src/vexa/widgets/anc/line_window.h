#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "vexa/common/numeric.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

// Analog capture and chroma blanking pick their lines from a window: bit n of a word stands for its start line + n.
namespace vexa::anc {

inline constexpr uint32_t kWindowLines = 32;

/// The widget's operations that reach one window.
template <typename Widget>
struct LineWindow {
  QazStatus (Widget::*getStart)(uint32_t&);
  QazStatus (Widget::*getLines)(uint32_t&);
  QazStatus (Widget::*setLines)(uint32_t);
};

enum class LineEdit { kReplace, kAdd, kRemove };

/// The bits of the lines from `first` to `last` that lie in the window at `start`.
constexpr uint32_t WindowMask(uint32_t start, uint32_t first, uint32_t last) {
  if (last < start) return 0;
  const uint32_t lowBit = std::max(first, start) - start;
  const uint32_t highBit = std::min(last - start, kWindowLines - 1);
  return LowBits(highBit + 1) & ~LowBits(lowBit);
}

/// How MaskOfLines tells EditLines of a failed read: between them lies a virtual operation that returns only a mask.
inline thread_local QazStatus startLineStatus = QAZ_STATUS_SUCCESS;

/// A start line that cannot be read counts as 0. A null window has no lines.
template <typename Widget>
uint32_t MaskOfLines(Widget& widget, const LineWindow<Widget>* window, uint32_t first, uint32_t last) {
  if (window == nullptr) return 0;
  uint32_t start = 0;
  startLineStatus = (widget.*window->getStart)(start);
  return WindowMask(start, first, last);
}

/// A `last` of 0 means the line `first` alone. QAZ_STATUS_RANGE for a reversed range or a `which` without a window.
/// Otherwise success, or the failure of an access, which is reported all the same.
template <typename Widget, typename Which, size_t N>
QazStatus EditLines(Widget& widget, uint32_t (Widget::*makeMask)(Which, uint32_t, uint32_t),
                    const LineWindow<Widget> (&windows)[N], LineEdit edit, Which which, uint32_t first, uint32_t last) {
  if (last == 0) last = first;
  if (last < first) return QAZ_STATUS_RANGE;

  // The mask is asked for before the window is looked up, as a derived class that makes its own masks expects.
  startLineStatus = QAZ_STATUS_SUCCESS;
  const uint32_t mask = (widget.*makeMask)(which, first, last);
  const LineWindow<Widget>* window = RowAt(windows, which);
  if (window == nullptr) return QAZ_STATUS_RANGE;
  VEXA_TRY(startLineStatus);

  uint32_t lines = 0;
  if (edit != LineEdit::kReplace) VEXA_TRY((widget.*window->getLines)(lines));
  return SuccessUnlessFailed((widget.*window->setLines)(edit == LineEdit::kRemove ? lines & ~mask : lines | mask));
}

}  // namespace vexa::anc
