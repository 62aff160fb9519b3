// The two rasters, and the windows that place the one in the other.

#include <algorithm>
#include <tuple>

#include "vexa/common/assign.h"
#include "vexa/common/display/vesa_configuration.h"
#include "vexa/common/numeric.h"
#include "vexa/common/scaling/c763_state.h"
#include "vexa/common/scaling/c763_writes.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_transport.h"

using namespace vexa::c763;
using vexa::Assign;

namespace {

// MCT
constexpr uint32_t kScaleOnly = 0x03;
constexpr uint32_t kDeinterlaceSD = 0x3B;
constexpr uint32_t kDeinterlaceHD = 0x7B;
// An active width of exactly 720 selects the first of the two deinterlacing values; every other
// width, 704 included, gets the second.
constexpr uint32_t kSDWidth = 720;

constexpr Bits kInputScan{VEXA_C763Param_ISYCT, 0x03, 0};
constexpr uint32_t kInputProgressive = 1;
constexpr uint32_t kInputInterlaced = 2;
constexpr Bits kHSyncPositive = Bit(VEXA_C763Param_ISYCT, 3);
constexpr Bits kVSyncPositive = Bit(VEXA_C763Param_ISYCT, 4);
constexpr Bits kAutomaticField = Bit(VEXA_C763Param_AUTOFLD, 7);
constexpr Bits kOddFirstPixel = Bit(VEXA_C763Param_ICOLORCT, 0);
constexpr Bits kInputColorMode = Bit(VEXA_C763Param_ICOLORCT, 3);
constexpr Bits kOutputInterlaced = Bit(VEXA_C763Param_OINTCT, 0);
constexpr Bits kBorderEnable = Bit(VEXA_C763Param_OIMGCT, 1);

// The deinterlacer runs on the highest multiple of the reference that is within its target clock.
constexpr uint32_t kReferenceHz = 27'000'000;
constexpr uint32_t kTargetHz = 165'000'000;
// Integer division gives 165 / 27 = 6, so the deinterlacer clock comes to 162 MHz. The same
// multiple sets the feedback divider in CalculateDeinterlacerRegisters, so the two have to change
// together.
constexpr uint32_t kClockMultiple = kTargetHz / kReferenceHz;
// These two stand in for a rate or line count of 0, which would otherwise be a divisor in
// CalculateDeinterlacerRegisters.
constexpr uint32_t kFallbackRate = 60;
constexpr uint32_t kFallbackLines = 1024;
constexpr uint32_t k625Lines = 625;

// Floor for the scales given to the scale registers: a transform with a scale of 0 or a negative
// one arrives there as a tiny positive shrink.
constexpr double kMinScale = 0.0001;

// Windows are worked out in signed 32-bit terms, widened so that no sum overflows.
int64_t Truncated(double value) { return vexa::SaturatingCast<int32_t>(value); }
// Reads the 32 bits as a signed number. Subtracting a register offset from a small start then
// gives a negative value instead of wrapping to a huge unsigned one.
int64_t Signed(uint32_t value) { return static_cast<int32_t>(value); }

VexaXCVPoint2D Corner0(const VexaXCVRect2D& rect) {
  VexaXCVPoint2D corner;
  rect.GetPt0(corner);
  return corner;
}

VexaXCVPoint2D Corner1(const VexaXCVRect2D& rect) {
  VexaXCVPoint2D corner;
  rect.GetPt1(corner);
  return corner;
}

// The output raster with its origin at the first active pixel, its height in lines of one field.
// The active starts are added later, when a window is turned into register values.
VexaXCVRect2D PictureOf(const VEXA_C763OutputVideoSpecs& specs) {
  return VexaXCVRect2D(0.0, 0.0, specs.activeWidth, specs.fieldActiveLines);
}

// The vertical filters shift the picture by some lines, and need some more.
int32_t InputHeightOffset(double vScale) {
  // A scale of exactly 1.0 counts as neither shrink nor zoom, here and in the two output offsets
  // below.
  return vScale < 1.0 ? VEXA_C763RegOffset_IACTVW_VShrink : VEXA_C763RegOffset_IACTVW_NoShrink;
}
int32_t OutputTopOffset(double vScale) {
  return vScale > 1.0 ? VEXA_C763RegOffset_OACTVST_VZoom : VEXA_C763RegOffset_OACTVST_NoZoom;
}
int32_t OutputHeightOffset(double vScale) {
  return vScale > 1.0 ? VEXA_C763RegOffset_OACTVW_VZoom : VEXA_C763RegOffset_OACTVW_NoZoom;
}

uint32_t FieldsPerFrame(VexaVideoScan scan) {
  return vexa::IsOneOf(scan, VEXA_VideoScan_TopFieldFirst, VEXA_VideoScan_BottomFieldFirst) ? 2 : 1;
}

// Every video format starts where the default raster does.
template <typename Specs>
void TakePicture(const VexaVideoTransport& transport, Specs& specs) {
  // Only the picture fields are set here; the other members of the specs keep their values. The
  // scan has to be fetched before the field height, which depends on it: 1080 interlaced lines
  // give 540 per field, 1080 progressive lines stay 1080.
  specs.hActiveStart = Specs().hActiveStart;
  specs.vActiveStart = Specs().vActiveStart;
  transport.GetActiveWidth(specs.activeWidth);
  transport.GetActiveHeight(specs.frameActiveLines);
  transport.GetVideoScan(specs.videoScan);
  specs.fieldActiveLines = specs.frameActiveLines / FieldsPerFrame(specs.videoScan);
}

// Frames, not fields, per second: a scale of 30000 over a duration of 1001 gives 29.97. A duration
// of 0 yields 0.0, which CalculateDeinterlacerRegisters later replaces with its fallback rate.
double FrameRate(const VexaVideoTransport& transport) {
  const double duration = transport.GetVideoFrameRateDuration();
  return duration == 0.0 ? 0.0 : transport.GetVideoFrameRateScale() / duration;
}

// A range test, so it depends on the order of the enumerators. The modes it accepts are those for
// which MakeAutoTransform uses the fit ratios, and so need rasters of at least two pixels each
// way.
bool FitsAutomatically(VEXA_C763AutoTransformMode mode) {
  return vexa::IsBetween(mode, VEXA_C763AutoTransformMode_Stretch, VEXA_C763AutoTransformMode_ShrinkOnly);
}

// Takes the first and last pixel of the source to those of the destination.
double FitRatio(uint32_t source, uint32_t destination) { return static_cast<double>(destination - 1) / (source - 1); }

}  // namespace

