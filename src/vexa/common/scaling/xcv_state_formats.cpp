/*
 * Derives what the converter needs from its source and destination formats: processing order,
 * memory row size, frame-rate conversion, colour matrix, read streams and sync generator phases.
 * UpdateVideoFormats drives the sequence and stores the processing order first, because the row
 * size and the middle sync generator depend on it. It then hands over to CalculateTransform, which
 * ends in the sync timing calculated here. The stream count is not part of that sequence: the
 * deinterlace and motion setters recount it whenever the vertical path is chosen.
 */
#include "vexa/common/assign.h"
#include "vexa/common/scaling/xcv_state.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"

using vexa::IsOneOf;

namespace {

// In the block's memory a group of six pixels takes two 8-byte words, and a line whole 128-byte bursts.
constexpr uint32_t kGroupPixels = 6;
constexpr uint32_t kGroupBytes = 16;
constexpr uint32_t kRowAlignment = 128;

// Pixel clocks: by how much the final sync generator is offset, and what the middle one adds to a source line.
constexpr uint32_t kFinalPhaseOffset = 100;
constexpr uint32_t kFudge = 16;

// Rounds up, so a partly filled group or burst still counts as a whole one. The sum must fit 32
// bits.
constexpr uint32_t DivideUp(uint32_t value, uint32_t divisor) { return (value + divisor - 1) / divisor; }

/// The frame-rate conversion of one kind of source, by destination.
struct RateConversions {
  VexaXCVFrameRateConvertMode interlaced;
  VexaXCVFrameRateConvertMode psf;
  VexaXCVFrameRateConvertMode progressive;
  VexaXCVFrameRateConvertMode progressive2x;
  VexaXCVFrameRateConvertMode progressive2xInPairs;
};

constexpr auto kTrack = VEXA_XCV_FrameRateConvertMode_TrackSource;
constexpr auto kIncrement = VEXA_XCV_FrameRateConvertMode_F2Incr;
constexpr auto kHold = VEXA_XCV_FrameRateConvertMode_F2Hold;
constexpr auto kSwap = VEXA_XCV_FrameRateConvertMode_F2Swap;
constexpr auto kHalve = VEXA_XCV_FrameRateConvertMode_F2_2xTo1x;
constexpr auto kHalveHold = VEXA_XCV_FrameRateConvertMode_F2_2xTo1xHold;

// The values are positional and follow the fields of RateConversions: interlaced, PsF,
// progressive, progressive2x, progressive2xInPairs. Reordering the fields would silently change
// every table.
constexpr RateConversions kFromInterlaced = {kIncrement, kHold, kHold, kTrack, kIncrement};
constexpr RateConversions kFromPsF = {kIncrement, kHold, kHold, kTrack, kHold};
constexpr RateConversions kFromProgressive = {kTrack, kSwap, kHold, kHold, kHold};
constexpr RateConversions kFromDeinterlaced2x = {kHalve, kHalveHold, kHalve, kTrack, kHalve};

// A double-rate source uses the halving table only if its frames were made from interlaced fields.
// Otherwise it shares the table of ordinary progressive sources.
const RateConversions& ConversionsFrom(VexaXCVVideoType source, bool progressiveFromInterlace) {
  if (source == VEXA_XCV_VideoType_Interlaced) return kFromInterlaced;
  if (source == VEXA_XCV_VideoType_PsF) return kFromPsF;
  return source == VEXA_XCV_VideoType_Progressive2x && progressiveFromInterlace ? kFromDeinterlaced2x
                                                                                : kFromProgressive;
}

/// How many fields the deinterlacer needs at once.
uint8_t UpscaleStreams(VexaXCVMotionDetectMode motion, VexaXCVDeinterlaceMode mode) {
  // The deinterlace mode matters only with motion detection on or off. For example, On with
  // VVertAvg needs 1 field and On with VVTMedian 2, while 4Field needs 4 whatever the mode.
  switch (motion) {
    case VEXA_XCV_MotionDetectMode_On:
      if (IsOneOf(mode, VEXA_XCV_DeinterlaceMode_VVertAvg, VEXA_XCV_DeinterlaceMode_DVertAvg)) return 1;
      return IsOneOf(mode, VEXA_XCV_DeinterlaceMode_VVTMedian, VEXA_XCV_DeinterlaceMode_DVTMedian) ? 2 : 3;
    case VEXA_XCV_MotionDetectMode_Off:
      return IsOneOf(mode, VEXA_XCV_DeinterlaceMode_VTemporalMedian, VEXA_XCV_DeinterlaceMode_DTemporalMedian) ? 3 : 2;
    case VEXA_XCV_MotionDetectMode_4Field:
      return 4;
    default:
      return 3;
  }
}

// SD pixel rates stand for YUV601 and the others for YUV709, so a conversion is needed only when
// the two sides differ.
VexaCSCMatrix_Preset MatrixBetween(const VexaVideoTransport& source, const VexaVideoTransport& destination) {
  if (source.IsVideoPixelRateSD() == destination.IsVideoPixelRateSD()) return VEXA_CSCMatrix_Preset_Unity;
  return source.IsVideoPixelRateSD() ? VEXA_CSCMatrix_Preset_YUV601ToYUV709 : VEXA_CSCMatrix_Preset_YUV709ToYUV601;
}

}  // namespace

