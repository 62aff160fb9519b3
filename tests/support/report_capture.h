#pragma once

#include <iosfwd>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qaz/debug.h"

namespace vexa::test {

struct Report {
  int unit = 0;
  int severity = 0;
  std::string text;

  bool operator==(const Report&) const = default;
};

void PrintTo(const Report& report, std::ostream* out);

/// Collects the reports of every unit and thread until the end of the scope, and then turns all reports off.
class ReportCapture {
 public:
  /// Collects the reports of `severity` and the more urgent ones.
  explicit ReportCapture(int severity = QAZ_DebugSeverity_Debug);
  ~ReportCapture();
  ReportCapture(const ReportCapture&) = delete;
  ReportCapture& operator=(const ReportCapture&) = delete;

  std::vector<Report> Reports() const;
  std::vector<std::string> Texts() const;

  /// How many reports hold `fragment` in their text.
  int Count(std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }

  void Clear();

 private:
  mutable std::mutex mMutex;
  std::vector<Report> mReports;
};

/// The source that the reports of each unit name, for as long as it lives. It takes the place of any ReportCapture.
class SourceCapture {
 public:
  using Source = std::pair<int, std::string>;

  SourceCapture() {
    QazDebug::EnableAll(QAZ_DebugSeverity_Debug);
    QazDebug::SetSink([this](const QazDebugMessage& message) {
      const std::lock_guard lock(mMutex);
      mSources.emplace(message.unit, message.file);
    });
  }
  ~SourceCapture() {
    QazDebug::SetSink({});
    QazDebug::EnableAll(QAZ_DebugSeverity_Off);
  }
  SourceCapture(const SourceCapture&) = delete;
  SourceCapture& operator=(const SourceCapture&) = delete;

  std::set<Source> Sources() const {
    const std::lock_guard lock(mMutex);
    return mSources;
  }

 private:
  mutable std::mutex mMutex;
  std::set<Source> mSources;
};

}  // namespace vexa::test
