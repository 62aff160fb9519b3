/*
 * Gives access to the keyer's opacity, alpha override and two inputs, each setter and getter pair
 * working on one register field. Initialize binds the registers and has to succeed first.
 */
#include "vexa/widgets/pipeline/simple_keyer_widget.h"

#include "vexa/widgets/pipeline/simple_keyer_registers.h"

using namespace vexa::simple_keyer;

QazStatus VexaSimpleKeyerWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_SimpleKeyerWidget);
}

// The field is eight bits wide, so each uint8_t value fits without a range check.
QazStatus VexaSimpleKeyerWidget::SetKeyOpacity(const uint8_t& opacity) { return mBank.Write(kOpacity, opacity); }
QazStatus VexaSimpleKeyerWidget::GetKeyOpacity(uint8_t& opacity) { return mBank.Read(kOpacity, opacity); }

QazStatus VexaSimpleKeyerWidget::SetForegroundAlphaOverrideEnabled(const bool& enabled) {
  return mBank.Write(kOverrideEnable, enabled);
}

QazStatus VexaSimpleKeyerWidget::GetForegroundAlphaOverrideEnabled(bool& enabled) {
  return mBank.Read(kOverrideEnable, enabled);
}

// Sets the level only; the override takes effect through SetForegroundAlphaOverrideEnabled, so the
// two can be set in either order.
QazStatus VexaSimpleKeyerWidget::SetForegroundAlphaOverrideAlpha(const uint8_t& alpha) {
  return mBank.Write(kOverrideLevel, alpha);
}

QazStatus VexaSimpleKeyerWidget::GetForegroundAlphaOverrideAlpha(uint8_t& alpha) {
  return mBank.Read(kOverrideLevel, alpha);
}

// Sources go through WriteSource and ReadSource because a VexaVideoSource is not itself the number
// that the select field holds.
QazStatus VexaSimpleKeyerWidget::SetForegroundInputSelect(const VexaVideoSource& source) {
  return WriteSource(kForeground, source);
}

QazStatus VexaSimpleKeyerWidget::GetForegroundInputSelect(VexaVideoSource& source) {
  return ReadSource(kForeground, source);
}

QazStatus VexaSimpleKeyerWidget::SetBackgroundInputSelect(const VexaVideoSource& source) {
  return WriteSource(kBackground, source);
}

QazStatus VexaSimpleKeyerWidget::GetBackgroundInputSelect(VexaVideoSource& source) {
  return ReadSource(kBackground, source);
}

// Lists each register's fields from the lowest bits up; new fields must be added here to be
// described.
QazStatus VexaSimpleKeyerWidget::BuildRegisterIndex() {
  Describe(kOpacityControl, {kOpacity});
  Describe(kAlphaOverride, {kOverrideLevel, kOverrideEnable});
  Describe(kInputSelect, {kBackground, kForeground});
  return QAZ_STATUS_SUCCESS;
}
