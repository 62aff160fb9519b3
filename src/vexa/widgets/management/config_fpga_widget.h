#pragma once

#include <array>
#include <atomic>

#include "vexa/device/widget.h"

namespace vexa::config_fpga {
struct FlashPart;
}

/// Loads bitstreams into the board's secondary FPGAs, and programs the flash parts that hold their images: the
/// in-system flash of an XC3S50AN, or an external S25FL128P. The board's features say what is on each port.
///
/// The operations block, wait for the SPI master's interrupt and need the write cache off. Run one at a time; only
/// getProgress may be called meanwhile. A port above 15 gives QAZ_STATUS_RANGE, an empty one QAZ_STATUS_FAIL.
class VexaConfigFPGAWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Success if the port has an FPGA.
  virtual QazStatus ConfigureQuery(uint32_t port);
  /// Clears the FPGA and loads it with a bitstream of less than 256 MiB. A trailing odd byte is not sent.
  virtual QazStatus ConfigureFPGA(uint32_t port, void* data, uint32_t byteCount);

  /// Success if the port has a flash.
  virtual QazStatus FlashQuery(uint32_t port);
  /// In bytes; 0 without a flash.
  virtual uint32_t GetFlashSize(uint32_t port);
  virtual uint32_t GetFlashSectorSize(uint32_t port);
  virtual uint32_t GetFlashPageSize(uint32_t port);

  /// Addresses and counts are in bytes and cover whole pages; an external flash is erased in whole sectors.
  /// Programming does not erase. Both leave the flash protected.
  virtual QazStatus EraseFlash(uint32_t port, uint32_t address, uint32_t count);
  virtual QazStatus ProgramFlash(uint32_t port, uint32_t address, void* data, uint32_t count);
  /// QAZ_STATUS_FAIL at the first difference.
  virtual QazStatus VerifyFlash(uint32_t port, uint32_t address, void* data, uint32_t count);
  /// Rounds the address down and the count up to a multiple of 4, for which `data` must have room. Stops at the end of
  /// the flash.
  virtual QazStatus ReadFlash(uint32_t port, uint32_t address, void* data, uint32_t count);

  /// Percent of the running erase, program or verify of an external flash. 0 once it has succeeded.
  uint32_t getProgress();

  /// Each reads or writes one whole register. A read goes straight into `value`, which holds what the register cache
  /// gave after a failure.
  virtual QazStatus WriteConfigControl(uint32_t value);
  virtual QazStatus ReadConfigControl(uint32_t& value);
  /// Writes, and checks that the bits written as 1 read back.
  virtual QazStatus VerifyWriteConfigControl(uint32_t value);
  virtual QazStatus WriteConfigData(uint32_t value);
  virtual QazStatus ReadConfigData(uint32_t& value);
  virtual QazStatus ReadConfigStatus(uint32_t& value);
  virtual QazStatus WriteFlashByteCount(uint32_t value);
  virtual QazStatus WriteFlashCommand(uint32_t value);
  virtual QazStatus WriteFlashData(uint32_t value);
  virtual QazStatus ReadFlashData(uint32_t& value);

  /// The FPGA's 64-bit identifier.
  virtual QazStatus GetDeviceDNA(unsigned long long& dna);
  virtual QazStatus GetFirmwareVersion(uint32_t& version);

  // The steps of the operations above. They do not check what is on the port. Their flash addresses are those on the
  // bus, and their words hold the first byte in the highest bits.

  QazStatus ConfigXilinx(uint32_t port, const void* data, uint32_t byteCount);
  QazStatus XlnConfigStart(uint32_t port);
  QazStatus XlnConfigWrite(uint32_t port, uint32_t byteCount, const void* data);
  QazStatus XlnConfigInitState(uint32_t port, bool high, uint32_t timeoutMs, uint32_t sleepMs);
  QazStatus XlnConfigDoneState(uint32_t port, bool high, uint32_t timeoutMs, uint32_t sleepMs);

  /// `count` is the number of bytes to send, or 0 for a command that is answered in FlashReadData. Above 4 the caller
  /// writes the rest to FlashWriteData and waits for the interrupt.
  QazStatus XlnFlashCommand(uint32_t port, uint32_t opcode, uint32_t address, uint32_t count);
  QazStatus XlnFlashReadStatus(uint32_t port, uint32_t& status);
  QazStatus XlnFlashReady(uint32_t port, uint32_t timeoutMs, uint32_t sleepMs);
  QazStatus XlnFlashProtectEnable(uint32_t port);
  QazStatus XlnFlashProtectDisable(uint32_t port);
  QazStatus XlnFlashProtectErase(uint32_t port);
  QazStatus XlnFlashProtectProgram(uint32_t port, uint32_t value);
  QazStatus XlnFlashProtectRead(uint32_t port, uint32_t& value);
  QazStatus XlnFlashSectorErase(uint32_t port, uint32_t address);
  QazStatus XlnFlashPageErase(uint32_t port, uint32_t address);
  /// Fills the part's page buffer, which XlnFlashProgram then writes to a page.
  QazStatus XlnFlashWrite(uint32_t port, uint32_t bufferAddress, uint32_t count, const void* data);
  QazStatus XlnFlashProgram(uint32_t port, uint32_t address);
  QazStatus XlnFlashRead(uint32_t port, uint32_t address, uint32_t& word);

  QazStatus SpnFlashCommand(uint32_t port, uint32_t opcode, uint32_t address, uint32_t count);
  QazStatus SpnFlashReadStatus(uint32_t port, uint32_t& status);
  QazStatus SpnFlashReady(uint32_t port, uint32_t timeoutMs, uint32_t sleepMs);
  /// Finds out whether the part has uniform 64 KiB sectors, on which its protection and error bits depend.
  QazStatus SpnDetermineType(uint32_t port);
  QazStatus SpnFlashWriteStatus(uint32_t port, uint32_t value);
  QazStatus SpnFlashProtectEnable(uint32_t port);
  QazStatus SpnFlashProtectDisable(uint32_t port);
  QazStatus SpnFlashWriteEnable(uint32_t port);
  QazStatus SpnFlashWriteDisable(uint32_t port);
  QazStatus SpnFlashSectorErase(uint32_t port, uint32_t address);
  QazStatus SpnFlashProgram(uint32_t port, uint32_t address, uint32_t count, const void* data);
  QazStatus SpnFlashRead(uint32_t port, uint32_t address, uint32_t& word);

  // EraseFlash and its siblings for one kind of flash, with the same linear addresses.

  QazStatus EraseInSystemFlash(uint32_t port, uint32_t address, uint32_t count);
  QazStatus ProgramInSystemFlash(uint32_t port, uint32_t address, const void* data, uint32_t count);
  QazStatus VerifyInSystemFlash(uint32_t port, uint32_t address, const void* data, uint32_t count);
  QazStatus ReadInSystemFlash(uint32_t port, uint32_t address, void* data, uint32_t count);

  QazStatus EraseExternalFlash(uint32_t port, uint32_t address, uint32_t count);
  QazStatus ProgramExternalFlash(uint32_t port, uint32_t address, const void* data, uint32_t count);
  QazStatus VerifyExternalFlash(uint32_t port, uint32_t address, const void* data, uint32_t count);
  QazStatus ReadExternalFlash(uint32_t port, uint32_t address, void* data, uint32_t count);

 private:
  using FlashPart = vexa::config_fpga::FlashPart;

  static constexpr uint32_t kPortCount = 16;

  bool PortIs(_VexaFeature lists, uint32_t port, const char* name) const;
  QazStatus AwaitTransfer(const char* operation);
  QazStatus ReadLine(uint32_t port, const vexa::Field& line, bool& high);
  QazStatus AwaitLine(uint32_t port, const vexa::Field& line, bool high, uint32_t timeoutMs, uint32_t sleepMs,
                      const char* timeoutText);

  const FlashPart* FlashOn(uint32_t port) const;
  QazStatus SendCommand(const char* operation, uint32_t port, uint32_t opcode, uint32_t address, uint32_t count);
  QazStatus ReadAnswer(const vexa::Field& field, uint32_t& value);
  QazStatus ReadAnswerReversed(uint32_t& word);
  QazStatus ReadWord(const FlashPart& part, uint32_t port, uint32_t linear, uint32_t& word);
  QazStatus VerifyWords(const FlashPart& part, uint32_t port, uint32_t address, const void* data, uint32_t count);
  QazStatus ReadWords(const FlashPart& part, uint32_t port, uint32_t address, void* data, uint32_t count);
  template <typename Step>
  QazStatus ChangeInSystemFlash(uint32_t port, uint32_t address, uint32_t count, Step step);
  template <typename Step>
  QazStatus ChangeExternalFlash(uint32_t port, uint32_t address, uint32_t count, uint32_t unit, Step step);
  void ClearProgress();

  uint64_t mInterruptMask = 0;
  std::array<bool, kPortCount> mHasFpga = {};
  std::array<const FlashPart*, kPortCount> mFlashes = {};
  bool mHas64KSectors = false;
  std::atomic<uint32_t> mStepsDone = 0;
  std::atomic<uint32_t> mStepsTotal = 0;
};
