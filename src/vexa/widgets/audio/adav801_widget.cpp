/*
 * Turns calls about the codec, the AES receivers and the sample-rate converters into accesses to
 * fields of two registers. Operations on all pairs move a whole eight-bit field as a mask, those
 * on one pair check the index and then use OfPair. The bypass getters depend on the mode: in
 * automatic mode they answer from the non-PCM status bits, in manual mode from the bypass bits.
 * Initialize must succeed before the other operations, since it binds the registers that they
 * access.
 */
#include "vexa/widgets/audio/adav801_widget.h"

#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/widgets/audio/adav801_registers.h"
#include "vexa/widgets/audio/field_access.h"

using namespace vexa;
using namespace vexa::adav801;

QazStatus VexaADAV801Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_ADAV801Widget);
}

QazStatus VexaADAV801Widget::SetSRCAutoBypass(bool automatic) { return mBank.Write(kAutomatic, automatic); }
QazStatus VexaADAV801Widget::GetSRCAutoBypass(bool& automatic) { return mBank.Read(kAutomatic, automatic); }

QazStatus VexaADAV801Widget::SetSRCBypass(uint32_t pairs) {
  // The bypass bits go first, so they are in place when the hardware leaves automatic mode. If
  // this write fails, the mode stays as it was.
  VEXA_TRY(mBank.Write(kBypass, pairs));
  return mBank.Write(kAutomatic, false);
}

QazStatus VexaADAV801Widget::GetSRCBypass(uint32_t& pairs) {
  bool automatic = false;
  VEXA_TRY(GetSRCAutoBypass(automatic));
  if (automatic) return GetNonPCMDetected(pairs);
  // The mode bit is read once more before the manual bits: if it has turned automatic since the
  // first read, the result is QAZ_STATUS_FAIL and `pairs` is not written.
  VEXA_TRY(mBank.Read(kAutomatic, automatic));
  return automatic ? QAZ_STATUS_FAIL : mBank.Read(kBypass, pairs);
}

QazStatus VexaADAV801Widget::SetSRCBypass(uint32_t pair, bool bypass) {
  // The mode bit is left alone, so while automatic mode is on, the getters go on reporting the
  // non-PCM state and not the bit written here.
  return pair < kPairs ? mBank.Write(OfPair(kBypass, pair), bypass) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaADAV801Widget::GetSRCBypass(uint32_t pair, bool& bypass) {
  if (pair >= kPairs) return QAZ_STATUS_BAD_PARAM;
  bool automatic = false;
  VEXA_TRY(GetSRCAutoBypass(automatic));
  return automatic ? GetNonPCMDetected(pair, bypass) : mBank.Read(OfPair(kBypass, pair), bypass);
}

QazStatus VexaADAV801Widget::SetAnalogLevelSelect(VexaADAV801AnalogLevelSelect level) {
  // A level without a row in the table is replaced, not rejected, so the caller gets no error for
  // it.
  return mBank.Write(kLevel, RowAt(audio::kAnalogLevels, level) ? level : VEXA_ADAV801AnalogLevel_24dBu);
}

QazStatus VexaADAV801Widget::GetAnalogLevelSelect(VexaADAV801AnalogLevelSelect& level) {
  return mBank.Read(kLevel, level);
}

QazStatus VexaADAV801Widget::Reset() { return audio::Pulse(mBank, kReset); }
QazStatus VexaADAV801Widget::GetResetState(bool& reset) { return mBank.Read(kReset, reset); }

QazStatus VexaADAV801Widget::SetAESReset(uint32_t pair, bool reset) {
  // A set bit lets the receiver run, hence the negation.
  return pair < kPairs ? mBank.Write(OfPair(kReceiverRunning, pair), !reset) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaADAV801Widget::GetAESReset(uint32_t pair, bool& reset) {
  return pair < kPairs ? audio::ReadInverted(mBank, OfPair(kReceiverRunning, pair), reset) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaADAV801Widget::SetAESReset(uint32_t pairs) {
  // The mask cuts the inverted word back to the field's eight bits: `pairs` of 0x01 gives
  // 0xFFFFFFFE and then 0xFE, which holds the first pair in reset and lets the other seven run.
  return mBank.Write(kReceiverRunning, ~pairs & kReceiverRunning.Max());
}

QazStatus VexaADAV801Widget::GetAESReset(uint32_t& pairs) {
  uint32_t running = 0;
  const QazStatus status = mBank.Read(kReceiverRunning, running);
  // Inverted only after a successful read; otherwise the caller's value stays untouched.
  if (QazSucceeded(status)) pairs = ~running & kReceiverRunning.Max();
  return status;
}

QazStatus VexaADAV801Widget::SetAESAutoReset(uint32_t pairs) { return mBank.Write(kLockupReset, pairs); }
QazStatus VexaADAV801Widget::GetAESAutoReset(uint32_t& pairs) { return mBank.Read(kLockupReset, pairs); }

QazStatus VexaADAV801Widget::GetAESInputLocked(uint32_t& pairs) { return mBank.Read(kLocked, pairs); }

QazStatus VexaADAV801Widget::GetAESInputLocked(uint32_t pair, bool& locked) {
  return pair < kPairs ? mBank.Read(OfPair(kLocked, pair), locked) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaADAV801Widget::GetNonPCMDetected(uint32_t& pairs) { return mBank.Read(kNonPcm, pairs); }

QazStatus VexaADAV801Widget::GetNonPCMDetected(uint32_t pair, bool& nonPCM) {
  return pair < kPairs ? mBank.Read(OfPair(kNonPcm, pair), nonPCM) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaADAV801Widget::BuildRegisterIndex() {
  const auto describePairs = [this](const Field& pairs) {
    for (uint32_t pair = 0; pair < kPairs; ++pair) {
      // Channels count from 1, two to a pair: pair 2 of kBypass is listed as "SRCBypassCh5Ch6".
      DescribeField(OfPair(pairs, pair).Named(Format("%sCh%uCh%u", pairs.name, 2 * pair + 1, 2 * pair + 2).c_str()));
    }
  };

  Describe(kControl);
  describePairs(kBypass);
  for (const Field& field : {kLevel, kAutomatic, kReset}) DescribeField(field);
  describePairs(kLockupReset);
  describePairs(kReceiverRunning);

  Describe(kStatus);
  describePairs(kLocked);
  // These are the bits just listed for kLocked, so each of them appears twice, once under either
  // name.
  describePairs(kNonPcm);
  return QAZ_STATUS_SUCCESS;
}
