#pragma once

#include <cstdint>

#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_transport.h"
#include "vexa/device/widget.h"

/// One channel of the interrupt control block, which raises an interrupt once or more in each frame of a sync source.
/// Clocks are those of 148.5 MHz, or of 148.5/1.001 MHz at the fractional frame rates.
class VexaInterruptControlWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t index) override;
  QazStatus BuildRegisterIndex() override;

  /// Sets up an interrupt for each field or progressive frame of `config`, `interruptOffset` lines late, against a sync
  /// source with the timing of `transport` (if null, that of `config`). The source and the enable bit stay as they
  /// are. A failure leaves what was written before it.
  QazStatus SetConfiguration(const VexaVideoConfiguration* config, const VexaVideoTransport* transport,
                             uint32_t interruptOffset);
  /// The arguments of the last SetConfiguration that succeeded. Any pointer may be null.
  QazStatus GetConfiguration(VexaVideoConfiguration* config, VexaVideoTransport* transport, uint32_t* interruptOffset);

  QazStatus SetSyncSource(VexaVideoSource source);
  QazStatus GetSyncSource(VexaVideoSource& source);

  QazStatus SetEnableCountResetPulses(bool enable);
  QazStatus GetEnableCountResetPulses(bool& enable);

  /// 23.98 to 60; 119.88 and 120 are set, and read back, as half their rate. Any other gives QAZ_STATUS_UNSUPPORTED.
  QazStatus SetSyncFrameRate(VexaVideoRate rate);
  QazStatus GetSyncFrameRate(VexaVideoRate& rate);

  /// 525, 625, 750 or 1125. Any other gives QAZ_STATUS_UNSUPPORTED.
  QazStatus SetSyncLinesPerFrame(uint32_t lines);
  QazStatus GetSyncLinesPerFrame(uint32_t& lines);

  QazStatus SetSyncProgressive(bool progressive);
  QazStatus GetSyncProgressive(bool& progressive);

  QazStatus SetInterruptEnable(bool enable);
  QazStatus GetInterruptEnable(bool& enable);

  QazStatus SetClocksPerInterrupt(uint32_t clocks);
  QazStatus GetClocksPerInterrupt(uint32_t& clocks);

  QazStatus SetInterruptsPerFrame(uint32_t count);
  QazStatus GetInterruptsPerFrame(uint32_t& count);

  /// From the start of the frame to its first interrupt.
  QazStatus SetInterruptClockOffset(uint32_t clocks);
  QazStatus GetInterruptClockOffset(uint32_t& clocks);

  /// Whether the latest interrupt was the first of its frame; false if that cannot be read.
  bool IsFirstInterrupt();

 private:
  QazStatus ProgramSync(const VexaVideoTransport& transport);
  // `picture` is the transport of `config` itself.
  QazStatus ProgramClocks(const VexaVideoConfiguration& config, const VexaVideoTransport& picture,
                          uint32_t interruptOffset);

  VexaVideoConfiguration mConfiguration;
  VexaVideoTransport mTransport;
  uint32_t mInterruptOffset = 0;
};
