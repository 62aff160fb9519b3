/*
 * Controls a generator that times two outputs from one reference. Each output has its own rate,
 * scan and offsets, while the source, the system clock and the colour framing bits exist once. A
 * video configuration is reduced to its cadence, which is either written through three setters in
 * turn or compared with the registers. Methods for one output check its number before they touch
 * the bank, since the number selects the register.
 */
#include "vexa/widgets/sync/dual_sync_generator_widget.h"

#include "vexa/common/format.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/widgets/sync/dual_sync_generator_registers.h"
#include "vexa/widgets/sync/output_timing.h"

using namespace vexa::dual_sync;
using namespace vexa::sync;
using vexa::Format;

namespace {

// One entry for each value of VexaDualSyncGeneratorReferenceSource, in the same order: value 3,
// SDIIn1, meets the feature of SDI input 1. A new source has to take the same place in both lists.
constexpr _VexaFeature kSourceFeatures[] = {
    VEXA_Feature_None,
    VEXA_Feature_DualSyncGeneratorWidgetSourceExternal,
    VEXA_Feature_DualSyncGeneratorWidgetSourceFreeRun,
    VEXA_Feature_DualSyncGeneratorWidgetSourceSDIIn1,
    VEXA_Feature_DualSyncGeneratorWidgetSourceSDIIn2,
    VEXA_Feature_DualSyncGeneratorWidgetSourceFiberIn1,
    VEXA_Feature_DualSyncGeneratorWidgetSourceFiberIn2,
    VEXA_Feature_DualSyncGeneratorWidgetSourceHDMIIn1,
    VEXA_Feature_DualSyncGeneratorWidgetSourceCompositeIn1,
    VEXA_Feature_DualSyncGeneratorWidgetSourceComponentIn1,
};
constexpr ReferenceSelect kReference{kSource, kSourceFeatures};

// The two scales of the sub-pixel delay: 512 client steps and 56 hardware steps both make one
// pixel.
constexpr uint32_t kClientStepsPerPixel = 512;
constexpr uint32_t kHardwareStepsPerPixel = 56;

// The public enum is signed but the parameter is not, so a negative output turns into a huge
// number and is refused by the same comparison.
constexpr QazStatus Check(uint32_t output) { return output < kOutputCount ? QAZ_STATUS_SUCCESS : QAZ_STATUS_BAD_PARAM; }

}  // namespace

QazStatus VexaDualSyncGeneratorWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_DualSyncGeneratorWidget);
}

QazStatus VexaDualSyncGeneratorWidget::SetReferenceSource(VexaDualSyncGeneratorReferenceSource source) {
  return kReference.Write(mBank, mFeatures, source);
}

QazStatus VexaDualSyncGeneratorWidget::GetReferenceSource(VexaDualSyncGeneratorReferenceSource& source) {
  return kReference.Read(mBank, mFeatures, source);
}

QazStatus VexaDualSyncGeneratorWidget::SetDestinationConfiguration(Output output,
                                                                   const VexaVideoConfiguration* configuration) {
  // The casts below rely on the enums' numbering: 0 is interlaced and 148.35 MHz, 1 is progressive
  // and 148.5 MHz. A progressive 59.94 format thus gives scan 1 and clock 0.
  const auto [rate, progressive, integerRate] = CadenceOf(configuration);
  // The rate goes first, and its setter refuses a bad output before the shared clock can change. A
  // later failure does not undo the writes before it.
  VEXA_TRY_EXACT(SetFrameRate(output, rate));
  VEXA_TRY(SetProgressiveMode(output, static_cast<VexaDualSyncGeneratorProgressiveMode>(progressive)));
  // Both outputs run from this clock, so configuring one for a 1000/1001 rate also changes it for
  // the other.
  return SetSystemSourceClock(static_cast<VexaDualSyncGeneratorSystemSourceClock>(integerRate));
}

QazStatus VexaDualSyncGeneratorWidget::SetDestinationFormat(Output output, VexaVideoFormat format) {
  const VexaVideoConfiguration configuration(format);
  return SetDestinationConfiguration(output, &configuration);
}

QazStatus VexaDualSyncGeneratorWidget::VerifyForDestinationFormat(Output output, VexaVideoFormat format,
                                                                  bool& matches) {
  const VexaVideoConfiguration configuration(format);
  return VerifyForDestinationConfiguration(output, &configuration, matches);
}

QazStatus VexaDualSyncGeneratorWidget::SetSystemSourceClock(VexaDualSyncGeneratorSystemSourceClock clock) {
  // 148p5 is the highest value that may be written, which keeps Invalid out of the register.
  return WriteUpTo(mBank, kClock, clock, VEXA_DualSyncGeneratorSystemSourceClock_148p5, QAZ_STATUS_RANGE);
}

QazStatus VexaDualSyncGeneratorWidget::GetSystemSourceClock(VexaDualSyncGeneratorSystemSourceClock& clock) {
  clock = VEXA_DualSyncGeneratorSystemSourceClock_Invalid;
  return mBank.Exact().Read(kClock, clock);
}

