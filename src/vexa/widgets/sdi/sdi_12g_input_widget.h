#pragma once

#include <cstdint>

#include "vexa/common/video/sdi_status.h"
#include "vexa/device/widget.h"

/// `locked` judges only the data streams that the signal uses, and `vpidPresent` stream 0A.
struct VexaSDI12gInputStatus : VexaSDIInputStatus {};

/// A data stream: link A or B of one of the four lanes.
enum VexaSDI12gInputLink : int32_t {
  VEXA_SDI12gInputLink_0A = 0,
  VEXA_SDI12gInputLink_0B = 1,
  VEXA_SDI12gInputLink_1A = 2,
  VEXA_SDI12gInputLink_1B = 3,
  VEXA_SDI12gInputLink_2A = 4,
  VEXA_SDI12gInputLink_2B = 5,
  VEXA_SDI12gInputLink_3A = 6,
  VEXA_SDI12gInputLink_3B = 7,
};

/// The family of the frame rate: integer, or slower by 1000/1001.
enum VexaSDI12gInRxm : int32_t {
  VEXA_SDI12gInRxm_Unknown = 0,
  VEXA_SDI12gInRxm_1000 = 1,
  VEXA_SDI12gInRxm_1001 = 2,
};

enum VexaSDI12gInRxValid : int32_t {
  VEXA_SDI12gInRxValid_Invalid = 1,
  VEXA_SDI12gInRxValid_Valid = 2,
};

enum VexaSDI12gInRxModeValid : int32_t {
  VEXA_SDI12gInRxModeValid_Invalid = 1,
  VEXA_SDI12gInRxModeValid_Valid = 2,
};

enum VexaSDI12gInRxBadFieldStatus : int32_t {
  VEXA_SDI12gInRxBadFieldStatus_Unknown = 0,
  VEXA_SDI12gInRxBadFieldStatus_FieldOK = 1,
  VEXA_SDI12gInRxBadFieldStatus_BadField = 2,
};

enum VexaSDI12gInRxVPIDValid : int32_t {
  VEXA_SDI12gInRxVPIDValid_Unknown = 0,
  VEXA_SDI12gInRxVPIDValid_Invalid = 1,
  VEXA_SDI12gInRxVPIDValid_Valid = 2,
};

enum VexaSDI12gInFieldIntegrity : int32_t {
  VEXA_SDI12gInFieldIntegrity_Unknown = 0,
  VEXA_SDI12gInFieldIntegrity_NoLock = 1,  ///< Nothing can be judged.
  VEXA_SDI12gInFieldIntegrity_FieldOK = 2,
  VEXA_SDI12gInFieldIntegrity_BadField = 3,
};

/// A row of the detection table: a signal, and the hardware codes by which it is known.
struct VexaFormatDetect12G {
  VexaVideoFormat videoFormat = VEXA_VideoFormat_Unknown;
  VexaVideoStandard videoStandard = VEXA_VideoStandard_Unknown;
  VexaTransportMap transportMap = VEXA_TransportMap_Unknown;
  uint32_t vidStd = 0;
  uint32_t frameRate = 0;
  bool progressive = false;  ///< Of the picture, which may be sent as two segments.
  uint32_t rxMode = 0;
  uint32_t sdiLevel = 0;  ///< All ones for either.
  uint32_t rxm = 0;       ///< All ones for either.
};

/// The receiver of a 12G-SDI input, for every interface rate from SD up. It keeps no state between two measurements.
class VexaSDI12gInputWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Single measurements of the signal as it runs on the wire. Without a lock each succeeds with Unknown.
  virtual QazStatus GetInputStandard(VexaVideoStandard& standard);
  virtual QazStatus GetInputFrameRate(VexaVideoRate& rate);
  virtual QazStatus GetVideoRxm(VexaSDI12gInRxm& family);
  virtual QazStatus GetDetectedMode(VexaSDIIOMode& mode);
  virtual QazStatus GetDetected3GLevel(VexaSDIIO3GLevel& level);

  /// ClearErrors pulses the bit that InitClearErrors releases.
  virtual QazStatus InitClearErrors();
  virtual QazStatus ClearErrors();

  virtual QazStatus GetBadFieldStatus(VexaSDI12gInputLink link, VexaSDI12gInRxBadFieldStatus& status);
  virtual QazStatus GetVpidValid(VexaSDI12gInputLink link, VexaSDI12gInRxVPIDValid& valid);

  /// Byte 1 is the least significant. QAZ_STATUS_FAIL if the stream carries no identifier. A and B are 0A and 0B.
  virtual QazStatus GetVpid(VexaSDI12gInputLink link, uint32_t& vpid);
  virtual QazStatus GetVpidA(uint32_t& vpid);
  virtual QazStatus GetVpidB(uint32_t& vpid);

  /// Recognises the measured raster, and prefers the payload identifier where that agrees with it. No lock, a bad field
  /// or an unknown raster gives QAZ_STATUS_NO_DATA.
  virtual QazStatus GetInputStatus(VexaSDI12gInputStatus& status);

  virtual QazStatus SetFormatLock(bool enable);
  virtual QazStatus GetFormatLock(bool& enabled);

  /// Judges the streams that the signal uses.
  virtual QazStatus GetDetectedBadField(VexaSDI12gInFieldIntegrity& integrity);

  /// A receiver whose lock cannot be read counts as unlocked, here and in every operation that needs a lock.
  virtual bool IsRxLocked();

  virtual QazStatus SetHFilterCount(uint32_t count);
  virtual QazStatus GetHFilterCount(uint32_t& count);

  /// Both tell whether the receiver is locked.
  virtual QazStatus GetFormatValid(VexaSDI12gInRxValid& valid);
  virtual QazStatus GetModeValid(VexaSDI12gInRxModeValid& valid);

  /// What GetInputStatus finds. Either pointer may be null.
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration, VexaSDITransport* transport);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);

  /// The steps of GetInputStatus: the first runs the others, which find the table row, describe it and refine that.
  virtual QazStatus ProcessInputStatus(VexaSDI12gInputStatus& status);
  virtual QazStatus DetectInputStatus(VexaSDI12gInputStatus& status, uint32_t& index);
  virtual QazStatus ProcessVpid(VexaSDI12gInputStatus& status, VexaVideoFormat format, VexaVideoStandard standard);
  virtual QazStatus SetupConfigFromHardware(const VexaFormatDetect12G* row, VexaSDI12gInputStatus& status);
};
