/*
 * Turns the user's scale, position and crops into scaler offsets, increments, filter settings and
 * a crop window. CalculateTransform runs the horizontal and vertical steps first, because the crop
 * step reads the processing modes and first write positions that they store in mValues. Each
 * direction picks an upscale or a downscale path, which also selects its filter and, vertically,
 * the deinterlacing. Positions follow output = input × scale + offset with the picture centred,
 * and vertical downscaling additionally converts between frame lines and field lines.
 */
#include <algorithm>
#include <cmath>

#include "vexa/common/numeric.h"
#include "vexa/common/scaling/xcv_state.h"
#include "vexa/common/video/internal_transport.h"

namespace {

// The width of the downscaler's cubic interpolator, and the place of its first tap relative to the output sample.
constexpr double DNSCALE_CUBICINTERP_WIDTH = 4.0;
// This is -2: the filter begins two source samples before the output sample.
constexpr double kFirstDownscaleTap = -DNSCALE_CUBICINTERP_WIDTH / 2.0;

// How many samples ahead of the picture an upscale starts, for luma, chroma and lines.
constexpr double UPSCALE_INIT_OFFSET_Y = 20.0;
// Each lead counts in its own kind of samples, so the chroma lead is not half the luma one.
constexpr double UPSCALE_INIT_OFFSET_C = 6.0;
constexpr double UPSCALE_INIT_OFFSET_V = 6.0;

constexpr double VEXA_XCV_AdditionalVFilteringForInterlacedOutputs = 1.4;
constexpr double VEXA_XCV_LimitVFilteringForInterlacedOutputs = 2.0;
constexpr double kInterlacedSourceFilterFactor = 1.5;

// The deinterlacer is on the upscale path, which an interlaced source therefore keeps down to this scale.
constexpr double kDeinterlacedDownscaleThreshold = 0.5;

// Above this scale the crop window ends one sample further out.
constexpr double kCropExtensionScale = 0.25;

struct Scale {
  double value;
  bool snapped;  ///< It was a hair below 1, which asks for the downscale path at unit scale.
};

// Automatic scaling is relative to filling the raster and maps first sample to first and last to
// last, hence the sizes less 1. From 720 to 1920 pixels, a setting of 1 gives 1919 / 719, about
// 2.669.
Scale EffectiveScale(double scale, bool autoScale, double sourceSize, double destinationSize) {
  constexpr double kAlmostOne = 0.999999999999;
  if (autoScale) scale = scale * (destinationSize - 1.0) / (sourceSize - 1.0);
  // A setting of 0.99999999999999 falls in this band: the arithmetic then uses exactly 1, while
  // the flag still asks for the downscale path.
  const bool snapped = scale >= kAlmostOne && scale < 1.0;
  return {snapped ? 1.0 : scale, snapped};
}

/// The offset that puts the centre of the scaled source on the centre of the destination.
double Centering(double scale, double sourceSize, double destinationSize) {
  // At scale 2 from 720 to 1920 pixels this is 959.5 - 719 = 240.5, which leaves equal margins on
  // both sides. An automatic scale of 1 gives an offset of 0, apart from rounding.
  return (destinationSize - 1.0) / 2.0 - scale * (sourceSize - 1.0) / 2.0;
}

// Saturates, so an extreme position cannot overflow the conversion to an integer.
int32_t Ceiling(double value) { return vexa::SaturatingCast<int32_t>(std::ceil(value)); }

bool IsProgressiveTransport(const VexaVideoConfiguration& configuration) {
  return VexaInternalTransport(&configuration).IsProgressive();
}

/// One direction of the crop window.
struct CropAxis {
  double scale;
  double position;
  double sourceSize;
  double destinationSize;
  double sourceStartCrop;
  double sourceEndCrop;
  double destinationStartCrop;
  double destinationEndCrop;
  bool downscale;
  double firstWrite;
};

// The window is where the cropped source and the cropped destination overlap, in destination
// samples. At an automatic 0.75 from 1920 to 1920 without crops, the offset is 239.875, so the
// window runs from 239.875 to 1679.125 + 1 = 1680.125.
void CalculateCrop(const VexaXCVState& state, bool autoScale, const CropAxis& axis, double& start, double& end) {
  const double sourceLast = axis.sourceSize - 1.0;
  const double destinationLast = axis.destinationSize - 1.0;
  // Unlike the scaler's ratio, this one has single precision.
  const float ratio = static_cast<float>(destinationLast) / static_cast<float>(sourceLast);
  // Starts from the setting itself and not from EffectiveScale's result, so a scale just below 1
  // is not rounded to 1 here.
  const double scale = autoScale ? axis.scale * ratio : axis.scale;
  const double offset = axis.position + Centering(scale, axis.sourceSize, axis.destinationSize);

  start = std::max(state.ForwardTransform(axis.sourceStartCrop, scale, offset), axis.destinationStartCrop);
  // Nothing is written before this position on the downscale path. The upscale path does not
  // update the value, which may then stem from an earlier transform and has to be ignored.
  if (axis.downscale) start = std::max(start, axis.firstWrite);
  // The clamps come last, so a picture moved off the raster still gives edges within it.
  start = std::clamp(start, 0.0, axis.destinationSize);

  end = std::min(state.ForwardTransform(sourceLast - axis.sourceEndCrop, scale, offset),
                 destinationLast - axis.destinationEndCrop);
  if (scale > kCropExtensionScale) end += 1.0;
  end = std::clamp(end, 0.0, axis.destinationSize);
}

}  // namespace

