/*
 * Controls a sync generator whose outputs each have their own rate, scan and offset but share one
 * reference source and one system clock. Per-output calls find their field through the register
 * lookups, which reject an output that does not exist, and then read or write it through the bank.
 * Setting or verifying a destination reduces the picture to its cadence first. Delays are
 * converted to and from clocks by the shared timing functions. Initialize must succeed before the
 * rest, as it binds the registers they use.
 */
#include "vexa/widgets/sync/sync_generator_multi_chan_widget.h"

#include <algorithm>
#include <bit>

#include "vexa/common/format.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/widgets/sync/output_timing.h"
#include "vexa/widgets/sync/sync_generator_multi_chan_registers.h"

using namespace vexa::multi_chan_sync;
using namespace vexa::sync;
using vexa::Field;
using vexa::Format;

namespace {

// The position in this table is the value of the reference source, so the order must follow the
// enumeration. External is choice 1 and free run choice 2, whatever codes the device's features
// give them.
constexpr _VexaFeature kSourceFeatures[] = {
    VEXA_Feature_None,
    VEXA_Feature_SyncGeneratorReferenceSourceExternal,
    VEXA_Feature_SyncGeneratorReferenceSourceFreeRun,
    VEXA_Feature_SyncGeneratorReferenceSourceVideoIn1,
    VEXA_Feature_SyncGeneratorReferenceSourceVideoIn2,
    VEXA_Feature_SyncGeneratorReferenceSourceVideoIn3,
    VEXA_Feature_SyncGeneratorReferenceSourceVideoIn4,
    VEXA_Feature_SyncGeneratorReferenceSourceVideoIn5,
    VEXA_Feature_SyncGeneratorReferenceSourceVideoIn6,
    VEXA_Feature_SyncGeneratorReferenceSourceVideoIn7,
    VEXA_Feature_SyncGeneratorReferenceSourceVideoIn8,
};
constexpr ReferenceSelect kReference{kSource, kSourceFeatures};

// The public register lookups, held as member pointers so that one Find serves the four kinds of
// field.
constexpr auto kRateOf = &VexaSyncGeneratorMultiChanWidget::GetOutputFrameRateRegisterFields;
constexpr auto kScanOf = &VexaSyncGeneratorMultiChanWidget::GetOutputScanRegisterFields;
constexpr auto kClockOffsetOf = &VexaSyncGeneratorMultiChanWidget::GetOutputPixelClockOffsetRegisterFields;
constexpr auto kFrameOffsetOf = &VexaSyncGeneratorMultiChanWidget::GetOutputFrameOffsetRegisterFields;

// The range check comes before the field is worked out, since the layout functions accept any
// channel number. On QAZ_STATUS_RANGE the three results are left as they were.
QazStatus Locate(Field (*fieldOf)(uint32_t), uint32_t channel, uint32_t& offset, uint32_t& mask, uint32_t& shift) {
  if (channel >= kChannelCount) return QAZ_STATUS_RANGE;
  const Field field = fieldOf(channel);
  offset = field.offset;
  mask = field.Mask();
  shift = field.shift;
  return QAZ_STATUS_SUCCESS;
}

}  // namespace

QazStatus VexaSyncGeneratorMultiChanWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_SyncGeneratorMultiChanWidget);
}

QazStatus VexaSyncGeneratorMultiChanWidget::SetReferenceSource(VexaSyncGeneratorMultiChanReferenceSource source) {
  return kReference.Write(mBank, mFeatures, source);
}

// A code that matches no feature reads as choice 0, the entry for no source.
QazStatus VexaSyncGeneratorMultiChanWidget::GetReferenceSource(VexaSyncGeneratorMultiChanReferenceSource& source) {
  return kReference.Read(mBank, mFeatures, source);
}

