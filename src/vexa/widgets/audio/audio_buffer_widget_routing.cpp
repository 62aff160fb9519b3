// What the audio buffer captures, and its analog and monitoring controls.

#include "vexa/common/table.h"
#include "vexa/widgets/audio/audio_buffer_registers.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/audio/field_access.h"

using namespace vexa;
using namespace vexa::audio;
using namespace vexa::audio_buffer;

namespace {

// The inputs with four pairs behind one select value, by their first pair.
constexpr VexaAudioSource kFirstPairs[] = {VEXA_AudioSource_AESIn1_2, VEXA_AudioSource_XLRIn1_2};

// An output of the crosspoint takes stream 2 or one other input.
struct CrossPointRow {
  VexaAudioCrossPointOutput output;
  // Set when the output takes stream 2, clear when it takes otherInput.
  Field fromStream2;
  // What a clear fromStream2 stands for. It differs by row, so the bit cannot be read without
  // knowing the output.
  VexaAudioCrossPointInput otherInput;
};

// An output without a row here gets QAZ_STATUS_UNSUPPORTED from both the setter and the getter.
constexpr CrossPointRow kCrossPoints[] = {
    {VEXA_AudioCrossPointOutput_Headphone, kHeadphoneFromStream2, VEXA_AudioCrossPointInput_Input},
    {VEXA_AudioCrossPointOutput_HDMI1, kHdmi1FromStream2, VEXA_AudioCrossPointInput_Stream1},
    {VEXA_AudioCrossPointOutput_HDMI2, kHdmi2FromStream2, VEXA_AudioCrossPointInput_Stream1},
};

}  // namespace

// Encodes the source before writing, so one without a code leaves the registers alone. As the
// pairs of an input share a code, the pair number travels in fields of its own.
QazStatus VexaAudioBufferWidget::SetAudioSource(VexaAudioSource source) {
  uint32_t code = 0;
  VEXA_TRY(EncodeSource(source, code));

  std::optional<uint32_t> pair;
  for (const VexaAudioSource first : kFirstPairs) {
    // The difference is held unsigned, so a source that lies before first wraps to a huge number
    // and fails the same single test as one too far after it. A source one past first gives pair
    // 1.
    if (const uint32_t index = source - first; index <= kPairIndex.Max()) pair = index;
  }
  // Also written for a source that is not a pair, as false and 0, so that an earlier pair
  // selection does not linger.
  VEXA_TRY(mBank.WriteEach({{kPairSelect, pair.has_value()}, {kPairIndex, pair.value_or(0)}}));
  return mBank.Write(kSourceCode, code);
}

