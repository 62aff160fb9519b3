#include "vexa/widgets/sdi/dual_link_out_widget.h"

#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/widgets/sdi/dual_link_registers.h"
#include "vexa/widgets/sdi_signal.h"

using namespace vexa;
using namespace vexa::dual_link;
using namespace vexa::dual_link::out;

namespace {

constexpr uint16_t kBlackLuma = 0x1000;
constexpr uint16_t kNeutralChroma = 0x8000;

}  // namespace

VexaDualLinkOutWidget::VexaDualLinkOutWidget() : VexaDualLinkWidget(kLayout) {}

QazStatus VexaDualLinkOutWidget::InitializeHardware() { return BlankWithBlack(true); }

QazStatus VexaDualLinkOutWidget::SetConfiguration(const VexaVideoConfiguration* configuration,
                                                  const VexaSDITransport* transport) {
  const VexaInternalTransport raster(configuration);
  const sdi::TransportOrDefault wire(configuration, transport, sdi::TransportOrDefault::Build::kAlways);
  uint32_t activeWidth = 0;
  uint32_t totalLines = 0;
  uint32_t firstActiveLine = 0;
  VEXA_TRY(raster.GetActiveWidth(activeWidth));
  VEXA_TRY(raster.GetVideoHeight(totalLines));
  VEXA_TRY(raster.GetField1ActiveLineStart(firstActiveLine));

  const MapRow* row = FindRow(kMaps, &MapRow::map, sdi::MapOf(*wire));
  if (row == nullptr || row->map == VEXA_TransportMap_3Gb_2xLowRate) return QAZ_STATUS_UNSUPPORTED;
  if (configuration == nullptr) return QAZ_STATUS_NULL;

  VEXA_TRY(ProgramMapping(*row));
  VEXA_TRY(SetTotalLines(totalLines));
  VEXA_TRY(SetF1ActiveStart(firstActiveLine));
  VEXA_TRY(SetActivePortionLength(activeWidth));
  VEXA_TRY(ProgramLevel(*row));
  VEXA_TRY(BlankWithBlack(!configuration->IsColorSpaceRGB() && !configuration->IsColorSpaceXYZ()));
  return StoreFormat(*configuration);
}

QazStatus VexaDualLinkOutWidget::BlankWithBlack(bool yc) {
  VEXA_TRY(SetBlankingLumaValue(yc ? kBlackLuma : 0));
  return SetBlankingChromaValue(yc ? kNeutralChroma : 0);
}

QazStatus VexaDualLinkOutWidget::SetBlankV(bool blank) { return mBank.Write(kBlankV, blank); }

QazStatus VexaDualLinkOutWidget::SetLimitEnable(bool enable) { return mBank.Write(kLimit, enable); }
QazStatus VexaDualLinkOutWidget::GetLimitEnable(bool& enabled) { return mBank.Read(kLimit, enabled); }

QazStatus VexaDualLinkOutWidget::SetVideoSelect(uint32_t code) { return mBank.Write(kSource, code); }
QazStatus VexaDualLinkOutWidget::GetVideoSelect(uint32_t& code) { return mBank.Read(kSource, code); }

QazStatus VexaDualLinkOutWidget::SetVideoSource(VexaVideoSource source) { return WriteSource(kSource, source); }
QazStatus VexaDualLinkOutWidget::GetVideoSource(VexaVideoSource& source) { return ReadSource(kSource, source); }

QazStatus VexaDualLinkOutWidget::SetTotalLines(uint32_t lines) { return mBank.Write(kTotalLines, lines); }
QazStatus VexaDualLinkOutWidget::GetTotalLines(uint32_t& lines) { return mBank.Read(kTotalLines, lines); }

QazStatus VexaDualLinkOutWidget::SetF1ActiveStart(uint32_t line) { return mBank.Write(kField1ActiveStart, line); }
QazStatus VexaDualLinkOutWidget::GetF1ActiveStart(uint32_t& line) { return mBank.Read(kField1ActiveStart, line); }

QazStatus VexaDualLinkOutWidget::SetRGBDelay(uint32_t delay) { return mBank.Write(kRgbDelay, delay); }
QazStatus VexaDualLinkOutWidget::GetRGBDelay(uint32_t& delay) { return mBank.Read(kRgbDelay, delay); }

QazStatus VexaDualLinkOutWidget::BuildRegisterIndex() {
  Describe(kControl, {kLayout.activeLength, kLimit, kBlankV, kLayout.mapping, kLevel, kLayout.bypass});
  Describe(kLines, {kTotalLines, kField1ActiveStart});
  Describe(kExtMode, {kRgbDelay});
  Describe(kLayout.blank, {kLayout.chromaBlank, kLayout.lumaBlank});
  Describe(kSelect, {kSource});
  Describe(kVideoFormat);
  return QAZ_STATUS_SUCCESS;
}
