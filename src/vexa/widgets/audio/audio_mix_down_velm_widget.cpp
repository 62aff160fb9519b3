/*
 * Controls the source, gain and valid flag of the speaker locations in two down-mixers whose
 * registers are fixed in kMixers. The accessors find their mixer with FindMixer and report a bad
 * argument through OutOfRange. Setters then go through DownMixer::Write, while getters read the
 * one register that At picks. BuildRegisterIndex describes the same groups of registers, the left
 * ones first.
 */
#include "vexa/widgets/audio/audio_mix_down_velm_widget.h"

#include <cstdio>

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/widgets/audio/gain_table.h"
#include "vexa/widgets/audio/velm_audio_registers.h"
#include "vexa/widgets/audio/velm_channels.h"

using namespace vexa;
using namespace vexa::velm_audio;

namespace {

// The location is checked along with the mixer, so callers with a non-null result can pass it to
// At or Write as it is.
const DownMixer* FindMixer(int32_t mixer, uint32_t location) {
  return location < kVexaSpeakerLocationCount ? RowAt(kMixers, mixer) : nullptr;
}

QazStatus OutOfRange(const char* operation, int mixer, int location) {
  std::fprintf(stderr, "VexaAudioMixDownVelmWidget::%s ERROR - Out of Range mixer %d,  speakerlocation %d\n", operation,
               mixer, location);
  return QAZ_STATUS_RANGE;
}

QazStatus OutOfRange(const char* operation, int mixer, int location, int source) {
  std::fprintf(stderr,
               "VexaAudioMixDownVelmWidget::%s ERROR - Out of Range mixer %d, speakerlocation %d, sourceCh %d\n",
               operation, mixer, location, source);
  return QAZ_STATUS_RANGE;
}

}  // namespace

QazStatus VexaAudioMixDownVelmWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_AudioMixDownVelmWidget);
}

QazStatus VexaAudioMixDownVelmWidget::SetCrosspoint(int32_t mixer, uint32_t speakerlocation, uint32_t sourceCh) {
  const DownMixer* registers = FindMixer(mixer, speakerlocation);
  // The source channel becomes a slot, and the slot is what the select field stores. GetCrosspoint
  // does not turn it back, so its result cannot simply be passed to SetCrosspoint.
  const auto source = SlotOfSource(sourceCh);
  if (registers == nullptr || !source) return OutOfRange(__func__, mixer, speakerlocation, sourceCh);
  return registers->Write(mBank, speakerlocation, kMixSelect, *source);
}

QazStatus VexaAudioMixDownVelmWidget::GetCrosspoint(int32_t mixer, uint32_t speakerlocation, uint32_t& sourceCh) {
  const DownMixer* registers = FindMixer(mixer, speakerlocation);
  if (registers == nullptr) return OutOfRange(__func__, mixer, speakerlocation);
  return mBank.Straight().Read(registers->At(speakerlocation, kMixSelect), sourceCh);
}

QazStatus VexaAudioMixDownVelmWidget::SetGain(int32_t mixer, uint32_t speakerlocation, int32_t gain) {
  const DownMixer* registers = FindMixer(mixer, speakerlocation);
  if (registers == nullptr) return OutOfRange(__func__, mixer, speakerlocation);
  const auto code = EncodeGain(gain);
  // EncodeGain gives nothing for a gain off the scale, and this returns QAZ_STATUS_RANGE without a
  // line on stderr.
  return code ? registers->Write(mBank, speakerlocation, kMixGain, *code) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioMixDownVelmWidget::GetGain(int32_t mixer, uint32_t speakerlocation, uint32_t& gain) {
  const DownMixer* registers = FindMixer(mixer, speakerlocation);
  if (registers == nullptr) return OutOfRange(__func__, mixer, speakerlocation);
  VEXA_TRY_EXACT(mBank.Straight().Read(registers->At(speakerlocation, kMixGain), gain));
  // `gain` holds the raw code until this replaces it with the step. A step of -6 is stored as
  // 4294967290, which a cast to int32_t turns back.
  const auto step = DecodeGain(gain);
  return step ? Assign(gain, *step) : QAZ_STATUS_FAIL;
}

QazStatus VexaAudioMixDownVelmWidget::SetValid(int32_t mixer, uint32_t speakerlocation, bool valid) {
  const DownMixer* registers = FindMixer(mixer, speakerlocation);
  if (registers == nullptr) return OutOfRange(__func__, mixer, speakerlocation, 0);
  return registers->Write(mBank, speakerlocation, kMixValid, valid);
}

QazStatus VexaAudioMixDownVelmWidget::BuildRegisterIndex() {
  // Describes one register for each speaker at consecutive offsets from `first`, so the order of
  // the names is the order of the registers: in a left group LF is at `first` and LS at `first` +
  // 3.
  const auto describeGroup = [this](uint32_t mixer, uint32_t first, std::initializer_list<const char*> speakers) {
    for (uint32_t offset = first; const char* speaker : speakers) {
      const std::string name = Format("Mix%u %s", mixer, speaker);
      const auto describe = [&](const Field& field) { DescribeField(field.Named((name + ' ' + field.name).c_str())); };
      Describe({offset, name.c_str()});
      describe(kMixSelect);
      // The names of the select codes are listed at the register with offset 0 and not repeated
      // for the others.
      if (offset == 0) {
        for (int32_t code = 0; code < int32_t{kSourceSlots}; ++code) DescribeValue({code, SelectName(code).c_str()});
      }
      describe(kMixGain);
      // The first register of a group keeps the valid field's full name, and the rest use the
      // short one.
      describe(offset == first ? kMixValid : kMixValid.Named("Val"));
      describe(kMixInvert);
      ++offset;
    }
  };

  // Mixers are numbered from 0 in these names, so the third register of the second mixer's right
  // group is "Mix1 RR". The left groups of both mixers come before the right groups.
  for (uint32_t i = 0; const DownMixer& mixer : kMixers) {
    describeGroup(i++, mixer.leftGroup, {"LF", "LeftCTR", "LR", "LS"});
  }
  for (uint32_t i = 0; const DownMixer& mixer : kMixers) {
    describeGroup(i++, mixer.rightGroup, {"RF", "RightCTR", "RR", "RS"});
  }
  return QAZ_STATUS_SUCCESS;
}
