#include "vexa/widgets/management/xilinx_programming_widget.h"

#include "vexa/widgets/management/xilinx_programming_registers.h"

using namespace vexa::xilinx_programming;

QazStatus VexaXilinxProgrammingWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_XilinxProgrammingWidget);
}

QazStatus VexaXilinxProgrammingWidget::Reset() {
  VEXA_TRY(mBank.Write(kReset, true));
  const QazStatus released = mBank.Write(kReset, false);
  // A done flag left set is not passed off as success: the clear answers unless the release failed.
  const QazStatus cleared = ClearHostProgrammingDone();
  return QazFailed(released) ? released : cleared;
}

QazStatus VexaXilinxProgrammingWidget::BeginProgramming() { return mBank.Write(kBeginFlag, true); }
QazStatus VexaXilinxProgrammingWidget::WriteProgrammingData(uint32_t word) { return mBank.Write(kData, word); }
QazStatus VexaXilinxProgrammingWidget::SetHostProgrammingDone() { return mBank.Write(kHostDone, true); }
QazStatus VexaXilinxProgrammingWidget::ClearHostProgrammingDone() { return mBank.Write(kHostDone, false); }
QazStatus VexaXilinxProgrammingWidget::GetHostProgrammingDone(bool& done) {
  return vexa::SuccessUnlessFailed(mBank.Read(kHostDone, done));
}

QazStatus VexaXilinxProgrammingWidget::GetProgrammingControlRegister(uint32_t& value) {
  return vexa::SuccessUnlessFailed(mBank.Read(kControl, value));
}

QazStatus VexaXilinxProgrammingWidget::GetFIFOFull(bool& full) {
  return vexa::SuccessUnlessFailed(mBank.Read(kFifoFull, full));
}
QazStatus VexaXilinxProgrammingWidget::GetFIFOUnderflow(bool& underflow) {
  return vexa::SuccessUnlessFailed(mBank.Read(kFifoUnderflow, underflow));
}
QazStatus VexaXilinxProgrammingWidget::GetNumFifoWordsOpen(uint32_t& words) {
  return vexa::SuccessUnlessFailed(mBank.Read(kFifoWordsOpen, words));
}
QazStatus VexaXilinxProgrammingWidget::GetProgrammerReady(bool& ready) {
  return vexa::SuccessUnlessFailed(mBank.Read(kProgramReady, ready));
}
QazStatus VexaXilinxProgrammingWidget::GetInitFail(bool& failed) {
  return vexa::SuccessUnlessFailed(mBank.Read(kInitFail, failed));
}
QazStatus VexaXilinxProgrammingWidget::GetInitBStatus(bool& high) {
  return vexa::SuccessUnlessFailed(mBank.Read(kInitB, high));
}
QazStatus VexaXilinxProgrammingWidget::GetConfigDoneStatus(bool& high) {
  return vexa::SuccessUnlessFailed(mBank.Read(kConfigDone, high));
}

QazStatus VexaXilinxProgrammingWidget::BuildRegisterIndex() {
  Describe(kData);
  Describe(kControl, {kBeginFlag, kHostDone, kReset, kFifoFull, kInitFail, kFifoUnderflow, kInitB, kProgramReady,
                      kConfigDone, kFifoWordsOpen});
  return QAZ_STATUS_SUCCESS;
}