// Writes rate, scan and clock in that order and stops at the first failure, keeping what was
// already written. A picture with an unknown rate is refused by the first step, before any
// register changes. The clock is not per output: a 59.94 picture on one output moves the others to
// the slower clock as well.
QazStatus VexaSyncGeneratorMultiChanWidget::SetDestinationConfiguration(Output output,
                                                                        const VexaVideoConfiguration* configuration) {
  const auto [rate, progressive, integerRate] = CadenceOf(configuration);
  VEXA_TRY(SetFrameRate(output, rate));
  // The casts rely on the enumerations' values: false is interlaced, and below it is the 148.35
  // MHz clock.
  VEXA_TRY(SetProgressiveMode(output, static_cast<VexaSyncGeneratorMultiChanProgressiveMode>(progressive)));
  return SetSystemSourceClock(static_cast<VexaSyncGeneratorMultiChanSystemSourceClock>(integerRate));
}

QazStatus VexaSyncGeneratorMultiChanWidget::SetDestinationFormat(Output output, VexaVideoFormat format) {
  const VexaVideoConfiguration configuration(format);
  return SetDestinationConfiguration(output, &configuration);
}

QazStatus VexaSyncGeneratorMultiChanWidget::VerifyForDestinationFormat(Output output, VexaVideoFormat format,
                                                                       bool& matches) {
  const VexaVideoConfiguration configuration(format);
  return VerifyForDestinationConfiguration(output, &configuration, matches);
}

