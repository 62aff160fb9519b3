/*
 * Sets and reads which channel pairs Dolby E overwrites, with one register for each processor and
 * one bit for each pair. One pair of overloads handles a single bit and the other the whole mask;
 * both use the bank that Initialize binds.
 */
#include "vexa/widgets/audio/audio_out_main_widget.h"

#include "vexa/common/format.h"
#include "vexa/widgets/audio/audio_out_registers.h"
#include "vexa/widgets/audio/field_access.h"

using namespace vexa::audio_out;
using vexa::audio::IsFirstOrSecond;

QazStatus VexaAudioOutMainWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_AudioOutMainWidget);
}

QazStatus VexaAudioOutMainWidget::SetDolbyEOverwrite(VexaAudioProcessor processor, uint32_t pair, bool overwrite) {
  if (!IsFirstOrSecond(processor) || pair >= kPairs) return QAZ_STATUS_BAD_PARAM;
  // Pair 3 of the second processor is bit 3 of register 1.
  return mBank.Write(Overwrite(processor, pair), overwrite);
}

QazStatus VexaAudioOutMainWidget::GetDolbyEOverwrite(VexaAudioProcessor processor, uint32_t pair, bool& overwrite) {
  if (!IsFirstOrSecond(processor) || pair >= kPairs) return QAZ_STATUS_BAD_PARAM;
  VEXA_TRY(mBank.Read(Overwrite(processor, pair), overwrite));
  // A status that VEXA_TRY lets through is returned as plain success.
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioOutMainWidget::SetDolbyEOverwrite(VexaAudioProcessor processor, uint32_t pairs) {
  // This replaces the choice for all pairs at once: a mask of 0x05 overwrites pairs 0 and 2 and
  // lets the other six pass.
  return IsFirstOrSecond(processor) ? mBank.Write(AllOverwrites(processor), pairs) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaAudioOutMainWidget::GetDolbyEOverwrite(VexaAudioProcessor processor, uint32_t& pairs) {
  if (!IsFirstOrSecond(processor)) return QAZ_STATUS_BAD_PARAM;
  VEXA_TRY(mBank.Read(AllOverwrites(processor), pairs));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioOutMainWidget::BuildRegisterIndex() {
  for (const uint32_t processor : {VEXA_AudioProcessor_1, VEXA_AudioProcessor_2}) {
    Describe(kDolbyEControl[processor]);
    for (uint32_t pair = 0; pair < kPairs; ++pair) {
      // Names count from 1: pair 3 of the first processor is P1Ch7Ch8Overwrite.
      const std::string name = vexa::Format("P%uCh%uCh%uOverwrite", processor + 1, 2 * pair + 1, 2 * pair + 2);
      DescribeField(Overwrite(processor, pair).Named(name.c_str()));
    }
  }
  return QAZ_STATUS_SUCCESS;
}
