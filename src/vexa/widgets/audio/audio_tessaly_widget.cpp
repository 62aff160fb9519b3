/*
 * Controls four audio streams and four SDI paths through bit fields in shared registers. A call
 * looks up its field by stream or path number with RowAt, and the helpers turn a null field into
 * QAZ_STATUS_FAIL before the bank is used. Sources and channel pairs also pass through the board's
 * source map: EncodeSource before a write, and DecodeSource or a search after a read. The Select
 * methods only report where a field lies.
 */
#include "vexa/widgets/audio/audio_tessaly_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/widgets/audio/audio_tessaly_registers.h"
#include "vexa/widgets/audio/field_access.h"

using namespace vexa;
using namespace vexa::audio_tessaly;

namespace {

// These take what RowAt finds for a stream or a path.

bool Place(const Field* field, uint32_t& mask, uint32_t& shift) {
  if (field == nullptr) return false;
  mask = field->Mask();
  shift = field->shift;
  return true;
}

// The value is passed unshifted, as the field tells the bank where it belongs. Callers with a bool
// hand it straight in, so true arrives as 1.
QazStatus Write(const RegisterBank& bank, const Field* field, uint32_t value) {
  return field != nullptr ? bank.Write(*field, value) : QAZ_STATUS_FAIL;
}

QazStatus Read(const RegisterBank& bank, const Field* field, uint32_t& value) {
  return field != nullptr ? bank.Read(*field, value) : QAZ_STATUS_FAIL;
}

// The flag follows what the register cache read, whatever the status.
QazStatus ReadFlag(const RegisterBank& bank, const Field* field, bool& flag) {
  return field != nullptr ? audio::ReadFlagFromZero(bank, *field, flag) : QAZ_STATUS_FAIL;
}

}  // namespace

QazStatus VexaAudioTessalyWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_AudioTessalyWidget);
}

QazStatus VexaAudioTessalyWidget::SetStreamSource(AudioStreamType stream, VexaAudioSource source) {
  uint32_t code = 0;
  // The source is translated before the stream is looked up, so if both are wrong the caller sees
  // the map's status, and nothing is written.
  VEXA_TRY(EncodeSource(source, code));
  return Write(mBank, RowAt(kSources, stream), code);
}

QazStatus VexaAudioTessalyWidget::GetStreamSource(AudioStreamType stream, VexaAudioSource& source) {
  uint32_t code = 0;
  VEXA_TRY(Read(mBank, RowAt(kSources, stream), code));
  return DecodeSource(code, source);
}

QazStatus VexaAudioTessalyWidget::SetSDIChannelPair(uint32_t sdi, VexaAudioSource pair) {
  uint32_t code = 0;
  VEXA_TRY(EncodeSource(pair, code));
  return Write(mBank, RowAt(kPairs, sdi), code);
}

QazStatus VexaAudioTessalyWidget::GetSDIChannelPair(uint32_t sdi, VexaAudioSource& pair) {
  uint32_t held = 0;
  uint32_t code = 0;
  VEXA_TRY(Read(mBank, RowAt(kPairs, sdi), held));
  // This call is made only for its status, and the code is overwritten below. Without it, a
  // missing map would make each candidate fail and end in the plain QAZ_STATUS_FAIL at the bottom.
  VEXA_TRY(EncodeSource(VEXA_AudioSource_Unused, code));  // Fails only on a board without a map.

  // The pairs share their codes with the inputs, which the map's own reverse lookup would find first.
  for (int32_t number = VEXA_AudioSource_SDIChannel11_12; number <= VEXA_AudioSource_SDIChannel9_10; ++number) {
    // The bounds follow the enum's numbers, not the channels: the range opens with channels 11 and
    // 12 and closes with 9 and 10, so renumbering the enum would break the search. Success is
    // tested first because a failed call may leave an earlier candidate's code behind. If the
    // register holds 5, the search stops at the first pair that the map encodes as 5.
    const VexaAudioSource candidate{number};
    if (QazSucceeded(EncodeSource(candidate, code)) && code == held) return Assign(pair, candidate);
  }
  // The register holds a code that matches none of the pairs, and the caller's pair is left as it
  // was.
  return QAZ_STATUS_FAIL;
}

QazStatus VexaAudioTessalyWidget::SetUseSDIRxClock(bool use) { return mBank.Write(kUseSdiClock, use); }
// The clock bit belongs to no stream, so the field's address is passed directly and is never null.
QazStatus VexaAudioTessalyWidget::GetUseSDIRxClock(bool& use) { return ReadFlag(mBank, &kUseSdiClock, use); }

