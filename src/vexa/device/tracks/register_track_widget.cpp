#include "vexa/device/tracks/register_track_widget.h"

QazStatus VexaRegisterTrackWidget::PrepareSequence(bool, bool, uint32_t, bool) { return QAZ_STATUS_FAIL; }

QazStatus VexaRegisterTrackWidget::ReleaseSequence(bool, bool, uint32_t, bool) { return QAZ_STATUS_FAIL; }

QazStatus VexaRegisterTrackWidget::GetSequencePipelineDepth(bool, bool, uint32_t, uint32_t, uint32_t&) {
  return QAZ_STATUS_FAIL;
}

QazStatus VexaRegisterTrackWidget::GetSequenceNumTasks(bool, bool, uint32_t, uint32_t&) { return QAZ_STATUS_FAIL; }

QazStatus VexaRegisterTrackWidget::InitializeSequenceTasks(bool, bool, uint32_t, uint32_t, uint32_t,
                                                           _VexaRegSequenceTask*) {
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaRegisterTrackWidget::WriteSequenceTasks(bool, bool, uint32_t, uint32_t, uint32_t, _VexaRegSequenceTask*,
                                                      VexaRegisterTrackData*) {
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaRegisterTrackWidget::ReadSequenceTasks(bool, bool, uint32_t, uint32_t, uint32_t, _VexaRegSequenceTask*,
                                                     VexaRegisterTrackData*) {
  return QAZ_STATUS_SUCCESS;
}
