#pragma once

#include <cstdint>

#include "vexa/common/audio/audio_format.h"
#include "vexa/common/video/sdi_status.h"
#include "vexa/device/widget.h"

namespace vexa::sdi_output {
struct Layout;
}

/// Whether active video is limited to the codes that SDI allows.
enum VexaSDIOutLimit : int32_t {
  VEXA_SDIOutLimit_AllowAll = 0,
  VEXA_SDIOutLimit_NormalSDI = 1,
};

enum VexaSDIOutRGBRangeSelect : int32_t {
  VEXA_SDIOutRGBRangeSelect_Full = 0,
  VEXA_SDIOutRGBRangeSelect_Legal = 1,  ///< 10-bit codes 0x040 to 0x3AC.
};

enum VexaSDIOutRGBBlackLevelSelect : int32_t {
  VEXA_SDIOutRGBBlackLevelSelect_040 = 0,
  VEXA_SDIOutRGBBlackLevelSelect_FollowRange = 1,
};

enum VexaSDIOutRefClkSelect : int32_t {
  VEXA_SDIOutRefClkSelect_1485 = 0,       ///< 148.5 MHz
  VEXA_SDIOutRefClkSelect_1485d1001 = 1,  ///< 148.5 / 1.001 MHz
};

enum VexaSDIOutputPllStatus : int32_t {
  VEXA_SDIOutputPllStatus_Unlocked = 0,
  VEXA_SDIOutputPllStatus_Locked = 1,
};

