/*
 * Reports what the board is running and its serial number. The firmware and expansion versions,
 * and the expansion dates, come from words in the control widget; the firmware date and the serial
 * number come from the flash behind the main configuration block. The audio and video FPGAs share
 * VersionOf and DateOf and differ in the Expansion table they pass. The text methods have no
 * status to return, so a failure shows as an unknown value in the string, and ReadSerialNumber
 * returns a status instead.
 */
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "vexa/boards/board_reports.h"
#include "vexa/boards/tamsel_device.h"
#include "vexa/boards/tamsel_layout.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/status.h"
#include "vexa/widgets/management/config_fpga_widget.h"
#include "vexa/widgets/management/tamsel_control_widget.h"

using namespace vexa::tamsel;

namespace {

constexpr auto kUnit = VEXA_DebugUnit_Device;

constexpr uint32_t kVersionNumber = 0xFFF;
// Three bits, and GetFirmwareVersion wants all of them set.
constexpr uint32_t kSafeBoot = 0xB0000000;
// The header, its padding and the sync bytes must fit in this many bytes, or parseBitfileHeader
// rejects them.
constexpr uint32_t kHeaderBytes = 256;
constexpr uint8_t kErased = 0xFF;

/// Puts a word's lowest nibbles, each as a decimal number, in the places of the form's '#'.
std::string Spell(uint32_t word, std::string_view form) {
  auto nibbles = std::ranges::count(form, '#');
  std::string text;
  // The shift binds tighter than the mask, and nibbles counts down to 0 at the last '#'. With
  // "####/##/##" the first shift is 28 and the last 0, so 0x20140307 becomes "2014/03/07". A
  // nibble above 9 takes two characters.
  for (const char place : form) text += place == '#' ? std::to_string(word >> 4 * --nibbles & 0xF) : std::string{place};
  return text;
}

}  // namespace

/// What the control block knows about one expansion FPGA.
struct VexaTamselDevice::Expansion {
  // One readable word: the getter to call, and the message for when it fails. Read logs that
  // message but leaves mStatusText alone, unlike ReportError.
  struct Word {
    bool Read(const char* operation, VexaTamselControlWidget& control, uint32_t& value) const {
      if (QazSucceeded((control.*getter)(value))) return true;
      VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: %s", operation, failure);
      return false;
    }

    QazStatus (VexaTamselControlWidget::*getter)(uint32_t&);
    const char* failure;
  };

  Word version;
  Word date;
  Word time;
};

// The entries are matched by position to version, date and time. The three have the same type, so
// a swapped pair would still compile.
constexpr VexaTamselDevice::Expansion VexaTamselDevice::kAudioExpansion = {
    {&VexaTamselControlWidget::GetAEFirmwareVersion, "failed to read ae firmware version number"},
    {&VexaTamselControlWidget::GetAEFirmwareDate, "failed to read ae firmware date"},
    {&VexaTamselControlWidget::GetAEFirmwareTime, "failed to read ae firmware time"},
};

constexpr VexaTamselDevice::Expansion VexaTamselDevice::kVideoExpansion = {
    {&VexaTamselControlWidget::GetVEFirmwareVersion, "failed to read ve firmware version number"},
    {&VexaTamselControlWidget::GetVEFirmwareDate, "failed to read ae ve firmware date"},
    {&VexaTamselControlWidget::GetVEFirmwareTime, "failed to read ae ve firmware time"},
};

void VexaTamselDevice::ReportError(const char* operation, const char* text) {
  // Replaces the earlier text, whereas the loading and link code appends to it.
  mStatusText = text;
  VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: %s", operation, text);
}

VexaTamselControlWidget* VexaTamselDevice::ControlOrError(const char* operation) {
  auto* control = Find<VexaTamselControlWidget>(VEXA_WidgetType_TamselControl);
  if (control == nullptr) ReportError(operation, "ERROR:  VexaTamselControlWidget not found");
  return control;
}

std::string VexaTamselDevice::GetFirmwareInfo() {
  // Fetched in a statement of its own because the operands of + may be evaluated in either order.
  // This way the version's errors are reported first and the date's, if there are any, remain in
  // mStatusText.
  const std::string version = GetFirmwareVersion();
  return "Firmware " + version + GetFirmwareDate();
}

std::string VexaTamselDevice::GetFirmwareVersion() {
  VexaTamselControlWidget* control = ControlOrError(__func__);
  if (control == nullptr) return "  unknown";
  uint32_t word = 0;
  if (QazFailed(control->GetFirmwareVersion(word))) {
    ReportError(__func__, "ERROR:  Could not read firmware version");
    return "  unknown";
  }
  std::string text = "Version=";
  // 0xB0000012 gives "Version= Safeboot - 18", while 0x80000012 has just one of the bits and gives
  // "Version=18".
  if ((word & kSafeBoot) == kSafeBoot) text += " Safeboot - ";
  return text + std::to_string(word & kVersionNumber);
}

