#include "vexa/device/tracks/effect_track_widget.h"

QazStatus VexaEffectTrackWidget::PrepareSequence(bool, uint32_t) { return QAZ_STATUS_FAIL; }

QazStatus VexaEffectTrackWidget::ReleaseSequence(bool, uint32_t) { return QAZ_STATUS_FAIL; }

QazStatus VexaEffectTrackWidget::GetSequencePipelineDepth(uint32_t, uint32_t&) { return QAZ_STATUS_FAIL; }

QazStatus VexaEffectTrackWidget::GetSequenceNumTasks(uint32_t&) { return QAZ_STATUS_FAIL; }

QazStatus VexaEffectTrackWidget::InitializeSequenceTasks(uint32_t, uint32_t, _VexaRegSequenceTask*) {
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaEffectTrackWidget::WriteSequenceTasks(uint32_t, uint32_t, _VexaRegSequenceTask*) {
  return QAZ_STATUS_SUCCESS;
}
