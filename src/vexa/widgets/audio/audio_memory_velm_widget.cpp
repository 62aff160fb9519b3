/*
 * Sets and reads the delay of pairs of audio output channels, and names the registers that hold
 * them. SetDelay and GetDelay both turn an output and a pair into a field through DelayOrComplain
 * and then use the bank that Initialize binds. BuildRegisterIndex walks the same slots to describe
 * them.
 */
#include "vexa/widgets/audio/audio_memory_velm_widget.h"

#include <cstdio>

#include "vexa/common/format.h"
#include "vexa/widgets/audio/velm_audio_registers.h"
#include "vexa/widgets/audio/velm_channels.h"

using namespace vexa;
using namespace vexa::velm_audio;

namespace {

std::optional<Field> DelayOrComplain(uint32_t output, uint32_t pair) {
  // The pair is checked before it is doubled, so a huge one cannot wrap round to a valid channel:
  // 0x80000000 would become channel 0. Pair 3 asks for channel 6.
  const auto slot = pair < kOutputSlots ? SlotOf(output, 2 * pair, VEXA_AudioChannelGroup_MixDown1) : std::nullopt;
  if (slot) return Delay(*slot);
  std::fprintf(stderr, "ERROR - Out of Range audio_output %d, pair %d\n", static_cast<int>(output),
               static_cast<int>(pair));
  return std::nullopt;
}

}  // namespace

QazStatus VexaAudioMemoryVelmWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_AudioMemoryVelmWidget);
}

QazStatus VexaAudioMemoryVelmWidget::SetDelay(uint32_t audio_output, uint32_t pair, uint32_t delay) {
  const auto field = DelayOrComplain(audio_output, pair);
  return field ? mBank.Write(*field, delay) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioMemoryVelmWidget::GetDelay(uint32_t audio_output, uint32_t pair, uint32_t& delay) {
  const auto field = DelayOrComplain(audio_output, pair);
  return field ? mBank.Read(*field, delay) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioMemoryVelmWidget::BuildRegisterIndex() {
  constexpr uint32_t kSlotsPerRegister = 2 * kDelaysPerRegister;
  for (uint32_t slot = 0; slot < kOutputSlots; slot += 2) {
    const auto [group, first] = NameOf(slot);
    // A register is described once, at its first slot, ahead of the fields that belong to it.
    if (slot % kSlotsPerRegister == 0) {
      Describe({Delay(slot).offset, Format("Delay%u %u %s", first, first + kSlotsPerRegister - 1, group).c_str()});
    }
    DescribeField(Delay(slot).Named(Format("DelayCh%u %u %s", first, first + 1, group).c_str()));
  }
  // The delay just past the output slots is the mix-down's, which the loop does not reach.
  constexpr Field kMixDown = Delay(kOutputSlots);
  Describe({kMixDown.offset, "Delay0 1 MixDown"}, {kMixDown.Named("DelayCh0 1MixDown")});
  return QAZ_STATUS_SUCCESS;
}
