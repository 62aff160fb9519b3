/*
 * Controls the AES output, its tone and loopback, and the monitored pair, and reports which inputs
 * are locked. Changes of tone or loopback go through ResetOutput, which pulses the output's reset
 * bit, as InitializeHardware does at the start. Initialize has to come before all of these,
 * because it binds the registers.
 */
#include "vexa/widgets/audio/aes_control_widget.h"

#include "vexa/common/format.h"
#include "vexa/widgets/audio/aes_control_registers.h"
#include "vexa/widgets/audio/field_access.h"

using namespace vexa;
using namespace vexa::aes_control;

QazStatus VexaAESControlWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  return BindRegisters(VEXA_Feature_AESControlWidget);
}

QazStatus VexaAESControlWidget::InitializeHardware() { return ResetOutput(); }

QazStatus VexaAESControlWidget::ResetOutput() {
  // The two writes are separate, and a failure of the second leaves the reset bit set, so the
  // caller must not ignore the status.
  VEXA_TRY(SetAudioOuputReset(true));
  return SetAudioOuputReset(false);
}

QazStatus VexaAESControlWidget::SetAudioOuputReset(bool reset) { return mBank.Write(kOutputReset, reset); }
QazStatus VexaAESControlWidget::GetAudioOuputReset(bool& reset) { return mBank.Read(kOutputReset, reset); }

QazStatus VexaAESControlWidget::SetRateConvertDisable(bool disable) {
  return mBank.Write(kRateConvertDisable, disable);
}
QazStatus VexaAESControlWidget::GetRateConvertDisable(bool& disable) {
  return mBank.Read(kRateConvertDisable, disable);
}

QazStatus VexaAESControlWidget::SetAESLoopbackEnable(bool enable) {
  // The bit is written before the reset, so that the output comes out of reset with the new
  // setting. A failed write skips the reset; a failed reset leaves the new bit in place.
  VEXA_TRY(mBank.Write(kLoopback, enable));
  return ResetOutput();
}

QazStatus VexaAESControlWidget::GetAESLoopbackEnable(bool& enable) { return mBank.Read(kLoopback, enable); }

QazStatus VexaAESControlWidget::SetAESToneEnable(bool enable) {
  VEXA_TRY(mBank.Write(kTone, enable));
  return ResetOutput();
}

QazStatus VexaAESControlWidget::GetAESToneEnable(bool& enable) { return mBank.Read(kTone, enable); }

QazStatus VexaAESControlWidget::GetAESInputStatus(uint32_t& locked) {
  uint32_t word = 0;
  const QazStatus status = mBank.Read(kStatus, word);
  // The register is read whole and the lock bits are cut out: a word of 0xF003 gives 0x03, without
  // the no-detect bits above them.
  if (QazSucceeded(status)) locked = kLocked.Unpack(word);
  return status;
}

QazStatus VexaAESControlWidget::SetAESMonitorChannel(VexaAESMonitorChannel pair) {
  return audio::WriteOrdinal(mBank, kMonitorPair, pair);
}

QazStatus VexaAESControlWidget::GetAESMonitorChannel(VexaAESMonitorChannel& pair) {
  uint32_t code = 0;
  const QazStatus status = mBank.Read(kMonitorPair, code);
  // The register counts from 0 and the enumeration from 1, so code 7 becomes
  // VEXA_AESMonitorChannel_15_16. The field has three bits, so each code it can hold has an
  // enumerator.
  if (QazSucceeded(status)) pair = static_cast<VexaAESMonitorChannel>(code + 1);
  return status;
}

QazStatus VexaAESControlWidget::BuildRegisterIndex() {
  Describe(kControl, {kMonitorPair, kRateConvertDisable, kOutputReset, kLevel, kTone, kLoopback});

  Describe(kStatus);
  for (const Field& bits : {kLocked, kNotDetected}) {
    for (const NamedValue& pair : audio::kChannelPairs) {
      // Works for both fields because each starts with the first pair: the pair with value 2 is
      // bit 0 + 2 in kLocked and bit 8 + 2 = 10 in kNotDetected.
      DescribeField(kStatus.Bit(bits.shift + pair.value, Format("%s %s", bits.name, pair.name).c_str()));
    }
  }
  DescribeField(kSerialClockLocked);
  DescribeField(kSpiClockLocked);

  Describe(kReference, {kReferenceRate, kReferenceLines, kReferenceProgressive});
  return QAZ_STATUS_SUCCESS;
}
