#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "vexa/device/device.h"

class VexaDeviceRegistration;
class VexaExpansionSlotWidget;
class VexaScaler4kWidget;
class VexaTamselControlWidget;

/// The SDI capture and playout card: four SDI inputs and outputs, an HDMI output, raw capture, and two expansion slots
/// for 4K scaler cards.
///
/// Its audio expansion ("AE") and video expansion ("VE") FPGAs, and those of the cards, are loaded from bitstream files
/// by InitializeHardware. GetStatus tells how far that got.
class VexaTamselDevice : public VexaDevice {
 public:
  static constexpr const char* kBitstreamDirectory = "/usr/qaz/firmware";

  VexaTamselDevice();

  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  uint32_t GetBoardID() override;
  /// Success if the board answers on its bus.
  QazStatus GetHardwareStatus() override;

  /// The driver holds this flag for all clients. QAZ_STATUS_NOT_READY unless the device is open.
  QazStatus SetHardwareInitialized(bool done) override;
  QazStatus IsHardwareInitialized(bool& done) override;
  /// Loads the FPGAs unless that flag is set, and then brings up the links to the cards.
  QazStatus InitializeDeviceHardware() override;

  using VexaDevice::Initialize;
  QazStatus Initialize() override;

  // Bitstreams.

  /// Where later loads look for their files, in place of kBitstreamDirectory.
  void SetBitstreamDirectory(std::string directory);
  /// Forms the paths of the three files.
  void prepFPGAData();
  /// Loads both expansion FPGAs and those of each fitted card, up to the first that fails.
  QazStatus loadFPGAs();
  /// Sends a file through one port of a configuration widget, in five attempts at most, and parses its header. A header
  /// that is not recognised is no failure. QAZ_STATUS_IO for a file that is empty or cannot be read.
  QazStatus loadFPGA(const char* path, uint32_t widgetInstance, uint32_t port, std::string& text, uint32_t& date,
                     uint32_t& time);
  /// When a bitstream was built: as text, as BCD 0xYYYYMMDD and as BCD 0xHHMMSS, a word being 0 if its text has another
  /// form. Unless the `size` bytes hold a whole header: QAZ_STATUS_FAIL, "  unknown" and zeros.
  QazStatus parseBitfileHeader(const signed char* data, size_t size, std::string& text, uint32_t& date, uint32_t& time);

  // The serial links to the cards. Each is reset until it is up twice in a row: a dead one blocks for 15 seconds.

  QazStatus initAurora();
  /// An empty slot is a success.
  QazStatus initAuroraSlot(uint32_t slot);
  QazStatus initAuroraIF(VexaExpansionSlotWidget* slotWidget, VexaScaler4kWidget* scaler, uint32_t slot);

  // Texts for display, which say "unknown" or "Unknown" where they cannot be read. Such a failure may replace the text
  // of GetStatus.

  std::string GetFirmwareInfo();
  std::string GetFirmwareVersion();
  std::string GetFirmwareDate();
  std::string GetAEFirmwareInfo();
  std::string GetAEFirmwareVersion();
  std::string GetAEFirmwareDate();
  std::string GetVEFirmwareInfo();
  std::string GetVEFirmwareVersion();
  std::string GetVEFirmwareDate();
  /// QAZ_STATUS_FAIL, with `serial` left alone, if the flash holds none or cannot be read.
  QazStatus ReadSerialNumber(std::string& serial);

 private:
  struct Expansion;
  static const Expansion kAudioExpansion;
  static const Expansion kVideoExpansion;

  template <typename Widget>
  Widget* Find(VexaWidgetType type, uint32_t instance = 0) {
    return dynamic_cast<Widget*>(GetWidget(type, instance));
  }

  template <typename Access>
  QazStatus AccessInitializedFlag(const char* operation, Access access);

  /// Whether a card is in the slot. A read that does not succeed is no answer: its status, or QAZ_STATUS_FAIL for one
  /// above 0, so that a fitted card is never taken for absent.
  static QazStatus IsCardFitted(VexaExpansionSlotWidget& slot, bool& present);

  void ReportError(const char* operation, const char* text);
  VexaTamselControlWidget* ControlOrError(const char* operation);
  std::string VersionOf(const char* operation, const Expansion& fpga);
  std::string DateOf(const char* operation, const Expansion& fpga);

  std::string mBitstreamDirectory = kBitstreamDirectory;
  std::string mAudioExpansionPath;
  std::string mVideoExpansionPath;
  std::string mScalerPath;
};
