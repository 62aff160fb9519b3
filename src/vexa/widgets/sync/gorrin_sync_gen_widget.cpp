/*
 * Drives the time code block of the sync generator and reports on its external reference. Time
 * code calls go through a copy of the register bank shifted to the start of that block, while the
 * reference is read through the widget's own bank, unshifted. Each 32-bit half of a time code
 * travels in its own register access. Setters hand back the write's status as it is; the time code
 * getters pass theirs through SuccessUnlessFailed.
 */
#include "vexa/widgets/sync/gorrin_sync_gen_widget.h"

#include "vexa/widgets/frame_rate_codes.h"
#include "vexa/widgets/ltc_registers.h"
#include "vexa/widgets/sync/reference.h"

using namespace vexa::ltc;
using namespace vexa::sync;

namespace {
// Distance from the widget's first register to its time code block. The constants from
// ltc_registers.h count from the start of that block, so they need this shift wherever they are
// used.
constexpr uint32_t kLtcOffset = 6;
}  // namespace

vexa::RegisterBank VexaGorrinSyncGenWidget::Ltc() const { return mBank.Moved(kLtcOffset); }

QazStatus VexaGorrinSyncGenWidget::SetTimeCodeOutputLow(uint32_t word) { return Ltc().Write(kOutLow, word); }
QazStatus VexaGorrinSyncGenWidget::GetTimeCodeOutputLow(uint32_t& word) {
  return vexa::SuccessUnlessFailed(Ltc().Read(kOutLow, word));
}
QazStatus VexaGorrinSyncGenWidget::SetTimeCodeOutputHigh(uint32_t word) { return Ltc().Write(kOutHigh, word); }
QazStatus VexaGorrinSyncGenWidget::GetTimeCodeOutputHigh(uint32_t& word) {
  return vexa::SuccessUnlessFailed(Ltc().Read(kOutHigh, word));
}
QazStatus VexaGorrinSyncGenWidget::GetTimeCodeInputLow(uint32_t& word) {
  return vexa::SuccessUnlessFailed(Ltc().Read(kInLow, word));
}
QazStatus VexaGorrinSyncGenWidget::GetTimeCodeInputHigh(uint32_t& word) {
  return vexa::SuccessUnlessFailed(Ltc().Read(kInHigh, word));
}
QazStatus VexaGorrinSyncGenWidget::SetLTCLoopbackEnable(bool enable) { return Ltc().Write(kLoopback, enable); }
QazStatus VexaGorrinSyncGenWidget::GetLTCLoopbackEnable(bool& enable) {
  return vexa::SuccessUnlessFailed(Ltc().Read(kLoopback, enable));
}
QazStatus VexaGorrinSyncGenWidget::GetLTCInputDetect(bool& detected) {
  return vexa::SuccessUnlessFailed(Ltc().Read(kDetect, detected));
}

// The shared rate table decides what is allowed: a rate without a code in it is refused with
// QAZ_STATUS_FAIL.
QazStatus VexaGorrinSyncGenWidget::SetFrameRate(VexaVideoRate rate) {
  return Ltc().WriteCode(kFrameRate, vexa::kCommonRateCodes, rate, QAZ_STATUS_FAIL);
}

QazStatus VexaGorrinSyncGenWidget::GetFrameRate(VexaVideoRate& rate) {
  return vexa::SuccessUnlessFailed(Ltc().ReadCode(kFrameRate, vexa::kCommonRateCodes, rate, QAZ_STATUS_FAIL));
}

QazStatus VexaGorrinSyncGenWidget::GetExternalReferenceConfiguration(VexaVideoConfiguration* configuration) {
  return ReadReference(mBank, kExternalReference, configuration);
}

QazStatus VexaGorrinSyncGenWidget::GetExternalReferenceFormat(VexaVideoFormat& format) {
  return FormatFrom(*this, &VexaGorrinSyncGenWidget::GetExternalReferenceConfiguration, format);
}

// The base class describes its registers first, and a failure there ends the indexing.
QazStatus VexaGorrinSyncGenWidget::BuildRegisterIndex() {
  VEXA_TRY(VexaSyncGeneratorWidget::BuildRegisterIndex());
  Describe(kExternalRefStatus, {kExternalReference.lines, kExternalReference.rate, kExternalReference.scan});
  // The index counts from the widget's base, so these registers are moved just as Ltc() moves the
  // bank: offset 2 in the block is listed as 8. The reference status above already counts from the
  // base and stays put.
  for (const auto& reg : {kOutLow, kOutHigh, kInLow, kInHigh}) Describe(reg.Moved(kLtcOffset));
  Describe(kControl.Moved(kLtcOffset),
           {kFrameRate.Named("TimeCodeControl FrameRate"), kLoopback.Named("TimeCodeControl Loopback Enable")});
  Describe(kStatus.Moved(kLtcOffset), {kDetect.Named("TimeCodeStatus Detect")});
  return QAZ_STATUS_SUCCESS;
}
