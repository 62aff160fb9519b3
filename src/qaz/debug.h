#pragma once

#include <functional>
#include <string_view>

enum QazDebugSeverity : int {
  QAZ_DebugSeverity_Off = -1,
  QAZ_DebugSeverity_Error = 3,
  QAZ_DebugSeverity_Warning = 4,
  QAZ_DebugSeverity_Notice = 5,
  QAZ_DebugSeverity_Info = 6,
  QAZ_DebugSeverity_Debug = 7,
};

/// One report, valid for the duration of the sink's call.
struct QazDebugMessage {
  int unit = 0;
  int severity = 0;
  const char* file = "";
  int line = 0;
  std::string_view text;
};

/// Diagnostic reports, by unit and severity. All are off until a client enables them, or until the environment
/// variable QAZ_DEBUG names the least urgent severity to show. Every operation may be called from any thread.
class QazDebug {
 public:
  using Sink = std::function<void(const QazDebugMessage&)>;

  static constexpr int kUnitCount = 256;

  QazDebug() = delete;

  /// Shows the reports of `severity` and the more urgent ones; QAZ_DebugSeverity_Off shows none.
  static void Enable(int unit, int severity);
  static void EnableAll(int severity);

  /// Chooses where reports go; an empty sink stands for standard error. The sink is called by one thread at a time.
  static void SetSink(Sink sink);

  /// Whether any report of the unit is shown.
  static bool IsActive(int unit);
  static bool IsActive(int unit, int severity);

  [[gnu::format(printf, 5, 6)]] static void Report(int unit, int severity, const char* file, int line,
                                                   const char* format, ...);
};

#define QAZ_REPORT(unit, severity, ...) QazDebug::Report(unit, severity, __FILE__, __LINE__, __VA_ARGS__)
#define QAZ_ERROR(unit, ...) QAZ_REPORT(unit, QAZ_DebugSeverity_Error, __VA_ARGS__)
#define QAZ_WARNING(unit, ...) QAZ_REPORT(unit, QAZ_DebugSeverity_Warning, __VA_ARGS__)
#define QAZ_INFO(unit, ...) QAZ_REPORT(unit, QAZ_DebugSeverity_Info, __VA_ARGS__)
