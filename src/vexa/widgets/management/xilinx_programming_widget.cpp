#include "vexa/widgets/management/xilinx_programming_widget.h"

#include "vexa/widgets/management/xilinx_programming_registers.h"

using namespace vexa::xilinx_programming;

namespace {

// A getter answers success itself for any read above 0.
constexpr QazStatus Settled(QazStatus status) { return QazFailed(status) ? status : QAZ_STATUS_SUCCESS; }

}  // namespace

QazStatus VexaXilinxProgrammingWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_XilinxProgrammingWidget);
}

QazStatus VexaXilinxProgrammingWidget::Reset() {
  VEXA_TRY(mBank.Write(kReset, true));
  const QazStatus released = mBank.Write(kReset, false);
  // A failure to clear the done flag is not passed off as success either.
  const QazStatus cleared = ClearHostProgrammingDone();
  return QazFailed(released) || QazSucceeded(cleared) ? released : cleared;
}

QazStatus VexaXilinxProgrammingWidget::BeginProgramming() { return mBank.Write(kBeginFlag, true); }
QazStatus VexaXilinxProgrammingWidget::WriteProgrammingData(uint32_t word) { return mBank.Write(kData, word); }
QazStatus VexaXilinxProgrammingWidget::SetHostProgrammingDone() { return mBank.Write(kHostDone, true); }
QazStatus VexaXilinxProgrammingWidget::ClearHostProgrammingDone() { return mBank.Write(kHostDone, false); }
QazStatus VexaXilinxProgrammingWidget::GetHostProgrammingDone(bool& done) {
  return Settled(mBank.Read(kHostDone, done));
}

QazStatus VexaXilinxProgrammingWidget::GetProgrammingControlRegister(uint32_t& value) {
  return Settled(mBank.Read(kControl, value));
}

QazStatus VexaXilinxProgrammingWidget::GetFIFOFull(bool& full) { return Settled(mBank.Read(kFifoFull, full)); }
QazStatus VexaXilinxProgrammingWidget::GetFIFOUnderflow(bool& underflow) {
  return Settled(mBank.Read(kFifoUnderflow, underflow));
}
QazStatus VexaXilinxProgrammingWidget::GetNumFifoWordsOpen(uint32_t& words) {
  return Settled(mBank.Read(kFifoWordsOpen, words));
}
QazStatus VexaXilinxProgrammingWidget::GetProgrammerReady(bool& ready) {
  return Settled(mBank.Read(kProgramReady, ready));
}
QazStatus VexaXilinxProgrammingWidget::GetInitFail(bool& failed) { return Settled(mBank.Read(kInitFail, failed)); }
QazStatus VexaXilinxProgrammingWidget::GetInitBStatus(bool& high) { return Settled(mBank.Read(kInitB, high)); }
QazStatus VexaXilinxProgrammingWidget::GetConfigDoneStatus(bool& high) {
  return Settled(mBank.Read(kConfigDone, high));
}

QazStatus VexaXilinxProgrammingWidget::BuildRegisterIndex() {
  Describe(kData);
  Describe(kControl, {kBeginFlag, kHostDone, kReset, kFifoFull, kInitFail, kFifoUnderflow, kInitB, kProgramReady,
                      kConfigDone, kFifoWordsOpen});
  return QAZ_STATUS_SUCCESS;
}
