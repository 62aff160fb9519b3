#pragma once

#include "vexa/widgets/audio/audio_out_expansion_widget.h"

class VexaAudioOutMainWidget;

enum VEXA_AudioOutGroup : int32_t {
  VEXA_AudioOutGroup_Main1 = 0,
  VEXA_AudioOutGroup_Main2 = 1,
  VEXA_AudioOutGroup_Main3 = 2,
  VEXA_AudioOutGroup_Main4 = 3,
  VEXA_AudioOutGroup_AES = 4,
  VEXA_AudioOutGroup_Analog = 5,
  VEXA_AudioOutGroup_HDMI = 6,
  VEXA_AudioOutGroup_Module1 = 7,
  VEXA_AudioOutGroup_Module2 = 8,
};

enum VEXA_AudioOutSubWidgetSelector : int32_t {
  VEXA_AudioOutSubWidget_Expansion = 0,
  VEXA_AudioOutSubWidget_Main = 1,
};

/// Pelsk's audio output groups, over both FPGAs. It has no registers of its own.
class VexaAudioOutWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// The blocks are borrowed.
  virtual QazStatus SetMainWidget(VexaAudioOutMainWidget* block);
  virtual QazStatus SetExpansionWidget(VexaAudioOutExpansionWidget* block);

  /// As on the expansion block, without which they give QAZ_STATUS_FAIL. The main FPGA's groups have no choice of
  /// source, and give QAZ_STATUS_BAD_PARAM.
  virtual QazStatus SetGroupSource(VEXA_AudioOutGroup group, VexaAudioProcessor processor, bool swap);
  virtual QazStatus GetGroupSource(VEXA_AudioOutGroup group, VexaAudioProcessor& processor, bool& swap);

  /// No group has this setting: always QAZ_STATUS_BAD_PARAM.
  virtual QazStatus SetGroupPacketGeneration(VEXA_AudioOutGroup group, bool enable);
  virtual QazStatus GetGroupPacketGeneration(VEXA_AudioOutGroup group, bool& enable);

  /// The FPGA that has a group, and its own number for it. Neither is checked.
  QazStatus GetFPGASelectorAndOffset(VEXA_AudioOutGroup group, VEXA_AudioOutSubWidgetSelector& selector,
                                     uint32_t& offset) const;

 private:
  [[nodiscard]] QazStatus FindExpansionGroup(VEXA_AudioOutGroup group, VEXA_AudioOutExpansionGroup& own) const;

  VexaAudioOutExpansionWidget* mExpansionWidget = nullptr;
  VexaAudioOutMainWidget* mMainWidget = nullptr;
};
