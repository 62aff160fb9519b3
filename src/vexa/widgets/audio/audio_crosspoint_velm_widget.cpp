#include "vexa/widgets/audio/audio_crosspoint_velm_widget.h"

#include <cstdio>

#include "vexa/common/format.h"
#include "vexa/widgets/audio/velm_audio_registers.h"
#include "vexa/widgets/audio/velm_channels.h"

using namespace vexa;
using namespace vexa::velm_audio;

namespace {

QazStatus OutOfRange(const char* operation, int output, int channel, int source) {
  std::fprintf(stderr, "VexaAudioCrosspointVelmWidget::%s ERROR - Out of Range audio_output %d, ch %d, sourceCh %d\n",
               operation, output, channel, source);
  return QAZ_STATUS_RANGE;
}

}  // namespace

QazStatus VexaAudioCrosspointVelmWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_AudioCrosspointVelmWidget);
}

QazStatus VexaAudioCrosspointVelmWidget::SetCrosspoint(uint32_t audio_output, int32_t ch, uint32_t sourceCh) {
  const auto slot = SlotOf(audio_output, ch, VEXA_AudioChannelGroup_Analog);
  const auto source = SlotOfSource(sourceCh);
  return slot && source ? mBank.Write(Select(*slot), *source) : OutOfRange(__func__, audio_output, ch, sourceCh);
}

QazStatus VexaAudioCrosspointVelmWidget::GetCrosspoint(uint32_t audio_output, int32_t ch, uint32_t& sourceCh) {
  constexpr uint32_t kNoCode = 0xFFFFFFFF;
  const auto slot = SlotOf(audio_output, ch, VEXA_AudioChannelGroup_Analog);
  if (!slot) return OutOfRange(__func__, audio_output, ch, sourceCh);
  sourceCh = kNoCode;
  return mBank.Straight().Read(Select(*slot), sourceCh);
}

QazStatus VexaAudioCrosspointVelmWidget::BuildRegisterIndex() {
  for (uint32_t slot = 0; slot < kOutputSlots; ++slot) {
    if (slot % kSelectsPerRegister == 0) {
      const auto [group, first] = NameOf(slot);
      Describe({Select(slot).offset, Format("Output%u %u %s", first, first + kSelectsPerRegister - 1, group).c_str()});
    }
    DescribeField(Select(slot).Named(SelectName(slot).c_str()));
    if (slot > 0) continue;
    for (int32_t code = 0; code < int32_t{kSourceSlots}; ++code) {
      DescribeValue({code, SelectName(code, "MixDown").c_str()});
    }
  }
  return QAZ_STATUS_SUCCESS;
}
