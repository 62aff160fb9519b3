#include "qaz/debug.h"

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "qaz/format.h"

namespace {

struct Reports {
  Reports() {
    const char* setting = std::getenv("QAZ_DEBUG");
    const int severity = setting != nullptr ? std::atoi(setting) : QAZ_DebugSeverity_Off;
    for (auto& threshold : thresholds) threshold = severity;
  }

  std::array<std::atomic<int>, QazDebug::kUnitCount> thresholds;
  std::recursive_mutex sinkMutex;
  QazDebug::Sink sink;
};

// Never destroyed: static objects and threads may still report while the process exits.
Reports& TheReports() {
  static Reports& reports = *new Reports;
  return reports;
}

bool IsUnit(int unit) { return unit >= 0 && unit < QazDebug::kUnitCount; }

void WriteToStandardError(const QazDebugMessage& message) {
  std::string_view text = message.text;
  if (text.ends_with('\n')) text.remove_suffix(1);
  std::fprintf(stderr, "%s:%d [unit %d, severity %d] %.*s\n", message.file, message.line, message.unit,
               message.severity, static_cast<int>(text.size()), text.data());
}

}  // namespace

void QazDebug::Enable(int unit, int severity) {
  if (IsUnit(unit)) TheReports().thresholds[unit] = severity;
}

void QazDebug::EnableAll(int severity) {
  for (auto& threshold : TheReports().thresholds) threshold = severity;
}

void QazDebug::SetSink(Sink sink) {
  const std::scoped_lock lock(TheReports().sinkMutex);
  TheReports().sink = std::move(sink);
}

bool QazDebug::IsActive(int unit) { return IsActive(unit, 0); }

bool QazDebug::IsActive(int unit, int severity) {
  return IsUnit(unit) && severity <= TheReports().thresholds[unit].load(std::memory_order_relaxed);
}

void QazDebug::Report(int unit, int severity, const char* file, int line, const char* format, ...) {
  if (!IsActive(unit, severity)) return;

  char text[1024] = "";
  va_list arguments;
  va_start(arguments, format);
  QazVFormat(text, sizeof text, format, arguments);
  va_end(arguments);

  const QazDebugMessage message{.unit = unit, .severity = severity, .file = file, .line = line, .text = text};
  Reports& reports = TheReports();
  const std::scoped_lock lock(reports.sinkMutex);
  if (reports.sink) {
    reports.sink(message);
  } else {
    WriteToStandardError(message);
  }
}
