#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qaz/status.h"
#include "vexa/device/routing/routing_table.h"
#include "vexa/device/routing/video_source.h"

namespace vexa {

/// The bus of the main crosspoint, on which a widget selects unless its board gives it another.
inline constexpr char kMainBus[] = "Main_Bus";

}  // namespace vexa

/// What a board's video crosspoint knows of one source.
struct _VexaVideoSourceElement {
  VexaVideoSource source = VEXA_VideoSource_Unused;
  uint32_t select = 0;
  std::string_view bus = vexa::kMainBus;  ///< The bus on which `select` means this source.
  const char* description = "Unused";
};

using _VexaDeviceVideoSourceTable = vexa::BoardTable<_VexaVideoSourceElement>;

/// Translates between video sources and the select values of one board's crosspoint.
///
/// A lookup writes its output only on success, and may run on any thread. It gives QAZ_STATUS_NULL if the board has no
/// table and QAZ_STATUS_RANGE for a value that is no source.
class VexaVideoSourceMap {
 public:
  virtual ~VexaVideoSourceMap() = default;

  /// Chooses the board's table. Succeeds even if it has none.
  virtual QazStatus Initialize(std::string boardName, uint32_t version);

  /// The select value of a source: QAZ_STATUS_NULL if the board lacks it, QAZ_STATUS_FAIL if it is on another bus. No
  /// source and black give 0 on every bus of every board, even where 0 selects an input.
  QazStatus MapVideoSource(VexaVideoSource source, const std::string& bus, uint32_t& select) const;

  /// The lowest source that has this select value on this bus, else QAZ_STATUS_FAIL. On the main bus 0 is no source.
  QazStatus MapVideoSource(uint32_t select, const std::string& bus, VexaVideoSource& source) const;

  /// The lowest source that has this select value on any bus, else QAZ_STATUS_FAIL. 0 is always no source.
  QazStatus MapVideoSource(uint32_t select, VexaVideoSource& source) const;

  /// The display text of a source, "Unused" if the board lacks it. Several sources may share a text.
  QazStatus GetVideoSourceDescription(VexaVideoSource source, const char*& description) const;

 private:
  vexa::RoutingTable<_VexaVideoSourceElement, VEXA_VideoSource_Count> mTable;
};