QazStatus VexaC763State::SetSourceVideoConfig(VexaVideoFormat format, bool deferCalculation) {
  const VexaVideoConfiguration config(format);
  return SetSourceVideoConfig(&config, deferCalculation);
}

// The result tells whether the format of the configuration could be read. The specs are taken over
// and the registers recalculated even when that fails, and the status of the recalculation is not
// passed on.
QazStatus VexaC763State::SetSourceVideoConfig(const VexaVideoConfiguration* config, bool deferCalculation) {
  if (!config) return QAZ_STATUS_NULL;
  const QazStatus status = config->GetVideoFormat(mSourceVideoFormat);
  const VexaVideoTransport transport(config);
  TakePicture(transport, mSourceSpecs);
  transport.GetVideoHeight(mSourceSpecs.frameTotalLines);
  // The vertical rate counts fields: 29.97 interlaced frames become 59.94, while a progressive
  // source keeps its frame rate.
  mSourceSpecs.verticalRate = FrameRate(transport) * FieldsPerFrame(mSourceSpecs.videoScan);
  mSourceSpecs.isVideoFormat = true;
  Recalculate(&VexaC763State::CalculateSourceVideoRegisters, deferCalculation);
  return status;
}

// Hands back the stored format alone. Timing details that came in through SetVideoSourceSpecs are
// not carried over; GetVideoSourceSpecs returns those.
QazStatus VexaC763State::GetSourceVideoConfig(VexaVideoConfiguration* config) const {
  return config ? config->SetDefaultFormat(mSourceVideoFormat) : QAZ_STATUS_NULL;
}

