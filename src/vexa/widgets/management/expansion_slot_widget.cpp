#include "vexa/widgets/management/expansion_slot_widget.h"

#include "qaz/debug.h"
#include "vexa/common/debug_units.h"
#include "vexa/widgets/management/expansion_slot_registers.h"

using namespace vexa::expansion_slot;

QazStatus VexaExpansionSlotWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  return BindRegisters(VEXA_Feature_ExpansionSlotWidget);
}

QazStatus VexaExpansionSlotWidget::SetBusAVideoSource(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), InputSelect(kBusA), source);
}

QazStatus VexaExpansionSlotWidget::GetBusAVideoSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), InputSelect(kBusA), source);
}

QazStatus VexaExpansionSlotWidget::SetBusBVideoSource(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), InputSelect(kBusB), source);
}

QazStatus VexaExpansionSlotWidget::GetBusBVideoSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), InputSelect(kBusB), source);
}

QazStatus VexaExpansionSlotWidget::SetBusCVideoSource(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), InputSelect(kBusC), source);
}

QazStatus VexaExpansionSlotWidget::GetBusCVideoSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), InputSelect(kBusC), source);
}

QazStatus VexaExpansionSlotWidget::SetBusDVideoSource(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), InputSelect(kBusD), source);
}

QazStatus VexaExpansionSlotWidget::GetBusDVideoSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), InputSelect(kBusD), source);
}

QazStatus VexaExpansionSlotWidget::isBoardPresent(bool& present) { return mBank.Exact().Read(kBoardPresent, present); }
QazStatus VexaExpansionSlotWidget::GetAuroraStatus(uint32_t& status) { return mBank.Read(kAuroraStatus, status); }

QazStatus VexaExpansionSlotWidget::SetAuroraReset(bool reset) {
  QazDebug::Report(VEXA_DebugUnit_General, QAZ_DebugSeverity_Info, "widgets/expansionslotwidget", __LINE__,
                   "VexaExpansionSlotWidget::SetAuroraReset dev=%d", GetIndex());
  return mBank.Write(kAuroraControl, kTxReset.Pack(reset) | kRxReset.Pack(reset));
}

QazStatus VexaExpansionSlotWidget::BuildRegisterIndex() {
  for (const vexa::Register& bus : {kBusA, kBusB, kBusC, kBusD}) Describe(bus, {InputSelect(bus)});
  Describe(kAuroraControl, {kPowerDown, kTxReset, kRxReset, kLoopback});
  Describe(kAuroraStatus, {kTxLock, kTxChannelUp, kRxChannelUp, kTxLaneUp, kRxLaneUp, kBoardPresent});
  return QAZ_STATUS_SUCCESS;
}
