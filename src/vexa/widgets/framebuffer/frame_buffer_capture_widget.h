#pragma once

#include "vexa/widgets/framebuffer/frame_buffer_base_widget.h"

/// Writes the picture at its input into a frame of its ring. On some boards it shares its block, but not its
/// configuration, with the playback buffer of the same instance: use one of the two at a time.
class VexaFrameBufferCaptureWidget : public VexaFrameBufferBaseWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Selects frame sync.
  QazStatus InitializeHardware() override;
  QazStatus WritePreset() override;
  QazStatus WriteSequenceTasks(uint32_t frame, uint32_t advance, uint32_t& address, uint32_t& size,
                               _VexaRegSequenceTask* tasks) override;

  /// Switches between capture and off.
  virtual QazStatus SetEnable(bool enable);
  virtual QazStatus GetEnable(bool& enable);

  using VexaFrameBufferBaseWidget::SetVideoSource;
  /// With `immediate` the source changes at once, whatever the register sync, which is restored afterwards. A source
  /// that cannot be selected leaves the sync immediate.
  virtual QazStatus SetVideoSource(VexaVideoSource source, bool immediate);

  virtual QazStatus GetInputVideoConfiguration(VexaVideoConfiguration* video);

 protected:
  QazStatus LocateFields(uint32_t address, FieldAddresses& fields) const override;
};