// Builds a complete set of specs from defaults and passes it on, so nothing of the previous source
// survives. The format becomes unknown, since a computer timing has no video format to name.
QazStatus VexaC763State::SetSourceVesaConfig(const VexaVesaConfiguration* timing, bool deferCalculation) {
  if (!timing) return QAZ_STATUS_NULL;
  VEXA_C763InputVideoSpecs specs;
  InitVideoSourceSpecs(specs);
  uint32_t sync = 0;
  uint32_t backPorch = 0;

  timing->GetHSyncPixels(sync);
  timing->GetHBackPorchPixels(backPorch);
  // The active picture is counted from the start of sync. With 136 pixels of sync and a back porch
  // of 160, it starts at 296.
  specs.hActiveStart = sync + backPorch;
  timing->GetHActivePixels(specs.activeWidth);

  // The two variables are reused for the vertical direction, so the horizontal start has to be
  // summed before this point.
  timing->GetVSyncLines(sync, false);
  timing->GetVBackPorchLines(backPorch, false);
  specs.vActiveStart = sync + backPorch;
  timing->GetVActiveLines(specs.fieldActiveLines, false);
  timing->GetFrameActiveLines(specs.frameActiveLines);
  timing->GetFrameTotalLines(specs.frameTotalLines);

  timing->GetVideoScan(specs.videoScan);
  timing->GetVFrequency(specs.verticalRate);
  timing->GetHSyncPolarity(specs.hSyncPolarity);
  timing->GetVSyncPolarity(specs.vSyncPolarity);
  // Besides recording the kind of source, this makes CalculateSourceVideoRegisters set the
  // automatic field bit, which it clears for video formats.
  specs.isVideoFormat = false;
  return SetVideoSourceSpecs(specs, VEXA_VideoFormat_Unknown, deferCalculation);
}

QazStatus VexaC763State::SetVideoSourceSpecs(const VEXA_C763InputVideoSpecs& specs, VexaVideoFormat format,
                                             bool deferCalculation) {
  // The specs are stored as given, without a range check, and before the recalculation because the
  // register methods read the members rather than the arguments.
  mSourceSpecs = specs;
  mSourceVideoFormat = format;
  return Recalculate(&VexaC763State::CalculateSourceVideoRegisters, deferCalculation);
}

QazStatus VexaC763State::GetVideoSourceSpecs(VEXA_C763InputVideoSpecs& specs, VexaVideoFormat* format) const {
  // The format is optional: a null pointer skips it and the specs are still returned.
  if (format) *format = mSourceVideoFormat;
  return Assign(specs, mSourceSpecs);
}

QazStatus VexaC763State::InitVideoSourceSpecs(VEXA_C763InputVideoSpecs& specs) const { return Assign(specs, {}); }

QazStatus VexaC763State::SetDestinationVideoConfig(VexaVideoFormat format, bool deferCalculation) {
  const VexaVideoConfiguration config(format);
  return SetDestinationVideoConfig(&config, deferCalculation);
}

// Works as its source counterpart does, but takes no rate, total line count or sync, as no output
// register here is derived from them. Again the status is that of the format, not of the register
// writes.
QazStatus VexaC763State::SetDestinationVideoConfig(const VexaVideoConfiguration* config, bool deferCalculation) {
  if (!config) return QAZ_STATUS_NULL;
  const QazStatus status = config->GetVideoFormat(mDestinationVideoFormat);
  TakePicture(VexaVideoTransport(config), mDestinationSpecs);
  Recalculate(&VexaC763State::CalculateDestinationVideoRegisters, deferCalculation);
  return status;
}

QazStatus VexaC763State::GetDestinationVideoConfig(VexaVideoConfiguration* config) const {
  return config ? config->SetDefaultFormat(mDestinationVideoFormat) : QAZ_STATUS_NULL;
}

QazStatus VexaC763State::SetVideoDestinationSpecs(const VEXA_C763OutputVideoSpecs& specs, VexaVideoFormat format,
                                                  bool deferCalculation) {
  mDestinationSpecs = specs;
  mDestinationVideoFormat = format;
  return Recalculate(&VexaC763State::CalculateDestinationVideoRegisters, deferCalculation);
}

QazStatus VexaC763State::GetVideoDestinationSpecs(VEXA_C763OutputVideoSpecs& specs, VexaVideoFormat* format) const {
  if (format) *format = mDestinationVideoFormat;
  return Assign(specs, mDestinationSpecs);
}

QazStatus VexaC763State::InitVideoDestinationSpecs(VEXA_C763OutputVideoSpecs& specs) const { return Assign(specs, {}); }

