/*
 * Sets and reads back the layer order, background matte, pixel format and video and key inputs of
 * a mixer keyer. Initialize binds the register bank that the other calls work through, so it comes
 * first. Enumerations pass through the code tables and video sources through the source helpers,
 * while matte values go to their fields as they are. Inputs can be set one by one or, with
 * SetInputSelects, in a single write that also covers the key bus bits.
 */
#include "vexa/widgets/pipeline/mixer_keyer_widget.h"

#include <utility>

#include "vexa/widgets/pipeline/mixer_keyer_registers.h"

using namespace vexa::mixer_keyer;

namespace {

// Null marks a layer outside the three listed; both callers turn it into QAZ_STATUS_RANGE before
// using the bank.
const vexa::Field* FieldOf(VexaMixerKeyerLayer layer) {
  switch (layer) {
    case VEXA_MixerKeyerLayer_Top:
      return &kTopLayer;
    case VEXA_MixerKeyerLayer_Middle:
      return &kMiddleLayer;
    case VEXA_MixerKeyerLayer_Bottom:
      return &kBottomLayer;
    default:
      return nullptr;
  }
}

// A failed read returns its own status; a good one still ends in QAZ_STATUS_UNSUPPORTED, and the
// code read is dropped.
QazStatus RefuseAfterReading(const vexa::RegisterBank& bank, const vexa::Field& keyBus) {
  uint32_t code = 0;
  VEXA_TRY(bank.Read(keyBus, code));
  return QAZ_STATUS_UNSUPPORTED;
}

}  // namespace

QazStatus VexaMixerKeyerWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  // BindRegisters receives only the feature, so the base class has to take the control and
  // instance first.
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_MixerKeyerWidget);
}

QazStatus VexaMixerKeyerWidget::SetSourcePrioritySelect(VexaMixerKeyerLayer layer, VexaMixerKeyerLayerSelect select) {
  const vexa::Field* field = FieldOf(layer);
  return field != nullptr ? mBank.WriteCode(*field, kSelectCodes, select, QAZ_STATUS_RANGE) : QAZ_STATUS_RANGE;
}

QazStatus VexaMixerKeyerWidget::GetSourcePrioritySelect(VexaMixerKeyerLayer layer, VexaMixerKeyerLayerSelect& select) {
  const vexa::Field* field = FieldOf(layer);
  if (field == nullptr) return QAZ_STATUS_RANGE;
  const QazStatus status = mBank.ReadCode(*field, kSelectCodes, select, QAZ_STATUS_RANGE);
  // Any status that does not count as failed is returned as plain QAZ_STATUS_SUCCESS, whereas
  // GetPixelFormat passes its status on unchanged.
  return QazFailed(status) ? status : QAZ_STATUS_SUCCESS;
}

QazStatus VexaMixerKeyerWidget::SetBackgroundMatteGeneratorLuma(uint16_t y) { return mBank.Write(kMatteY, y); }
QazStatus VexaMixerKeyerWidget::GetBackgroundMatteGeneratorLuma(uint16_t& y) { return mBank.Read(kMatteY, y); }

// Cr comes before Cb here. Both are uint16_t, so swapped arguments still compile.
QazStatus VexaMixerKeyerWidget::SetBackgroundMatteGeneratorChroma(uint16_t cr, uint16_t cb) {
  return mBank.Exact().WriteEach({{kMatteCr, cr}, {kMatteCb, cb}});
}

QazStatus VexaMixerKeyerWidget::GetBackgroundMatteGeneratorChroma(uint16_t& cr, uint16_t& cb) {
  // If this read fails, cb is left untouched.
  VEXA_TRY(mBank.Read(kMatteCr, cr));
  return mBank.Read(kMatteCb, cb);
}

QazStatus VexaMixerKeyerWidget::SetBackgroundMatteGeneratorRGB(const uint16_t& red, const uint16_t& green,
                                                               const uint16_t& blue) {
  // No colour conversion takes place: red goes to the Y field, green to Cb and blue to Cr, so blue
  // is the first argument below. If the chroma call fails, the luma call has already been made.
  VEXA_TRY(SetBackgroundMatteGeneratorLuma(red));
  return SetBackgroundMatteGeneratorChroma(blue, green);
}

QazStatus VexaMixerKeyerWidget::GetBackgroundMatteGeneratorRGB(uint16_t& red, uint16_t& green, uint16_t& blue) {
  VEXA_TRY(GetBackgroundMatteGeneratorLuma(red));
  return GetBackgroundMatteGeneratorChroma(blue, green);
}

