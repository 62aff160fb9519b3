/*
 * Sets the levels and the measuring point of the raw calibration block and reads back its
 * statistics. The settings are all fields of kControl, while GetRawCalibrationData takes the
 * counts and sums from registers of their own and joins each sum from two of them. Initialize
 * binds the registers and has to come before the rest.
 */
#include "vexa/widgets/camera/raw_calibration_widget.h"

#include "vexa/widgets/camera/raw_calibration_registers.h"

using namespace vexa::raw_calibration;

QazStatus VexaRawCalibrationWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_RawCalibrationWidget);
}

QazStatus VexaRawCalibrationWidget::SetBlackLevel(uint32_t level) { return mBank.Write(kBlackLevel, level); }
QazStatus VexaRawCalibrationWidget::GetBlackLevel(uint32_t& level) {
  return vexa::SuccessUnlessFailed(mBank.Straight().Read(kBlackLevel, level));
}
QazStatus VexaRawCalibrationWidget::SetSaturationLevel(uint32_t level) { return mBank.Write(kSaturationLevel, level); }
QazStatus VexaRawCalibrationWidget::GetSaturationLevel(uint32_t& level) {
  return vexa::SuccessUnlessFailed(mBank.Straight().Read(kSaturationLevel, level));
}

QazStatus VexaRawCalibrationWidget::SetDataSource(VexaRawCalibrationSource source) {
  return mBank.WriteCode(kSource, kSourceCodes, source, QAZ_STATUS_BAD_PARAM);
}

// A code that the table lacks gives VEXA_RawCalibrationSource_Unknown and not an error.
QazStatus VexaRawCalibrationWidget::GetDataSource(VexaRawCalibrationSource& source) {
  return vexa::SuccessUnlessFailed(mBank.ReadCodeOr(kSource, kSourceCodes, source, VEXA_RawCalibrationSource_Unknown));
}

QazStatus VexaRawCalibrationWidget::GetRawCalibrationData(VexaRawCalibrationData& data) {
  uint32_t word = 0;
  VEXA_TRY(mBank.Read(kControl, word));
  data.blackLevel = kBlackLevel.Unpack(word);
  data.saturationLevel = kSaturationLevel.Unpack(word);
  VEXA_TRY(mBank.Read(kBlackCount, data.blackLevelCount));
  VEXA_TRY(mBank.Read(kSaturationCount, data.saturationLevelCount));

  // The low words come first because each read sets the whole 64-bit member. The high bits are
  // then merged in; in the other order they would be lost.
  for (const Sum& sum : kSums) VEXA_TRY(mBank.Read(sum.low, data.*sum.member));
  // One word holds the top two bits of all four sums.
  VEXA_TRY(mBank.Read(kHighBits, word));
  for (const Sum& sum : kSums) data.*sum.member |= uint64_t{sum.high.Unpack(word)} << 32;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaRawCalibrationWidget::BuildRegisterIndex() {
  Describe(kControl, {kBlackLevel, kSaturationLevel, kSource});
  for (const Sum& sum : kSums) Describe(sum.low);
  Describe(kHighBits);
  for (const Sum& sum : kSums) DescribeField(sum.high);
  Describe(kBlackCount);
  Describe(kSaturationCount);
  return QAZ_STATUS_SUCCESS;
}
