#pragma once

#include "vexa/common/video/video_rate.h"
#include "vexa/device/widget.h"

/// A stand-alone transmitter and receiver of linear time code. No board class creates it; a client maps it on a board
/// whose features place it. The low and high words are bits 0-31 and 32-63 of an SMPTE ST 12 time code.
class VexaLTCControlWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetTimeCodeOutputLow(uint32_t word);
  virtual QazStatus GetTimeCodeOutputLow(uint32_t& word);
  virtual QazStatus SetTimeCodeOutputHigh(uint32_t word);
  virtual QazStatus GetTimeCodeOutputHigh(uint32_t& word);
  virtual QazStatus GetTimeCodeInputLow(uint32_t& word);
  virtual QazStatus GetTimeCodeInputHigh(uint32_t& word);

  /// 23.98 to 60, but not 47.95 or 48.
  virtual QazStatus SetFrameRate(VexaVideoRate rate);
  virtual QazStatus GetFrameRate(VexaVideoRate& rate);

  virtual QazStatus SetLTCLoopbackEnable(bool enable);
  virtual QazStatus GetLTCLoopbackEnable(bool& enable);
  virtual QazStatus GetLTCInputDetect(bool& detected);
};
