#pragma once

#include "vexa/widgets/framebuffer/frame_buffer_base_widget.h"

/// Plays a frame of its ring as an output raster. On some boards it shares its block, but not its configuration, with
/// the capture buffer of the same instance: use one of the two at a time.
class VexaFrameBufferPlayWidget : public VexaFrameBufferBaseWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Selects external sync, and puts the frame pulse on the first line after the board's output delay.
  QazStatus InitializeHardware() override;
  /// Also places the frame pulse for the format.
  QazStatus WritePreset() override;

  /// Switches between playback and off.
  virtual QazStatus SetEnable(bool enable);
  virtual QazStatus GetEnable(bool& enable);

  virtual QazStatus GetOutputVideoConfiguration(VexaVideoConfiguration* video);

  /// Whether the kept configuration is a raw format that is stored without the edge that the de-Bayer filter needs. If
  /// so, gives the pixels and lines that the block plays around the picture in its place.
  bool RequiresBayerPreload(uint32_t& left, uint32_t& right, uint32_t& top, uint32_t& bottom) const;

 protected:
  QazStatus LocateFields(uint32_t address, FieldAddresses& fields) const override;

 private:
  uint32_t mLineDelay = 0;
};
