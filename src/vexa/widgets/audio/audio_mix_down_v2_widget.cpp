/*
 * Routes sources to the speaker locations of two down-mixers and sets their gains and valid flags,
 * with a register layout read from the device features. Initialize binds the registers and calls
 * CreateRegisters, which fills the fields by name, the place of each mixer and the map of sources.
 * The accessors call FindField first; a non-null result also proves that the mixer has been
 * placed, so they use mMixers[mixer] without a further test.
 */
#include "vexa/widgets/audio/audio_mix_down_v2_widget.h"

#include <cstdio>
#include <vector>

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/audio/gain_table.h"

using namespace vexa;

namespace {

// These must match the field names in the features. If one is missing there, the accessors that
// need it give QAZ_STATUS_RANGE.
constexpr char kCrosspoint[] = "Crosspoint";
constexpr char kGain[] = "Gain";
constexpr char kValid[] = "Valid";

QazStatus OutOfRange(const char* operation, int32_t mixer, uint32_t location) {
  std::fprintf(stderr, "VexaAudioMixDownV2Widget::%s: Out of Range -- Mixer:%d Location:%d\n", operation, mixer,
               static_cast<int>(location));
  return QAZ_STATUS_RANGE;
}

}  // namespace

QazStatus VexaAudioMixDownV2Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_AudioMixDownV2Widget));
  return CreateRegisters();
}

