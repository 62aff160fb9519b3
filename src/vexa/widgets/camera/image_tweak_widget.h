#pragma once

#include <array>

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/interrupts/interrupt_source.h"
#include "vexa/device/tracks/register_track_widget.h"
#include "vexa/device/widget.h"

enum VexaImageTweakMode : int32_t {
  VEXA_ImageTweakMode_Unknown = 0,
  VEXA_ImageTweakMode_Disable = 1,
  VEXA_ImageTweakMode_Average = 2,
};

/// The parameters with which the camera's playout frame buffers are corrected from its raw calibration statistics. They
/// are only stored, in the driver's virtual registers: the library does not act on them.
///
/// The getters of the interrupt source, the source and the targets give what this object has set. A target index above
/// 15 gives QAZ_STATUS_RANGE.
class VexaImageTweakWidget : public VexaWidget, public VexaRegisterTrackWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetConfiguration(VexaVideoConfiguration* configuration);

  /// Any other value gives QAZ_STATUS_BAD_PARAM.
  virtual QazStatus SetTweakMode(VexaImageTweakMode mode);
  virtual QazStatus GetTweakMode(VexaImageTweakMode& mode);

  /// 8 bits each, and 16 for the offset.
  virtual QazStatus SetAverageNumFrames(uint32_t frames, uint32_t minFrames);
  virtual QazStatus GetAverageNumFrames(uint32_t& frames, uint32_t& minFrames);
  virtual QazStatus SetAverageMaxOffset(uint32_t offset);
  virtual QazStatus GetAverageMaxOffset(uint32_t& offset);

  virtual QazStatus SetInterruptSource(VexaInterruptSource source);
  virtual QazStatus GetInterruptSource(VexaInterruptSource& source);

  virtual QazStatus SetTweakData(int32_t green1, int32_t blue, int32_t red, int32_t green2);
  virtual QazStatus GetTweakData(int32_t& green1, int32_t& blue, int32_t& red, int32_t& green2);

  /// Anything but a raw calibration block of the board disables the source.
  virtual QazStatus SetSource(VexaWidgetType type, uint32_t instance);
  virtual QazStatus GetSource(VexaWidgetType& type, uint32_t& instance);
  virtual QazStatus SetSourceAdvance(uint32_t advance);
  virtual QazStatus GetSourceAdvance(uint32_t& advance);

  /// Anything but a playout frame buffer of the board disables the target.
  virtual QazStatus SetTarget(uint32_t index, VexaWidgetType type, uint32_t instance);
  virtual QazStatus GetTarget(uint32_t index, VexaWidgetType& type, uint32_t& instance);
  virtual QazStatus SetTargetDelay(uint32_t index, uint32_t delay);
  virtual QazStatus GetTargetDelay(uint32_t index, uint32_t& delay);

  /// A slot reads the four tweak values or writes 0 to them. Nothing passes through the track's data.
  QazStatus PrepareSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus ReleaseSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup) override;
  QazStatus GetSequencePipelineDepth(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t advance,
                                     uint32_t& depth) override;
  QazStatus GetSequenceNumTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t& count) override;
  QazStatus InitializeSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                                    _VexaRegSequenceTask* tasks) override;
  QazStatus WriteSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot, uint32_t advance,
                               _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) override;

 private:
  static constexpr uint32_t kTargetCount = 16;

  struct Block {
    VexaWidgetType type = VEXA_WidgetType_Unknown;
    uint32_t instance = 0;
  };

  QazStatus WriteBlock(const vexa::Field& mode, const vexa::Register& base, _VexaFeature feature, uint32_t instance);

  VexaVideoConfiguration mConfiguration;
  VexaInterruptSource mInterruptSource = VEXA_InterruptSource_None;
  Block mSource;
  std::array<Block, kTargetCount> mTargets;
};