// Opens the input window on the whole active picture. The scaler methods write the same window
// registers again, moved in by the part of the source that is not shown, so whichever runs last
// decides what the chip takes in.
QazStatus VexaC763State::CalculateSourceVideoRegisters() {
  const VEXA_C763InputVideoSpecs& source = mSourceSpecs;
  const bool progressive = source.videoScan == VEXA_VideoScan_Progressive;
  const uint32_t deinterlace = source.activeWidth == kSDWidth ? kDeinterlaceSD : kDeinterlaceHD;
  // The offset depends on the vertical scale last worked out, so the input height is tied to the
  // transform as well as to the source.
  const int32_t heightOffset = InputHeightOffset(mEffectiveTransform.GetVScale());
  // The timing of the source is only written; what the state answers is its pulldown detection.
  std::ignore = WriteEach(*this, {{VEXA_C763Param_MCT, progressive ? kScaleOnly : deinterlace},
                                  {kInputScan, progressive ? kInputProgressive : kInputInterlaced},
                                  {kAutomaticField, !source.isVideoFormat},
                                  {kHSyncPositive, source.hSyncPolarity != VEXA_VesaSyncPolarity_Negative},
                                  {kVSyncPositive, source.vSyncPolarity != VEXA_VesaSyncPolarity_Negative},
                                  {VEXA_C763Param_IACTHST, Signed(source.hActiveStart) - VEXA_C763RegOffset_IACTHST},
                                  {kOddFirstPixel, source.hActiveStart % 2},
                                  {kInputColorMode, 1},
                                  {VEXA_C763Param_IACTHW, source.activeWidth},
                                  {VEXA_C763Param_IACTVST, Signed(source.vActiveStart) - VEXA_C763RegOffset_IACTVST},
                                  {VEXA_C763Param_IACTVW, Signed(source.fieldActiveLines) - heightOffset}});
  // The deinterlacer is programmed from the same source specs, but a failure there does not stop
  // the pulldown step or show in the result.
  std::ignore = CalculateDeinterlacerRegisters();
  return CalculatePulldownModeRegisters();
}

QazStatus VexaC763State::CalculateDeinterlacerRegisters() {
  // Adding 0.5 rounds to the nearest whole rate, so 59.94 becomes 60 and 23.976 becomes 24.
  const uint32_t rate = vexa::SaturatingCast<uint32_t>(mSourceSpecs.verticalRate + 0.5);
  const uint32_t lines = mSourceSpecs.frameTotalLines;
  // The product is 162,000,000 and fits in 32 bits. At a rate of 60 this leaves 2,700,000 clocks
  // for each deinterlaced frame.
  const uint32_t clocksPerFrame = kReferenceHz * kClockMultiple / (rate != 0 ? rate : kFallbackRate);
  // With 1125 lines a line gets 2400 clocks. With 525 lines it gets 5142, which the next step
  // halves to 2571. Both divisions drop their remainder.
  uint32_t clocksPerLine = clocksPerFrame / (lines != 0 ? lines : kFallbackLines);
  if (lines <= k625Lines) clocksPerLine /= 2;  // Standard definition runs on half the clock.

  // The feedback divider becomes 2 * 6 - 1 = 11. The active height is that of the whole frame,
  // because the deinterlacer puts out complete frames even for an interlaced source. The last
  // entry is 1 for exactly 625 lines and 0 otherwise.
  return WriteEach(*this, {{VEXA_C763Param_IPPLLCT, 1},
                           {VEXA_C763Param_IPREFDIV, 0},
                           {VEXA_C763Param_IPFBDIV, 2 * kClockMultiple - 1},
                           {VEXA_C763Param_IPOHCYCL, Signed(clocksPerLine) - VEXA_C763RegOffset_IPOHCYCLE},
                           {VEXA_C763Param_IPOVCYCL, 4095},
                           {VEXA_C763Param_IPSYRDLY, 16},
                           {VEXA_C763Param_IPOACTHST, 16},
                           {VEXA_C763Param_IPOACTHW, mSourceSpecs.activeWidth},
                           {VEXA_C763Param_IPOACTVST, 4},
                           {VEXA_C763Param_IPOACTVW, mSourceSpecs.frameActiveLines},
                           {VEXA_C763Param_IPADJCT, lines == k625Lines}});
}

// Opens the output window on the full raster, without regard to where the transform puts the
// picture. The scaler methods write the same four window registers with the clipped position and
// size.
QazStatus VexaC763State::CalculateDestinationVideoRegisters() {
  const VEXA_C763OutputVideoSpecs& destination = mDestinationSpecs;
  const double scale = mEffectiveTransform.GetVScale();
  return WriteEach(*this,
                   {{VEXA_C763Param_OACTHST, Signed(destination.hActiveStart) - VEXA_C763RegOffset_OACTHST_ExtSync},
                    {VEXA_C763Param_OACTHW, destination.activeWidth},
                    {VEXA_C763Param_OACTVST, Signed(destination.vActiveStart) - OutputTopOffset(scale)},
                    {VEXA_C763Param_OACTVW, Signed(destination.fieldActiveLines) - OutputHeightOffset(scale)},
                    {kOutputInterlaced, destination.videoScan != VEXA_VideoScan_Progressive}});
}

