#include "vexa/widgets/anc/anc_extractor_widget.h"

#include "vexa/widgets/anc/anc_extractor_registers.h"
#include "vexa/widgets/anc/format_search.h"

using namespace vexa::anc;
using namespace vexa::anc::extractor;
using vexa::sdi::DefaultTransport;

QazStatus VexaAncExtractorWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_AncExtractorWidget);
}

QazStatus VexaAncExtractorWidget::InitializeHardware() { return SetExtractionEnable(false); }

QazStatus VexaAncExtractorWidget::SetSourceConfiguration(const VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  const Raster raster(DefaultTransport(configuration));
  if (!raster.HasStandard()) return QAZ_STATUS_BAD_PARAM;
  VEXA_TRY_EXACT(WriteRaster(raster));
  return ClearAnalogWindows(raster);
}

QazStatus VexaAncExtractorWidget::SetVideoFormat(VexaVideoFormat format) {
  const VexaVideoConfiguration configuration(format);
  return SetSourceConfiguration(&configuration);
}

QazStatus VexaAncExtractorWidget::GetSourceConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  return SearchFormats(*configuration, [this](const Raster& raster, bool& equal) {
    return CompareFields(mBank.Exact(),
                         {{kBlankingAfterF1, raster.field1.blankingAfter},
                          {kBlankingAfterF2, raster.field2.blankingAfter},
                          {kTotalLines, raster.totalLines},
                          {kFidHigh, raster.fidHigh},
                          {kFidLow, raster.fidLow},
                          {kProgressive, raster.progressive}},
                         equal);
  });
}

QazStatus VexaAncExtractorWidget::GetVideoStandard(VexaVideoStandard& standard) {
  standard = VEXA_VideoStandard_Unknown;
  VexaVideoConfiguration configuration;
  VEXA_TRY_EXACT(GetSourceConfiguration(&configuration));
  return DefaultTransport(&configuration).GetVideoStandard(standard);
}

QazStatus VexaAncExtractorWidget::SetVideoSource(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kInput.source, source);
}
QazStatus VexaAncExtractorWidget::GetVideoSource(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kInput.source, source);
}

QazStatus VexaAncExtractorWidget::SetSoftwareStatusReg1(uint32_t value) { return mBank.Write(kSoftwareStatus1, value); }
QazStatus VexaAncExtractorWidget::GetSoftwareStatusReg1(uint32_t& value) { return mBank.Read(kSoftwareStatus1, value); }
QazStatus VexaAncExtractorWidget::SetSoftwareStatusReg2(uint32_t value) { return mBank.Write(kSoftwareStatus2, value); }
QazStatus VexaAncExtractorWidget::GetSoftwareStatusReg2(uint32_t& value) { return mBank.Read(kSoftwareStatus2, value); }
