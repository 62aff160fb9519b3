/*
 * Turns a picture format and a signal type into a DAC mode, writes it as a hardware code, and
 * reads it back. A setter goes from the format through kSelections to a mode, then through
 * TranslateToHardwareDACMode to the register; a getter or a check takes the reverse path. The
 * protected helpers do this for a given DAC, so that derived outputs add little more than the
 * choice of DAC. Apart from the feature that places the block, the class keeps no picture state of
 * its own, and the answers come from the registers.
 */
#include "vexa/widgets/analog/analog_video_out_widget.h"

#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/analog/analog_video_out_modes.h"
#include "vexa/widgets/analog/analog_video_out_registers.h"

using namespace vexa::analog_out;

QazStatus VexaAnalogVideoOutWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  // The registers are bound only after the base class has accepted the device and the instance.
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(mFeature);
}

QazStatus VexaAnalogVideoOutWidget::SetSourceConfiguration(const VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // A frame duration of 1 sets the flag. Any other clears it, such as the 1001 of 30000/1001.
  return mBank.Write(kIntegerRate, VexaInternalTransport(configuration).GetVideoFrameRateDuration() == 1);
}

QazStatus VexaAnalogVideoOutWidget::SetDACMode(VexaAnalogVideoOutDACMode mode) { return WriteMode(kDac1, mode); }
QazStatus VexaAnalogVideoOutWidget::GetDACMode(VexaAnalogVideoOutDACMode& mode) { return ReadMode(kDac1, mode); }
QazStatus VexaAnalogVideoOutWidget::SetDAC2Mode(VexaAnalogVideoOutDACMode mode) { return WriteMode(kDac2, mode); }
QazStatus VexaAnalogVideoOutWidget::GetDAC2Mode(VexaAnalogVideoOutDACMode& mode) { return ReadMode(kDac2, mode); }

QazStatus VexaAnalogVideoOutWidget::WriteMode(Dac dac, VexaAnalogVideoOutDACMode mode) {
  _VexaAnalogVideoOutRegister code{};
  // Translating first means that a refused mode, such as None, leaves the register as it was. The
  // translation is virtual, so an override also governs what is written here.
  VEXA_TRY(TranslateToHardwareDACMode(mode, code));
  return mBank.Write(dac == kDac1 ? kDacMode : kDac2Mode, code);
}

QazStatus VexaAnalogVideoOutWidget::ReadMode(Dac dac, VexaAnalogVideoOutDACMode& mode) {
  _VexaAnalogVideoOutRegister code{};
  VEXA_TRY(mBank.Read(dac == kDac1 ? kDacMode : kDac2Mode, code));
  return TranslateFromHardwareDACMode(code, mode);
}

QazStatus VexaAnalogVideoOutWidget::SetForceBlack(bool black) { return mBank.Write(kForceBlack, black); }
QazStatus VexaAnalogVideoOutWidget::GetForceBlack(bool& black) { return mBank.Read(kForceBlack, black); }

QazStatus VexaAnalogVideoOutWidget::SetUseRGB(bool rgb) { return mBank.Write(kUseRgb, rgb); }
QazStatus VexaAnalogVideoOutWidget::GetUseRGB(bool& rgb) { return mBank.Read(kUseRgb, rgb); }

QazStatus VexaAnalogVideoOutWidget::SetIntegerRate(bool integer) { return mBank.Write(kIntegerRate, integer); }
QazStatus VexaAnalogVideoOutWidget::GetIntegerRate(bool& integer) { return mBank.Read(kIntegerRate, integer); }

QazStatus VexaAnalogVideoOutWidget::SetVideoSource(VexaVideoSource source) { return WriteSource(kSource, source); }
QazStatus VexaAnalogVideoOutWidget::GetVideoSource(VexaVideoSource& source) { return ReadSource(kSource, source); }

QazStatus VexaAnalogVideoOutWidget::GetComponentDACModeForVideoFormat(VexaVideoFormat format,
                                                                      VexaAnalogComponentOutType type,
                                                                      VexaAnalogVideoOutDACMode& mode) {
  mode = SelectMode(format, type);
  // For 486i a type without a row counts as success with None, so callers must look at the mode as
  // well as the status.
  if (mode != VEXA_AnalogVideoOutDACMode_None || format == k486i2997) return QAZ_STATUS_SUCCESS;
  // Tells a wrong type from a hopeless format. 1080p at 25 as RGB has a SMPTE row and gives
  // QAZ_STATUS_BAD_PARAM, while Unknown is in no row and gives QAZ_STATUS_UNSUPPORTED.
  const bool producible = std::ranges::any_of(kSelections, [format](const ModeUse& use) { return use.Has(format); });
  return producible ? QAZ_STATUS_BAD_PARAM : QAZ_STATUS_UNSUPPORTED;
}

