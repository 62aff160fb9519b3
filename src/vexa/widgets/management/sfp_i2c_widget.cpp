#include "vexa/widgets/management/sfp_i2c_widget.h"

#include "vexa/widgets/management/sfp_i2c_registers.h"

using namespace vexa::i2c;
using namespace vexa::sfp;

namespace {
constexpr uint8_t kSerialIdAddress = 0x50;
}  // namespace

QazStatus VexaSfpI2cWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_SfpI2cWidget));
  mI2c = std::make_unique<VexaI2cIo>();
  VEXA_TRY(mI2c->Initialize(mRegisterCache, mBank.Number(kControl), kSerialIdAddress));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSfpI2cWidget::InitializeHardware() { return mI2c ? mI2c->Start() : QAZ_STATUS_FAIL; }
QazStatus VexaSfpI2cWidget::ResetI2c() { return mI2c ? mI2c->Reset() : QAZ_STATUS_FAIL; }
QazStatus VexaSfpI2cWidget::SFPPresent(bool& present) { return mBank.Read(kPresent, present); }
QazStatus VexaSfpI2cWidget::SFPId(uint8_t& id) { return mBank.Read(kId, id); }

QazStatus VexaSfpI2cWidget::SFPStatus(bool& present, uint8_t& id) {
  VEXA_TRY(mI2c ? mI2c->Start() : QAZ_STATUS_FAIL);
  return mBank.ReadTogether(kStatus, vexa::FieldRead{kPresent, present}, vexa::FieldRead{kId, id});
}

QazStatus VexaSfpI2cWidget::PeekSfpRegister(uint8_t address, uint8_t& value) {
  return mI2c ? mI2c->RegisterRead(address, value) : QAZ_STATUS_FAIL;
}

QazStatus VexaSfpI2cWidget::PokeSfpRegister(uint8_t address, uint8_t value) {
  return mI2c ? mI2c->RegisterWrite(address, value) : QAZ_STATUS_FAIL;
}

QazStatus VexaSfpI2cWidget::BuildRegisterIndex() {
  Describe(kControl.Named("I2cControl"),
           {kSubAddr, kDevAddr, kReadDisable.Named("ReadStatus").Values(kReadStates), kWriteBusy.Named("WriteStatus"),
            kI2cError.Named("I2cStatus1"), kI2cBusy.Named("I2cStatus2"), kReseti2c.Named("ResetI2c"), kReadCycle});
  Describe(kData.Named("I2cData"), {kDataOut.Named("WriteData"), kDataIn.Named("ReadData")});
  Describe(kStatus, {kId, kPresent});
  return QAZ_STATUS_SUCCESS;
}
