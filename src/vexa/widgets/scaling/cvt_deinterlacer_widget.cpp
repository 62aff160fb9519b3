/*
 * Controls a deinterlacer through its register bank. Most methods set or get a single field;
 * formats, debug modes and region weights first go through the tables and the switch below, which
 * turn them into codes or bit positions. The core's registers can also be reached raw, by index,
 * mask and shift, and so touch the same bits as the named methods. The settings live in the
 * registers, not in members set here, and Initialize has to bind those registers first.
 */
#include "vexa/widgets/scaling/cvt_deinterlacer_widget.h"

#include "vexa/common/table.h"
#include "vexa/widgets/scaling/cvt_deinterlacer_registers.h"

using namespace vexa::cvt;

namespace {

// Translates by table, so the enum's values need not equal the hardware codes.
constexpr auto kDebugModeCodes = vexa::MakeCodeTable<VexaCVTDeinterlacerDebugMode>({
    {VEXA_CVTDeinterlacerDebugMode_Off, 0},
    {VEXA_CVTDeinterlacerDebugMode_DuplicatedFrames, 1},
    {VEXA_CVTDeinterlacerDebugMode_CadenceDetect, 2},
    {VEXA_CVTDeinterlacerDebugMode_FlywheelStatus, 3},
});

// Decodes the standards that the core reports for its input and output. These are not the
// StandardCode values that SetVideoFormat writes: 1080i is 0 there, but 2 or 3 here, depending on
// the rate.
constexpr auto kCoreStandardCodes = vexa::MakeCodeTable<VexaVideoFormat>({
    {VEXA_VideoFormat_1920x1080i_2997, 2},
    {VEXA_VideoFormat_1920x1080i_2500, 3},
    {VEXA_VideoFormat_720x486i_2997, 8},
    {VEXA_VideoFormat_720x576i_2500, 9},
    {VEXA_VideoFormat_720x486p_5994, 10},
    {VEXA_VideoFormat_720x576p_5000, 11},
    {VEXA_VideoFormat_1920x1080p_5994, 14},
    {VEXA_VideoFormat_1920x1080p_5000, 15},
});

// The position is the region number, so the order must follow VexaCVTDeinterlacerLowAngleRegion.
// Regions 0 to 3 lie in kCore0 and 4 to 6 in kCore1.
constexpr vexa::Field kRegionWeights[] = {kLowAngleRegion0Weight, kLowAngleRegion1Weight, kLowAngleRegion2Weight,
                                          kLowAngleRegion3Weight, kLowAngleRegion4Weight, kLowAngleRegion5Weight,
                                          kLowAngleRegion6Weight};

// The two codes that describe a format to the control register; they are chosen and written as a
// pair.
struct Timing {
  RateCode rate;
  StandardCode standard;
};

// Reduces a format to the few codes that the register has. The result is always a valid pair, so
// no format is refused; for example 720x576i at 25 gives rate 5 and standard 3.
constexpr Timing TimingOf(VexaVideoFormat format) {
  switch (format) {
    case VEXA_VideoFormat_720x486i_2997:
      return {kRate2997, kStandard525i};
    case VEXA_VideoFormat_720x576i_2500:
      return {kRate2500, kStandard625i};
    // The 2048-wide formats and PsF at 23.98 and 24 have no codes of their own, so they share
    // those of 1080i at 25.
    case VEXA_VideoFormat_1920x1080i_2500:
    case VEXA_VideoFormat_2048x1080i_2500:
    case VEXA_VideoFormat_1920x1080psf_2398:
    case VEXA_VideoFormat_1920x1080psf_2400:
    case VEXA_VideoFormat_2048x1080psf_2398:
    case VEXA_VideoFormat_2048x1080psf_2400:
      return {kRate2500, kStandard1080i};
    // Whatever is not listed ends up here, VEXA_VideoFormat_Unknown included.
    default:
      return {kRate3000, kStandard1080i};
  }
}

}  // namespace

// The registers are bound after the base class has succeeded; otherwise its failure is returned
// and nothing is bound.
QazStatus VexaCVTDeinterlacerWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_CVTDeinterlacerWidget);
}

// The register map has no field for extra blanking lines, so both setters refuse whatever they are
// given. A failure here says nothing about the state of the device.
QazStatus VexaCVTDeinterlacerWidget::SetInputVideoNumLinesExtraBlankingF1(int32_t /*lines*/) { return QAZ_STATUS_FAIL; }
QazStatus VexaCVTDeinterlacerWidget::SetInputVideoNumLinesExtraBlankingF2(int32_t /*lines*/) { return QAZ_STATUS_FAIL; }

// Sets the bypass bit and nothing else; format, memory and core settings stay as they were.
QazStatus VexaCVTDeinterlacerWidget::Reset() { return BypassDeinterlacer(true); }

