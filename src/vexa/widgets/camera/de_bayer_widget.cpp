/*
 * Sets up the de-Bayer block for a raw frame buffer and describes the RGB video that comes out of
 * it. PlanGeometry does the arithmetic without touching registers or members, SetConfiguration
 * writes its result and then stores the configuration, and DescribeOutput answers from what was
 * stored. The planning and describing steps take a Split and a Depth, through which the second
 * generation reuses them. The colour phase and the input are set separately.
 */
#include "vexa/widgets/camera/de_bayer_widget.h"

#include "vexa/common/video/bayer_format_info.h"
#include "vexa/common/video/pixel_format_info.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/video/video_standard_info.h"
#include "vexa/widgets/camera/de_bayer_registers.h"

using namespace vexa::de_bayer;

namespace {

// The 128 pixels that a crop from 4096 to 3840 takes off on one side.
constexpr uint32_t kCropMargin = (4096 - 3840) / 2;

// The sides of the frame that a channel touches.
struct Sides {
  bool left = true;
  bool right = true;
  bool top = true;
  bool bottom = true;
};

// One channel touches all four sides, two are a left and a right half of full height, and any
// other count is treated as quarters. In quarters, channel 2 touches right and top, channel 3 left
// and bottom. A channel value that is not tested for falls to the left, and in quarters to the top
// left.
Sides SidesOf(VexaVideoChannel channel, uint32_t channels) {
  if (channels == 1) return {};
  if (channels == 2) return {.left = channel != VEXA_VideoChannel_2, .right = channel == VEXA_VideoChannel_2};
  const bool right = channel == VEXA_VideoChannel_2 || channel == VEXA_VideoChannel_4;
  const bool bottom = channel == VEXA_VideoChannel_3 || channel == VEXA_VideoChannel_4;
  return {.left = !right, .right = right, .top = !bottom, .bottom = bottom};
}

// A left fill narrower than the edge grows by whole cadences until it holds one, and the rest of it is dropped.
std::optional<uint32_t> DiscardOf(uint32_t leftFill, uint32_t minEdge, uint32_t cadence) {
  if (leftFill >= minEdge) return leftFill;
  // Without a cadence the fill cannot grow, and the division below would be by zero. PlanGeometry
  // turns the empty result into QAZ_STATUS_FAIL.
  if (cadence == 0) return std::nullopt;
  // The first term is the shortfall rounded up to whole cadences. With no fill, an edge of 8 and a
  // cadence of 6, it is (7 / 6 + 1) * 6 = 12; the edge takes 8 of these and 4 are discarded.
  return ((minEdge - leftFill - 1) / cadence + 1) * cadence + leftFill - minEdge;
}

}  // namespace

QazStatus VexaDeBayerWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_DeBayerWidget));
  // Clears the format left by an earlier SetConfiguration, so that a second Initialize does not
  // leave the old output on record.
  mConfiguration.SetVideoFormat(VEXA_VideoFormat_Unknown);
  return QAZ_STATUS_SUCCESS;
}

VexaVideoFormat VexaDeBayerWidget::GetDeBayerFormat(VexaVideoFormat format, bool crop) {
  // The crop is looked up from the de-Bayered format, not from the raw one. An Unknown result
  // tells callers that there is no such output.
  const VexaVideoFormat whole = VexaBayerFormatInfo::GetDeBayerFormat(format);
  return crop ? VexaVideoFormatInfo::GetCropFormat(whole) : whole;
}