// Decodes the select value first, which settles a source that is not a pair. With the pair bit
// set, the loop then looks for the exact pair, and its answer replaces the decoded one.
QazStatus VexaAudioBufferWidget::GetAudioSource(VexaAudioSource& source) {
  bool isPair = false;
  int32_t index = 0;
  uint32_t code = 0;
  VEXA_TRY(mBank.Read(kPairSelect, isPair));
  VEXA_TRY(mBank.Read(kPairIndex, index));
  VEXA_TRY(mBank.Read(kSourceCode, code));
  VEXA_TRY(DecodeSource(code, source));
  if (!isPair) return QAZ_STATUS_SUCCESS;

  for (const VexaAudioSource first : kFirstPairs) {
    const VexaAudioSource pair{first + index};
    uint32_t pairCode = 0;
    // The index fits a pair of either input, so each candidate is encoded and kept only if its
    // code is the one just read. With an index of 2, the code decides between the third pair of
    // one input and that of the other. If neither matches, source keeps its decoded value.
    if (QazSucceeded(EncodeSource(pair, pairCode)) && pairCode == code) return Assign(source, pair);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioBufferWidget::GetEmbeddedChannelStatus(uint32_t& status) {
  return SuccessUnlessFailed(mBank.Read(kEmbeddedStatus, status));
}

// The three levels are unpacked from one read, so they belong together. The maxima are filled in
// beforehand and are there even if the read fails.
QazStatus VexaAudioBufferWidget::GetVolumeLevel(VexaAudioVolumeLevel* level) {
  if (level == nullptr) return QAZ_STATUS_NULL;
  *level = {.micLeftMax = kMicLeft.Max(), .micRightMax = kMicRight.Max(), .headphoneMax = kHeadphoneVolume.Max()};
  uint32_t word = 0;
  VEXA_TRY(mBank.Read(kVolume, word));
  level->micLeft = kMicLeft.Unpack(word);
  level->micRight = kMicRight.Unpack(word);
  level->headphone = kHeadphoneVolume.Unpack(word);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioBufferWidget::GetInputLevel(VexaAudioInputLevel* level) {
  if (level == nullptr) return QAZ_STATUS_NULL;
  *level = {.levelMax = kFullLevel};
  for (uint32_t pair = 0; pair < kPairs; ++pair) {
    uint32_t word = 0;
    VEXA_TRY(mBank.Read(kLevels.Moved(pair), word));
    // Pair 0 fills channels 0 and 1, pair 1 fills channels 2 and 3. Each pair is a separate read,
    // so a failure part way leaves the earlier channels filled in.
    level->channel[2 * pair] = kFirstLevel.Unpack(word);
    level->channel[2 * pair + 1] = kSecondLevel.Unpack(word);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioBufferWidget::GetInputGain(VexaAudioInputGain* gain) {
  if (gain == nullptr) return QAZ_STATUS_NULL;
  uint32_t word = 0;
  VEXA_TRY(mBank.Read(kAnalogControl, word));
  // Assigned in one piece after the read, so a failed read leaves the caller's structure
  // untouched.
  return Assign(*gain, {.leftGain = kLeftGain.Unpack(word),
                        .leftGainMax = kLeftGain.Max(),
                        .rightGain = kRightGain.Unpack(word),
                        .rightGainMax = kRightGain.Max(),
                        .leftMic = kLeftMic.Unpack(word) != 0,
                        .rightMic = kRightMic.Unpack(word) != 0,
                        .leftPhantomPower = kLeftPhantom.Unpack(word) != 0,
                        .rightPhantomPower = kRightPhantom.Unpack(word) != 0});
}

QazStatus VexaAudioBufferWidget::SetInputGain(uint32_t left, uint32_t right) {
  // Both gains sit in the word that GetInputGain unpacks, and they are handed over in one call
  // instead of two separate writes.
  return SuccessUnlessFailed(mBank.WriteTogether({{kLeftGain, left}, {kRightGain, right}}));
}

QazStatus VexaAudioBufferWidget::GetHeadphoneGain(VexaAudioHeadphoneGain* gain) {
  if (gain == nullptr) return QAZ_STATUS_NULL;
  uint32_t word = 0;
  VEXA_TRY(mBank.Read(kAnalogControl, word));
  return Assign(*gain, {.gain = kHeadphoneGain.Unpack(word), .gainMax = kHeadphoneGain.Max()});
}

QazStatus VexaAudioBufferWidget::SetHeadphoneGain(uint32_t gain) {
  // The mask drops high bits and does not clamp. With a maximum of 63, a gain of 64 is written as
  // 0 and 70 as 6.
  return mBank.Write(kHeadphoneGain, gain & kHeadphoneGain.Max());
}

QazStatus VexaAudioBufferWidget::SetHeadphoneSource(VexaAudioHeadphoneSource source) {
  return SuccessUnlessFailed(WriteOrdinal(mBank, kHeadphoneSource, source));
}

QazStatus VexaAudioBufferWidget::GetHeadphoneSource(VexaAudioHeadphoneSource& source) {
  return ReadOrdinal(mBank, kHeadphoneSource, source);
}

QazStatus VexaAudioBufferWidget::SetHeadphoneCrossPointInput(VexaAudioHeadphoneCrossPointInput input) {
  return WriteOrdinal(mBank, kHeadphoneInput, input);
}

QazStatus VexaAudioBufferWidget::GetHeadphoneCrossPointInput(VexaAudioHeadphoneCrossPointInput& input) {
  return ReadOrdinal(mBank, kHeadphoneInput, input);
}

QazStatus VexaAudioBufferWidget::SetHDMIOutputChannels(VexaAudioHDMIOutputChannels channels) {
  return WriteOrdinal(mBank, kHdmiGroup, channels);
}

QazStatus VexaAudioBufferWidget::GetHDMIOutputChannels(VexaAudioHDMIOutputChannels& channels) {
  return ReadOrdinal(mBank, kHdmiGroup, channels);
}

// Because of the bits shared with the pair selection, a call here can change which pair
// GetAudioSource reports.
QazStatus VexaAudioBufferWidget::SetSDIMonitorOutputSource(VexaSDIMonitorAudioCrossPointInput input) {
  return WriteOrdinal(mBank, kSdiMonitorSource, input);
}

QazStatus VexaAudioBufferWidget::SetHDMIMonitorOutputSource(VexaHDMIMonitorAudioCrossPointInput input) {
  return WriteOrdinal(mBank, kHdmiMonitorSource, input);
}

QazStatus VexaAudioBufferWidget::SetAnalogInputGain(VexaAudioAnalogInputGain gain) {
  // GetAnalogInputGain goes through the same code table, so a change to a row affects both
  // directions alike.
  return mBank.WriteCode(kAnalogGain, kAnalogGainCodes, gain, QAZ_STATUS_FAIL);
}

QazStatus VexaAudioBufferWidget::GetAnalogInputGain(VexaAudioAnalogInputGain& gain) {
  return SuccessUnlessFailed(mBank.ReadCode(kAnalogGain, kAnalogGainCodes, gain, QAZ_STATUS_FAIL));
}

QazStatus VexaAudioBufferWidget::SetAnalogEE(bool enable) { return mBank.Write(kAnalogPassThrough, enable); }
QazStatus VexaAudioBufferWidget::GetAnalogEE(bool& enable) {
  return SuccessUnlessFailed(mBank.Read(kAnalogPassThrough, enable));
}

QazStatus VexaAudioBufferWidget::SetCrossPointSource(VexaAudioCrossPointOutput output, VexaAudioCrossPointInput input) {
  const CrossPointRow* row = FindRow(kCrossPoints, &CrossPointRow::output, output);
  // The null test must come first, as the second half reads the row. For HDMI1, stream 2 writes
  // true and stream 1 writes false, while VEXA_AudioCrossPointInput_Input is refused.
  if (row == nullptr || !IsOneOf(input, VEXA_AudioCrossPointInput_Stream2, row->otherInput))
    return QAZ_STATUS_UNSUPPORTED;
  return mBank.Write(row->fromStream2, input == VEXA_AudioCrossPointInput_Stream2);
}

QazStatus VexaAudioBufferWidget::GetCrossPointSource(VexaAudioCrossPointOutput output,
                                                     VexaAudioCrossPointInput& input) {
  const CrossPointRow* row = FindRow(kCrossPoints, &CrossPointRow::output, output);
  if (row == nullptr) return QAZ_STATUS_UNSUPPORTED;
  bool fromStream2 = false;
  VEXA_TRY(mBank.Read(row->fromStream2, fromStream2));
  // A clear bit reads back as the row's other input: VEXA_AudioCrossPointInput_Input for the
  // headphone, stream 1 for the two HDMI outputs.
  return Assign(input, fromStream2 ? VEXA_AudioCrossPointInput_Stream2 : row->otherInput);
}