QazStatus VexaCVTDeinterlacerWidget::BypassDeinterlacer(bool bypass) { return mBank.Write(kBypass, bypass); }
QazStatus VexaCVTDeinterlacerWidget::GetBypassDeinterlacer(bool& bypass) { return mBank.Read(kBypass, bypass); }

QazStatus VexaCVTDeinterlacerWidget::SDPack(bool pack) { return mBank.Write(kSdPack, pack); }
QazStatus VexaCVTDeinterlacerWidget::GetSDPack(bool& pack) { return mBank.Read(kSdPack, pack); }

QazStatus VexaCVTDeinterlacerWidget::PulldownRemoval(bool enable) {
  return mBank.Write(kPulldownRemovalEnable, enable);
}

QazStatus VexaCVTDeinterlacerWidget::GetPulldownRemoval(bool& enable) {
  return mBank.Read(kPulldownRemovalEnable, enable);
}

// A mode without a row is written as 0, which is Off, and is not reported as an error.
QazStatus VexaCVTDeinterlacerWidget::SetCadenceDebugMode(VexaCVTDeinterlacerDebugMode mode) {
  return mBank.Write(kCadenceDebugMode, kDebugModeCodes.Encode(mode).value_or(0));
}

// The four rows cover the 2-bit field, so each code that can be read has a mode.
QazStatus VexaCVTDeinterlacerWidget::GetCadenceDebugMode(VexaCVTDeinterlacerDebugMode& mode) {
  return mBank.ReadCodeOr(kCadenceDebugMode, kDebugModeCodes, mode, VEXA_CVTDeinterlacerDebugMode_Off);
}

// Both codes go to the bank in one call, since a rate makes sense just with its standard. 720x486i
// at 29.97 gives rate 4 and standard 2, which is 0x40 | 0x200 = 0x240 in kControl. The bypass and
// pack bits lie in the same word but are not part of the call.
QazStatus VexaCVTDeinterlacerWidget::SetVideoFormat(VexaVideoFormat format) {
  const Timing timing = TimingOf(format);
  return mBank.WriteTogether({{kFrameRate, timing.rate}, {kStandard, timing.standard}});
}

// The address is passed on as given, without a check of range or alignment.
QazStatus VexaCVTDeinterlacerWidget::SetMemoryBaseAddress(uint32_t address) {
  return mBank.Write(kMemoryBaseAddress, address);
}

QazStatus VexaCVTDeinterlacerWidget::GetMemoryBaseAddress(uint32_t& address) {
  return mBank.Read(kMemoryBaseAddress, address);
}

// `disable` maps directly to the bit, as 1 stops the access; the same goes for the read side.
QazStatus VexaCVTDeinterlacerWidget::SetMemoryWriteDisable(bool disable) {
  return mBank.Write(kMemoryWriteDisable, disable);
}

QazStatus VexaCVTDeinterlacerWidget::GetMemoryWriteDisable(bool& disable) {
  return mBank.Read(kMemoryWriteDisable, disable);
}

QazStatus VexaCVTDeinterlacerWidget::SetMemoryReadDisable(bool disable) {
  return mBank.Write(kMemoryReadDisable, disable);
}

QazStatus VexaCVTDeinterlacerWidget::GetMemoryReadDisable(bool& disable) {
  return mBank.Read(kMemoryReadDisable, disable);
}

// Works with the raw source code; SetVideoSource and GetVideoSource add the translation on top.
QazStatus VexaCVTDeinterlacerWidget::SetVideoSelect(uint32_t code) { return mBank.Write(kSource, code); }
QazStatus VexaCVTDeinterlacerWidget::GetVideoSelect(uint32_t& code) { return mBank.Read(kSource, code); }

// A source that cannot be encoded returns before the write, so the current selection stays.
QazStatus VexaCVTDeinterlacerWidget::SetVideoSource(VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY(EncodeSource(source, code));
  return SetVideoSelect(code);
}

// The code is decoded just after a successful read; a failed one returns with `source` untouched.
QazStatus VexaCVTDeinterlacerWidget::GetVideoSource(VexaVideoSource& source) {
  uint32_t code = 0;
  VEXA_TRY(GetVideoSelect(code));
  return DecodeSource(code, source);
}

