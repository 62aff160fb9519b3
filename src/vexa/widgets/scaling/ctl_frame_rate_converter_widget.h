#pragma once

#include "qaz/lock.h"
#include "vexa/common/video/video_format.h"
#include "vexa/device/widget.h"

/// The SDI transport of the converter's input, by the code that the chip reports.
enum VexaCTLFrameRateConverterSdiTransport : int32_t {
  VEXA_CTLFrameRateConverterSdiTransport_Unknown = 0,
  VEXA_CTLFrameRateConverterSdiTransport_Code0 = 1,
  VEXA_CTLFrameRateConverterSdiTransport_Code1 = 2,
  VEXA_CTLFrameRateConverterSdiTransport_Code3 = 3,
  VEXA_CTLFrameRateConverterSdiTransport_Code2 = 4,
};

/// An optional frame-rate converter module. A few of its settings are FPGA registers; the others lie in the chip,
/// behind an SPI bridge. Any thread may use the bridge, but another's access can fall between those of one operation.
class VexaCTLFrameRateConverterWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Enables SPI reads.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// The bits of `mask` in a chip register. A bridge that stays busy is reset, and the write gives QAZ_STATUS_FAIL. A
  /// write leaves the read enable as it was. A failed read of the data gives 0.
  virtual QazStatus WriteSPIRegister(uint8_t subAddress, uint16_t value, uint16_t mask, uint16_t shift);
  virtual QazStatus ReadSPIRegister(uint8_t subAddress, uint16_t& value, uint16_t mask, uint16_t shift);
  virtual QazStatus SPIReset();
  /// Each looks up to ten times, without a pause, and then gives QAZ_STATUS_FAIL.
  virtual QazStatus SPIWaitForWriteNotBusy();
  virtual QazStatus SPIWaitForBusNotBusy();
  /// `previous` may be null.
  virtual QazStatus SetSPIReadEnable(bool enable, bool* previous);
  virtual QazStatus GetSPIReadEnable(bool& enable);
  virtual QazStatus SetSPISubaddress(uint8_t subAddress);
  virtual QazStatus GetSPISubaddress(uint8_t& subAddress);

  /// The setter only tells the converter the scan. The getter gives what the chip detects, or Unknown.
  virtual QazStatus SetInputVideoFormat(VexaVideoFormat format);
  virtual QazStatus GetInputVideoFormat(VexaVideoFormat& format);
  /// 720p at 50 or 59.94, or 1080p at 23.98, 24, 25, 29.97, 50 or 59.94; else QAZ_STATUS_FAIL. 23.98 reads back as 24.
  virtual QazStatus SetOutputVideoFormat(VexaVideoFormat format);
  virtual QazStatus GetOutputVideoFormat(VexaVideoFormat& format);

  virtual QazStatus BypassConverter(bool bypass);
  virtual QazStatus GetBypassConverter(bool& bypass);
  virtual QazStatus SetInputInterlacedScan(bool interlaced);
  virtual QazStatus GetInputInterlacedScan(bool& interlaced);
  virtual QazStatus PsFModeEnable(bool enable);
  virtual QazStatus FreeRunEnable(bool enable);
  /// The chip's test-pattern generator.
  virtual QazStatus TPGEnable(bool enable);
  virtual QazStatus GetTPGEnable(bool& enable);
  /// 14 bits each.
  virtual QazStatus SetVerticalOffset(uint32_t lines);
  virtual QazStatus SetHorizontalOffset(uint32_t clocks);

  /// 0 with a module, 7 without.
  virtual QazStatus GetStatus(uint32_t& moduleId);
  virtual bool IsPresentFRC();
  /// `flag` is bit 7 of the chip's input status. What cannot be read is Unknown or false.
  virtual QazStatus GetInputVideoStatus(VexaVideoFormat& format, VexaCTLFrameRateConverterSdiTransport& transport,
                                        bool& flag);
  /// Bits 4 and 0 of the chip's output status.
  virtual QazStatus GetOutputVideoStatus(bool& first, bool& second);
  virtual QazStatus GetRevisionCode(uint16_t& revision);

  /// Resets the chip's processor, and with `wait` gives it 250 ms.
  virtual QazStatus ResetVCP(bool wait);
  /// Holds the chip's SDI receiver in reset for 250 ms.
  virtual QazStatus ResetVcpSdiRcvr();

  virtual QazStatus GetVideoUnlockedStatus(bool& unlocked);
  /// 0 to 255.
  virtual QazStatus SetUnlockStretchCount(uint32_t count);
  virtual QazStatus GetUnlockStretchCount(uint32_t& count);
  virtual QazStatus SetGreenFrameDetectEnable(bool enable);
  virtual QazStatus GetGreenFrameDetectEnable(bool& enable);
  virtual QazStatus IsGreenFrameOutput(bool& green);
  virtual QazStatus InitializeDetailEnhancement();

 private:
  QazStatus WaitUntilClear(const vexa::Field& busy);
  QazStatus ResetIfFailed(QazStatus wait);
  QazStatus SendWord(uint8_t subAddress, uint16_t bits, uint16_t mask);

  // A field of the chip. A failed read leaves the output alone.
  QazStatus WriteChip(const vexa::Field& field, uint16_t value);
  template <typename Value>
  QazStatus ReadChip(const vexa::Field& field, Value& value);
  QazStatus ReadChipFormat(const vexa::Field& field, VexaVideoFormat& format);

  QazLock mLock;
};