QazStatus VexaSyncGeneratorMultiChanWidget::SetSystemSourceClock(VexaSyncGeneratorMultiChanSystemSourceClock clock) {
  return WriteUpTo(mBank, kClock, clock, VEXA_SyncGeneratorMultiChanSystemSourceClock_148p5, QAZ_STATUS_RANGE);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetSystemSourceClock(VexaSyncGeneratorMultiChanSystemSourceClock& clock) {
  // Set beforehand so that a read that stores nothing leaves Invalid. GetProgressiveMode does the
  // same.
  clock = VEXA_SyncGeneratorMultiChanSystemSourceClock_Invalid;
  return mBank.Read(kClock, clock);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetExternalReferenceConfiguration(VexaVideoConfiguration* configuration) {
  return ReadReference(mBank, kExternal, configuration);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetExternalReferenceFormat(VexaVideoFormat& format) {
  return FormatFrom(*this, &VexaSyncGeneratorMultiChanWidget::GetExternalReferenceConfiguration, format);
}

// The reference in use, which has the external reference's layout but comes from its own status
// register.
QazStatus VexaSyncGeneratorMultiChanWidget::GetSelectedReferenceConfiguration(VexaVideoConfiguration* configuration) {
  return ReadReference(mBank, kSelected, configuration);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetSelectedReferenceFormat(VexaVideoFormat& format) {
  return FormatFrom(*this, &VexaSyncGeneratorMultiChanWidget::GetSelectedReferenceConfiguration, format);
}

QazStatus VexaSyncGeneratorMultiChanWidget::VerifyForDestinationConfiguration(
    Output output, const VexaVideoConfiguration* configuration, bool& matches) {
  // Cleared first, so an output out of range or a read that ends early does not leave an old
  // result.
  matches = false;
  Field rate;
  Field scan;
  VEXA_TRY(Find(kRateOf, output, rate));
  VEXA_TRY(Find(kScanOf, output, scan));
  // The clock compared is the shared one. If output A is set for 59.94 and output B then for 60, A
  // no longer matches, though its own rate and scan are unchanged.
  return VerifyCadence(mBank, rate, scan, kClock, CadenceOf(configuration), matches);
}

QazStatus VexaSyncGeneratorMultiChanWidget::SetFrameRate(Output output, VexaVideoRate rate) {
  Field field;
  VEXA_TRY(Find(kRateOf, output, field));
  // Unknown has code 0 in the table, so without this check it would be written as a valid rate.
  if (rate == VEXA_VideoRate_Unknown) return QAZ_STATUS_RANGE;
  return mBank.WriteCode(field, kOutputRateCodes, rate, QAZ_STATUS_RANGE);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetFrameRate(Output output, VexaVideoRate& rate) {
  Field field;
  VEXA_TRY(Find(kRateOf, output, field));
  rate = VEXA_VideoRate_Unknown;
  // Code 0 is in the table and decodes to unknown, so an output without a rate is a normal answer
  // and not an error.
  return vexa::SuccessUnlessFailed(mBank.ReadCode(field, kOutputRateCodes, rate, QAZ_STATUS_FAIL));
}

QazStatus VexaSyncGeneratorMultiChanWidget::SetProgressiveMode(Output output,
                                                               VexaSyncGeneratorMultiChanProgressiveMode mode) {
  Field field;
  VEXA_TRY(Find(kScanOf, output, field));
  // The mode's value is written as its own code; anything outside the two modes gives
  // QAZ_STATUS_BAD_PARAM, unlike the clock and cadence setters, which give QAZ_STATUS_RANGE.
  return WriteUpTo(mBank, field, mode, VEXA_SyncGeneratorMultiChanProgressiveMode_Progressive, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetProgressiveMode(Output output,
                                                               VexaSyncGeneratorMultiChanProgressiveMode& mode) {
  Field field;
  VEXA_TRY(Find(kScanOf, output, field));
  mode = VEXA_SyncGeneratorMultiChanProgressiveMode_Invalid;
  return mBank.Read(field, mode);
}

// The delay is converted before the output is looked up, so a picture without a raster fails
// first. Nothing is written in either case. The frame offset has its own setter.
QazStatus VexaSyncGeneratorMultiChanWidget::SetOutputPixelOffset(Output output,
                                                                 const VexaVideoConfiguration* configuration, int lines,
                                                                 int pixels, int clocks) {
  uint32_t offset = 0;
  VEXA_TRY(DelayToOffset(VexaInternalTransport(configuration), lines, pixels, clocks, offset));
  return WriteOutput(kClockOffsetOf, output, offset);
}

// Starts from the caller's `current`, not from what the register holds. `moved` is the sum before
// wrapping and is set even if the write then fails. With 4,950,000 clocks a frame, moving
// 4,950,000 by 10 clocks gives 4,950,010 in `moved` and writes 10.
QazStatus VexaSyncGeneratorMultiChanWidget::AdjustOutputPixelOffset(Output output,
                                                                    const VexaVideoConfiguration* configuration,
                                                                    int lines, int clocks, int& moved, int current) {
  uint32_t offset = 0;
  VEXA_TRY(MoveOffset(VexaInternalTransport(configuration), current, lines, clocks, moved, offset));
  return WriteOutput(kClockOffsetOf, output, offset);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetOutputPixelOffset(Output output,
                                                                 const VexaVideoConfiguration* configuration,
                                                                 int& lines, int& pixels, int clocks) {
  Field field;
  VEXA_TRY(Find(kClockOffsetOf, output, field));
  return ReadDelay(mBank, field, configuration, clocks, lines, pixels);
}

// The count is of whole frames, kept apart from the clock offset, which stays within one frame.
QazStatus VexaSyncGeneratorMultiChanWidget::SetOutputFrameOffset(Output output, uint32_t frames) {
  return WriteOutput(kFrameOffsetOf, output, frames);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetOutputFrameOffset(Output output, uint32_t& frames) {
  Field field;
  VEXA_TRY(Find(kFrameOffsetOf, output, field));
  return mBank.Read(field, frames);
}

QazStatus VexaSyncGeneratorMultiChanWidget::SetTwoFrameCadenceDetectSelect(
    VexaSyncGeneratorMultiChanTwoFrameCadenceDetectSelect select) {
  return WriteUpTo(mBank, kCadence, select, VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_VP8,
                   QAZ_STATUS_RANGE);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetTwoFrameCadenceDetectSelect(
    VexaSyncGeneratorMultiChanTwoFrameCadenceDetectSelect& select) {
  const QazStatus status = mBank.Read(kCadence, select);
  if (QazFailed(status)) return status;
  // The field has four bits and can hold codes beyond the named ones; whatever lies above Invalid
  // is brought down to it.
  select = std::min(select, VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_Invalid);
  return status;
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetExtRefFieldId(uint32_t& field) { return mBank.Read(kFieldId, field); }

// This and the next three tell where an output's field lies without touching the hardware. Find
// builds on them, so a change to their results also moves the widget's own reads and writes.
QazStatus VexaSyncGeneratorMultiChanWidget::GetOutputFrameRateRegisterFields(Output output, uint32_t& offset,
                                                                             uint32_t& mask, uint32_t& shift) {
  return Locate(Rate, output, offset, mask, shift);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetOutputScanRegisterFields(Output output, uint32_t& offset, uint32_t& mask,
                                                                        uint32_t& shift) {
  return Locate(Scan, output, offset, mask, shift);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetOutputPixelClockOffsetRegisterFields(Output output, uint32_t& offset,
                                                                                    uint32_t& mask, uint32_t& shift) {
  return Locate(ClockOffset, output, offset, mask, shift);
}

QazStatus VexaSyncGeneratorMultiChanWidget::GetOutputFrameOffsetRegisterFields(Output output, uint32_t& offset,
                                                                               uint32_t& mask, uint32_t& shift) {
  return Locate(FrameOffset, output, offset, mask, shift);
}

// Rebuilds a field from its register, mask and shift. The width is the number of bits set in the
// mask: for the rate of channel 5 the result is register 2, shift 8, width 4. Names are not
// carried over, as access does not need them.
QazStatus VexaSyncGeneratorMultiChanWidget::Find(Lookup lookup, Output output, Field& field) {
  uint32_t mask = 0;
  VEXA_TRY((this->*lookup)(output, field.offset, mask, field.shift));
  field.width = std::popcount(mask);
  return QAZ_STATUS_SUCCESS;
}

// The lookup comes first, so an output out of range gives its error before the bank is touched.
QazStatus VexaSyncGeneratorMultiChanWidget::WriteOutput(Lookup lookup, Output output, uint32_t value) {
  Field field;
  VEXA_TRY(Find(lookup, output, field));
  return mBank.Write(field, value);
}

QazStatus VexaSyncGeneratorMultiChanWidget::BuildRegisterIndex() {
  Describe(kGenlock, {kExternal.rate, kExternal.lines, kExternal.scan, kExternalLock, kCadence, kClock, kChannels});
  for (uint32_t channel = 0; channel < kChannelCount; ++channel) {
    // A rate register covers four channels, so it is described just once, at channels 0 and 4,
    // ahead of the fields in it.
    if (channel % kChannelsPerRateRegister == 0) Describe(kRates[channel / kChannelsPerRateRegister]);
    // Names count channels from 1 while the code counts from 0: channel 5 is listed as
    // Ch6FrameRate.
    DescribeField(Rate(channel).Named(Format("Ch%uFrameRate", channel + 1).c_str()));
    DescribeField(Scan(channel).Named(Format("Ch%uScan", channel + 1).c_str()));
  }
  for (uint32_t channel = 0; channel < kChannelCount; ++channel) {
    Describe(Offsets(channel).Named(Format("Ch%uOutputOffset", channel + 1).c_str()));
    DescribeField(ClockOffset(channel).Named(Format("Ch%uPixelClockOffset", channel + 1).c_str()));
    DescribeField(FrameOffset(channel).Named(Format("Ch%uFrameOffset", channel + 1).c_str()));
  }
  Describe(kSelectedStatus, {kSelected.rate, kSelected.lines, kSelected.scan, kSelectedLock});
  Describe(kFieldIdRegister);
  Describe(kSourceSelect, {kSource});
  return QAZ_STATUS_SUCCESS;
}
