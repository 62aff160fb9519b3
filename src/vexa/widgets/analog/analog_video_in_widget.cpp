#include "vexa/widgets/analog/analog_video_in_widget.h"

#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/analog/analog_video_in_registers.h"
#include "vexa/widgets/frame_rate_codes.h"

using namespace vexa::analog_in;
using vexa::MakeCodeTable;

namespace {

constexpr auto kPedestalCodes = MakeCodeTable<VexaAnalogVideoInPedestalSelect>({
    {VEXA_AnalogVideoInPedestalSelect_Off, 0},
    {VEXA_AnalogVideoInPedestalSelect_On, 1},
});

constexpr auto kNtscStandardCodes = MakeCodeTable<VexaAnalogVideoInNTSCStandardSelect>({
    {VEXA_AnalogVideoInNTSCStandardSelect_NTSC, 0},
    {VEXA_AnalogVideoInNTSCStandardSelect_PALM, 1},
});

constexpr auto kNtscLevelsCodes = MakeCodeTable<VexaAnalogVideoInLevelSelect>({
    {VEXA_AnalogVideoInLevelSelect_USA, 0},
    {VEXA_AnalogVideoInLevelSelect_Japan, 1},
});

constexpr auto kComponentTypeCodes = MakeCodeTable<VexaAnalogComponentInTypeSelect>({
    {VEXA_AnalogComponentInTypeSelect_RGB, 1},
    {VEXA_AnalogComponentInTypeSelect_YPbPr, 0},
});

constexpr uint32_t kInvalidRate = 0;
constexpr const auto& frameRateToRegister = vexa::kCommonRateCodes;

constexpr auto videoStandardToRegister = MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_1080i, 0},
    {VEXA_VideoStandard_720p, 1},
    {VEXA_VideoStandard_486i, 2},
    {VEXA_VideoStandard_576i, 3},
    {VEXA_VideoStandard_1080p, 4},
    {VEXA_VideoStandard_2k1556i, 5},
});

// The block cannot tell these from the interlaced formats of the same timing.
constexpr bool LooksInterlaced(VexaVideoFormat format) {
  return vexa::IsOneOf(format, VEXA_VideoFormat_720x486psf_2997, VEXA_VideoFormat_720x576psf_2500,
                       VEXA_VideoFormat_1920x1080psf_2500, VEXA_VideoFormat_1920x1080psf_2997,
                       VEXA_VideoFormat_1920x1080psf_3000);
}

bool Matches(VexaVideoFormat format, uint32_t status) {
  const VexaInternalTransport transport(format);
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  transport.GetVideoFrameRate(rate);
  transport.GetVideoStandard(standard);

  // The scan and definition bits only count when they are set.
  if (kProgressive.Unpack(status) && !transport.IsProgressive()) return false;
  if (kStandardDefinition.Unpack(status) && transport.IsVideoPixelRateHD()) return false;
  return !transport.IsVideoPixelRate3G() &&
         kComponentRate.Unpack(status) == frameRateToRegister.Encode(rate).value_or(kInvalidRate) &&
         kComponentStandard.Unpack(status) == videoStandardToRegister.Encode(standard) &&
         (kIntegerRate.Unpack(status) != 0) == (transport.GetVideoFrameRateDuration() == 1);
}

}  // namespace

QazStatus VexaAnalogVideoInWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(mFeature);
}

QazStatus VexaAnalogVideoInWidget::SetInputSelect(VexaAnalogVideoInCompositeSelect select) {
  const bool onY = select == VEXA_AnalogVideoInCompositeSelect_CompositeOnY;
  const bool composite = onY || select == VEXA_AnalogVideoInCompositeSelect_Composite;
  if (!composite && select != VEXA_AnalogVideoInCompositeSelect_Component) return QAZ_STATUS_BAD_PARAM;
  return mBank.Exact().WriteEach({{kComposite, composite}, {kCompositeOnY, onY}});
}

