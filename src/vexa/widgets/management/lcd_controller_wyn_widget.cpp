#include "vexa/widgets/management/lcd_controller_wyn_widget.h"

#include "vexa/widgets/management/lcd_controller_wyn_registers.h"

using namespace vexa::lcd_controller_wyn;

namespace {

using Widget = VexaLcdControllerWynWidget;

constexpr auto kRateCodes = vexa::MakeCodeTable<VexaVideoRate>({
    {VEXA_VideoRate_6000, 1},
    {VEXA_VideoRate_5994, 2},
    {VEXA_VideoRate_5000, 8},
});

}  // namespace

QazStatus Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_LcdControllerWynWidget);
}

QazStatus Widget::SetMipiReset(bool reset) { return mBank.Write(kMipiReset, reset); }
QazStatus Widget::GetMipiReset(bool& reset) { return mBank.Read(kMipiReset, reset); }
QazStatus Widget::SetFreezeFramePtrs(bool frozen) { return mBank.Write(kFreeze, frozen); }
QazStatus Widget::GetFreezeFramePtrs(bool& frozen) { return mBank.Read(kFreeze, frozen); }
QazStatus Widget::SetMemoryWriteEnable(bool on) { return mBank.Write(kMemoryWrite, on); }
QazStatus Widget::GetMemoryWriteEnable(bool& on) { return mBank.Read(kMemoryWrite, on); }
QazStatus Widget::SetMemoryReadEnable(bool on) { return mBank.Write(kMemoryRead, on); }
QazStatus Widget::GetMemoryReadEnable(bool& on) { return mBank.Read(kMemoryRead, on); }
QazStatus Widget::SetMixerForceBlackBackground(bool black) { return mBank.Write(kBlackBackground, black); }
QazStatus Widget::GetMixerForceBlackBackground(bool& black) { return mBank.Read(kBlackBackground, black); }
QazStatus Widget::SetMixerForceBlackOutput(bool black) { return mBank.Write(kBlackOutput, black); }
QazStatus Widget::GetMixerForceBlackOutput(bool& black) { return mBank.Read(kBlackOutput, black); }
QazStatus Widget::SetLcdType(uint8_t type) { return mBank.Write(kLcdType, type); }
QazStatus Widget::GetLcdType(uint8_t& type) { return mBank.Read(kLcdType, type); }
QazStatus Widget::SetMipiTestGeneratorEnable(bool on) { return mBank.Write(kTestGenerator, on); }
QazStatus Widget::GetMipiTestGeneratorEnable(bool& on) { return mBank.Read(kTestGenerator, on); }
QazStatus Widget::SetVideoTiming(uint32_t offset) { return mBank.Write(kOffset, offset); }
QazStatus Widget::GetVideoTiming(uint32_t& offset) { return mBank.Read(kOffset, offset); }
QazStatus Widget::GetLcdId(uint8_t& id) { return mBank.Read(kLcdId, id); }
QazStatus Widget::GetDcsXferDone(uint8_t& done) { return mBank.Read(kDcsXferDone, done); }
QazStatus Widget::GetDcsDoneSwitch(uint8_t& done) { return mBank.Read(kDcsDoneSwitch, done); }
QazStatus Widget::SetBacklightBrightness(uint32_t level) { return mBank.Write(kBrightness, level); }
QazStatus Widget::GetBacklightBrightness(uint32_t& level) { return mBank.Read(kBrightness, level); }
QazStatus Widget::SetBacklightMode(bool on) { return mBank.Write(kBacklight, on); }
QazStatus Widget::GetBacklightMode(bool& on) { return mBank.Read(kBacklight, on); }
QazStatus Widget::SetSourceXptDirect(uint8_t select) { return mBank.Write(kSource, select); }
QazStatus Widget::GetSourceXptDirect(uint8_t& select) { return mBank.Read(kSource, select); }

QazStatus Widget::SetFrameRate(VexaVideoRate rate) {
  return mBank.WriteCode(kOutputRate, kRateCodes, rate, QAZ_STATUS_RANGE);
}

QazStatus Widget::GetFrameRate(VexaVideoRate& rate) {
  rate = VEXA_VideoRate_Unknown;
  return mBank.ReadCodeOr(kOutputRate, kRateCodes, rate, VEXA_VideoRate_Unknown);
}

QazStatus Widget::SetSource(VexaVideoSource source) {
  uint32_t select = 0;
  VEXA_TRY(EncodeSource(source, select));
  return SetSourceXptDirect(static_cast<uint8_t>(select));
}

QazStatus Widget::GetSource(VexaVideoSource& source) {
  uint8_t select = 0;
  VEXA_TRY(GetSourceXptDirect(select));
  return DecodeSource(select, source);
}

QazStatus Widget::BuildRegisterIndex() {
  Describe(kMode, {kMipiReset, kFreeze, kMemoryWrite, kBlackBackground, kBlackOutput, kMemoryRead, kInputStandard,
                   kInput2K, kInputRate, kInputPsf, kOutputRate, kLcdType, kTestGenerator});
  Describe(kTiming, {kOffset});
  Describe(kStatus, {kLcdId, kDcsXferDone, kDcsDoneSwitch});
  Describe(kDisplay, {kBrightness, kBacklight});
  Describe(kSourceSel, {kSource});
  return QAZ_STATUS_SUCCESS;
}
