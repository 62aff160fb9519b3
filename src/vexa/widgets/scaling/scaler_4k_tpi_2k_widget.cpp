/*
 * Binds a downscaler that takes its picture as four sub-images, and gives each sub-image its own
 * source. The sub-images are told apart by the parity of their lines and pixels, and together they
 * make up one picture, so a route for a whole picture needs all four setters. The setters and
 * getters share no state in this class and go straight to the registers bound by Initialize.
 */
#include "vexa/widgets/scaling/scaler_4k_tpi_2k_widget.h"

#include "vexa/widgets/scaling/tpi_scaler_registers.h"

using namespace vexa::tpi_scaler;

QazStatus VexaScaler4kTPI2kWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_Scaler4kTPI2kWidget);
}

QazStatus VexaScaler4kTPI2kWidget::SetEvenLineEvenPixelSource(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kEvenLineEvenPixel, source);
}

QazStatus VexaScaler4kTPI2kWidget::GetEvenLineEvenPixelSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kEvenLineEvenPixel, source);
}

QazStatus VexaScaler4kTPI2kWidget::SetEvenLineOddPixelSource(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kEvenLineOddPixel, source);
}

QazStatus VexaScaler4kTPI2kWidget::GetEvenLineOddPixelSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kEvenLineOddPixel, source);
}

QazStatus VexaScaler4kTPI2kWidget::SetOddLineEvenPixelSource(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kOddLineEvenPixel, source);
}

QazStatus VexaScaler4kTPI2kWidget::GetOddLineEvenPixelSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kOddLineEvenPixel, source);
}

QazStatus VexaScaler4kTPI2kWidget::SetOddLineOddPixelSource(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kOddLineOddPixel, source);
}

QazStatus VexaScaler4kTPI2kWidget::GetOddLineOddPixelSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kOddLineOddPixel, source);
}

QazStatus VexaScaler4kTPI2kWidget::BuildRegisterIndex() {
  DescribeChannels();
  // All four selects are fields of one register, described after the channel registers of the base
  // class.
  Describe(kSourceSelect, {kEvenLineEvenPixel, kEvenLineOddPixel, kOddLineEvenPixel, kOddLineOddPixel});
  return QAZ_STATUS_SUCCESS;
}
