/*
 * Drives the second generation of the de-Bayer block with the planning and the shared registers of
 * its base class. SetConfiguration turns a frame buffer configuration into a Geometry, writes it
 * through the setters and then records what it applied. GetOutputConfiguration works from that
 * record, not from the registers. The colour phase and the video source are not part of this and
 * are set by their own calls.
 */
#include "vexa/widgets/camera/de_bayer_v2_widget.h"

#include "vexa/widgets/camera/de_bayer_registers.h"

using namespace vexa::de_bayer;

QazStatus VexaDeBayerV2Widget::SetConfiguration(VexaFrameBufferConfiguration* configuration, bool crop) {
  Geometry geometry;
  // Splits the picture by the channel count of the output format, where the base class assumes
  // quarters.
  VEXA_TRY(PlanGeometry(configuration, crop, Split::kByFormat, geometry));
  VEXA_TRY(SetActiveWidth(geometry.activeWidth));
  VEXA_TRY(SetActiveHeight(geometry.activeHeight));
  VEXA_TRY(SetHorizontalActiveDelay(geometry.edgeWidth));
  VEXA_TRY(SetVerticalActiveDelay(geometry.edgeHeight));
  VEXA_TRY(SetHorizontalDiscardCount(geometry.discard));
  VEXA_TRY(SetEdgeBlanking(geometry.blankLeft, geometry.blankRight, geometry.blankTop, geometry.blankBottom));
  // The same edge goes into two kinds of field: a width of 8 is stored as 10 in the delay, which
  // has the bias, and as 8 in the blank count.
  VEXA_TRY(SetHorizontalBlankCount(geometry.edgeWidth));
  VEXA_TRY(SetVerticalBlankCount(geometry.edgeHeight));
  VEXA_TRY(SetEdgeBlankValue(0));

  // Reached only when all writes have succeeded, so after a failure the record still describes the
  // previous configuration although some registers have changed.
  mConfiguration = *configuration;
  // Takes the crop from the plan, which drops a requested crop that the format does not offer.
  mCrop = geometry.crop;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDeBayerV2Widget::GetOutputConfiguration(VexaVideoConfiguration* output) {
  return DescribeOutput(output, Depth::kOfPixelFormat);
}

QazStatus VexaDeBayerV2Widget::SetColorPhase(VexaDeBayerColorPhase phase) {
  return mBank.WriteCode(kPhase, kV2PhaseCodes, phase, QAZ_STATUS_RANGE);
}

QazStatus VexaDeBayerV2Widget::GetColorPhase(VexaDeBayerColorPhase& phase) {
  return vexa::SuccessUnlessFailed(mBank.ReadCodeOr(kPhase, kV2PhaseCodes, phase, VEXA_DeBayerColorPhase_Unknown));
}

QazStatus VexaDeBayerV2Widget::SetHorizontalActiveDelay(uint32_t pixels) {
  return WriteEdge(mBank, kDelayPixels, pixels);
}
QazStatus VexaDeBayerV2Widget::GetHorizontalActiveDelay(uint32_t& pixels) {
  return ReadEdge(mBank, kDelayPixels, pixels);
}
QazStatus VexaDeBayerV2Widget::SetVerticalActiveDelay(uint32_t lines) { return WriteEdge(mBank, kDelayLines, lines); }
QazStatus VexaDeBayerV2Widget::GetVerticalActiveDelay(uint32_t& lines) { return ReadEdge(mBank, kDelayLines, lines); }
QazStatus VexaDeBayerV2Widget::SetHorizontalDiscardCount(uint32_t pixels) { return mBank.Write(kDiscard, pixels); }
QazStatus VexaDeBayerV2Widget::GetHorizontalDiscardCount(uint32_t& pixels) { return mBank.Read(kDiscard, pixels); }
QazStatus VexaDeBayerV2Widget::SetHorizontalBlankCount(uint32_t pixels) { return mBank.Write(kBlankPixels, pixels); }
QazStatus VexaDeBayerV2Widget::GetHorizontalBlankCount(uint32_t& pixels) { return mBank.Read(kBlankPixels, pixels); }
QazStatus VexaDeBayerV2Widget::SetVerticalBlankCount(uint32_t lines) { return mBank.Write(kBlankLines, lines); }
QazStatus VexaDeBayerV2Widget::GetVerticalBlankCount(uint32_t& lines) { return mBank.Read(kBlankLines, lines); }

QazStatus VexaDeBayerV2Widget::BuildRegisterIndex() {
  // kDiscard needs another name here, because its own, HBlankCount, now belongs to kBlankPixels.
  Describe(kControl, {kPhase.Values(kV2Phases), kBlankLeft, kBlankRight, kBlankTop, kBlankBottom, kBlankPixels,
                      kDiscard.Named("HDiscardCount"), kBlankLines});
  Describe(kHorizontal.Named("VideoControl0"), {kActivePixels});
  Describe(kVertical.Named("VideoControl1"), {kActiveLines, kDelayPixels, kDelayLines});
  Describe(kBlank, {kBlankValue});
  Describe(kInput.reg.Named("DeBayerV2 InputSelect"), {kInput.source});
  return QAZ_STATUS_SUCCESS;
}