QazStatus VexaMixerKeyerWidget::SetPixelFormat(const VexaMixerKeyerPixelFormat& format) {
  return mBank.WriteCode(kPixelFormat, kFormatCodes, format, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaMixerKeyerWidget::GetPixelFormat(VexaMixerKeyerPixelFormat& format) {
  return mBank.ReadCode(kPixelFormat, kFormatCodes, format, QAZ_STATUS_BAD_PARAM);
}

// The key bus setters refuse every value without touching the register.
QazStatus VexaMixerKeyerWidget::SetBgKeySourceBus(const VexaMixerKeyerKeySourceBus&) { return QAZ_STATUS_BAD_PARAM; }
QazStatus VexaMixerKeyerWidget::SetFgKeySourceBus(const VexaMixerKeyerKeySourceBus&) { return QAZ_STATUS_BAD_PARAM; }

// The argument is never assigned, so the caller's variable keeps its old value.
QazStatus VexaMixerKeyerWidget::GetBgKeySourceBus(VexaMixerKeyerKeySourceBus&) {
  return RefuseAfterReading(mBank, kBgKeyBus);
}

QazStatus VexaMixerKeyerWidget::GetFgKeySourceBus(VexaMixerKeyerKeySourceBus&) {
  return RefuseAfterReading(mBank, kFgKeyBus);
}

QazStatus VexaMixerKeyerWidget::SetBgVideo_InputSelect(const VexaVideoSource& source) {
  return WriteSource(kBgVideo, source);
}

// The field passed for a key is the seven select bits, without the bus bit above them.
QazStatus VexaMixerKeyerWidget::SetBgKey_InputSelect(const VexaVideoSource& source) {
  return WriteSource(kBgKey, source);
}

QazStatus VexaMixerKeyerWidget::SetFgVideo_InputSelect(const VexaVideoSource& source) {
  return WriteSource(kFgVideo, source);
}

QazStatus VexaMixerKeyerWidget::SetFgKey_InputSelect(const VexaVideoSource& source) {
  return WriteSource(kFgKey, source);
}

QazStatus VexaMixerKeyerWidget::GetBgVideo_InputSelect(VexaVideoSource& source) { return ReadSource(kBgVideo, source); }
QazStatus VexaMixerKeyerWidget::GetBgKey_InputSelect(VexaVideoSource& source) { return ReadSource(kBgKey, source); }
QazStatus VexaMixerKeyerWidget::GetFgVideo_InputSelect(VexaVideoSource& source) { return ReadSource(kFgVideo, source); }
QazStatus VexaMixerKeyerWidget::GetFgKey_InputSelect(VexaVideoSource& source) { return ReadSource(kFgKey, source); }

QazStatus VexaMixerKeyerWidget::SetInputSelects(const VexaVideoSource& bgVideo, const VexaVideoSource& bgKey,
                                                const VexaVideoSource& fgVideo, const VexaVideoSource& fgKey) {
  // The four inputs take eight bits each and fill the register, so the word starts at zero and
  // needs no read of the old value.
  uint32_t word = 0;
  for (const auto& [select, source] :
       {std::pair{kBgVideo, bgVideo}, {kBgKey, bgKey}, {kFgVideo, fgVideo}, {kFgKey, fgKey}}) {
    uint32_t code = 0;
    // A source that cannot be encoded ends the call before the write, so the register keeps all
    // its old inputs.
    VEXA_TRY(EncodeSource(source, code));
    word |= code << select.shift;  // Unmasked, so that a key's code reaches the key bus bit.
  }
  // Codes 0x11 for background video, 0x85 for background key, 0x22 for foreground video and 0x03
  // for foreground key give 0x22031185, with the background key bus bit set.
  return mBank.Write(kInputSelect, word);
}

// A field added to the register header must also be listed here to be described in the index.
QazStatus VexaMixerKeyerWidget::BuildRegisterIndex() {
  Describe(kPriority, {kTopLayer, kMiddleLayer, kBottomLayer, kPixelFormat});
  Describe(kMatteLuma, {kMatteY});
  Describe(kMatteChroma, {kMatteCb, kMatteCr});
  Describe(kInputSelect, {kBgKey, kBgKeyBus, kBgVideo, kFgKey, kFgKeyBus, kFgVideo});
  return QAZ_STATUS_SUCCESS;
}
