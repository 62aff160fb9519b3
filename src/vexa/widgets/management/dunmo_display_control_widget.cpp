#include "vexa/widgets/management/dunmo_display_control_widget.h"

#include "vexa/common/format.h"
#include "vexa/widgets/management/dunmo_display_control_registers.h"

using namespace vexa::dunmo_display_control;

QazStatus VexaDunmoDisplayControlWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_DunmoDisplayControlWidget);
}

QazStatus VexaDunmoDisplayControlWidget::Reset(bool reset) { return mBank.Write(kReset, reset); }
QazStatus VexaDunmoDisplayControlWidget::SetBackgroundToBlack(bool black) {
  return mBank.Write(kBlackBackground, black);
}
QazStatus VexaDunmoDisplayControlWidget::SetMixerOutputToBlack(bool black) { return mBank.Write(kBlackOutput, black); }
QazStatus VexaDunmoDisplayControlWidget::FreezePointers(bool frozen) { return mBank.Write(kFreeze, frozen); }

QazStatus VexaDunmoDisplayControlWidget::BuildRegisterIndex() {
  Describe(kControl, {kBlackBackground, kReset, kFreeze, kBlackOutput});
  Describe(kRxStatus);
  for (uint32_t receiver = 0; receiver < kReceiverCount; ++receiver) DescribeReceiver(receiver);
  Describe(kMiscStatus);
  for (const vexa::Field& field : kMiscFields) DescribeField(field);
  return QAZ_STATUS_SUCCESS;
}

void VexaDunmoDisplayControlWidget::DescribeReceiver(uint32_t receiver) {
  for (const vexa::Field& field : kReceiverFields) {
    const std::string name = vexa::Format("RX%u%s", receiver, field.name);
    DescribeField(field.Moved(0, receiver * kBitsPerReceiver).Named(name.c_str()).Values({}));
    for (const vexa::NamedValue& value : field.values) {
      DescribeValue({value.value, vexa::Format("SDI%u %s", receiver + 1, value.name).c_str()});
    }
  }
}
