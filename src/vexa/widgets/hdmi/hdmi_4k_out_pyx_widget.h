#pragma once

#include <memory>

#include "vexa/widgets/hdmi/hdmi_4k_out_exp_widget.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"

/// The Tamsel's 4K HDMI output. With each picture it also restarts the output clock synthesiser, and sets the expander
/// and the delays of the lines to the transmitter.
class VexaHDMI4kOutPyxWidget : public VexaHDMI4kOutV2Widget {
 public:
  /// QAZ_STATUS_FAIL on a board that has the output but no expander for it.
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  QazStatus SetVideoConfiguration(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* output,
                                  bool centerCut) override;
  QazStatus ConfigureHDMIVideo(const VexaVideoConfiguration* source, const VexaHDMIConfiguration* output) override;

 private:
  std::unique_ptr<VexaHDMI4kOutExpWidget> mExpander;  // Drives the same block as the board's own expander widget.
};