QazStatus VexaDualSyncGeneratorWidget::GetExternalReferenceConfiguration(VexaVideoConfiguration* configuration) {
  return ReadReference(mBank, kExternalReference, configuration);
}

QazStatus VexaDualSyncGeneratorWidget::GetExternalReferenceFormat(VexaVideoFormat& format) {
  return FormatFrom(*this, &VexaDualSyncGeneratorWidget::GetExternalReferenceConfiguration, format);
}

QazStatus VexaDualSyncGeneratorWidget::VerifyForDestinationConfiguration(Output output,
                                                                         const VexaVideoConfiguration* configuration,
                                                                         bool& matches) {
  // Set before the output is checked, so a refused output also reads as no match. The comparison
  // includes the shared clock, so setting the other output can turn a match into a mismatch.
  matches = false;
  VEXA_TRY(Check(output));
  return VerifyCadence(mBank.Exact(), Rate(output), Scan(output), kClock, CadenceOf(configuration), matches);
}

QazStatus VexaDualSyncGeneratorWidget::SetFrameRate(Output output, VexaVideoRate rate) {
  VEXA_TRY(Check(output));
  // Two cases are kept apart. A value that is no rate at all gives QAZ_STATUS_RANGE and writes
  // nothing. A real rate without a code here, such as 48, is written as code 0, and the caller
  // gets the status of that write.
  return IsRate(rate) ? mBank.Write(Rate(output), kOutputRateCodes.Encode(rate).value_or(0)) : QAZ_STATUS_RANGE;
}

QazStatus VexaDualSyncGeneratorWidget::GetFrameRate(Output output, VexaVideoRate& rate) {
  VEXA_TRY(Check(output));
  // Comes after the check, so a bad output leaves the caller's variable alone, while a read starts
  // from Unknown.
  rate = VEXA_VideoRate_Unknown;
  return mBank.Exact().ReadCode(Rate(output), kOutputRateCodes, rate, QAZ_STATUS_FAIL);
}

