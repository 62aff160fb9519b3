#pragma once

#include "qaz/debug.h"

// A board's reports name their source as the board's own unit of the library ("device/tamseldevice"), which the logs
// of every build share, in place of the path of the file that made them.
#define VEXA_BOARD_REPORT(source, unit, severity, ...) QazDebug::Report(unit, severity, source, __LINE__, __VA_ARGS__)
#define VEXA_BOARD_ERROR(source, unit, ...) VEXA_BOARD_REPORT(source, unit, QAZ_DebugSeverity_Error, __VA_ARGS__)
#define VEXA_BOARD_INFO(source, unit, ...) VEXA_BOARD_REPORT(source, unit, QAZ_DebugSeverity_Info, __VA_ARGS__)
