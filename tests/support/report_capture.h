#pragma once

#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>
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

}  // namespace vexa::test
