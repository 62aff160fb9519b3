#include "vexa/widgets/pipeline/vexa_to_axi4s_widget.h"

#include "vexa/widgets/limited_write.h"
#include "vexa/widgets/pipeline/axi4s_registers.h"
#include "vexa/widgets/pipeline/listed_field.h"

using namespace vexa::axi4s;
using namespace vexa::axi4s::output;

VexaVexaToAxi4sWidget::VexaVexaToAxi4sWidget() : Axi4sBridge(k420) {}

QazStatus VexaVexaToAxi4sWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_VexaToAxi4sWidget);
}

QazStatus VexaVexaToAxi4sWidget::SetPixelFormat(VexaVexaToAxi4sPixelFormat format) {
  return WriteListed(mBank, kPixelFormat, format, VEXA_VexaToAxi4sPixelFormat_Invalid);
}

QazStatus VexaVexaToAxi4sWidget::GetPixelFormat(VexaVexaToAxi4sPixelFormat& format) {
  return ReadListed(mBank, kPixelFormat, format, VEXA_VexaToAxi4sPixelFormat_Invalid);
}

QazStatus VexaVexaToAxi4sWidget::SetBitDepth(VexaVexaToAxi4sBitDepth depth) {
  return WriteListed(mBank, kBitDepth, depth, VEXA_VexaToAxi4sBitDepth_Invalid);
}

QazStatus VexaVexaToAxi4sWidget::GetBitDepth(VexaVexaToAxi4sBitDepth& depth) {
  return ReadListed(mBank, kBitDepth, depth, VEXA_VexaToAxi4sBitDepth_Invalid);
}

QazStatus VexaVexaToAxi4sWidget::SetAxiOutEnable(bool enable) { return mBank.Write(kOutputEnable, enable); }
QazStatus VexaVexaToAxi4sWidget::GetAxiOutEnable(bool& enable) { return mBank.Straight().Read(kOutputEnable, enable); }

QazStatus VexaVexaToAxi4sWidget::SetBlankingRegeneratorEnable(bool enable) { return mBank.Write(kRegenEnable, enable); }

QazStatus VexaVexaToAxi4sWidget::GetBlankingRegeneratorEnable(bool& enable) {
  return mBank.Straight().Read(kRegenEnable, enable);
}

QazStatus VexaVexaToAxi4sWidget::SetBlkgRegenVideoTransport(VexaVexaToAxi4sVideoTransport transport) {
  return WriteListed(mBank, kRegenTransport, transport, VEXA_VexaToAxi4sVideoTransport_Invalid);
}

QazStatus VexaVexaToAxi4sWidget::GetBlkgRegenVideoTransport(VexaVexaToAxi4sVideoTransport& transport) {
  return ReadListed(mBank, kRegenTransport, transport, VEXA_VexaToAxi4sVideoTransport_Invalid);
}

QazStatus VexaVexaToAxi4sWidget::SetBlkgRegenActiveLines(uint32_t lines) {
  return WriteLimited(mBank, kRegenActiveLines, lines);
}

QazStatus VexaVexaToAxi4sWidget::GetBlkgRegenActiveLines(uint32_t& lines) {
  return mBank.Read(kRegenActiveLines, lines);
}

QazStatus VexaVexaToAxi4sWidget::SetBlkgRegenField1BlkgLines(uint32_t lines) {
  return WriteLimited(mBank, kRegenField1Lines, lines);
}

QazStatus VexaVexaToAxi4sWidget::GetBlkgRegenField1BlkgLines(uint32_t& lines) {
  return mBank.Read(kRegenField1Lines, lines);
}

QazStatus VexaVexaToAxi4sWidget::SetBlkgRegenField2BlkgLines(uint32_t lines) {
  return WriteLimited(mBank, kRegenField2Lines, lines);
}

QazStatus VexaVexaToAxi4sWidget::GetBlkgRegenField2BlkgLines(uint32_t& lines) {
  return mBank.Read(kRegenField2Lines, lines);
}

QazStatus VexaVexaToAxi4sWidget::GetIrqLatencyDropFrameCount(uint32_t& count) { return mBank.Read(kIrqDrops, count); }
QazStatus VexaVexaToAxi4sWidget::ResetIrqLatencyDropFrameCount() { return mBank.Write(kDebug.reg, 0); }

QazStatus VexaVexaToAxi4sWidget::GetAxiStreamGapDropFrameCount(uint32_t& count) { return mBank.Read(kGapDrops, count); }

QazStatus VexaVexaToAxi4sWidget::ResetAxiStreamGapDropFrameCount() { return mBank.Write(kDebug2, 0); }
QazStatus VexaVexaToAxi4sWidget::GetInputVideoFrameCount(uint32_t& count) { return mBank.Read(kInputFrames, count); }

QazStatus VexaVexaToAxi4sWidget::SetVideoSource(VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY_EXACT(EncodeSource(source, code));
  return SetVexaToAxi4sInputSelect(static_cast<uint8_t>(code));
}

QazStatus VexaVexaToAxi4sWidget::GetVideoSource(VexaVideoSource& source) {
  uint8_t code = 0;
  VEXA_TRY(GetVexaToAxi4sInputSelect(code));
  return DecodeSource(code, source);
}

QazStatus VexaVexaToAxi4sWidget::SetVexaToAxi4sInputSelect(uint8_t code) { return mBank.Write(kSource, code); }
QazStatus VexaVexaToAxi4sWidget::GetVexaToAxi4sInputSelect(uint8_t& code) { return mBank.Read(kSource, code); }

QazStatus VexaVexaToAxi4sWidget::BuildRegisterIndex() {
  Describe(kMode, {kPixelFormat, kBitDepth, kOutputEnable, kReset, kBadFormat, kFifoOverflow, kFifoUnderflow});
  Describe(kMode2);
  Describe(kRegenerator, {kRegenEnable, kRegenTransport, kRegenActiveLines, kRegenField2Lines, kRegenField1Lines});
  Describe(k420.reg, {k420.enable, k420.transport, k420.interpolator, k420.bypass, k420.present});
  Describe(kDebug.reg, {kDebug.frameCount, kDebug.ready, kDebug.valid, kIrqDrops});
  Describe(kDebug2, {kLongestGap, kGapDrops});
  Describe(kFrameCounter, {kInputFrames});
  Describe(kInputSelect, {kSource});
  return QAZ_STATUS_SUCCESS;
}
