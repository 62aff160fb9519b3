#include "vexa/widgets/codec/imb_lvds_out_widget.h"

#include "vexa/common/table.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/codec/imb_lvds_out_registers.h"

using namespace vexa::lvds_out;

namespace {

constexpr uint32_t kWidest2K = 2048;

// Read FIFO B starts with the last pixel of the first fifteen sixteenths of a line.
constexpr VexaIMBLVDSOutHwCfg Raster(VexaVideoFormat format, uint32_t activePixels, uint32_t totalPixels,
                                     VexaIMBLVDSOutHwCfg::Lines lines) {
  return {.format = static_cast<uint32_t>(format),
          .activePixels = activePixels,
          .totalPixels = totalPixels,
          .field1 = lines,
          .readFifoBStart = (15 * totalPixels + 15) / 16 - 1};
}

// clang-format off
constexpr VexaIMBLVDSOutHwCfg hwcfg[] = {
    Raster(VEXA_VideoFormat_1920x1080p_2398,      1920, 5500, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_1920x1080p_2400,      1920, 5500, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_1920x1080p_2500,      1920, 5280, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_1920x1080p_2997,      1920, 4400, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_1920x1080p_3000,      1920, 4400, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_1920x1080p_4795,      1920, 2750, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_1920x1080p_4800,      1920, 2750, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_1920x1080p_5000,      1920, 2640, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_1920x1080p_5994,      1920, 2250, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_1920x1080p_6000,      1920, 2250, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_2048x1080p_2398,      2048, 5500, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_2048x1080p_2400,      2048, 5500, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_2048x1080p_2500,      2048, 5280, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_2048x1080p_2997,      2048, 4400, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_2048x1080p_3000,      2048, 4400, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_2048x1080p_4795,      2048, 2750, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_2048x1080p_4800,      2048, 2750, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_2048x1080p_5000,      2048, 2640, {1125, 42, 1121}),
    Raster(VEXA_VideoFormat_2048x1080p_5994,      2048, 2250, {1100, 18, 1097}),
    Raster(VEXA_VideoFormat_2048x1080p_6000,      2048, 2250, {1100, 18, 1097}),
    Raster(VEXA_VideoFormat_4096x2160p_2400_Dual, 4096, 5500, {1100, 18, 1097}),
    Raster(VEXA_VideoFormat_4096x2160p_2500_Dual, 4096, 5280, {1100, 18, 1097}),
    Raster(VEXA_VideoFormat_4096x2160p_3000_Dual, 4096, 4500, {1100, 18, 1097}),
};
// clang-format on

}  // namespace

QazStatus VexaIMBLVDSOutWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_IMBLVDSOutWidget);
}

QazStatus VexaIMBLVDSOutWidget::SetSourceConfiguration(const VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format{};
  VEXA_TRY(configuration->GetVideoFormat(format));
  const auto* raster = vexa::FindRow(hwcfg, &VexaIMBLVDSOutHwCfg::format, static_cast<uint32_t>(format));
  return raster != nullptr ? SetupHardwareConfig(raster) : QAZ_STATUS_UNSUPPORTED;
}

QazStatus VexaIMBLVDSOutWidget::GetSourceConfiguration(VexaVideoConfiguration*) { return QAZ_STATUS_NO_FEATURE; }

QazStatus VexaIMBLVDSOutWidget::SetupHardwareConfig(const VexaIMBLVDSOutHwCfg* raster) {
  if (raster == nullptr) return QAZ_STATUS_NULL;
  return mBank.WriteEach({
      {k4K, raster->activePixels > kWidest2K},
      {kHActive, raster->activePixels},
      {kHTotal, raster->totalPixels},
      {kF1Total, raster->field1.total},
      {kF1ActiveStart, raster->field1.firstActive},
      {kF1ActiveEnd, raster->field1.lastActive},
      {kF2Total, raster->field2.total},
      {kF2ActiveStart, raster->field2.firstActive},
      {kF2ActiveEnd, raster->field2.lastActive},
      {kFifoBStart, raster->readFifoBStart},
  });
}

QazStatus VexaIMBLVDSOutWidget::Set3DEnabled(bool enabled) { return mBank.Write(k3D, enabled); }
QazStatus VexaIMBLVDSOutWidget::Get3DEnabled(bool& enabled) {
  return vexa::SuccessUnlessFailed(mBank.Read(k3D, enabled));
}
QazStatus VexaIMBLVDSOutWidget::Set4KEnabled(bool enabled) { return mBank.Write(k4K, enabled); }
QazStatus VexaIMBLVDSOutWidget::Get4KEnabled(bool& enabled) {
  return vexa::SuccessUnlessFailed(mBank.Read(k4K, enabled));
}

QazStatus VexaIMBLVDSOutWidget::SetVideoSourceLinkA(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kLinkA, source);
}
QazStatus VexaIMBLVDSOutWidget::GetVideoSourceLinkA(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kLinkA, source);
}
QazStatus VexaIMBLVDSOutWidget::SetVideoSourceLinkB(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kLinkB, source);
}
QazStatus VexaIMBLVDSOutWidget::GetVideoSourceLinkB(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kLinkB, source);
}

QazStatus VexaIMBLVDSOutWidget::RegisterWrite(uint32_t offset, uint32_t value, uint32_t mask, uint32_t shift) {
  return mBank.WriteMasked(offset, value, mask, shift);
}

QazStatus VexaIMBLVDSOutWidget::RegisterRead(uint32_t offset, uint32_t* value, uint32_t mask, uint32_t shift) {
  return value != nullptr ? mBank.Straight().ReadMasked(offset, *value, mask, shift) : QAZ_STATUS_NULL;
}

QazStatus VexaIMBLVDSOutWidget::BuildRegisterIndex() {
  Describe(kConfig, {kFrameRate, kStandard, k3D, k4K, kMode, kTestMode});
  for (const auto& reg : {kHActive, kHTotal, kF1Total, kF1ActiveStart, kF1ActiveEnd, kF2Total, kF2ActiveStart,
                          kF2ActiveEnd, kFifoBStart}) {
    Describe(reg);
  }
  Describe(kInputSelect, {kLinkA, kLinkB});
  return QAZ_STATUS_SUCCESS;
}
