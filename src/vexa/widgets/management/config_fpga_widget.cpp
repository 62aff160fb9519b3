#include "vexa/widgets/management/config_fpga_widget.h"

#include <algorithm>
#include <string_view>

#include "vexa/common/format.h"
#include "vexa/device/features/device_features.h"
#include "vexa/device/interrupts/interrupt_link.h"
#include "vexa/widgets/management/config_fpga_registers.h"
#include "vexa/widgets/management/config_fpga_support.h"

using namespace vexa::config_fpga;

namespace {

constexpr uint32_t kMaxBitstreamBytes = 0x0FFFFFFF;
constexpr uint32_t kChunkBytes = 4096;
constexpr uint32_t kProgramPulseMs = 2;
constexpr uint32_t kClearingMs = 100;
constexpr uint32_t kLineTimeoutMs = 100;
constexpr uint32_t kLineSleepMs = 10;

QazStatus CheckBitstream(const void* data, uint32_t byteCount) {
  if (!data) return QAZ_STATUS_NULL;
  return byteCount > kMaxBitstreamBytes ? QAZ_STATUS_RANGE : QAZ_STATUS_SUCCESS;
}

}  // namespace

QazStatus VexaConfigFPGAWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_ConfigFPGAWidget));
  mInterruptMask = mFeatures->QueryInteger(VEXA_Feature_InterruptSource_SPIMaster, 0);
  for (uint32_t port = 0; port < kPortCount; ++port) {
    mHasFpga[port] = PortIs(VEXA_Feature_ConfigWidgetConfigPortFeature, port, "Xilinx0");
    mFlashes[port] = nullptr;
    for (const FlashPart* part : {&kInSystemFlash, &kExternalFlash}) {
      if (PortIs(VEXA_Feature_ConfigWidgetFlashPortFeature, port, part->name)) mFlashes[port] = part;
    }
  }
  return QAZ_STATUS_SUCCESS;
}

// `lists` names, for each instance, the feature that lists its ports.
bool VexaConfigFPGAWidget::PortIs(_VexaFeature lists, uint32_t port, const char* name) const {
  const char* listed = mFeatures->QueryString(mFeatures->QueryFeature(lists, GetIndex()), port);
  return listed && std::string_view(listed) == name;
}

