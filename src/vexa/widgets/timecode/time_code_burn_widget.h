#pragma once

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/tracks/register_track_widget.h"
#include "vexa/device/widget.h"

enum VexaTCBurnPosition : int32_t {
  VEXA_TCBurnPosition_Bottom = 1,
  VEXA_TCBurnPosition_BelowMiddle = 2,
  VEXA_TCBurnPosition_AboveMiddle = 3,
  VEXA_TCBurnPosition_Top = 4,
};

enum VexaTCHorizontalBurnPosition : int32_t {
  VEXA_TCHorizontalBurnPosition_Center = 1,
  VEXA_TCHorizontalBurnPosition_Left = 2,
  VEXA_TCHorizontalBurnPosition_Right = 3,
};

enum VexaTCBurnTransportMode : int32_t {
  VEXA_TCBurnTransportMode_Stop = 1,
  VEXA_TCBurnTransportMode_Pause = 2,
  VEXA_TCBurnTransportMode_Play = 3,
  VEXA_TCBurnTransportMode_FastForward = 4,
  VEXA_TCBurnTransportMode_FastReverse = 5,
  VEXA_TCBurnTransportMode_Record = 6,
};

enum VexaTCBurnTopLineMagnification : int32_t {
  VEXA_TCBurnTopLineMagnification_0 = 0,
  VEXA_TCBurnTopLineMagnification_1 = 1,
  VEXA_TCBurnTopLineMagnification_2 = 2,
  VEXA_TCBurnTopLineMagnification_3 = 3,
};

enum VexaTCBurnAudioBarSource : int32_t {
  VEXA_TCBurnAudioBarSource_Hardware = 0,   ///< The block's own measurement.
  VEXA_TCBurnAudioBarSource_Register5 = 1,  ///< What SetNumberOfAudioBars sets.
};

/// Burns time code, the transport mode, storage states and audio bars into a picture. A position or mode outside its
/// enumeration gives QAZ_STATUS_FAIL.
class VexaTimeCodeBurnWidget : public VexaWidget, public VexaRegisterTrackWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Sets the raster, sampling and colour space, and stores the configuration for every client.
  virtual QazStatus SetConfiguration(const VexaVideoConfiguration* configuration);
  virtual QazStatus GetConfiguration(VexaVideoConfiguration* configuration);

  virtual QazStatus SetBurnEnable(bool enable);
  virtual QazStatus GetBurnEnable(bool& enable);
  virtual QazStatus SetBurnPosition(VexaTCBurnPosition position);
  virtual QazStatus GetBurnPosition(VexaTCBurnPosition& position);
  /// Here the vertical position is only ever bottom or top, whichever is nearer.
  virtual QazStatus SetFullBurnPosition(VexaTCBurnPosition vertical, VexaTCHorizontalBurnPosition horizontal);
  virtual QazStatus GetFullBurnPosition(VexaTCBurnPosition& vertical, VexaTCHorizontalBurnPosition& horizontal);
  virtual QazStatus SetTransportMode(VexaTCBurnTransportMode mode);
  virtual QazStatus GetTransportMode(VexaTCBurnTransportMode& mode);
  virtual QazStatus SetTopLineMagnification(VexaTCBurnTopLineMagnification size);
  virtual QazStatus GetTopLineMagnification(VexaTCBurnTopLineMagnification& size);
  virtual QazStatus SetBottomBurnEnable(bool enable);
  virtual QazStatus GetBottomBurnEnable(bool& enable);
  virtual QazStatus SetAudioBarNumbersEnable(bool enable);
  virtual QazStatus GetAudioBarNumbersEnable(bool& enable);
  virtual QazStatus SetAudioBarSource(VexaTCBurnAudioBarSource source);
  virtual QazStatus GetAudioBarSource(VexaTCBurnAudioBarSource& source);

  /// Each is limited to 15.
  virtual QazStatus SetCharacterSurround(uint32_t level);
  virtual QazStatus GetCharacterSurround(uint32_t& level);
  virtual QazStatus SetAudioBarUpdateRate(uint32_t rate);
  virtual QazStatus GetAudioBarUpdateRate(uint32_t& rate);
  virtual QazStatus SetAudioBarDecay(uint32_t factor);
  virtual QazStatus GetAudioBarDecay(uint32_t& factor);

  /// Bits 0-31 and 32-63 of an SMPTE ST 12 time code.
  virtual QazStatus SetTimeCode(uint32_t low, uint32_t high);

  /// States 1 to 5 each show 0 to 99, or two dashes. The getter gives the two character codes, left then right: 0xF5
  /// for a space and a 5.
  virtual QazStatus SetStorageAsUnavailable(uint32_t state);
  virtual QazStatus SetStorageState(uint32_t state, uint32_t value);
  virtual QazStatus GetStorageState(uint32_t state, uint32_t& codes);
  /// How many states are shown.
  virtual QazStatus SetStorageValidStates(uint32_t count);
  virtual QazStatus GetStorageValidStates(uint32_t& count);
  /// Any slot but 1 shows as 0.
  virtual QazStatus SetStorageSlotIndication(uint32_t slot);
  virtual QazStatus GetStorageSlotIndication(uint32_t& slot);
  virtual QazStatus SetShow_S_BeforeSlotIndication(bool show);
  virtual QazStatus GetShow_S_BeforeSlotIndication(bool& show);

  /// For both channels of pair 1 to 4: level 1 shows no bar, 15 shows fourteen.
  virtual QazStatus SetNumberOfAudioBars(uint32_t pair, uint32_t level);
  virtual QazStatus GetNumberOfAudioBars(uint32_t pair, uint32_t& right, uint32_t& left);

  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);

  /// A sequence can only write the block.
  QazStatus PrepareSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus ReleaseSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus GetSequencePipelineDepth(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t advance,
                                     uint32_t& depth) override;
  QazStatus GetSequenceNumTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t& count) override;
  QazStatus WriteSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                               _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) override;

 private:
  VexaVideoConfiguration mConfiguration;
};
