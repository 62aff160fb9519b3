/*
 * Controls the 4K frame synchroniser through one register bank, which Initialize has to bind
 * before anything else is called. Each setter and getter is a single field access that hands its
 * status to the caller, and the class keeps no settings of its own.
 */
#include "vexa/widgets/framebuffer/frame_sync_4k_widget.h"

#include "vexa/widgets/framebuffer/frame_sync_4k_registers.h"

using namespace vexa::frame_sync_4k;

QazStatus VexaFrameSync4KWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_FrameSync4KWidget);
}

QazStatus VexaFrameSync4KWidget::SetFrameSize(uint32_t size) { return mBank.Write(kFrameSize, size); }
QazStatus VexaFrameSync4KWidget::GetFrameSize(uint32_t& size) { return mBank.Read(kFrameSize, size); }
// Count and delay share a register but are set one at a time. Going from 8 frames and a delay of 6
// to 4 and 2, setting the count first leaves a delay longer than the ring for a moment, so lower
// the delay first.
QazStatus VexaFrameSync4KWidget::SetFrameCount(uint32_t frames) { return mBank.Write(kFrameCount, frames); }
QazStatus VexaFrameSync4KWidget::GetFrameCount(uint32_t& frames) { return mBank.Read(kFrameCount, frames); }
QazStatus VexaFrameSync4KWidget::SetFrameDelay(uint32_t frames) { return mBank.Write(kFrameDelay, frames); }
QazStatus VexaFrameSync4KWidget::GetFrameDelay(uint32_t& frames) { return mBank.Read(kFrameDelay, frames); }

// Unknown has no code in the table, and QAZ_STATUS_RANGE is the status for such a value.
QazStatus VexaFrameSync4KWidget::SetFreeze(VexaFrameSync4KFreeze freeze) {
  return mBank.WriteCode(kFreeze, kFreezeCodes, freeze, QAZ_STATUS_RANGE);
}

QazStatus VexaFrameSync4KWidget::GetFreeze(VexaFrameSync4KFreeze& freeze) {
  return mBank.ReadCodeOr(kFreeze, kFreezeCodes, freeze, VEXA_FrameSync4KFreeze_Unknown);
}

// Sets a level and not a pulse: the bit stays set until ClearReset writes it back.
QazStatus VexaFrameSync4KWidget::Reset() { return mBank.Write(kReset, true); }
QazStatus VexaFrameSync4KWidget::ClearReset() { return mBank.Write(kReset, false); }

QazStatus VexaFrameSync4KWidget::GetCurrentWriteFrame(uint32_t& frame) { return mBank.Read(kWriteFrame, frame); }
QazStatus VexaFrameSync4KWidget::GetCurrentReadFrame(uint32_t& frame) { return mBank.Read(kReadFrame, frame); }

QazStatus VexaFrameSync4KWidget::GetBadFieldStatus(VexaFrameSync4KBadFieldStatus& status) {
  return mBank.ReadCodeOr(kBadField, kBadFieldCodes, status, VEXA_FrameSync4KBadFieldStatus_Unknown);
}

QazStatus VexaFrameSync4KWidget::BuildRegisterIndex() {
  Describe(kSize, {kFrameSize});
  Describe(kRing, {kFrameCount, kFrameDelay});
  Describe(kControl, {kFreeze, kBadFieldDelay, kReset});
  Describe(kStatus, {kWriteFrame, kReadFrame, kBadField});
  return QAZ_STATUS_SUCCESS;
}
