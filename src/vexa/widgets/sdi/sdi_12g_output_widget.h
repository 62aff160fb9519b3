#pragma once

#include <cstdint>

#include "vexa/common/video/sdi_status.h"
#include "vexa/device/widget.h"

/// A data stream: link A or B of one of the four lanes.
enum VexaSDI12gOutputLink : int32_t {
  VEXA_SDI12gOutputLink_0A = 0,
  VEXA_SDI12gOutputLink_0B = 1,
  VEXA_SDI12gOutputLink_1A = 2,
  VEXA_SDI12gOutputLink_1B = 3,
  VEXA_SDI12gOutputLink_2A = 4,
  VEXA_SDI12gOutputLink_2B = 5,
  VEXA_SDI12gOutputLink_3A = 6,
  VEXA_SDI12gOutputLink_3B = 7,
  VEXA_SDI12gOutputLink_All = 8,
};

enum VexaSDI12gOutputMaxMode : int32_t {
  VEXA_SDI12gOutputMaxMode_Unknown = 0,
  VEXA_SDI12gOutputMaxMode_OneLane = 1,
  VEXA_SDI12gOutputMaxMode_FourLanes = 3,
};

enum VexaSDI12gOutputPllStatus : int32_t {
  VEXA_SDI12gOutputPllStatus_Unlocked = 0,
  VEXA_SDI12gOutputPllStatus_Locked = 1,  ///< Both transmit PLLs are.
};

enum VexaSDI12gOutputEAVLineNumberMode : int32_t {
  VEXA_SDI12gOutputEAVLineNumberMode_Pass = 0,
  VEXA_SDI12gOutputEAVLineNumberMode_Insert = 1,
  VEXA_SDI12gOutputEAVLineNumberMode_Unknown = 2,  ///< Cannot be set.
};

enum VexaSDI12gOutputEAVCRCMode : int32_t {
  VEXA_SDI12gOutputEAVCRCMode_Pass = 0,
  VEXA_SDI12gOutputEAVCRCMode_Insert = 1,
  VEXA_SDI12gOutputEAVCRCMode_Unknown = 2,  ///< Cannot be set.
};

enum VexaSDI12gPayloadIDByteNum : int32_t {
  VEXA_SDI12gPayloadIDByteNum_Byte1 = 0,
  VEXA_SDI12gPayloadIDByteNum_Byte2 = 1,
  VEXA_SDI12gPayloadIDByteNum_Byte3 = 2,
  VEXA_SDI12gPayloadIDByteNum_Byte4 = 3,
};

