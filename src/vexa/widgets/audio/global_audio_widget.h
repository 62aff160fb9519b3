#pragma once

#include "vexa/common/video/video_rate.h"
#include "vexa/device/widget.h"

class VexaVideoConfiguration;

enum VexaGlobalAudioProcessorSelect : int32_t {
  VEXA_GlobalAudioProcessor_1 = 0,
  VEXA_GlobalAudioProcessor_2 = 1,
};

/// An audio input, by its bit in the registers that have one for each.
enum VexaGlobalAudioSourceSelect : int32_t {
  VEXA_GlobalAudioSource_AES = 0,
  VEXA_GlobalAudioSource_SDI1 = 1,
  VEXA_GlobalAudioSource_SDI2 = 2,
  VEXA_GlobalAudioSource_SDI3 = 3,
  VEXA_GlobalAudioSource_SDI4 = 4,
  VEXA_GlobalAudioSource_SDI5 = 5,
  VEXA_GlobalAudioSource_SDI6 = 6,
  VEXA_GlobalAudioSource_SDI7 = 7,
  VEXA_GlobalAudioSource_SDI8 = 8,
  VEXA_GlobalAudioSource_MADIBNC = 9,
  VEXA_GlobalAudioSource_MADIFiber = 10,
};

/// Named as the register description has them for processor 1. It has them the other way round for processor 2.
enum VexaGlobalAudioToneFrequencySelect : int32_t {
  VEXA_GlobalAudioToneFrequency_400Hz = 0,
  VEXA_GlobalAudioToneFrequency_1KHz = 1,
};

/// The video whose delay the audio follows.
enum VexaGlobalAudioDelayMode : int32_t {
  VEXA_GlobalAudioDelayMode_TrackOutput = 0,
  VEXA_GlobalAudioDelayMode_TrackVP1 = 1,
  VEXA_GlobalAudioDelayMode_TrackVP2 = 2,
};

enum VexaAudioXCVTrackingMode : int32_t {
  VEXA_AudioXCVTrackingMode_Off = 0,
  VEXA_AudioXCVTrackingMode_Dolby = 1,
  VEXA_AudioXCVTrackingMode_PCM = 2,
  VEXA_AudioXCVTrackingMode_Invalid = 3,
};

enum VexaAudioOutChPair : int32_t {
  VEXA_AudioOutChPair_1_2 = 0,
  VEXA_AudioOutChPair_3_4 = 1,
  VEXA_AudioOutChPair_5_6 = 2,
  VEXA_AudioOutChPair_7_8 = 3,
  VEXA_AudioOutChPair_9_10 = 4,
  VEXA_AudioOutChPair_11_12 = 5,
  VEXA_AudioOutChPair_13_14 = 6,
  VEXA_AudioOutChPair_15_16 = 7,
};

