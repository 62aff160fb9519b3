#pragma once

#include "vexa/widgets/hdmi/hdmi_in_v4_base.h"

/// The revised HDMI receiver of the FPGA. Its monitor thread looks every 500 ms, and identifies only a source whose
/// raster is exactly a known one, with a TMDS clock less than 15 kHz off.
class VexaHDMIInV4_1_1Widget : public VexaHDMIInV4Base {
 public:
  VexaHDMIInV4_1_1Widget();
  ~VexaHDMIInV4_1_1Widget() override;

  // The steps of the monitor thread.

  /// Identifies what HasVideoInputChanged measured, without publishing it. An unknown source gives QAZ_STATUS_FAIL.
  QazStatus UpdateInputState();

  static void MonitorThreadStatic(QazThread* thread, void* context);
  void MonitorThread(QazThread* thread);

 private:
  void PublishChange();
};
