#include "vexa/widgets/sdi/dual_link_widget.h"

#include "vexa/widgets/sdi/dual_link_registers.h"
#include "vexa/widgets/sdi_signal.h"

using namespace vexa;
using namespace vexa::dual_link;

QazStatus VexaDualLinkWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  if (!HasInstance(mLayout.virtualFeature)) return QAZ_STATUS_NO_FEATURE;
  VEXA_TRY(BindRegisters(mLayout.feature));
  BindVirtualRegisters(mLayout.virtualFeature);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDualLinkWidget::ProgramMapping(const MapRow& row) {
  VEXA_TRY(SetBypass(!row.mapping));
  return row.mapping ? SetMappingType(*row.mapping) : QAZ_STATUS_SUCCESS;
}

QazStatus VexaDualLinkWidget::ProgramLevel(const MapRow& row) {
  return row.level ? Set3GLevelSelect(*row.level) : QAZ_STATUS_SUCCESS;
}

QazStatus VexaDualLinkWidget::StoreFormat(const VexaVideoConfiguration& configuration) {
  return mVirtualBank.Write(kVideoFormat, sdi::FormatOf(configuration));
}

QazStatus VexaDualLinkWidget::GetVideoFormat(VexaVideoFormat& format) {
  format = VEXA_VideoFormat_Unknown;
  return mVirtualBank.Read(kVideoFormat, format);
}

QazStatus VexaDualLinkWidget::Set3GLevelSelect(VexaSDIIO3GLevel level) {
  return mBank.WriteCode(kLevel, sdi::kLevelCodes, level, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaDualLinkWidget::Get3GLevelSelect(VexaSDIIO3GLevel& level) {
  return mBank.ReadCode(kLevel, sdi::kLevelCodes, level, QAZ_STATUS_FAIL);
}

QazStatus VexaDualLinkWidget::SetMappingType(VexaDualLinkMappingType mapping) {
  return mBank.WriteCode(mLayout.mapping, kMappingCodes, mapping, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaDualLinkWidget::GetMappingType(VexaDualLinkMappingType& mapping) {
  return mBank.ReadCode(mLayout.mapping, kMappingCodes, mapping, QAZ_STATUS_FAIL);
}

QazStatus VexaDualLinkWidget::SetBypass(bool bypass) { return mBank.Write(mLayout.bypass, bypass); }
QazStatus VexaDualLinkWidget::GetBypass(bool& bypassed) { return mBank.Read(mLayout.bypass, bypassed); }

QazStatus VexaDualLinkWidget::SetActivePortionLength(uint32_t samples) {
  return mBank.Write(mLayout.activeLength, samples);
}

QazStatus VexaDualLinkWidget::GetActivePortionLength(uint32_t& samples) {
  return mBank.Read(mLayout.activeLength, samples);
}

QazStatus VexaDualLinkWidget::SetBlankingChromaValue(uint16_t value) { return mBank.Write(mLayout.chromaBlank, value); }
QazStatus VexaDualLinkWidget::GetBlankingChromaValue(uint16_t& value) { return mBank.Read(mLayout.chromaBlank, value); }

QazStatus VexaDualLinkWidget::SetBlankingLumaValue(uint16_t value) { return mBank.Write(mLayout.lumaBlank, value); }
QazStatus VexaDualLinkWidget::GetBlankingLumaValue(uint16_t& value) { return mBank.Read(mLayout.lumaBlank, value); }