QazStatus VexaC763State::SetScalerTransform(const VexaXCVTransform2D& transform, bool deferCalculation) {
  // The effective transform holds the caller's transform only until
  // CalculateScalerTransformRegisters rebuilds it with the automatic fit included. In between, its
  // vertical scale already picks the offsets in the source and destination calculations.
  mEffectiveTransform = mScalerTransform = transform;
  return Recalculate(&VexaC763State::CalculateScalerTransformRegisters, deferCalculation);
}

// Returns the transform as the caller set it, without the automatic fit that is combined with it
// in the effective transform.
QazStatus VexaC763State::GetScalerTransform(VexaXCVTransform2D& transform) const {
  return Assign(transform, mScalerTransform);
}

QazStatus VexaC763State::SetAutoTransformMode(VEXA_C763AutoTransformMode mode, bool deferCalculation) {
  mAutoTransformMode = mode;
  return Recalculate(&VexaC763State::CalculateScalerTransformRegisters, deferCalculation);
}

QazStatus VexaC763State::GetAutoTransformMode(VEXA_C763AutoTransformMode& mode) const {
  return Assign(mode, mAutoTransformMode);
}

// Sets only the scales and positions its mode needs and leaves the rest of the transform alone, so
// the caller has to clear it first. Outside the automatic modes it clears the transform itself and
// the ratios go unused.
QazStatus VexaC763State::MakeAutoTransform(VexaXCVTransform2D& transform) const {
  // From 720 to 1920 pixels the ratio is 1919 / 719, about 2.669.
  const double h = FitRatio(mSourceSpecs.activeWidth, mDestinationSpecs.activeWidth);
  // Source frame lines are set against destination field lines, because the scaler reads whole
  // frames and writes single fields.
  const double v = FitRatio(mSourceSpecs.frameActiveLines, mDestinationSpecs.fieldActiveLines);
  switch (mAutoTransformMode) {
    case VEXA_C763AutoTransformMode_Stretch:
      transform.SetHScale(h);
      transform.SetVScale(v);
      break;
    case VEXA_C763AutoTransformMode_Fit:
      // The smaller ratio is used both ways, so the picture fits entirely and keeps its
      // proportions, and it is centred in the direction with room left. For 720x480 into 1920x1080
      // progressive, v is about 2.253 and the smaller: the picture is about 1622 wide and starts
      // near 149.
      if (h < v) {
        transform.SetHScale(h);
        transform.SetVScale(h);
        transform.SetVPosition((mDestinationSpecs.fieldActiveLines - mSourceSpecs.frameActiveLines * h) / 2.0);
      } else {
        transform.SetHScale(v);
        transform.SetVScale(v);
        transform.SetHPosition((mDestinationSpecs.activeWidth - mSourceSpecs.activeWidth * v) / 2.0);
      }
      break;
    case VEXA_C763AutoTransformMode_ShrinkOnly:
      // Each direction is decided on its own, so the proportions may change. A 1920x1080 source in
      // a 1280x1080 raster is narrowed by about 0.667 and keeps its height.
      if (h < 1.0) transform.SetHScale(h);
      if (v < 1.0) transform.SetVScale(v);
      break;
    default:
      transform.Clear();
  }
  return QAZ_STATUS_SUCCESS;
}

