#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/video/picture_coding.h"
#include "vexa/common/video/transport_map.h"

class VexaSDITransport;
class VexaVideoConfiguration;

/// The picture and interface that byte 1 of a payload identifier names.
enum VexaVPIDStandard : int32_t {
  VEXA_VPIDStandard_Unknown = 0,
  VEXA_VPIDStandard_SD = 1,
  VEXA_VPIDStandard_SD_DualLink = 2,
  VEXA_VPIDStandard_SD_540M = 3,
  VEXA_VPIDStandard_720 = 4,
  VEXA_VPIDStandard_1080 = 5,
  VEXA_VPIDStandard_SD_1485M = 6,
  VEXA_VPIDStandard_1080_DualLink = 7,
  VEXA_VPIDStandard_720_3Ga = 8,
  VEXA_VPIDStandard_1080_3Ga = 9,
  VEXA_VPIDStandard_1080_3Gb = 10,
  VEXA_VPIDStandard_2x720_3Gb = 11,
  VEXA_VPIDStandard_2x1080_3Gb = 12,
  VEXA_VPIDStandard_2xSD_3Gb = 13,
  VEXA_VPIDStandard_1080_Dual3Ga = 14,
  VEXA_VPIDStandard_1080_Dual3Gb = 15,
  VEXA_VPIDStandard_2160_Dual3Gb = 16,
  VEXA_VPIDStandard_2160_Quad3Ga = 17,
  VEXA_VPIDStandard_2160_Quad3Gb = 18,
  VEXA_VPIDStandard_FourLinks = 19,
  VEXA_VPIDStandard_EightLinks = 20,
  VEXA_VPIDStandard_6G_Mode1 = 21,
  VEXA_VPIDStandard_6G_Mode2 = 22,
  VEXA_VPIDStandard_12G_Mode1 = 23,
};

enum VexaVPIDFrameRate : int32_t {
  VEXA_VPIDFrameRate_Unknown = 0,
  VEXA_VPIDFrameRate_2398 = 1,
  VEXA_VPIDFrameRate_2400 = 2,
  VEXA_VPIDFrameRate_2500 = 3,
  VEXA_VPIDFrameRate_2997 = 4,
  VEXA_VPIDFrameRate_3000 = 5,
  VEXA_VPIDFrameRate_4795 = 6,
  VEXA_VPIDFrameRate_4800 = 7,
  VEXA_VPIDFrameRate_5000 = 8,
  VEXA_VPIDFrameRate_5994 = 9,
  VEXA_VPIDFrameRate_6000 = 10,
};

/// The sampling structure. A fourth channel carries alpha (A) or data (D).
enum VexaVPIDSampling : int32_t {
  VEXA_VPIDSampling_Unknown = 0,
  VEXA_VPIDSampling_422_YCbCr = 1,
  VEXA_VPIDSampling_444_YCbCr = 2,
  VEXA_VPIDSampling_444_GBR = 3,
  VEXA_VPIDSampling_420_YCbCr = 4,
  VEXA_VPIDSampling_4224_YCbCrA = 5,
  VEXA_VPIDSampling_4444_YCbCrA = 6,
  VEXA_VPIDSampling_4444_GBRA = 7,
  VEXA_VPIDSampling_4224_YCbCrD = 8,
  VEXA_VPIDSampling_4444_YCbCrD = 9,
  VEXA_VPIDSampling_4444_GBRD = 10,
  VEXA_VPIDSampling_444_XYZ = 11,
};

enum VexaVPIDBitDepth : int32_t {
  VEXA_VPIDBitDepth_Unknown = 0,
  VEXA_VPIDBitDepth_8Bit = 1,
  VEXA_VPIDBitDepth_10Bit = 2,
  VEXA_VPIDBitDepth_12Bit = 3,
};