QazStatus VexaXCVState::CalculateTransform() {
  CalculateHTransformRegisters();
  CalculateVTransformRegisters();
  // Needs the modes and first write positions from the two steps above.
  CalculateCropRegisters();
  // The only status passed on is that of the sync timing.
  return CalculateSyncGenTiming();
}

QazStatus VexaXCVState::CalculateHTransformRegisters() {
  const double sourceWidth = Width(mSource);
  const double destinationWidth = Width(mDestination);
  const auto [scale, snapped] = EffectiveScale(mSettings.hScale, mSettings.autoScale, sourceWidth, destinationWidth);
  // The mode is stored first, since the branch below reads it back.
  SetHProcessingMode(scale < 1.0 || snapped ? VEXA_XCV_ProcessingMode_Downscale : VEXA_XCV_ProcessingMode_Upscale,
                     scale);

  // Chroma has half as many samples.
  const double positionY = mSettings.hPosition + Centering(scale, sourceWidth, destinationWidth);
  const double positionC = positionY / 2.0;

  int32_t firstY = 0;
  int32_t firstC = 0;
  if (HProcessingMode() == VEXA_XCV_ProcessingMode_Upscale) {
    // The source position of output sample 0, moved back by the lead. At scale 2 and position
    // 240.5, luma gives -120.25 - 20 = -140.25 and chroma -60.125 - 6 = -66.125.
    mValues.hOffsetY = -positionY / scale - UPSCALE_INIT_OFFSET_Y;
    mValues.hOffsetC = -positionC / scale - UPSCALE_INIT_OFFSET_C;
  } else {
    // The first output sample that the filter reaches, and below it the source position that
    // belongs to that sample. At scale 0.5 and position 479.75, firstY is the ceiling of 478.75,
    // so 479, and hOffsetY is -0.75 / 0.5 = -1.5. Chroma is rounded separately and gives 240 and
    // 0.25.
    firstY = Ceiling(kFirstDownscaleTap * scale + positionY);
    firstC = Ceiling(kFirstDownscaleTap / 2.0 * scale + positionC);
    mValues.hFirstWritePosition = firstY;
    mValues.hOffsetY = (firstY - positionY) / scale;
    mValues.hOffsetC = (firstC - positionC) / scale;
  }
  // The distance in the source from one output sample to the next. It is the same for luma and
  // chroma, because both are halved on either side.
  mValues.hIncrementY = mValues.hIncrementC = 1.0 / scale;
  mValues.hFirstWriteY = static_cast<int16_t>(firstY);
  mValues.hFirstWriteC = static_cast<int16_t>(firstC);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::CalculateVTransformRegisters() {
  const double sourceHeight = Height(mSource);
  const double destinationHeight = Height(mDestination);
  const auto [scale, snapped] = EffectiveScale(mSettings.vScale, mSettings.autoScale, sourceHeight, destinationHeight);

  const bool interlaced = !IsProgressiveTransport(mSource);
  const bool deinterlacing = interlaced && IsProgressiveTransport(mDestination);
  // Going from 1080 interlaced to 720 progressive lines, about 0.666 stays on the upscale path and
  // is deinterlaced; going to 480, about 0.444 is downscaled. The snapped flag has no effect while
  // deinterlacing.
  if (deinterlacing ? scale < kDeinterlacedDownscaleThreshold : scale < 1.0 || snapped) {
    // The factor changes only the filter. The geometry below keeps the unmodified scale.
    SetVProcessingMode(VEXA_XCV_ProcessingMode_Downscale, interlaced ? kInterlacedSourceFilterFactor * scale : scale);
  } else {
    SetVProcessingMode(VEXA_XCV_ProcessingMode_Upscale, scale);
  }

  const double position = mSettings.vPosition + Centering(scale, sourceHeight, destinationHeight);
  if (VProcessingMode() == VEXA_XCV_ProcessingMode_Upscale) {
    CalculateVUpscale(scale, position);
  } else {
    CalculateVDownscale(scale, position);
  }
  return QAZ_STATUS_SUCCESS;
}

void VexaXCVState::CalculateVUpscale(double scale, double position) {
  // Each field of an interlaced destination takes every other line of the deinterlaced frame.
  const double increment = (IsProgressiveTransport(mDestination) ? 1.0 : 2.0) * (1.0 / scale);
  const bool fieldFreeze = Freeze() == VEXA_XCV_Freeze_On && FreezeMode() == VEXA_XCV_FreezeMode_Field;
  const double upper = -position / scale;
  // The lower field starts one output frame line below the upper one. At scale 1 and position 0 on
  // an interlaced output, the increment is 2 and the offsets are -6 and -5. A field freeze repeats
  // one field, so both then use the same lines.
  const double lower = fieldFreeze ? upper : upper + increment / 2.0;

  mValues.vIncrementUF = mValues.vIncrementLF = increment;
  mValues.vOffsetUF = upper - UPSCALE_INIT_OFFSET_V;
  mValues.vOffsetLF = lower - UPSCALE_INIT_OFFSET_V;
  mValues.vFirstWriteUF = mValues.vFirstWriteLF = 0;
}

void VexaXCVState::CalculateVDownscale(double scale, double position) {
  // Finds the first output line that the filter reaches and the source position to which that line belongs. Gives the
  // line as a frame line.
  const auto place = [&](VEXA_XCV_NativeSpaceType from, VEXA_XCV_NativeSpaceType to, int16_t& firstWrite,
                         double& offset) {
    const double firstTap = ForwardTransform(ConvertNativeSpaceToFrameSpace(from, kFirstDownscaleTap), scale, position);
    const int32_t first = Ceiling(ConvertFrameSpaceToNativeSpace(to, firstTap));
    const double frameLine = ConvertNativeSpaceToFrameSpace(to, first);
    firstWrite = static_cast<int16_t>(first);
    offset = ConvertFrameSpaceToNativeSpace(from, ReverseTransform(frameLine, scale, position));
    return frameLine;
  };

  // The source's scan decides between frames and fields on the output side too.
  const VexaInternalTransport source(&mSource);
  const VexaInternalTransport destination(&mDestination);
  const auto upper = source.IsProgressive() ? VEXA_XCV_NativeSpaceType_Frame : VEXA_XCV_NativeSpaceType_UpperField;
  const auto lower = source.IsProgressive() ? VEXA_XCV_NativeSpaceType_Frame : VEXA_XCV_NativeSpaceType_LowerField;
  // With opposite field orders, each source field is written to the other destination field. A
  // progressive source is unaffected, since upper and lower are then both frames.
  const bool swapped = !destination.IsProgressive() && source.IsTopFieldFirst() != destination.IsTopFieldFirst();

  const double upperLine = place(upper, swapped ? lower : upper, mValues.vFirstWriteUF, mValues.vOffsetUF);
  const double lowerLine = place(lower, swapped ? upper : lower, mValues.vFirstWriteLF, mValues.vOffsetLF);
  // The crop step needs a single frame line, so it gets the earlier of the two.
  mValues.vFirstWritePosition = vexa::SaturatingCast<int32_t>(std::min(lowerLine, upperLine));
  // Both sides count in the same kind of line, so unlike the upscale, no doubling is needed.
  mValues.vIncrementUF = mValues.vIncrementLF = 1.0 / scale;
}

QazStatus VexaXCVState::CalculateCropRegisters() {
  const CropAxis horizontal = {
      .scale = mSettings.hScale,
      .position = mSettings.hPosition,
      .sourceSize = static_cast<double>(Width(mSource)),
      .destinationSize = static_cast<double>(Width(mDestination)),
      .sourceStartCrop = mSettings.sourceCrops.left,
      .sourceEndCrop = mSettings.sourceCrops.right,
      .destinationStartCrop = mSettings.destinationCrops.left,
      .destinationEndCrop = mSettings.destinationCrops.right,
      .downscale = HProcessingMode() == VEXA_XCV_ProcessingMode_Downscale,
      .firstWrite = static_cast<double>(mValues.hFirstWritePosition),
  };
  const CropAxis vertical = {
      .scale = mSettings.vScale,
      .position = mSettings.vPosition,
      .sourceSize = static_cast<double>(Height(mSource)),
      .destinationSize = static_cast<double>(Height(mDestination)),
      .sourceStartCrop = mSettings.sourceCrops.top,
      .sourceEndCrop = mSettings.sourceCrops.bottom,
      .destinationStartCrop = mSettings.destinationCrops.top,
      .destinationEndCrop = mSettings.destinationCrops.bottom,
      .downscale = VProcessingMode() == VEXA_XCV_ProcessingMode_Downscale,
      .firstWrite = static_cast<double>(mValues.vFirstWritePosition),
  };
  CalculateCrop(*this, mSettings.autoScale, horizontal, mValues.leftCrop, mValues.rightCrop);
  CalculateCrop(*this, mSettings.autoScale, vertical, mValues.topCrop, mValues.bottomCrop);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::SetHProcessingMode(VexaXCVProcessingMode mode, double scale) {
  mValues.hProcessingMode = mode;
  const bool upscale = mode == VEXA_XCV_ProcessingMode_Upscale;
  return SetHFilterMode(upscale ? VEXA_XCV_HFilterMode_Interpolator : VEXA_XCV_HFilterMode_Filter, scale);
}

QazStatus VexaXCVState::SetHFilterMode(VexaXCVHFilterMode mode, double scale) {
  mValues.hFilterMode = mode;
  // A gain of 1 and a bias of 0 give the scale itself, and a gain of 0 gives no filtering beyond
  // the bias. At scale 0.5, a gain of 0.5 gives 0.75.
  mValues.hFilterScale = 1.0 - mSettings.hFilterGain * (1.0 - scale) - mSettings.hFilterBias;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::SetVProcessingMode(VexaXCVProcessingMode mode, double scale) {
  // Has to be stored before the deinterlace and motion setters run, because they recount the read
  // streams from it.
  mValues.vProcessingMode = mode;
  if (mode == VEXA_XCV_ProcessingMode_Upscale) {
    // Asks the picture and not the transport, so PsF is not deinterlaced. The downscale branch
    // asks the transport, because that decides whether it works on fields.
    const bool progressive = mSource.IsProgressive();
    SetVFilterMode(VEXA_XCV_VFilterMode_InterpolateFrame, scale);
    SetDeinterlaceMode(progressive ? VEXA_XCV_DeinterlaceMode_VVertAvg : VEXA_XCV_DeinterlaceMode_DVertAvg);
    SetMotionDetectMode(progressive ? VEXA_XCV_MotionDetectMode_Off : VEXA_XCV_MotionDetectMode_4Field);
  } else {
    SetVFilterMode(VEXA_XCV_VFilterMode_Filter, scale);
    SetDeinterlaceMode(VEXA_XCV_DeinterlaceMode_VVertAvg);
    SetMotionDetectMode(IsProgressiveTransport(mSource) ? VEXA_XCV_MotionDetectMode_Off : VEXA_XCV_MotionDetectMode_On);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVState::SetVFilterMode(VexaXCVVFilterMode mode, double scale) {
  mValues.vFilterMode = mode;
  // Fine vertical detail flickers on an interlaced output.
  if (!IsProgressiveTransport(mDestination)) {
    // Below unit scale this filters more strongly, but never beyond half the scale. At 0.5 the
    // choice is between 0.25 and 0.3, giving 0.3; at 0.25 the limit of 0.125 wins. A scale of 1
    // stays 1.
    scale = std::max(scale / VEXA_XCV_LimitVFilteringForInterlacedOutputs,
                     1.0 - (1.0 - scale) * VEXA_XCV_AdditionalVFilteringForInterlacedOutputs);
  }
  mValues.vFilterScale = 1.0 - (1.0 - scale) * mSettings.vFilterGain - mSettings.vFilterBias;
  return QAZ_STATUS_SUCCESS;
}

double VexaXCVState::ConvertNativeSpaceToFrameSpace(VEXA_XCV_NativeSpaceType space, double line) const {
  switch (space) {
    case VEXA_XCV_NativeSpaceType_Frame:
      return line;
    case VEXA_XCV_NativeSpaceType_UpperField:
      return 2.0 * line;
    case VEXA_XCV_NativeSpaceType_LowerField:
      return 2.0 * line + 1.0;
  }
  return 0.0;
}

double VexaXCVState::ConvertFrameSpaceToNativeSpace(VEXA_XCV_NativeSpaceType space, double line) const {
  switch (space) {
    case VEXA_XCV_NativeSpaceType_Frame:
      return line;
    case VEXA_XCV_NativeSpaceType_UpperField:
      return line / 2.0;
    case VEXA_XCV_NativeSpaceType_LowerField:
      return (line - 1.0) / 2.0;
  }
  return 0.0;
}

double VexaXCVState::ForwardTransform(double input, double scale, double offset) const {
  return input * scale + offset;
}

double VexaXCVState::ReverseTransform(double output, double scale, double offset) const {
  // A scale of 0 has no inverse and gives 0 rather than an infinity.
  return scale == 0.0 ? 0.0 : (output - offset) / scale;
}
