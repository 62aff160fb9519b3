#pragma once

#include "qaz/debug.h"

namespace vexa::hdmi {

/// The block's reports name its source unit, whichever of its files makes them.
inline constexpr char kHdmi4kOutV2Source[] = "widgets/hdmi4koutv2widget";

}  // namespace vexa::hdmi

#define HDMI4K_OUT_V2_REPORT(unit, severity, ...) \
  QazDebug::Report(unit, severity, vexa::hdmi::kHdmi4kOutV2Source, __LINE__, __VA_ARGS__)
#define HDMI4K_OUT_V2_ERROR(unit, ...) HDMI4K_OUT_V2_REPORT(unit, QAZ_DebugSeverity_Error, __VA_ARGS__)
#define HDMI4K_OUT_V2_WARNING(unit, ...) HDMI4K_OUT_V2_REPORT(unit, QAZ_DebugSeverity_Warning, __VA_ARGS__)
#define HDMI4K_OUT_V2_INFO(unit, ...) HDMI4K_OUT_V2_REPORT(unit, QAZ_DebugSeverity_Info, __VA_ARGS__)
