#include "vexa/device/tracks/frame_track_widget.h"

QazStatus VexaFrameTrackWidget::PrepareSequence(bool, bool, uint32_t) { return QAZ_STATUS_FAIL; }

QazStatus VexaFrameTrackWidget::ReleaseSequence(bool, bool, uint32_t) { return QAZ_STATUS_FAIL; }

QazStatus VexaFrameTrackWidget::GetSequencePipelineDepth(uint32_t, uint32_t&) { return QAZ_STATUS_FAIL; }

QazStatus VexaFrameTrackWidget::GetSequenceNumTasks(uint32_t&) { return QAZ_STATUS_FAIL; }

QazStatus VexaFrameTrackWidget::InitializeSequenceTasks(uint32_t, uint32_t, _VexaRegSequenceTask*) {
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaFrameTrackWidget::WriteSequenceTasks(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                                                   _VexaRegSequenceTask*) {
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaFrameTrackWidget::ReadSequenceTasks(uint32_t, uint32_t, uint32_t&, uint32_t&, uint32_t&, uint32_t&,
                                                  _VexaRegSequenceTask*) {
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaFrameTrackWidget::GetSequenceFrameBuffer(uint32_t, uint32_t, uint32_t&, uint32_t&) {
  return QAZ_STATUS_SUCCESS;
}
