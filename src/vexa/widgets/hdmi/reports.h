#pragma once

#include "qaz/debug.h"

// The FPGA HDMI blocks report under the names that their source files have always had for clients that filter by them,
// rather than under this project's paths.
#define VEXA_HDMI_REPORT(file, unit, severity, ...) QazDebug::Report(unit, severity, file, __LINE__, __VA_ARGS__)
#define VEXA_HDMI_ERROR(file, unit, ...) VEXA_HDMI_REPORT(file, unit, QAZ_DebugSeverity_Error, __VA_ARGS__)
#define VEXA_HDMI_WARNING(file, unit, ...) VEXA_HDMI_REPORT(file, unit, QAZ_DebugSeverity_Warning, __VA_ARGS__)
#define VEXA_HDMI_INFO(file, unit, ...) VEXA_HDMI_REPORT(file, unit, QAZ_DebugSeverity_Info, __VA_ARGS__)