// The returned status is that of the processing order alone.
QazStatus VexaXCVState::UpdateVideoFormats() {
  const QazStatus status =
      SetProcessingOrder(CanDoVFirst() ? VEXA_XCV_ProcessingOrder_VBeforeH : VEXA_XCV_ProcessingOrder_HBeforeV);
  mValues.frameRateConvertMode = FindBestFrameRateConvertMode();
  mCSCMatrix.InitMatrix(MatrixBetween(VexaVideoTransport(mSource), VexaVideoTransport(mDestination)));
  // Comes last, since its sync timing step reads the processing order stored above.
  CalculateTransform();
  return status;
}

uint32_t VexaXCVState::DestinationInternalWidth() const {
  uint32_t width = 0;
  // The status is dropped and the width starts at 0, so the sync methods test for 0 before they
  // divide by it.
  std::ignore = VexaInternalTransport(&mDestination).GetInternalWidth(width);
  return width;
}

// Scaling vertically first means handling lines at full source width, which must fit into one
// destination line. A 1920-pixel source does not fit a line of 858 clocks, so it is scaled
// horizontally first.
bool VexaXCVState::CanDoVFirst() const { return Width(mSource) <= DestinationInternalWidth(); }

QazStatus VexaXCVState::SetProcessingOrder(VexaXCVProcessingOrder order) {
  mValues.processingOrder = order;
  // The row size depends on the order, so the two must change together.
  UpdateMemRowBytes();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::GetProcessingOrder(VexaXCVProcessingOrder& order) const {
  return vexa::Assign(order, ProcessingOrder());
}

QazStatus VexaXCVState::UpdateMemRowBytes() {
  // Memory holds lines as they are before horizontal scaling if the vertical step comes first, and
  // already scaled lines otherwise.
  const uint32_t width = Width(ProcessingOrder() == VEXA_XCV_ProcessingOrder_VBeforeH ? mSource : mDestination);
  const uint32_t bytes = DivideUp(width, kGroupPixels) * kGroupBytes;
  // The stored value is one less than the row size. A width of 1280 takes 214 groups or 3424
  // bytes, which round up to 27 bursts or 3456 bytes, so 3455 is stored.
  mValues.vRowBytes = DivideUp(bytes, kRowAlignment) * kRowAlignment - 1;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::SetDeinterlaceMode(VexaXCVDeinterlaceMode mode) {
  mValues.deinterlaceMode = mode;
  UpdateStreamCount();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::SetMotionDetectMode(VexaXCVMotionDetectMode mode) {
  mValues.motionDetectMode = mode;
  UpdateStreamCount();
  return QAZ_STATUS_SUCCESS;
}

// Reads the vertical processing mode together with both modes set above, so a caller that changes
// several must store the processing mode first. The last setter called then leaves the final
// count.
QazStatus VexaXCVState::UpdateStreamCount() {
  if (VProcessingMode() == VEXA_XCV_ProcessingMode_Upscale) {
    mValues.numReadStreams = UpscaleStreams(MotionDetectMode(), DeinterlaceMode());
  } else {
    // On the downscale path a progressive source without motion detection reads two streams, and
    // everything else one.
    const bool frames =
        MotionDetectMode() == VEXA_XCV_MotionDetectMode_Off && VexaVideoTransport(mSource).IsProgressive();
    mValues.numReadStreams = frames ? 2 : 1;
  }
  return QAZ_STATUS_SUCCESS;
}

VexaXCVVideoType VexaXCVState::GetVideoType(const VexaVideoConfiguration* configuration) const {
  const VexaVideoTransport transport(configuration);
  VexaVideoRate rate{};
  transport.GetVideoFrameRate(rate);
  // The rate is tested before the scan, so these three rates count as double-rate whatever the
  // transport says. Rates of 47.95 and 48 are not among them and are classified by their scan.
  if (IsOneOf(rate, VEXA_VideoRate_5000, VEXA_VideoRate_5994, VEXA_VideoRate_6000))
    return VEXA_XCV_VideoType_Progressive2x;
  if (transport.IsProgressive()) return VEXA_XCV_VideoType_Progressive;
  // A progressive picture on a transport that is not progressive is PsF. A null configuration
  // cannot be PsF.
  return configuration && configuration->IsProgressive() ? VEXA_XCV_VideoType_PsF : VEXA_XCV_VideoType_Interlaced;
}

VexaXCVFrameRateConvertMode VexaXCVState::FindBestFrameRateConvertMode() const {
  const RateConversions& to = ConversionsFrom(GetVideoType(&mSource), SourceProgressiveFromInterlace());
  switch (GetVideoType(&mDestination)) {
    case VEXA_XCV_VideoType_Interlaced:
      return to.interlaced;
    case VEXA_XCV_VideoType_PsF:
      return to.psf;
    case VEXA_XCV_VideoType_Progressive:
      return to.progressive;
    // This is the double-rate destination, where the cadence setting picks between the two
    // columns.
    default:
      return DestProgressiveTwoFrameCadence() ? to.progressive2xInPairs : to.progressive2x;
  }
}

QazStatus VexaXCVState::CalculateSyncGenTiming() {
  const uint32_t lineClocks = DestinationInternalWidth();
  // Leaves the earlier phases as they are.
  if (lineClocks == 0) return QAZ_STATUS_FAIL;
  VexaVideoStandard standard{};
  VexaVideoTransport(mDestination).GetVideoStandard(standard);

  // Unsigned, so that an absurd output timing wraps.
  const uint32_t firstLine = vexa::xcv::ConvertSmpteLineNumberToXCVLineNumber(1, standard);
  const uint32_t lines = static_cast<uint32_t>(mSettings.vOutputTiming) + firstLine - 1;
  const uint32_t blanking = lineClocks - Width(mDestination);
  // Measured in clocks from the start of the blanking. With 2200 clocks a line, 1920 active
  // pixels, no output timing and a first line of 1, it is 280 - 100 = 180.
  const uint32_t offset =
      lines * lineClocks + static_cast<uint32_t>(mSettings.hOutputTiming) + blanking - kFinalPhaseOffset;
  ConvertPixelClockOffsetToPresetValues(static_cast<int32_t>(offset), mValues.syncGenFinalHPhase,
                                        mValues.syncGenFinalVPhase);
  ConvertPixelClockOffsetToPresetValues(static_cast<int32_t>(offset + vexa::xcv::GetOutputProcLength()),
                                        mValues.syncGenOutHPhase, mValues.syncGenOutVPhase);

  // The middle generator builds on the output phases, so these must be calculated before it.
  // Vertical first, it runs one line after the output generator; horizontal first, its position
  // within the line follows the source width instead.
  if (ProcessingOrder() == VEXA_XCV_ProcessingOrder_VBeforeH) {
    mValues.syncGenMidHPhase = SyncGenOutHPhase();
    mValues.syncGenMidVPhase = static_cast<uint16_t>(SyncGenOutVPhase() + 1);
  } else {
    mValues.syncGenMidHPhase = static_cast<uint16_t>(Width(mSource) + kFudge);
    mValues.syncGenMidVPhase = SyncGenOutVPhase();
  }
  return QAZ_STATUS_SUCCESS;
}

void VexaXCVState::ConvertPixelClockOffsetToPresetValues(int32_t offset, uint16_t& hPhase, uint16_t& vPhase) const {
  const uint32_t lineClocks = DestinationInternalWidth();
  if (lineClocks == 0) return;
  uint32_t totalLines = 0;
  VexaVideoTransport(mDestination).GetVideoHeight(totalLines);

  const uint32_t clocks = VexaVideoTransport::ModuloPos(offset, lineClocks);
  // Taking off the non-negative remainder first makes the division exact, so an offset of -1 lands
  // on line -1 rather than 0. Adding totalLines below turns that into the last line of the frame.
  const int64_t lines = (int64_t{offset} - clocks) / lineClocks;
  // The offset counts from the start of the blanking, and the counter from the first active pixel.
  const uint32_t pixel = clocks + Width(mDestination);
  // One subtraction is enough, as long as the active width is no more than the line: both terms
  // are then at most one line long.
  hPhase = static_cast<uint16_t>((pixel >= lineClocks ? pixel - lineClocks : pixel) + 1);
  vPhase = static_cast<uint16_t>((lines < 0 ? lines + totalLines : lines) + 1);
}

// Fractional rates round to their nominal whole number. 29.97, 30 and any rate not listed give 30.
int32_t VexaXCVState::GetFPS(VexaVideoRate rate) const {
  if (IsOneOf(rate, VEXA_VideoRate_1498, VEXA_VideoRate_1500)) return 15;
  if (IsOneOf(rate, VEXA_VideoRate_2398, VEXA_VideoRate_2400)) return 24;
  if (rate == VEXA_VideoRate_2500) return 25;
  if (IsOneOf(rate, VEXA_VideoRate_4795, VEXA_VideoRate_4800)) return 48;
  if (rate == VEXA_VideoRate_5000) return 50;
  if (IsOneOf(rate, VEXA_VideoRate_5994, VEXA_VideoRate_6000)) return 60;
  return 30;
}

// Wraps into 1 to modulus instead of 0 to modulus - 1: with 1125, a value of 0 gives 1125 and 1126
// gives 1. The subtraction is done in 64 bits because the smallest int32_t has no predecessor in
// 32.
uint16_t VexaXCVState::Modulo1(int32_t value, uint32_t modulus) const {
  return static_cast<uint16_t>(ModuloPos(static_cast<int32_t>(int64_t{value} - 1), modulus) + 1);
}

uint32_t VexaXCVState::ModuloPos(int32_t value, uint32_t modulus) const {
  return VexaVideoTransport::ModuloPos(value, modulus);
}
