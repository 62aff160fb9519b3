/*
 * Programs the framer from the format of a camera signal. SetSourceConfiguration derives the line
 * geometry from the format and hands it to the individual setters, which can also be called alone.
 * The framing mode is independent of that and has to be set separately. The video source is not a
 * register at all: it follows from the widget's index.
 */
#include "vexa/widgets/camera/bayer_framer_widget.h"

#include "vexa/common/table.h"
#include "vexa/common/video/bayer_format_info.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/common/video/video_standard_info.h"
#include "vexa/widgets/camera/bayer_framer_registers.h"

using namespace vexa::bayer_framer;

QazStatus VexaBayerFramerWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_BayerFramerWidget);
}

QazStatus VexaBayerFramerWidget::SetSourceConfiguration(VexaVideoConfiguration* source) {
  if (source == nullptr) return QAZ_STATUS_NULL;
  auto format = VEXA_VideoFormat_Unknown;
  VEXA_TRY(source->GetVideoFormat(format));

  const VexaBayerFormat bayer = VexaBayerFormatInfo::GetBayerFormat(format);
  const VexaVideoStandard standard = VexaVideoFormatInfo::GetVideoStandard(format);
  const uint32_t total = VexaVideoStandardInfo::GetTotalWidth(standard, VexaVideoFormatInfo::GetFrameRate(format),
                                                              VexaVideoFormatInfo::GetPixelRate(format));
  // Checked before the first write, so a rejected format leaves the registers as they were. A
  // total of 0 would also make the unsigned subtraction for lineEnd wrap.
  if (bayer == VEXA_BayerFormat_None || total == 0) return QAZ_STATUS_FAIL;

  const uint32_t leftEdge = VexaBayerFormatInfo::GetLeftEdgeWidth(bayer);
  const uint32_t borders =
      leftEdge + VexaBayerFormatInfo::GetLeftBlankWidth(bayer) + VexaBayerFormatInfo::GetRightEdgeWidth(bayer);
  // Both offsets count back from this point near the end of the total line. With a total of 2200
  // and a TRS width of 8 it would be 2193; a left edge of 8 and borders of 24 would then give
  // offsets of 2189 and 2181.
  const uint32_t lineEnd = total - VexaVideoStandardInfo::GetTRSWidth(standard) + 1;

  // The first failing write ends the sequence, and the registers written before it keep their new
  // values.
  VEXA_TRY(SetHorizontalWidth(VexaVideoStandardInfo::GetActiveWidth(standard), total));
  VEXA_TRY(SetLeftEdgePixelOffset(lineEnd - leftEdge / 2));
  VEXA_TRY(SetRightEdgePixelOffset(lineEnd - borders / 2));
  // The count takes the whole left edge, where the offset above took half of it. Its field has 4
  // bits, so 15 is the most it can hold.
  VEXA_TRY(SetEdgePixelCount(leftEdge));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaBayerFramerWidget::SetFramerMode(VexaBayerFramerMode mode) {
  return vexa::SuccessUnlessFailed(mBank.WriteCode(kMode, kModeCodes, mode, QAZ_STATUS_BAD_PARAM));
}

QazStatus VexaBayerFramerWidget::GetFramerMode(VexaBayerFramerMode& mode) {
  // The field is one bit and the table has both of its codes, so Unknown is just a fallback here.
  return vexa::SuccessUnlessFailed(mBank.ReadCodeOr(kMode, kModeCodes, mode, VEXA_BayerFramerMode_Unknown));
}

QazStatus VexaBayerFramerWidget::SetHorizontalWidth(uint32_t active, uint32_t total) {
  VEXA_TRY(mBank.Write(kActivePixels, active));
  return mBank.Write(kTotalPixels, total);
}

QazStatus VexaBayerFramerWidget::GetHorizontalWidth(uint32_t& active, uint32_t& total) {
  // The two widths are read one after the other, so if the second read fails, `active` may already
  // hold its new value.
  VEXA_TRY(mBank.Read(kActivePixels, active));
  return mBank.Read(kTotalPixels, total);
}

QazStatus VexaBayerFramerWidget::SetLeftEdgePixelOffset(uint32_t offset) { return mBank.Write(kLeftOffset, offset); }
QazStatus VexaBayerFramerWidget::GetLeftEdgePixelOffset(uint32_t& offset) { return mBank.Read(kLeftOffset, offset); }
QazStatus VexaBayerFramerWidget::SetRightEdgePixelOffset(uint32_t offset) { return mBank.Write(kRightOffset, offset); }
QazStatus VexaBayerFramerWidget::GetRightEdgePixelOffset(uint32_t& offset) { return mBank.Read(kRightOffset, offset); }
QazStatus VexaBayerFramerWidget::SetEdgePixelCount(uint32_t count) { return mBank.Write(kEdgePixels, count); }
QazStatus VexaBayerFramerWidget::GetEdgePixelCount(uint32_t& count) { return mBank.Read(kEdgePixels, count); }

QazStatus VexaBayerFramerWidget::GetVideoSource(VexaVideoSource& source) {
  constexpr VexaVideoSource kInputs[] = {VEXA_VideoSource_DLIn1, VEXA_VideoSource_DLIn2};
  const VexaVideoSource* input = vexa::RowAt(kInputs, GetIndex());
  // An index past the table, or a board without the matching dual-link input, gives Unused. The
  // status is success even then, so a caller has to look at the source itself.
  source = input != nullptr && HasInstance(VEXA_Feature_DualLinkInWidget) ? *input : VEXA_VideoSource_Unused;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaBayerFramerWidget::BuildRegisterIndex() {
  Describe(kWidths, {kActivePixels, kTotalPixels});
  Describe(kEdgeOffsets, {kLeftOffset, kRightOffset});
  Describe(kEdgeSize, {kEdgePixels, kMode});
  return QAZ_STATUS_SUCCESS;
}
