#pragma once

#include "vexa/common/audio/audio_format.h"
#include "vexa/device/widget.h"

/// Delays each channel of Pelsk's two audio processors, through a region of card memory. Another processor, or a
/// channel outside 0 to 15, gives QAZ_STATUS_BAD_PARAM. Delays are the registers' own values. The number getters give
/// what the register cache read, even when the read fails.
class VexaAudioMemoryWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetReadEnable(bool enable);
  virtual QazStatus GetReadEnable(bool& enable);
  virtual QazStatus SetWriteEnable(bool enable);
  virtual QazStatus GetWriteEnable(bool& enable);
  virtual QazStatus SetStartAddress(uint32_t address);
  virtual QazStatus GetStartAddress(uint32_t& address);

  /// 15 bits.
  virtual QazStatus SetDelay(VexaAudioProcessor processor, uint32_t channel, uint32_t delay);
  virtual QazStatus GetDelay(VexaAudioProcessor processor, uint32_t channel, uint32_t& delay);
  /// 12 bits.
  virtual QazStatus SetSubFrameDelay(VexaAudioProcessor processor, uint32_t delay);
  virtual QazStatus GetSubFrameDelay(VexaAudioProcessor processor, uint32_t& delay);
  /// 11 bits.
  virtual QazStatus GetMeasuredDelay(VexaAudioProcessor processor, uint32_t& delay);

  /// Where those fields lie. These check nothing.
  QazStatus GetDelayOffsetAndShift(VexaAudioProcessor processor, uint32_t channel, uint32_t& offset,
                                   uint32_t& shift) const;
  QazStatus GetSubDelayOffsetAndShift(VexaAudioProcessor processor, uint32_t& offset, uint32_t& shift) const;
  QazStatus GetMeasuredDelayOffsetAndShift(VexaAudioProcessor processor, uint32_t& offset, uint32_t& shift) const;
};