// `mask` is in register position and the result is shifted down: index 10, mask 0xFF00 and shift 8
// read register 26 and give the IP version. The index is tested first, so a bad index with a null
// `value` gives QAZ_STATUS_RANGE. On failure `*value` is left alone.
QazStatus VexaCVTDeinterlacerWidget::GetCVTRegister(uint8_t index, uint16_t* value, uint32_t mask, uint32_t shift) {
  if (index >= kCoreRegisterCount) return QAZ_STATUS_RANGE;
  if (value == nullptr) return QAZ_STATUS_NULL;
  uint32_t bits = 0;
  // Limiting the mask to 16 bits ensures that the cast below loses nothing.
  const QazStatus status = mBank.ReadMasked(kCore0.offset + index, bits, mask & kCoreBits, shift);
  if (QazSucceeded(status)) *value = static_cast<uint16_t>(bits);
  return status;
}

// `value` is given unshifted. This bypasses the checks of the named setters: index 4 with mask
// 0x7000 and shift 12 writes the same bits as SetCVT_OutputMUXSelect.
QazStatus VexaCVTDeinterlacerWidget::SetCVTRegister(uint8_t index, uint16_t value, uint32_t mask, uint32_t shift) {
  if (index >= kCoreRegisterCount) return QAZ_STATUS_RANGE;
  return mBank.WriteMasked(kCore0.offset + index, value, mask, shift);
}

// The field is found at run time, so this uses a masked write in place of a named field. Weight 9
// for region 5 goes to register 17 with mask 0x0F00 and shift 8, which puts 0x0900 in the word.
QazStatus VexaCVTDeinterlacerWidget::SetCVT_LowAngleRegionWeight(VexaCVTDeinterlacerLowAngleRegion region,
                                                                 uint32_t weight) {
  uint32_t offset = 0;
  uint32_t mask = 0;
  uint32_t shift = 0;
  VEXA_TRY(GetLowAngleRegionRegister(region, offset, mask, shift));
  return mBank.WriteMasked(offset, weight, mask, shift);
}

// Finds the field in the same way as the setter. A region out of range returns early and leaves
// `weight` as it was.
QazStatus VexaCVTDeinterlacerWidget::GetCVT_LowAngleRegionWeight(VexaCVTDeinterlacerLowAngleRegion region,
                                                                 uint32_t& weight) {
  uint32_t offset = 0;
  uint32_t mask = 0;
  uint32_t shift = 0;
  VEXA_TRY(GetLowAngleRegionRegister(region, offset, mask, shift));
  return mBank.Straight().ReadMasked(offset, weight, mask, shift);
}

