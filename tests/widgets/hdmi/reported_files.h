#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "qaz/debug.h"

namespace vexa::test {

/// The source files that the reports of an operation name.
inline std::set<std::string> FilesReported(const std::function<void()>& operation) {
  std::mutex mutex;
  std::set<std::string> files;
  QazDebug::SetSink([&](const QazDebugMessage& message) {
    const std::lock_guard lock(mutex);
    files.insert(message.file);
  });
  QazDebug::EnableAll(QAZ_DebugSeverity_Debug);
  operation();
  QazDebug::EnableAll(QAZ_DebugSeverity_Off);
  QazDebug::SetSink({});
  return files;
}

}  // namespace vexa::test
