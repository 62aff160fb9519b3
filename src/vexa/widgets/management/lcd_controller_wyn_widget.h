#pragma once

#include "vexa/common/video/video_rate.h"
#include "vexa/device/widget.h"

/// Drives the Ostrander recorder's LCD over a MIPI display link. A number too large for its field loses its high bits.
class VexaLcdControllerWynWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetMipiReset(bool reset);
  virtual QazStatus GetMipiReset(bool& reset);
  virtual QazStatus SetFreezeFramePtrs(bool frozen);
  virtual QazStatus GetFreezeFramePtrs(bool& frozen);
  virtual QazStatus SetMemoryWriteEnable(bool on);
  virtual QazStatus GetMemoryWriteEnable(bool& on);
  virtual QazStatus SetMemoryReadEnable(bool on);
  virtual QazStatus GetMemoryReadEnable(bool& on);
  virtual QazStatus SetMixerForceBlackBackground(bool black);
  virtual QazStatus GetMixerForceBlackBackground(bool& black);
  virtual QazStatus SetMixerForceBlackOutput(bool black);
  virtual QazStatus GetMixerForceBlackOutput(bool& black);

  /// The panel's rate: 50, 59.94 or 60 frames per second, else QAZ_STATUS_RANGE. The getter gives
  /// VEXA_VideoRate_Unknown if none is set or the read fails.
  virtual QazStatus SetFrameRate(VexaVideoRate rate);
  virtual QazStatus GetFrameRate(VexaVideoRate& rate);
  /// 0 to 15.
  virtual QazStatus SetLcdType(uint8_t type);
  virtual QazStatus GetLcdType(uint8_t& type);
  virtual QazStatus SetMipiTestGeneratorEnable(bool on);
  virtual QazStatus GetMipiTestGeneratorEnable(bool& on);
  /// An offset of 17 bits.
  virtual QazStatus SetVideoTiming(uint32_t offset);
  virtual QazStatus GetVideoTiming(uint32_t& offset);

  virtual QazStatus GetLcdId(uint8_t& id);
  /// The flags of the block's own display commands, 0 or 1.
  virtual QazStatus GetDcsXferDone(uint8_t& done);
  virtual QazStatus GetDcsDoneSwitch(uint8_t& done);

  /// 0 to 15.
  virtual QazStatus SetBacklightBrightness(uint32_t level);
  virtual QazStatus GetBacklightBrightness(uint32_t& level);
  virtual QazStatus SetBacklightMode(bool on);
  virtual QazStatus GetBacklightMode(bool& on);

  virtual QazStatus SetSource(VexaVideoSource source);
  virtual QazStatus GetSource(VexaVideoSource& source);
  /// The crosspoint's own code for the source.
  virtual QazStatus SetSourceXptDirect(uint8_t select);
  virtual QazStatus GetSourceXptDirect(uint8_t& select);
};
