#pragma once

#include <memory>

#include "vexa/device/interrupts/interrupt_control_widget.h"
#include "vexa/widgets/sync/sync_generator_widget.h"

/// The sync generator of the newer boards. Where the board has a frame interrupt for it, that follows every change of
/// configuration or reference. The E-to-E flag and the output delay are kept for every client; the block has no
/// register for them.
class VexaSyncGeneratorV3Widget : public VexaSyncGeneratorWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus InitializeHardware() override;

  QazStatus SetReferenceSource(VexaSyncGeneratorReferenceSource source) override;
  QazStatus SetConfiguration(const VexaVideoConfiguration* configuration, const VexaSDITransport* transport,
                             bool etoe) override;
  QazStatus SetEtoEModeTiming(bool etoe) override;
  QazStatus GetEtoEModeTiming(bool& etoe) override;
  QazStatus SetOutputDelay(int lines, int pixels) override;
  QazStatus GetOutputDelay(int& lines, int& pixels) override;

  /// The channel of the interrupt control block that this widget drives; QAZ_STATUS_FAIL if it has none.
  virtual QazStatus GetInterruptControlIndex(uint32_t& index);
  /// Times the interrupt by the stored configuration, or as 1080i 29.97 if that cannot be done.
  virtual QazStatus SetupInterrupt();
  /// Checks that the stored timing can be read.
  virtual QazStatus SetupOutputTiming();
  /// The stored delay in system clocks, within one frame.
  virtual QazStatus CalculateOutputDelay(uint32_t& clocks);

 private:
  QazStatus FollowConfiguration();

  std::unique_ptr<VexaInterruptControlWidget> mInterruptControl;
  bool mInterruptPresent = false;
  uint32_t mInterruptLineOffset = 0;
};
