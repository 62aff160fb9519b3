#include "vexa/widgets/timecode/ltc_io_widget.h"

#include "vexa/device/tracks/task_builder.h"
#include "vexa/device/tracks/time_code_track_data.h"
#include "vexa/widgets/frame_rate_codes.h"
#include "vexa/widgets/timecode/ltc_io_registers.h"

using namespace vexa::ltc_io;

namespace {

constexpr auto kRateCodes = vexa::CommonRateCodesAnd({{VEXA_VideoRate_4800, 9}, {VEXA_VideoRate_4795, 10}});

// In a slot the reads follow the writes.
constexpr uint32_t WriteTaskCount(bool syncWrite) { return syncWrite ? 2 : 0; }
constexpr uint32_t ReadTaskCount(bool syncRead) { return syncRead ? 3 : 0; }

}  // namespace

QazStatus VexaLTCIOWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_LTCIOWidget));
  BindVirtualRegisters(VEXA_Feature_LTCIOVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLTCIOWidget::SetConfiguration(const VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
  VEXA_TRY(configuration->GetVideoFrameRate(rate));
  VEXA_TRY(SetFrameRate(rate));
  mConfiguration = *configuration;
  return StoreState(&mConfiguration, kConfiguration);
}

QazStatus VexaLTCIOWidget::GetConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(LoadState(&mConfiguration, kConfiguration));
  *configuration = mConfiguration;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLTCIOWidget::SetMode(LTCModeType mode) { return mBank.Write(kMode, mode != LTCDecode); }
QazStatus VexaLTCIOWidget::GetMode(LTCModeType& mode) { return vexa::SuccessUnlessFailed(mBank.Read(kMode, mode)); }
QazStatus VexaLTCIOWidget::SetEtoE(bool enable) { return mBank.Write(kEtoE, enable); }
QazStatus VexaLTCIOWidget::GetEtoE(bool& enable) { return vexa::SuccessUnlessFailed(mBank.Read(kEtoE, enable)); }

bool VexaLTCIOWidget::CanDoInput() { return IsSet(kCanDecode); }
bool VexaLTCIOWidget::CanDoOutput() { return IsSet(kCanEncode); }
bool VexaLTCIOWidget::InputPresent() { return IsSet(kInputPresent); }

bool VexaLTCIOWidget::IsSet(const vexa::Field& flag) {
  bool set = false;
  return QazSucceeded(mBank.Read(flag, set)) && set;
}

QazStatus VexaLTCIOWidget::SetOutputTimeCode(uint32_t low, uint32_t high) {
  VEXA_TRY(mBank.Write(kOutLow, low));
  return mBank.Write(kOutHigh, high);
}

QazStatus VexaLTCIOWidget::GetInputTimeCode(uint32_t& low, uint32_t& high) {
  VEXA_TRY(mBank.Read(kInLow, low));
  return vexa::SuccessUnlessFailed(mBank.Read(kInHigh, high));
}

QazStatus VexaLTCIOWidget::SetFrameRate(VexaVideoRate rate) {
  return mBank.WriteCode(kFrameRate, kRateCodes, rate, QAZ_STATUS_FAIL);
}

QazStatus VexaLTCIOWidget::GetFrameRate(VexaVideoRate& rate) {
  return vexa::SuccessUnlessFailed(mBank.ReadCode(kFrameRate, kRateCodes, rate, QAZ_STATUS_FAIL));
}

QazStatus VexaLTCIOWidget::PrepareSequence(bool syncWrite, bool syncRead, uint32_t, bool) {
  const bool able = (!syncWrite || CanDoOutput()) && (!syncRead || CanDoInput());
  return able ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

QazStatus VexaLTCIOWidget::ReleaseSequence(bool, bool, uint32_t, bool) { return QAZ_STATUS_SUCCESS; }

QazStatus VexaLTCIOWidget::GetSequencePipelineDepth(bool syncWrite, bool syncRead, uint32_t, uint32_t advance,
                                                    uint32_t& depth) {
  if (syncRead) depth = advance;
  if (syncWrite) depth = advance + 1;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLTCIOWidget::GetSequenceNumTasks(bool syncWrite, bool syncRead, uint32_t, uint32_t& count) {
  count = WriteTaskCount(syncWrite) + ReadTaskCount(syncRead);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLTCIOWidget::InitializeSequenceTasks(bool syncWrite, bool syncRead, uint32_t, uint32_t, uint32_t advance,
                                                   _VexaRegSequenceTask* tasks) {
  if (!syncRead) return QAZ_STATUS_SUCCESS;
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  // A time code has arrived whole only a frame later: an advance of 0 wraps, as the driver expects.
  _VexaRegSequenceTask* read = tasks + WriteTaskCount(syncWrite);
  for (const auto& reg : {kStatus, kInLow, kInHigh}) *read++ = vexa::ReadTask(advance - 1, mBank, reg);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLTCIOWidget::WriteSequenceTasks(bool syncWrite, bool, uint32_t, uint32_t, uint32_t advance,
                                              _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) {
  return syncWrite ? vexa::WriteTimeCodeTasks(tasks, advance + 1, mBank.Number(kOutLow), data) : QAZ_STATUS_SUCCESS;
}

QazStatus VexaLTCIOWidget::ReadSequenceTasks(bool syncWrite, bool syncRead, uint32_t, uint32_t, uint32_t,
                                             _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) {
  if (!syncRead) return QAZ_STATUS_SUCCESS;
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  const _VexaRegSequenceTask* reads = tasks + WriteTaskCount(syncWrite);
  vexa::StoreReadTimeCode(data, kInputPresent.Unpack(reads[0].taskResult), {reads[1].taskResult, reads[2].taskResult});
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaLTCIOWidget::BuildRegisterIndex() {
  Describe(kSetup, {kFrameRate, kEtoE, kMode});
  Describe(kStatus, {kInputPresent, kCanDecode, kCanEncode});
  for (const auto& reg : {kInLow, kInHigh, kOutLow, kOutHigh, kConfiguration}) Describe(reg);
  return QAZ_STATUS_SUCCESS;
}
