/*
 * Carries the converter's settings between callers and the register bank. SetXCVState fans a whole
 * state out over the individual setters, GetXCVState reads just the two raster configurations
 * back, and the small setters and getters move one field at a time through mBank. Initialize has
 * to succeed first, because it binds the registers that those calls use. The fixed-point
 * conversions and the GetS15p16 family let callers work in doubles while the fields hold integers.
 * The filter coefficients type is the exception, being plain object state without a register.
 */
#include "vexa/widgets/scaling/xcv_widget.h"

#include <algorithm>

#include "vexa/common/assign.h"
#include "vexa/common/numeric.h"
#include "vexa/common/scaling/xcv_state.h"
#include "vexa/common/table.h"
#include "vexa/widgets/scaling/xcv_registers.h"

using namespace vexa::xcv;

// The counts are held minus one, so a field maximum of 3 stands for 4 channels or streams. These
// checks stop the build if the register layout and the public limits drift apart.
static_assert(kNumHardwareChannels.Max() == VEXA_XCV_MaxNumChannels);
static_assert(kVNumReadStreams.Max() == VEXA_XCV_MaxNumReadStreams);

namespace {

constexpr double kTwo4th = 16.0;
constexpr double kTwo16th = 65536.0;

// The cast cuts toward zero, so adding half a unit first is what rounds: 2.6 units become 3.1 and
// then 3, against 2 without it. The half is added to negative values too, so -2.5 becomes -2.
int32_t ToUnits(double units, bool round) { return vexa::SaturatingCast<int32_t>(round ? units + 0.5 : units); }

bool Is2xRate(const VexaVideoConfiguration& configuration) {
  VexaVideoRate rate{};
  VexaVideoTransport(configuration).GetVideoFrameRate(rate);
  return vexa::IsBetween(rate, VEXA_VideoRate_4795, VEXA_VideoRate_6000);
}

}  // namespace

QazStatus VexaXCVWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_XCVWidget);
}

// The braced list makes the language evaluate the setters from top to bottom, and all of them have
// run before FirstFailure looks at a status. One failure therefore does not keep later fields from
// being written, and the hardware may be left partly updated. The filter selections also depend on
// the filter coefficients type, which is not taken from the state and must be set beforehand. The
// state's colour matrix is dereferenced, so it must exist.
QazStatus VexaXCVWidget::SetXCVState(const VexaXCVState* state) {
  if (!state) return QAZ_STATUS_NULL;
  return vexa::FirstFailure({
      SetSourceConfiguration(state->SourceVidConfig(), state->SourceProgressiveFromInterlace()),
      SetDestinationConfiguration(state->DestinationVidConfig(), state->DestProgressiveTwoFrameCadence()),
      SetProcessingOrder(state->ProcessingOrder()),
      SetFreeze(state->Freeze()),
      SetFreezeMode(state->FreezeMode()),
      SetFreezeLastGoodFrame(state->FreezeLastGoodFrame()),
      SetVideoIgnoreEnable(state->VideoIgnoreEnable()),

      SetHProcessingMode(state->HProcessingMode()),
      SetHFilterMode(state->HFilterMode()),
      SetHFilterEdgeMode(state->HFilterEdge()),
      SetHFilterSelect(state->HProcessingMode(), state->HFilterScale()),
      SetHIncrement_Y(state->HIncrementY()),
      SetHOffset_Y(state->HOffsetY()),
      SetHFirstWrite_Y(state->HFirstWriteY()),
      SetHIncrement_C(state->HIncrementC()),
      SetHOffset_C(state->HOffsetC()),
      SetHFirstWrite_C(state->HFirstWriteC()),

      SetVProcessingMode(state->VProcessingMode()),
      SetVFilterMode(state->VFilterMode()),
      SetVFilterEdgeMode(state->VFilterEdge()),
      SetVFilterSelect(state->VProcessingMode(), state->VFilterScale()),
      SetNumReadStreams(state->NumReadStreams()),
      SetFrameRateConvertMode(state->FrameRateConvertMode()),
      SetFilmCadenceHack(state->FilmCadenceHack()),
      SetVRowBytes(state->VRowBytes()),
      SetVIncrement_UpperField(state->VIncrementUF()),
      SetVOffset_UpperField(state->VOffsetUF()),
      SetVFirstWrite_UpperField(state->VFirstWriteUF()),
      SetVIncrement_LowerField(state->VIncrementLF()),
      SetVOffset_LowerField(state->VOffsetLF()),
      SetVFirstWrite_LowerField(state->VFirstWriteLF()),

      SetDeinterlaceMode(state->DeinterlaceMode()),
      SetMotionDetectMode(state->MotionDetectMode()),
      SetDeinterlaceAltFieldMode(state->AltFieldMode()),
      SetDeinterlaceMotionThreshold(state->MotionDetectThreshold()),
      SetDeinterlaceMotionGain(state->MotionDetectGain()),
      SetDeinterlaceVerticalBias(state->VerticalBias()),

      SetCropLeftPosition(state->LeftCrop()),
      SetCropRightPosition(state->RightCrop()),
      SetCropTopPosition(state->TopCrop()),
      SetCropBottomPosition(state->BottomCrop()),
      SetCSC(*state->CSCMatrix()),
      SetColorSpaceConverterBypass(state->CSCMatrix()->IsUnityMatrix() ? VEXA_XCV_CSCBypass_On
                                                                       : VEXA_XCV_CSCBypass_Off),

      SetSyncGenerator_Mid_HPhase(state->SyncGenMidHPhase()),
      SetSyncGenerator_Mid_VPhase(state->SyncGenMidVPhase()),
      SetSyncGenerator_Out_HPhase(state->SyncGenOutHPhase()),
      SetSyncGenerator_Out_VPhase(state->SyncGenOutVPhase()),
      SetSyncGenerator_Final_HPhase(state->SyncGenFinalHPhase()),
      SetSyncGenerator_Final_VPhase(state->SyncGenFinalVPhase()),
  });
}