QazStatus VexaAnalogVideoOutWidget::GetCompositeDACModeForVideoFormat(VexaVideoFormat format,
                                                                      VexaAnalogCompositeOutType type,
                                                                      VexaAnalogVideoOutDACMode& mode) {
  mode = VEXA_AnalogVideoOutDACMode_None;
  // The type is ignored here, so 576i set with WithSetup reads back as NoSetup, the type of its
  // row.
  if (format == k576i2500) {
    mode = VEXA_AnalogVideoOutDACMode_Composite576i;
  } else if (format != k486i2997) {
    return QAZ_STATUS_UNSUPPORTED;
  } else if (IsComposite(type)) {
    mode = SelectMode(format, type);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAnalogVideoOutWidget::TranslateToHardwareDACMode(VexaAnalogVideoOutDACMode mode,
                                                               _VexaAnalogVideoOutRegister& code) {
  const auto found = kModeCodes.Encode(mode);
  // On failure the code becomes 0, which is also the valid code of Component480iRGB, so the status
  // alone tells the two apart.
  code = _VexaAnalogVideoOutRegister{found.value_or(0)};
  return found ? QAZ_STATUS_SUCCESS : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaAnalogVideoOutWidget::TranslateFromHardwareDACMode(_VexaAnalogVideoOutRegister code,
                                                                 VexaAnalogVideoOutDACMode& mode) {
  mode = kModeCodes.Decode(code).value_or(VEXA_AnalogVideoOutDACMode_None);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAnalogVideoOutWidget::VerifyForComponentSourceConfiguration(const VexaVideoConfiguration* configuration,
                                                                          VexaAnalogComponentOutType type,
                                                                          VexaAnalogVideoOutDACMode mode, bool& ok) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  VEXA_TRY(configuration->GetVideoFormat(format));
  // The mode picks the row, and the type and format must then both fit it. Code 14 reads as
  // Component720p60SMPTE, whose row here lists 60 but not 59.94. A mode without a row, None
  // included, gives false with success.
  const ModeUse* use = vexa::FindRow(kVerifications, &ModeUse::mode, mode);
  ok = use != nullptr && use->type == type && use->Has(format);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAnalogVideoOutWidget::AdoptPicture(const VexaVideoConfiguration* configuration, VexaVideoFormat& format) {
  // This call must come first, because its null check protects the dereference on the next line.
  // The qualified name keeps an override in a derived class from being run instead.
  VEXA_TRY(VexaAnalogVideoOutWidget::SetSourceConfiguration(configuration));
  return configuration->GetVideoFormat(format);
}

void VexaAnalogVideoOutWidget::DescribePicture(VexaVideoFormat format, VexaVideoConfiguration& configuration) {
  // GetCompositeFormat reports Unknown for a component mode or an unused code.
  if (format == VEXA_VideoFormat_Unknown) {
    configuration.SetVideoFormat(format);
  } else {
    configuration.SetDefaultFormat(format);
  }
}

QazStatus VexaAnalogVideoOutWidget::SetComponentFormat(Dac dac, VexaVideoFormat format,
                                                       VexaAnalogComponentOutType type) {
  auto mode = VEXA_AnalogVideoOutDACMode_None;
  VEXA_TRY(VexaAnalogVideoOutWidget::GetComponentDACModeForVideoFormat(format, type, mode));
  // None can arrive here with success, for 486i with a type that has no row, and is turned into an
  // error before anything is written.
  return mode != VEXA_AnalogVideoOutDACMode_None ? WriteMode(dac, mode) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaAnalogVideoOutWidget::VerifyComponent(Dac dac, const VexaVideoConfiguration* configuration,
                                                    VexaAnalogComponentOutType type, bool& ok) {
  auto mode = VEXA_AnalogVideoOutDACMode_None;
  // The mode is read from the hardware rather than remembered, so the check covers a mode set by
  // any path.
  VEXA_TRY(ReadMode(dac, mode));
  return VexaAnalogVideoOutWidget::VerifyForComponentSourceConfiguration(configuration, type, mode, ok);
}

QazStatus VexaAnalogVideoOutWidget::SetCompositeFormat(VexaVideoFormat format, VexaAnalogCompositeOutType type) {
  auto mode = VEXA_AnalogVideoOutDACMode_None;
  VEXA_TRY(VexaAnalogVideoOutWidget::GetCompositeDACModeForVideoFormat(format, type, mode));
  // Reaches None for 486i with a type outside the composite range, such as
  // VEXA_AnalogCompositeOutType_None.
  return mode != VEXA_AnalogVideoOutDACMode_None ? WriteMode(kDac1, mode) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaAnalogVideoOutWidget::GetCompositeFormat(VexaVideoFormat& format, VexaAnalogCompositeOutType& type) {
  auto mode = VEXA_AnalogVideoOutDACMode_None;
  const QazStatus read = ReadMode(kDac1, mode);
  // On failure neither output is changed.
  if (QazFailed(read)) return read;
  // kSelections serves in reverse here. Code 25 decodes to Composite480iPALM, whose row gives 486i
  // and PALM. A component row is found too, but IsComposite turns it down.
  const ModeUse* use = vexa::FindRow(kSelections, &ModeUse::mode, mode);
  const bool composite = use != nullptr && IsComposite(use->type);
  format = composite ? *use->formats.begin() : VEXA_VideoFormat_Unknown;
  type = composite ? VexaAnalogCompositeOutType{use->type} : VEXA_AnalogCompositeOutType_None;
  return read;
}

QazStatus VexaAnalogVideoOutWidget::BuildRegisterIndex() {
  Describe(kControl, {kDacMode, kDac2Mode, kForceBlack, kUseRgb, kIntegerRate});
  // kCompositeSource is described for this class too, although among the output classes here it is
  // the Velm widget that uses it.
  Describe(kSourceSelect, {kSource, kCompositeSource});
  return QAZ_STATUS_SUCCESS;
}