QazStatus VexaConfigFPGAWidget::ConfigureQuery(uint32_t port) {
  if (port >= kPortCount) return QAZ_STATUS_RANGE;
  return mHasFpga[port] ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

// A load goes by the port's kind itself, not by a derived class's answer to the query.
QazStatus VexaConfigFPGAWidget::ConfigureFPGA(uint32_t port, void* data, uint32_t byteCount) {
  VEXA_TRY(VexaConfigFPGAWidget::ConfigureQuery(port));
  return ConfigXilinx(port, data, byteCount);
}

QazStatus VexaConfigFPGAWidget::ConfigXilinx(uint32_t port, const void* data, uint32_t byteCount) {
  VEXA_TRY(CheckBitstream(data, byteCount));  // Before the start pulse clears a running FPGA.
  VEXA_TRY(XlnConfigStart(port));
  VEXA_TRY(XlnConfigWrite(port, byteCount, data));
  return XlnConfigDoneState(port, true, kLineTimeoutMs, kLineSleepMs);
}

QazStatus VexaConfigFPGAWidget::XlnConfigStart(uint32_t port) {
  VEXA_TRY(VerifyWriteConfigControl(kConfigPort.Pack(port)));
  QazTime::Sleep(kProgramPulseMs);
  VEXA_TRY(VerifyWriteConfigControl(kConfigPort.Pack(port) | kRelease.Mask()));
  QazTime::Sleep(kClearingMs);
  return XlnConfigInitState(port, true, kLineTimeoutMs, kLineSleepMs);
}

QazStatus VexaConfigFPGAWidget::XlnConfigWrite(uint32_t port, uint32_t byteCount, const void* data) {
  VEXA_TRY(CheckBitstream(data, byteCount));
  if (!mInterruptLink) return QAZ_STATUS_NULL;
  const auto* bytes = static_cast<const uint8_t*>(data);
  const uint32_t total = byteCount & ~1u;
  for (uint32_t sent = 0; sent < total;) {
    VEXA_TRY(mInterruptLink->InterruptClear(mInterruptMask));
    for (const uint32_t end = std::min(sent + kChunkBytes, total); sent < end; sent += 2) {
      VEXA_TRY(WriteConfigData(bytes[sent] | bytes[sent + 1] << 8));
    }
    VEXA_TRY(AwaitTransfer(__func__));

    // The FPGA pulls INIT low when it finds an error in the bitstream.
    bool healthy = false;
    VEXA_TRY(ReadLine(port, kInitLine, healthy));
    if (!healthy) {
      CONFIG_FPGA_ERROR("XlnConfigWrite() ninit failure, written=%d out of %d", sent, byteCount);
      return QAZ_STATUS_FAIL;
    }
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaConfigFPGAWidget::XlnConfigInitState(uint32_t port, bool high, uint32_t timeoutMs, uint32_t sleepMs) {
  const auto text = vexa::Format("XlnConfigInitState() wait for config init bit %s timeout", high ? "set" : "clear");
  return AwaitLine(port, kInitLine, high, timeoutMs, sleepMs, text.c_str());
}

QazStatus VexaConfigFPGAWidget::XlnConfigDoneState(uint32_t port, bool high, uint32_t timeoutMs, uint32_t sleepMs) {
  const auto text = vexa::Format("XlnConfigDoneState() wait for config done bit %s timeout", high ? "set" : "clear");
  return AwaitLine(port, kDoneLine, high, timeoutMs, sleepMs, text.c_str());
}

QazStatus VexaConfigFPGAWidget::AwaitLine(uint32_t port, const vexa::Field& line, bool high, uint32_t timeoutMs,
                                          uint32_t sleepMs, const char* timeoutText) {
  return Await(timeoutMs, sleepMs, timeoutText, [&](bool& done) {
    bool level = false;
    const QazStatus status = ReadLine(port, line, level);
    done = level == high;
    return status;
  });
}

QazStatus VexaConfigFPGAWidget::ReadLine(uint32_t port, const vexa::Field& line, bool& high) {
  uint32_t word = 0;
  VEXA_TRY(ReadConfigStatus(word));
  high = port < kPortsWithStatus && line.Moved(0, port * kStatusBitsPerPort).Unpack(word);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaConfigFPGAWidget::AwaitTransfer(const char* operation) {
  const QazStatus status = mInterruptLink->InterruptWait(mInterruptMask, kTransferTimeoutMs, nullptr);
  if (QazFailed(status)) CONFIG_FPGA_ERROR("%s() wait for spi interrupt timeout", operation);
  return status;
}

QazStatus VexaConfigFPGAWidget::VerifyWriteConfigControl(uint32_t value) {
  uint32_t readBack = 0;
  VEXA_TRY(ReportFailure(WriteConfigControl(value), "WriteConfigControl() failed"));
  VEXA_TRY(ReportFailure(ReadConfigControl(readBack), "ReadConfigControl() failed"));
  return Confirm((readBack & value) == value, "VerifyWriteConfigControl() failed");
}

QazStatus VexaConfigFPGAWidget::WriteConfigControl(uint32_t value) { return mBank.Write(kConfigControl, value); }
QazStatus VexaConfigFPGAWidget::ReadConfigControl(uint32_t& value) {
  return mBank.Straight().Read(kConfigControl, value);
}
QazStatus VexaConfigFPGAWidget::WriteConfigData(uint32_t value) { return mBank.Write(kConfigWriteData, value); }
QazStatus VexaConfigFPGAWidget::ReadConfigData(uint32_t& value) {
  return mBank.Straight().Read(kConfigReadData, value);
}
QazStatus VexaConfigFPGAWidget::ReadConfigStatus(uint32_t& value) {
  return mBank.Straight().Read(kConfigStatus, value);
}
QazStatus VexaConfigFPGAWidget::WriteFlashByteCount(uint32_t value) { return mBank.Write(kFlashByteCount, value); }
QazStatus VexaConfigFPGAWidget::WriteFlashCommand(uint32_t value) { return mBank.Write(kFlashCommand, value); }
QazStatus VexaConfigFPGAWidget::WriteFlashData(uint32_t value) { return mBank.Write(kFlashWriteData, value); }
QazStatus VexaConfigFPGAWidget::ReadFlashData(uint32_t& value) { return mBank.Straight().Read(kFlashReadData, value); }
QazStatus VexaConfigFPGAWidget::GetFirmwareVersion(uint32_t& version) { return mBank.Read(kFirmwareVersion, version); }

QazStatus VexaConfigFPGAWidget::GetDeviceDNA(unsigned long long& dna) {
  unsigned long long low = 0;
  unsigned long long high = 0;
  VEXA_TRY(mBank.Read(kDeviceDna0, low));
  VEXA_TRY(mBank.Read(kDeviceDna1, high));
  dna = high << 32 | low;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaConfigFPGAWidget::BuildRegisterIndex() {
  for (const vexa::Register& reg :
       {kConfigControl, kConfigWriteData, kConfigReadData, kConfigStatus, kFlashByteCount, kFlashCommand,
        kFlashWriteData, kFlashReadData, kDeviceDna1, kDeviceDna0, kFirmwareVersion}) {
    Describe(reg);
  }
  return QAZ_STATUS_SUCCESS;
}