QazStatus VexaXCVWidget::GetXCVState(VexaXCVState* state) {
  if (!state) return QAZ_STATUS_NULL;
  VexaVideoConfiguration source;
  VexaVideoConfiguration destination;
  bool progressiveFromInterlace = false;
  // Both reads come before the first change to the state, so a failure in either leaves the
  // caller's state as it was.
  VEXA_TRY(GetSourceConfiguration(&source, &progressiveFromInterlace));
  VEXA_TRY(GetDestinationConfiguration(&destination, nullptr));
  state->SetSourceVideoConfig(&source, progressiveFromInterlace);
  state->SetDestinationVideoConfig(&destination, false);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVWidget::SetFilterCoefsType(VexaXCVFilterCoefsType type) {
  // Changing the type loads nothing. The coefficient memory keeps its old filters until they are
  // loaded again.
  return vexa::Assign(mFilterCoefsType, type);
}
QazStatus VexaXCVWidget::GetFilterCoefsType(VexaXCVFilterCoefsType& type) {
  return vexa::Assign(type, mFilterCoefsType);
}

QazStatus VexaXCVWidget::SetProcessingOrder(VexaXCVProcessingOrder order) {
  return WriteChoice(mBank, kProcessingOrder, order);
}
QazStatus VexaXCVWidget::GetProcessingOrder(VexaXCVProcessingOrder& order) {
  // The read can answer with a status above 0 that is no failure. Folding it into success here
  // lets callers compare with QAZ_STATUS_SUCCESS.
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kProcessingOrder, order));
}

QazStatus VexaXCVWidget::SetFreeze(VexaXCVFreeze freeze) { return WriteChoice(mBank, kFreeze, freeze); }
QazStatus VexaXCVWidget::GetFreeze(VexaXCVFreeze& freeze) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kFreeze, freeze));
}

QazStatus VexaXCVWidget::SetFreezeMode(VexaXCVFreezeMode mode) { return WriteChoice(mBank, kFreezeMode, mode); }
QazStatus VexaXCVWidget::GetFreezeMode(VexaXCVFreezeMode& mode) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kFreezeMode, mode));
}

QazStatus VexaXCVWidget::SetFreezeLastGoodFrame(VexaXCVFreezeLastGoodFrame freeze) {
  return WriteChoice(mBank, kFreezeLastGoodFrame, freeze);
}
QazStatus VexaXCVWidget::GetFreezeLastGoodFrame(VexaXCVFreezeLastGoodFrame& freeze) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kFreezeLastGoodFrame, freeze));
}

QazStatus VexaXCVWidget::SetVideoIgnoreEnable(bool enable) { return mBank.Write(kVideoIgnoreEnable, enable); }
QazStatus VexaXCVWidget::GetVideoIgnoreEnable(bool& enable) {
  return vexa::SuccessUnlessFailed(mBank.Read(kVideoIgnoreEnable, enable));
}

QazStatus VexaXCVWidget::GetFilterCoefficientMemoryType(VexaXCVFilterCoefficientMemoryType& type) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kFilterCoefficientMemoryType, type));
}

QazStatus VexaXCVWidget::SetNumHardwareChannels(uint8_t count) {
  // With the limit of 1 to 4 and the count held minus one, 4 is stored as 3, and a request for 0
  // becomes 1 and is stored as 0.
  return WriteCount(mBank, kNumHardwareChannels, count);
}
QazStatus VexaXCVWidget::GetNumHardwareChannels(uint8_t& count) {
  return vexa::SuccessUnlessFailed(ReadCount(mBank, kNumHardwareChannels, count));
}

QazStatus VexaXCVWidget::SetFrameOffset(uint8_t frames) {
  // A larger request is cut without notice: 15 writes 12, and the status tells only about the
  // write.
  return mBank.Write(kFrameOffset, std::min(frames, VEXA_XCV_MaxFrameOffset));
}
QazStatus VexaXCVWidget::GetFrameOffset(uint8_t& frames) {
  return vexa::SuccessUnlessFailed(mBank.Read(kFrameOffset, frames));
}

