#pragma once

#include <cstdint>

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/device/registers/poll.h"

/// An error report of the block.
#define CONFIG_FPGA_ERROR(...)                                                                                    \
  QazDebug::Report(vexa::config_fpga::kUnit, QAZ_DebugSeverity_Error, vexa::config_fpga::kReportSource, __LINE__, \
                   __VA_ARGS__)

namespace vexa::config_fpga {

inline constexpr int kUnit = VEXA_DebugUnit_FpgaConfiguration;
// The source that the block's reports name.
inline constexpr const char* kReportSource = "widgets/configfpgawidget";
inline constexpr uint32_t kTransferTimeoutMs = 100;
inline constexpr uint32_t kWordBytes = 4;

// The byte count of a command that is answered with four bytes.
inline constexpr uint32_t kAnswered = 0;

// Callers address a flash linearly, whatever the distance of its pages on the bus.
struct FlashPart {
  constexpr uint32_t BusAddress(uint32_t linear) const { return linear / pageSize * pageStride + linear % pageSize; }

  constexpr QazStatus CheckRange(uint32_t address, uint32_t count) const {
    return address < size && count <= size - address ? QAZ_STATUS_SUCCESS : QAZ_STATUS_RANGE;
  }

  constexpr QazStatus CheckPages(uint32_t address, uint32_t count) const {
    VEXA_TRY(CheckAlignment(address, count, pageSize));
    return CheckRange(address, count);
  }

  static constexpr QazStatus CheckAlignment(uint32_t address, uint32_t count, uint32_t unit) {
    return address % unit == 0 && count % unit == 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_ALIGNMENT;
  }

  const char* name = "";  // In the feature tables.
  const char* role = "";  // In reports.
  uint32_t size = 0;
  uint32_t sectorSize = 0;
  uint32_t pageSize = 0;
  uint32_t pageStride = 0;
};

inline constexpr FlashPart kInSystemFlash{
    .name = "XC3S50AN", .role = "InSystem", .size = 0x21000, .sectorSize = 33792, .pageSize = 264, .pageStride = 512};
inline constexpr FlashPart kExternalFlash{.name = "S25FL128P",
                                          .role = "External",
                                          .size = 0x1000000,
                                          .sectorSize = 0x10000,
                                          .pageSize = 256,
                                          .pageStride = 256};

constexpr uint32_t WholeWords(uint32_t bytes) { return bytes & ~(kWordBytes - 1); }

// The data registers carry a buffer's first byte in their lowest bits.
constexpr uint32_t ReverseBytes(uint32_t word) {
  return word << 24 | (word & 0xFF00) << 8 | (word >> 8 & 0xFF00) | word >> 24;
}

// Passes a status on, and reports `text` if it is a failure.
inline QazStatus ReportFailure(QazStatus status, const char* text) {
  if (QazFailed(status)) CONFIG_FPGA_ERROR("%s", text);
  return status;
}

inline QazStatus Confirm(bool holds, const char* text) {
  return ReportFailure(holds ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL, text);
}

// Polls until more than `timeoutMs` have passed, and then reports `text`.
template <typename Look>
QazStatus Await(uint32_t timeoutMs, uint32_t sleepMs, const char* text, Look look) {
  PollLimit limit;
  if (timeoutMs != UINT32_MAX) limit.timeoutMs = timeoutMs + 1;
  if (sleepMs != 0) limit.sleepMs = sleepMs;
  QazStatus lastLook = QAZ_STATUS_SUCCESS;
  const QazStatus status = Poll(limit, [&](bool& done) { return lastLook = look(done); });
  VEXA_TRY(lastLook);
  return ReportFailure(status, text);
}

}  // namespace vexa::config_fpga