// Combines the automatic fit with the caller's transform, derives from it the rectangles shared by
// the scaler and crop methods, and then has those methods write the windows.
QazStatus VexaC763State::CalculateScalerTransformRegisters() {
  const VEXA_C763InputVideoSpecs& source = mSourceSpecs;
  const VEXA_C763OutputVideoSpecs& destination = mDestinationSpecs;
  // Both values are divisors in the normalizing transform below.
  if (destination.activeWidth == 0 || destination.frameActiveLines == 0) return QAZ_STATUS_RANGE;
  // FitRatio divides by the source size less one, so a size of 1 would divide by zero and a size
  // of 0 would wrap around. A destination of 1 would give a scale of 0.
  if (FitsAutomatically(mAutoTransformMode) && std::min({source.activeWidth, source.frameActiveLines,
                                                         destination.activeWidth, destination.fieldActiveLines}) < 2) {
    return QAZ_STATUS_RANGE;
  }

  mEffectiveTransform.Clear();
  MakeAutoTransform(mEffectiveTransform);

  // The caller's transform works in coordinates from -1 to 1 with y pointing up, so pixels are
  // converted to that range, transformed and converted back. In a raster 1920 wide, a caller's
  // scale of 0.5 takes the left edge from -1 to -0.5, which is pixel 480: the picture shrinks
  // about the centre.
  VexaXCVTransform2D normalize;
  normalize.SetHScale(2.0 / destination.activeWidth);
  normalize.SetVScale(-2.0 / destination.frameActiveLines);
  normalize.SetHPosition(-1.0);
  normalize.SetVPosition(1.0);
  mEffectiveTransform.Append(&normalize);
  mEffectiveTransform.Append(&mScalerTransform);
  // The same object now serves as the way back to pixels, so it may be inverted only after its
  // forward form has been appended.
  normalize.Invert();
  mEffectiveTransform.Append(&normalize);

  // The scaler gets whole frames from the deinterlacer, and puts out one field at a time.
  mSourceRect.Set(0.0, 0.0, source.activeWidth, source.frameActiveLines);
  mDestinationRect = PictureOf(destination);
  mTransformInputRect = mSourceRect;
  mEffectiveTransform.Transform(mTransformInputRect, mTransformedSourceRect);
  // The clipped result gets a rectangle of its own. The unclipped one has to remain, as the
  // horizontal method measures from it how far the picture runs past the right edge.
  mOutputRect = mTransformedSourceRect;
  mOutputRect.ClipRect(mDestinationRect);
  // A scale of 0 has no inverse. The picture is empty then, and the previous rectangle serves.
  std::ignore = mEffectiveTransform.InverseTransform(mDestinationRect, mVisibleSourceRect);

  // These methods take their input from the rectangles and the effective transform set above, so
  // they cannot be moved ahead of them.
  VEXA_TRY(CalculateHScalerTransformRegisters());
  VEXA_TRY(CalculateVScalerTransformRegisters());
  return CalculateBorderCropRegisters();
}

QazStatus VexaC763State::CalculateHScalerTransformRegisters() {
  const double scale = std::max(mEffectiveTransform.GetHScale(), kMinScale);
  VEXA_TRY(SetHScaleRegisters(scale));

  // The chip shrinks a line as it stores it and zooms it as it reads it back. Both widths count stored pixels.
  const int64_t skipped = std::max<int64_t>(Truncated(Corner0(mVisibleSourceRect).X()), 0);
  // Counted in output pixels after clipping, unlike the stored pixels of the input and output
  // widths.
  const int64_t shownWidth = Truncated(mOutputRect.width());
  // When shrinking, the stored line is already as wide as what is shown. When zooming, it holds
  // source pixels: 720 less 60 skipped on the left leaves 660.
  const int64_t inputWidth = scale < 1.0 ? shownWidth : Truncated(mTransformInputRect.width()) - skipped;

  // Clearing the lowest bit rounds down to an even pixel, so 101 becomes 100.
  const int64_t left = Truncated(Corner0(mOutputRect).X()) & ~int64_t{1};  // On a chroma pair.
  const int64_t outputStart =
      std::max<int64_t>(Signed(mDestinationSpecs.hActiveStart) + left - VEXA_C763RegOffset_OACTHST_ExtSync,
                        VEXA_C763RegLimit_OACTHST_Min);

  const int64_t destinationWidth = Signed(mDestinationSpecs.activeWidth);
  // How far the unclipped picture reaches past the right edge, in output pixels; zero or less
  // means that it ends inside the raster.
  const int64_t excess = Truncated(Corner1(mTransformedSourceRect).X()) - destinationWidth;
  int64_t outputWidth = inputWidth;
  // A picture that begins at or beyond the right edge has nothing to read back. This is tested
  // first because such a picture also has an excess.
  if (left >= destinationWidth) {
    outputWidth = 0;
  } else if (excess > 0) {
    // The excess is converted to stored pixels before it is taken off. A line of 1200 at scale 2
    // spans 2400, which is 480 too many for 1920; 480 / 2 = 240 leaves 960 stored pixels, and
    // these zoom to exactly 1920.
    outputWidth = scale >= 1.0 ? inputWidth - Truncated(static_cast<double>(excess) / scale) : shownWidth;
  }

  // The output start is what the window hangs on; the rest is written whatever the state answers.
  std::ignore = WriteEach(
      *this, {{VEXA_C763Param_IACTHST, Signed(mSourceSpecs.hActiveStart) + skipped - VEXA_C763RegOffset_IACTHST}});
  const QazStatus status = WriteEach(*this, {{VEXA_C763Param_OACTHST, outputStart}});
  // The deinterlacer's active width has to follow the input width, replacing the full width set by
  // CalculateDeinterlacerRegisters. The end of the overlay window is in output pixels and so uses
  // the shown width.
  std::ignore = WriteEach(*this, {{VEXA_C763Param_IACTHW, inputWidth},
                                  {VEXA_C763Param_OACTHW, outputWidth},
                                  {VEXA_C763Param_IPOACTHW, inputWidth},
                                  {VEXA_C763Param_OAOI0HST, outputStart},
                                  {VEXA_C763Param_OAOI0HEND, outputStart + shownWidth}});
  return status;
}

