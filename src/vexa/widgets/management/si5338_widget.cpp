#include "vexa/widgets/management/si5338_widget.h"

#include <iterator>

#include "qaz/time.h"
#include "vexa/device/registers/poll.h"
#include "vexa/widgets/management/si5338_registers.h"

using namespace vexa::i2c;
using namespace vexa::si5338;

namespace {

constexpr auto kBankCodes = vexa::MakeCodeTable<VexaSi5338BankSelect>({
    {VEXA_Si5338BankSelect_Regs0_254, 0},
    {VEXA_Si5338BankSelect_Regs256_347, 1},
});

constexpr uint32_t kSettlingMs = 275;
constexpr uint32_t kLoadLooks = 20;
constexpr uint32_t kMsBeforeLoadLook = 20;

// The chip's programming procedure prescribes both.
constexpr uint8_t kRestartLockDetection = 0x65;
constexpr uint8_t kCalibrationReservedValue = 5;

}  // namespace

QazStatus VexaSi5338Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_Si5338Widget));
  mI2c = std::make_unique<VexaI2cIo>();
  return mI2c->Initialize(mRegisterCache, mBank.Number(kControl), kChipAddress);
}

QazStatus VexaSi5338Widget::InitializeHardware() {
  if (!mI2c) return QAZ_STATUS_FAIL;
  VEXA_TRY(mI2c->Start());
  QazTime::Sleep(kSettlingMs);

  uint8_t chipStatus = 0;  // Only its last reading decides.
  VEXA_TRY(SetI2CBankSelect(VEXA_Si5338BankSelect_Regs0_254));
  VEXA_TRY(WriteChip(kDisableOutputs, true));
  VEXA_TRY(WriteChip(kPauseLockDetection, true));
  VEXA_TRY(Hardware_WriteAllRegs(true));
  VEXA_TRY(mI2c->RegisterRead(kLosses.offset, chipStatus));

  VEXA_TRY(WriteChip(kUseCalibrationOverride, false));
  VEXA_TRY(WriteChip(kSoftReset, true));
  QazTime::Sleep(kSettlingMs);
  VEXA_TRY(WriteChip(kLockDetection, kRestartLockDetection));
  VEXA_TRY(mI2c->RegisterRead(kLosses.offset, chipStatus));

  VEXA_TRY(CopyCalibration());
  VEXA_TRY(WriteChip(kDisableOutputs, false));
  VEXA_TRY(mI2c->RegisterRead(kLosses.offset, chipStatus));
  return kLosses.Unpack(chipStatus) == 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

QazStatus VexaSi5338Widget::CopyCalibration() {
  for (size_t i = 0; i < std::size(kCalibrationResult); ++i) {
    uint8_t result = 0;
    VEXA_TRY(mI2c->RegisterRead(kCalibrationResult[i], result));
    VEXA_TRY(WriteChip(kCalibrationOverride[i], result));
  }
  VEXA_TRY(WriteChip(kCalibrationReserved, kCalibrationReservedValue));
  return WriteChip(kUseCalibrationOverride, true);
}

QazStatus VexaSi5338Widget::SetI2CBankSelect(VexaSi5338BankSelect bank) {
  return mBank.WriteCode(kBankSelect, kBankCodes, bank, QAZ_STATUS_RANGE);
}

QazStatus VexaSi5338Widget::GetI2CBankSelect(VexaSi5338BankSelect& bank) {
  bank = VEXA_Si5338BankSelect_Unknown;
  return mBank.ReadCodeOr(kBankSelect, kBankCodes, bank, VEXA_Si5338BankSelect_Unknown);
}

QazStatus VexaSi5338Widget::Hardware_WriteAllRegs(bool wait) {
  const QazStatus written = mBank.Write(kWriteAllRegs, true);
  if (QazFailed(written) || !wait) return written;
  QazTime::Sleep(kMsBeforeLoadLook);
  return vexa::PollField(mBank, kLoadRunning, 0, {.looks = kLoadLooks, .sleepMs = kMsBeforeLoadLook});
}

bool VexaSi5338Widget::Hardware_WriteAllRegs_Pending() {
  bool running = true;
  return QazSucceeded(mBank.Read(kLoadRunning, running)) && !running;
}

QazStatus VexaSi5338Widget::I2C_ReadModifyWrite(uint8_t subAddress, uint8_t value, uint8_t mask, uint8_t shift) {
  if (!mI2c) return QAZ_STATUS_FAIL;
  uint8_t old = 0;
  if (mask != 0xFF) VEXA_TRY(mI2c->RegisterRead(subAddress, old));
  const uint32_t bits = shift < 8 ? value << shift : 0;
  return mI2c->RegisterWrite(subAddress, (old & ~mask) | (bits & mask));
}

QazStatus VexaSi5338Widget::WriteChip(const vexa::Field& field, uint8_t value) {
  return I2C_ReadModifyWrite(field.offset, value, field.Mask(), field.shift);
}

QazStatus VexaSi5338Widget::BuildRegisterIndex() {
  Describe(kControl, {kSubAddr, kDevAddr.Values(kChipNames), kBankSelect, kReadDisable, kWriteBusy, kI2cError, kI2cBusy,
                      kReseti2c, kWriteAllRegs, kLoadRunning});
  Describe(kData, {kDataOut, kDataIn});
  return QAZ_STATUS_SUCCESS;
}
