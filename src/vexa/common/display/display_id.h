#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/display/edid_reader.h"
#include "vexa/common/state_register_object.h"

enum VexaDisplayIDProtocol : int32_t {
  VEXA_DisplayIDProtocol_None = 0,        ///< Not determined.
  VEXA_DisplayIDProtocol_DVI = 1,         ///< No CTA-861 extension, or one of revision 0.
  VEXA_DisplayIDProtocol_CEA861Rev1 = 2,  ///< Has no data blocks, and is driven as DVI.
  VEXA_DisplayIDProtocol_HDMI = 3,        ///< A CTA-861 extension of revision 2 or later.
};

/// The video that a sink accepts. Deep colour is named in bits per pixel; latencies are in milliseconds.
struct VexaDisplayIDSinkVideoStatus {
  bool operator==(const VexaDisplayIDSinkVideoStatus&) const = default;

  VexaDisplayIDProtocol protocol = VEXA_DisplayIDProtocol_None;
  bool underscan = false;
  bool yCbCr444 = false;
  bool yCbCr422 = false;
  bool yCbCr420 = false;

  // From the HDMI vendor-specific data block.
  bool deepColor48 = false;
  bool deepColor36 = false;
  bool deepColor30 = false;
  bool deepColorY444 = false;  ///< The depths also hold for YCbCr 4:4:4.
  uint32_t maxTMDSClock = 0;   ///< MHz
  bool contentGraphics = false;
  bool contentPhoto = false;
  bool contentCinema = false;
  bool contentGame = false;
  uint32_t videoLatency = 0;
  uint32_t audioLatency = 0;
  uint32_t interlacedVideoLatency = 0;
  uint32_t interlacedAudioLatency = 0;
  bool quad30 = false;     ///< 3840x2160 at 30 and 29.97 Hz.
  bool quad25 = false;     ///< 3840x2160 at 25 Hz.
  bool quad24 = false;     ///< 3840x2160 at 24 and 23.98 Hz.
  bool smpte4k24 = false;  ///< 4096x2160 at 24 Hz.

  // From the HDMI Forum vendor-specific data block.
  uint32_t maxTMDSCharacterRate = 0;  ///< MHz
  bool osdDisparity3D = false;
  bool dualView = false;
  bool independentView = false;
  bool lte340Scramble = false;  ///< Scrambling also at character rates up to 340 MHz.
  bool readRequest = false;
  bool scdc = false;
  bool deepColor420_30 = false;
  bool deepColor420_36 = false;
  bool deepColor420_48 = false;
};

/// The audio that a sink accepts.
struct VexaDisplayIDSinkAudioStatus {
  bool operator==(const VexaDisplayIDSinkAudioStatus&) const = default;

  VexaDisplayIDProtocol protocol = VEXA_DisplayIDProtocol_None;
  bool basicAudio = false;
  uint32_t channels = 0;  ///< The most L-PCM channels: at least 2 with basic audio, 0 without.
};

/// Condenses the EDID of a sink, read through its owner's callback, into a video and an audio status. The two are its
/// state; the callback is not. It is for one thread at a time.
class VexaDisplayID : public VexaStateRegisterObject, public VexaEDIDReader {
 public:
  /// Reads byte `reg` (0 to 127) of block 0 or 1. After a failure it leaves `value` alone.
  using RegisterCallback = QazStatus (*)(void* context, uint8_t block, uint8_t reg, uint8_t& value);

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  /// Without a callback, whatever reads the EDID gives QAZ_STATUS_FAIL.
  virtual QazStatus SetRegisterCallback(RegisterCallback callback, void* context);
  virtual QazStatus GetRegisterCallback(RegisterCallback& callback, void*& context) const;
  QazStatus GetEDIDRegister(uint8_t block, uint8_t reg, uint8_t& value) override;

  /// Reads the EDID into the held records. After a failure the video status may be partly filled, and the audio
  /// status may still be the previous sink's. Without a callback both are cleared.
  virtual QazStatus UpdateStatus();
  virtual QazStatus GetVideoStatus(VexaDisplayIDSinkVideoStatus& status) const;
  virtual QazStatus GetAudioStatus(VexaDisplayIDSinkAudioStatus& status) const;
  virtual QazStatus ClearStatus();
  void ClearVideoStatus();
  void ClearAudioStatus();

  /// These read the EDID afresh and leave the held records alone.
  virtual QazStatus GetSinkDeviceVideoInfo(VexaDisplayIDSinkVideoStatus& status);
  virtual QazStatus GetSinkDeviceAudioInfo(VexaDisplayIDSinkAudioStatus& status);
  virtual QazStatus GetEDIDSinkProtocol(VexaDisplayIDProtocol& protocol);

  /// Each writes the fields that one part of the extension holds, as far as the sink gives them. Block 0 stands for
  /// the CTA-861 extension; without one, the two for vendor-specific data blocks give QAZ_STATUS_BAD_PARAM.
  virtual QazStatus GetCEA861GlobalVideoSupportStatus(VexaDisplayIDSinkVideoStatus& status, uint8_t block);
  virtual QazStatus GetCEA861HDMIStatus(VexaDisplayIDSinkVideoStatus& status, uint8_t block);
  virtual QazStatus GetCEA861HFStatus(VexaDisplayIDSinkVideoStatus& status, uint8_t block);
  virtual QazStatus GetCEA861GlobalAudioSupportStatus(VexaDisplayIDSinkAudioStatus& status, uint8_t block);

  virtual QazStatus GetCEA861IndexForHFVendorSpecificDataBlock(uint8_t block, uint8_t& index);

 private:
  bool HasYCbCr420Block(uint8_t block, uint8_t lastByte);

  VexaDisplayIDSinkVideoStatus mVideoStatus;
  VexaDisplayIDSinkAudioStatus mAudioStatus;
  RegisterCallback mRegisterCallback = nullptr;
  void* mRegisterContext = nullptr;
};
