#pragma once

#include <memory>

#include "vexa/widgets/scaling/c763_if_widget.h"

class VexaC763Widget;

/// A C763 with its interface block, used as a deinterlacer. It drives the same chip as the board's VexaC763Widget of
/// that instance; callers serialise the two.
class VexaPyxDeinterlacerWidget : public VexaC763IfWidget {
 public:
  VexaPyxDeinterlacerWidget();
  ~VexaPyxDeinterlacerWidget() override;

  /// QAZ_STATUS_FAIL if the board has the interface block without the chip.
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// Makes the progressive picture of twice the rate from 486i at 29.97, 576i at 25, or 1080i at 25, 29.97 or 30. Any
  /// other format gives QAZ_STATUS_UNSUPPORTED.
  virtual QazStatus Configure(VexaVideoFormat input);
  /// As any client of the board last configured them.
  virtual QazStatus GetInputFormat(VexaVideoFormat& format);
  virtual QazStatus GetOutputFormat(VexaVideoFormat& format);

  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);

 private:
  std::unique_ptr<VexaC763Widget> mChip;
};
