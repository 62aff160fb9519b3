/*
 * Resets and starts an LMH1983 clock generator over I2C, reports whether it has locked, and
 * translates the input format it detects. Traffic to the chip goes through mI2c, which is created
 * only in Initialize; each use tests it first. Bringing up the hardware means a reset, a wait, the
 * board's loop settings and then the start, and both reset and start load the control and output
 * mode registers through the same helper.
 */
#include "vexa/widgets/sync/genlock_widget.h"

#include "qaz/time.h"
#include "vexa/common/table.h"
#include "vexa/device/registers/i2c_registers.h"
#include "vexa/widgets/sync/reference.h"

using namespace vexa::i2c;

namespace {

constexpr uint8_t kChipAddress = 102;

enum ChipRegister : uint8_t {
  kDeviceStatus = 1,
  kLockStatus = 2,
  kDeviceControl = 5,
  kOutputMode = 9,
  kInputFormat = 32,
};

constexpr vexa::NamedValue kChipNames[] = {{kChipAddress, "LMH1983"}};
constexpr vexa::NamedValue kRegisterNames[] = {{kDeviceStatus, "DevStatus"},
                                               {kLockStatus, "LockStatus"},
                                               {kDeviceControl, "DevCtl"},
                                               {kOutputMode, "OutputModeMisc"},
                                               {kInputFormat, "InputFormat"}};

constexpr uint8_t kAllLoopsLocked = 0xF0;
// Six bits allow codes 0 to 63, but the table below has rows for 0 to 24 only, so a lookup can
// come back empty.
constexpr uint8_t kFormatCodeMask = 0x3F;
constexpr uint8_t kSoftReset = 0x80;
constexpr uint8_t kRunningControl = 0x29;
constexpr uint8_t kFirstOutputMode = 0x02;
constexpr uint32_t kResetMs = 200;

// By code.
constexpr VexaVideoFormat kInputFormats[] = {
    VEXA_VideoFormat_720x486i_2997,     VEXA_VideoFormat_720x576i_2500,   VEXA_VideoFormat_720x486p_5994,
    VEXA_VideoFormat_720x576p_5000,     VEXA_VideoFormat_1280x720p_6000,  VEXA_VideoFormat_1280x720p_5994,
    VEXA_VideoFormat_1280x720p_5000,    VEXA_VideoFormat_1280x720p_3000,  VEXA_VideoFormat_1280x720p_2997,
    VEXA_VideoFormat_1280x720p_2500,    VEXA_VideoFormat_1280x720p_2400,  VEXA_VideoFormat_1280x720p_2398,
    VEXA_VideoFormat_1920x1080p_6000,   VEXA_VideoFormat_1920x1080p_5994, VEXA_VideoFormat_1920x1080p_5000,
    VEXA_VideoFormat_1920x1080p_3000,   VEXA_VideoFormat_1920x1080p_2997, VEXA_VideoFormat_1920x1080p_2500,
    VEXA_VideoFormat_1920x1080p_2400,   VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080i_3000,
    VEXA_VideoFormat_1920x1080i_2997,   VEXA_VideoFormat_1920x1080i_2500, VEXA_VideoFormat_1920x1080psf_2400,
    VEXA_VideoFormat_1920x1080psf_2398,
};

}  // namespace

QazStatus VexaGenlockWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_GenlockWidget));
  // Comes after the binding, since the I2C object is given the number of the bank's control
  // register.
  mI2c = std::make_unique<VexaI2cIo>();
  return mI2c->Initialize(mRegisterCache, mBank.Number(kControl), kChipAddress);
}

QazStatus VexaGenlockWidget::InitializeHardware() {
  // A failed reset ends the sequence here, and the chip is not started.
  VEXA_TRY(ResetLMH1983());
  return Start();
}

// The running value has bit 7 clear, so this write also takes back the soft reset bit that
// ResetLMH1983 has set.
QazStatus VexaGenlockWidget::Start() { return WriteControlAndOutputMode(kRunningControl); }

