/*
 * Sets and reads gain and phase inversion by slot, a single number that stands for an output and a
 * channel together. SlotOrComplain finds the slot, and the slot's Gain or Phase field then goes to
 * the bank; the two limit getters skip this and accept any channel. BuildRegisterIndex walks the
 * slots in pairs to name the registers.
 */
#include "vexa/widgets/audio/audio_proc_velm_widget.h"

#include <cstdio>

#include "vexa/common/format.h"
#include "vexa/widgets/audio/field_access.h"
#include "vexa/widgets/audio/velm_audio_registers.h"
#include "vexa/widgets/audio/velm_channels.h"

using namespace vexa;
using namespace vexa::velm_audio;

namespace {

// Callers still have to test the result, as a miss is only logged here. The numbers are printed as
// signed, so an output of 4294967295 shows as -1.
std::optional<uint32_t> SlotOrComplain(uint32_t output, uint32_t channel, const char* prefix = "") {
  const auto slot = SlotOf(output, channel, VEXA_AudioChannelGroup_MixDownMono);
  if (!slot) {
    std::fprintf(stderr, "%sERROR - Out of Range audio_output %d, ch %d\n", prefix, static_cast<int>(output),
                 static_cast<int>(channel));
  }
  return slot;
}

}  // namespace

QazStatus VexaAudioProcVelmWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_AudioProcVelmWidget);
}

QazStatus VexaAudioProcVelmWidget::SetGain(uint32_t audio_output, uint32_t ch, int32_t gain) {
  const auto code = EncodeGain(gain);
  // The gain is checked first, so one outside the scale returns without a line on stderr even when
  // the channel is wrong too.
  if (!code) return QAZ_STATUS_RANGE;
  const auto slot = SlotOrComplain(audio_output, ch, "VexaAudioProcVelmWidget::SetGain ");
  return slot ? mBank.Write(Gain(*slot), *code) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioProcVelmWidget::GetGain(uint32_t audio_output, uint32_t ch, int32_t& gain) {
  const auto slot = SlotOrComplain(audio_output, ch);
  return slot ? audio::ReadGain(mBank, Gain(*slot), gain) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioProcVelmWidget::GetGainMin(uint32_t, uint32_t, int32_t& gain) { return Assign(gain, kMinAudioGain); }
QazStatus VexaAudioProcVelmWidget::GetGainMax(uint32_t, uint32_t, int32_t& gain) { return Assign(gain, kMaxAudioGain); }

QazStatus VexaAudioProcVelmWidget::SetPhaseInversion(uint32_t audio_output, uint32_t ch, bool invert) {
  const auto slot = SlotOrComplain(audio_output, ch);
  return slot ? mBank.Write(Phase(*slot), invert) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioProcVelmWidget::GetPhaseInversion(uint32_t audio_output, uint32_t ch, bool& invert) {
  const auto slot = SlotOrComplain(audio_output, ch);
  return slot ? mBank.Exact().Read(Phase(*slot), invert) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioProcVelmWidget::BuildRegisterIndex() {
  uint32_t slot = 0;
  // Describes the register that two neighbouring slots share, then moves slot on. Since slot is
  // captured by reference, the calls below must come in slot order; leaving one out would give the
  // later names to the wrong registers.
  const auto describePair = [&](const char* group, ChannelName even, ChannelName odd) {
    const auto name = [](const char* kind, ChannelName channel) {
      return Format("%sCh%u %s", kind, channel.number, channel.group);
    };
    // The heading takes both numbers from the even channel, so the AudioSG pair reads "Phase Gain0
    // 1 AudioSG".
    Describe({Gain(slot).offset, Format("Phase Gain%u %u %s", even.number, even.number + 1, group).c_str()},
             {Gain(slot).Named(name("Gain", even).c_str()), Gain(slot + 1).Named(name("Gain", odd).c_str()),
              Phase(slot).Named(name("Phase", even).c_str()), Phase(slot + 1).Named(name("Phase", odd).c_str())});
    slot += kGainsPerRegister;
  };

  while (slot < kOutputSlots) describePair(NameOf(slot).group, NameOf(slot), NameOf(slot + 1));
  for (const char* group : {"MixDown1", "AudioSG", "MuteInactive", "MixDown2"}) {
    describePair(group, {group, 0}, {group, 1});
  }
  // The two halves belong to different groups here and both are channel 0, so only the group tells
  // their field names apart.
  describePair("MixDownMono", {"MixDown1Mono", 0}, {"MixDown2Mono", 0});
  return QAZ_STATUS_SUCCESS;
}