// Turns a region into the place of its weight. RowAt gives null for a region beyond the table, and
// the three outputs are then not touched.
QazStatus VexaCVTDeinterlacerWidget::GetLowAngleRegionRegister(VexaCVTDeinterlacerLowAngleRegion region,
                                                               uint32_t& offset, uint32_t& mask, uint32_t& shift) {
  const vexa::Field* weight = vexa::RowAt(kRegionWeights, region);
  if (weight == nullptr) return QAZ_STATUS_RANGE;
  offset = weight->offset;
  mask = weight->Mask();
  shift = weight->shift;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaCVTDeinterlacerWidget::SetCVT_DisableFilmMode(bool disable) {
  return mBank.Write(kFilmDisableMode, disable);
}

QazStatus VexaCVTDeinterlacerWidget::GetCVT_DisableFilmMode(bool& disable) {
  return mBank.Read(kFilmDisableMode, disable);
}

// The cast to unsigned makes one comparison enough: a negative value turns into a very large one
// and fails it as well. The limit is 7, the largest value of the 3-bit field.
QazStatus VexaCVTDeinterlacerWidget::SetCVT_OutputMUXSelect(VexaCVTDeinterlacerOutputMuxSelect select) {
  return static_cast<uint32_t>(select) <= kOutputMux.Max() ? mBank.Write(kOutputMux, select) : QAZ_STATUS_RANGE;
}

QazStatus VexaCVTDeinterlacerWidget::GetCVT_OutputMUXSelect(VexaCVTDeinterlacerOutputMuxSelect& select) {
  return mBank.Read(kOutputMux, select);
}

// `cadences` is a set of bits as in kFilmModeNames, not a cadence code: 6 enables 22 and 32. The
// value replaces the whole set, so to add a cadence, read the current bits first and combine them.
QazStatus VexaCVTDeinterlacerWidget::SetCVT_FilmModeEnables(uint32_t cadences) {
  return mBank.Write(kFilmModeEnables, cadences);
}

QazStatus VexaCVTDeinterlacerWidget::GetCVT_FilmModeEnables(uint32_t& cadences) {
  return mBank.Read(kFilmModeEnables, cadences);
}

QazStatus VexaCVTDeinterlacerWidget::GetIPVersion(uint8_t& version) { return mBank.Read(kIpVersion, version); }

// A code that is missing from the table, such as 0, gives Unknown; 14 gives 1080p at 59.94.
QazStatus VexaCVTDeinterlacerWidget::GetOutputStandard(VexaVideoFormat& format) {
  return mBank.ReadCodeOr(kOutputStandard, kCoreStandardCodes, format, VEXA_VideoFormat_Unknown);
}

// Uses the standard reported in the core's kCoreA, not the separate kInputStandardDetect field in
// kControl.
QazStatus VexaCVTDeinterlacerWidget::GetInputStandard(VexaVideoFormat& format) {
  return mBank.ReadCodeOr(kDetectedInputStandard, kCoreStandardCodes, format, VEXA_VideoFormat_Unknown);
}

// The motion setters from here on make no range check of their own. The fields hold 0 to 15 for
// the gain, 0 to 3 for the vertical filter and the VLPF control, and 0 to 255 for the clamp and
// the low-angle level.
QazStatus VexaCVTDeinterlacerWidget::SetCVT_MotionGain(uint32_t gain) { return mBank.Write(kMotionGain, gain); }
QazStatus VexaCVTDeinterlacerWidget::GetCVT_MotionGain(uint32_t& gain) { return mBank.Read(kMotionGain, gain); }

QazStatus VexaCVTDeinterlacerWidget::SetCVT_MotionVerticalFilterSelect(uint32_t filter) {
  return mBank.Write(kMotionVerticalFilter, filter);
}

QazStatus VexaCVTDeinterlacerWidget::GetCVT_MotionVerticalFilterSelect(uint32_t& filter) {
  return mBank.Read(kMotionVerticalFilter, filter);
}

QazStatus VexaCVTDeinterlacerWidget::SetCVT_MotionVLPF_Control(uint32_t control) {
  return mBank.Write(kMotionVlpfControl, control);
}

QazStatus VexaCVTDeinterlacerWidget::GetCVT_MotionVLPF_Control(uint32_t& control) {
  return mBank.Read(kMotionVlpfControl, control);
}

QazStatus VexaCVTDeinterlacerWidget::SetCVT_MotionClamp(uint32_t clamp) { return mBank.Write(kMotionClamp, clamp); }
QazStatus VexaCVTDeinterlacerWidget::GetCVT_MotionClamp(uint32_t& clamp) { return mBank.Read(kMotionClamp, clamp); }

QazStatus VexaCVTDeinterlacerWidget::SetCVT_MotionLowAngleMotionDetect(uint32_t level) {
  return mBank.Write(kLowAngleMotionDetect, level);
}

QazStatus VexaCVTDeinterlacerWidget::GetCVT_MotionLowAngleMotionDetect(uint32_t& level) {
  return mBank.Read(kLowAngleMotionDetect, level);
}

// Covers each register and field of the map, including detection and debug fields that have no
// method of their own here. A field added to the map needs an entry here as well, under the
// register that it was made from.
QazStatus VexaCVTDeinterlacerWidget::BuildRegisterIndex() {
  Describe(kControl, {kBypass, kSdPack, kFrameRate, kStandard, kCadenceDetect, kInputStandardDetect});
  Describe(kCadence, {kPulldownRemovalEnable, kCadenceDebugMode});
  Describe(kMemoryControl, {kMemoryWriteDisable, kMemoryReadDisable});
  Describe(kMemoryAddress, {kMemoryBaseAddress});
  Describe(kCore0, {kLowAngleRegion0Weight, kLowAngleRegion1Weight, kLowAngleRegion2Weight, kLowAngleRegion3Weight});
  Describe(kCore1, {kLowAngleRegion4Weight, kLowAngleRegion5Weight, kLowAngleRegion6Weight, kAngleDetectionColorMap});
  Describe(kCore2, {kForceManualLowAngle, kManualLowAngleRegion, kFlatRegionThreshold});
  Describe(kCore3, {kDebugOutputLineOrder, kOutputVerticalInitialValue});
  Describe(kCore4, {kFilmDisableMode, kOutputMux});
  Describe(kCore5, {kFilmModeDebugControl0});
  Describe(kCore6, {kFilmModeDebugControl1});
  Describe(kCore7, {kFilmModeEnables});
  Describe(kCore8,
           {kDoubleRegisterTransfer, kUserRegisterEnable, kHBlankSelect, kHdDataEnableMode, kDataEnableLineAdvance});
  Describe(kCore9, {kFilmDetectionDebug});
  Describe(kCoreA, {kIpVersion, kOutputStandard, kDetectedInputStandard});
  Describe(kCoreB, {kCoreBValue});
  Describe(kCoreC, {kCoreCValue});
  Describe(kCoreD, {kCoreDValue});
  Describe(kCoreE, {kMotionGain, kMotionVerticalFilter, kMotionVlpfControl, kMotionClamp});
  Describe(kCoreF, {kLowAngleMotionDetect});
  Describe(kSourceSelect, {kSource});
  return QAZ_STATUS_SUCCESS;
}
