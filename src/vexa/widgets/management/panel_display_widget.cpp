/*
 * Controls a small panel that shows a scaled video source and a graphics layer, mostly by writing
 * single fields of one control register. Video standards, rates, color spaces and samplings pass
 * through code tables on the way to and from the hardware. SetVideoConfiguration splits a
 * configuration into these four settings and then stores the whole for later reads. The frame rate
 * is kept twice, in the hardware field and in a virtual register, because the hardware field has
 * to hold the free-run code while the scaler is off. SetScalerEnable, SetVideoFrameRate and
 * GetVideoFrameRate keep the two in step and must be changed together.
 */
#include "vexa/widgets/management/panel_display_widget.h"

#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/active_low.h"
#include "vexa/widgets/frame_rate_codes.h"
#include "vexa/widgets/management/panel_display_registers.h"

using namespace vexa::panel_display;

namespace {

using Widget = VexaPanelDisplayWidget;

constexpr uint32_t kWidth = 320;
constexpr uint32_t kHeight = 240;
// Four bytes per pixel: 320 * 240 * 4 = 307200 bytes, so the two pages take 614400.
constexpr uint32_t kPageBytes = kWidth * kHeight * 4;
constexpr uint32_t kPageCount = 2;

constexpr uint32_t k1080pCode = 4;
// Code 5 stands for no standard here, so a register that holds it cannot be decoded.
constexpr auto kStandardCodes = vexa::MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_1080i, 0},
    {VEXA_VideoStandard_720p, 1},
    {VEXA_VideoStandard_486i, 2},
    {VEXA_VideoStandard_576i, 3},
    {VEXA_VideoStandard_1080p, k1080pCode},
    {VEXA_VideoStandard_2k1080p, 6},
    {VEXA_VideoStandard_2k1080i, 7},
});

constexpr uint32_t kFreeRunCode = 0;
// With Unknown mapped to the free-run code, a panel that runs free reads back as a valid rate and
// not as a failure.
constexpr auto kRateCodes = vexa::CommonRateCodesAnd({{VEXA_VideoRate_Unknown, kFreeRunCode}});

constexpr auto kColorSpaceCodes = vexa::MakeCodeTable<VexaVideoColorSpace>({
    {VEXA_VideoColorSpace_YUV709, 0},
    {VEXA_VideoColorSpace_RGB, 1},
});

// Two samplings share each code, since the register does not record whether there is a key. A read
// therefore cannot tell 4:2:2 from 4:2:2:4.
constexpr auto kSamplingCodes = vexa::MakeCodeTable<VexaVideoSampling>({
    {VEXA_VideoSampling_422, 0},
    {VEXA_VideoSampling_4224, 0},
    {VEXA_VideoSampling_444, 1},
    {VEXA_VideoSampling_4444, 1},
});

}  // namespace