std::string VexaTamselDevice::GetFirmwareDate() {
  auto* configuration = Find<VexaConfigFPGAWidget>(VEXA_WidgetType_ConfigFPGA, kMainConfiguration);
  if (configuration == nullptr) {
    ReportError(__func__, "ERROR:  VexaConfigFPGAWidget not found");
    return "  unknown";
  }
  std::array<signed char, kHeaderBytes> header = {};
  if (QazFailed(configuration->ReadFlash(kFirmwareFlashPort, 0, header.data(), kHeaderBytes))) {
    ReportError(__func__, "Read Flash - FAILED");
    return "  unknown";
  }
  std::string text;
  uint32_t date = 0;
  uint32_t time = 0;
  // The status can be ignored: on failure the text is already "  unknown". The two words are not
  // needed here.
  std::ignore = parseBitfileHeader(header.data(), header.size(), text, date, time);
  return text;
}

std::string VexaTamselDevice::VersionOf(const char* operation, const Expansion& fpga) {
  VexaTamselControlWidget* control = ControlOrError(operation);
  uint32_t word = 0;
  // The null test comes first and keeps Read from being called without a widget.
  const bool known = control != nullptr && fpga.version.Read(operation, *control, word);
  return "Version=" + (known ? std::to_string(word & kVersionNumber) : "Unknown");
}

std::string VexaTamselDevice::DateOf(const char* operation, const Expansion& fpga) {
  VexaTamselControlWidget* control = ControlOrError(operation);
  uint32_t date = 0;
  uint32_t time = 0;
  // Both words must be readable; a date without its time is reported as unknown.
  const bool known =
      control != nullptr && fpga.date.Read(operation, *control, date) && fpga.time.Read(operation, *control, time);
  return known ? " Date: " + Spell(date, "####/##/##") + " Time: " + Spell(time, "##:##:##") : " Unknown";
}

std::string VexaTamselDevice::GetAEFirmwareInfo() {
  const std::string version = GetAEFirmwareVersion();
  return "AE Firmware " + version + GetAEFirmwareDate();
}

std::string VexaTamselDevice::GetAEFirmwareVersion() { return VersionOf(__func__, kAudioExpansion); }
std::string VexaTamselDevice::GetAEFirmwareDate() { return DateOf(__func__, kAudioExpansion); }

std::string VexaTamselDevice::GetVEFirmwareInfo() {
  const std::string version = GetVEFirmwareVersion();
  return "VE Firmware " + version + GetVEFirmwareDate();
}

std::string VexaTamselDevice::GetVEFirmwareVersion() { return VersionOf(__func__, kVideoExpansion); }
std::string VexaTamselDevice::GetVEFirmwareDate() { return DateOf(__func__, kVideoExpansion); }

QazStatus VexaTamselDevice::ReadSerialNumber(std::string& serial) {
  auto* configuration = Find<VexaConfigFPGAWidget>(VEXA_WidgetType_ConfigFPGA, kMainConfiguration);
  if (configuration == nullptr) {
    ReportError(__func__, "ERROR:  config fpga widget not found");
    return QAZ_STATUS_FAIL;
  }
  // The serial number stands at the start of the last sector. A flash of 0x1000000 bytes with
  // sectors of 0x10000 gives 0xFF0000.
  const uint32_t lastSector =
      configuration->GetFlashSize(kFirmwareFlashPort) - configuration->GetFlashSectorSize(kFirmwareFlashPort);
  const uint32_t pageSize = configuration->GetFlashPageSize(kFirmwareFlashPort);
  std::vector<uint8_t> page(pageSize);
  // A page size of 0 is caught here, before front() is called on an empty vector.
  if (page.empty() || QazFailed(configuration->ReadFlash(kFirmwareFlashPort, lastSector, page.data(), pageSize))) {
    ReportError(__func__, "Read Flash - FAILED");
    return QAZ_STATUS_FAIL;
  }
  // Erased flash reads as 0xFF, so such a first byte means that no serial number was written.
  if (page.front() == kErased) {
    ReportError(__func__, "Serial Number: NOT FOUND");
    return QAZ_STATUS_FAIL;
  }
  // Without a zero the whole page is taken. On the failures above, serial is left as it was.
  serial.assign(page.begin(), std::ranges::find(page, 0));
  return QAZ_STATUS_SUCCESS;
}