// Fills `geometry` only after every check has passed, so a failure leaves it as the caller had it.
QazStatus VexaDeBayerWidget::PlanGeometry(const VexaFrameBufferConfiguration* configuration, bool crop, Split split,
                                          Geometry& geometry) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat raw = {};
  VEXA_TRY(configuration->GetVideoFormat(raw));
  const VexaBayerFormat bayer = VexaBayerFormatInfo::GetBayerFormat(raw);
  if (bayer == VEXA_BayerFormat_None) return QAZ_STATUS_FAIL;

  VexaPixelFormat pixelFormat = {};
  VexaVideoChannel channel = {};
  uint32_t leftFill = 0;
  VEXA_TRY(configuration->GetPixelFormat(pixelFormat));
  VEXA_TRY(configuration->GetVideoChannel(channel));
  VEXA_TRY(configuration->GetChannelLeftFill(leftFill));

  // A crop that the format does not offer is dropped without an error, and the plan goes on with
  // the whole picture. Callers learn of it from geometry.crop.
  crop = crop && GetDeBayerFormat(raw, true) != VEXA_VideoFormat_Unknown;
  const VexaVideoFormat output = GetDeBayerFormat(raw, crop);
  const uint32_t minWidth = VexaBayerFormatInfo::GetMinEdgeWidth(bayer);
  const uint32_t minHeight = VexaBayerFormatInfo::GetMinEdgeHeight(bayer);
  // Uses the minimum edge, which may be 0, and not the raster's own edge that edgeWidth falls back
  // to below.
  const auto discard = DiscardOf(leftFill, minWidth, VexaPixelFormatInfo::GetPixelsPerCadencePitch(pixelFormat));
  if (output == VEXA_VideoFormat_Unknown || !discard) return QAZ_STATUS_FAIL;

  // A raster with a minimum edge has no border of its own, so the block blanks one on the outer sides.
  const Sides sides =
      SidesOf(channel, split == Split::kQuarters ? 4 : VexaVideoFormatInfo::GetNumberOfChannels(output));
  // The active size comes from the output format, so it follows the crop decided above and not the
  // raw raster.
  const VexaVideoStandard standard = VexaVideoFormatInfo::GetVideoStandard(output);
  // The crop margin is added only for a channel on the left side. With a discard of 4, a cropped
  // channel 1 gets 4 + 128 = 132, and channel 2 keeps 4.
  geometry = {
      .crop = crop,
      .discard = *discard + (crop && sides.left ? kCropMargin : 0),
      .edgeWidth = minWidth != 0 ? minWidth : VexaBayerFormatInfo::GetLeftEdgeWidth(bayer),
      .edgeHeight = minHeight != 0 ? minHeight : VexaBayerFormatInfo::GetTopEdgeHeight(bayer),
      .activeWidth = VexaVideoStandardInfo::GetActiveWidth(standard),
      .activeHeight = VexaVideoStandardInfo::GetActiveHeight(standard),
      .blankLeft = minWidth != 0 && sides.left,
      .blankRight = minWidth != 0 && sides.right,
      .blankTop = minHeight != 0 && sides.top,
      .blankBottom = minHeight != 0 && sides.bottom,
  };
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeBayerWidget::SetConfiguration(VexaFrameBufferConfiguration* configuration, bool crop) {
  Geometry geometry;
  VEXA_TRY(PlanGeometry(configuration, crop, Split::kQuarters, geometry));
  // The first failure ends the sequence and leaves the earlier writes in place.
  VEXA_TRY(SetHorizontalBlankCrop(geometry.discard));
  VEXA_TRY(SetHorizontalEdgeWidth(geometry.edgeWidth));
  VEXA_TRY(SetActiveWidth(geometry.activeWidth));
  VEXA_TRY(SetVerticalEdgeHeight(geometry.edgeHeight));
  VEXA_TRY(SetActiveHeight(geometry.activeHeight));
  VEXA_TRY(SetEdgeBlanking(geometry.blankLeft, geometry.blankRight, geometry.blankTop, geometry.blankBottom));
  VEXA_TRY(SetEdgeBlankValue(0));

  // Stored last, so that GetOutputConfiguration keeps describing the last configuration that was
  // written completely.
  mConfiguration = *configuration;
  mCrop = geometry.crop;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeBayerWidget::GetOutputConfiguration(VexaVideoConfiguration* output) {
  return DescribeOutput(output, Depth::kUntouched);
}

QazStatus VexaDeBayerWidget::DescribeOutput(VexaVideoConfiguration* output, Depth depth) const {
  if (output == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat raw = {};
  VexaVideoChannel channel = {};
  VexaVideoBitDepth bits = {};
  VEXA_TRY(mConfiguration.GetVideoFormat(raw));
  VEXA_TRY(mConfiguration.GetVideoChannel(channel));
  // The depth is queried only when it will be used, so a failure to get it cannot affect the
  // kUntouched case.
  if (depth == Depth::kOfPixelFormat) VEXA_TRY(mConfiguration.GetVideoBitDepth(bits));
  const VexaVideoFormat format = GetDeBayerFormat(raw, mCrop);
  if (format == VEXA_VideoFormat_Unknown) return QAZ_STATUS_FAIL;

  // All queries and checks are done by now, so a failure above leaves `output` unchanged. With
  // kUntouched the caller's bit depth also survives a success.
  output->SetVideoFormat(format);
  output->SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  output->SetVideoColorRange(VEXA_VideoColorRange_SMPTE);
  output->SetVideoSampling(VEXA_VideoSampling_444);
  if (depth == Depth::kOfPixelFormat) output->SetVideoBitDepth(bits);
  output->SetVideoAspectRatio(VEXA_VideoAspectRatio_16x9);
  output->SetVideoChannel(channel);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeBayerWidget::SetColorPhase(VexaDeBayerColorPhase phase) {
  // A phase without a code, such as Unknown, gives QAZ_STATUS_RANGE.
  return mBank.WriteCode(kPhase, kPhaseCodes, phase, QAZ_STATUS_RANGE);
}

QazStatus VexaDeBayerWidget::GetColorPhase(VexaDeBayerColorPhase& phase) {
  return vexa::SuccessUnlessFailed(mBank.ReadCodeOr(kPhase, kPhaseCodes, phase, VEXA_DeBayerColorPhase_Unknown));
}

// Stored without the bias that the edge sizes have. The field has 8 bits, so a crop margin of 128
// leaves room for 127 more pixels.
QazStatus VexaDeBayerWidget::SetHorizontalBlankCrop(uint32_t pixels) { return mBank.Write(kDiscard, pixels); }
QazStatus VexaDeBayerWidget::GetHorizontalBlankCrop(uint32_t& pixels) { return mBank.Read(kDiscard, pixels); }
QazStatus VexaDeBayerWidget::SetHorizontalEdgeWidth(uint32_t width) { return WriteEdge(mBank, kEdgeWidth, width); }
QazStatus VexaDeBayerWidget::GetHorizontalEdgeWidth(uint32_t& width) { return ReadEdge(mBank, kEdgeWidth, width); }
QazStatus VexaDeBayerWidget::SetVerticalEdgeHeight(uint32_t height) { return WriteEdge(mBank, kEdgeHeight, height); }
QazStatus VexaDeBayerWidget::GetVerticalEdgeHeight(uint32_t& height) { return ReadEdge(mBank, kEdgeHeight, height); }
QazStatus VexaDeBayerWidget::SetActiveWidth(uint32_t width) { return mBank.Write(kActivePixels, width); }
QazStatus VexaDeBayerWidget::GetActiveWidth(uint32_t& width) { return mBank.Read(kActivePixels, width); }
QazStatus VexaDeBayerWidget::SetActiveHeight(uint32_t height) { return mBank.Write(kActiveLines, height); }
QazStatus VexaDeBayerWidget::GetActiveHeight(uint32_t& height) { return mBank.Read(kActiveLines, height); }

QazStatus VexaDeBayerWidget::SetEdgeBlanking(bool left, bool right, bool top, bool bottom) {
  // The four flags share the control register with the phase and the edge sizes, so they go out in
  // one call and not as four separate writes.
  return mBank.WriteTogether({{kBlankLeft, left}, {kBlankRight, right}, {kBlankTop, top}, {kBlankBottom, bottom}});
}

QazStatus VexaDeBayerWidget::GetEdgeBlanking(bool& left, bool& right, bool& top, bool& bottom) {
  uint32_t control = 0;
  // One read supplies all four flags, so they belong to the same state of the register, and none
  // of them changes if the read fails.
  VEXA_TRY(mBank.Read(kControl, control));
  left = kBlankLeft.Unpack(control);
  right = kBlankRight.Unpack(control);
  top = kBlankTop.Unpack(control);
  bottom = kBlankBottom.Unpack(control);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeBayerWidget::SetEdgeBlankValue(uint32_t value) { return mBank.Write(kBlankValue, value); }
QazStatus VexaDeBayerWidget::GetEdgeBlankValue(uint32_t& value) { return mBank.Read(kBlankValue, value); }

QazStatus VexaDeBayerWidget::SetVideoSource(VexaVideoSource source) { return WriteSource(kInput.source, source); }
QazStatus VexaDeBayerWidget::GetVideoSource(VexaVideoSource& source) { return ReadSource(kInput.source, source); }

QazStatus VexaDeBayerWidget::BuildRegisterIndex() {
  Describe(kControl, {kPhase, kBlankLeft, kBlankRight, kBlankTop, kBlankBottom, kEdgeHeight, kDiscard, kEdgeWidth});
  Describe(kHorizontal, {kActivePixels});
  Describe(kVertical, {kActiveLines});
  Describe(kBlank, {kBlankValue});
  Describe(kInput.reg, {kInput.source});
  return QAZ_STATUS_SUCCESS;
}
