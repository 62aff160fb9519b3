#pragma once

#include <cstdint>
#include <vector>

#include "vexa/common/display/edid_reader.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/registers/i2c_io.h"
#include "vexa/device/widget.h"

/// What the transmitter chip sends. The depths are in bits per pixel.
enum VexaHDMIOutPixelFormat : int32_t {
  VEXA_HDMIOutPixelFormat_Unknown = 0,
  VEXA_HDMIOutPixelFormat_YCbCr = 1,  ///< The chip's colour converter is off.
  VEXA_HDMIOutPixelFormat_RGB24Full = 2,
  VEXA_HDMIOutPixelFormat_RGB24Limited = 3,
  VEXA_HDMIOutPixelFormat_RGB30Full = 4,
  VEXA_HDMIOutPixelFormat_RGB30Limited = 5,
};

enum VexaHDMIOutAudioConfiguration : int32_t {
  VEXA_HDMIOutAudioConfiguration_Unknown = 0,
  VEXA_HDMIOutAudioConfiguration_2Channel = 1,
  VEXA_HDMIOutAudioConfiguration_8Channel = 2,
};

enum VexaHDMIOutProtocol : int32_t {
  VEXA_HDMIOutProtocol_DVI = 1,
  VEXA_HDMIOutProtocol_HDMI = 2,
};

/// The video that a sink accepts. Any sink with a CTA-861 extension counts as HDMI.
struct VexaHDMIOutEDIDSinkVideoStatus {
  bool operator==(const VexaHDMIOutEDIDSinkVideoStatus&) const = default;

  VexaHDMIOutProtocol protocol = VEXA_HDMIOutProtocol_HDMI;
  bool underscan = false;
  bool yCbCr444 = false;
  bool yCbCr422 = false;
  bool deepColor48 = false;
  bool deepColor36 = false;
  bool deepColor30 = false;
  bool deepColorY444 = false;  ///< The depths also hold for YCbCr 4:4:4.
};

/// The audio that a sink accepts.
struct VexaHDMIOutEDIDSinkAudioStatus {
  bool operator==(const VexaHDMIOutEDIDSinkAudioStatus&) const = default;

  VexaHDMIOutProtocol protocol = VEXA_HDMIOutProtocol_HDMI;
  bool basicAudio = false;
  uint8_t channels = 0;  ///< The most L-PCM channels: at least 2 with basic audio, 0 without.
};

using VexaHDMIOutEDIDAudioFormatDescriptor = VexaEDIDReader::VexaDisplayIDAudioFormatDescriptor;