QazStatus VexaAudioTessalyWidget::SetSRCBypass(AudioStreamType stream, bool bypass) {
  return Write(mBank, RowAt(kBypasses, stream), bypass);
}

QazStatus VexaAudioTessalyWidget::GetSRCBypass(AudioStreamType stream, bool& bypass) {
  return ReadFlag(mBank, RowAt(kBypasses, stream), bypass);
}

QazStatus VexaAudioTessalyWidget::SetMuteStream(AudioStreamType stream, bool mute) {
  return Write(mBank, RowAt(kMutes, stream), mute);
}

QazStatus VexaAudioTessalyWidget::GetMuteStream(AudioStreamType stream, bool& mute) {
  return ReadFlag(mBank, RowAt(kMutes, stream), mute);
}

QazStatus VexaAudioTessalyWidget::GetRightGain(bool& on) { return ReadFlag(mBank, &kRightGain, on); }
QazStatus VexaAudioTessalyWidget::GetLeftGain(bool& on) { return ReadFlag(mBank, &kLeftGain, on); }
QazStatus VexaAudioTessalyWidget::GetRightBias(bool& on) { return ReadFlag(mBank, &kRightBias, on); }
QazStatus VexaAudioTessalyWidget::GetLeftBias(bool& on) { return ReadFlag(mBank, &kLeftBias, on); }

QazStatus VexaAudioTessalyWidget::SetAudioGain(AudioStreamType stream, uint32_t gain) {
  return Write(mBank, RowAt(kGains, stream), gain);
}

QazStatus VexaAudioTessalyWidget::GetAudioGain(AudioStreamType stream, uint32_t& gain) {
  // This is the one getter here that reads through the bank's Straight() view; the others use the
  // bank itself.
  return Read(mBank.Straight(), RowAt(kGains, stream), gain);
}

// The register bit is a mute, so the flag is inverted: enabling writes 0 and disabling writes 1.
QazStatus VexaAudioTessalyWidget::SetAnalogRightChannelEnable(bool enable) { return mBank.Write(kRightMute, !enable); }

QazStatus VexaAudioTessalyWidget::GetAnalogRightChannelEnable(bool& enable) {
  // Undoes the setter's inversion, so a set bit gives false. A failed read counts as a clear bit
  // and therefore gives true.
  return audio::ReadFlagFromZero(mBank, kRightMute, enable, /*activeLow=*/true);
}

bool VexaAudioTessalyWidget::GetStreamSourceSelect(AudioStreamType stream, uint32_t& mask, uint32_t& shift) const {
  return Place(RowAt(kSources, stream), mask, shift);
}

bool VexaAudioTessalyWidget::GetStreamSRCSelect(AudioStreamType stream, uint32_t& mask, uint32_t& shift) const {
  return Place(RowAt(kBypasses, stream), mask, shift);
}

bool VexaAudioTessalyWidget::GetStreamMuteSelect(AudioStreamType stream, uint32_t& mask, uint32_t& shift) const {
  return Place(RowAt(kMutes, stream), mask, shift);
}

bool VexaAudioTessalyWidget::GetAudioGainSelect(AudioStreamType stream, uint32_t& mask, uint32_t& shift) const {
  return Place(RowAt(kGains, stream), mask, shift);
}

bool VexaAudioTessalyWidget::GetChannelPairSelector(uint32_t sdi, uint32_t& mask, uint32_t& shift) const {
  return Place(RowAt(kPairs, sdi), mask, shift);
}

QazStatus VexaAudioTessalyWidget::BuildRegisterIndex() {
  const auto describeEach = [this](std::span<const Field> fields) {
    for (const Field& field : fields) DescribeField(field);
  };

  // Each register is described ahead of its own fields, so that they are listed under it.
  Describe(kSourceSelector);
  describeEach(kSources);
  DescribeField(kUseSdiClock);
  describeEach(kBypasses);
  describeEach(kMutes);
  DescribeField(kRightMute);

  Describe(kPairSelector);
  describeEach(kPairs);
  Describe(kAnalogInput, {kRightGain, kLeftGain, kRightBias, kLeftBias});
  Describe(kEmbedStatus);
  describeEach(kChannelStatuses);
  Describe(kAudioGain);
  describeEach(kGains);
  return QAZ_STATUS_SUCCESS;
}