/// What all audio channels of a board share: the two audio processors and their delay tracking, the MADI interfaces,
/// the inputs' sample-rate converters, signal presence and the source of the HDMI monitor.
///
/// A processor, tone frequency, delay mode or pair outside its enumeration gives QAZ_STATUS_BAD_PARAM, and such a
/// source QAZ_STATUS_FAIL.
class VexaGlobalAudioWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Takes the processor into reset and out again.
  virtual QazStatus Reset(VexaGlobalAudioProcessorSelect processor);

  /// The MADI interfaces, on BNC or else on fibre, belong to neither processor: these ignore that argument. A stream
  /// has 56 or 64 channels; the setter chooses for the output.
  virtual QazStatus SetChannelMode(VexaGlobalAudioProcessorSelect processor, bool bnc, bool mode56);
  virtual QazStatus EnableAllInputs();
  virtual QazStatus GetChannelMode(VexaGlobalAudioProcessorSelect processor, bool bnc, bool input, bool& mode56);
  /// The whole MADI control register, and only its channel modes and presence bits, in place.
  virtual QazStatus GetGlobalReg2(VexaGlobalAudioProcessorSelect processor, uint32_t& value);
  virtual QazStatus GetMADIStatus(uint32_t& status);
  virtual QazStatus GetMADIPresence(VexaGlobalAudioProcessorSelect processor, bool bnc, bool& present);

  virtual QazStatus SetResetState(VexaGlobalAudioProcessorSelect processor, bool reset);
  virtual QazStatus GetResetState(VexaGlobalAudioProcessorSelect processor, bool& reset);
  virtual QazStatus SetMADIResetState(VexaGlobalAudioProcessorSelect processor, bool reset);
  virtual QazStatus GetMADIResetState(VexaGlobalAudioProcessorSelect processor, bool& reset);
  virtual QazStatus SetSoftwarePhaseSync(VexaGlobalAudioProcessorSelect processor);
  virtual QazStatus SetUnMuteAll(VexaGlobalAudioProcessorSelect processor);
  virtual QazStatus SetLoopback(VexaGlobalAudioProcessorSelect processor, bool enable);
  virtual QazStatus GetLoopback(VexaGlobalAudioProcessorSelect processor, bool& enable);
  virtual QazStatus SetToneEnable(VexaGlobalAudioProcessorSelect processor, bool enable);
  virtual QazStatus GetToneEnable(VexaGlobalAudioProcessorSelect processor, bool& enable);
  virtual QazStatus SetToneFrequency(VexaGlobalAudioProcessorSelect processor,
                                     VexaGlobalAudioToneFrequencySelect frequency);
  virtual QazStatus GetToneFrequency(VexaGlobalAudioProcessorSelect processor,
                                     VexaGlobalAudioToneFrequencySelect& frequency);
  virtual QazStatus SetPhaseSyncEnable(VexaGlobalAudioProcessorSelect processor, bool enable);
  virtual QazStatus SetMeasureEnable(VexaGlobalAudioProcessorSelect processor, bool enable);
  /// 0 to 63.
  virtual QazStatus SetAESAddedDelay(VexaGlobalAudioProcessorSelect processor, uint32_t delay);

  /// One bit for each of the eight AES pairs, and the test of one such bit. After a failure the word holds what the
  /// driver answered, or 0 if nothing came back.
  virtual QazStatus GetAESPresenceArray(uint32_t& presence);
  virtual bool IsAESPresent(uint32_t pair, uint32_t presence);

  virtual QazStatus SetManualDelaySync(VexaGlobalAudioProcessorSelect processor, bool enable);
  virtual QazStatus SetDelayMode(VexaGlobalAudioProcessorSelect processor, VexaGlobalAudioDelayMode mode);
  virtual QazStatus SetStereoDelayMode(VexaGlobalAudioProcessorSelect processor, bool enable);
  virtual QazStatus SetAudioXCVTrackingMode(VexaGlobalAudioProcessorSelect processor, VexaAudioXCVTrackingMode mode);
  virtual QazStatus SetAddDropSyncEnable(VexaGlobalAudioProcessorSelect processor, bool enable);
  virtual QazStatus SetDolbyFramerTrackingPair(VexaGlobalAudioProcessorSelect processor, VexaAudioOutChPair pair);
  /// QAZ_STATUS_RANGE if the register holds no mode.
  virtual QazStatus GetDelayMode(VexaGlobalAudioProcessorSelect processor, VexaGlobalAudioDelayMode& mode);
  virtual QazStatus SetTrackingEnable(VexaGlobalAudioProcessorSelect processor, bool enable);
  virtual QazStatus GetTrackingEnable(VexaGlobalAudioProcessorSelect processor, bool& enable);
  /// False after a failure.
  virtual QazStatus GetDolbyFramerLocked(VexaGlobalAudioProcessorSelect processor, bool& locked);

  virtual QazStatus SetSampleRateConverterEnable(VexaGlobalAudioSourceSelect source, bool enable);
  virtual QazStatus GetSampleRateConverterEnable(VexaGlobalAudioSourceSelect source, bool& enable);
  virtual QazStatus SetSampleRateConverterAutoEnable(VexaGlobalAudioSourceSelect source, bool enable);
  virtual QazStatus GetSampleRateConverterAutoEnable(VexaGlobalAudioSourceSelect source, bool& enable);

  /// One bit for each source, and the test of one such bit. After a failure the word holds what the driver answered,
  /// or 0 if nothing came back.
  virtual QazStatus GetNonPCMPresenceArray(uint32_t& presence);
  virtual bool IsNonPCMPresent(VexaGlobalAudioSourceSelect source, uint32_t presence);

  /// Tells the delay tracking the output's frame rate and standard. It knows 23.98 to 60 frames a second, but not 47.95
  /// or 48; any other rate, like a null configuration, leaves it without one, which reads as QAZ_STATUS_FAIL.
  virtual QazStatus SetVideoOutputConfiguration(VexaGlobalAudioProcessorSelect processor,
                                                VexaVideoConfiguration* configuration);
  virtual QazStatus GetVideoOutputFrameRate(VexaGlobalAudioProcessorSelect processor, VexaVideoRate& rate);

  /// The source whose select value is 0 reads as none, like a failure.
  virtual QazStatus SetHDMIMonitorAudioSource(VexaAudioSource source);
  virtual QazStatus GetHDMIMonitorAudioSource(VexaAudioSource& source);

  /// Where a processor's registers and a source's bit lie. A refusal leaves the outputs alone.
  QazStatus GetControlOffset(VexaGlobalAudioProcessorSelect processor, uint32_t& offset) const;
  QazStatus GetTrackingControlOffset(VexaGlobalAudioProcessorSelect processor, uint32_t& offset) const;
  bool GetAudioSourceSelect(VexaGlobalAudioSourceSelect source, uint32_t& mask, uint32_t& shift) const;
};
