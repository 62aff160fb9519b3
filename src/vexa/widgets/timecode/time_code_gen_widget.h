#pragma once

#include <optional>

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/interrupts/interrupt_source.h"
#include "vexa/device/tracks/register_track_widget.h"
#include "vexa/device/widget.h"

enum VexaTimeCodeGenSource : int32_t {
  VEXA_TimeCodeGenSource_None = 0,
  VEXA_TimeCodeGenSource_AncExtractor = 1,
  VEXA_TimeCodeGenSource_LTCIn = 2,
};

enum VexaTimeCodeGenTarget : int32_t {
  VEXA_TimeCodeGenTarget_None = 0,
  VEXA_TimeCodeGenTarget_SDIOut1 = 1,
  VEXA_TimeCodeGenTarget_SDIOut2 = 2,
  VEXA_TimeCodeGenTarget_SDIOut3 = 3,
  VEXA_TimeCodeGenTarget_SDIOut4 = 4,
  VEXA_TimeCodeGenTarget_SDIOut5 = 5,
  VEXA_TimeCodeGenTarget_SDIOut6 = 6,
  VEXA_TimeCodeGenTarget_SDIOut11 = 7,
  VEXA_TimeCodeGenTarget_Burn = 8,
  VEXA_TimeCodeGenTarget_LTCOut = 9,
};

/// The settings of the time code generator and router that the driver runs at an interrupt: it counts or follows one
/// source, and copies the time code to its targets. A source or target that the board lacks gives QAZ_STATUS_FAIL.
///
/// The low and high words are bits 0-31 and 32-63 of an SMPTE ST 12 time code.
class VexaTimeCodeGenWidget : public VexaWidget, public VexaRegisterTrackWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Sets the rate and the field mode for a picture of 23.98 to 60 frames, but not 47.95 or 48, and stores it for every
  /// client. Drop-frame counting stays as it is.
  virtual QazStatus SetConfiguration(const VexaVideoConfiguration* configuration);
  virtual QazStatus GetConfiguration(VexaVideoConfiguration* configuration);

  /// Exactly 24, 25 or 30.
  virtual QazStatus SetFrameRate(VexaVideoRate rate);
  virtual QazStatus GetFrameRate(VexaVideoRate& rate);
  virtual QazStatus SetFrameRate(uint32_t framesPerSecond);
  virtual QazStatus GetFrameRate(uint32_t& framesPerSecond);

  virtual QazStatus SetDropFrameEnable(bool enable);
  virtual QazStatus GetDropFrameEnable(bool& enable);
  virtual QazStatus SetFieldModeEnable(bool enable);
  virtual QazStatus GetFieldModeEnable(bool& enable);
  virtual QazStatus SetRunEnable(bool enable);
  virtual QazStatus GetRunEnable(bool& enable);
  virtual QazStatus SetRunReverse(bool enable);
  virtual QazStatus GetRunReverse(bool& enable);

  /// The getter gives what this object last set, not what another client did.
  virtual QazStatus SetInterruptSource(VexaInterruptSource source);
  virtual QazStatus GetInterruptSource(VexaInterruptSource& source);
  virtual QazStatus ClearInterruptMask();

  virtual QazStatus SetTimeCode(uint32_t low, uint32_t high);
  virtual QazStatus GetTimeCode(uint32_t& low, uint32_t& high);
  /// Each sets its eight nibbles and leaves the other eight: 0x23595924 is 23:59:59 and frame 24.
  virtual QazStatus JamTimeCode(uint32_t digits);
  virtual QazStatus JamUserBits(uint32_t bits);

  /// The getter gives what this object last set.
  virtual QazStatus SetSource(VexaTimeCodeGenSource source);
  virtual QazStatus GetSource(VexaTimeCodeGenSource& source);

  /// One offset of up to 127 frames, in three forms: a negative advance is a delay.
  virtual QazStatus SetSourceOffset(uint32_t frames, bool advance);
  virtual QazStatus GetSourceOffset(uint32_t& frames, bool& advance);
  virtual QazStatus SetSourceAdvance(int frames);
  virtual QazStatus GetSourceAdvance(int& frames);
  virtual QazStatus SetSourceDelay(int frames);
  virtual QazStatus GetSourceDelay(int& frames);

  virtual QazStatus SetSourceVitc(bool enable);
  virtual QazStatus GetSourceVitc(bool& enable);
  /// What is taken over from the source.
  virtual QazStatus SetSourceWrite(bool timeCode, bool userBits);
  virtual QazStatus GetSourceWrite(bool& timeCode, bool& userBits);
  virtual QazStatus SetSourceValidate(bool enable);
  virtual QazStatus GetSourceValidate(bool& enable);
  virtual QazStatus SetSourceVerify(bool enable);
  virtual QazStatus GetSourceVerify(bool& enable);

  virtual QazStatus SetTargetOffset(VexaTimeCodeGenTarget target, uint32_t frames, bool advance);
  virtual QazStatus GetTargetOffset(VexaTimeCodeGenTarget target, uint32_t& frames, bool& advance);
  virtual QazStatus SetTargetAdvance(VexaTimeCodeGenTarget target, int frames);
  virtual QazStatus GetTargetAdvance(VexaTimeCodeGenTarget target, int& frames);
  virtual QazStatus SetTargetDelay(VexaTimeCodeGenTarget target, int frames);
  virtual QazStatus GetTargetDelay(VexaTimeCodeGenTarget target, int& frames);
  virtual QazStatus SetTargetVitc(VexaTimeCodeGenTarget target, bool enable);
  virtual QazStatus GetTargetVitc(VexaTimeCodeGenTarget target, bool& enable);
  /// What is written to the target. This is also what tells the driver where the target is.
  virtual QazStatus SetTargetWrite(VexaTimeCodeGenTarget target, bool timeCode, bool userBits);
  virtual QazStatus GetTargetWrite(VexaTimeCodeGenTarget target, bool& timeCode, bool& userBits);

  QazStatus PrepareSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus ReleaseSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus GetSequencePipelineDepth(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t advance,
                                     uint32_t& depth) override;
  QazStatus GetSequenceNumTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t& count) override;
  QazStatus InitializeSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                                    _VexaRegSequenceTask* tasks) override;
  QazStatus WriteSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                               _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) override;
  QazStatus ReadSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                              _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) override;

 private:
  struct Target {
    vexa::RegisterBank settings;
    uint32_t timeCodeRegister = 0;
  };

  std::optional<vexa::RegisterBank> FindBlock(_VexaFeature feature, uint32_t instance) const;
  std::optional<Target> FindTarget(VexaTimeCodeGenTarget target) const;

  VexaVideoConfiguration mConfiguration;
  VexaInterruptSource mInterruptSource = {};
  VexaTimeCodeGenSource mSource = VEXA_TimeCodeGenSource_None;
};