/// The first HDMI output: the block makes the raster, and an external transmitter chip sends it.
///
/// Setters act at once, and getters read the hardware back. The chip sends what the client chose, whatever the sink
/// declares. It powers down when its sink goes, so the client keeps calling PeriodicUpdate. The widget is for one
/// thread at a time.
class VexaHDMIOutWidget : public VexaWidget, public VexaEDIDReader {
 public:
  VexaHDMIOutWidget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Sets the chip up for YCbCr and two audio channels over HDMI, and reads the sink if there is one.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Only the format counts. One that the block cannot make gets an empty raster.
  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration);
  /// Gives the first format that has the block's rate, standard and mode, or QAZ_STATUS_FAIL and no format.
  virtual QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus SetVideoFormat(VexaVideoFormat format);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);

  /// The format is kept for the next programming even if this one fails.
  virtual QazStatus SetOutputPixelFormat(VexaHDMIOutPixelFormat format);
  virtual QazStatus GetOutputPixelFormat(VexaHDMIOutPixelFormat& format);
  virtual QazStatus SetAudioConfiguration(VexaHDMIOutAudioConfiguration configuration);
  virtual QazStatus GetAudioConfiguration(VexaHDMIOutAudioConfiguration& configuration);
  virtual QazStatus SetOutputProtocol(VexaHDMIOutProtocol protocol);
  virtual QazStatus GetOutputProtocol(VexaHDMIOutProtocol& protocol);

  /// The block measures nothing: both give QAZ_STATUS_NO_FEATURE.
  virtual QazStatus GetHorizontalActiveValue(uint32_t& value);
  virtual QazStatus GetHorizontalBlankingValue(uint32_t& value);

  virtual QazStatus GetHotPlugStatus(bool& present);
  /// The count as the block's register gave it, also from a read that failed.
  virtual QazStatus GetHotPlugEventCount(uint32_t& count);

  /// With a sink connected, brings a chip that has powered down up again and follows a change of sink. Answers what
  /// the chip answered when it was asked for the sink.
  virtual QazStatus PeriodicUpdate();
  /// True at the fourth call in a row that sees the same new hot-plug count.
  virtual bool SinkEdidInfoNeedsUpdate();
  /// Reads and keeps what the sink accepts. Gives QAZ_STATUS_FAIL if the sink changes meanwhile.
  virtual QazStatus UpdateSinkEdidInfo();
  /// What UpdateSinkEdidInfo last kept.
  virtual QazStatus GetLocalEDIDSinkDeviceVideoInfo(VexaHDMIOutEDIDSinkVideoStatus& status);
  virtual QazStatus GetLocalEDIDSinkDeviceAudioInfo(VexaHDMIOutEDIDSinkAudioStatus& status);

  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);

  /// These, and the operations of VexaEDIDReader, read the sink's EDID afresh.
  virtual QazStatus GetEDIDSinkDeviceVideoInfo(VexaHDMIOutEDIDSinkVideoStatus& status);
  virtual QazStatus GetEDIDSinkDeviceAudioInfo(VexaHDMIOutEDIDSinkAudioStatus& status);
  virtual QazStatus GetEdidSinkProtocol(VexaHDMIOutProtocol& protocol);

  /// Block 0 stands for the CTA-861 extension. What the sink does not say, or what cannot be read, is false.
  virtual QazStatus GetCEA861GlobalSupportStatus(bool& underscan, bool& basicAudio, bool& yCbCr444, bool& yCbCr422,
                                                 uint8_t block);
  virtual QazStatus GetCEA861DeepColorStatus(bool& deep48, bool& deep36, bool& deep30, bool& deepY444, uint8_t block);

  /// Leaves `index` alone if the data blocks end without a match.
  QazStatus GetCEA861IndexForDataBlock(uint8_t block, VEXA_CEA861_DataBlockTag tag,
                                       VEXA_CEA861_DataBlockExtendedTag extendedTag, uint8_t occurrence, uint8_t& index,
                                       uint8_t& length) override;

  /// This widget's names for the like-named operations of VexaEDIDReader, and the ones to override.
  virtual QazStatus GetEdidRegister(uint8_t block, uint8_t reg, uint8_t& value);
  virtual QazStatus GetEdidNumExtensions(uint8_t& count);
  virtual QazStatus GetEdidExtensionTag(uint8_t block, uint8_t& tag);
  virtual QazStatus GetEdidExtensionRevision(uint8_t block, uint8_t& revision);
  virtual QazStatus GetEdidExtensionChecksumReg(uint8_t block, uint8_t& checksum);
  QazStatus GetEDIDRegister(uint8_t block, uint8_t reg, uint8_t& value) final;
  QazStatus GetEDIDNumExtensions(uint8_t& count) final;

  /// Programs the chip for the source's format and the pixel format. Without a format it gives QAZ_STATUS_FAIL.
  QazStatus I2cUpdate();
  /// Puts the chip's code for `rate` into the first item. The rates that have none leave it alone.
  void SetFrameRateSelect(VEXA_I2cIoRegisterLoadItem* list, VexaVideoRate rate);
  /// Programs the chip from scratch with this object's settings.
  QazStatus SetupForVanillaSinkDevice();

  QazStatus GetSinkDeviceIsConnected(bool& connected);
  QazStatus GetOutputIsPoweredUp(bool& poweredUp);

 private:
  [[nodiscard]] QazStatus ReadChip(const vexa::Field& field, uint32_t& value);
  [[nodiscard]] QazStatus LoadChip(const VEXA_I2cIoRegisterLoadItem* list);
  [[nodiscard]] QazStatus LoadColorLists(bool standardDefinition);
  [[nodiscard]] QazStatus KeepPoweredUp(bool& poweredUp);
  [[nodiscard]] QazStatus ReadSupportByte(uint8_t block, uint8_t& support);
  [[nodiscard]] QazStatus ReadDeepColorByte(uint8_t block, uint8_t& depths);

  VexaI2cIo mChipBus;
  VexaI2cIo mEdidBus;
  bool mFixedSourceCodes = false;

  VexaVideoConfiguration mSourceConfiguration;
  VexaHDMIOutPixelFormat mPixelFormat = VEXA_HDMIOutPixelFormat_Unknown;
  VexaHDMIOutAudioConfiguration mAudioConfiguration = VEXA_HDMIOutAudioConfiguration_Unknown;
  VexaHDMIOutProtocol mProtocol = VEXA_HDMIOutProtocol_HDMI;

  // The lists of the two standards, each with the frame rate that it was last sent with.
  std::vector<VEXA_I2cIoRegisterLoadItem> mSdSelect;
  std::vector<VEXA_I2cIoRegisterLoadItem> mHd3GSelect;

  uint32_t mSettledHotPlugCount = 0;  // That of the sink in the two records.
  uint32_t mPendingHotPlugCount = 0;
  uint32_t mCountdown = 0;
  VexaHDMIOutEDIDSinkVideoStatus mSinkVideoStatus;
  VexaHDMIOutEDIDSinkAudioStatus mSinkAudioStatus;
};