/// The channel or link that byte 4 names, counted from 1.
enum VexaVPIDChannel : int32_t {
  VEXA_VPIDChannel_None = 0,
  VEXA_VPIDChannel_1 = 1,
  VEXA_VPIDChannel_2 = 2,
  VEXA_VPIDChannel_3 = 3,
  VEXA_VPIDChannel_4 = 4,
  VEXA_VPIDChannel_5 = 5,
  VEXA_VPIDChannel_6 = 6,
  VEXA_VPIDChannel_7 = 7,
  VEXA_VPIDChannel_8 = 8,
};

/// The four bytes of a SMPTE ST 352 payload identifier, with which an SDI signal says what it carries.
///
/// The bytes hold less than a configuration and a transport do, so decoding does not always give back what was
/// encoded: one link of a quad picture reads as a 1080-line picture, and bit depth and HDR codes are not carried over.
class VexaSDIPayload {
 public:
  VexaSDIPayload() = default;
  VexaSDIPayload(const VexaSDIPayload&) = default;
  VexaSDIPayload& operator=(const VexaSDIPayload&) = default;
  virtual ~VexaSDIPayload();

  bool operator==(const VexaSDIPayload& other) const = default;
  bool operator!=(const VexaSDIPayload& other) const { return !(*this == other); }

  /// Byte 1 is the least significant.
  virtual QazStatus SetPayloadID(uint32_t id);
  virtual QazStatus GetPayloadID(uint32_t& id) const;
  virtual QazStatus SetPayloadID(uint8_t byte1, uint8_t byte2, uint8_t byte3, uint8_t byte4);
  virtual QazStatus GetPayloadID(uint8_t& byte1, uint8_t& byte2, uint8_t& byte3, uint8_t& byte4) const;

  /// Builds the identifier of one link. A null transport stands for the plain transport of the format. `multichannel`
  /// numbers the channels of a picture that is sent as several signals. A format that has no code on the transport
  /// succeeds with byte 1 at 0. A null configuration, an invalid format or an unknown map gives `QAZ_STATUS_FAIL`, the
  /// last two after some bytes have changed.
  virtual QazStatus ConfigurePayload(const VexaVideoConfiguration* configuration, const VexaSDITransport* transport,
                                     bool multichannel);

  /// The picture, and the link as it runs on the wire. `QAZ_STATUS_RANGE` for an unknown code and `QAZ_STATUS_FAIL` for
  /// a signal that the library has no description of; a failure leaves the target alone.
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration) const;
  virtual QazStatus GetSDITransport(VexaSDITransport* transport) const;

  /// One field each. An unknown code gives `QAZ_STATUS_RANGE` and leaves the output alone.
  virtual QazStatus GetVPIDStandard(VexaVPIDStandard& standard) const;
  virtual QazStatus GetVPIDFrameRate(VexaVPIDFrameRate& rate) const;
  virtual QazStatus GetVPIDSampling(VexaVPIDSampling& sampling) const;
  virtual QazStatus GetVPIDBitDepth(VexaVPIDBitDepth& bitDepth) const;
  virtual QazStatus GetVPIDChannel(VexaVPIDChannel& channel) const;
  virtual QazStatus GetVPIDProgressivePicture(bool& progressive) const;
  virtual QazStatus GetVPIDProgressiveTransport(bool& progressive) const;
  virtual QazStatus GetVPIDHorizontal2048(bool& is2048) const;
  virtual QazStatus GetVPIDAspect16x9(bool& is16x9) const;
  virtual QazStatus GetNumberOfVPIDChannels(uint32_t& count) const;

  /// The `number` that byte 4 carries under the byte-1 `code`, and the `count` of channels or links that it has to tell
  /// apart, which sets its width. Both are 0 where there is no number. `links` is not used.
  virtual QazStatus GetPayloadLinkID(uint8_t code, uint32_t channels, VexaVideoChannel channel, uint32_t links,
                                     VexaTransportLink link, bool multichannel, uint32_t& number, uint8_t& count) const;

 private:
  uint8_t mByte1 = 0;
  uint8_t mByte2 = 0;
  uint8_t mByte3 = 0;
  uint8_t mByte4 = 0;
};
