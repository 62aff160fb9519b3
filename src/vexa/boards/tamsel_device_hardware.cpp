/*
 * Brings the board into service: it loads the FPGAs from bit files, starts the links to the cards
 * and checks that the hardware answers. InitializeDeviceHardware reads the initialized flag, calls
 * loadFPGAs if it is not set, and then starts the links in either case. It does not set the flag
 * itself; that is the separate call SetHardwareInitialized. The bitstream directory has to be set
 * before loading, because loadFPGAs builds the file paths from it. Progress and failures are
 * appended to mStatusText, which nothing here clears.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <utility>

#include "vexa/boards/board_reports.h"
#include "vexa/boards/tamsel_device.h"
#include "vexa/boards/tamsel_layout.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/format.h"
#include "vexa/common/status.h"
#include "vexa/device/device_control.h"
#include "vexa/device/features/device_features.h"
#include "vexa/device/registers/register_cache.h"
#include "vexa/widgets/management/config_fpga_widget.h"
#include "vexa/widgets/management/expansion_slot_widget.h"
#include "vexa/widgets/management/tamsel_control_widget.h"

using namespace vexa::tamsel;

namespace {

constexpr auto kUnit = VEXA_DebugUnit_Device;
constexpr uint32_t kAllOnes = 0xFFFFFFFF;
constexpr int kLoadAttempts = 5;

// An FPGA needs further clock cycles after its last byte to start up.
constexpr uint32_t kTrailingBytes = 16;
constexpr signed char kTrailingByte = -1;

/// A whole file, and the trailing bytes.
struct Bitstream {
  std::unique_ptr<signed char[]> bytes;
  // Counts the trailing bytes too, so it is 16 more than the size of the file.
  uint32_t size = 0;
};

QazStatus ReadBitstream(const char* operation, const char* path, Bitstream& bitstream) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: Cannot open bit file %s", operation, path);
    return QAZ_STATUS_IO;
  }
  std::error_code error;
  // The overload with an error code reports a failure through error instead of throwing.
  const uintmax_t fileSize = std::filesystem::file_size(path, error);
  if (error || fileSize == 0) {
    VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: bit file %s is empty", operation, path);
    return QAZ_STATUS_IO;
  }

  // Keeps the sum within 32 bits. A larger file leaves bytes null and ends in the same error as a
  // failed allocation.
  if (fileSize <= UINT32_MAX - kTrailingBytes) {
    bitstream.size = static_cast<uint32_t>(fileSize) + kTrailingBytes;
    bitstream.bytes.reset(new (std::nothrow) signed char[bitstream.size]);
  }
  if (!bitstream.bytes) {
    VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: can not allocate bit stream buffer", operation);
    return QAZ_STATUS_NO_OBJECT;
  }

  // For a file of 1000 bytes this fills 1000 to 1015; the read below fills 0 to 999.
  std::fill_n(bitstream.bytes.get() + fileSize, kTrailingBytes, kTrailingByte);
  // A read that comes up short sets the stream's fail state, so a file that shrank after its size
  // was taken is caught here.
  if (!file.read(reinterpret_cast<char*>(bitstream.bytes.get()), static_cast<std::streamsize>(fileSize))) {
    VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: Error reading bit stream file %s", operation, path);
    return QAZ_STATUS_IO;
  }
  return QAZ_STATUS_SUCCESS;
}

}  // namespace

QazStatus VexaTamselDevice::GetHardwareStatus() {
  // The name is captured because __func__ inside the lambda would name the lambda's own call
  // operator.
  const auto fail = [operation = __func__](const char* text, QazStatus status = QAZ_STATUS_FAIL) {
    VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: %s", operation, text);
    return status;
  };

  VexaDeviceControl* control = GetDeviceControl();
  VexaRegisterCache* cache = control != nullptr ? control->GetRegisterCache() : nullptr;
  if (cache == nullptr) return fail("Register cache not found");
  const VexaDeviceFeatures* features = control->GetDeviceFeatures();
  if (features == nullptr) return fail("Device features not found");
  if (!features->QueryExist(VEXA_Feature_HardwareStatusRegisterOffset)) {
    return fail("Hardware status register offset not found");
  }

  const auto reg = static_cast<uint32_t>(features->QueryInteger(VEXA_Feature_HardwareStatusRegisterOffset, 0));
  uint32_t value = 0;
  const QazStatus status = cache->RegisterRead(reg, &value, kAllOnes, 0);
  // This status is passed on unchanged, so that a caller can tell disabled hardware from a failed
  // read; the other failures become QAZ_STATUS_FAIL.
  if (status == QAZ_STATUS_DISABLED) return fail("Hardware is disabled", status);
  if (QazFailed(status)) return fail("Failed to read hardware status register");
  // What a read gives that nothing on the bus answers.
  if (value == kAllOnes) return fail("Hardware PCI register read failed");
  return QAZ_STATUS_SUCCESS;
}

// Does the checks that reading and writing the flag have in common, then runs access on the
// control widget. A failure of access is returned as it is. The caller passes its own name, since
// __func__ here would name this method in the reports.
template <typename Access>
QazStatus VexaTamselDevice::AccessInitializedFlag(const char* operation, Access access) {
  if (IsOpen() <= 0) {
    VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: Hardware Init test called before device is opened",
                     operation);
    return QAZ_STATUS_NOT_READY;
  }
  auto* control = Find<VexaTamselControlWidget>(VEXA_WidgetType_TamselControl);
  if (control == nullptr) {
    VEXA_BOARD_INFO(kReportSource, kUnit, "VexaDevice::%s: Tamsel device control widget not found", operation);
    return QAZ_STATUS_FAIL;
  }
  const QazStatus status = access(*control);
  if (QazSucceeded(status)) return QAZ_STATUS_SUCCESS;
  VEXA_BOARD_INFO(kReportSource, kUnit, "VexaDevice::%s: Hardware Init virtual register not found", operation);
  return status;
}

QazStatus VexaTamselDevice::SetHardwareInitialized(bool done) {
  return AccessInitializedFlag(__func__, [&](auto& control) { return control.SetHardwareInitialized(done); });
}

// On an error before the widget is reached, done keeps the value the caller gave it.
QazStatus VexaTamselDevice::IsHardwareInitialized(bool& done) {
  return AccessInitializedFlag(__func__, [&](auto& control) { return control.GetHardwareInitialized(done); });
}

QazStatus VexaTamselDevice::InitializeDeviceHardware() {
  bool initialized = false;
  VEXA_TRY(IsHardwareInitialized(initialized));
  if (!initialized) VEXA_TRY(loadFPGAs());
  // Runs even when the FPGAs were loaded earlier, so a repeated call checks the links again.
  VEXA_TRY(initAurora());
  mStatusText += "Hardware initialized - OK";
  return QAZ_STATUS_SUCCESS;
}

void VexaTamselDevice::SetBitstreamDirectory(std::string directory) { mBitstreamDirectory = std::move(directory); }

void VexaTamselDevice::prepFPGAData() {
  mAudioExpansionPath = mBitstreamDirectory + "/pettle4audioexp.bit";
  mVideoExpansionPath = mBitstreamDirectory + "/pettle4videoexp.bit";
  mScalerPath = mBitstreamDirectory + "/pettle4scaler.bit";
}

QazStatus VexaTamselDevice::loadFPGAs() {
  prepFPGAData();
  // May be null. The FPGAs are loaded all the same, and just the recording of their dates is left
  // out.
  auto* control = Find<VexaTamselControlWidget>(VEXA_WidgetType_TamselControl);

  // Shared by the loads below: a successful load overwrites both, so they must be stored in the
  // control widget before the next one starts.
  uint32_t date = 0;
  uint32_t time = 0;
  const auto load = [&](const std::string& path, uint32_t widgetInstance, uint32_t port, const std::string& name) {
    std::string text;
    const QazStatus status = loadFPGA(path.c_str(), widgetInstance, port, text, date, time);
    if (QazFailed(status)) mStatusText += name + " - load FAILED\n";
    return status;
  };

  VEXA_TRY(load(mAudioExpansionPath, kMainConfiguration, kAudioExpansionPort, "Audio expansion FPGA"));
  if (control != nullptr) {
    // The result is dropped because the FPGA is already configured; a date that cannot be stored
    // does not stop the loading.
    std::ignore = control->SetAEFirmwareDate(date);
    std::ignore = control->SetAEFirmwareTime(time);
  }
  VEXA_TRY(load(mVideoExpansionPath, kMainConfiguration, kVideoExpansionPort, "Video expansion FPGA"));
  if (control != nullptr) {
    std::ignore = control->SetVEFirmwareDate(date);
    std::ignore = control->SetVEFirmwareTime(time);
  }

  for (uint32_t slot = 0; slot < kSlots; ++slot) {
    // The slot number serves twice: here for the slot widget, and below as the instance of the
    // configuration widget. Slots 0 and 1 thus use blocks 0 and 1, and kMainConfiguration is 2.
    auto* slotWidget = Find<VexaExpansionSlotWidget>(VEXA_WidgetType_ExpansionSlot, slot);
    if (slotWidget == nullptr) {
      VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: Expansion Slot Widget %u not found", __func__,
                       slot);
      return QAZ_STATUS_FAIL;
    }
    bool present = false;
    VEXA_TRY(IsCardFitted(*slotWidget, present));
    // An empty slot is no error; its scalers are left out.
    if (!present) continue;
    for (uint32_t port = 0; port < kFpgasPerCard; ++port) {
      // The same file goes into both FPGAs of a card, so two fitted cards make four loads. Slot 1,
      // port 0 is reported as "Scaler 1 FPGA 0".
      VEXA_TRY(load(mScalerPath, slot, port, vexa::Format("Scaler %u FPGA %u", slot, port)));
    }
  }
  mStatusText += "FPGAs loaded - OK\n";
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaTamselDevice::loadFPGA(const char* path, uint32_t widgetInstance, uint32_t port, std::string& text,
                                     uint32_t& date, uint32_t& time) {
  if (path == nullptr) return QAZ_STATUS_NULL;
  auto* configuration = Find<VexaConfigFPGAWidget>(VEXA_WidgetType_ConfigFPGA, widgetInstance);
  if (configuration == nullptr) {
    VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: FPGA Widget %d not found", __func__, widgetInstance);
    return QAZ_STATUS_FAIL;
  }
  Bitstream bitstream;
  // Read once, before the loop, so the attempts share one buffer and a file error is not retried.
  VEXA_TRY(ReadBitstream(__func__, path, bitstream));

  for (int attempt = 0; attempt < kLoadAttempts; ++attempt) {
    if (QazFailed(configuration->ConfigureFPGA(port, bitstream.bytes.get(), bitstream.size))) continue;
    // The FPGA is configured by now, so an unreadable header does not fail the load; it leaves
    // date and time at 0.
    std::ignore = parseBitfileHeader(bitstream.bytes.get(), bitstream.size, text, date, time);
    VEXA_BOARD_INFO(kReportSource, kUnit, "VexaTamselDevice::%s Loaded FPGA file %s", __func__, path);
    return QAZ_STATUS_SUCCESS;
  }
  VEXA_BOARD_ERROR(kReportSource, kUnit, "VexaTamselDevice::%s: Error loading FPGA %s", __func__, path);
  return QAZ_STATUS_FAIL;
}
