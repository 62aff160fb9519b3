#pragma once

#include "qaz/debug.h"

// The sequencer and its tracks name the source of a report by its unit ("sequencer/videotrack"), which the logs of
// every build of the library share, in place of the path of the file that made it.
#define VEXA_SEQUENCER_REPORT(source, unit, severity, ...) \
  QazDebug::Report(unit, severity, source, __LINE__, __VA_ARGS__)
#define VEXA_SEQUENCER_ERROR(source, unit, ...) \
  VEXA_SEQUENCER_REPORT(source, unit, QAZ_DebugSeverity_Error, __VA_ARGS__)
#define VEXA_SEQUENCER_WARNING(source, unit, ...) \
  VEXA_SEQUENCER_REPORT(source, unit, QAZ_DebugSeverity_Warning, __VA_ARGS__)
#define VEXA_SEQUENCER_INFO(source, unit, ...) VEXA_SEQUENCER_REPORT(source, unit, QAZ_DebugSeverity_Info, __VA_ARGS__)
