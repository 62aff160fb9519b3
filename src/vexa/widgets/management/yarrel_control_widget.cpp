#include "vexa/widgets/management/yarrel_control_widget.h"

#include "vexa/widgets/management/control_block_registers.h"

using namespace vexa::control_block;

namespace {

// The cache takes a mask of 0 for the whole word.
constexpr vexa::Field kLastStartState{.width = 0};

}  // namespace

QazStatus VexaYarrelControlWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(PcieRecorderControl::Initialize(control, instance));
  mPersistentBank = BankOf(VEXA_Feature_YarrelControlPersist, VEXA_Feature_PersistRegisterBase);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaYarrelControlWidget::SetLANCRecordingState(bool recording) {
  return SetLANCRecordingStateDiag(recording, recording);
}

QazStatus VexaYarrelControlWidget::GetLANCRecordingState(bool& recording) {
  recording = false;
  return mBank.Exact().Read(kRecordingStatus, recording);
}

QazStatus VexaYarrelControlWidget::SetLANCRecordingStateDiag(bool first, bool second) {
  return mBank.Write(kRecordingStatus, (first ? kFirstRecording : 0) | (second ? kSecondRecording : 0));
}

QazStatus VexaYarrelControlWidget::GetLANCRecordingStateDiag(bool& first, bool& second) {
  uint32_t flags = 0;
  const QazStatus status = mBank.Exact().Read(kRecordingStatus, flags);
  first = flags & kFirstRecording;
  second = flags & kSecondRecording;
  return status;
}

QazStatus VexaYarrelControlWidget::ResetLANCStartStopState() {
  return mBank.Write(kStartStopStatus, kFirstStartStop | kSecondStartStop);
}

QazStatus VexaYarrelControlWidget::GetLANCStartStopState(bool& active) {
  bool first = false;
  bool second = false;
  const QazStatus status = GetLANCStartStopStateDiag(first, second);
  active = first || second;
  return status;
}

QazStatus VexaYarrelControlWidget::GetLANCStartStopStateDiag(bool& first, bool& second) {
  uint32_t flags = 0;
  const QazStatus status = mBank.Exact().Read(kStartStopStatus, flags);
  first = flags & kFirstStartStop;
  second = flags & kSecondStartStop;
  return status;
}

QazStatus VexaYarrelControlWidget::SetLANCLastStartState(bool started) {
  return mPersistentBank.Write(kLastStartState, started);
}

QazStatus VexaYarrelControlWidget::GetLANCLastStartState(bool& started) {
  return mPersistentBank.Read(kLastStartState, started);
}

QazStatus VexaYarrelControlWidget::BuildRegisterIndex() {
  Describe(kIntEnable, {kNwlDma, kVideoOutput, kSensorDone});
  DescribeFields(kRecorderInterrupts);
  Describe(kIntActive, {kNwlDma, kVideoOutput, kSensorDone, kVideoInputs[1], kVideoInputs[2], kVideoInputs[3]});
  DescribeFields(kRecorderInterrupts);
  DescribeRevisionToLink();
  Describe(kLancStartStop, {kStartStopStatus});
  DescribeMemoryStatus();
  Describe(kLancRecording, {kRecordingStatus, kRecordingSeconds});
  DescribeTemperatureToAperture();
  for (const uint32_t offset : {0xFFFFFFFFu, 0u}) Describe(vexa::Register{offset, kFrameAperture.name}.Virtual());
  return QAZ_STATUS_SUCCESS;
}
