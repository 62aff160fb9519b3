/*
 * Chooses which processor feeds an output group and whether its halves are swapped, with one
 * control register for each group. The group number doubles as the register's offset in mBank. The
 * encoder registers lie 32 further on, and Initialize keeps a second bank, mModuleBank, for them.
 */
#include "vexa/widgets/audio/audio_out_expansion_widget.h"

#include "vexa/common/table.h"
#include "vexa/widgets/audio/audio_out_registers.h"
#include "vexa/widgets/audio/dolby_module_registers.h"
#include "vexa/widgets/audio/field_access.h"

using namespace vexa;
using namespace vexa::audio_out;
using namespace vexa::dolby_module;

QazStatus VexaAudioOutExpansionWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_AudioOutExpansionWidget));
  // This must follow BindRegisters, because the module bank is derived from mBank.
  mModuleBank = mBank.Moved(kEncoderRegisters);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioOutExpansionWidget::SetGroupSource(VEXA_AudioOutExpansionGroup group, VexaAudioProcessor processor,
                                                      bool swap) {
  if (!RowAt(kGroupNames, group) || !audio::IsFirstOrSecond(processor)) return QAZ_STATUS_BAD_PARAM;
  // HDMI, group 2, uses register 2. The second processor with a swap sets bits 0 and 8.
  return mBank.Moved(group).WriteTogether({{kProcessor, processor}, {kSwap, swap}});
}

QazStatus VexaAudioOutExpansionWidget::GetGroupSource(VEXA_AudioOutExpansionGroup group, VexaAudioProcessor& processor,
                                                      bool& swap) {
  if (!RowAt(kGroupNames, group)) return QAZ_STATUS_BAD_PARAM;
  uint32_t word = 0;
  // Both fields come from a single read, so they belong together. The caller's variables are set
  // after it succeeds.
  VEXA_TRY_EXACT(mBank.Exact().Read(kGroupControl.Moved(group), word));
  processor = static_cast<VexaAudioProcessor>(kProcessor.Unpack(word));
  swap = kSwap.Unpack(word) != 0;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioOutExpansionWidget::BuildRegisterIndex() {
  // The order of kGroupNames must match the group enum, since the position gives the offset.
  for (uint32_t group = 0; const std::string name : kGroupNames) {
    Describe(kGroupControl.Moved(group++).Named((name + kGroupControl.name).c_str()));
    for (const Field& field : {kProcessor, kSwap}) DescribeField(field.Named((name + field.name).c_str()));
  }
  Describe(kControl.Moved(kEncoderRegisters).Named("DolbyEncoder Control"),
           {kReset.Values(kEncoderResets), kEnable, kSyncEnable});
  Describe(kStatus.Moved(kEncoderRegisters).Named("DolbyEncoder Status"), {kError, kVfsNotValid});
  return QAZ_STATUS_SUCCESS;
}