QazStatus VexaC763State::CalculateVScalerTransformRegisters() {
  const double scale = std::max(mEffectiveTransform.GetVScale(), kMinScale);
  VEXA_TRY(SetVScaleRegisters(scale));

  // The visible rectangle is in frame lines but the input window is in field lines, so for an
  // interlaced source 100 hidden frame lines become 50 skipped field lines.
  const double fields = mSourceSpecs.videoScan == VEXA_VideoScan_Progressive ? 1.0 : 2.0;
  const int64_t skipped = std::max<int64_t>(Truncated(Corner0(mVisibleSourceRect).Y() / fields), 0);

  const int64_t shownLines = Truncated(mOutputRect.height());
  const int64_t top = Truncated(Corner0(mOutputRect).Y());
  // Limited from below because a small active start less the offset could fall under the lowest
  // start the register takes.
  const int64_t outputStart = std::max<int64_t>(Signed(mDestinationSpecs.vActiveStart) + top - OutputTopOffset(scale),
                                                VEXA_C763RegLimit_OACTVST_Min);
  const int64_t room = std::max<int64_t>(Signed(mDestinationSpecs.fieldActiveLines) - top, 0);

  // The output height is what the window hangs on; the rest is written whatever the state answers.
  std::ignore = WriteEach(
      *this, {{VEXA_C763Param_IACTVST, Signed(mSourceSpecs.vActiveStart) + skipped - VEXA_C763RegOffset_IACTVST},
              {VEXA_C763Param_IACTVW, Signed(mSourceSpecs.fieldActiveLines) - skipped - InputHeightOffset(scale)},
              {VEXA_C763Param_OACTVST, outputStart}});
  const QazStatus status =
      WriteEach(*this, {{VEXA_C763Param_OACTVW, std::min(shownLines, room) - OutputHeightOffset(scale)}});
  std::ignore =
      WriteEach(*this, {{VEXA_C763Param_OAOI0VST, outputStart}, {VEXA_C763Param_OAOI0VEND, outputStart + shownLines}});
  return status;
}

QazStatus VexaC763State::SetBorderCropMode(VEXA_C763CropBorderMode mode, bool deferCalculation) {
  mBorderCropMode = mode;
  return Recalculate(&VexaC763State::CalculateBorderCropRegisters, deferCalculation);
}

QazStatus VexaC763State::GetBorderCropMode(VEXA_C763CropBorderMode& mode) const {
  return Assign(mode, mBorderCropMode);
}

// The crops are fractions of the source size, not pixels: 0.1 of a source 1920 wide removes 192
// pixels. The value is stored without a range check.
QazStatus VexaC763State::SetBorderCropLeft(double crop, bool deferCalculation) {
  mBorderCropLeft = crop;
  return Recalculate(&VexaC763State::CalculateBorderCropRegisters, deferCalculation);
}

QazStatus VexaC763State::GetBorderCropLeft(double& crop) const { return Assign(crop, mBorderCropLeft); }

QazStatus VexaC763State::SetBorderCropRight(double crop, bool deferCalculation) {
  mBorderCropRight = crop;
  return Recalculate(&VexaC763State::CalculateBorderCropRegisters, deferCalculation);
}

QazStatus VexaC763State::GetBorderCropRight(double& crop) const { return Assign(crop, mBorderCropRight); }

QazStatus VexaC763State::SetBorderCropTop(double crop, bool deferCalculation) {
  mBorderCropTop = crop;
  return Recalculate(&VexaC763State::CalculateBorderCropRegisters, deferCalculation);
}