QazStatus VexaAnalogVideoInWidget::GetInputSelect(VexaAnalogVideoInCompositeSelect& select) {
  select = VEXA_AnalogVideoInCompositeSelect_Unknown;
  bool composite = false;
  bool onY = false;
  VEXA_TRY_EXACT(mBank.Exact().Read(kComposite, composite));
  VEXA_TRY_EXACT(mBank.Exact().Read(kCompositeOnY, onY));
  if (composite) {
    select = onY ? VEXA_AnalogVideoInCompositeSelect_CompositeOnY : VEXA_AnalogVideoInCompositeSelect_Composite;
  } else if (!onY) {
    select = VEXA_AnalogVideoInCompositeSelect_Component;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAnalogVideoInWidget::SetPedestalSelect(VexaAnalogVideoInPedestalSelect pedestal) {
  return mBank.WriteCode(kPedestal, kPedestalCodes, pedestal, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaAnalogVideoInWidget::GetPedestalSelect(VexaAnalogVideoInPedestalSelect& pedestal) {
  pedestal = VEXA_AnalogVideoInPedestalSelect_Unknown;
  return mBank.Exact().ReadCode(kPedestal, kPedestalCodes, pedestal, QAZ_STATUS_FAIL);
}

QazStatus VexaAnalogVideoInWidget::SetNTSCStandardSelect(VexaAnalogVideoInNTSCStandardSelect standard) {
  return mBank.WriteCode(kNtscStandard, kNtscStandardCodes, standard, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaAnalogVideoInWidget::GetNTSCStandardSelect(VexaAnalogVideoInNTSCStandardSelect& standard) {
  standard = VEXA_AnalogVideoInNTSCStandardSelect_Unknown;
  return mBank.Exact().ReadCode(kNtscStandard, kNtscStandardCodes, standard, QAZ_STATUS_FAIL);
}

QazStatus VexaAnalogVideoInWidget::SetLevelSelect(VexaAnalogVideoInLevelSelect levels) {
  return mBank.WriteCode(kNtscLevels, kNtscLevelsCodes, levels, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaAnalogVideoInWidget::GetLevelSelect(VexaAnalogVideoInLevelSelect& levels) {
  levels = VEXA_AnalogVideoInLevelSelect_Unknown;
  return mBank.Exact().ReadCode(kNtscLevels, kNtscLevelsCodes, levels, QAZ_STATUS_FAIL);
}

QazStatus VexaAnalogVideoInWidget::SetComponentTypeSelect(VexaAnalogComponentInTypeSelect type) {
  return mBank.WriteCode(kComponentType, kComponentTypeCodes, type, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaAnalogVideoInWidget::GetComponentTypeSelect(VexaAnalogComponentInTypeSelect& type) {
  type = VEXA_AnalogComponentInTypeSelect_Unknown;
  return mBank.Exact().ReadCode(kComponentType, kComponentTypeCodes, type, QAZ_STATUS_FAIL);
}

QazStatus VexaAnalogVideoInWidget::GetVideoConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  configuration->SetVideoFormat(VEXA_VideoFormat_Unknown);

  auto select = VEXA_AnalogVideoInCompositeSelect_Unknown;
  VEXA_TRY_EXACT(GetInputSelect(select));
  if (select == VEXA_AnalogVideoInCompositeSelect_Composite) {
    return mFeature == VEXA_Feature_AnalogComponentInWidget ? QAZ_STATUS_FAIL : DetectComposite(*configuration);
  }
  if (select == VEXA_AnalogVideoInCompositeSelect_Component && mFeature == VEXA_Feature_AnalogCompositeInWidget) {
    return QAZ_STATUS_FAIL;
  }
  // Whatever comes in on the Y connector passes the component converter.
  return DetectComponent(*configuration);
}

QazStatus VexaAnalogVideoInWidget::DetectComposite(VexaVideoConfiguration& configuration) {
  CompositeStatus status = kNoInput525;
  VEXA_TRY_EXACT(mBank.Exact().Read(kCompositeStatus, status));
  switch (status) {
    case k525i:
      std::ignore = configuration.SetDefaultFormat(VEXA_VideoFormat_720x486i_2997);
      return QAZ_STATUS_SUCCESS;
    case k625i:
      std::ignore = configuration.SetDefaultFormat(VEXA_VideoFormat_720x576i_2500);
      return QAZ_STATUS_SUCCESS;
    case kNoInput525:
    case kNoInput625:
      return QAZ_STATUS_SUCCESS;
  }
  return QAZ_STATUS_FAIL;
}

QazStatus VexaAnalogVideoInWidget::DetectComponent(VexaVideoConfiguration& configuration) {
  uint32_t status = 0;
  if (const QazStatus read = mBank.Exact().Read(kStatus, status); !vexa::IsExactSuccess(read)) {
    configuration.SetVideoFormat(VEXA_VideoFormat_Unknown);
    return read;
  }
  if (!kComponentLocked.Unpack(status)) {
    configuration.SetVideoFormat(VEXA_VideoFormat_Unknown);
    return QAZ_STATUS_SUCCESS;
  }

  for (int32_t number = VEXA_VideoFormat_Unknown + 1; number < kVexaVideoFormatCount; ++number) {
    const VexaVideoFormat format{number};
    if (LooksInterlaced(format)) continue;
    configuration.SetDefaultFormat(format);
    if (Matches(format, status)) return QAZ_STATUS_SUCCESS;
  }
  configuration.SetVideoFormat(VEXA_VideoFormat_Unknown);
  return QAZ_STATUS_FAIL;
}

QazStatus VexaAnalogVideoInWidget::GetVideoFormat(VexaVideoFormat& format) {
  format = VEXA_VideoFormat_Unknown;
  VexaVideoConfiguration configuration;
  const QazStatus status = GetVideoConfiguration(&configuration);
  if (vexa::IsExactSuccess(status)) std::ignore = configuration.GetVideoFormat(format);
  return status;
}

QazStatus VexaAnalogVideoInWidget::BuildRegisterIndex() {
  Describe(kControl, {kComposite, kPedestal, kNtscLevels, kCompositeOnY, kComponentType, kNtscStandard});
  Describe(kStatus, {kComponentLocked, kProgressive, kStandardDefinition, kIntegerRate, kCompositeStatus,
                     kComponentStandard, kComponentRate});
  return QAZ_STATUS_SUCCESS;
}
