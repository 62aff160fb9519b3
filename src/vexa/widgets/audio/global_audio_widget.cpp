/*
 * Controls the audio hardware that all channels of a board share, by reading and writing fields
 * through the inherited register bank. Methods that take a processor mostly go through the local
 * Write and Read, which check the processor and move a processor 1 field to the chosen one. The
 * MADI, converter, presence and monitor registers exist once, so their methods use the bank
 * directly. Initialize has to succeed before the hardware is accessed. Apart from the bank the
 * class keeps no state here, so each getter asks the hardware again. BuildRegisterIndex is
 * separate from this traffic and describes the registers and fields by name.
 */
#include "vexa/widgets/audio/global_audio_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/widgets/audio/field_access.h"
#include "vexa/widgets/audio/global_audio_registers.h"
#include "vexa/widgets/frame_rate_codes.h"

using namespace vexa;
using namespace vexa::global_audio;

namespace {

using Processor = VexaGlobalAudioProcessorSelect;
using Source = VexaGlobalAudioSourceSelect;

// The enumeration has a fixed underlying type, so a caller can cast any 32-bit integer to it. Each
// value must be checked before it becomes an offset.
bool IsValid(Processor processor) {
  return IsOneOf(processor, VEXA_GlobalAudioProcessor_1, VEXA_GlobalAudioProcessor_2);
}
// The sources run without gaps from 0 to 10, so checking the two ends is enough. It also keeps the
// value fit to be used as a bit number.
bool IsValid(Source source) { return IsBetween(source, VEXA_GlobalAudioSource_AES, VEXA_GlobalAudioSource_MADIFiber); }

// Gives 0 for processor 1 and 16 for processor 2. It does no check of its own; callers test
// IsValid first, since any other value would point at unrelated registers.
uint32_t OffsetOf(Processor processor) { return processor * kProcessorStride; }

// Access to a field of processor 1, or to its twin in processor 2.
QazStatus Write(const RegisterBank& bank, Processor processor, const Field& field, FieldValue auto value) {
  // The conditional evaluates only the chosen side, so a bad processor never gets as far as an
  // offset or the hardware.
  return IsValid(processor) ? bank.Write(field.Moved(OffsetOf(processor)), value) : QAZ_STATUS_BAD_PARAM;
}

QazStatus Read(const RegisterBank& bank, Processor processor, const Field& field, FieldValue auto& value) {
  return IsValid(processor) ? bank.Read(field.Moved(OffsetOf(processor)), value) : QAZ_STATUS_BAD_PARAM;
}

}  // namespace

// The base class takes the control and the instance first. If that fails, the registers are not
// bound and the caller gets the base's status.
QazStatus VexaGlobalAudioWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_GlobalAudioWidget);
}