QazStatus VexaDualSyncGeneratorWidget::SetProgressiveMode(Output output, VexaDualSyncGeneratorProgressiveMode mode) {
  VEXA_TRY(Check(output));
  return WriteUpTo(mBank, Scan(output), mode, VEXA_DualSyncGeneratorProgressiveMode_Progressive, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaDualSyncGeneratorWidget::GetProgressiveMode(Output output, VexaDualSyncGeneratorProgressiveMode& mode) {
  VEXA_TRY(Check(output));
  mode = VEXA_DualSyncGeneratorProgressiveMode_Invalid;
  return mBank.Exact().Read(Scan(output), mode);
}

QazStatus VexaDualSyncGeneratorWidget::SetOutputPixelOffset(Output output, const VexaVideoConfiguration* configuration,
                                                            int lines, int pixels, int clocks) {
  uint32_t offset = 0;
  // Lines, pixels and clocks are merged into one offset before the output is checked, so a failed
  // conversion is reported ahead of a bad output number.
  VEXA_TRY(DelayToOffset(VexaInternalTransport(configuration), lines, pixels, clocks, offset));
  VEXA_TRY(Check(output));
  return mBank.Write(ClockOffset(output), offset);
}

QazStatus VexaDualSyncGeneratorWidget::AdjustOutputPixelOffset(Output output,
                                                               const VexaVideoConfiguration* configuration, int lines,
                                                               int clocks, int& moved, int current) {
  uint32_t offset = 0;
  // The starting point is the caller's `current`; the register is not read. As this runs before
  // the output check, `moved` may already have changed when the output is refused.
  VEXA_TRY(MoveOffset(VexaInternalTransport(configuration), current, lines, clocks, moved, offset));
  VEXA_TRY(Check(output));
  return mBank.Write(ClockOffset(output), offset);
}

QazStatus VexaDualSyncGeneratorWidget::GetOutputPixelOffset(Output output, const VexaVideoConfiguration* configuration,
                                                            int& lines, int& pixels, int clocks) {
  VEXA_TRY(Check(output));
  // The register holds only the merged sum, so the clocks in it cannot be told from pixels. Pass
  // the same `clocks` as when the offset was set, or the lines and pixels will differ.
  return ReadDelay(mBank, ClockOffset(output), configuration, clocks, lines, pixels);
}

QazStatus VexaDualSyncGeneratorWidget::SetOutputFrameOffset(Output output, uint32_t frames) {
  VEXA_TRY(Check(output));
  return mBank.Write(FrameOffset(output), frames);
}

QazStatus VexaDualSyncGeneratorWidget::GetOutputFrameOffset(Output output, uint32_t& frames) {
  VEXA_TRY(Check(output));
  return mBank.Read(FrameOffset(output), frames);
}

QazStatus VexaDualSyncGeneratorWidget::SetColorFieldManualUpdateEnable(bool enable) {
  return mBank.Write(kManualUpdate, enable);
}

QazStatus VexaDualSyncGeneratorWidget::GetColorFieldManualUpdateEnable(bool& enable) {
  return mBank.Read(kManualUpdate, enable);
}

QazStatus VexaDualSyncGeneratorWidget::SetColorFieldAutoUpdateEnable(bool enable) {
  return mBank.Write(kAutoUpdate, enable);
}

QazStatus VexaDualSyncGeneratorWidget::GetColorFieldAutoUpdateEnable(bool& enable) {
  return mBank.Read(kAutoUpdate, enable);
}

QazStatus VexaDualSyncGeneratorWidget::SetAnalogSubcarrierReset(bool enable) {
  return mBank.Write(kSubcarrierReset, enable);
}

QazStatus VexaDualSyncGeneratorWidget::GetAnalogSubcarrierReset(bool& enable) {
  return mBank.Read(kSubcarrierReset, enable);
}

QazStatus VexaDualSyncGeneratorWidget::SetAnalogSubPixelDelay(uint32_t delay) {
  // Multiplies before it divides, as 56 / 512 alone would be 0 in integers. The result is rounded
  // down: 256 gives 28, 10 gives 1, and 9 or less gives 0.
  return mBank.Write(kSubPixelDelay, delay * kHardwareStepsPerPixel / kClientStepsPerPixel);
}

QazStatus VexaDualSyncGeneratorWidget::GetAnalogSubPixelDelay(uint32_t& delay) {
  uint32_t steps = 0;
  const QazStatus status = mBank.Read(kSubPixelDelay, steps);
  // On failure `delay` is left as it was. Otherwise the status of the read itself is returned, so
  // a success code other than the plain one is passed on.
  if (QazFailed(status)) return status;
  // Also rounds down, so a delay need not read back as it was set: 28 steps give 256 again, but 10
  // was stored as 1 step and reads as 9.
  delay = steps * kClientStepsPerPixel / kHardwareStepsPerPixel;
  return status;
}

QazStatus VexaDualSyncGeneratorWidget::GetColorFieldID(uint8_t& field) { return mBank.Read(kColorField, field); }
QazStatus VexaDualSyncGeneratorWidget::GetAnalogIsNTSC(bool& ntsc) { return mBank.Read(kAnalogStandard, ntsc); }

QazStatus VexaDualSyncGeneratorWidget::SetTwoFrameCadenceDetectSelect(
    VexaDualSyncGeneratorTwoFrameCadenceDetectSelect select) {
  return WriteUpTo(mBank, kCadence, select, VEXA_DualSyncGeneratorTwoFrameCadenceDetectSelect_VP2, QAZ_STATUS_RANGE);
}

QazStatus VexaDualSyncGeneratorWidget::GetTwoFrameCadenceDetectSelect(
    VexaDualSyncGeneratorTwoFrameCadenceDetectSelect& select) {
  // The field has two bits, so the register itself can yield 3, the enum's Invalid. Unlike the
  // clock and scan getters, nothing is set beforehand; only the status tells of a failed read.
  return mBank.Read(kCadence, select);
}

QazStatus VexaDualSyncGeneratorWidget::BuildRegisterIndex() {
  // The shared fields lie in the first output's register, so they follow its own fields, before
  // the register of the second output is begun.
  DescribeRateAndScan(0);
  for (const auto& field :
       {kSource, kCadence, kClock, kManualUpdate, kAutoUpdate, kSubcarrierReset, kColorField, kAnalogStandard})
    DescribeField(field);
  DescribeRateAndScan(1);
  for (uint32_t output = 0; output < kOutputCount; ++output) {
    // Outputs count from 0 in code but from 1 in names: output 0 becomes OutputOffset1.
    Describe(Offsets(output).Named(Format("OutputOffset%u", output + 1).c_str()));
    DescribeField(ClockOffset(output).Named(Format("PixelClockOffset%u", output + 1).c_str()));
    DescribeField(FrameOffset(output).Named(Format("FrameOffset%u", output + 1).c_str()));
  }
  Describe(kExternalRefStatus, {kExternalReference.lines, kExternalReference.rate, kExternalReference.scan});
  Describe(kSubPixel, {kSubPixelDelay});
  return QAZ_STATUS_SUCCESS;
}

void VexaDualSyncGeneratorWidget::DescribeRateAndScan(uint32_t output) {
  const uint32_t number = output + 1;
  Describe(Setup(output).Named(Format("SourceFrameRate%u", number).c_str()));
  DescribeField(Rate(output).Named(Format("FrameRate%u", number).c_str()));
  // Values carry no field of their own and so must directly follow the field they belong to. Code
  // 0 is the invalid rate; the loop then raises the code before each use, so 6000 gets 1 and 1498
  // gets 14. The order of the rate table therefore decides which name a code receives.
  int32_t code = 0;
  DescribeValue({code, Format("Ch%uFrameRateInvalid", number).c_str()});
  for (const uint32_t rate : kRatesInHundredths)
    DescribeValue({++code, Format("Ch%u FrameRate%u", number, rate).c_str()});

  DescribeField(Scan(output).Named(Format("Progressive%u", number).c_str()));
  for (const auto& scan : kScanNames) DescribeValue({scan.value, Format("Ch%u %s", number, scan.name).c_str()});
}