// Pure arithmetic that touches no register; the result is meant for SetFrameOffset.
QazStatus VexaXCVWidget::GetFrameOffsetForTotal1xFrameDelay(const VexaVideoConfiguration* source,
                                                            bool progressiveFromInterlace,
                                                            const VexaVideoConfiguration* destination,
                                                            bool twoFrameCadence, uint8_t totalDelay,
                                                            uint8_t& frameOffset) {
  // Set before the null check, so the output is defined on every return.
  frameOffset = 0;
  if (!source || !destination) return QAZ_STATUS_NULL;

  // The block itself delays by one source frame, or by two where it works on pairs of them.
  int32_t wanted = totalDelay - 1;
  // A 2x source has two frames to each counted frame, hence the doubling. For a total delay of 2
  // the offset is 3, or 2 when the block works on pairs. Which flag tells of pairs depends on the
  // destination: the cadence if it is 2x as well, otherwise the interlace flag. For a slower
  // source neither flag matters.
  if (Is2xRate(*source)) {
    const bool pairs = Is2xRate(*destination) ? twoFrameCadence : progressiveFromInterlace;
    wanted = 2 * totalDelay - (pairs ? 2 : 1);
  }
  // A total delay of 0 wants a negative offset and gets 0, and a 2x delay of 7 without pairs wants
  // 13 and gets 12. The comparison below notices either change and reports it as a failure.
  frameOffset = static_cast<uint8_t>(std::clamp<int32_t>(wanted, 0, VEXA_XCV_MaxFrameOffset));
  return frameOffset == wanted ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

// For example, 1.5 becomes 98304. Values beyond the format, such as 40000, saturate instead of
// wrapping.
int32_t VexaXCVWidget::ConvertFloatToInt_s15p16(double value, bool round) { return ToUnits(value * kTwo16th, round); }
double VexaXCVWidget::ConvertInt_s15p16ToFloat(int32_t raw) { return raw / kTwo16th; }

int16_t VexaXCVWidget::ConvertFloatToInt_s11p4(double value, bool round) {
  // Saturation acts at 32 bits, before the narrowing, so 100.5 gives 1608 but 2048 gives 32768,
  // which wraps to -32768.
  return static_cast<int16_t>(ToUnits(value * kTwo4th, round));
}
double VexaXCVWidget::ConvertInt_s11p4ToFloat(int16_t raw) { return raw / kTwo4th; }

// Always truncated, so a coefficient loses less than one unit: 0.5 is exactly 8388608.
int32_t VexaXCVWidget::ConvertFloatToInt_s7p24(double value) { return ToUnits(value * kTwo24th, kTruncated); }
double VexaXCVWidget::ConvertInt_s7p24ToFloat(int32_t raw) { return raw / kTwo24th; }

// The parameter type picks the raw overload out of the getter's two, and a virtual getter is still
// dispatched to an override. Because raw starts at 0, a read that fails without touching it yields
// 0.0 along with the failed status.
QazStatus VexaXCVWidget::GetS15p16(QazStatus (VexaXCVWidget::*getRaw)(int32_t&), double& value) {
  int32_t raw = 0;
  const QazStatus status = (this->*getRaw)(raw);
  value = ConvertInt_s15p16ToFloat(raw);
  return status;
}

// The raw value is signed 16-bit, so negative positions survive: -8 reads as -0.5.
QazStatus VexaXCVWidget::GetS11p4(QazStatus (VexaXCVWidget::*getRaw)(int16_t&), double& value) {
  int16_t raw = 0;
  const QazStatus status = (this->*getRaw)(raw);
  value = ConvertInt_s11p4ToFloat(raw);
  return status;
}

QazStatus VexaXCVWidget::GetS7p24(QazStatus (VexaXCVWidget::*getRaw)(int32_t&), double& value) {
  int32_t raw = 0;
  const QazStatus status = (this->*getRaw)(raw);
  // This conversion is virtual, unlike those of the other two formats, so a subclass that
  // overrides it also changes what the coefficient getters report.
  value = ConvertInt_s7p24ToFloat(raw);
  return status;
}

uint16_t VexaXCVWidget::ConvertSmpteLineNumberToXCVLineNumber(uint16_t line, VexaVideoStandard standard) {
  // The full qualification is needed; the bare name would find this method again and recurse
  // without end.
  return vexa::xcv::ConvertSmpteLineNumberToXCVLineNumber(line, standard);
}

uint16_t VexaXCVWidget::ModuloLines(int32_t line, uint32_t totalLines) {
  return static_cast<uint16_t>(VexaVideoTransport::ModuloLines(line, totalLines));
}

uint32_t VexaXCVWidget::ModuloPos(int32_t value, uint32_t modulus) {
  // Positions count from 0, so with a modulus of 2200, -1 becomes 2199.
  return VexaVideoTransport::ModuloPos(value, modulus);
}