QazStatus Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_PanelDisplayWidget));
  BindVirtualRegisters(VEXA_Feature_PanelDisplayVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus Widget::GetDisplayInfo(VexaPanelDisplayInfo& info) {
  info = {.width = kWidth,
          .height = kHeight,
          .bufferSize = kPageBytes,
          .field3 = 0,
          .bufferCount = kPageCount,
          .totalSize = kPageBytes * kPageCount,
          .field6 = 2};
  return QAZ_STATUS_SUCCESS;
}

// Each step returns at its first failure, so a configuration that is refused halfway leaves the
// earlier settings in the registers. For instance, an unsupported color space fails after the
// standard and the frame rate have been written.
QazStatus Widget::SetVideoConfiguration(VexaVideoConfiguration* configuration) {
  if (!configuration) return QAZ_STATUS_NULL;
  VexaVideoFormat format = {};
  VEXA_TRY(configuration->GetVideoFormat(format));
  VEXA_TRY(SetVideoStandard(VexaVideoFormatInfo::GetVideoStandard(format)));
  VEXA_TRY(SetVideoFrameRate(VexaVideoFormatInfo::GetFrameRate(format)));

  VexaVideoColorSpace colorSpace = {};
  VEXA_TRY(configuration->GetVideoColorSpace(colorSpace));
  VEXA_TRY(SetVideoColorSpace(colorSpace));

  VexaVideoSampling sampling = {};
  VEXA_TRY(configuration->GetVideoSampling(sampling));
  VEXA_TRY(SetVideoSampling(sampling));

  // Reached only when all four settings were accepted, so a refused configuration does not replace
  // the stored one.
  mConfiguration = *configuration;
  return vexa::SuccessUnlessFailed(StoreState(&mConfiguration, kConfiguration));
}

QazStatus Widget::GetVideoConfiguration(VexaVideoConfiguration* configuration) {
  if (!configuration) return QAZ_STATUS_NULL;
  // Reloads the member from the virtual registers first, so that the caller gets what another
  // client may have stored since.
  VEXA_TRY(LoadState(&mConfiguration, kConfiguration));
  *configuration = mConfiguration;
  return QAZ_STATUS_SUCCESS;
}

QazStatus Widget::SetFrameBufferAddress(uint32_t address) { return mBank.Write(kBaseAddress, address); }
QazStatus Widget::GetFrameBufferAddress(uint32_t& address) { return mBank.Read(kBaseAddress, address); }
QazStatus Widget::SetInputBlackEnable(bool on) { return mBank.Write(kInputBlack, on); }
QazStatus Widget::GetInputBlackEnable(bool& on) { return vexa::SuccessUnlessFailed(mBank.Read(kInputBlack, on)); }
QazStatus Widget::SetPanelEnable(bool on) { return mBank.Write(kPanelEnable, on); }
QazStatus Widget::GetPanelEnable(bool& on) { return vexa::SuccessUnlessFailed(mBank.Read(kPanelEnable, on)); }
QazStatus Widget::SetColorBarEnable(bool on) { return mBank.Write(kColorBars, on); }
QazStatus Widget::GetColorBarEnable(bool& on) { return vexa::SuccessUnlessFailed(mBank.Read(kColorBars, on)); }
QazStatus Widget::SetFreeRunEnable(bool on) { return mBank.Write(kFreeRun, on); }
QazStatus Widget::GetFreeRunEnable(bool& on) { return vexa::SuccessUnlessFailed(mBank.Read(kFreeRun, on)); }
// The page field is one bit wide, so the valid values are 0 and 1. The same holds for the graphics
// page.
QazStatus Widget::SetScalerBufferIndex(uint32_t page) { return mBank.Write(kScalerPage, page); }
QazStatus Widget::GetScalerBufferIndex(uint32_t& page) {
  return vexa::SuccessUnlessFailed(mBank.Read(kScalerPage, page));
}
// Reads the status register, not the control field that SetScalerBufferIndex writes, so the two
// can differ until the hardware has moved to the requested page.
QazStatus Widget::GetActiveScalerBufferIndex(uint32_t& page) {
  return vexa::SuccessUnlessFailed(mBank.Read(kActiveScalerPage, page));
}
QazStatus Widget::SetGraphicsBufferIndex(uint32_t page) { return mBank.Write(kGraphicPage, page); }
QazStatus Widget::GetGraphicsBufferIndex(uint32_t& page) {
  return vexa::SuccessUnlessFailed(mBank.Read(kGraphicPage, page));
}
QazStatus Widget::GetActiveGraphicsBufferIndex(uint32_t& page) {
  return vexa::SuccessUnlessFailed(mBank.Read(kActiveGraphicPage, page));
}
// The register bit disables the layer, hence the negation here and the active-low read in the
// getter.
QazStatus Widget::SetGraphicEnable(bool on) { return mBank.Write(kGraphicDisable, !on); }
QazStatus Widget::GetGraphicEnable(bool& on) {
  return vexa::SuccessUnlessFailed(vexa::ReadActiveLow(mBank, kGraphicDisable, on));
}
QazStatus Widget::SetVideoSource(VexaVideoSource source) { return WriteSource(mBank.Exact(), kInput.source, source); }
QazStatus Widget::GetVideoSource(VexaVideoSource& source) { return ReadSource(mBank.Exact(), kInput.source, source); }

// Turning the scaler on brings back the remembered rate; turning it off writes the free-run code
// and leaves the remembered rate alone. If code 2 was set while the scaler was off, switching on
// writes bit 6 and 2 << 12, or 0x2040, within DisplayControl. Both fields go out in one write, so
// the scaler is not on with a stale rate in between.
QazStatus Widget::SetScalerEnable(bool on) {
  uint32_t rateCode = kFreeRunCode;
  if (on) VEXA_TRY(mVirtualBank.Read(kPanelRate, rateCode));
  return vexa::SuccessUnlessFailed(mBank.WriteTogether({{kScalerEnable, on}, {kFrameRate, rateCode}}));
}

QazStatus Widget::GetScalerEnable(bool& on) { return vexa::SuccessUnlessFailed(mBank.Read(kScalerEnable, on)); }

// The hardware field is touched only while the scaler is on, but the code is remembered in either
// case. A rate without a code becomes the free-run code. The hardware write comes first, so if it
// fails the remembered rate stays as it was.
QazStatus Widget::SetVideoFrameRate(VexaVideoRate rate) {
  const uint32_t code = kRateCodes.Encode(rate).value_or(kFreeRunCode);
  bool scaling = false;
  VEXA_TRY(GetScalerEnable(scaling));
  if (scaling) VEXA_TRY(mBank.Write(kFrameRate, code));
  return vexa::SuccessUnlessFailed(mVirtualBank.Write(kPanelRate, code));
}

// While the scaler is off the hardware field holds the free-run code, which would read as Unknown,
// so the remembered code is decoded instead.
QazStatus Widget::GetVideoFrameRate(VexaVideoRate& rate) {
  bool scaling = false;
  VEXA_TRY(GetScalerEnable(scaling));
  return vexa::SuccessUnlessFailed(scaling
                                       ? mBank.ReadCode(kFrameRate, kRateCodes, rate, QAZ_STATUS_FAIL)
                                       : mVirtualBank.ReadCode(kPanelRate.Whole(), kRateCodes, rate, QAZ_STATUS_FAIL));
}

// Unlike color space and sampling, an unlisted standard is not refused but falls back to the 1080p
// code. A later GetVideoStandard then reports 1080p, not the standard that was asked for.
QazStatus Widget::SetVideoStandard(VexaVideoStandard standard) {
  return vexa::SuccessUnlessFailed(mBank.Write(kStandard, kStandardCodes.Encode(standard).value_or(k1080pCode)));
}

QazStatus Widget::GetVideoStandard(VexaVideoStandard& standard) {
  return vexa::SuccessUnlessFailed(mBank.ReadCode(kStandard, kStandardCodes, standard, QAZ_STATUS_FAIL));
}

QazStatus Widget::SetVideoColorSpace(VexaVideoColorSpace colorSpace) {
  return vexa::SuccessUnlessFailed(mBank.WriteCode(kColorSpace, kColorSpaceCodes, colorSpace, QAZ_STATUS_FAIL));
}

QazStatus Widget::GetVideoColorSpace(VexaVideoColorSpace& colorSpace) {
  return vexa::SuccessUnlessFailed(mBank.ReadCode(kColorSpace, kColorSpaceCodes, colorSpace, QAZ_STATUS_FAIL));
}

QazStatus Widget::SetVideoSampling(VexaVideoSampling sampling) {
  return vexa::SuccessUnlessFailed(mBank.WriteCode(kSampling, kSamplingCodes, sampling, QAZ_STATUS_FAIL));
}

QazStatus Widget::GetVideoSampling(VexaVideoSampling& sampling) {
  return vexa::SuccessUnlessFailed(mBank.ReadCode(kSampling, kSamplingCodes, sampling, QAZ_STATUS_FAIL));
}

QazStatus Widget::BuildRegisterIndex() {
  Describe(kPanelControl, {kSpiData, kSpiAddress});
  Describe(kDisplayControl, {kStandard, kInputBlack, kSampling, kColorSpace, kScalerEnable, kPanelEnable, kColorBars,
                             kGraphicDisable, kScalerPage, kGraphicPage, kFrameRate, kFreeRun});
  Describe(kBaseAddress);
  Describe(kPanelStatus, {kSpiDone});
  Describe(kDisplayStatus, {kActiveGraphicPage, kActiveScalerPage});
  Describe(kInput.reg, {kInput.source});
  Describe(kConfiguration);
  Describe(kPanelRate);
  return QAZ_STATUS_SUCCESS;
}
