#include "vexa/widgets/sdi/dual_link_in_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/widgets/sdi/dual_link_registers.h"
#include "vexa/widgets/sdi_signal.h"

using namespace vexa;
using namespace vexa::dual_link;
using namespace vexa::dual_link::in;

VexaDualLinkInWidget::VexaDualLinkInWidget() : VexaDualLinkWidget(kLayout) {}

QazStatus VexaDualLinkInWidget::SetConfiguration(const VexaVideoConfiguration* configuration,
                                                 const VexaSDITransport* transport) {
  const sdi::TransportOrDefault wire(configuration, transport, sdi::TransportOrDefault::Build::kAlways);
  const VexaTransportMap map = sdi::MapOf(*wire);
  uint32_t totalWidth = 0;
  uint32_t activeWidth = 0;
  const QazStatus total = wire->GetVideoWidth(totalWidth);
  const QazStatus active = wire->GetActiveWidth(activeWidth);

  const MapRow* row = FindRow(kMaps, &MapRow::map, map);
  if (row == nullptr) return QAZ_STATUS_UNSUPPORTED;
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(total);
  VEXA_TRY(active);

  VEXA_TRY(ProgramMapping(*row));
  VEXA_TRY(
      SetChromaType(configuration->IsColorSpaceYUV() ? VEXA_DualLinkInChromaType_YC : VEXA_DualLinkInChromaType_RGB));
  VEXA_TRY(SetActivePortionLength(activeWidth));
  VEXA_TRY(SetOutputLineLength(totalWidth));
  VEXA_TRY(ProgramLevel(*row));
  return StoreFormat(*configuration);
}

QazStatus VexaDualLinkInWidget::SetChromaType(VexaDualLinkInChromaType type) {
  return mBank.WriteCode(kChromaType, kChromaCodes, type, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaDualLinkInWidget::GetChromaType(VexaDualLinkInChromaType& type) {
  return mBank.ReadCode(kChromaType, kChromaCodes, type, QAZ_STATUS_FAIL);
}

QazStatus VexaDualLinkInWidget::Reset() { return mBank.Exact().WriteEach({{kReset, true}, {kReset, false}}); }

QazStatus VexaDualLinkInWidget::GetResetState(VexaDualLinkInResetState& state) {
  bool active = false;
  VEXA_TRY(mBank.Read(kReset, active));
  return Assign(state, active ? VEXA_DualLinkInResetState_Active : VEXA_DualLinkInResetState_Idle);
}

QazStatus VexaDualLinkInWidget::SetOutputLineLength(uint32_t samples) { return mBank.Write(kLineLength, samples); }
QazStatus VexaDualLinkInWidget::GetOutputLineLength(uint32_t& samples) { return mBank.Read(kLineLength, samples); }

QazStatus VexaDualLinkInWidget::SetBlankingRGBValue(uint16_t value) { return mBank.Write(kRgbBlank, value); }
QazStatus VexaDualLinkInWidget::GetBlankingRGBValue(uint16_t& value) { return mBank.Read(kRgbBlank, value); }

QazStatus VexaDualLinkInWidget::SetBlankingAlphaValue(uint16_t value) { return mBank.Write(kAlphaBlank, value); }
QazStatus VexaDualLinkInWidget::GetBlankingAlphaValue(uint16_t& value) { return mBank.Read(kAlphaBlank, value); }

QazStatus VexaDualLinkInWidget::SetVideoSourceLinkA(VexaVideoSource source) { return WriteSource(kSourceA, source); }
QazStatus VexaDualLinkInWidget::GetVideoSourceLinkA(VexaVideoSource& source) { return ReadSource(kSourceA, source); }

QazStatus VexaDualLinkInWidget::SetVideoSourceLinkB(VexaVideoSource source) { return WriteSource(kSourceB, source); }
QazStatus VexaDualLinkInWidget::GetVideoSourceLinkB(VexaVideoSource& source) { return ReadSource(kSourceB, source); }

QazStatus VexaDualLinkInWidget::TranslateVideoSource(const VexaVideoSource& source, uint32_t& select) {
  return EncodeSource(source, select);
}

QazStatus VexaDualLinkInWidget::BuildRegisterIndex() {
  Describe(kControl, {kLayout.mapping, kChromaType, kLayout.bypass, kReset, kLevel});
  Describe(kLengths, {kLayout.activeLength, kLineLength});
  Describe(kLayout.blank, {kLayout.chromaBlank, kLayout.lumaBlank});
  Describe(kRgbaBlank, {kRgbBlank, kAlphaBlank});
  Describe(kSelect, {kSourceA, kSourceB});
  Describe(kVideoFormat);
  return QAZ_STATUS_SUCCESS;
}
