#include "vexa/widgets/audio/audio_in_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/widgets/audio/audio_in_expansion_widget.h"
#include "vexa/widgets/audio/audio_in_main_widget.h"
#include "vexa/widgets/audio/audio_in_registers.h"

using namespace vexa;
using namespace vexa::audio_in;

QazStatus VexaAudioInWidget::SetExpansionWidget(VexaAudioInExpansionWidget* block) {
  return Assign(mExpansionWidget, block);
}

QazStatus VexaAudioInWidget::SetMainWidget(VexaAudioInMainWidget* block) { return Assign(mMainWidget, block); }

QazStatus VexaAudioInWidget::GetFPGASelectorAndSourceID(const VEXA_AudioInSourceID& source,
                                                        const uint32_t& sourceChannel,
                                                        VEXA_AudioInSubWidgetSelector& selector, uint32_t& code) {
  selector = FpgaOf(source);
  const Source* row = FindRow(kSources, &Source::id, source);
  if (row == nullptr || sourceChannel == 0 || sourceChannel > row->channels) return QAZ_STATUS_BAD_PARAM;
  return Assign(code, row->firstCode + sourceChannel - 1);
}

QazStatus VexaAudioInWidget::SetCrosspoint(VEXA_AudioInProcID proc, uint32_t channel, VEXA_AudioInSourceID source,
                                           uint32_t sourceChannel) {
  if (mExpansionWidget == nullptr || mMainWidget == nullptr) return QAZ_STATUS_FAIL;
  VEXA_AudioInSubWidgetSelector selector = {};
  uint32_t code = 0;
  VEXA_TRY(GetFPGASelectorAndSourceID(source, sourceChannel, selector, code));
  return SetCrosspoint(proc, channel, selector, code);
}

QazStatus VexaAudioInWidget::SetCrosspoint(VEXA_AudioInProcID proc, uint32_t channel,
                                           VEXA_AudioInSubWidgetSelector selector, uint32_t code) {
  if (mExpansionWidget == nullptr || mMainWidget == nullptr) return QAZ_STATUS_FAIL;

  // The other FPGA lets go first, so that the two never drive the input together.
  if (selector == VEXA_AudioInSubWidget_Main) {
    VEXA_TRY(mExpansionWidget->SetCrosspoint(proc, channel, code, false));
    return mMainWidget->SetCrosspoint(proc, channel, code, true);
  }
  VEXA_TRY(mMainWidget->SetCrosspoint(proc, channel, code, false));
  return mExpansionWidget->SetCrosspoint(proc, channel, code, selector == VEXA_AudioInSubWidget_Expansion);
}

QazStatus VexaAudioInWidget::GetCrosspoint(VEXA_AudioInProcID proc, uint32_t channel, VEXA_AudioInSourceID& source,
                                           uint32_t& sourceChannel) {
  VEXA_AudioInSourceID found = {};
  uint32_t number = 0;
  bool valid = false;
  if (mExpansionWidget == nullptr) return QAZ_STATUS_FAIL;
  QazStatus status = mExpansionWidget->GetCrosspoint(proc, channel, found, number, valid);
  VEXA_TRY(status);
  if (!valid) {
    if (mMainWidget == nullptr) return QAZ_STATUS_FAIL;
    status = mMainWidget->GetCrosspoint(proc, channel, found, number, valid);
    VEXA_TRY(status);
  }
  source = found;
  sourceChannel = number + 1;
  return status;
}

QazStatus VexaAudioInWidget::GetPCMStatus(VEXA_AudioInProcID proc, uint32_t channel, bool& pcm) {
  return mMainWidget != nullptr ? mMainWidget->GetPCMStatus(proc, channel, pcm) : QAZ_STATUS_FAIL;
}