QazStatus VexaC763State::GetBorderCropTop(double& crop) const { return Assign(crop, mBorderCropTop); }

QazStatus VexaC763State::SetBorderCropBottom(double crop, bool deferCalculation) {
  mBorderCropBottom = crop;
  return Recalculate(&VexaC763State::CalculateBorderCropRegisters, deferCalculation);
}

QazStatus VexaC763State::GetBorderCropBottom(double& crop) const { return Assign(crop, mBorderCropBottom); }

QazStatus VexaC763State::SetBorderCrop(VEXA_C763CropBorderMode mode, double left, double right, double top,
                                       double bottom, bool deferCalculation) {
  // The setters are told to defer, so that the registers are worked out once from all five new
  // values and not from a mix of old and new.
  SetBorderCropMode(mode, true);
  SetBorderCropLeft(left, true);
  SetBorderCropRight(right, true);
  SetBorderCropTop(top, true);
  SetBorderCropBottom(bottom, true);
  return Recalculate(&VexaC763State::CalculateBorderCropRegisters, deferCalculation);
}

QazStatus VexaC763State::GetBorderCrop(VEXA_C763CropBorderMode& mode, double& left, double& right, double& top,
                                       double& bottom) const {
  // All five getters run before the first failure is picked, so every output is attempted even if
  // an earlier one fails.
  return vexa::FirstFailure({GetBorderCropMode(mode), GetBorderCropLeft(left), GetBorderCropRight(right),
                             GetBorderCropTop(top), GetBorderCropBottom(bottom)});
}

QazStatus VexaC763State::CalculateBorderCropRegisters() {
  // A mode outside this range leaves the border bit as it was; the window below is still written.
  if (vexa::IsBetween(mBorderCropMode, VEXA_C763CropBorderMode_Off, VEXA_C763CropBorderMode_BorderMatte)) {
    std::ignore = WriteEach(*this, {{kBorderEnable, mBorderCropMode != VEXA_C763CropBorderMode_Off}});
  }
  // The colour of the border is what the crop answers for; the window is written whatever the state answers.
  const QazStatus status = CalculateBorderMatteRegisters();

  const double sourceWidth = mSourceSpecs.activeWidth;
  const double sourceHeight = mSourceSpecs.frameActiveLines;
  // Starts from the source rectangle left by CalculateScalerTransformRegisters, while the crop
  // amounts come from the current source specs.
  VexaXCVRect2D kept = mSourceRect;
  // The first corner moves inward by the left and top crops, the second by the right and bottom
  // ones. Crops of 0.1 on both sides of 1920 pixels keep 192 to 1728.
  kept.AddOffset(mBorderCropLeft * sourceWidth, mBorderCropTop * sourceHeight, -mBorderCropRight * sourceWidth,
                 -mBorderCropBottom * sourceHeight);
  VexaXCVRect2D window;
  // The crop goes through the same transform as the picture, so its edges stay on the same picture
  // content when the picture is moved or scaled.
  mEffectiveTransform.Transform(kept, window);
  window.ClipRect(PictureOf(mDestinationSpecs));

  // Crops that have passed each other leave nothing, though the rectangle between them has a size again.
  const int64_t width = mBorderCropLeft + mBorderCropRight > 1.0 ? 0 : Truncated(window.width());
  const int64_t height = mBorderCropTop + mBorderCropBottom > 1.0 ? 0 : Truncated(window.height());
  const VexaXCVPoint2D corner = Corner0(window);
  // The window is relative to the active picture, so the active start is added to get the raster
  // position that the registers count in.
  const int64_t left =
      Truncated(corner.X()) + Signed(mDestinationSpecs.hActiveStart) - VEXA_C763RegOffset_OAOIHST_ExtSync;
  const int64_t top = Truncated(corner.Y()) + Signed(mDestinationSpecs.vActiveStart) - VEXA_C763RegOffset_OAOIVST;
  // The vertical end takes a further offset of its own, while the horizontal end is simply the
  // start plus the width.
  std::ignore = WriteEach(*this, {{VEXA_C763Param_OAOI1HST, left},
                                  {VEXA_C763Param_OAOI1HEND, left + width},
                                  {VEXA_C763Param_OAOI1VST, top},
                                  {VEXA_C763Param_OAOI1VEND, top + height - VEXA_C763RegOffset_OAOIVEND}});
  return status;
}
