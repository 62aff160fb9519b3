/*
 * Adds a frame interrupt, an E-to-E flag and an output delay to the base sync generator. The
 * setters save their values in virtual registers first, and the setup steps read them back from
 * there, so storing has to come before setup. A change of configuration or reference runs both
 * setup steps through FollowConfiguration, while a change of the flag or the delay runs only the
 * output timing.
 */
#include "vexa/widgets/sync/sync_generator_v3_widget.h"

#include "vexa/widgets/sync/output_timing.h"
#include "vexa/widgets/sync/sync_generator_registers.h"

using namespace vexa::sync_generator;

QazStatus VexaSyncGeneratorV3Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaSyncGeneratorWidget::Initialize(control, instance));
  // Both features are needed, one for the interrupt channel and one for its line offset. Without
  // them mInterruptControl stays null, and SetupInterrupt then succeeds without doing anything.
  if (!HasInstance(VEXA_Feature_SyncGeneratorWidgetInterruptIndex) ||
      !HasInstance(VEXA_Feature_SyncGeneratorWidgetInterruptOffset)) {
    return QAZ_STATUS_SUCCESS;
  }
  mInterruptControl = std::make_unique<VexaInterruptControlWidget>();
  VEXA_TRY(
      mInterruptControl->Initialize(control, FeatureValue(VEXA_Feature_SyncGeneratorWidgetInterruptIndex, instance)));
  mInterruptLineOffset = FeatureValue(VEXA_Feature_SyncGeneratorWidgetInterruptOffset, instance);
  mInterruptPresent = true;
  return QAZ_STATUS_SUCCESS;
}

// Does not call the base version, so the two delay registers are not written here. The flag and
// the delays have to be cleared before FollowConfiguration, which reads them.
QazStatus VexaSyncGeneratorV3Widget::InitializeHardware() {
  VEXA_TRY(StoreConfiguration({}, {}));
  VEXA_TRY(mVirtualBank.WriteEach({{kEtoE, false}, {kDelayLines, 0}, {kDelayPixels, 0}}));
  return FollowConfiguration();
}

QazStatus VexaSyncGeneratorV3Widget::SetReferenceSource(VexaSyncGeneratorReferenceSource source) {
  VEXA_TRY(VexaSyncGeneratorWidget::SetReferenceSource(source));
  return FollowConfiguration();
}

QazStatus VexaSyncGeneratorV3Widget::SetConfiguration(const VexaVideoConfiguration* configuration,
                                                      const VexaSDITransport* transport, bool etoe) {
  // Comes before the flag is written, so that a null configuration changes nothing.
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(mVirtualBank.Write(kEtoE, etoe));
  // The base ignores its last argument; the flag is already stored.
  VEXA_TRY(VexaSyncGeneratorWidget::SetConfiguration(configuration, transport, false));
  return FollowConfiguration();
}

QazStatus VexaSyncGeneratorV3Widget::FollowConfiguration() {
  VEXA_TRY(SetupOutputTiming());
  return SetupInterrupt();
}

QazStatus VexaSyncGeneratorV3Widget::SetEtoEModeTiming(bool etoe) {
  VEXA_TRY(mVirtualBank.Write(kEtoE, etoe));
  return SetupOutputTiming();
}

QazStatus VexaSyncGeneratorV3Widget::GetEtoEModeTiming(bool& etoe) { return mVirtualBank.Read(kEtoE, etoe); }

QazStatus VexaSyncGeneratorV3Widget::SetOutputDelay(int lines, int pixels) {
  VEXA_TRY(mVirtualBank.WriteEach({{kDelayLines, lines}, {kDelayPixels, pixels}}));
  return SetupOutputTiming();
}

QazStatus VexaSyncGeneratorV3Widget::GetOutputDelay(int& lines, int& pixels) {
  VEXA_TRY(mVirtualBank.Read(kDelayLines, lines));
  return mVirtualBank.Read(kDelayPixels, pixels);
}

QazStatus VexaSyncGeneratorV3Widget::GetInterruptControlIndex(uint32_t& index) {
  if (!mInterruptControl) return QAZ_STATUS_FAIL;
  index = mInterruptControl->GetIndex();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSyncGeneratorV3Widget::SetupInterrupt() {
  if (!mInterruptControl) return QAZ_STATUS_SUCCESS;
  VexaVideoConfiguration configuration;
  VexaSDITransport transport;
  VEXA_TRY(LoadConfiguration(configuration, transport));

  QazStatus status = mInterruptControl->SetConfiguration(&configuration, &transport, mInterruptLineOffset);
  // Only QAZ_STATUS_BAD_PARAM leads to the fallback; any other failure goes to the caller. The
  // fallback overwrites local copies, so the stored configuration stays as it was.
  if (status == QAZ_STATUS_BAD_PARAM) {
    constexpr VexaVideoFormat kFallback = VEXA_VideoFormat_1920x1080i_2997;
    std::ignore = configuration.SetDefaultFormat(kFallback);
    transport.SetDefaultFormat(kFallback, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
    status = mInterruptControl->SetConfiguration(&configuration, &transport, mInterruptLineOffset);
  }
  VEXA_TRY(status);
  return vexa::SuccessUnlessFailed(mInterruptControl->SetInterruptEnable(mInterruptPresent));
}

QazStatus VexaSyncGeneratorV3Widget::SetupOutputTiming() {
  bool etoe = false;
  uint32_t clocks = 0;
  VEXA_TRY(GetEtoEModeTiming(etoe));
  // Done with or without E-to-E, so a delay that cannot be turned into clocks makes SetOutputDelay
  // fail, although the delay is stored by then.
  VEXA_TRY(CalculateOutputDelay(clocks));
  if (!etoe) return QAZ_STATUS_SUCCESS;

  VexaVideoConfiguration configuration;
  VexaSDITransport transport;
  return LoadConfiguration(configuration, transport);
}

QazStatus VexaSyncGeneratorV3Widget::CalculateOutputDelay(uint32_t& clocks) {
  int lines = 0;
  int pixels = 0;
  VEXA_TRY(GetOutputDelay(lines, pixels));
  VexaSDITransport transport;
  // The transport is needed only to give lines and pixels a length in time, so a delay of 0 and 0
  // does without the read.
  if (lines != 0 || pixels != 0) VEXA_TRY(LoadState(&transport, kTransport));

  // A frame rate with a zero in either part gives no frame length to count in; the delay is then 0
  // clocks and the call still succeeds.
  if (transport.GetVideoFrameRateScale() != 0 && transport.GetVideoFrameRateDuration() != 0) {
    return vexa::sync::DelayToOffset(transport, lines, pixels, 0, clocks);
  }
  clocks = 0;
  return QAZ_STATUS_SUCCESS;
}
