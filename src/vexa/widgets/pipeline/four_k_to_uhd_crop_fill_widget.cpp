/*
 * Drives the crop and fill block through two registers. A setter changes one field, or the two
 * chroma fields together, and a getter reads the block again, so no setting is cached here.
 * Initialize has to succeed first, since it binds the registers that the accessors reach through
 * mBank.
 */
#include "vexa/widgets/pipeline/four_k_to_uhd_crop_fill_widget.h"

#include "vexa/widgets/frame_rate_codes.h"
#include "vexa/widgets/pipeline/four_k_to_uhd_crop_fill_registers.h"

using namespace vexa::crop_fill;

QazStatus VexaFourKtoUHDCropFillWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_FourKtoUHDCropFillWidget);
}

// The comparison yields the register code itself, 1 for 4K and 0 for the rest, in agreement with
// kRasterCodes.
QazStatus VexaFourKtoUHDCropFillWidget::SetInput4K(VexaFourKtoUHDCropFill_UHD4K raster) {
  return mBank.Write(kInputFormat, raster == VEXA_FourKtoUHDCropFill_4K);
}

QazStatus VexaFourKtoUHDCropFillWidget::GetInput4K(VexaFourKtoUHDCropFill_UHD4K& raster) {
  // Set before the read, so that a failure cannot leave the caller with an old raster.
  raster = VEXA_FourKtoUHDCropFill_Unknown;
  return mBank.ReadCodeOr(kInputFormat, kRasterCodes, raster, VEXA_FourKtoUHDCropFill_Unknown);
}

QazStatus VexaFourKtoUHDCropFillWidget::SetOutput4K(VexaFourKtoUHDCropFill_UHD4K raster) {
  return mBank.Write(kOutputFormat, raster == VEXA_FourKtoUHDCropFill_4K);
}

QazStatus VexaFourKtoUHDCropFillWidget::GetOutput4K(VexaFourKtoUHDCropFill_UHD4K& raster) {
  raster = VEXA_FourKtoUHDCropFill_Unknown;
  return mBank.ReadCodeOr(kOutputFormat, kRasterCodes, raster, VEXA_FourKtoUHDCropFill_Unknown);
}

// A rate without a row in the common table is refused with QAZ_STATUS_RANGE.
QazStatus VexaFourKtoUHDCropFillWidget::SetVideoFrameRate(VexaVideoRate rate) {
  return mBank.WriteCode(kFrameRate, vexa::kCommonRateCodes, rate, QAZ_STATUS_RANGE);
}

QazStatus VexaFourKtoUHDCropFillWidget::GetVideoFrameRate(VexaVideoRate& rate) {
  rate = VEXA_VideoRate_Unknown;
  return mBank.ReadCodeOr(kFrameRate, vexa::kCommonRateCodes, rate, VEXA_VideoRate_Unknown);
}

QazStatus VexaFourKtoUHDCropFillWidget::SetMatteGeneratorLuma(uint16_t y) { return mBank.Write(kMatteY, y); }
QazStatus VexaFourKtoUHDCropFillWidget::GetMatteGeneratorLuma(uint16_t& y) { return mBank.Read(kMatteY, y); }

QazStatus VexaFourKtoUHDCropFillWidget::SetMatteGeneratorChroma(uint16_t cb, uint16_t cr) {
  return mBank.Exact().WriteEach({{kMatteCr, cr}, {kMatteCb, cb}});
}

// Red waits in a local until both reads have succeeded, so a failure of either leaves cr as it
// was.
QazStatus VexaFourKtoUHDCropFillWidget::GetMatteGeneratorChroma(uint16_t& cb, uint16_t& cr) {
  uint16_t red = 0;
  VEXA_TRY(mBank.Read(kMatteCr, red));
  const QazStatus status = mBank.Read(kMatteCb, cb);
  if (QazFailed(status)) return status;
  cr = red;
  return status;
}

QazStatus VexaFourKtoUHDCropFillWidget::BuildRegisterIndex() {
  Describe(kControl, {kInputFormat, kOutputFormat, kFrameRate});
  Describe(kMatte, {kMatteY, kMatteCb, kMatteCr});
  return QAZ_STATUS_SUCCESS;
}
