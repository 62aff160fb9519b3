#pragma once

#include <cstdint>
#include <string>

#include "vexa/widgets/codec/codec_output_timing.h"
#include "vexa/widgets/codec/codec_widget.h"
#include "vexa/widgets/codec/dnx_codec.h"
#include "vexa/widgets/codec/dnx_decoder.h"
#include "vexa/widgets/codec/dnx_encoder.h"

class VexaVideoConfiguration;

/// Encodes or decodes SMPTE VC-3 (DNxHD and DNxHR), one of the two at a time. To bring it up, call SetConfiguration,
/// load the tables, and then initialise and enable the decoder or the encoder. Only the decoder serves a sequence.
///
/// An operation that gives a flag gives false for a failure, and explains it on standard error or output.
class VexaDNxcodecWidget : public VexaCodecWidget<VexaDNxcodecConfiguration>, public VexaCodecOutputTiming {
 public:
  VexaDNxcodecWidget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  QazStatus SetConfiguration(VexaDNxcodecConfiguration* configuration) override;
  /// The picture that the decoder puts out under the stored configuration.
  virtual QazStatus GetOutputVideoConfiguration(VexaVideoConfiguration* picture);

  /// In bytes. Only this object keeps it; SetConfiguration replaces it.
  QazStatus SetMaximumFrameSize(uint32_t size);
  QazStatus GetMaximumFrameSize(uint32_t& size);

  /// The whole revision register.
  virtual QazStatus GetWidgetRevision(uint32_t& revision);
  /// A progressive scan writes 0, whatever the line.
  virtual QazStatus SetField2BlankLineEnd(uint32_t line, VexaVideoScan scan);

  /// The encoder's input, as a single link or as the four of a two-sample interleave.
  QazStatus SetVideoSource(VexaVideoSource source);
  QazStatus SetVideoSourceA(VexaVideoSource source);
  QazStatus SetVideoSourceB(VexaVideoSource source);
  QazStatus SetVideoSourceC(VexaVideoSource source);
  QazStatus SetVideoSourceD(VexaVideoSource source);

  /// This block has none of these: QAZ_STATUS_FAIL.
  virtual QazStatus SetDecodeEnable(bool enable);
  virtual QazStatus GetDecodeEnable(bool& enabled);
  virtual QazStatus GetAPIRevision(uint32_t& revision);
  QazStatus GetVideoSourceA(VexaVideoSource& source);
  QazStatus GetVideoSourceB(VexaVideoSource& source);
  QazStatus GetVideoSourceC(VexaVideoSource& source);
  QazStatus GetVideoSourceD(VexaVideoSource& source);

  /// Every supported table, for the decoder and then for the encoder, from the files in /usr/local/share/dnx.
  bool LoadTables();
  /// Takes one id or kVCID_All.
  bool LoadTablesEncode(uint32_t vcid);
  bool LoadTablesDecode();
  /// Also gives the id of a DNxHR quality the picture size of the format.
  bool LoadTablesDecode(VexaVideoFormat format, VexaDNxQuality quality);

  static bool IsVCIDSupported(uint32_t vcid);
  /// In bytes and in Mbit/s, of a DNxHD id. Any other id gives 0.
  uint32_t GetDNXFrameSize(uint32_t vcid);
  uint32_t GetDNXBitRate(uint32_t vcid);

  /// Both end with ResetDecoder(format), and need the tables.
  bool InitializeDecoder(uint32_t vcid, VexaVideoFormat format);
  bool InitializeDecoder(VexaVideoFormat format);
  /// These two take effect at the next InitializeDecoder. With kVCID_None each frame's header gives the id.
  bool SetDecodeFromHeaderVCID(uint32_t vcid);
  void SetDecoderAutoReset(bool autoReset);
  bool ResetDecoder();
  /// Also switches the four decoders off, and waits up to two seconds for the reset to end.
  void ResetDecoder(VexaVideoFormat format);
  /// `uhd` is for pictures of 2160 lines. It goes ahead even if the reset has not ended.
  bool EnableDecoder(bool uhd, VexaVideoFormat format);
  bool WaitForDecoderResetDone(uint32_t microseconds);
  bool GetDecoderResetDone();

  /// For the configured format and quality; QAZ_STATUS_UNSUPPORTED if they have no id. All three need the tables.
  QazStatus InitializeEncoder();
  bool InitializeEncoder(uint32_t vcid, VexaVideoFormat format);
  bool InitializeEncoder(VexaVideoFormat format);
  bool SetEncoderVCIDContext(uint32_t vcid);
  bool ResetEncoder();
  /// For the configured format.
  bool EnableEncoder();
  bool GetEncoderDebugRegister(uint32_t& value);

  /// Resets both coders, and clips video to the codes from 4 to 1019.
  bool ResetCodec();
  bool DisableCodec();

 protected:
  std::string mDecoderTablePath = "/usr/local/share/dnx/decoder_table.vcid";
  std::string mEncoderTablePath = "/usr/local/share/dnx/encoder_table.vcid";

 private:
  CDNXCodec mCodec;
  CDNXDecoder mDecoder;
  CDNXEncoder mEncoder;
  bool mDecodeFromHeader = true;
  bool mDecoderAutoReset = true;
  uint32_t mMaximumFrameSize = 0;
};