// Yields 0 for processor 1 and 16 for processor 2, counted in the same register offsets as the
// constants.
QazStatus VexaGlobalAudioWidget::GetControlOffset(Processor processor, uint32_t& offset) const {
  return IsValid(processor) ? Assign(offset, kControl.offset + OffsetOf(processor)) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaGlobalAudioWidget::GetTrackingControlOffset(Processor processor, uint32_t& offset) const {
  return IsValid(processor) ? Assign(offset, kTracking.offset + OffsetOf(processor)) : QAZ_STATUS_BAD_PARAM;
}

// Describes the source's bit in the sample-rate converter register. SDI3, for example, is source 3
// and gives mask 0x8 and shift 3. A bad source returns before either output is touched.
bool VexaGlobalAudioWidget::GetAudioSourceSelect(Source source, uint32_t& mask, uint32_t& shift) const {
  if (!IsValid(source)) return false;
  const Field bit = kConverterBypass.Bit(source);
  mask = bit.Mask();
  shift = bit.shift;
  return true;
}

// Pulses the reset bit with two separate writes, set and then clear, with no wait between them. If
// the first fails the second is not tried. If the second fails its status is returned, and the
// processor may still be in reset.
QazStatus VexaGlobalAudioWidget::Reset(Processor processor) {
  VEXA_TRY(Write(mBank, processor, kReset, true));
  return Write(mBank, processor, kReset, false);
}

QazStatus VexaGlobalAudioWidget::SetResetState(Processor processor, bool reset) {
  return Write(mBank, processor, kReset, reset);
}

QazStatus VexaGlobalAudioWidget::GetResetState(Processor processor, bool& reset) {
  return SuccessUnlessFailed(Read(mBank, processor, kReset, reset));
}

QazStatus VexaGlobalAudioWidget::SetMADIResetState(Processor processor, bool reset) {
  return Write(mBank, processor, kMadiSerdesReset, reset);
}

QazStatus VexaGlobalAudioWidget::GetMADIResetState(Processor processor, bool& reset) {
  return SuccessUnlessFailed(Read(mBank, processor, kMadiSerdesReset, reset));
}

// Only ever sets the bit; no method here clears it again.
QazStatus VexaGlobalAudioWidget::SetSoftwarePhaseSync(Processor processor) {
  return Write(mBank, processor, kSoftwarePhaseSync, true);
}

// Writes 1, which this bit defines as unmuted. There is no counterpart here that mutes.
QazStatus VexaGlobalAudioWidget::SetUnMuteAll(Processor processor) { return Write(mBank, processor, kUnMuteAll, true); }

QazStatus VexaGlobalAudioWidget::SetLoopback(Processor processor, bool enable) {
  return Write(mBank, processor, kLoopback, enable);
}

QazStatus VexaGlobalAudioWidget::GetLoopback(Processor processor, bool& enable) {
  return SuccessUnlessFailed(Read(mBank, processor, kLoopback, enable));
}

QazStatus VexaGlobalAudioWidget::SetToneEnable(Processor processor, bool enable) {
  return Write(mBank, processor, kToneEnable, enable);
}

QazStatus VexaGlobalAudioWidget::GetToneEnable(Processor processor, bool& enable) {
  return SuccessUnlessFailed(Read(mBank, processor, kToneEnable, enable));
}

// The table lookup refuses an unknown frequency, and Write then refuses an unknown processor, so
// both end in QAZ_STATUS_BAD_PARAM before the hardware is touched.
QazStatus VexaGlobalAudioWidget::SetToneFrequency(Processor processor, VexaGlobalAudioToneFrequencySelect frequency) {
  const auto code = kToneCodes.Encode(frequency);
  return code ? Write(mBank, processor, kToneFrequency, *code) : QAZ_STATUS_BAD_PARAM;
}

// Decoding goes through the bank's ReadCode and not through the local Read, so the processor check
// and the move to its registers have to be repeated here.
QazStatus VexaGlobalAudioWidget::GetToneFrequency(Processor processor, VexaGlobalAudioToneFrequencySelect& frequency) {
  if (!IsValid(processor)) return QAZ_STATUS_BAD_PARAM;
  return SuccessUnlessFailed(
      mBank.ReadCode(kToneFrequency.Moved(OffsetOf(processor)), kToneCodes, frequency, QAZ_STATUS_RANGE));
}

QazStatus VexaGlobalAudioWidget::SetPhaseSyncEnable(Processor processor, bool enable) {
  return Write(mBank, processor, kPhaseSyncEnable, enable);
}

QazStatus VexaGlobalAudioWidget::SetMeasureEnable(Processor processor, bool enable) {
  return Write(mBank, processor, kMeasureEnable, enable);
}

// Passes the delay on without a check of its own. The field is six bits wide, so the largest delay
// it can hold is 63.
QazStatus VexaGlobalAudioWidget::SetAESAddedDelay(Processor processor, uint32_t delay) {
  return Write(mBank, processor, kAesAddedDelay, delay);
}

QazStatus VexaGlobalAudioWidget::SetDelayMode(Processor processor, VexaGlobalAudioDelayMode mode) {
  // The table of names doubles as the list of valid modes. Without this lookup a cast value such
  // as 3 would fit the two-bit field and select a mode that has no meaning in the description.
  return RowAt(kDelayModes, mode) ? Write(mBank, processor, kDelayMode, mode) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaGlobalAudioWidget::GetDelayMode(Processor processor, VexaGlobalAudioDelayMode& mode) {
  // Read into a local first, so that the caller's mode changes only when the register holds one of
  // the three known modes. A held value of 3 gives QAZ_STATUS_RANGE and leaves the output alone.
  VexaGlobalAudioDelayMode held = {};
  VEXA_TRY(Read(mBank, processor, kDelayMode, held));
  return RowAt(kDelayModes, held) ? Assign(mode, held) : QAZ_STATUS_RANGE;
}

QazStatus VexaGlobalAudioWidget::SetTrackingEnable(Processor processor, bool enable) {
  return Write(mBank, processor, kTrackEnable, enable);
}

QazStatus VexaGlobalAudioWidget::GetTrackingEnable(Processor processor, bool& enable) {
  return Read(mBank, processor, kTrackEnable, enable);
}

QazStatus VexaGlobalAudioWidget::SetManualDelaySync(Processor processor, bool enable) {
  return Write(mBank, processor, kManualDelaySync, enable);
}

QazStatus VexaGlobalAudioWidget::SetStereoDelayMode(Processor processor, bool enable) {
  return Write(mBank, processor, kStereoDelayMode, enable);
}

// Unlike SetDelayMode this does no table lookup: the enumeration's values 0 to 3 are exactly what
// the two-bit field can hold.
QazStatus VexaGlobalAudioWidget::SetAudioXCVTrackingMode(Processor processor, VexaAudioXCVTrackingMode mode) {
  return Write(mBank, processor, kXcvTrackingMode, mode);
}

QazStatus VexaGlobalAudioWidget::SetAddDropSyncEnable(Processor processor, bool enable) {
  return Write(mBank, processor, kAddDropSync, enable);
}

// The pair's number is its code: channels 5 and 6 are pair 2, written as 2 to bits 4 to 6. A pair
// without a row in the table is refused.
QazStatus VexaGlobalAudioWidget::SetDolbyFramerTrackingPair(Processor processor, VexaAudioOutChPair pair) {
  return RowAt(audio::kChannelPairs, pair) ? Write(mBank, processor, kTrackingPair, pair) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaGlobalAudioWidget::GetDolbyFramerLocked(Processor processor, bool& locked) {
  // Cleared before anything can fail, so even a bad processor leaves a definite "not locked".
  locked = false;
  return Read(mBank, processor, kFramerLock, locked);
}

QazStatus VexaGlobalAudioWidget::SetVideoOutputConfiguration(Processor processor,
                                                             VexaVideoConfiguration* configuration) {
  const VexaInternalTransport transport(configuration);
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  // Both values are fetched before the first write, so a failure to get either of them leaves the
  // registers as they were.
  VEXA_TRY(transport.GetVideoFrameRate(rate));
  VEXA_TRY(transport.GetVideoStandard(standard));

  // Rate and standard go out as two writes, the rate first. If the second fails, the new rate
  // stands beside the old standard. A rate without a code is written as 0, which clears the one
  // set before; GetVideoOutputFrameRate then finds no rate and reports QAZ_STATUS_FAIL.
  VEXA_TRY(Write(mBank, processor, kOutputRate, kCommonRateCodes.Encode(rate).value_or(kNoRate)));
  return SuccessUnlessFailed(
      Write(mBank, processor, kOutputStandard, kStandardCodes.Encode(standard).value_or(kNoStandard)));
}

// Uses ReadCode directly, so it checks the processor itself, as GetToneFrequency does. A code
// without a rate gives QAZ_STATUS_FAIL here, not QAZ_STATUS_RANGE.
QazStatus VexaGlobalAudioWidget::GetVideoOutputFrameRate(Processor processor, VexaVideoRate& rate) {
  if (!IsValid(processor)) return QAZ_STATUS_BAD_PARAM;
  return SuccessUnlessFailed(
      mBank.ReadCode(kOutputRate.Moved(OffsetOf(processor)), kCommonRateCodes, rate, QAZ_STATUS_FAIL));
}

// The field holds eight disable bits, so writing 0 enables all eight inputs in one write.
QazStatus VexaGlobalAudioWidget::EnableAllInputs() { return mBank.Write(kInputDisable, 0); }

QazStatus VexaGlobalAudioWidget::SetChannelMode(Processor, bool bnc, bool mode56) {
  return mBank.Write(bnc ? kBncOut56 : kFiberOut56, mode56);
}

QazStatus VexaGlobalAudioWidget::GetChannelMode(Processor, bool bnc, bool input, bool& mode56) {
  // Input and output have separate mode bits on each interface. SetChannelMode writes only the
  // output bits, so a mode set there does not show when input is true.
  const Field& field = input ? (bnc ? kBncIn56 : kFiberIn56) : (bnc ? kBncOut56 : kFiberOut56);
  return SuccessUnlessFailed(mBank.Read(field, mode56));
}

QazStatus VexaGlobalAudioWidget::GetGlobalReg2(Processor, uint32_t& value) {
  return SuccessUnlessFailed(mBank.Read(kMadiControl, value));
}

QazStatus VexaGlobalAudioWidget::GetMADIStatus(uint32_t& status) {
  // Joins the input mode, absence and output mode bits of both interfaces: 9, 11 and 12 for BNC
  // and 25, 27 and 28 for fibre, which makes 0x1A001A00. The shift of 0 below leaves them at their
  // register positions. The presence bits keep their hardware sense, so a 1 there means absent.
  constexpr uint32_t kMask = kBncIn56.Mask() | kBncAbsent.Mask() | kBncOut56.Mask() | kFiberIn56.Mask() |
                             kFiberAbsent.Mask() | kFiberOut56.Mask();
  return SuccessUnlessFailed(mBank.ReadMasked(kMadiControl.offset, status, kMask, 0));
}

QazStatus VexaGlobalAudioWidget::GetMADIPresence(Processor, bool bnc, bool& present) {
  uint32_t absent = 0;
  // The masked bit is not shifted down, so an absent BNC signal reads as 0x800 and not as 1. Hence
  // the comparison with 0, which also turns absence into presence.
  VEXA_TRY(mBank.ReadMasked(kMadiControl.offset, absent, (bnc ? kBncAbsent : kFiberAbsent).Mask(), 0));
  return Assign(present, absent == 0);
}

// The register bit means bypass, so enabling the converter writes 0. The getter inverts it back,
// and the two must keep the same sense.
QazStatus VexaGlobalAudioWidget::SetSampleRateConverterEnable(Source source, bool enable) {
  return IsValid(source) ? mBank.Write(kConverterBypass.Bit(source), !enable) : QAZ_STATUS_FAIL;
}

QazStatus VexaGlobalAudioWidget::GetSampleRateConverterEnable(Source source, bool& enable) {
  if (!IsValid(source)) return QAZ_STATUS_FAIL;
  return audio::ReadInverted(mBank.Straight(), kConverterBypass.Bit(source), enable);
}

// No inversion here, in contrast to the method above: in the automatic mode register a 1 means on.
QazStatus VexaGlobalAudioWidget::SetSampleRateConverterAutoEnable(Source source, bool enable) {
  return IsValid(source) ? mBank.Write(kConverterAuto.Bit(source), enable) : QAZ_STATUS_FAIL;
}

QazStatus VexaGlobalAudioWidget::GetSampleRateConverterAutoEnable(Source source, bool& enable) {
  return IsValid(source) ? mBank.Straight().Read(kConverterAuto.Bit(source), enable) : QAZ_STATUS_FAIL;
}

QazStatus VexaGlobalAudioWidget::GetAESPresenceArray(uint32_t& presence) {
  // Cleared first, so a read that fails without an answer leaves no pair marked present.
  presence = 0;
  return mBank.Straight().Read(kAesPresent, presence);
}

// Works on a word from GetAESPresenceArray and does not touch the hardware. With a presence of
// 0x05, pair 2 gives 0x05 >> 2 = 1 and is present, while pair 1 gives 2, whose lowest bit is
// clear. The width check refuses pairs from 8 up and keeps the shift within the word.
bool VexaGlobalAudioWidget::IsAESPresent(uint32_t pair, uint32_t presence) {
  return pair < kAesPresent.width && (presence >> pair & 1) != 0;
}

QazStatus VexaGlobalAudioWidget::GetNonPCMPresenceArray(uint32_t& presence) {
  presence = 0;
  return mBank.Straight().Read(kNonPcm, presence);
}

// Expects the word from GetNonPCMPresenceArray, in which source 0 is bit 0, and not the raw
// register, where the field starts at bit 16. A presence of 0x200 means that the BNC MADI input,
// source 9, carries something other than PCM.
bool VexaGlobalAudioWidget::IsNonPCMPresent(Source source, uint32_t presence) {
  return IsValid(source) && (presence >> source & 1) != 0;
}

QazStatus VexaGlobalAudioWidget::SetHDMIMonitorAudioSource(VexaAudioSource source) {
  return WriteSource(kMonitorSource, source);
}

QazStatus VexaGlobalAudioWidget::GetHDMIMonitorAudioSource(VexaAudioSource& source) {
  // Set beforehand so that a failed read leaves "unused" and not whatever the caller's variable
  // held.
  source = VEXA_AudioSource_Unused;
  return ReadSource(kMonitorSource, source);
}

// Describes the registers and their fields by name, and reads or writes no field value. A field
// added to the register constants has to be listed here as well to appear in the description.
QazStatus VexaGlobalAudioWidget::BuildRegisterIndex() {
  Describe(kControl, {kReset, kSoftwarePhaseSync, kBypassPhase, kLoopback, kUnMuteAll, kToneEnable, kToneFrequency,
                      kEmbedReset, kPhaseSyncEnable, kMeasureEnable, kAesAddedDelay, kMadiLoopback, kMadiSerdesReset,
                      kMadiEqualizerMix, kMadiDruReset, kHaltCodecSpi});
  Describe(kTracking, {kDelayMode, kResetTracking, kTrackEnable, kTrackingPair, kAutoMuteDisable, kAddDropSync,
                       kTriggerSync, kManualDelaySync, kFramerDisable, kXcvTrackingMode, kOutputRate, kFramerLock,
                       kOutputStandard, kStereoDelayMode});
  Describe(kMadiControl, {kInputDisable, kBncIn56, kBncActive, kBncAbsent, kBncOut56, kBncLossReset, kMadiWindow,
                          kFiberIn56, kFiberActive, kFiberAbsent, kFiberOut56, kFiberLossReset});
  Describe(kMadiErrors, {kBncErrorReset, kFiberErrorReset});
  Describe(kMadiSync, {kBncSyncBytes, kFiberSyncBytes});

  Describe(kConverterBypass);
  // The bit number comes from the position in kSourceNames, so that list must keep the order of
  // the source enumeration. It yields "SRC AESSelect" for bit 0 up to "SRC MADIFiberSelect" for
  // bit 10.
  for (uint32_t source = 0; const char* name : kSourceNames) {
    DescribeField(kConverterBypass.Bit(source++, Format("SRC %sSelect", name).c_str()));
  }
  // DescribeValue is given no field, so these calls rely on their place after the converter
  // fields.
  for (const NamedValue& state : kConverterStates) DescribeValue(state);

  Describe(kPresence, {kAesPresent, kNonPcm});
  Describe(kConverterAuto, {kConverterAutoSources});
  Describe(kMonitor, {kMonitorSource});

  // Processor 2 reuses the processor 1 constants under new names. The register is moved by the
  // stride, while the fields keep their bit positions. Fewer fields are listed than for processor
  // 1, but the list serves the description only: Write and Read check the processor, not whether a
  // field is listed for it.
  Describe(kControl.Moved(kProcessorStride).Named("Proc2Control"),
           {kReset.Named("P2Reset"), kSoftwarePhaseSync.Named("P2SWPhaseSync"), kLoopback.Named("P2Loopback"),
            kToneEnable.Named("P2ToneEnable"), kToneFrequency.Named("P2ToneFrequency").Values(kProc2Tones),
            kPhaseSyncEnable.Named("P2PhaseSyncEnable"), kMeasureEnable.Named("P2MeasureEnable"),
            kAesAddedDelay.Named("P2AESAddedDelay")});
  // Value names that begin with P1 or differ between the processors are replaced here: the
  // standards get their P2 names, and the tracking mode gets an empty list. Fields without a
  // Values call keep the names from processor 1, as the frame rate does.
  Describe(kTracking.Moved(kProcessorStride).Named("Proc2DelayTrackingControl"),
           {kDelayMode.Named("P2DelayMode"), kTrackEnable.Named("P2TrackEnable"),
            kTrackingPair.Named("P2TrackingChPair"), kManualDelaySync.Named("P2ManualDelaySync"),
            kAddDropSync.Named("P2AddDropSyncEnable"), kXcvTrackingMode.Named("P2XCVTrackingMode").Values({}),
            kOutputRate.Named("P2FrameRateOut"), kFramerLock.Named("P2DolbyFramerLock"),
            kOutputStandard.Named("P2OutVidStd").Values(kProc2Standards), kStereoDelayMode.Named("P2StereoDelayMode")});

  Describe(kVersion, {kRevision, kMinorRevision, kMajorRevision});
  return QAZ_STATUS_SUCCESS;
}
