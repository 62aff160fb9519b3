#include "tests/support/report_capture.h"

#include <ostream>

namespace vexa::test {

void PrintTo(const Report& report, std::ostream* out) {
  *out << "unit " << report.unit << ", severity " << report.severity << ": " << report.text;
}

ReportCapture::ReportCapture(int severity) {
  QazDebug::SetSink([this](const QazDebugMessage& message) {
    const std::scoped_lock lock(mMutex);
    mReports.push_back({message.unit, message.severity, std::string(message.text)});
  });
  QazDebug::EnableAll(severity);
}

ReportCapture::~ReportCapture() {
  QazDebug::EnableAll(QAZ_DebugSeverity_Off);
  QazDebug::SetSink(nullptr);
}

std::vector<Report> ReportCapture::Reports() const {
  const std::scoped_lock lock(mMutex);
  return mReports;
}

std::vector<std::string> ReportCapture::Texts() const {
  std::vector<std::string> texts;
  for (const Report& report : Reports()) texts.push_back(report.text);
  return texts;
}

int ReportCapture::Count(std::string_view fragment) const {
  int count = 0;
  for (const Report& report : Reports()) count += report.text.find(fragment) != std::string::npos;
  return count;
}

void ReportCapture::Clear() {
  const std::scoped_lock lock(mMutex);
  mReports.clear();
}

}  // namespace vexa::test