/// The transmitter of a 12G-SDI output, for every interface rate from SD up.
///
/// Unless an operation says otherwise, setting VEXA_SDI12gOutputLink_All writes the eight streams one by one and
/// getting it reads stream 0A. Any other value outside the enumeration gives QAZ_STATUS_RANGE.
class VexaSDI12gOutputWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Stores what the block is sending as its configuration, provided that it can be read.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus GetMaxSDIMode(VexaSDI12gOutputMaxMode& mode);

  /// Programs the signal and its payload identifiers, then stores both arguments on the board. A null transport stands
  /// for single link or 3G level A, whichever carries the format. A failure leaves what was written before it.
  virtual QazStatus SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                          const VexaSDITransport* transport);
  /// What any client of the board stored last. Either pointer may be null.
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration, VexaSDITransport* transport);

  /// What the block's codes amount to. They describe one stream, so 3G level B, 6G and 12G read as a plain 1080-line
  /// picture. Of the configuration only the format is set. Either pointer may be null.
  virtual QazStatus GetHWVideoFormat(VexaVideoFormat& format);
  virtual QazStatus GetHWVideoConfiguration(VexaVideoConfiguration* configuration, VexaSDITransport* transport);

  /// The codes one at a time. A value that has none, as 47.95 and 48 frames a second, gives QAZ_STATUS_BAD_PARAM.
  virtual QazStatus SetHWVideoStandard(VexaVideoStandard standard);
  virtual QazStatus GetHWVideoStandard(VexaVideoStandard& standard);
  virtual QazStatus SetHWVideoFrameRate(VexaVideoRate rate);
  virtual QazStatus GetHWVideoFrameRate(VexaVideoRate& rate);
  virtual QazStatus SetModeSelect(VexaSDIIOMode mode);
  virtual QazStatus GetModeSelect(VexaSDIIOMode& mode);
  virtual QazStatus SetSdiLevelSelect(VexaSDIIO3GLevel level);
  virtual QazStatus GetSdiLevelSelect(VexaSDIIO3GLevel& level);

  virtual QazStatus GetPllStatus(VexaSDI12gOutputPllStatus& status);

  virtual QazStatus SetSdiEavLineNumberMode(VexaSDI12gOutputEAVLineNumberMode mode);
  virtual QazStatus GetSdiEavLineNumberMode(VexaSDI12gOutputEAVLineNumberMode& mode);
  virtual QazStatus SetSdiEavCRCMode(VexaSDI12gOutputEAVCRCMode mode);
  virtual QazStatus GetSdiEavCRCMode(VexaSDI12gOutputEAVCRCMode& mode);

  /// All streams are set in one write, and read as enabled only if each one is.
  virtual QazStatus SetPayloadIDInsertionEnable(VexaSDI12gOutputLink link, bool enable);
  virtual QazStatus GetPayloadIDInsertionEnable(VexaSDI12gOutputLink link, bool& enabled);

  /// Whether later identifiers number the channels of a picture that is sent as several signals. The flag belongs to
  /// this object, not to the board.
  virtual QazStatus SetPayloadMultichannelIDEnable(bool enable);
  virtual QazStatus GetPayloadMultichannelIDEnable(bool& enabled);

  virtual QazStatus SetPayloadIDField1Line(uint32_t line);
  virtual QazStatus GetPayloadIDField1Line(uint32_t& line);
  virtual QazStatus SetPayloadIDField2Line(uint32_t line);
  virtual QazStatus GetPayloadIDField2Line(uint32_t& line);

  /// Here VEXA_SDI12gOutputLink_All means stream 0A alone.
  virtual QazStatus SetPayloadIDBytes(VexaSDI12gOutputLink link, uint8_t byte1, uint8_t byte2, uint8_t byte3,
                                      uint8_t byte4);
  virtual QazStatus GetPayloadIDBytes(VexaSDI12gOutputLink link, uint8_t& byte1, uint8_t& byte2, uint8_t& byte3,
                                      uint8_t& byte4);
  virtual QazStatus SetPayloadIDByte(VexaSDI12gOutputLink link, VexaSDI12gPayloadIDByteNum number, uint8_t value);
  virtual QazStatus GetPayloadIDByte(VexaSDI12gOutputLink link, VexaSDI12gPayloadIDByteNum number, uint8_t& value);

  /// Squelching acts on the horizontal blanking.
  virtual QazStatus SetLumaSquelch(VexaSDI12gOutputLink link, bool enable);
  virtual QazStatus GetLumaSquelch(VexaSDI12gOutputLink link, bool& enabled);
  virtual QazStatus SetChromaSquelch(VexaSDI12gOutputLink link, bool enable);
  virtual QazStatus GetChromaSquelch(VexaSDI12gOutputLink link, bool& enabled);
  virtual QazStatus SetActiveVideoLimiter(VexaSDI12gOutputLink link, bool enable);
  virtual QazStatus GetActiveVideoLimiter(VexaSDI12gOutputLink link, bool& enabled);
  virtual QazStatus SetForceToBlack(VexaSDI12gOutputLink link, bool enable);
  virtual QazStatus GetForceToBlack(VexaSDI12gOutputLink link, bool& enabled);

  /// A select is the board's own code for a source, from 0 to 255.
  virtual QazStatus SetVideoSelect(VexaSDI12gOutputLink link, uint32_t code);
  virtual QazStatus SetVideoSource(VexaSDI12gOutputLink link, VexaVideoSource source);
  virtual QazStatus GetVideoSelect(VexaSDI12gOutputLink link, uint32_t& code);
  virtual QazStatus GetVideoSource(VexaSDI12gOutputLink link, VexaVideoSource& source);

  /// The two bytes of distributed binary bits in the time code packet.
  virtual QazStatus SetTimeCodeDBB(uint32_t dbb1, uint32_t dbb2);
  virtual QazStatus GetTimeCodeDBB(uint32_t& dbb1, uint32_t& dbb2);
  virtual QazStatus SetTimeCodeEnable(bool enable);
  virtual QazStatus GetTimeCodeEnable(bool& enabled);
  /// Passes the incoming time code through in place of the local data words.
  virtual QazStatus SetTimeCodeUsingEE(bool enable);
  virtual QazStatus GetTimeCodeUsingEE(bool& enabled);
  virtual QazStatus SetTimeCodeData(uint32_t low, uint32_t high);
  virtual QazStatus GetTimeCodeData(uint32_t& low, uint32_t& high);

  virtual QazStatus SetAudioEmbedderMute(VexaSDI12gOutputLink link, bool mute);
  virtual QazStatus GetAudioEmbedderMute(VexaSDI12gOutputLink link, bool& muted);
  virtual QazStatus SetAudioEmbedderSuppress(VexaSDI12gOutputLink link, bool suppress);
  virtual QazStatus GetAudioEmbedderSuppress(VexaSDI12gOutputLink link, bool& suppressed);

  virtual QazStatus SetAudioSelect(VexaSDI12gOutputLink link, uint32_t code);
  virtual QazStatus SetAudioSource(VexaSDI12gOutputLink link, VexaAudioSource source);
  virtual QazStatus GetAudioSelect(VexaSDI12gOutputLink link, uint32_t& code);
  /// A failure stores VEXA_AudioSource_Unused.
  virtual QazStatus GetAudioSource(VexaSDI12gOutputLink link, VexaAudioSource& source);

  /// The two steps of SetVideoConfiguration. A transport without an interface rate fails the first. Where no
  /// identifier can be built, the second inserts zeros.
  virtual QazStatus SetTransmitControl(const VexaSDITransport* transport);
  virtual QazStatus GenerateVpid(const VexaVideoConfiguration* configuration, const VexaSDITransport* transport);

  /// Where a stream's field lies, with the offset counted from the block's base. Only the first two accept
  /// VEXA_SDI12gOutputLink_All.
  virtual QazStatus GetVPIDInsertRegister(VexaSDI12gOutputLink link, uint32_t& offset, uint32_t& mask, uint32_t& shift);
  virtual QazStatus GetVPIDDataRegister(VexaSDI12gOutputLink link, uint32_t& offset, uint32_t& mask, uint32_t& shift);
  virtual QazStatus GetForceBlackRegister(VexaSDI12gOutputLink link, uint32_t& offset, uint32_t& mask, uint32_t& shift);
  virtual QazStatus GetLumaSquelchRegister(VexaSDI12gOutputLink link, uint32_t& offset, uint32_t& mask,
                                           uint32_t& shift);
  virtual QazStatus GetChromaSquelchRegister(VexaSDI12gOutputLink link, uint32_t& offset, uint32_t& mask,
                                             uint32_t& shift);
  virtual QazStatus GetActiveVideoLimiterRegister(VexaSDI12gOutputLink link, uint32_t& offset, uint32_t& mask,
                                                  uint32_t& shift);
  virtual QazStatus GetVideoSelectRegister(VexaSDI12gOutputLink link, uint32_t& offset, uint32_t& mask,
                                           uint32_t& shift);
  virtual QazStatus GetAudioEmbedderMuteRegister(VexaSDI12gOutputLink link, uint32_t& offset, uint32_t& mask,
                                                 uint32_t& shift);
  virtual QazStatus GetAudioEmbedderSuppressRegister(VexaSDI12gOutputLink link, uint32_t& offset, uint32_t& mask,
                                                     uint32_t& shift);
  virtual QazStatus GetAudioSelectRegister(VexaSDI12gOutputLink link, uint32_t& offset, uint32_t& mask,
                                           uint32_t& shift);

 private:
  using Lookup = QazStatus (VexaSDI12gOutputWidget::*)(VexaSDI12gOutputLink, uint32_t&, uint32_t&, uint32_t&);
  template <typename Value>
  using Setter = QazStatus (VexaSDI12gOutputWidget::*)(VexaSDI12gOutputLink, Value);

  [[nodiscard]] QazStatus Locate(Lookup lookup, VexaSDI12gOutputLink link, vexa::Field& field);
  [[nodiscard]] QazStatus LocatePayloadByte(VexaSDI12gOutputLink link, VexaSDI12gPayloadIDByteNum number,
                                            vexa::Field& field);
  /// The body of `setter`, which for all streams is called again with each one.
  template <typename Value>
  [[nodiscard]] QazStatus WriteStream(Setter<Value> setter, Lookup lookup, VexaSDI12gOutputLink link, Value value);
  template <typename Value>
  [[nodiscard]] QazStatus ReadStream(Lookup lookup, VexaSDI12gOutputLink link, Value& value);

  bool mMultichannelPayloadID = false;
};