QazStatus VexaAudioMixDownV2Widget::CreateRegisters() {
  if (mFeatures == nullptr) return QAZ_STATUS_NULL;

  std::vector<Field> fields;
  // The list of names sets the number of fields: the loop ends at the first null. The offsets and
  // widths are parallel lists, read at the same index.
  for (uint32_t i = 0; const char* name = mFeatures->QueryString(VEXA_Feature_AudioMixDownFieldBitNames, i); ++i) {
    fields.push_back({.shift = FeatureValue(VEXA_Feature_AudioMixDownFieldBitOffsets, i),
                      .width = FeatureValue(VEXA_Feature_AudioMixDownFieldSignificantBits, i),
                      .name = name});
    // A stored field has a shift and a width but no register of its own. The DownMixer supplies
    // the register when an accessor calls At or Write.
    mFieldBitLocations[name] = fields.back();
  }

  const uint32_t perGroup = FeatureValue(VEXA_Feature_AudioMixDownNumberOfRegistersPerGroup);
  // Without registers in a group no mixer is laid out, as the remainder by perGroup below would
  // divide by zero.
  const uint32_t mixers = perGroup != 0 ? FeatureValue(VEXA_Feature_AudioMixDownNumberOfMixers) : 0;
  uint32_t groups = 0;
  for (uint32_t mixer = 0; mixer < mixers; ++mixer) {
    const uint32_t firstGroup = FeatureValue(VEXA_Feature_AudioMixDownRegisterOffsets, groups);
    uint32_t group = firstGroup;
    for (uint32_t i = 0; const char* name = mFeatures->QueryString(VEXA_Feature_AudioMixDownRegisterNames, i); ++i) {
      // The group offsets form one flat list for all mixers, so `groups` is not reset between
      // them. With 8 names and 4 registers to a group, the first mixer takes offsets 0 and 1 of
      // the list and the second takes 2 and 3; name 5 is then the second register of its mixer's
      // second group.
      if (i % perGroup == 0) group = FeatureValue(VEXA_Feature_AudioMixDownRegisterOffsets, groups++);
      Describe({group + i % perGroup, Format("Mixer%u_%s", mixer + 1, name).c_str()});
      for (const Field& field : fields) DescribeField(field);
    }
    // By now `group` is the last group begun, which serves as the right one. A mixer beyond the
    // table is still described, but gets no place.
    std::ignore = InitializeMixDownRegisterTable(mixer, firstGroup, group);
  }

  // Starting from an empty map keeps a second call from adding the inputs twice.
  mSources = {};
  for (uint32_t input = 0; input < mFeatures->QueryNumValues(VEXA_Feature_AudioMixDownInputs); ++input) {
    mSources.AddChannels(FeatureValue(VEXA_Feature_AudioMixDownApplicationOffsets, input),
                         FeatureValue(VEXA_Feature_AudioMixDownInputCounts, input));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioMixDownV2Widget::InitializeMixDownRegisterTable(uint32_t mixer, uint32_t group0, uint32_t group1) {
  return mixer < mMixers.size() ? Assign(mMixers[mixer], DownMixer{group0, group1}) : QAZ_STATUS_RANGE;
}

const Field* VexaAudioMixDownV2Widget::FindField(const char* name, int32_t mixer, uint32_t location) const {
  // A mixer inside the table that was never placed has an empty entry, and is refused like one
  // outside it.
  const auto* row = RowAt(mMixers, mixer);
  if (row == nullptr || !row->has_value() || location >= kVexaSpeakerLocationCount) return nullptr;
  const auto entry = mFieldBitLocations.find(name);
  return entry != mFieldBitLocations.end() ? &entry->second : nullptr;
}

QazStatus VexaAudioMixDownV2Widget::SetCrosspoint(int32_t mixer, uint32_t location, uint32_t applicationCrosspoint) {
  const Field* field = FindField(kCrosspoint, mixer, location);
  // The source is translated before anything is written, so a bad mixer, location or source leaves
  // the registers as they were.
  const auto hardware = mSources.ToHardware(applicationCrosspoint);
  if (field == nullptr || !hardware) {
    std::fprintf(stderr,
                 "VexaAudioMixDownV2Widget::%s: Out of Range -- Mixer:%d Location:%d applicationCrosspoint:%d\n",
                 __func__, mixer, static_cast<int>(location), static_cast<int>(applicationCrosspoint));
    return QAZ_STATUS_RANGE;
  }

  // Unlike a gain or a valid flag, a source that the right centre refuses does not go to the left one.
  if (location == VEXA_SpeakerLocation_Center) VEXA_TRY(mBank.Write(mMixers[mixer]->AtRightCenter(*field), *hardware));
  return mBank.Write(mMixers[mixer]->At(location, *field), *hardware);
}

QazStatus VexaAudioMixDownV2Widget::GetCrosspoint(int32_t mixer, uint32_t location, uint32_t& applicationCrosspoint) {
  const Field* field = FindField(kCrosspoint, mixer, location);
  if (field == nullptr) return OutOfRange(__func__, mixer, location);

  uint32_t hardware = 0;
  const QazStatus status = mBank.Read(mMixers[mixer]->At(location, *field), hardware);
  const auto application = mSources.ToApplication(hardware);
  // A hardware number without an application counterpart is treated like a failed read, and the
  // caller's variable keeps its old value in both cases.
  if (QazFailed(status) || !application) return QAZ_STATUS_RANGE;
  applicationCrosspoint = *application;
  return status;
}

QazStatus VexaAudioMixDownV2Widget::SetGain(int32_t mixer, uint32_t location, int32_t gain) {
  const Field* field = FindField(kGain, mixer, location);
  if (field == nullptr) return OutOfRange(__func__, mixer, location);
  const auto code = EncodeGain(gain);
  // A gain off the scale is refused without the line on stderr that a bad mixer or location
  // prints.
  return code ? mMixers[mixer]->Write(mBank, location, *field, *code) : QAZ_STATUS_RANGE;
}

QazStatus VexaAudioMixDownV2Widget::GetGain(int32_t mixer, uint32_t location, uint32_t& gain) {
  const Field* field = FindField(kGain, mixer, location);
  if (field == nullptr) return OutOfRange(__func__, mixer, location);

  // `gain` first receives the raw code and then the decoded step. A step of -6 arrives in the
  // unsigned variable as 4294967290. For the centre, At picks the left register, so the right one
  // is not read back.
  if (QazFailed(mBank.Straight().Read(mMixers[mixer]->At(location, *field), gain))) return QAZ_STATUS_FAIL;
  const auto step = DecodeGain(gain);
  return step ? Assign(gain, *step) : QAZ_STATUS_FAIL;
}

QazStatus VexaAudioMixDownV2Widget::SetValid(int32_t mixer, uint32_t location, bool valid) {
  const Field* field = FindField(kValid, mixer, location);
  return field ? mMixers[mixer]->Write(mBank, location, *field, valid) : OutOfRange(__func__, mixer, location);
}
