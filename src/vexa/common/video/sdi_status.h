#pragma once

#include <cstdint>

#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"

/// What an SDI receiver has found on its cable.
struct VexaSDIInputStatus {
  /// Whether the two describe one signal. The link and the flags take no part.
  bool isSame(const VexaSDIInputStatus& other) const {
    return videoConfiguration == other.videoConfiguration && sdiTransport.isSameTransport(other.sdiTransport);
  }

  VexaVideoConfiguration videoConfiguration;  ///< Its format is unknown if nothing was recognised.
  VexaSDITransport sdiTransport;              ///< Its standard is unknown if nothing was recognised.
  bool locked = false;                        ///< The receiver is locked and sees no bad field.
  bool hardwareFormatFound = false;           ///< The measured raster is a known one.
  bool vpidPresent = false;                   ///< Link A carries a payload identifier.
  bool vpidUsed = false;                      ///< The configuration and the transport come from that identifier.
};

enum VexaSDIIO3GLevel : int32_t {
  VEXA_SDIIO3GLevel_Invalid = 0,  ///< Not a 3G signal.
  VEXA_SDIIO3GLevel_A = 1,
  VEXA_SDIIO3GLevel_B = 2,
  VEXA_SDIIO3GLevel_Unknown = 3,  ///< The receiver could not be read.
};

/// The 1920 samples that are kept of a line of 2048.
enum VexaVideoCropMode : int32_t {
  VEXA_VideoCropMode_NoCrop = 1,
  VEXA_VideoCropMode_Center = 2,  ///< 64 to 1983.
  VEXA_VideoCropMode_Left = 3,    ///< 0 to 1919.
  VEXA_VideoCropMode_Right = 4,   ///< 128 to 2047.
};

// The states of a receiver. Each is Unknown after a failed read.

/// The family of the frame rate: integer, or slower by 1000/1001.
enum VexaSDIInRxm : int32_t {
  VEXA_SDIInRxm_Unknown = 0,
  VEXA_SDIInRxm_1000 = 1,
  VEXA_SDIInRxm_1001 = 2,
};

enum VexaSDIInRxValid : int32_t {
  VEXA_SDIInRxValid_Unknown = 0,
  VEXA_SDIInRxValid_Invalid = 1,
  VEXA_SDIInRxValid_Valid = 2,
};

enum VexaSDIInRxModeValid : int32_t {
  VEXA_SDIInRxModeValid_Unknown = 0,
  VEXA_SDIInRxModeValid_Invalid = 1,
  VEXA_SDIInRxModeValid_Valid = 2,
};

enum VexaSDIInPllLocked : int32_t {
  VEXA_SDIInPllLocked_Unknown = 0,
  VEXA_SDIInPllLocked_Unlocked = 1,
  VEXA_SDIInPllLocked_Locked = 2,
};

enum VexaSDIInRxVPIDValid : int32_t {
  VEXA_SDIInRxVPIDValid_Unknown = 0,
  VEXA_SDIInRxVPIDValid_Invalid = 1,
  VEXA_SDIInRxVPIDValid_Valid = 2,
};

enum VexaSDIInRxCRCError : int32_t {
  VEXA_SDIInRxCRCError_Unknown = 0,
  VEXA_SDIInRxCRCError_None = 1,
  VEXA_SDIInRxCRCError_Detected = 2,
};

enum VexaSDIInFieldIntegrity : int32_t {
  VEXA_SDIInFieldIntegrity_Unknown = 0,
  VEXA_SDIInFieldIntegrity_NoLock = 1,  ///< Nothing can be judged.
  VEXA_SDIInFieldIntegrity_FieldOK = 2,
  VEXA_SDIInFieldIntegrity_BadField = 3,
};

enum VexaSDIInClearErrors : int32_t {
  VEXA_SDIInClearErrors_Unknown = 0,
  VEXA_SDIInClearErrors_Normal = 1,
  VEXA_SDIInClearErrors_Trigger = 2,
};
