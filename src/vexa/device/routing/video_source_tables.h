#pragma once

#include <span>

#include "vexa/device/routing/video_source_map.h"

namespace vexa {

/// The video source tables of all boards.
std::span<const _VexaDeviceVideoSourceTable> VideoSourceTables();

}  // namespace vexa
