#pragma once

#include "vexa/widgets/audio/audio_in_block_widget.h"

class VexaAudioInExpansionWidget;
class VexaAudioInMainWidget;

/// Pelsk's audio input routing, over the crosspoints of both FPGAs. It has no registers of its own.
///
/// A destination's inputs count from 0 and a source's channels from 1. One out of range gives QAZ_STATUS_BAD_PARAM, and
/// a block that the board has not handed over QAZ_STATUS_FAIL.
class VexaAudioInWidget : public VexaWidget {
 public:
  /// Takes two writes, between which the input has no source.
  virtual QazStatus SetCrosspoint(VEXA_AudioInProcID proc, uint32_t channel, VEXA_AudioInSourceID source,
                                  uint32_t sourceChannel);
  /// The same by an FPGA's own select code. A selector that names neither leaves the input without a source.
  virtual QazStatus SetCrosspoint(VEXA_AudioInProcID proc, uint32_t channel, VEXA_AudioInSubWidgetSelector selector,
                                  uint32_t code);
  virtual QazStatus GetCrosspoint(VEXA_AudioInProcID proc, uint32_t channel, VEXA_AudioInSourceID& source,
                                  uint32_t& sourceChannel);

  virtual QazStatus GetPCMStatus(VEXA_AudioInProcID proc, uint32_t channel, bool& pcm);

  /// The blocks are borrowed.
  QazStatus SetExpansionWidget(VexaAudioInExpansionWidget* block);
  QazStatus SetMainWidget(VexaAudioInMainWidget* block);

  /// The FPGA that has a source, which is stored even on failure, and its select code for the channel.
  static QazStatus GetFPGASelectorAndSourceID(const VEXA_AudioInSourceID& source, const uint32_t& sourceChannel,
                                              VEXA_AudioInSubWidgetSelector& selector, uint32_t& code);

 private:
  VexaAudioInExpansionWidget* mExpansionWidget = nullptr;
  VexaAudioInMainWidget* mMainWidget = nullptr;
};
