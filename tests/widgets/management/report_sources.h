#pragma once

#include <functional>
#include <string>
#include <vector>

#include "qaz/debug.h"

namespace vexa::test {

/// The source files that the reports made by `run` name.
inline std::vector<std::string> ReportSources(const std::function<void()>& run) {
  std::vector<std::string> files;
  QazDebug::EnableAll(QAZ_DebugSeverity_Debug);
  QazDebug::SetSink([&](const QazDebugMessage& message) { files.emplace_back(message.file); });
  run();
  QazDebug::SetSink({});
  QazDebug::EnableAll(QAZ_DebugSeverity_Off);
  return files;
}

}  // namespace vexa::test