/// The first generation of the SDI transmitter, for SD, HD and 3G. Link B is the second stream of 3G level B.
///
/// A value that the block has no code for gives QAZ_STATUS_BAD_PARAM, and a code without a value QAZ_STATUS_FAIL.
class VexaSDIOutputWidget : public VexaWidget {
 public:
  VexaSDIOutputWidget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Programs the signal and inserts its payload identifier, or zeros if it has none. A null transport stands for
  /// single link or 3G level A. One that is not SD, HD or 3G gives QAZ_STATUS_FAIL before anything is written.
  virtual QazStatus SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                          const VexaSDITransport* transport);
  /// The first format that has the block's codes, with its usual transport: SD reads as PsF, and level B as one of its
  /// streams. QAZ_STATUS_FAIL if there is none. The transport may be null.
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration, VexaSDITransport* transport);

  virtual QazStatus SetVideoFormat(VexaVideoFormat format);
  /// A failure stores the unknown format.
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);

  /// The global enable, the field 2 enable and the overwrite flag in one access.
  virtual QazStatus SetPayloadIDInsertionEnable(bool global, bool field2, bool overwrite);
  virtual QazStatus GetPayloadIDInsertionEnable(bool& global, bool& field2, bool& overwrite);

  /// Whether later identifiers number the channels of a picture that is sent as several signals. The flag belongs to
  /// this object, not to the board.
  virtual QazStatus SetPayloadMultichannelIDEnable(bool enable);
  virtual QazStatus GetPayloadMultichannelIDEnable(bool& enabled);

  virtual QazStatus SetActiveVideoLimit(VexaSDIOutLimit limit);
  virtual QazStatus GetActiveVideoLimit(VexaSDIOutLimit& limit);

  /// Both links. It reads as enabled only if both are.
  virtual QazStatus SetForceToBlack(bool enable);
  virtual QazStatus GetForceToBlack(bool& enabled);

  virtual QazStatus SetRGBRangeSelect(VexaSDIOutRGBRangeSelect range);
  virtual QazStatus GetRGBRangeSelect(VexaSDIOutRGBRangeSelect& range);
  virtual QazStatus SetRGBBlackLevelSelect(VexaSDIOutRGBBlackLevelSelect level);
  virtual QazStatus GetRGBBlackLevelSelect(VexaSDIOutRGBBlackLevelSelect& level);
  virtual QazStatus SetModeSelect(VexaSDIIOMode mode);
  virtual QazStatus GetModeSelect(VexaSDIIOMode& mode);
  virtual QazStatus SetRefClkSelect(VexaSDIOutRefClkSelect clock);
  virtual QazStatus GetRefClkSelect(VexaSDIOutRefClkSelect& clock);
  virtual QazStatus Set3GLevelSelect(VexaSDIIO3GLevel level);
  virtual QazStatus Get3GLevelSelect(VexaSDIIO3GLevel& level);

  /// Any of the four audio processors; the third generation reaches the first two.
  virtual QazStatus SetAudioSourceLinkA(VexaAudioProcessor processor);
  virtual QazStatus GetAudioSourceLinkA(VexaAudioProcessor& processor);
  virtual QazStatus SetAudioSourceLinkB(VexaAudioProcessor processor);
  virtual QazStatus GetAudioSourceLinkB(VexaAudioProcessor& processor);
  virtual QazStatus SetAudioMuteLinkA(bool mute);
  virtual QazStatus GetAudioMuteLinkA(bool& muted);
  virtual QazStatus SetAudioMuteLinkB(bool mute);
  virtual QazStatus GetAudioMuteLinkB(bool& muted);
  virtual QazStatus SetAudioSuppressLinkA(bool suppress);
  virtual QazStatus GetAudioSuppressLinkA(bool& suppressed);
  virtual QazStatus SetAudioSuppressLinkB(bool suppress);
  virtual QazStatus GetAudioSuppressLinkB(bool& suppressed);

  virtual QazStatus SquelchLinkA(bool squelch);
  virtual QazStatus SquelchLinkB(bool squelch);

  /// Pulses the reset bit.
  virtual QazStatus Reset();
  virtual QazStatus GetResetState(bool& inReset);

  virtual QazStatus SetForceToBlackLinkA(bool enable);
  virtual QazStatus GetForceToBlackLinkA(bool& enabled);
  virtual QazStatus SetForceToBlackLinkB(bool enable);
  virtual QazStatus GetForceToBlackLinkB(bool& enabled);

  virtual QazStatus SetPayloadIDField1Line(uint32_t line);
  virtual QazStatus GetPayloadIDField1Line(uint32_t& line);
  virtual QazStatus SetPayloadIDField2Line(uint32_t line);
  virtual QazStatus GetPayloadIDField2Line(uint32_t& line);

  /// The links share bytes 1 to 3. Byte 4 is link A's for channel 1 and link B's for channel 2; any other channel gives
  /// QAZ_STATUS_UNSUPPORTED, and any other byte number QAZ_STATUS_RANGE.
  virtual QazStatus SetPayloadIDBytes(uint8_t byte1, uint8_t byte2, uint8_t byte3, uint8_t byte4A, uint8_t byte4B);
  virtual QazStatus SetPayloadIDByte(VexaVideoChannel channel, uint8_t byteNumber, uint8_t value);
  virtual QazStatus GetPayloadIDByte(VexaVideoChannel channel, uint8_t byteNumber, uint8_t& value);

  /// Whether an identifier that is already in the stream is replaced.
  virtual QazStatus SetPayloadIDOverwrite(bool enable);
  virtual QazStatus GetPayloadIDOverwrite(bool& enabled);
  virtual QazStatus SetPayloadIDField2Enable(bool enable);
  virtual QazStatus GetPayloadIDField2Enable(bool& enabled);
  virtual QazStatus SetPayloadIDGlobalEnable(bool enable);
  virtual QazStatus GetPayloadIDGlobalEnable(bool& enabled);

  virtual QazStatus GetPllStatus(VexaSDIOutputPllStatus& status);

  virtual QazStatus SetVideoSourceLinkA(VexaVideoSource source);
  virtual QazStatus GetVideoSourceLinkA(VexaVideoSource& source);
  virtual QazStatus SetVideoSourceLinkB(VexaVideoSource source);
  virtual QazStatus GetVideoSourceLinkB(VexaVideoSource& source);

 protected:
  explicit VexaSDIOutputWidget(const vexa::sdi_output::Layout& layout);

  /// One write of the codes that describe the signal, which also clears the bits of `alsoCleared`. The rate and the
  /// standard are the transport's, as the caller took them; the rest is asked of the transport here.
  [[nodiscard]] QazStatus WriteSignalCodes(const VexaSDITransport& transport, uint32_t rateCode,
                                           VexaVideoStandard standard, uint32_t alsoCleared = 0);
  [[nodiscard]] QazStatus InsertPayloadID(const VexaVideoConfiguration* configuration,
                                          const VexaSDITransport& transport);

 private:
  [[nodiscard]] QazStatus WriteProcessor(const vexa::Field& select, VexaAudioProcessor processor);
  [[nodiscard]] QazStatus ReadProcessor(const vexa::Field& select, VexaAudioProcessor& processor);

  const vexa::sdi_output::Layout& mLayout;
  bool mMultichannelPayloadID = false;
};
