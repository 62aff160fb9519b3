/*
 * Passes requests about output groups on to the expansion widget, after changing the group to that
 * widget's own numbering. SetGroupSource and GetGroupSource both go through FindExpansionGroup.
 * Initialize does not set the widget pointers, so SetExpansionWidget must be called before either
 * can succeed.
 */
#include "vexa/widgets/audio/audio_out_widget.h"

#include "vexa/common/assign.h"

using vexa::Assign;

QazStatus VexaAudioOutWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  // The expansion block is required; the main block is not tested for.
  return HasInstance(VEXA_Feature_AudioOutExpansionWidget) ? QAZ_STATUS_SUCCESS : QAZ_STATUS_NO_FEATURE;
}

QazStatus VexaAudioOutWidget::SetMainWidget(VexaAudioOutMainWidget* block) { return Assign(mMainWidget, block); }

QazStatus VexaAudioOutWidget::SetExpansionWidget(VexaAudioOutExpansionWidget* block) {
  return Assign(mExpansionWidget, block);
}

QazStatus VexaAudioOutWidget::GetFPGASelectorAndOffset(VEXA_AudioOutGroup group,
                                                       VEXA_AudioOutSubWidgetSelector& selector,
                                                       uint32_t& offset) const {
  // Groups from AES upwards lie on the expansion block, and subtracting AES gives their number
  // there: AES becomes 0 and the group two above it becomes 2, HDMI. Both enums must therefore
  // keep the same order.
  const bool onExpansion = group >= VEXA_AudioOutGroup_AES;
  selector = onExpansion ? VEXA_AudioOutSubWidget_Expansion : VEXA_AudioOutSubWidget_Main;
  offset = onExpansion ? group - VEXA_AudioOutGroup_AES : group;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioOutWidget::FindExpansionGroup(VEXA_AudioOutGroup group, VEXA_AudioOutExpansionGroup& own) const {
  VEXA_AudioOutSubWidgetSelector selector = {};
  uint32_t offset = 0;
  VEXA_TRY(GetFPGASelectorAndOffset(group, selector, offset));
  if (selector != VEXA_AudioOutSubWidget_Expansion) return QAZ_STATUS_BAD_PARAM;
  // Callers use mExpansionWidget without a test of their own, relying on this one. A group number
  // that is too high passes here and is refused by the expansion widget.
  if (mExpansionWidget == nullptr) return QAZ_STATUS_FAIL;
  return Assign(own, static_cast<VEXA_AudioOutExpansionGroup>(offset));
}

QazStatus VexaAudioOutWidget::SetGroupSource(VEXA_AudioOutGroup group, VexaAudioProcessor processor, bool swap) {
  VEXA_AudioOutExpansionGroup own = {};
  VEXA_TRY(FindExpansionGroup(group, own));
  return mExpansionWidget->SetGroupSource(own, processor, swap);
}

QazStatus VexaAudioOutWidget::GetGroupSource(VEXA_AudioOutGroup group, VexaAudioProcessor& processor, bool& swap) {
  VEXA_AudioOutExpansionGroup own = {};
  VEXA_TRY(FindExpansionGroup(group, own));
  return mExpansionWidget->GetGroupSource(own, processor, swap);
}

// Packet generation is refused for every group, and the getter leaves the caller's flag untouched.
QazStatus VexaAudioOutWidget::SetGroupPacketGeneration(VEXA_AudioOutGroup, bool) { return QAZ_STATUS_BAD_PARAM; }
QazStatus VexaAudioOutWidget::GetGroupPacketGeneration(VEXA_AudioOutGroup, bool&) { return QAZ_STATUS_BAD_PARAM; }