QazStatus VexaGenlockWidget::ResetLMH1983() {
  uint8_t control = 0;
  // Read first so that the reset bit is added to the current settings: 0x29 would be written as
  // 0xA9. If the read fails, nothing is written.
  VEXA_TRY_EXACT(ReadChip(kDeviceControl, control));
  const QazStatus reset = WriteControlAndOutputMode(control | kSoftReset);
  // The result of the write is kept for the end, so the wait and the loop settings follow whether
  // it succeeded or not. All three settings are attempted, in the order listed, even if one fails.
  QazTime::Sleep(kResetMs);
  // The board's own loop settings, which the reset has undone. A chip without them does not lock, so their failure
  // is reported too.
  const QazStatus settings = vexa::FirstFailure(
      {PokeLMH1983Register(0x1B, 0x16), PokeLMH1983Register(0x1C, 0x1F), PokeLMH1983Register(0x2D, 0x01)});
  // A failure of the reset takes precedence over one of the settings.
  return QazFailed(reset) ? reset : QazFailed(settings) ? settings : reset;
}

QazStatus VexaGenlockWidget::WriteControlAndOutputMode(uint8_t deviceControl) {
  // The output mode is loaded twice, first with a fixed value and then with the mode for this
  // board and instance, so the order of the items matters. Only the final item sets `last`; a new
  // one has to go before it.
  const auto boardMode = static_cast<uint8_t>(FeatureValue(VEXA_Feature_GenlockWidget_XptMode, GetIndex()));
  const VEXA_I2cIoRegisterLoadItem items[] = {
      {.subAddress = kDeviceControl, .value = deviceControl},
      {.subAddress = kOutputMode, .value = kFirstOutputMode},
      {.subAddress = kOutputMode, .value = boardMode, .last = 1},
  };
  return mI2c ? mI2c->MultiRegisterWrite(items) : QAZ_STATUS_NO_OBJECT;
}

bool VexaGenlockWidget::IsLocked() {
  uint8_t locks = 0;
  // All four upper bits must be set and the lower ones are ignored: 0xF3 counts as locked, 0xE0
  // does not.
  return vexa::IsExactSuccess(ReadChip(kLockStatus, locks)) && (locks & kAllLoopsLocked) == kAllLoopsLocked;
}

QazStatus VexaGenlockWidget::GetReferenceConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  uint8_t code = 0;
  VEXA_TRY_EXACT(ReadChip(kInputFormat, code));
  // A register value of 0x44 is masked to code 4, which is 1280x720p at 60. A code beyond the
  // table sets the Unknown format and still returns success, so callers must look at the format
  // and not only at the status.
  const VexaVideoFormat* format = vexa::RowAt(kInputFormats, code & kFormatCodeMask);
  std::ignore = format != nullptr ? configuration->SetDefaultFormat(*format)
                                  : configuration->SetVideoFormat(VEXA_VideoFormat_Unknown);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaGenlockWidget::GetReferenceFormat(VexaVideoFormat& format) {
  format = VEXA_VideoFormat_Unknown;
  return vexa::sync::FormatFrom(*this, &VexaGenlockWidget::GetReferenceConfiguration, format, true);
}

QazStatus VexaGenlockWidget::ResetI2c() { return mI2c ? mI2c->Reset() : QAZ_STATUS_NO_OBJECT; }
QazStatus VexaGenlockWidget::PeekLMH1983Register(uint8_t address, uint8_t& value) { return ReadChip(address, value); }

QazStatus VexaGenlockWidget::PokeLMH1983Register(uint8_t address, uint8_t value) {
  return mI2c ? mI2c->RegisterWrite(address, value) : QAZ_STATUS_NO_OBJECT;
}

// Every single-register read ends here: the lock status, the input format, the control value
// before a reset, and Peek.
QazStatus VexaGenlockWidget::ReadChip(uint8_t address, uint8_t& value) {
  return mI2c ? mI2c->RegisterRead(address, value) : QAZ_STATUS_NO_OBJECT;
}

QazStatus VexaGenlockWidget::BuildRegisterIndex() {
  // The I2C fields are generic, so the names of this chip and its registers are attached here.
  Describe(kControl, {kSubAddr.Values(kRegisterNames), kDevAddr.Values(kChipNames), kReadDisable, kWriteBusy, kI2cError,
                      kI2cBusy, kReseti2c});
  Describe(kData, {kDataOut, kDataIn});
  return QAZ_STATUS_SUCCESS;
}
