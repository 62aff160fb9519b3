#pragma once

#include "vexa/device/widget.h"

enum AudioStreamType : int32_t {
  VEXA_AudioStreamType_1 = 0,
  VEXA_AudioStreamType_2 = 1,
  VEXA_AudioStreamType_3 = 2,
  VEXA_AudioStreamType_4 = 3,
};

/// Ostrander's audio control: the source, rate conversion, mute and analog gain of four streams, and the channel pair
/// that each of four SDI paths carries.
///
/// A stream or path outside 0 to 3 gives QAZ_STATUS_FAIL, and a source that the board lacks its map's status. A failed
/// read gives a flag as for a clear bit.
class VexaAudioTessalyWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// The source whose select value is 0, the first HDMI input, reads as none.
  virtual QazStatus SetStreamSource(AudioStreamType stream, VexaAudioSource source);
  virtual QazStatus GetStreamSource(AudioStreamType stream, VexaAudioSource& source);

  virtual QazStatus SetUseSDIRxClock(bool use);
  virtual QazStatus GetUseSDIRxClock(bool& use);
  virtual QazStatus SetSRCBypass(AudioStreamType stream, bool bypass);
  virtual QazStatus GetSRCBypass(AudioStreamType stream, bool& bypass);
  virtual QazStatus SetMuteStream(AudioStreamType stream, bool mute);
  virtual QazStatus GetMuteStream(AudioStreamType stream, bool& mute);

  /// The pair is one of the sources from VEXA_AudioSource_SDIChannel1_2 to VEXA_AudioSource_SDIChannel15_16.
  virtual QazStatus SetSDIChannelPair(uint32_t sdi, VexaAudioSource pair);
  virtual QazStatus GetSDIChannelPair(uint32_t sdi, VexaAudioSource& pair);

  /// The gain and microphone bias switches of the analog input.
  virtual QazStatus GetRightGain(bool& on);
  virtual QazStatus GetLeftGain(bool& on);
  virtual QazStatus GetRightBias(bool& on);
  virtual QazStatus GetLeftBias(bool& on);

  /// 0 to 3 stand for 24, 18, 15 and 12 dB.
  virtual QazStatus SetAudioGain(AudioStreamType stream, uint32_t gain);
  virtual QazStatus GetAudioGain(AudioStreamType stream, uint32_t& gain);

  virtual QazStatus SetAnalogRightChannelEnable(bool enable);
  virtual QazStatus GetAnalogRightChannelEnable(bool& enable);

  /// Where a stream's or a path's field lies. False leaves the outputs alone.
  bool GetStreamSourceSelect(AudioStreamType stream, uint32_t& mask, uint32_t& shift) const;
  bool GetStreamSRCSelect(AudioStreamType stream, uint32_t& mask, uint32_t& shift) const;
  bool GetStreamMuteSelect(AudioStreamType stream, uint32_t& mask, uint32_t& shift) const;
  bool GetAudioGainSelect(AudioStreamType stream, uint32_t& mask, uint32_t& shift) const;
  bool GetChannelPairSelector(uint32_t sdi, uint32_t& mask, uint32_t& shift) const;
};
